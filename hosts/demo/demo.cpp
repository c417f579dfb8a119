/*
 * demo.cpp - a headless host of the POLYEDIT control: a frame with a heading pane and one
 * control that shows text in six languages, each in its own font, wrapped, with a selected
 * phrase and ruled lines; the frame is saved as a PNG, or the document printed.
 *
 * Usage: demo [-o picture.png] [--print document.pdf] [text-file]
 *   -o       where to write the picture (default: polyedit-demo.png in the current folder)
 *   --print  print the document on the virtual printer instead: to one PDF when the name
 *            ends in .pdf, else to one PNG per page; with -o as well, both are written
 *   file     coded or UTF-8 text to show instead of the built-in sample (demo_text.h)
 *
 * The control is loaded as a library and driven only through messages; the frame is its
 * parent and answers its font requests, on the screen and on the printer
 * (demo_languages.h).
 */
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "demo_languages.h"
#include "demo_print.h"
#include "demo_text.h"
#include "polyedit.h"
#include "windows.h"
#include "winhost.h"

static const char kFrameClass[] = "DemoFrame";
static const char kPaneClass[] = "DemoPane";
static const int kFrameWidth = 720;
static const int kFrameHeight = 540;
static const int kHeadingHeight = 64;
static const int kGap = 8;
static const WORD kMaxText = 60000;
static const int kControlId = 100;

struct DemoOptions {
  const char* output;   /* the picture's path; null = no picture (printing only) */
  const char* print;    /* where to print the document; null = no printing */
  const char* textFile; /* coded text to show; null = the built-in sample */
};

/* ---- The heading pane ---- */

static void PaintHeading(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  HFONT title = CreateFont(32, 16, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Fixed");
  HFONT body = CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS,
                          "DejaVu Sans");
  static const char kTitle[] = "POLYEDIT";
  static const char kBody[] = "Multiple-language edit controls: one control, six languages, "
                              "each in its own font.";
  SetBkMode(hdc, TRANSPARENT);
  HFONT previous = (HFONT)SelectObject(hdc, title);
  SetTextColor(hdc, RGB(0, 0, 128));
  TextOut(hdc, 12, 6, kTitle, (int)strlen(kTitle));
  SelectObject(hdc, body);
  SetTextColor(hdc, RGB(0x30, 0x30, 0x30));
  TextOut(hdc, 12, 40, kBody, (int)strlen(kBody));
  SelectObject(hdc, previous);
  DeleteObject(title);
  DeleteObject(body);
  EndPaint(hwnd, &ps);
}

static LRESULT CALLBACK PaneProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PaintHeading(hwnd);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

/* ---- The frame: the control's parent ---- */

static LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == VPM_SELECTFONT) {
    DemoSelectLanguage((HDC)wParam, (const BYTE FAR*)lParam);
    return 0;
  }
  if (msg == VPM_SELECTPRINTFONT) {
    DemoSelectPrintLanguage((HDC)wParam, (const BYTE FAR*)lParam);
    return 0;
  }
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

static HWND CreateControl(HWND frame, const RECT& client) {
  static const BYTE kDefaultEsc[DEMO_ESC_LEN] = {DEMO_ESC, 'E', DEMO_ESC};
  ViewCreateParams params;
  memset(&params, 0, sizeof params);
  params.escChar = DEMO_ESC;
  params.escLen = DEMO_ESC_LEN;
  params.defEsc = kDefaultEsc;
  params.clipFormatName = "PolyeditDemoCoded";
  params.maxText = kMaxText;
  params.editKeys = 1;
  int top = kGap + kHeadingHeight + kGap;
  return CreateWindow(POLYEDIT_CLASS, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, kGap,
                      top, client.right - 2 * kGap, client.bottom - top - kGap, frame,
                      (HMENU)kControlId, GetModuleHandle(NULL), &params);
}

/* ---- The run ---- */

static bool ParseOptions(int argc, char** argv, DemoOptions* options) {
  options->output = NULL;
  options->print = NULL;
  options->textFile = NULL;
  for (int i = 1; i < argc; i++) {
    if (strcmp(argv[i], "-o") == 0 && i + 1 < argc) options->output = argv[++i];
    else if (strcmp(argv[i], "--print") == 0 && i + 1 < argc) options->print = argv[++i];
    else if (argv[i][0] != '-' && !options->textFile) options->textFile = argv[i];
    else return false;
  }
  if (!options->output && !options->print) options->output = "polyedit-demo.png";
  return true;
}

/* Selects the first occurrence of phrase, or the text's first word when phrase is null. A
   character index is a 1-based offset into the plain text (CR LF between paragraphs). */
static void SelectPhrase(HWND control, const char* phrase) {
  std::string plain(kMaxText + 1, '\0');
  if (SendMessage(control, VM_GETPLAINTEXT, (WPARAM)plain.size(), (LPARAM)&plain[0]) != 0) return;
  plain.resize(strlen(plain.c_str()));
  size_t start = 0, length;
  if (phrase) {
    start = plain.find(phrase);
    length = strlen(phrase);
  } else {
    length = plain.find_first_of(" \t\r");
    if (length == std::string::npos) length = plain.size();
  }
  if (start == std::string::npos || length == 0) return;
  SendMessage(control, VM_SETSEL, 0, MAKELONG((WORD)(start + 1), (WORD)(start + 1 + length)));
}

/* Gives the control its text, ruled lines and a selection. */
static bool FillControl(HWND control, const DemoOptions& options) {
  std::string text = DemoSampleText(), error;
  if (options.textFile && !DemoReadTextFile(options.textFile, kMaxText - 1, &text, &error)) {
    fprintf(stderr, "demo: %s\n", error.c_str());
    return false;
  }
  SendMessage(control, VM_SETFONT, (WPARAM)DemoTallestFont(), 0);
  LRESULT set = SendMessage(control, VM_SETTEXT, 0, (LPARAM)text.c_str());
  if (set != 0) {
    fprintf(stderr, "demo: the control refused the text (%s)\n",
            set < 0 ? "too long" : "a malformed escape sequence");
    return false;
  }
  SendMessage(control, VM_SETRULECOLOR, 0, (LPARAM)RGB(0xB4, 0xCC, 0xE8));
  SendMessage(control, VM_SHOWRULES, 1, 0);
  SelectPhrase(control, options.textFile ? NULL : DemoSamplePhrase());
  return true;
}

/* Delivers everything queued, the paints included. */
static void Pump(void) {
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

static bool SavePicture(HWND frame, const char* output) {
  if (!HostSaveWindowPng(frame, output)) {
    fprintf(stderr, "demo: cannot write %s\n", output);
    return false;
  }
  char where[PATH_MAX];
  printf("demo: wrote %s\n", realpath(output, where) ? where : output);
  return true;
}

static int Run(const DemoOptions& options) {
  HWND frame = CreateWindow(kFrameClass, "POLYEDIT demo", WS_OVERLAPPED | WS_VISIBLE, 0, 0,
                            kFrameWidth, kFrameHeight, 0, 0, GetModuleHandle(NULL), NULL);
  if (!frame) return fprintf(stderr, "demo: cannot create the frame\n"), 1;
  RECT client;
  GetClientRect(frame, &client);
  HWND pane = CreateWindow(kPaneClass, NULL, WS_CHILD | WS_VISIBLE | WS_BORDER, kGap, kGap,
                           client.right - 2 * kGap, kHeadingHeight, frame, (HMENU)1,
                           GetModuleHandle(NULL), NULL);
  HWND control = CreateControl(frame, client);
  bool ok = pane && control;
  if (!ok) fprintf(stderr, "demo: cannot create the windows\n");
  ok = ok && FillControl(control, options);
  if (ok) {
    UpdateWindow(frame);
    Pump();
    if (options.output) ok = SavePicture(frame, options.output);
  }
  if (ok && options.print) ok = DemoPrint(frame, control, options.print);
  DestroyWindow(frame);
  return ok ? 0 : 1;
}

int main(int argc, char** argv) {
  DemoOptions options;
  if (!ParseOptions(argc, argv, &options)) {
    fprintf(stderr, "usage: demo [-o picture.png] [--print document.pdf] [text-file]\n");
    return 2;
  }
  HINSTANCE library = LoadLibrary(POLYEDIT_MODULE);
  if (library < 32) {
    fprintf(stderr, "demo: cannot load %s (error %u)\n", POLYEDIT_MODULE, (unsigned)library);
    return 1;
  }
  int status = 1;
  if (!RegisterDemoClass(kFrameClass, FrameProc, COLOR_APPWORKSPACE) ||
      !RegisterDemoClass(kPaneClass, PaneProc, COLOR_WINDOW))
    fprintf(stderr, "demo: cannot register the window classes\n");
  else if (!DemoCreateFonts())
    fprintf(stderr, "demo: cannot create the fonts\n");
  else
    status = Run(options);
  DemoDeleteFonts();
  FreeLibrary(library);
  return status;
}
