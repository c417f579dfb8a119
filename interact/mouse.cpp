/*
 * mouse.cpp - mouse selection.
 * TODO: clicks and drags; until then mouse messages are ignored.
 */
#include "interact/mouse.h"

void HandleButtonDown(HWND hwnd, ViewInfo FAR* view, UINT message, WORD keys, POINT point) {
  (void)hwnd;
  (void)view;
  (void)message;
  (void)keys;
  (void)point;
}

void HandleMouseMove(HWND hwnd, ViewInfo FAR* view, WORD keys, POINT point) {
  (void)hwnd;
  (void)view;
  (void)keys;
  (void)point;
}

void HandleButtonUp(HWND hwnd, ViewInfo FAR* view) {
  (void)hwnd;
  (void)view;
}
