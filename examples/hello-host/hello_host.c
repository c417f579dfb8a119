/*
 * hello_host.c - the smallest host of the POLYEDIT control, built against an installed
 * package alone. It loads the module as every host does, reports which module and version
 * it loaded, makes a frame window whose procedure answers the control's font requests,
 * puts text in two languages into a control, reads it back in both stream forms and, when
 * given a file name, saves the frame as a PNG picture.
 *
 * Usage:  hello-host [picture.png]
 * Output: "module: POLYEDIT <fixed version> (FileVersion <string>) from <file>",
 *         "coded: <the text with its escape sequences>", "plain: <the text without>".
 * Exit status 0 when every step worked; otherwise 1, after a line saying which failed.
 */
#include <stdio.h>
#include <string.h>

#include "windows.h"
#include "winhost.h"
#include "polyedit.h"

/* Escape sequences are three bytes: '~', a language letter, '~'. */
#define ESC_CHAR '~'
#define ESC_LEN 3
#define CONTROL_ID 100
#define MAX_TEXT 4096

static const char kFrameClass[] = "HelloHostFrame";
static const BYTE kDefaultEsc[ESC_LEN] = {ESC_CHAR, 'E', ESC_CHAR};
static const char kText[] = "~E~Hello from an installed POLYEDIT. ~C~Ahoj!\r\n"
                            "~E~Each language has its own font.";

static HFONT englishFont; /* "~E~": a serif face */
static HFONT czechFont;   /* "~C~": a sans face, bold, in the Central European code page */

static int Fail(const char* step) {
  fprintf(stderr, "hello-host: %s\n", step);
  return 1;
}

/* ---- The parent: it alone knows which font a sequence stands for ---- */

static void SelectLanguageFont(HDC hdc, const BYTE FAR* sequence) {
  if (hdc == 0 || sequence == NULL) return;
  if (sequence[1] == 'C') {
    SelectObject(hdc, czechFont);
    SetTextColor(hdc, RGB(0x0B, 0x6B, 0x2E));
  } else {
    SelectObject(hdc, englishFont);
    SetTextColor(hdc, RGB(0x10, 0x2A, 0x6E));
  }
}

static LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == VPM_SELECTFONT || msg == VPM_SELECTPRINTFONT) {
    SelectLanguageFont((HDC)wParam, (const BYTE FAR*)lParam);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

/* ---- The steps ---- */

/* Prints the loaded module's file and the version its version block gives. */
static int ReportModule(HINSTANCE module) {
  char file[512];
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSize(POLYEDIT_MODULE, &handle);
  static BYTE block[2048];
  void FAR* value = NULL;
  UINT length = 0;
  if (GetModuleFileName(module, file, sizeof file) == 0) return Fail("no module file name");
  if (size == 0 || size > sizeof block || !GetFileVersionInfo(POLYEDIT_MODULE, handle, size, block))
    return Fail("no version block");
  if (!VerQueryValue(block, "\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO))
    return Fail("no fixed version");
  {
    const VS_FIXEDFILEINFO FAR* fixed = (const VS_FIXEDFILEINFO FAR*)value;
    printf("module: POLYEDIT %u.%u.%u.%u", (unsigned)HIWORD(fixed->dwFileVersionMS),
           (unsigned)LOWORD(fixed->dwFileVersionMS), (unsigned)HIWORD(fixed->dwFileVersionLS),
           (unsigned)LOWORD(fixed->dwFileVersionLS));
  }
  if (!VerQueryValue(block, "\\StringFileInfo\\040904E4\\FileVersion", &value, &length))
    return Fail("no FileVersion string");
  printf(" (FileVersion %s) from %s\n", (const char FAR*)value, file);
  return 0;
}

static int CreateFonts(void) {
  englishFont = CreateFont(22, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_ROMAN,
                           "Liberation Serif");
  czechFont = CreateFont(20, 0, 0, 0, FW_BOLD, 0, 0, 0, EASTEUROPE_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS,
                         "DejaVu Sans");
  return englishFont != 0 && czechFont != 0 ? 0 : Fail("cannot create the fonts");
}

static int RegisterFrameClass(void) {
  WNDCLASS wc;
  memset(&wc, 0, sizeof wc);
  wc.lpfnWndProc = FrameProc;
  wc.hInstance = GetModuleHandle(NULL);
  wc.hbrBackground = (HBRUSH)(COLOR_APPWORKSPACE + 1);
  wc.lpszClassName = kFrameClass;
  return RegisterClass(&wc) != 0 ? 0 : Fail("cannot register the frame class");
}

/* The control fills the frame's client area but for a margin. */
static HWND CreateEditControl(HWND frame) {
  ViewCreateParams params;
  RECT client;
  memset(&params, 0, sizeof params);
  params.escChar = ESC_CHAR;
  params.escLen = ESC_LEN;
  params.defEsc = kDefaultEsc;
  params.clipFormatName = "HelloHostCoded";
  params.maxText = MAX_TEXT;
  params.editKeys = 1;
  GetClientRect(frame, &client);
  return CreateWindow(POLYEDIT_CLASS, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 8, 8,
                      client.right - 16, client.bottom - 16, frame, (HMENU)CONTROL_ID,
                      GetModuleHandle(NULL), &params);
}

/* Gives the control its text, paints it and prints what it reads back. */
static int FillAndReadBack(HWND frame, HWND control) {
  static char coded[MAX_TEXT];
  static char plain[MAX_TEXT];
  MSG msg;
  if (SendMessage(control, VM_SETTEXT, 0, (LPARAM)(LPCSTR)kText) != 0)
    return Fail("the control refused the text");
  UpdateWindow(frame);
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  if (SendMessage(control, VM_GETTEXT, sizeof coded, (LPARAM)(LPSTR)coded) != 0 ||
      SendMessage(control, VM_GETPLAINTEXT, sizeof plain, (LPARAM)(LPSTR)plain) != 0)
    return Fail("cannot read the text back");
  printf("coded: %s\nplain: %s\n", coded, plain);
  return 0;
}

static int Run(const char* picture) {
  HWND frame = CreateWindow(kFrameClass, "hello-host", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 520,
                            140, 0, 0, GetModuleHandle(NULL), NULL);
  HWND control = frame != 0 ? CreateEditControl(frame) : 0;
  int status = control != 0 ? FillAndReadBack(frame, control) : Fail("cannot create the windows");
  if (status == 0 && picture != NULL && !HostSaveWindowPng(frame, picture))
    status = Fail("cannot write the picture");
  if (frame != 0) DestroyWindow(frame);
  return status;
}

int main(int argc, char** argv) {
  HINSTANCE module = LoadLibrary(POLYEDIT_MODULE); /* registers the class "POLYEDIT" */
  int status;
  if (module < 32) {
    fprintf(stderr, "hello-host: cannot load %s (error %u)\n", POLYEDIT_MODULE,
            (unsigned)module);
    return 1;
  }
  status = ReportModule(module);
  if (status == 0) status = CreateFonts();
  if (status == 0) status = RegisterFrameClass();
  if (status == 0) status = Run(argc > 1 ? argv[1] : NULL);
  if (englishFont != 0) DeleteObject(englishFont);
  if (czechFont != 0) DeleteObject(czechFont);
  FreeLibrary(module);
  return status;
}
