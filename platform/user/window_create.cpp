/*
 * window_create.cpp - CreateWindow, CreateWindowEx and DestroyWindow.
 *
 * Creation sends, in order: WM_NCCREATE, WM_CREATE (both with the CREATESTRUCT, whose
 * lpCreateParams is CreateWindow's last argument), WM_SIZE (SIZE_RESTORED, client size),
 * WM_MOVE (client origin), WM_PARENTNOTIFY (WM_CREATE) to a child's parent, and, for a
 * WS_VISIBLE window, what ShowWindow sends. WM_NCCALCSIZE is not sent: the client area
 * follows from the style alone. WM_NCCREATE returning 0 or WM_CREATE returning -1
 * destroys the window and CreateWindow returns 0.
 *
 * Destruction: owned windows first; the window is hidden (no WM_SHOWWINDOW); a child's
 * parent gets WM_PARENTNOTIFY (WM_DESTROY); focus, capture and activation held inside the
 * tree are released; then WM_DESTROY goes to the window and then to all its descendants
 * (parents first); after that WM_NCDESTROY goes to the descendants and last to the window
 * (children first), and each record is freed right after its WM_NCDESTROY: from then on
 * the handle is no window (UserWindows.DestructionGoesDownTheTreeThenFreesFromTheLeaves).
 */
#include <string.h>
#include <strings.h>

#include <algorithm>
#include <new>

#include "user_input.h"
#include "user_paint.h"
#include "user_window.h"

namespace {

const int kDefaultWidth = 640;
const int kDefaultHeight = 480;

/* The window's rectangle from CreateWindow's arguments, CW_USEDEFAULT resolved. */
void PlaceNewWindow(UserWindow* w, int x, int y, int width, int height) {
  bool child = (w->style & WS_CHILD) != 0;
  if (x == CW_USEDEFAULT) {
    x = 0;
    y = 0;
  }
  if (width == CW_USEDEFAULT) {
    width = child ? 0 : kDefaultWidth;
    height = child ? 0 : kDefaultHeight;
  }
  w->x = UserClamp16(x);
  w->y = UserClamp16(y);
  w->width = std::max(0, (int)UserClamp16(width));
  w->height = std::max(0, (int)UserClamp16(height));
}

/* The memory a new window needs besides its record: its extra bytes and a place in its
   sibling list. False when it cannot be had (nothing is listed then). */
bool ReserveWindowMemory(UserWindow* w, UserWindow* parent, DWORD style) {
  try {
    w->extra.assign((size_t)w->cls->cbWndExtra, 0);
    std::vector<HWND>& siblings =
        parent && (style & WS_CHILD) ? parent->children : UserTopLevelWindows();
    siblings.reserve(siblings.size() + 1);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

/* A new record, listed but not yet told anything; null when the handle table or memory
   is exhausted. Never throws. */
UserWindow* NewWindow(UserClass* cls, DWORD exStyle, DWORD style, UserWindow* parent,
                      HMENU menuOrId, HINSTANCE inst) {
  UserWindow* w = new (std::nothrow) UserWindow();
  if (!w)
    return nullptr;
  w->cls = cls;
  w->proc = cls->proc;
  w->exStyle = exStyle;
  w->style = style;
  w->inst = UserEffectiveInstance(inst);
  if (style & WS_CHILD) {
    w->parent = parent->hwnd;
    w->id = menuOrId;
  } else if (parent) {
    w->owner = UserTopLevelOf(parent->hwnd);
  }
  w->bars[SB_HORZ] = w->bars[SB_VERT] = UserScrollBar{0, 100, 0};
  w->surface = SurfaceCreate(0, 0, 0xFFFFFF);
  if (!w->surface || !ReserveWindowMemory(w, parent, style) || !UserWindowAdd(w)) {
    SurfaceDestroy(w->surface);
    delete w;
    return nullptr;
  }
  if (parent && (style & WS_CHILD))
    parent->children.push_back(w->hwnd); /* a new child goes to the bottom */
  else
    UserTopLevelWindows().insert(UserTopLevelWindows().begin(), w->hwnd);
  cls->windows++;
  return w;
}

void Unlink(UserWindow* w) {
  std::vector<HWND>* list = &UserTopLevelWindows();
  if (UserWindow* parent = UserWindowFromHandle(w->parent))
    list = &parent->children;
  auto it = std::find(list->begin(), list->end(), w->hwnd);
  if (it != list->end())
    list->erase(it);
}

/* WM_DESTROY to hwnd, then to its children's trees, parents first. */
void SendDestroy(HWND hwnd) {
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  UserWindow* w = UserWindowFromHandle(hwnd);
  if (!w)
    return;
  std::vector<HWND> children = w->children;
  for (HWND child : children) {
    if (UserWindow* c = UserWindowFromHandle(child)) {
      c->destroying = true;
      SendDestroy(child);
    }
  }
}

void FreeWindow(UserWindow* w) {
  HWND hwnd = w->hwnd;
  UserCaretForget(hwnd);
  UserClipboardForget(hwnd);
  UserDialogForget(hwnd);
  UserMenuForget(hwnd);
  UserQueueForget(hwnd);
  UserTimerForget(hwnd);
  Unlink(w);
  w->cls->windows--;
  UserWindowRemove(hwnd);
  SurfaceDestroy(w->surface);
  delete w;
}

/* The children's trees (even those made during WM_DESTROY), then WM_NCDESTROY to hwnd and
   its record freed: children before parents. */
void FreeTree(HWND hwnd) {
  UserWindow* w;
  while ((w = UserWindowFromHandle(hwnd)) != nullptr && !w->children.empty()) {
    HWND child = w->children.front();
    FreeTree(child);
    if ((w = UserWindowFromHandle(hwnd)) != nullptr && !w->children.empty() &&
        w->children.front() == child)
      w->children.erase(w->children.begin()); /* never loop on a stale entry */
  }
  if (!w)
    return;
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);
  if ((w = UserWindowFromHandle(hwnd)) != nullptr)
    FreeWindow(w);
}

void DestroyOwnedWindows(HWND owner) {
  std::vector<HWND> owned;
  for (HWND h : UserTopLevelWindows()) {
    UserWindow* w = UserWindowFromHandle(h);
    if (w && w->owner == owner)
      owned.push_back(h);
  }
  for (HWND h : owned)
    DestroyWindow(h);
}

bool NotifiesParent(const UserWindow* w) {
  return (w->style & WS_CHILD) && !(w->exStyle & WS_EX_NOPARENTNOTIFY);
}

} // namespace

/* CreateWindowEx (USER.452): 0 when the class is unknown, a child has no valid parent, the
   handles or the memory for the window's pixels run out (no message is sent then), or the
   window refuses creation. */
HWND WINAPI CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
                           int x, int y, int width, int height, HWND parent, HMENU menuOrId,
                           HINSTANCE inst, void FAR* createParams) {
  UserClass* cls = UserFindClass(className, inst);
  if (!cls) {
    UserWarn("CreateWindow", "no class \"%s\"",
             IS_INTRESOURCE(className) ? "(atom)" : (className ? className : "(null)"));
    return 0;
  }
  UserWindow* parentW = UserIsDesktop(parent) ? nullptr : UserWindowFromHandle(parent);
  if ((parent && !parentW && !UserIsDesktop(parent)) || ((style & WS_CHILD) && !parentW)) {
    UserWarn("CreateWindow", "parent 0x%04X is not a window", parent);
    return 0;
  }
  if (!(style & (WS_CHILD | WS_POPUP)))
    style |= WS_CAPTION | WS_CLIPSIBLINGS; /* overlapped windows always have a caption */
  bool visible = (style & WS_VISIBLE) != 0;
  UserWindow* w = NewWindow(cls, exStyle, style & ~WS_VISIBLE, parentW, menuOrId, inst);
  if (!w) {
    UserWarn("CreateWindow", "no window handle or memory left");
    return 0;
  }
  HWND hwnd = w->hwnd;
  PlaceNewWindow(w, x, y, width, height);
  if (!UserSyncKeptAreas(w, false)) {
    UserWarn("CreateWindow", "no memory for the pixels of a %d x %d window", w->width,
             w->height);
    FreeWindow(w);
    return 0;
  }
  CREATESTRUCT cs = {createParams, w->inst, menuOrId, parent, (int16_t)w->height,
                     (int16_t)w->width, (int16_t)w->y, (int16_t)w->x, (LONG)style,
                     windowName, className, exStyle};
  if (!SendMessage(hwnd, WM_NCCREATE, 0, (LPARAM)&cs) ||
      SendMessage(hwnd, WM_CREATE, 0, (LPARAM)&cs) == -1) {
    DestroyWindow(hwnd);
    return 0;
  }
  UserSendSize(hwnd);
  UserSendMove(hwnd);
  w = UserWindowFromHandle(hwnd);
  if (w && NotifiesParent(w))
    SendMessage(w->parent, WM_PARENTNOTIFY, WM_CREATE, MAKELPARAM(hwnd, w->id));
  if (visible && IsWindow(hwnd))
    ShowWindow(hwnd, SW_SHOW);
  return IsWindow(hwnd) ? hwnd : 0;
}

HWND WINAPI CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                         int width, int height, HWND parent, HMENU menuOrId, HINSTANCE inst,
                         void FAR* createParams) {
  return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent,
                        menuOrId, inst, createParams);
}

/* DestroyWindow (USER.53): FALSE for a non-window, the desktop, or a window whose
   destruction has already begun. */
BOOL WINAPI DestroyWindow(HWND hwnd) {
  UserWindow* w = UserWindowChecked(hwnd, "DestroyWindow");
  if (!w || w->destroying || UserIsDesktop(hwnd))
    return FALSE;
  w->destroying = true;
  DestroyOwnedWindows(hwnd);
  if ((w = UserWindowFromHandle(hwnd)) == nullptr)
    return TRUE;
  if (w->style & WS_VISIBLE) {
    UserExposeParent(w);
    w->style &= ~WS_VISIBLE;
  }
  if (NotifiesParent(w))
    SendMessage(w->parent, WM_PARENTNOTIFY, WM_DESTROY, MAKELPARAM(hwnd, w->id));
  UserFocusForget(hwnd);
  if (!UserWindowFromHandle(hwnd))
    return TRUE;
  SendDestroy(hwnd);
  FreeTree(hwnd);
  return TRUE;
}
