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

#endif /* WIN16_USER_PICTURE_H */
