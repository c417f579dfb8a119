/*
 * user_picture.h - a window's client area composed as the screen would show it (its
 * surface, shown children with their frames and scroll bars, the caret), as
 * HostSaveWindowPng writes it.
 */
#ifndef WIN16_USER_PICTURE_H
#define WIN16_USER_PICTURE_H

#include "surface.h"
#include "windows.h"

/* A new surface covering the part of hwnd's client area that can be seen (its kept area,
   client coordinates: at (0, 0) and the client size for a window on the screen); the
   caller destroys it with SurfaceDestroy. Null for a bad window or when memory runs out. */
Surface* UserComposeWindow(HWND hwnd);

/* Composes the part `area` (client coordinates) of hwnd's picture into picture, whose
   device coordinates are hwnd's client coordinates and which covers at least the part that
   can be seen (the kept area); the rest of picture is left alone. The caret is drawn when
   it is shown and withCaret is set (a display leaves it out in the dark half of a blink).
   False for a bad window or a picture too small. Children's pixels are read, never
   written. */
bool UserComposeArea(HWND hwnd, Surface* picture, const RECT* area, bool withCaret);

#endif /* WIN16_USER_PICTURE_H */
