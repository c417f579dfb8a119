/*
 * user_window.h - the records behind window classes and windows, shared by USER's files.
 *
 * A window is a UserWindow reached through its 16-bit handle (odd values 0x8001..0xBFFF,
 * handed out round-robin so a destroyed handle is not soon reused). Its rectangle is kept
 * in its parent's client coordinates (screen coordinates for a top-level window); the
 * client area is what the non-client parts (border, caption, scroll bars) leave of it.
 *
 * The kept area: of the client area only the part that can ever be seen has pixels - the
 * client rectangle clipped by the screen (SM_CXSCREEN x SM_CYSCREEN) for a top-level
 * window, by its parent's kept area for a child - as on the original platform, where
 * pixels off the screen do not exist. So a window's memory, and the cost of invalidating,
 * painting and scrolling it, follow what can be seen, never its nominal size (16-bit
 * coordinates allow 32,767 x 32,767). Drawing outside the kept area is clipped away.
 *
 * Invariants:
 *   - the surface covers the kept area exactly (client coordinates), as computed when
 *     the window or an ancestor last moved or changed size (UserSyncKeptAreas);
 *   - update lies within the kept area; erasePending only while update is not empty.
 *   - a child is listed in its parent's `children` exactly once, a top-level window in
 *     UserTopLevelWindows() exactly once, until it is removed at the end of its destruction.
 *   - a class's `windows` counts the live windows created with it.
 *
 * Re-entrance: any SendMessage may destroy any window, so code that sends a message looks
 * the window up again by handle afterwards instead of keeping a UserWindow pointer.
 */
#ifndef WIN16_USER_WINDOW_H
#define WIN16_USER_WINDOW_H

#include <stdint.h>

#include <string>
#include <vector>

#include "gdi_region.h"
#include "surface.h"
#include "windows.h"

struct UserClass {
  std::string name;        /* as registered; compared without letter case */
  ATOM atom;               /* 0xC000.. */
  UINT style;              /* CS_* */
  WNDPROC proc;
  int16_t cbClsExtra;      /* >= 0 */
  int16_t cbWndExtra;      /* >= 0 */
  HINSTANCE inst;          /* owner; 0 for the system classes */
  HICON icon;
  HCURSOR cursor;
  HBRUSH background;       /* a brush, a system colour + 1 (1..21), or 0 */
  std::string menuName;    /* empty, or a name; menuId when given as a number */
  WORD menuId;
  std::vector<BYTE> extra; /* cbClsExtra bytes */
  int windows;             /* live windows of this class */
  bool system;             /* BUTTON, STATIC, the dialog and desktop classes */
};

/* One of a window's own scroll bars (SB_HORZ, SB_VERT). Shown while the style bit is set. */
struct UserScrollBar {
  int minPos; /* 16-bit values, kept in int */
  int maxPos;
  int pos;    /* minPos <= pos <= maxPos when minPos <= maxPos */
};

struct UserWindow {
  HWND hwnd;
  UserClass* cls;
  WNDPROC proc;               /* may differ from cls->proc after SetWindowLong */
  DWORD style;
  DWORD exStyle;
  HINSTANCE inst;
  HWND parent;                /* WS_CHILD windows: the parent; 0 for top-level windows */
  HWND owner;                 /* top-level windows: a top-level owner or 0 */
  WORD id;                    /* child windows: the ID given as hMenu */
  std::string text;           /* kept by DefWindowProc */
  int x;                      /* window rectangle: parent client or screen coordinates */
  int y;
  int width;                  /* >= 0 */
  int height;                 /* >= 0 */
  std::vector<BYTE> extra;    /* cbWndExtra bytes, zeroed at creation */
  std::vector<HWND> children; /* z-order, top first */
  Surface* surface;           /* the kept area's pixels (client coordinates), owned */
  GdiRegion update;           /* client pixels that need painting, within the kept area */
  bool erasePending;          /* the update area still needs WM_ERASEBKGND */
  UserScrollBar bars[2];      /* [SB_HORZ], [SB_VERT] */
  bool destroying;            /* DestroyWindow has begun */
  HMENU systemMenu;           /* 0 until GetSystemMenu */
};

/* ---- warnings (misuse is reported once on the debug output, never fatal) ---- */
void UserWarn(const char* api, const char* format, ...) __attribute__((format(printf, 2, 3)));

/* ---- the window table (window_table.cpp) ---- */
/* The window behind hwnd, or null (no warning). */
UserWindow* UserWindowFromHandle(HWND hwnd);
/* Like UserWindowFromHandle, and warns naming api when hwnd is not a window. */
UserWindow* UserWindowChecked(HWND hwnd, const char* api);
/* Gives w a handle and lists it; 0 when every handle is in use. */
HWND UserWindowAdd(UserWindow* w);
/* Unlists hwnd (the record is the caller's to free). */
void UserWindowRemove(HWND hwnd);
/* Top-level windows, z-order top first (the newest on top). */
std::vector<HWND>& UserTopLevelWindows();
/* The window and all its descendants, parents before children, z-order top first. */
void UserCollectTree(HWND hwnd, std::vector<HWND>* out);
/* True when ancestor is w or one of w's parents (child links only). */
bool UserIsSelfOrDescendant(HWND ancestor, HWND w);
/* The top-level window that holds w (w itself when it is top-level). */
HWND UserTopLevelOf(HWND w);
/* The desktop window, created on first use. */
UserWindow* UserDesktop(void);
/* True when hwnd is the desktop window (never creates it). */
bool UserIsDesktop(HWND hwnd);

/* ---- classes (class.cpp) ---- */
/* The class CreateWindow uses for name and inst (the instance's own classes first, then
   global classes, then the system classes), or null. */
UserClass* UserFindClass(LPCSTR name, HINSTANCE inst);
/* Registers the system classes on first use. */
void UserEnsureSystemClasses(void);
/* The program's instance for an instance handle of 0. */
HINSTANCE UserEffectiveInstance(HINSTANCE inst);

/* ---- geometry (window_geometry.cpp) ---- */
/* Thickness of the non-client parts on each side (left, top, right, bottom). */
RECT UserNonClientInsets(const UserWindow* w);
int UserClientWidth(const UserWindow* w);
int UserClientHeight(const UserWindow* w);
/* The client rectangle in the window's own coordinates (0, 0 = its top-left corner). */
RECT UserClientInWindow(const UserWindow* w);
/* Screen coordinates of the client area's top-left pixel. */
void UserClientOrigin(const UserWindow* w, int* sx, int* sy);
/* Screen coordinates of the window's top-left corner. */
void UserWindowOrigin(const UserWindow* w, int* sx, int* sy);
/* The kept area of w (client coordinates): where its surface is. */
GdiBox UserKeptArea(const UserWindow* w);
/* Brings the kept areas of w and of all its descendants up to date with where the windows
   are now: each surface moves to its new kept area keeping the pixels the old and the new
   area share (new pixels white), each update region loses what is no longer kept, and
   with invalidateNew what became kept is invalid (erase). Memory for every surface that
   changes is had before anything changes: false when it cannot be had (a size beyond
   SURFACE_MAX_PIXELS, no memory, or HOST_FAIL_PIXELS), and then nothing changed. Never
   throws. */
bool UserSyncKeptAreas(UserWindow* w, bool invalidateNew);
/* The style bit and visible flag of each ancestor: true when w and all its parents have
   WS_VISIBLE. */
bool UserIsShownChain(const UserWindow* w);
/* True when w or a parent of it is disabled. */
bool UserIsDisabledChain(const UserWindow* w);
/* Invalidates, in w's parent, the area w covers (nothing for a top-level window). */
void UserExposeParent(const UserWindow* w);

/* Sends WM_SIZE with the current client size (SIZE_RESTORED). */
void UserSendSize(HWND hwnd);
/* Sends WM_MOVE with the client origin in parent client (or screen) coordinates. */
void UserSendMove(HWND hwnd);

/* Clamps an int into the 16-bit signed range the original's coordinates have. */
inline int16_t UserClamp16(int v) {
  return (int16_t)(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
}

#endif /* WIN16_USER_WINDOW_H */
