/*
 * editor.cpp - a multi-language text editor on the POLYEDIT control.
 *
 * Usage: editor [--screenshot picture.png] [--keys SCRIPT] FILE
 *   FILE           UTF-8 text, or coded text with "~X~" sequences; created on the first save
 *   --keys         keys to play once the window is up (editor_script.cpp)
 *   --screenshot   run headless: play the keys, save the window's picture, quit
 *
 * With DISPLAY set (and no --screenshot) the window opens on that X display; otherwise the
 * editor runs headless. The keys are listed in editor_commands.cpp. When the display is lost
 * the text is saved to FILE.recovered; closing with unsaved changes saves there too.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "editor.h"
#include "polyedit.h"
#include "winhost.h"

// Runs the editor's frame window and start-up, with g_editor as the state shared by all functions
// here. main reads the document and makes the fonts before Run creates the windows, because the
// control asks FrameProc for fonts and FrameProc answers from g_editor. From then on the control
// holds the text and reports back through WM_COMMAND. A run ends in the message loop, or right
// after the picture when a screenshot was asked for.
Editor g_editor;

static const char kFrameClass[] = "EditorFrame";
static const int kBarHeight = 28;
static const int kStatusHeight = 22;

struct Options {
  const char* screenshot; /* null: a window on the display, or headless without one */
  const char* keys;
  const char* file;
};

/* ---- The frame: the control's parent ---- */

static void LayOut(int width, int height) {
  MoveWindow(g_editor.bar, 0, 0, width, kBarHeight, TRUE);
  MoveWindow(g_editor.control, 0, kBarHeight, width, height - kBarHeight - kStatusHeight, TRUE);
  MoveWindow(g_editor.status, 0, height - kStatusHeight, width, kStatusHeight, TRUE);
}

static void Notified(WORD code) {
  // The code arrives as an unsigned word; the cast restores its sign, so that 0xFFFE compares
  // equal to a constant defined as -2.
  switch ((int16_t)code) {
  case VN_MAXTEXT: EditorShowMessage("The text would reach the control's limit of 60000 bytes; nothing was inserted"); break;
  case VN_ERRSPACE: EditorShowMessage("Out of memory: the last command did nothing"); break;
  case VN_BADTEXT: EditorShowMessage("The text was refused: a broken escape sequence"); break;
  case VN_ERROR: EditorShowMessage("The control could not do that"); break;
  default: EditorUpdatePanes(); break;
  }
}

static void SaveForRecovery(const char* why) {
  std::string problem, path = EditorRecoveryPath();
  if (EditorSaveTo(path, false, &problem)) fprintf(stderr, "editor: %s; the text was saved to %s\n", why, path.c_str());
  else fprintf(stderr, "editor: %s, and the text could not be saved: %s\n", why, problem.c_str());
}

// Adapts SaveForRecovery to the handler without arguments that ChooseDisplay installs.
static void DisplayLost(void) {
  SaveForRecovery("the display was lost");
}

static LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
  case VPM_SELECTFONT: LanguageFontsSelect(&g_editor.fonts, (HDC)wParam, (const BYTE FAR*)lParam); return 0;
  case VPM_SELECTPRINTFONT: LanguageFontsSelect(&g_editor.printFonts, (HDC)wParam, (const BYTE FAR*)lParam); return 0;
  case VPM_ESCAPEMIX: return 1;
  // wParam carries the control's id and the high word of lParam the notification code, as in
  // 16-bit Windows.
  case WM_COMMAND: if (wParam == EDITOR_CONTROL_ID) Notified(HIWORD(lParam)); return 0;
  // WM_SIZE can arrive while the frame is still being created. The control is created after both
  // panes, so its handle is the one to test; CreateWindows calls LayOut itself once all three
  // exist.
  case WM_SIZE: if (g_editor.control) LayOut(LOWORD(lParam), HIWORD(lParam)); return 0;
  // The frame passes the focus on, so that typing reaches the text.
  case WM_SETFOCUS: if (g_editor.control) SetFocus(g_editor.control); return 0;
  case WM_CLOSE:
    // Only WM_CLOSE makes this check. Run calls DestroyWindow directly after a screenshot or a
    // failed script, so those runs leave no recovery file from here.
    if (SendMessage(g_editor.control, VM_GETMODIFY, 0, 0)) SaveForRecovery("closed with unsaved changes");
    DestroyWindow(hwnd);
    return 0;
  // Ends RunLoop; the 0 becomes the program's exit status.
  case WM_DESTROY: PostQuitMessage(0); return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

static bool RegisterFrame(void) {
  WNDCLASS wc;
  memset(&wc, 0, sizeof wc);
  wc.lpfnWndProc = FrameProc;
  wc.hInstance = GetModuleHandle(NULL);
  wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
  wc.lpszClassName = kFrameClass;
  return RegisterClass(&wc) != 0;
}

static HWND CreateControl(void) {
  BYTE defaultEsc[LANGUAGE_SEQUENCE_LEN];
  // The sequence of language 0 becomes the control's default.
  LanguageSequence(&g_editor.languages, 0, defaultEsc);
  ViewCreateParams params;
  memset(&params, 0, sizeof params);
  params.escChar = g_editor.languages.escChar;
  params.escLen = LANGUAGE_SEQUENCE_LEN;
  params.defEsc = defaultEsc;
  params.clipFormatName = "PolyeditEditorCoded";
  params.maxText = EDITOR_MAX_TEXT;
  params.editKeys = 0; /* the editor's own keys (editor_commands.cpp) bridge the clipboard */
  // The size is a placeholder until LayOut runs.
  return CreateWindow(POLYEDIT_CLASS, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 0, 0, 100, 100,
                      g_editor.frame, (HMENU)EDITOR_CONTROL_ID, GetModuleHandle(NULL), &params);
}

static bool CreateWindows(const std::string& text) {
  std::string title = "POLYEDIT - " + g_editor.path;
  g_editor.frame = CreateWindow(kFrameClass, title.c_str(), WS_OVERLAPPEDWINDOW, 40, 40, 860, 600, 0, 0,
                                GetModuleHandle(NULL), NULL);
  if (!g_editor.frame) return false;
  g_editor.bar = CreateWindow("EditorLanguageBar", NULL, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, g_editor.frame,
                              (HMENU)1, GetModuleHandle(NULL), NULL);
  g_editor.status = CreateWindow("EditorStatusLine", NULL, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, g_editor.frame,
                                 (HMENU)2, GetModuleHandle(NULL), NULL);
  g_editor.control = CreateControl();
  if (!g_editor.bar || !g_editor.status || !g_editor.control) return false;
  // Must be the same name as clipFormatName in CreateControl: registering one name twice gives the
  // same format number, which lets the editor and the control exchange coded text.
  g_editor.privateFormat = RegisterClipboardFormat("PolyeditEditorCoded");
  RECT client;
  GetClientRect(g_editor.frame, &client);
  LayOut(client.right, client.bottom);
  SendMessage(g_editor.control, VM_SETFONT, (WPARAM)LanguageFontsTallest(&g_editor.fonts), 0);
  if (SendMessage(g_editor.control, VM_SETTEXT, 0, (LPARAM)text.c_str()) != 0) return false;
  // Loading is not an edit. Without this reset, a modify flag left by VM_SETTEXT would make
  // closing an untouched file write a recovery copy.
  SendMessage(g_editor.control, VM_SETMODIFY, 0, 0);
  ShowWindow(g_editor.frame, SW_SHOWNORMAL);
  SetFocus(g_editor.control);
  UpdateWindow(g_editor.frame);
  return true;
}

/* ---- The run ---- */

static bool ParseOptions(int argc, char** argv, Options* options) {
  memset(options, 0, sizeof *options);
  for (int i = 1; i < argc; i++) {
    // An option without its value matches no branch, since the last one refuses a leading dash,
    // and so ends in the usage message. A second file name does too.
    if (strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) options->screenshot = argv[++i];
    else if (strcmp(argv[i], "--keys") == 0 && i + 1 < argc) options->keys = argv[++i];
    else if (argv[i][0] != '-' && !options->file) options->file = argv[i];
    else return false;
  }
  return options->file != NULL;
}

static int RunLoop(void) {
  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) EditorDispatch(&msg);
  // GetMessage returns 0 on WM_QUIT, whose wParam is the value given to PostQuitMessage.
  return (int)msg.wParam;
}

static int Run(const Options& options, const std::string& text) {
  if (!CreateWindows(text)) return fprintf(stderr, "editor: cannot create the windows\n"), 1;
  EditorPump();
  std::string why;
  // A script that fails gives status 2, other failures here 1. Without a screenshot, the window
  // stays open for the user after the keys have played.
  if (options.keys && !EditorPlayKeys(options.keys, &why)) {
    fprintf(stderr, "editor: %s\n", why.c_str());
    DestroyWindow(g_editor.frame);
    return 2;
  }
  if (!options.screenshot) return RunLoop();
  EditorPump();
  bool ok = HostSaveWindowPng(g_editor.frame, options.screenshot) != 0;
  if (!ok) fprintf(stderr, "editor: cannot write %s\n", options.screenshot);
  DestroyWindow(g_editor.frame);
  return ok ? 0 : 1;
}

/* The display when one is named and no picture is asked for; false when it is named but
   cannot be opened. */
static bool ChooseDisplay(const Options& options) {
  const char* display = getenv("DISPLAY");
  // An empty DISPLAY counts as unset, and a screenshot run never opens the display, even when one
  // is named.
  if (options.screenshot || !display || !*display) return true;
  // The handler is installed only once the display is open; the comma expression then yields true.
  if (HostUseDisplay(display)) return HostSetDisplayLostHandler(DisplayLost), true;
  fprintf(stderr, "editor: cannot open the X display %s\n", display);
  return false;
}

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) {
    fprintf(stderr, "usage: editor [--screenshot picture.png] [--keys SCRIPT] FILE\n");
    return 2;
  }
  g_editor.path = options.file;
  // Two tables differ in their escape byte: this one serves the control and the fonts, the next
  // one coded files. It must be filled before the fonts and the control are made from it.
  g_editor.languages = StandardLanguages(LANGUAGE_EDITOR_ESC);
  g_editor.fileLanguages = StandardLanguages(LANGUAGE_FILE_ESC);
  std::string text, why;
  // Reading comes first, so an unreadable file ends the run before a display, library or window
  // needs releasing.
  if (!EditorReadFile(g_editor.path, &text, &why)) return fprintf(stderr, "editor: %s\n", why.c_str()), 1;
  if (!ChooseDisplay(options)) return 1;
  HINSTANCE library = LoadLibrary(POLYEDIT_MODULE);
  // A value below 32 is an error code, not a module handle, so there is nothing to free.
  if (library < 32) return fprintf(stderr, "editor: cannot load %s\n", POLYEDIT_MODULE), 1;
  int status = 1;
  if (!RegisterFrame() || !EditorRegisterPanes())
    fprintf(stderr, "editor: cannot register the window classes\n");
  else if (!LanguageFontsCreate(&g_editor.fonts, &g_editor.languages) ||
           !LanguageFontsCreateScaled(&g_editor.printFonts, &g_editor.languages, 300, 96))
    fprintf(stderr, "editor: cannot create the fonts\n");
  else
    status = Run(options, text);
  // Reached even when registration failed before any font was made, so deleting must accept a set
  // that was never created.
  LanguageFontsDelete(&g_editor.fonts);
  LanguageFontsDelete(&g_editor.printFonts);
  FreeLibrary(library);
  return status;
}
