/*
 * fuzz_host.cpp - the hostile-run host: parent window, fonts, script, pump and checks.
 */
#include "fuzz/driver/fuzz_host.h"

#include <stdio.h>
#include <string.h>

#include "control/instance.h"

#include "common/test_parent.h"
#include "support/oracle.h"
#include "win16mod.h"
#include "winhost.h"

extern "C" BOOL FAR PASCAL LibMain(HINSTANCE instance, WORD dataSeg, WORD heapSize,
                                   LPSTR cmdLine);
/* The control's resources (the cancel dialog, the cursor), which the platform finds in the
   program because it is linked with its symbols exported; named here so that the linker
   keeps them. */
extern "C" const WIN16RESOURCE* Win16ModuleResources(void);

namespace {

const char kParentClass[] = "FuzzHostParent";
const BYTE kDefaultEsc[] = {FUZZ_ESC_CHAR, '1', FUZZ_ESC_CHAR};

struct HostState {
  HWND parent = 0;
  HWND control = 0;
  InstanceBaseline baseline;
  FuzzScript script;
  FuzzHeard heard;
  CodeFonts fonts;
  HFONT setFonts[4] = {0, 0, 0, 0}; /* for VM_SETFONT: line heights of 16 and more */
};
HostState host;

/* A small generator for the nonsense answers, so that a run can be replayed. */
unsigned NextNonsense() {
  host.script.nonsenseSeed = host.script.nonsenseSeed * 1103515245u + 12345u;
  return host.script.nonsenseSeed >> 8;
}

/* A font request is answered with the same font in every mode, nonsense included (only
   its reply is garbage then): the control and a fresh layout must see the same fonts, also
   when the script switches modes in the middle of a session. */
LRESULT AnswerFont(UINT message, HDC hdc, const BYTE* sequence) {
  if (message == VPM_SELECTFONT) host.heard.fontRequests++;
  else host.heard.printFontRequests++;
  /* A code without a font of its own gets the first font: leaving the DC's font as it is
     would make a run's look depend on what was drawn before it in the same DC, which an
     incremental and a fresh paint do not share. */
  if (hdc != 0 && sequence != nullptr && host.fonts.For(sequence[1]) == 0)
    SelectObject(hdc, host.fonts.For('1'));
  else
    host.fonts.Select(hdc, sequence);
  return host.script.nonsense ? (LRESULT)NextNonsense() : 0;
}

LRESULT AnswerNonsense(UINT message, LPARAM lParam) {
  unsigned garbage = NextNonsense();
  if (message == VPM_CLICK && lParam != 0) {
    ClickInfo* click = (ClickInfo*)lParam;
    click->x = (int16_t)garbage;
    click->y = (int16_t)(garbage >> 7);
    click->keys = (WORD)(garbage >> 3);
    click->cancel = (WORD)(garbage & 1);
  } else if (message == VPM_WORDSELECT && lParam != 0) {
    WordSelectInfo* word = (WordSelectInfo*)lParam;
    word->first = (WORD)garbage;
    word->end = (WORD)(garbage >> 9);
  } else if (message == VPM_ESCAPEMIX && lParam != 0) {
    EscapeMixInfo* mix = (EscapeMixInfo*)lParam;
    if (mix->current != nullptr) memcpy(mix->current, "x~\r", FUZZ_ESC_LEN);
  }
  return (LRESULT)(int)garbage - (LRESULT)(1 << 22);
}

LRESULT AnswerRequest(UINT message, LPARAM lParam) {
  host.heard.otherRequests++;
  if (host.script.nonsense) return AnswerNonsense(message, lParam);
  const FuzzScript& script = host.script;
  switch (message) {
    case VPM_ESCAPECHANGE: return script.escapeChangeAnswer;
    case VPM_ESCAPEMIX: return script.escapeMixAnswer;
    case VPM_CLICK: {
      ClickInfo* click = (ClickInfo*)lParam;
      if (script.cancelClick) click->cancel = 1;
      if (script.moveClick) click->x = (int16_t)script.clickTo.x, click->y = (int16_t)script.clickTo.y;
      return 0;
    }
    case VPM_WORDSELECT:
      if (script.rewriteWord) *(WordSelectInfo*)lParam = script.wordAnswer;
      return 0;
  }
  return 0;
}

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == VPM_SELECTFONT || message == VPM_SELECTPRINTFONT)
    return AnswerFont(message, (HDC)wParam, (const BYTE*)lParam);
  if (message >= VPM_WORDSELECT && message <= VPM_CLICK) return AnswerRequest(message, lParam);
  if (message == WM_COMMAND && host.control != 0 && (HWND)LOWORD(lParam) == host.control) {
    host.heard.notifications.push_back((int16_t)HIWORD(lParam));
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

HFONT CreateOutlineFont(int height, BYTE charSet, const char* face) {
  return CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, charSet, 0, 0, 0, 0, face);
}

void StartOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  if (Win16ModuleResources() == nullptr) return;
  LibMain(GetModuleHandle(NULL), 0, 0, NULL);
  RegisterTestParentClass(kParentClass, ParentProc);
  /* Every font's glyphs fit in the smallest line height the control can have (16, from
     the default font or the fonts VM_SETFONT is given): a taller glyph would spill into
     the next row, which neither an incremental nor a fresh paint clips, so the two could
     differ there by design. */
  host.fonts.Begin('1');
  host.fonts.Add(CreateFixedFont(16, 8));
  host.fonts.Add(CreateFixedFont(16, 12));
  host.fonts.Add(CreateOutlineFont(15, RUSSIAN_CHARSET, "Liberation Sans"));
  host.fonts.Add(CreateOutlineFont(15, GREEK_CHARSET, "DejaVu Serif"));
  host.setFonts[0] = host.fonts.For('1');
  host.setFonts[1] = CreateFixedFont(20, 10);
  host.setFonts[2] = CreateOutlineFont(24, ANSI_CHARSET, "Liberation Serif");
  host.setFonts[3] = CreateFixedFont(32, 16);
}

void EmptyTheClipboard() {
  if (OpenClipboard(0)) {
    EmptyClipboard();
    CloseClipboard();
  }
}

} // namespace

ViewCreateParams FuzzCodedParams(WORD maxText, WORD editKeys, WORD readOnly) {
  ViewCreateParams params;
  memset(&params, 0, sizeof params);
  params.escChar = FUZZ_ESC_CHAR;
  params.escLen = FUZZ_ESC_LEN;
  params.defEsc = kDefaultEsc;
  params.readOnly = readOnly;
  params.clipFormatName = "FuzzHostCoded";
  params.maxText = maxText;
  params.editKeys = editKeys;
  return params;
}

ViewCreateParams FuzzPlainParams(WORD maxText, WORD editKeys, WORD readOnly) {
  ViewCreateParams params;
  memset(&params, 0, sizeof params);
  params.readOnly = readOnly;
  params.maxText = maxText;
  params.editKeys = editKeys;
  return params;
}

HWND FuzzHostStart(const ViewCreateParams* params, int width, int height) {
  FuzzHostOpen();
  return FuzzHostCreateControl(params, width, height);
}

void FuzzHostOpen() {
  StartOnce();
  host.script = FuzzScript();
  host.heard = FuzzHeard();
  EmptyTheClipboard();
  BYTE keys[256] = {};
  SetKeyboardState(keys);
  host.parent = CreateTestParent(kParentClass, FUZZ_PARENT_WIDTH, FUZZ_PARENT_HEIGHT);
  host.baseline = TakeInstanceBaseline();
}

HWND FuzzHostCreateControl(const ViewCreateParams* params, int width, int height) {
  host.control = CreateWindow(POLYEDIT_CLASS, "", WS_CHILD | WS_VISIBLE, 10, 10, width, height,
                              host.parent, (HMENU)FUZZ_CONTROL_ID, 0, (void*)params);
  return host.control;
}

std::string FuzzHostStop() {
  if (host.control != 0 && IsWindow(host.control)) DestroyWindow(host.control);
  host.control = 0;
  FuzzPump();
  std::string left = CheckReleased(host.baseline);
  if (host.parent != 0) DestroyWindow(host.parent);
  host.parent = 0;
  EmptyTheClipboard();
  return left;
}

HWND FuzzParent() { return host.parent; }
HWND FuzzControl() { return host.control; }
const InstanceBaseline& FuzzBaseline() { return host.baseline; }
FuzzScript& FuzzParentScript() { return host.script; }
FuzzHeard& FuzzParentHeard() { return host.heard; }
void FuzzClearHeard() { host.heard = FuzzHeard(); }

HFONT FuzzFont(int index) {
  StartOnce();
  return index >= 0 && index < 4 ? host.setFonts[index] : 0;
}

void FuzzPump() {
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

std::string FuzzCheck(bool checkLayout) {
  if (host.control == 0 || !IsWindow(host.control)) return "";
  InstanceCheckOptions options;
  options.checkLayout = checkLayout;
  return CheckInstance(host.control, host.baseline, options);
}

std::string FuzzSettleAndCompare() {
  if (host.control == 0 || !IsWindow(host.control)) return "";
  UpdateWindow(host.control);
  HostFailSuspend(1);
  ::testing::AssertionResult same = MatchesFreshRender(host.control);
  HostFailSuspend(0);
  if (same) return "";
  const ViewInfo* view = GetViewInfo(host.control);
  RECT client;
  GetClientRect(host.control, &client);
  char state[160];
  snprintf(state, sizeof state, " (client %d x %d, layoutValid %u, pageLines %u, wrapWidth %d)",
           client.right, client.bottom, view->layoutValid, view->pageLines, view->wrapWidth);
  return same.message() + std::string(state);
}
