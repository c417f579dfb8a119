/*
 * user_cursor.h - the shape behind a cursor handle loaded from a module's resources.
 *
 * Cursor handles are odd values: the system cursors 0xC001 + 2 * k, loaded cursors from
 * 0xC101, system icons from 0xC801 (kernel instance handles live in 0xE001..0xEFFF, menus
 * in 0xD001..).
 */
#ifndef WIN16_USER_CURSOR_H
#define WIN16_USER_CURSOR_H

#include <stdint.h>

#include <vector>

#include "windows.h"

enum UserCursorPixel : uint8_t {
  USER_CURSOR_TRANSPARENT = 0, /* AND 1, XOR 0 */
  USER_CURSOR_BLACK = 1,       /* AND 0, XOR colour 0 */
  USER_CURSOR_WHITE = 2,       /* AND 0, XOR colour 1 */
  USER_CURSOR_INVERT = 3,      /* AND 1, XOR 1 */
};

struct UserCursorShape {
  int width;
  int height;
  int hotX;
  int hotY;
  std::vector<uint8_t> pixels; /* width * height UserCursorPixel values, top row first */
};

/* Decodes the bytes of an RT_CURSOR resource (1 bit a pixel, up to 256 x 256); false when
   they are truncated or of another kind. */
bool UserDecodeCursor(const BYTE* data, DWORD size, UserCursorShape* shape);

/* The shape of a cursor loaded from a module; false for system cursors and non-cursors. */
bool UserCursorShapeOf(HCURSOR cursor, UserCursorShape* shape);

#endif /* WIN16_USER_CURSOR_H */
