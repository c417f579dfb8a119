/*
 * hostile_messages_test.cpp - a randomised run of hostile input against the control, the
 * way a careless or malicious host would drive it: creation records with odd escape
 * settings and malformed default sequences, windows of every size the coordinates
 * allow at any place, malformed coded streams, null pointers, buffers too small, unknown
 * codes, bogus handles. Every message built so far is among them; typing, navigation keys,
 * the mouse, the clipboard, undo, search, printing and the escape messages join the action
 * table as they are built.
 *
 * After every action the document must pass the structural check and what the action
 * promises must hold (a refused creation or text changes nothing, a buffer is never
 * written past its size); every so often, and at the end, the screen must match a fresh
 * rendering of what can be seen, unless the control reported a failure (VN_ERROR,
 * VN_ERRSPACE) since the last comparison: it has said its screen may be stale then. When
 * the run ends every block and GDI object the controls took is given back.
 *
 * The run replays the cases that found faults first (kFound), then random actions from a
 * fixed seed. POLYEDIT_FUZZ_STEPS sets the number of random actions (default 400, a
 * second or so), POLYEDIT_FUZZ_SEED the seed, POLYEDIT_FUZZ_SCREEN_EVERY how many actions
 * pass between two screen comparisons (25; 1 names the action that left it stale); a
 * failure names the seed, the step and the action.
 */
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <random>
#include <string>
#include <vector>

#include "control/instance.h"
#include "control/messages.h"
#include "store/doc_checker.h"
#include "support/oracle.h"
#include "windows.h"
#include "winhost.h"

extern "C" BOOL FAR PASCAL LibMain(HINSTANCE instance, WORD dataSeg, WORD heapSize,
                                   LPSTR cmdLine);

namespace {

enum Kind {
  kCreate,      /* a new control from a creation record (escLen, defEsc = bytes) at rect */
  kMove,        /* MoveWindow of the control to rect, flag = repaint */
  kMoveParent,  /* the parent to rect */
  kSetText,     /* VM_SETTEXT of bytes, or of a null pointer */
  kGetText,     /* VM_GETTEXT / (flag) VM_GETPLAINTEXT into a buffer of a bytes */
  kScroll,      /* WM_VSCROLL code a, position b */
  kSetSel,      /* VM_SETSEL a, b (flag: no scroll) */
  kQueries,     /* the reading messages, with odd parameters */
  kSetFont,     /* VM_SETFONT with font a of the fonts table (some are no fonts) */
  kSettings,    /* VM_SETREADONLY a, VM_SETMODIFY b, VM_SHOWRULES flag, colour c */
  kPaint,       /* InvalidateRect of rect (or all), then UpdateWindow */
  kOddMessages, /* WM_ERASEBKGND without a DC, WM_PAINT sent, WM_SETCURSOR, focus */
  kKinds
};

struct Action {
  Kind kind;
  int x, y, width, height; /* a rectangle, or parameters a, b, c, d */
  bool flag;
  bool null;             /* a null pointer where one is expected */
  WORD escLen;           /* kCreate */
  BYTE escChar;          /* kCreate */
  WORD maxText;          /* kCreate */
  std::string bytes;     /* kCreate: the default sequence; kSetText: the stream */
};

/* The faults the first hostile run found, replayed first. */
Action Found(Kind kind, int x, int y, int w, int h, WORD escLen = 3, const char* bytes = "~1~") {
  Action a = {kind, x, y, w, h, true, false, escLen, '~', 1000, bytes};
  return a;
}
const Action kFound[] = {
    Found(kMove, 10, 10, 32767, 32767),              /* the pixel array's length threw */
    Found(kPaint, -1, -1, -1, -1),                   /* and painting it took seconds */
    Found(kMove, 5, 5, 1000, 32767),
    Found(kScroll, SB_LINEDOWN, 0, 0, 0),
    Found(kCreate, 0, 0, 200, 100, 3, "~1x"),        /* a default sequence not ending in ~ */
    Found(kCreate, 0, 0, 200, 100, 3, "~~~"),        /* one holding ~ inside */
    Found(kMove, 0, 0, 2, 1),                        /* tiny windows left a layout pending */
    Found(kPaint, -1, -1, -1, -1),
    Found(kMove, 0, 0, 3, 260),
    Found(kPaint, -1, -1, -1, -1),
};

const int kSizes[] = {0, 1, 2, 3, 17, 18, 40, 120, 390, 1000, 32767};
const int kPlaces[] = {-32768, -5000, -60, -1, 0, 5, 150, 230, 1000, 32767};

class HostileRun {
 public:
  explicit HostileRun(unsigned seed) : rng_(seed) {}
  std::mt19937 rng_;

  int Pick(int n) { return (int)(rng_() % (unsigned)n); }
  bool Chance(int percent) { return Pick(100) < percent; }
  template <typename T, size_t N>
  T From(const T (&table)[N]) {
    return table[Pick((int)N)];
  }
  char OneOf(const std::string& bytes) { return bytes[(size_t)Pick((int)bytes.size())]; }

  /* A sequence for escape byte e and length n: well formed mostly, else broken. */
  std::string Sequence(BYTE e, WORD n) {
    std::string s(n, 'a');
    for (WORD i = 1; i + 1 < n; i++) s[i] = (char)('1' + Pick(3));
    if (n > 0) s[0] = s[n - 1] = (char)e;
    if (n > 0 && Chance(25)) {
      switch (Pick(3)) {
        case 0: s[n - 1] = 'x'; break;                   /* not ending with e */
        case 1: s[0] = 'x'; break;                       /* not beginning with it */
        default: s[n > 2 ? 1 : 0] = (char)e; s[0] = 'x'; /* e inside */
      }
    }
    return s;
  }

  /* A coded stream of characters, breaks, stray bytes and sequences, some broken. */
  std::string Stream(BYTE e, WORD escLen) {
    std::string s;
    int tokens = Pick(40);
    for (int i = 0; i < tokens; i++) {
      switch (Pick(8)) {
        case 0: s += "\r\n"; break;
        case 1: s += OneOf("\r\n\t\xff\x80 "); break;
        case 2: if (escLen != 0) s += Sequence(e, escLen); break;
        case 3: s += (char)e; break; /* an escape byte alone */
        case 4: s += std::string(1 + Pick(90), (char)('a' + Pick(26))); break;
        default: s += "word "; break;
      }
    }
    /* Beyond most text limits, yet short enough that a paragraph of it still wraps at
       width 0 (a line a character: a line table holds 10,922 lines). */
    if (Chance(3)) s += std::string(7000, 'z');
    return s;
  }

  Action Random(WORD escLen, BYTE escChar) {
    Action a = {};
    a.kind = (Kind)Pick(kKinds);
    if (a.kind == kCreate && !Chance(30)) a.kind = kMove; /* keep controls for a while */
    a.x = From(kPlaces);
    a.y = From(kPlaces);
    a.width = From(kSizes);
    a.height = From(kSizes);
    if (Chance(50)) {
      a.x = Pick(200) - 20;
      a.y = Pick(160) - 20;
    }
    a.flag = Chance(50);
    a.null = Chance(5);
    static const int kEscLens[] = {0, 1, 2, 3, 3, 3, 4, 7};
    static const int kEscChars[] = {'~', '~', 0x1B, 0, 0xFF};
    static const int kMaxTexts[] = {0, 1, 2, 30, 1000, 60000, 65535};
    static const int kBufferSizes[] = {0, 1, 2, 3, 5, 60, 4000};
    a.escLen = (WORD)From(kEscLens);
    a.escChar = (BYTE)From(kEscChars);
    a.maxText = (WORD)From(kMaxTexts);
    if (a.kind == kCreate) a.bytes = Sequence(a.escChar, a.escLen);
    if (a.kind == kSetText) a.bytes = Stream(escChar, escLen);
    if (a.kind == kScroll) a.x = Pick(12), a.y = Chance(50) ? Pick(101) : Pick(65536);
    if (a.kind == kSetSel) a.x = Pick(120), a.y = Chance(10) ? 0xFFFF : Pick(120);
    if (a.kind == kGetText) a.x = From(kBufferSizes);
    return a;
  }
};

struct Host;
Host* g_host = nullptr;

struct Host {
  HWND parent = 0;
  HWND control = 0;
  std::vector<HFONT> fonts; /* fonts[k] answers code byte '1' + k */
  std::vector<HGDIOBJ> fontChoices;

  static LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == VPM_SELECTFONT && g_host != nullptr && lParam != 0) {
      /* Read only the sequence's own bytes: its code byte where it has one. */
      const ViewInfo* view = GetViewInfo(g_host->control);
      WORD escLen = view != nullptr ? view->escSpec.escLen : 0;
      int code = escLen >= 3 ? ((const BYTE*)lParam)[1] - '1' : 0;
      if (code >= 0 && code < (int)g_host->fonts.size())
        SelectObject((HDC)wParam, g_host->fonts[code]);
      return 0;
    }
    if (message == WM_COMMAND && g_host != nullptr && (HWND)LOWORD(lParam) == g_host->control) {
      int code = (int16_t)HIWORD(lParam);
      if (code == VN_ERROR || code == VN_ERRSPACE) g_host->failed = true;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
  }
  bool failed = false; /* the control reported a failure since the last comparison */
};

/* What a creation record must hold for the control to be made. */
bool RecordIsValid(const Action& a) {
  if (a.null || a.maxText == 0) return false;
  if (a.escLen == 0) return true;
  const std::string& s = a.bytes;
  if ((BYTE)s[0] != a.escChar || (BYTE)s[a.escLen - 1] != a.escChar) return false;
  for (WORD i = 1; i + 1 < a.escLen; i++)
    if ((BYTE)s[i] == a.escChar) return false;
  return true;
}

class HostileMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool registered = false;
    if (!registered) {
      LibMain(GetModuleHandle(NULL), 0, 0, NULL);
      WNDCLASS wc = {};
      wc.lpfnWndProc = Host::ParentProc;
      wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
      wc.lpszClassName = "HostileParent";
      ASSERT_NE(RegisterClass(&wc), 0);
      registered = true;
    }
    /* Fonts of one height, as a host must give them: the line height comes from the
       default sequence's font, and a taller one would draw across its neighbours' lines. */
    host_.fonts = {CreateFont(16, 8, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Fixed"),
                  CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans"),
                  CreateFont(16, 2, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Fixed")};
    for (HFONT f : host_.fonts) ASSERT_NE(f, 0);
    HFONT deleted = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Fixed");
    DeleteObject(deleted);
    host_.fontChoices = {host_.fonts[0], host_.fonts[1], host_.fonts[2], 0, deleted,
                        GetStockObject(BLACK_PEN), (HGDIOBJ)0x1235}; /* a pen: the DC's font */
    host_.parent = CreateWindow("HostileParent", "hostile", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 240,
                               180, 0, 0, 0, NULL);
    ASSERT_NE(host_.parent, 0);
    g_host = &host_;
    blocks_ = HostGlobalBlocksInUse();
    objects_ = HostGdiObjectsInUse();
  }
  void TearDown() override {
    if (host_.control != 0) DestroyWindow(host_.control);
    host_.control = 0;
    EXPECT_EQ(HostGlobalBlocksInUse(), blocks_) << "blocks left behind";
    EXPECT_EQ(HostGdiObjectsInUse(), objects_) << "GDI objects left behind";
    DestroyWindow(host_.parent);
    for (HFONT f : host_.fonts) DeleteObject(f);
    g_host = nullptr;
  }

  ViewInfo* View() const { return host_.control != 0 ? GetViewInfo(host_.control) : nullptr; }

  std::string Text() {
    std::vector<char> buffer(70000, 0);
    SendMessage(host_.control, VM_GETTEXT, (WPARAM)60000, (LPARAM)buffer.data());
    return std::string(buffer.data());
  }

  void Create(const Action& a) {
    if (host_.control != 0) DestroyWindow(host_.control);
    host_.control = 0;
    int blocks = HostGlobalBlocksInUse(), objects = HostGdiObjectsInUse();
    ViewCreateParams params;
    memset(&params, 0, sizeof params);
    params.escChar = a.escChar;
    params.escLen = a.escLen;
    params.defEsc = a.escLen != 0 ? (const BYTE*)a.bytes.data() : nullptr;
    params.maxText = a.maxText;
    params.readOnly = a.flag ? 1 : 0;
    params.editKeys = a.flag ? 0 : 1;
    params.clipFormatName = a.escLen % 2 ? "Hostile format" : nullptr;
    host_.control = CreateWindow("POLYEDIT", "", WS_CHILD | WS_VISIBLE, a.x, a.y, a.width,
                                a.height, host_.parent, (HMENU)9, 0, a.null ? nullptr : &params);
    EXPECT_EQ(host_.control != 0, RecordIsValid(a));
    if (host_.control == 0) {
      EXPECT_EQ(HostGlobalBlocksInUse(), blocks);
      EXPECT_EQ(HostGdiObjectsInUse(), objects);
    }
  }

  void SetText(const Action& a) {
    std::string before = Text();
    LRESULT result = SendMessage(host_.control, VM_SETTEXT, 0,
                                 a.null ? 0 : (LPARAM)a.bytes.c_str());
    EXPECT_TRUE(result == 0 || result == 1 || result == -1) << result;
    if (result == 1) {
      EXPECT_EQ(Text(), before) << "a refused text changed the document";
    }
  }

  /* A buffer of size bytes with guard bytes behind it that must stay untouched. */
  void GetText(const Action& a) {
    std::vector<char> buffer((size_t)a.x + 16, '#');
    UINT message = a.flag ? VM_GETPLAINTEXT : VM_GETTEXT;
    LRESULT result =
        SendMessage(host_.control, message, (WPARAM)a.x, a.null ? 0 : (LPARAM)buffer.data());
    EXPECT_TRUE(result == 0 || result == 1) << result;
    for (size_t i = (size_t)a.x; i < buffer.size(); i++)
      ASSERT_EQ(buffer[i], '#') << "written past a buffer of " << a.x << " bytes";
  }

  void Queries(const Action& a) {
    HWND c = host_.control;
    SendMessage(c, VM_GETSEL, 0, 0);
    SendMessage(c, WM_GETTEXTLENGTH, 0, 0);
    SendMessage(c, VM_GETMODIFY, 0, 0);
    SendMessage(c, VM_GETREADONLY, 0, 0);
    SendMessage(c, VM_CANUNDO, 0, 0);
    SendMessage(c, WM_GETDLGCODE, a.x, 0);
    SendMessage(c, VM_UPDATESCROLL, 0, 0);
  }

  void Settings(const Action& a) {
    HWND c = host_.control;
    SendMessage(c, VM_SETREADONLY, (WPARAM)(a.x & 3), 0);
    SendMessage(c, VM_SETMODIFY, (WPARAM)(a.y & 3), 0);
    SendMessage(c, VM_SHOWRULES, a.flag ? 1 : 0, 0);
    SendMessage(c, VM_SETRULECOLOR, 0, (LPARAM)RGB(a.width * 7, a.height * 3, a.x));
  }

  void Paint(const Action& a) {
    RECT r = {(int16_t)a.x, (int16_t)a.y, (int16_t)(a.x + a.width), (int16_t)(a.y + a.height)};
    InvalidateRect(host_.control, a.x < 0 && a.width < 0 ? NULL : &r, a.flag);
    UpdateWindow(host_.parent);
  }

  void OddMessages(const Action& a) {
    HWND c = host_.control;
    SendMessage(c, WM_ERASEBKGND, a.flag ? 0 : 0x1237, 0); /* no DC, a bogus one */
    SendMessage(c, WM_PAINT, 0, 0);
    SendMessage(c, WM_SETCURSOR, (WPARAM)c, MAKELPARAM(a.flag ? HTCLIENT : a.x, 0));
    SetFocus(a.flag ? c : host_.parent);
  }

  void Do(const Action& a) {
    if (a.kind == kCreate || host_.control == 0) {
      Action made = a;
      if (a.kind != kCreate) made = Found(kCreate, 0, 0, 200, 100); /* something to drive */
      Create(made);
      if (a.kind == kCreate || host_.control == 0) return;
    }
    HWND c = host_.control;
    switch (a.kind) {
      case kMove:
        EXPECT_TRUE(MoveWindow(c, a.x, a.y, a.width, a.height, a.flag));
        staleByHost_ = staleByHost_ || !a.flag;
        break;
      case kMoveParent: EXPECT_TRUE(MoveWindow(host_.parent, a.x, a.y, 240, 180, TRUE)); break;
      case kSetText: SetText(a); break;
      case kGetText: GetText(a); break;
      case kScroll: SendMessage(c, WM_VSCROLL, (WPARAM)a.x, MAKELPARAM(a.y, 0)); break;
      case kSetSel: SendMessage(c, VM_SETSEL, a.flag, MAKELPARAM(a.x, a.y)); break;
      case kQueries: Queries(a); break;
      case kSetFont:
        SendMessage(c, VM_SETFONT, (WPARAM)host_.fontChoices[a.x % host_.fontChoices.size()], 0);
        break;
      case kSettings: Settings(a); break;
      case kPaint: Paint(a); break;
      case kOddMessages: OddMessages(a); break;
      default: break;
    }
  }

  /* The document is sound after every action; with screen, what can be seen is settled. */
  void Check(const char* where, bool screen) {
    ViewInfo* view = View();
    if (view == nullptr) return;
    DocCheckOptions options;
    options.allowEqualNeighbours = true; /* a host's stream may repeat sequences */
    ASSERT_EQ("", CheckDocument(view, options)) << where;
    if (!screen) return;
    /* A move without repaint leaves the screen stale by the host's own choice: it
       invalidates the control afterwards, as such a host must. */
    if (staleByHost_) InvalidateRect(host_.control, NULL, TRUE);
    staleByHost_ = false;
    UpdateWindow(host_.parent);
    /* A control that reported a failure (a paragraph it cannot wrap, memory it cannot have),
       also in the paint just made, has said its screen may be stale: compare once a stretch
       of actions went by without one. */
    if (host_.failed) {
      host_.failed = false;
      sinceScreen_.clear();
      return;
    }
    std::string since;
    for (const std::string& d : sinceScreen_) since += "\n  " + d;
    sinceScreen_.clear();
    ASSERT_TRUE(MatchesFreshRender(host_.control))
        << where << "\nthe actions since the last comparison:" << since;
  }

  Host host_;
  bool staleByHost_ = false;
  std::vector<std::string> sinceScreen_; /* the actions since the last screen comparison */
  int blocks_ = 0;
  int objects_ = 0;
};

/* An action as a failure message shows it: its kind, numbers and bytes (escapes visible). */
std::string Describe(const Action& a) {
  std::string text = "kind " + std::to_string((int)a.kind) + " (" + std::to_string(a.x) + ", " +
                     std::to_string(a.y) + ", " + std::to_string(a.width) + ", " +
                     std::to_string(a.height) + ") flag " + std::to_string(a.flag) + " null " +
                     std::to_string(a.null) + " escLen " + std::to_string(a.escLen) +
                     " maxText " + std::to_string(a.maxText) + " bytes \"";
  for (unsigned char ch : a.bytes) {
    char hex[8];
    snprintf(hex, sizeof hex, ch < 32 || ch > 126 ? "\\x%02X" : "%c", ch);
    text += hex;
  }
  return text + "\"";
}

long EnvNumber(const char* name, long fallback) {
  const char* value = getenv(name);
  return value != nullptr && *value != '\0' ? strtol(value, nullptr, 10) : fallback;
}

TEST_F(HostileMessagesTest, NoInputEndsTheProcessCorruptsTheDocumentOrLeavesTheScreenStale) {
  for (size_t i = 0; i < sizeof kFound / sizeof kFound[0]; i++) {
    std::string where = "found case " + std::to_string(i + 1);
    Do(kFound[i]);
    Check(where.c_str(), true);
    if (HasFatalFailure()) return;
  }
  unsigned seed = (unsigned)EnvNumber("POLYEDIT_FUZZ_SEED", 17);
  long steps = EnvNumber("POLYEDIT_FUZZ_STEPS", 400);
  long screenEvery = EnvNumber("POLYEDIT_FUZZ_SCREEN_EVERY", 25); /* 1 to find the action */
  if (screenEvery < 1) screenEvery = 1;
  HostileRun random(seed);
  for (long step = 1; step <= steps; step++) {
    const ViewInfo* view = View();
    Action a = random.Random(view ? view->escSpec.escLen : 3, view ? view->escSpec.escChar : '~');
    std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step) +
                        ": " + Describe(a);
    SCOPED_TRACE(where);
    sinceScreen_.push_back(Describe(a));
    Do(a);
    Check(where.c_str(), step % screenEvery == 0 || step == steps);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
