/*
 * demo.cpp - a headless host: a top-level window with a child pane of the program's own
 * class that draws a heading and a line of body text in two fonts, saved as a PNG.
 *
 * Usage: demo [output.png]   (default: polyedit-demo.png in the current folder)
 */
#include <stdio.h>
#include <string.h>

#include "windows.h"
#include "winhost.h"

static const char kFrameClass[] = "DemoFrame";
static const char kPaneClass[] = "DemoPane";

static void PaintPane(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  HFONT heading = CreateFont(32, 16, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Fixed");
  HFONT body = CreateFont(16, 8, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Fixed");
  static const char kHeading[] = "POLYEDIT";
  static const char kBody[] = "Multiple-language edit controls on the win16 platform layer.";
  SetBkMode(hdc, TRANSPARENT);
  HFONT previous = (HFONT)SelectObject(hdc, heading);
  SetTextColor(hdc, RGB(0, 0, 128));
  TextOut(hdc, 16, 12, kHeading, (int)strlen(kHeading));
  SelectObject(hdc, body);
  SetTextColor(hdc, RGB(0, 0, 0));
  TextOut(hdc, 16, 56, kBody, (int)strlen(kBody));
  SelectObject(hdc, previous);
  DeleteObject(heading);
  DeleteObject(body);
  EndPaint(hwnd, &ps);
}

static LRESULT CALLBACK PaneProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PaintPane(hwnd);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

static LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

static bool RegisterDemoClass(const char* name, WNDPROC proc, int brushColor) {
  WNDCLASS wc;
  memset(&wc, 0, sizeof wc);
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandle(NULL);
  wc.hbrBackground = (HBRUSH)(brushColor + 1);
  wc.lpszClassName = name;
  return RegisterClass(&wc) != 0;
}

int main(int argc, char** argv) {
  const char* output = argc > 1 ? argv[1] : "polyedit-demo.png";
  if (!RegisterDemoClass(kFrameClass, FrameProc, COLOR_APPWORKSPACE) ||
      !RegisterDemoClass(kPaneClass, PaneProc, COLOR_WINDOW)) {
    fprintf(stderr, "demo: cannot register the window classes\n");
    return 1;
  }
  HWND frame = CreateWindow(kFrameClass, "POLYEDIT demo", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 640,
                            120, 0, 0, GetModuleHandle(NULL), NULL);
  RECT client;
  GetClientRect(frame, &client);
  HWND pane = CreateWindow(kPaneClass, NULL, WS_CHILD | WS_VISIBLE | WS_BORDER, 8, 8,
                           client.right - 16, client.bottom - 16, frame, (HMENU)1,
                           GetModuleHandle(NULL), NULL);
  if (!frame || !pane) {
    fprintf(stderr, "demo: cannot create the windows\n");
    return 1;
  }
  UpdateWindow(frame);
  UpdateWindow(pane);
  if (!HostSaveWindowPng(frame, output)) {
    fprintf(stderr, "demo: cannot write %s\n", output);
    return 1;
  }
  printf("demo: wrote %s\n", output);
  DestroyWindow(frame);
  return 0;
}
