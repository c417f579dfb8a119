/*
 * class.cpp - window classes: RegisterClass, UnregisterClass, GetClassInfo, GetClassName,
 * GetClassWord / SetClassWord, GetClassLong / SetClassLong, and the lookup CreateWindow uses.
 *
 * A class belongs to the instance that registered it (a class registered with instance 0
 * belongs to the program). CreateWindow with an instance finds, in this order, that
 * instance's own class, a CS_GLOBALCLASS class of any instance, then a system class
 * (BUTTON, STATIC, the dialog class "#32770"), so a program's own class shadows a global
 * one of the same name (UserClasses.ALocalClassBelongsToItsInstanceAGlobalOneToAll).
 * Names compare without letter case; a name given as MAKEINTATOM(atom) matches the class
 * of that atom.
 *
 * Invariants: at most one class per (name, instance), and at most one global class per
 * name. A class with live windows cannot be unregistered. When a library is unloaded its
 * classes without windows go with it, as on the original.
 */
#include <string.h>
#include <strings.h>

#include <algorithm>
#include <map>
#include <string>

#include "kernel_modules.h"
#include "user_dialog.h"
#include "user_window.h"

namespace {

/* Never destroyed: the records stay reachable until the process ends. */
std::vector<UserClass*>& Classes() {
  static std::vector<UserClass*>* classes = new std::vector<UserClass*>();
  return *classes;
}

std::string UpperName(const char* s) {
  std::string out(s);
  for (char& c : out)
    c = (char)((c >= 'a' && c <= 'z') ? c - 32 : c);
  return out;
}

/* One atom per distinct name, as the original's atom table gives. */
ATOM AtomForName(const char* name) {
  static std::map<std::string, ATOM> atoms;
  static ATOM next = 0xC000;
  std::string key = UpperName(name);
  auto it = atoms.find(key);
  if (it != atoms.end())
    return it->second;
  atoms[key] = next;
  return next++;
}

bool NameMatches(const UserClass* c, LPCSTR name) {
  if (IS_INTRESOURCE(name))
    return c->atom == LOWORD((DWORD)name);
  return strcasecmp(c->name.c_str(), name) == 0;
}

UserClass* FindExact(LPCSTR name, HINSTANCE inst) {
  for (UserClass* c : Classes()) {
    if (!c->system && c->inst == inst && NameMatches(c, name))
      return c;
  }
  return nullptr;
}

UserClass* FindGlobal(LPCSTR name, bool system) {
  for (UserClass* c : Classes()) {
    if (c->system == system && (system || (c->style & CS_GLOBALCLASS)) && NameMatches(c, name))
      return c;
  }
  return nullptr;
}

void DropModuleClasses(HINSTANCE inst) {
  std::vector<UserClass*>& classes = Classes();
  for (size_t i = 0; i < classes.size();) {
    UserClass* c = classes[i];
    if (!c->system && c->inst == inst && c->windows == 0) {
      classes.erase(classes.begin() + i);
      delete c;
    } else {
      i++;
    }
  }
}

UserClass* AddClass(const WNDCLASS* wc, HINSTANCE inst, bool system) {
  static bool listening = Win16OnModuleUnload(DropModuleClasses);
  (void)listening;
  UserClass* c = new UserClass();
  c->name = wc->lpszClassName;
  c->atom = AtomForName(wc->lpszClassName);
  c->style = wc->style;
  c->proc = wc->lpfnWndProc;
  c->cbClsExtra = wc->cbClsExtra;
  c->cbWndExtra = wc->cbWndExtra;
  c->inst = inst;
  c->icon = wc->hIcon;
  c->cursor = wc->hCursor;
  c->background = wc->hbrBackground;
  if (wc->lpszMenuName && IS_INTRESOURCE(wc->lpszMenuName))
    c->menuId = LOWORD((DWORD)wc->lpszMenuName);
  else if (wc->lpszMenuName)
    c->menuName = wc->lpszMenuName;
  c->extra.assign((size_t)wc->cbClsExtra, 0);
  c->system = system;
  Classes().push_back(c);
  return c;
}

void RegisterSystemClass(const char* name, WNDPROC proc, int16_t wndExtra, HBRUSH brush,
                         UINT style) {
  WNDCLASS wc = {};
  wc.style = style | CS_GLOBALCLASS;
  wc.lpfnWndProc = proc;
  wc.cbWndExtra = wndExtra;
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  wc.hbrBackground = brush;
  wc.lpszClassName = name;
  AddClass(&wc, 0, true);
}

UserClass* ClassOfWindow(HWND hwnd, const char* api) {
  UserWindow* w = UserWindowChecked(hwnd, api);
  return w ? w->cls : nullptr;
}

bool ExtraInRange(const UserClass* c, int offset, int size, const char* api) {
  if (offset >= 0 && offset + size <= (int)c->extra.size())
    return true;
  UserWarn(api, "offset %d out of range for class \"%s\"", offset, c->name.c_str());
  return false;
}

} // namespace

HINSTANCE UserEffectiveInstance(HINSTANCE inst) {
  return inst ? inst : GetModuleHandle(NULL);
}

void UserEnsureSystemClasses(void) {
  static bool done;
  if (done)
    return;
  done = true;
  RegisterSystemClass("BUTTON", UserButtonProc, 4, 0, CS_HREDRAW | CS_VREDRAW);
  RegisterSystemClass("STATIC", UserStaticProc, 0, 0, 0);
  RegisterSystemClass("#32770", DefDlgProc, DLGWINDOWEXTRA, (HBRUSH)(COLOR_WINDOW + 1), 0);
  RegisterSystemClass("#32769", DefWindowProc, 0, (HBRUSH)(COLOR_BACKGROUND + 1), 0);
}

UserClass* UserFindClass(LPCSTR name, HINSTANCE inst) {
  if (!name)
    return nullptr;
  UserEnsureSystemClasses();
  if (UserClass* c = FindExact(name, UserEffectiveInstance(inst)))
    return c;
  if (UserClass* c = FindGlobal(name, false))
    return c;
  return FindGlobal(name, true);
}

/* RegisterClass (USER.57): 0 for a missing name or procedure, negative extra sizes, or a
   name already registered by the same instance (or, for a global class, globally). */
ATOM WINAPI RegisterClass(const WNDCLASS FAR* wc) {
  if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !wc->lpszClassName[0] ||
      !wc->lpfnWndProc || wc->cbClsExtra < 0 || wc->cbWndExtra < 0) {
    UserWarn("RegisterClass", "incomplete class description");
    return 0;
  }
  UserEnsureSystemClasses();
  HINSTANCE inst = UserEffectiveInstance(wc->hInstance);
  if (FindExact(wc->lpszClassName, inst) ||
      ((wc->style & CS_GLOBALCLASS) && FindGlobal(wc->lpszClassName, false))) {
    UserWarn("RegisterClass", "class \"%s\" exists", wc->lpszClassName);
    return 0;
  }
  return AddClass(wc, inst, false)->atom;
}

/* UnregisterClass (USER.403): FALSE when the class is not found or windows of it exist. */
BOOL WINAPI UnregisterClass(LPCSTR className, HINSTANCE inst) {
  if (!className)
    return FALSE;
  UserClass* c = FindExact(className, UserEffectiveInstance(inst));
  if (!c || c->windows > 0)
    return FALSE;
  std::vector<UserClass*>& classes = Classes();
  classes.erase(std::find(classes.begin(), classes.end(), c));
  delete c;
  return TRUE;
}

/* GetClassInfo (USER.404): fills wc; lpszClassName and lpszMenuName point into the class. */
BOOL WINAPI GetClassInfo(HINSTANCE inst, LPCSTR className, WNDCLASS FAR* wc) {
  UserClass* c = UserFindClass(className, inst);
  if (!c || !wc)
    return FALSE;
  wc->style = c->style;
  wc->lpfnWndProc = c->proc;
  wc->cbClsExtra = c->cbClsExtra;
  wc->cbWndExtra = c->cbWndExtra;
  wc->hInstance = c->inst;
  wc->hIcon = c->icon;
  wc->hCursor = c->cursor;
  wc->hbrBackground = c->background;
  wc->lpszMenuName = c->menuId ? MAKEINTRESOURCE(c->menuId)
                               : (c->menuName.empty() ? nullptr : c->menuName.c_str());
  wc->lpszClassName = c->name.c_str();
  return TRUE;
}

/* GetClassName (USER.58): the name, cut to size - 1 bytes; returns the bytes copied. */
int WINAPI GetClassName(HWND hwnd, LPSTR buf, int size) {
  UserClass* c = ClassOfWindow(hwnd, "GetClassName");
  if (!c || !buf || size <= 0)
    return 0;
  int n = std::min((int)c->name.size(), size - 1);
  memcpy(buf, c->name.data(), (size_t)n);
  buf[n] = '\0';
  return n;
}

WORD WINAPI GetClassWord(HWND hwnd, int offset) {
  UserClass* c = ClassOfWindow(hwnd, "GetClassWord");
  if (!c)
    return 0;
  switch (offset) {
  case GCW_HBRBACKGROUND: return c->background;
  case GCW_HCURSOR: return c->cursor;
  case GCW_HICON: return c->icon;
  case GCW_HMODULE: return c->inst;
  case GCW_CBWNDEXTRA: return (WORD)c->cbWndExtra;
  case GCW_CBCLSEXTRA: return (WORD)c->cbClsExtra;
  case GCW_STYLE: return c->style;
  }
  if (!ExtraInRange(c, offset, 2, "GetClassWord"))
    return 0;
  return (WORD)(c->extra[offset] | (c->extra[offset + 1] << 8));
}

WORD WINAPI SetClassWord(HWND hwnd, int offset, WORD value) {
  UserClass* c = ClassOfWindow(hwnd, "SetClassWord");
  if (!c)
    return 0;
  WORD old = GetClassWord(hwnd, offset);
  switch (offset) {
  case GCW_HBRBACKGROUND: c->background = value; return old;
  case GCW_HCURSOR: c->cursor = value; return old;
  case GCW_HICON: c->icon = value; return old;
  case GCW_STYLE: c->style = value; return old;
  }
  if (offset < 0 || !ExtraInRange(c, offset, 2, "SetClassWord"))
    return 0;
  c->extra[offset] = LOBYTE(value);
  c->extra[offset + 1] = HIBYTE(value);
  return old;
}

LONG WINAPI GetClassLong(HWND hwnd, int offset) {
  UserClass* c = ClassOfWindow(hwnd, "GetClassLong");
  if (!c)
    return 0;
  if (offset == GCL_WNDPROC)
    return (LONG)c->proc;
  if (offset == GCL_MENUNAME)
    return c->menuId ? (LONG)c->menuId : (c->menuName.empty() ? 0 : (LONG)c->menuName.c_str());
  if (!ExtraInRange(c, offset, 4, "GetClassLong"))
    return 0;
  DWORD v = 0;
  for (int i = 3; i >= 0; i--)
    v = (v << 8) | c->extra[offset + i];
  return (LONG)v;
}

LONG WINAPI SetClassLong(HWND hwnd, int offset, LONG value) {
  UserClass* c = ClassOfWindow(hwnd, "SetClassLong");
  if (!c)
    return 0;
  LONG old = GetClassLong(hwnd, offset);
  if (offset == GCL_WNDPROC) {
    c->proc = (WNDPROC)value;
    return old;
  }
  if (offset < 0 || !ExtraInRange(c, offset, 4, "SetClassLong"))
    return 0;
  for (int i = 0; i < 4; i++)
    c->extra[offset + i] = (BYTE)((DWORD)value >> (8 * i));
  return old;
}
