/*
 * user_picture.h - a window's client area composed as the screen would show it (its
 * surface, shown children with their frames and scroll bars, the caret), as
 * HostSaveWindowPng writes it.
 */
#ifndef WIN16_USER_PICTURE_H
#define WIN16_USER_PICTURE_H

#include "surface.h"
#include "windows.h"

/* A new surface the size of hwnd's client area (the caller destroys it with
   SurfaceDestroy); null for a bad window or when memory runs out. */
Surface* UserComposeWindow(HWND hwnd);

/* Composes the part `area` (client coordinates) of hwnd's picture into picture, which is at
   least the client size, leaving the rest of picture alone; the caret is drawn when it is
   shown and withCaret is set (a display leaves it out in the dark half of a blink). False
   for a bad window or a picture too small. Children's pixels are read, never written. */
bool UserComposeArea(HWND hwnd, Surface* picture, const RECT* area, bool withCaret);

#endif /* WIN16_USER_PICTURE_H */
