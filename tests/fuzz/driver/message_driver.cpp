/*
 * message_driver.cpp - one fuzz session: the creation record, then the operations.
 *
 * Each operation reads its parameters from the input and sends (or posts and pumps) its
 * messages; the operation table is indexed by the operation byte. Mouse presses are always
 * followed by their release in the queue, since the drag loop runs until it sees one.
 */
#include "fuzz/driver/message_driver.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "control/instance.h"
#include "fuzz/driver/fuzz_host.h"
#include "fuzz/driver/fuzz_input.h"
#include "winhost.h"

namespace {

// State of one run. The operations draw their parameters from the same reader, so an operation
// that reads one byte more or less shifts the meaning of all input after it.
struct Session {
  FuzzInput in;
  FuzzRunStats* stats;
  HWND control;
  bool coded;
};

/* With POLYEDIT_FUZZ_TRACE set, every message is printed with its result and the
   notifications it caused, and text parameters in full, for reading a regression case. */
bool Tracing() {
  static const bool enabled = getenv("POLYEDIT_FUZZ_TRACE") != nullptr;
  return enabled;
}

void TraceText(const char* text) {
  fputc('"', stderr);
  for (const char* c = text; *c != 0; c++) {
    // The cast to BYTE matters where char is signed: without it 0xE8 would be negative, fail the
    // range test for the wrong reason and print as \xFFFFFFE8.
    if ((BYTE)*c >= 32 && (BYTE)*c < 127) fputc(*c, stderr);
    else fprintf(stderr, "\\x%02X", (BYTE)*c);
  }
  fputc('"', stderr);
}

LRESULT Send(Session* s, UINT message, WPARAM wParam, LPARAM lParam) {
  s->stats->messages++;
  if (Tracing()) {
    fprintf(stderr, "  send %u wParam 0x%X lParam 0x%lX", message, wParam, (unsigned long)lParam);
    // Only these three messages are traced as text, because their lParam is a NUL-terminated
    // string; the read messages pass a buffer that is still to be filled.
    if ((message == VM_SETTEXT || message == VM_REPLACESEL || message == VM_SETESCAPE) && lParam != 0)
      fputc(' ', stderr), TraceText((const char*)lParam);
    fputc('\n', stderr);
  }
  LRESULT result = SendMessage(s->control, message, wParam, lParam);
  if (Tracing()) fprintf(stderr, "    -> %ld\n", (long)result);
  return result;
}

void Post(Session* s, UINT message, WPARAM wParam, LPARAM lParam) {
  s->stats->messages++;
  if (Tracing())
    fprintf(stderr, "  post %u wParam 0x%X at (%d, %d)\n", message, wParam,
            (int16_t)LOWORD(lParam), (int16_t)HIWORD(lParam));
  PostMessage(s->control, message, wParam, lParam);
}

WORD TextLength(Session* s) {
  // Goes past Send on purpose of the counts: this query helps to choose parameters and is neither
  // counted in the statistics nor traced.
  return (WORD)SendMessage(s->control, WM_GETTEXTLENGTH, 0, 0);
}

// Bit 0 is Shift, bit 1 Ctrl, bit 2 Alt; 0x80 is the key-down bit of a keyboard state entry. The
// whole table is replaced, so every other key becomes up, and callers pass 0 afterwards to keep
// modifiers from leaking into the next operation.
void SetModifierKeys(unsigned bits) {
  BYTE state[256] = {};
  state[VK_SHIFT] = (bits & 1) ? 0x80 : 0;
  state[VK_CONTROL] = (bits & 2) ? 0x80 : 0;
  state[VK_MENU] = (bits & 4) ? 0x80 : 0;
  SetKeyboardState(state);
}

/* A client point near or inside the control's client area. */
LPARAM PointNear(Session* s) {
  RECT client;
  GetClientRect(s->control, &client);
  // Subtracting 20 from a range widened by 41 reaches 20 pixels outside both edges: a client 200
  // wide gives x from -20 to 220. The widening also keeps the divisor above 0 for an empty client
  // area.
  int x = (int)s->in.Below(client.right + 41) - 20;
  int y = (int)s->in.Below(client.bottom + 41) - 20;
  // Negative coordinates travel as 16-bit two's complement, so -20 becomes 0xFFEC and reads back
  // as -20 through int16_t.
  return MAKELPARAM((WORD)(int16_t)x, (WORD)(int16_t)y);
}

void OpKey(Session* s) {
  // The arrow keys are listed twice, which makes caret movement more frequent than the other keys.
  static const WORD kKeys[] = {VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_LEFT, VK_UP, VK_RIGHT,
                               VK_DOWN, VK_DELETE, VK_INSERT, VK_BACK, 'Z', 'X', 'C', 'V', 'A',
                               VK_RETURN, VK_TAB, 0x5B, VK_F1, VK_LEFT, VK_RIGHT, VK_DOWN, VK_UP};
  WORD key = kKeys[s->in.Below(sizeof kKeys / sizeof kKeys[0])];
  SetModifierKeys(s->in.Byte());
  Send(s, WM_KEYDOWN, key, 1);
  SetModifierKeys(0);
}

void OpChar(Session* s) {
  BYTE c = FuzzTypedChar(&s->in);
  unsigned bits = s->in.Byte();
  // Both bits 4 and 5 must be clear for modifiers to apply, which holds for one byte value in
  // four.
  SetModifierKeys((bits & 0x30) == 0 ? bits : 0); /* mostly without modifiers */
  // The low word of lParam is the repeat count, here 1 to 4 from the top two bits: 0xC0 >> 6 is 3,
  // giving 4.
  Send(s, WM_CHAR, c, MAKELPARAM(1 + (bits >> 6), 0));
  SetModifierKeys(0);
}

void OpSysChar(Session* s) {
  unsigned bits = s->in.Byte();
  SetModifierKeys(bits & 4);
  // Bit 29 of lParam is the context code, which Windows sets when Alt is held. It is drawn apart
  // from the Alt key state, so the two may disagree.
  Send(s, WM_SYSCHAR, (bits & 8) ? 'u' : 8, (bits & 1) ? (1L << 29) : 0);
  SetModifierKeys(0);
}

/* Press, moves, release; the pump delivers them and the press runs the drag loop. */
void OpPressAndDrag(Session* s) {
  unsigned bits = s->in.Byte();
  // One byte is shared out: bit 0 is Shift, bits 1 to 3 count the moves, bits 4 and 5 give a tick
  // step of 0, 16, 32 or 48. The step is put back to 0 at the end so that it does not carry over
  // to other operations.
  HostSetTickStep(bits & 0x30);
  WORD keys = MK_LBUTTON | ((bits & 1) ? MK_SHIFT : 0);
  LPARAM at = PointNear(s);
  Post(s, WM_LBUTTONDOWN, keys, at);
  unsigned moves = (bits >> 1) & 7;
  for (unsigned i = 0; i < moves; i++) {
    at = PointNear(s);
    Post(s, WM_MOUSEMOVE, MK_LBUTTON, at);
  }
  // The release reuses the last point, so with no moves this is a plain click at the place of the
  // press.
  Post(s, WM_LBUTTONUP, 0, at);
  // Pumping must wait until the release is queued: dispatching the press earlier would enter the
  // drag loop with nothing in the queue to end it.
  FuzzPump();
  HostSetTickStep(0);
}

void OpDoubleClick(Session* s) {
  LPARAM at = PointNear(s);
  // The order Windows itself delivers for a double click: press, release, double-click message,
  // release, all at one point.
  Post(s, WM_LBUTTONDOWN, MK_LBUTTON, at);
  Post(s, WM_LBUTTONUP, 0, at);
  Post(s, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  Post(s, WM_LBUTTONUP, 0, at);
  FuzzPump();
}

void OpStrayMouse(Session* s) {
  static const UINT kMessages[] = {WM_MOUSEMOVE, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
  UINT message = kMessages[s->in.Below(3)];
  LPARAM at = PointNear(s);
  // A double-click message counts as a press, so it is queued with a release. The other two
  // messages are sent directly, without a press before them.
  if (message == WM_LBUTTONDBLCLK) {
    Post(s, message, MK_LBUTTON, at);
    Post(s, WM_LBUTTONUP, 0, at);
    FuzzPump();
  } else {
    Send(s, message, s->in.Below(2) ? MK_LBUTTON : 0, at);
  }
}

void OpScroll(Session* s) {
  // Codes 0 to 8 are the SB_ scroll codes; 9 is not one of them. The position goes in the low word
  // of lParam, as in 16-bit Windows.
  WORD code = (WORD)s->in.Below(10);
  WORD position = (WORD)s->in.Below(130);
  Send(s, WM_VSCROLL, code, MAKELPARAM(position, 0));
}

void OpSetSel(Session* s) {
  WORD length = TextLength(s);
  // The two ends are drawn independently and not sorted, so start may lie after end, and either
  // may lie beyond the text.
  WORD start = FuzzIndex(&s->in, length), end = FuzzIndex(&s->in, length);
  Send(s, VM_SETSEL, s->in.Below(2), MAKELPARAM(start, end));
}

void OpReplaceSel(Session* s) {
  // Two draws in three ask for a well-formed stream. The string lives until Send returns, which is
  // long enough because SendMessage is synchronous.
  std::string text = FuzzStream(&s->in, s->in.Below(3) != 0);
  Send(s, VM_REPLACESEL, 0, (LPARAM)text.c_str());
}

void OpSetText(Session* s) {
  std::string text = FuzzStream(&s->in, s->in.Below(3) != 0);
  // The stream is built before it is dropped, so its bytes are consumed either way. A used-up
  // input draws 0 here and sets an empty text.
  if (s->in.Below(8) == 0) text.clear();
  Send(s, VM_SETTEXT, 0, (LPARAM)text.c_str());
}

void OpSetEscape(Session* s) {
  std::string sequence = FuzzSequence(&s->in);
  Send(s, VM_SETESCAPE, 0, (LPARAM)sequence.c_str());
}

void OpGetEscape(Session* s) {
  std::vector<char> buffer(FUZZ_ESC_LEN); /* exactly escLen bytes: an overrun is caught */
  Send(s, VM_GETESCAPE, 0, (LPARAM)buffer.data());
}

void OpSetRangeEscape(Session* s) {
  WORD length = TextLength(s);
  std::string sequence = FuzzSequence(&s->in);
  RangeEscapeInfo info;
  info.indexes = MAKELONG(FuzzIndex(&s->in, length), FuzzIndex(&s->in, length));
  // Points into the local string, which must outlive the Send below.
  info.sequence = sequence.c_str();
  Send(s, VM_SETRANGEESCAPE, s->in.Below(2), (LPARAM)&info);
}

void OpScript(Session* s) {
  // The answers stay in force for later operations until another script operation replaces them or
  // the next session resets them.
  FuzzScript& script = FuzzParentScript();
  unsigned bits = s->in.Byte();
  static const LRESULT kMixAnswers[] = {1, 0, -1, 7};
  script.escapeChangeAnswer = (bits & 1) ? 1 : 0;
  script.escapeMixAnswer = kMixAnswers[(bits >> 1) & 3];
  // Bits 3 and 4 make one choice: both set swallows the click, bit 3 alone moves it, and the other
  // two values leave it as it is.
  script.cancelClick = (bits & 0x18) == 0x18;
  script.moveClick = (bits & 0x18) == 0x08;
  script.clickTo.x = (int16_t)(s->in.Below(220) - 10);
  script.clickTo.y = (int16_t)(s->in.Below(200) - 10);
  script.rewriteWord = (bits & 0x20) != 0;
  // The braces fix the evaluation order, so the first index takes its input bytes before the
  // second, and a saved input replays the same way.
  script.wordAnswer = {FuzzIndex(&s->in, TextLength(s)), FuzzIndex(&s->in, TextLength(s))};
  // Needs both top bits, so one byte value in four turns nonsense on; the seed of 1 to 256 then
  // makes its garbage repeatable.
  script.nonsense = (bits & 0xC0) == 0xC0;
  script.nonsenseSeed = s->in.Byte() + 1;
}

/* Data of another program on the clipboard: CF_TEXT or the private format, perhaps
   without its NUL. */
void PutForeignData(Session* s) {
  std::string text = FuzzStream(&s->in, s->in.Below(2) != 0);
  bool terminated = s->in.Below(4) != 0;
  // The name equals the clipFormatName of the coded creation record, and registering an equal name
  // yields the same format number, so the control meets these bytes as its own format.
  UINT format = s->in.Below(2) ? CF_TEXT : RegisterClipboardFormat("FuzzHostCoded");
  DWORD size = (DWORD)text.size() + (terminated ? 1 : 0);
  // At least one byte is asked for, since a movable block of size 0 has no memory to lock. An
  // empty text without its NUL therefore still becomes a single 0 byte.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size != 0 ? size : 1);
  if (block == 0) return;
  char* bytes = (char*)GlobalLock(block);
  memcpy(bytes, text.c_str(), size != 0 ? size : 1);
  GlobalUnlock(block);
  if (OpenClipboard(FuzzParent())) {
    EmptyClipboard();
    // After success the clipboard owns the block and it must not be freed here; after a failure it
    // still belongs to this function.
    if (SetClipboardData(format, block) == 0) GlobalFree(block);
    CloseClipboard();
  } else {
    GlobalFree(block);
  }
}

void OpClipboard(Session* s) {
  switch (s->in.Below(6)) {
    case 0: Send(s, VM_CUT, 0, 0); break;
    case 1: Send(s, VM_COPY, 0, 0); break;
    case 2: Send(s, VM_PASTE, 0, 0); break;
    case 3: Send(s, VM_CLEAR, 0, 0); break;
    case 4: PutForeignData(s); break;
    default:
      if (OpenClipboard(FuzzParent())) EmptyClipboard(), CloseClipboard();
      break;
  }
}

void OpUndo(Session* s) {
  Send(s, s->in.Below(3) != 0 ? VM_UNDO : VM_CANUNDO, 0, 0);
}

/* A new place and size: a table of sizes (tiny, narrower than the scroll bar, wider than
   the parent, the largest the coordinates allow), or any size, at the usual place or at
   one partly off the parent and the screen. */
void OpResize(Session* s) {
  static const POINT kSizes[] = {{200, 100}, {101, 168}, {60, 40}, {400, 300}, {30, 260},
                                 {590, 440}, {24, 24},   {300, 17}, {1, 1},     {2, 1},
                                 {3, 260},   {0, 0},     {1000, 32767}, {32767, 32767},
                                 {17, 60},   {700, 50}};
  POINT size = kSizes[s->in.Below(16)];
  // In one case of three the table size is replaced; the table draw has been consumed by then, so
  // both ways start from the same input position.
  if (s->in.Below(3) == 0) {
    size.x = (int16_t)s->in.Below(600);
    size.y = (int16_t)s->in.Below(450);
  }
  // The usual place (10, 10) is listed three times, so it is taken in three draws of eight.
  static const POINT kPlaces[] = {{10, 10}, {10, 10}, {10, 10}, {-30, -20}, {600, 400},
                                  {-5000, 10}, {10, 470}, {0, 0}};
  POINT place = kPlaces[s->in.Below(8)];
  s->stats->messages++; /* WM_SIZE, sent by the system */
  /* Always with a repaint: a host that moves without one takes the repaint upon itself,
     and until it asks for it the new size's layout stays due. */
  MoveWindow(s->control, place.x, place.y, size.x, size.y, TRUE);
}

void OpSetFont(Session* s) {
  Send(s, VM_SETFONT, (WPARAM)FuzzFont(s->in.Below(4)), 0);
}

void OpReadOnly(Session* s) {
  unsigned bits = s->in.Byte();
  Send(s, (bits & 2) ? VM_GETREADONLY : VM_SETREADONLY, bits & 1, 0);
}

void OpPrint(Session* s) {
  unsigned bits = s->in.Byte();
  HDC printer = CreateDC("VPRINTER", "Fuzz printer", NULL, NULL);
  // Bit 3 asks for a failing printer escape and bit 4 says which: the page output or the start of
  // the document.
  if (printer != 0 && (bits & 8)) HostPrinterFailEscape(printer, (bits & 16) ? NEWFRAME : STARTDOC);
  PrintParams params;
  params.owner = (bits & 1) ? FuzzParent() : 0;
  params.docName = "fuzz";
  params.caption = "Printing";
  params.marginLeft = (int16_t)(s->in.Below(200) - 20);
  params.marginTop = (int16_t)(s->in.Below(200) - 20);
  params.marginRight = (int16_t)(s->in.Below(200) - 20);
  // With bit 2 set the bottom margin is 30000, far beyond the other margins' range of -20 to 179,
  // and no input byte is read for it.
  params.marginBottom = (int16_t)((bits & 4) ? 30000 : s->in.Below(200));
  // Bits 1 and 5 replace the printer DC and the parameter record by 0, independently of each
  // other. The DC is deleted here in either case, after the message has returned.
  Send(s, VM_PRINT, (bits & 2) ? 0 : (WPARAM)printer, (bits & 32) ? 0 : (LPARAM)&params);
  if (printer != 0) DeleteDC(printer);
  FuzzPump();
}

/* Reads into a heap buffer of exactly the size given: a write beyond it is caught. */
void OpRead(Session* s) {
  static const UINT kReads[] = {VM_GETTEXT, VM_GETSELTEXT, VM_GETSELCODED, VM_GETPLAINTEXT};
  static const WORD kSizes[] = {0, 1, 2, 3, 4, 7, 16, 600};
  UINT message = kReads[s->in.Below(4)];
  WORD size = kSizes[s->in.Below(8)];
  // Size 0 still gets one byte, because data() of an empty vector may be null; the message is told
  // the real size, 0.
  std::vector<char> buffer(size != 0 ? size : 1);
  Send(s, message, size, (LPARAM)buffer.data());
}

void OpFind(Session* s) {
  static const char* const kPatterns[] = {"a", "word", "", "W", "\r\n", "~1~", "\xE8"};
  Send(s, VM_FINDTEXT, s->in.Below(2), (LPARAM)kPatterns[s->in.Below(7)]);
}

void OpFocus(Session* s) {
  switch (s->in.Below(3)) {
    // Only this branch is counted as a message, since it aims the focus at the control; the others
    // give it to the parent or to no window.
    case 0: s->stats->messages++; SetFocus(s->control); break;
    case 1: SetFocus(FuzzParent()); break;
    default: SetFocus(0); break;
  }
}

void OpRules(Session* s) {
  unsigned bits = s->in.Byte();
  // RGB keeps the low byte of each part: bits of 101 gives red 101, green 154 and blue 303 - 256 =
  // 47.
  if (bits & 1) Send(s, VM_SETRULECOLOR, 0, RGB(bits, 255 - bits, bits * 3));
  else Send(s, VM_SHOWRULES, (bits >> 1) & 1, 0);
}

void OpSmallMessages(Session* s) {
  static const UINT kMessages[] = {VM_SETMODIFY, VM_GETMODIFY, WM_GETTEXTLENGTH,
                                   WM_GETDLGCODE, VM_GETSEL, VM_UPDATESCROLL, WM_KEYUP,
                                   WM_USER + 19, WM_USER + 26, WM_USER + 29};
  UINT message = kMessages[s->in.Below(10)];
  Send(s, message, s->in.Below(3), 0);
}

void OpSetCursor(Session* s) {
  // The low word is a hit-test code: 0 nowhere, 1 client area, 2 caption.
  Send(s, WM_SETCURSOR, (WPARAM)s->control, MAKELPARAM(s->in.Below(3), WM_MOUSEMOVE));
}

void OpInvalidate(Session* s) {
  RECT area;
  area.left = (int16_t)s->in.Below(300);
  area.top = (int16_t)s->in.Below(300);
  // The right and bottom edges are never less than the left and top, but a draw of 0 makes the
  // area empty.
  area.right = area.left + (int)s->in.Below(200);
  area.bottom = area.top + (int)s->in.Below(200);
  InvalidateRect(s->control, s->in.Below(4) == 0 ? NULL : &area, TRUE);
}

void OpClock(Session* s) {
  // Moves the clock forward by up to 65535 ticks in a single jump.
  HostSetTickCount(GetTickCount() + s->in.Word());
}

// A null run marks the settle step, which RunOperations handles itself because it can return a
// difference.
struct Operation {
  const char* name;
  void (*run)(Session*);
};

// The position in this table is the operation's code in saved inputs: with 32 entries, byte 33
// selects entry 1, a char. Inserting or reordering entries changes what existing inputs do.
// Repeated entries raise the share of key and char.
const Operation kOperations[] = {
    {"key", OpKey}, {"char", OpChar}, {"char", OpChar}, {"char", OpChar},
    {"syschar", OpSysChar}, {"press", OpPressAndDrag}, {"doubleclick", OpDoubleClick},
    {"mouse", OpStrayMouse}, {"scroll", OpScroll}, {"setsel", OpSetSel},
    {"replacesel", OpReplaceSel}, {"settext", OpSetText}, {"setescape", OpSetEscape},
    {"getescape", OpGetEscape}, {"rangeescape", OpSetRangeEscape}, {"script", OpScript},
    {"clipboard", OpClipboard}, {"undo", OpUndo}, {"resize", OpResize},
    {"setfont", OpSetFont}, {"readonly", OpReadOnly}, {"print", OpPrint}, {"read", OpRead},
    {"find", OpFind}, {"focus", OpFocus}, {"rules", OpRules}, {"small", OpSmallMessages},
    {"setcursor", OpSetCursor}, {"invalidate", OpInvalidate}, {"clock", OpClock},
    {"settle", nullptr}, {"key", OpKey}};
const unsigned kOperationCount = sizeof kOperations / sizeof kOperations[0];

/* The creation record and size from the first two bytes. */
HWND StartSession(Session* s, ViewCreateParams* params) {
  static const WORD kMaxTexts[] = {60000, 400, 60, 7};
  static const POINT kSizes[] = {{200, 100}, {101, 168}, {400, 300}, {30, 40}};
  // For example 0x57: the low two bits are both set, so no sequences; bits 2 and 3 give 1, a
  // maximum of 400; bit 4 makes it read-only; bit 5 is clear, so editKeys is 1; the top bits give
  // size 101 x 168.
  unsigned bits = s->in.Byte();
  s->coded = (bits & 3) != 3;
  WORD maxText = kMaxTexts[(bits >> 2) & 3];
  WORD readOnly = (bits >> 4) & 1, editKeys = ((bits >> 5) & 1) ? 0 : 1;
  *params = s->coded ? FuzzCodedParams(maxText, editKeys, readOnly)
                     : FuzzPlainParams(maxText, editKeys, readOnly);
  POINT size = kSizes[bits >> 6];
  // The clock is set before the control exists and from the input alone, so ticks left by an
  // earlier session cannot change this run.
  HostSetTickCount(1000 + s->in.Byte());
  HostSetTickStep(0);
  return FuzzHostStart(params, size.x, size.y);
}

std::string Settle(Session* s) {
  s->stats->settled++;
  std::string difference = FuzzSettleAndCompare();
  if (difference.empty()) s->stats->settledEqual++;
  return difference;
}

void TraceOperation(Session* s, const char* name, size_t from) {
  if (!Tracing()) return;
  fprintf(stderr, "%s:", name);
  // Prints the bytes the operation consumed, its own code first. The bound on size guards the
  // array against a position past its end.
  for (size_t i = from; i < s->in.at && i < s->in.size; i++) fprintf(stderr, " %02x", s->in.data[i]);
  fprintf(stderr, "  notified");
  for (int code : FuzzParentHeard().notifications) fprintf(stderr, " %d", code);
  // Sent directly, so that tracing leaves the message count as it would be without it.
  DWORD sel = (DWORD)SendMessage(s->control, VM_GETSEL, 0, 0);
  fprintf(stderr, "  sel %u-%u length %u", LOWORD(sel), HIWORD(sel), TextLength(s));
  if (const ViewInfo* view = GetViewInfo(s->control))
    fprintf(stderr, "  caret (%u, %u)%s window (%u, %u)-(%u, %u) rows %u of %u%s",
            TextPosPara(view->caret.pos), TextPosColumn(view->caret.pos),
            view->caret.atLineEnd ? " at line end" : "", TextPosPara(view->viewTop),
            TextPosColumn(view->viewTop), TextPosPara(view->viewBottom),
            TextPosColumn(view->viewBottom), view->viewLines, view->pageLines,
            view->layoutValid ? "" : " pending");
  fprintf(stderr, "\n");
  FuzzParentHeard().notifications.clear();
}

std::string RunOperations(Session* s, std::string* log) {
  // Ends at the operation limit or when the input is used up. An operation begun on the last byte
  // still runs, with zeros for its missing parameters.
  for (int n = 0; n < FUZZ_MAX_OPERATIONS && !s->in.Done(); n++) {
    size_t from = s->in.at;
    const Operation& op = kOperations[s->in.Below(kOperationCount)];
    *log += std::string(" ") + op.name;
    // The settle step compares the screen and skips the structural check, so it does not add to
    // checks.
    if (op.run == nullptr) {
      std::string difference = Settle(s);
      if (!difference.empty()) return "settled screen: " + difference;
      continue;
    }
    // Drops what earlier steps caused, so that the trace lists only this operation's
    // notifications.
    if (Tracing()) FuzzParentHeard().notifications.clear();
    op.run(s);
    TraceOperation(s, op.name, from);
    s->stats->checks++;
    std::string fault = FuzzCheck();
    if (!fault.empty()) return fault;
  }
  // Every run without a fault ends with a comparison, even if the input never asked for one.
  return Settle(s);
}

} // namespace

std::string FuzzRunOne(const uint8_t* data, size_t size, FuzzRunStats* stats) {
  Session s = {{data, size, 0}, stats, 0, true};
  stats->inputs++;
  ViewCreateParams params;
  s.control = StartSession(&s, &params);
  if (s.control == 0) {
    // The parent outlives a failed creation, so the host must be stopped here too.
    FuzzHostStop();
    return "the control cannot be created";
  }
  std::string log;
  std::string fault = RunOperations(&s, &log);
  std::string left = FuzzHostStop();
  // A fault found during the operations takes precedence; leftovers are reported only when there
  // was none.
  if (fault.empty() && !left.empty()) fault = "after destruction: " + left;
  if (fault.empty()) return "";
  return fault + "\n  operations:" + log;
}
