/*
 * bench_host.cpp - the benchmark's frame window and control (see bench_host.h).
 */
#include "bench_host.h"

#include <stdio.h>
#include <string.h>

#include "polyedit.h"

namespace {

const char kFrameClass[] = "BenchFrame";
const BYTE kSequence[] = {'~', 'D', '~'};
const int kControlId = 100;

HFONT selectedFont = 0;
WNDPROC controlProc = nullptr;
long paints = 0;

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == VPM_SELECTFONT) {
    SelectObject((HDC)wParam, selectedFont);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

/* Counts the control's paints and hands every message on. */
LRESULT CALLBACK CountingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) paints++;
  return CallWindowProc(controlProc, hwnd, msg, wParam, lParam);
}

bool RegisterFrame(void) {
  WNDCLASS wc;
  memset(&wc, 0, sizeof wc);
  wc.lpfnWndProc = FrameProc;
  wc.hInstance = GetModuleHandle(NULL);
  wc.hbrBackground = (HBRUSH)(COLOR_APPWORKSPACE + 1);
  wc.lpszClassName = kFrameClass;
  return RegisterClass(&wc) != 0;
}

HWND CreateControl(HWND frame) {
  ViewCreateParams params;
  memset(&params, 0, sizeof params);
  params.escChar = kSequence[0];
  params.escLen = sizeof kSequence;
  params.defEsc = kSequence;
  params.maxText = BENCH_MAX_TEXT;
  params.editKeys = 1;
  return CreateWindow(POLYEDIT_CLASS, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 0, 0,
                      BENCH_CONTROL_WIDTH, BENCH_CONTROL_HEIGHT, frame, (HMENU)kControlId,
                      GetModuleHandle(NULL), &params);
}

bool Fail(const char* what) {
  fprintf(stderr, "polyedit_bench: %s\n", what);
  return false;
}

} // namespace

bool BenchHostOpen(BenchHost* host) {
  memset(host, 0, sizeof *host);
  host->library = LoadLibrary(POLYEDIT_MODULE);
  if (host->library < 32) return Fail("cannot load " POLYEDIT_MODULE);
  host->font = CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN,
                          "DejaVu Sans Mono");
  selectedFont = host->font;
  if (!host->font || !RegisterFrame()) return Fail("cannot make the font or the frame class");
  host->frame = CreateWindow(kFrameClass, "bench", WS_OVERLAPPED | WS_VISIBLE, 0, 0,
                             BENCH_CONTROL_WIDTH + 40, BENCH_CONTROL_HEIGHT + 60, 0, 0,
                             GetModuleHandle(NULL), NULL);
  host->control = host->frame ? CreateControl(host->frame) : 0;
  if (!host->control) return Fail("cannot create the windows");
  controlProc = (WNDPROC)GetWindowLong(host->control, GWL_WNDPROC);
  SetWindowLong(host->control, GWL_WNDPROC, (LONG)CountingProc);
  SendMessage(host->control, VM_SETFONT, (WPARAM)host->font, 0);
  SetFocus(host->control);
  UpdateWindow(host->frame);
  BenchPump();
  return true;
}

void BenchHostClose(BenchHost* host) {
  if (host->frame) DestroyWindow(host->frame);
  if (host->font) DeleteObject(host->font);
  if (host->library >= 32) FreeLibrary(host->library);
  memset(host, 0, sizeof *host);
}

long BenchPaintCount(void) {
  return paints;
}

void BenchPump(void) {
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

std::string BenchPlainText(const BenchHost* host) {
  std::string text((size_t)BENCH_MAX_TEXT + 1, '\0');
  if (SendMessage(host->control, VM_GETPLAINTEXT, (WPARAM)BENCH_MAX_TEXT, (LPARAM)&text[0]) != 0)
    return std::string();
  text.resize(strlen(text.c_str()));
  return text;
}

long BenchInkPixels(const BenchHost* host) {
  RECT client;
  GetClientRect(host->control, &client);
  HDC hdc = GetDC(host->control);
  long ink = 0;
  for (int y = client.top; y < client.bottom; y++)
    for (int x = client.left; x < client.right; x++) {
      COLORREF c = GetPixel(hdc, x, y);
      int grey = (GetRValue(c) * 11 + GetGValue(c) * 16 + GetBValue(c) * 5) / 32;
      ink += c != CLR_INVALID && grey < 128;
    }
  ReleaseDC(host->control, hdc);
  return ink;
}
