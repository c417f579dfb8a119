/*
 * cursor.cpp - cursors, icons and the virtual mouse: LoadCursor, SetCursor, GetCursor,
 * GetCursorPos, SetCursorPos, ShowCursor, LoadIcon.
 *
 * LoadCursor with instance 0 gives the fixed handle of a system cursor (IDC_*). With a
 * module it reads the cursor group (RT_GROUP_CURSOR: WORD reserved, WORD type 2, WORD
 * count, then 14-byte entries whose last WORD names an RT_CURSOR) and the first cursor it
 * names (WORD hot spot x, y, a BITMAPINFOHEADER with the height doubled, a two-colour
 * table, the XOR mask, then the AND mask, rows bottom-up, each padded to 4 bytes). The
 * shape is copied, so the handle stays good while the module is loaded; the same resource
 * gives the same handle. A missing or malformed resource gives 0.
 *
 * The mouse is virtual: a position in screen coordinates, set by SetCursorPos and by the
 * mouse messages taken off the queue; it is not held to the screen.
 */
#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <map>
#include <string>

#include "kernel_modules.h"
#include "user_cursor.h"
#include "user_input.h"
#include "user_window.h"

namespace {

const WORD kSystemCursorIds[] = {32512, 32513, 32514, 32515, 32516, 32640, 32641};
const WORD kSystemIconIds[] = {32512, 32513, 32514, 32515, 32516};
const HCURSOR kFirstSystemCursor = 0xC001;
const HCURSOR kFirstLoadedCursor = 0xC101;
const HICON kFirstSystemIcon = 0xC801;
const int kMaxLoadedCursors = 0x0700 / 2;

struct LoadedCursor {
  HINSTANCE inst;
  std::string key;
  UserCursorShape shape;
};

std::map<HCURSOR, LoadedCursor>& Loaded() {
  static std::map<HCURSOR, LoadedCursor> loaded;
  return loaded;
}

HCURSOR g_cursor;
int g_showCount;
int g_mouseX;
int g_mouseY;

WORD ReadWord(const BYTE* p) {
  return (WORD)(p[0] | (p[1] << 8));
}

DWORD ReadDword(const BYTE* p) {
  return (DWORD)p[0] | ((DWORD)p[1] << 8) | ((DWORD)p[2] << 16) | ((DWORD)p[3] << 24);
}

/* A resource name as one comparable key: "#n" for numbers, else upper case. */
std::string NameKey(LPCSTR name) {
  char buf[16];
  if (IS_INTRESOURCE(name)) {
    snprintf(buf, sizeof buf, "#%u", (unsigned)LOWORD((DWORD)name));
    return buf;
  }
  std::string key(name);
  for (char& c : key)
    c = (char)toupper((unsigned char)c);
  return key;
}

/* A resource's bytes, loaded and locked until Release. */
struct ResourceBytes {
  HGLOBAL handle;
  const BYTE* bytes; /* null when the resource is missing */
  DWORD size;
};

ResourceBytes Acquire(HINSTANCE inst, LPCSTR name, LPCSTR type) {
  ResourceBytes r = {0, nullptr, 0};
  HRSRC res = FindResource(inst, name, type);
  if (!res || (r.handle = LoadResource(inst, res)) == 0)
    return r;
  r.size = SizeofResource(inst, res);
  r.bytes = (const BYTE*)LockResource(r.handle);
  return r;
}

void Release(const ResourceBytes& r) {
  if (r.bytes)
    UnlockResource(r.handle);
  if (r.handle)
    FreeResource(r.handle);
}

bool MaskBit(const BYTE* mask, int stride, int height, int x, int y) {
  const BYTE* row = mask + (size_t)(height - 1 - y) * stride; /* rows are bottom-up */
  return (row[x / 8] >> (7 - x % 8)) & 1;
}

} // namespace

/* Decodes an RT_CURSOR resource; false when it is truncated or not 1 bit a pixel. */
bool UserDecodeCursor(const BYTE* p, DWORD size, UserCursorShape* shape) {
  if (size < 4 + 40 + 8)
    return false;
  const BYTE* info = p + 4;
  DWORD headerSize = ReadDword(info);
  int width = (int)ReadDword(info + 4), height = (int)ReadDword(info + 8) / 2;
  if (headerSize < 40 || width <= 0 || height <= 0 || width > 256 || height > 256 ||
      ReadWord(info + 14) != 1)
    return false;
  int stride = ((width + 31) / 32) * 4;
  const BYTE* xorMask = info + headerSize + 8;
  const BYTE* andMask = xorMask + (size_t)stride * height;
  if ((DWORD)(andMask + (size_t)stride * height - p) > size)
    return false;
  shape->width = width;
  shape->height = height;
  shape->hotX = ReadWord(p);
  shape->hotY = ReadWord(p + 2);
  shape->pixels.assign((size_t)width * height, USER_CURSOR_TRANSPARENT);
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      bool a = MaskBit(andMask, stride, height, x, y), b = MaskBit(xorMask, stride, height, x, y);
      shape->pixels[(size_t)y * width + x] =
          a ? (b ? USER_CURSOR_INVERT : USER_CURSOR_TRANSPARENT)
            : (b ? USER_CURSOR_WHITE : USER_CURSOR_BLACK);
    }
  }
  return true;
}

namespace {

bool ReadCursorGroup(HINSTANCE inst, LPCSTR name, UserCursorShape* shape) {
  ResourceBytes group = Acquire(inst, name, RT_GROUP_CURSOR);
  const BYTE* g = group.bytes;
  bool ok = g && group.size >= 6 + 14 && ReadWord(g + 2) == 2 && ReadWord(g + 4) != 0;
  WORD cursorId = ok ? ReadWord(g + 6 + 12) : 0;
  Release(group);
  if (!ok)
    return false;
  ResourceBytes cursor = Acquire(inst, MAKEINTRESOURCE(cursorId), RT_CURSOR);
  ok = cursor.bytes && UserDecodeCursor(cursor.bytes, cursor.size, shape);
  Release(cursor);
  return ok;
}

HCURSOR NextLoadedHandle() {
  for (int k = 0; k < kMaxLoadedCursors; k++) {
    HCURSOR h = (HCURSOR)(kFirstLoadedCursor + 2 * k);
    if (!Loaded().count(h))
      return h;
  }
  return 0;
}

void DropModuleCursors(HINSTANCE inst) {
  for (auto it = Loaded().begin(); it != Loaded().end();)
    it = it->second.inst == inst ? Loaded().erase(it) : std::next(it);
}

HCURSOR LoadModuleCursor(HINSTANCE inst, LPCSTR name) {
  static bool listening = Win16OnModuleUnload(DropModuleCursors);
  (void)listening;
  std::string key = NameKey(name);
  for (const auto& entry : Loaded()) {
    if (entry.second.inst == inst && entry.second.key == key)
      return entry.first;
  }
  LoadedCursor loaded = {inst, key, {}};
  HCURSOR h = NextLoadedHandle();
  if (!h || !ReadCursorGroup(inst, name, &loaded.shape))
    return 0;
  Loaded()[h] = loaded;
  return h;
}

HANDLE SystemHandle(LPCSTR name, const WORD* ids, int count, HANDLE first) {
  if (!IS_INTRESOURCE(name))
    return 0;
  for (int k = 0; k < count; k++) {
    if (ids[k] == LOWORD((DWORD)name))
      return (HANDLE)(first + 2 * k);
  }
  return 0;
}

} // namespace

bool UserCursorShapeOf(HCURSOR cursor, UserCursorShape* shape) {
  auto it = Loaded().find(cursor);
  if (it == Loaded().end())
    return false;
  *shape = it->second.shape;
  return true;
}

HCURSOR WINAPI LoadCursor(HINSTANCE inst, LPCSTR name) {
  if (!name)
    return 0;
  if (inst == 0)
    return SystemHandle(name, kSystemCursorIds, 7, kFirstSystemCursor);
  return LoadModuleCursor(inst, name);
}

/* LoadIcon (USER.174): the system icons only; module icons are not supported (0). */
HICON WINAPI LoadIcon(HINSTANCE inst, LPCSTR name) {
  if (inst != 0 || !name)
    return 0;
  return SystemHandle(name, kSystemIconIds, 5, kFirstSystemIcon);
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
  HCURSOR old = g_cursor;
  g_cursor = cursor;
  return old;
}

HCURSOR WINAPI GetCursor(void) {
  return g_cursor;
}

int WINAPI ShowCursor(BOOL show) {
  g_showCount += show ? 1 : -1;
  return g_showCount;
}

void UserMoveVirtualMouse(int x, int y) {
  g_mouseX = UserClamp16(x);
  g_mouseY = UserClamp16(y);
}

void UserVirtualMouse(int* x, int* y) {
  *x = g_mouseX;
  *y = g_mouseY;
}

void WINAPI GetCursorPos(LPPOINT pt) {
  if (pt) {
    pt->x = (int16_t)g_mouseX;
    pt->y = (int16_t)g_mouseY;
  }
}

void WINAPI SetCursorPos(int x, int y) {
  UserMoveVirtualMouse(x, y);
}
