/*
 * bad_input_test.cpp - every message the control takes, with bad input at the boundary:
 * null and dangling-looking pointers, buffers of 0 and 1 bytes, indexes 0, beyond the text
 * and reversed, streams that break each rule, a parent answering nonsense, WM_DESTROY
 * twice, messages before the record exists and after it is gone. Each row gets its
 * documented result, the text stays as it was unless the row says otherwise, and the
 * control passes the structural check afterwards.
 *
 * The text of every row: "~1~abc def" CR LF "~2~xy". Character indexes: a 1 ... f 7,
 * the first CR 8 (its LF 9), x 10, y 11, the last CR 12 (its LF 13). Length 19.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "control/instance.h"
#include "fuzz/driver/fuzz_host.h"
#include "print/print_job.h"
#include "winhost.h"

namespace {

const char kText[] = "~1~abc def\r\n~2~xy";
/* Pointers into the first 64 KB: never mapped, a far pointer with selector 0. */
const LPARAM kLowPointer = 0x10;
const LPARAM kLowPointerEnd = 0xFFFF;

std::string TextOf(HWND control) {
  std::vector<char> buffer(200, '\0');
  SendMessage(control, VM_GETTEXT, (WPARAM)buffer.size(), (LPARAM)buffer.data());
  return std::string(buffer.data());
}

/* Sends message with a heap buffer of exactly size bytes (one byte for size 0), so that a
   write beyond it is caught; *contents receives what it holds up to its first NUL. */
LRESULT SendWithBuffer(HWND control, UINT message, WORD size, std::string* contents) {
  std::vector<char> buffer(size != 0 ? size : 1, '\x7f');
  LRESULT result = SendMessage(control, message, size, (LPARAM)buffer.data());
  *contents = std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
  return result;
}

struct Row {
  const char* name;
  std::function<LRESULT(HWND)> send;
  LRESULT expected;
  bool textChanges = false;
};

LRESULT Send(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(control, message, wParam, lParam);
}

/* A buffer read: expects the result and the contents. */
std::function<LRESULT(HWND)> Read(UINT message, WORD size, std::string expected) {
  return [=](HWND control) {
    std::string contents;
    LRESULT result = SendWithBuffer(control, message, size, &contents);
    if (size == 0)
      EXPECT_EQ(contents, "\x7f") << "a buffer of size 0 was written";
    else
      EXPECT_EQ(contents, expected);
    return result;
  };
}

std::function<LRESULT(HWND)> Message(UINT message, WPARAM wParam, LPARAM lParam) {
  return [=](HWND control) { return Send(control, message, wParam, lParam); };
}

/* A press with its release already queued, which ends the drag loop the press runs. */
std::function<LRESULT(HWND)> Press(LPARAM at) {
  return [=](HWND control) {
    PostMessage(control, WM_LBUTTONUP, 0, at);
    return Send(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
  };
}

std::function<LRESULT(HWND)> Stream(UINT message, const char* stream) {
  return [=](HWND control) { return Send(control, message, 0, (LPARAM)stream); };
}

std::function<LRESULT(HWND)> RangeEscape(WORD start, WORD end, const char* sequence) {
  return [=](HWND control) {
    RangeEscapeInfo info = {(DWORD)MAKELONG(start, end), sequence};
    return Send(control, VM_SETRANGEESCAPE, 1, (LPARAM)&info);
  };
}

std::function<LRESULT(HWND)> Print(bool withDC, std::function<void(PrintParams*)> change) {
  return [=](HWND control) {
    HDC printer = CreateDC("VPRINTER", "Bad input printer", NULL, NULL);
    PrintParams params = {FuzzParent(), "doc", "Printing", 50, 50, 50, 50};
    PrintParams* given = &params;
    if (change) change(&params);
    if (params.docName == (LPCSTR)-1) given = nullptr;
    LRESULT result = Send(control, VM_PRINT, withDC ? (WPARAM)printer : 0, (LPARAM)given);
    DeleteDC(printer);
    FuzzPump();
    return result;
  };
}

class BadInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ViewCreateParams params = FuzzCodedParams(1000);
    control_ = FuzzHostStart(&params, 200, 100);
    ASSERT_NE(control_, 0);
    ASSERT_EQ(Send(control_, VM_SETTEXT, 0, (LPARAM)kText), 0);
    UpdateWindow(control_);
    ASSERT_EQ(TextOf(control_), kText);
  }
  void TearDown() override { EXPECT_EQ(FuzzHostStop(), ""); }

  /* Runs each row on the text, with "b" through "d" (indexes 2 to 5) selected first when
     selected is set. */
  void RunRows(const std::vector<Row>& rows, bool selected) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      ASSERT_EQ(Send(control_, VM_SETTEXT, 0, (LPARAM)kText), 0);
      if (selected) {
        ASSERT_EQ(Send(control_, VM_SETSEL, 1, MAKELPARAM(2, 5)), 0);
      }
      UpdateWindow(control_);
      EXPECT_EQ(row.send(control_), row.expected);
      if (!row.textChanges) {
        EXPECT_EQ(TextOf(control_), kText);
      }
      EXPECT_EQ(FuzzCheck(), "");
    }
  }

  HWND control_ = 0;
};

} // namespace

TEST_F(BadInputTest, PointersThatCannotBeRead) {
  const std::vector<Row> rows = {
      {"VM_REPLACESEL null", Message(VM_REPLACESEL, 0, 0), 1},
      {"VM_REPLACESEL low", Message(VM_REPLACESEL, 0, kLowPointer), 1},
      {"VM_SETTEXT null", Message(VM_SETTEXT, 0, 0), 1},
      {"VM_SETTEXT low", Message(VM_SETTEXT, 0, kLowPointerEnd), 1},
      {"VM_GETTEXT null", Message(VM_GETTEXT, 100, 0), 1},
      {"VM_GETTEXT low", Message(VM_GETTEXT, 100, kLowPointer), 1},
      {"VM_GETSELTEXT null", Message(VM_GETSELTEXT, 100, 0), 1},
      {"VM_GETSELCODED low", Message(VM_GETSELCODED, 100, kLowPointer), 1},
      {"VM_GETPLAINTEXT null", Message(VM_GETPLAINTEXT, 100, 0), 1},
      {"VM_GETPLAINTEXT low", Message(VM_GETPLAINTEXT, 100, kLowPointerEnd), 1},
      {"VM_FINDTEXT null", Message(VM_FINDTEXT, 0, 0), 0},
      {"VM_FINDTEXT low", Message(VM_FINDTEXT, 1, kLowPointer), 0},
      {"VM_SETESCAPE null", Message(VM_SETESCAPE, 0, 0), 0},
      {"VM_SETESCAPE low", Message(VM_SETESCAPE, 0, kLowPointer), 0},
      {"VM_GETESCAPE null", Message(VM_GETESCAPE, 0, 0), 0},
      {"VM_GETESCAPE low", Message(VM_GETESCAPE, 0, kLowPointerEnd), 0},
      {"VM_SETRANGEESCAPE null", Message(VM_SETRANGEESCAPE, 0, 0), 0},
      {"VM_SETRANGEESCAPE low", Message(VM_SETRANGEESCAPE, 0, kLowPointer), 0},
      {"VM_SETRANGEESCAPE null sequence", RangeEscape(1, 3, nullptr), 1},
      {"VM_SETRANGEESCAPE low sequence", RangeEscape(1, 3, (LPCSTR)kLowPointer), 1},
      {"VM_PRINT without parameters",
       Print(true, [](PrintParams* p) { p->docName = (LPCSTR)-1; }), PRINT_NOT_STARTED},
      {"VM_PRINT without a DC", Print(false, nullptr), PRINT_NOT_STARTED},
      {"VM_PRINT null document name", Print(true, [](PrintParams* p) { p->docName = nullptr; }),
       PRINT_NOT_STARTED},
      {"VM_PRINT null caption", Print(true, [](PrintParams* p) { p->caption = nullptr; }),
       PRINT_NOT_STARTED},
      {"VM_SETFONT 0", Message(VM_SETFONT, 0, 0), 1},
      {"VM_SETFONT not a font", Message(VM_SETFONT, (WPARAM)GetStockObject(BLACK_PEN), 0), 1},
      {"VM_SETFONT no object", Message(VM_SETFONT, 0x7FF1, 0), 1},
      {"WM_CREATE again", Message(WM_CREATE, 0, 0), -1},
      {"WM_ERASEBKGND without a DC", Message(WM_ERASEBKGND, 0, 0), 1},
  };
  RunRows(rows, true);
}

TEST_F(BadInputTest, BuffersOfNoneAndOneByte) {
  const std::vector<Row> rows = {
      {"VM_GETTEXT 0", Read(VM_GETTEXT, 0, ""), 1},
      {"VM_GETTEXT 1", Read(VM_GETTEXT, 1, ""), 0},
      {"VM_GETTEXT 4", Read(VM_GETTEXT, 4, ""), 0},
      {"VM_GETTEXT 5", Read(VM_GETTEXT, 5, "~1~a"), 0},
      {"VM_GETSELTEXT 0", Read(VM_GETSELTEXT, 0, ""), 1},
      {"VM_GETSELTEXT 1", Read(VM_GETSELTEXT, 1, ""), 0},
      {"VM_GETSELTEXT 2", Read(VM_GETSELTEXT, 2, "b"), 0},
      {"VM_GETSELCODED 0", Read(VM_GETSELCODED, 0, ""), 1},
      {"VM_GETSELCODED 1", Read(VM_GETSELCODED, 1, ""), 0},
      {"VM_GETPLAINTEXT 0", Read(VM_GETPLAINTEXT, 0, ""), 1},
      {"VM_GETPLAINTEXT 1", Read(VM_GETPLAINTEXT, 1, ""), 0},
      {"VM_GETPLAINTEXT 3", Read(VM_GETPLAINTEXT, 3, "ab"), 0},
  };
  RunRows(rows, true);
}

TEST_F(BadInputTest, IndexesZeroBeyondAndReversed) {
  const std::vector<Row> rows = {
      {"VM_SETSEL 0 0", Message(VM_SETSEL, 0, MAKELPARAM(0, 0)), 0},
      {"VM_SETSEL reversed", Message(VM_SETSEL, 0, MAKELPARAM(5, 2)), 0},
      {"VM_SETSEL to the last LF", Message(VM_SETSEL, 0, MAKELPARAM(1, 13)), 0},
      {"VM_SETSEL end beyond", Message(VM_SETSEL, 0, MAKELPARAM(1, 14)), 1},
      {"VM_SETSEL start beyond", Message(VM_SETSEL, 0, MAKELPARAM(14, 0)), 1},
      {"VM_SETSEL both 0xFFFF", Message(VM_SETSEL, 1, MAKELPARAM(0xFFFF, 0xFFFF)), 1},
      {"VM_SETSEL start 0xFFFF", Message(VM_SETSEL, 1, MAKELPARAM(0xFFFF, 1)), 1},
      {"VM_SETRANGEESCAPE beyond", RangeEscape(1, 40, "~2~"), 1},
      {"VM_SETRANGEESCAPE 0xFFFF", RangeEscape(0xFFFF, 0xFFFF, "~2~"), 1},
      {"WM_VSCROLL unknown code", Message(WM_VSCROLL, 99, 0), 0},
      {"WM_VSCROLL thumb beyond 100", Message(WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(0xFFFF, 0)), 0},
      {"WM_KEYDOWN unknown key", Message(WM_KEYDOWN, 0xFFFF, 0), 0},
      {"WM_CHAR repeat 0 types once", [](HWND control) {
         LRESULT result = Send(control, WM_CHAR, 'q', MAKELPARAM(0, 0));
         EXPECT_EQ(TextOf(control), "~1~qabc def\r\n~2~xy");
         return result;
       }, 0, true},
      {"WM_LBUTTONDOWN far outside", Press(MAKELPARAM(0x8000, 0x8000)), 0},
      {"WM_MOUSEMOVE far outside", Message(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(0x7FFF, 0x7FFF)), 0},
      {"WM_SIZE minimised", Message(WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(1, 1)), 0},
      {"WM_SIZE height 0", Message(WM_SIZE, 0, MAKELPARAM(300, 0)), 0},
  };
  RunRows(rows, false);
}

TEST_F(BadInputTest, StreamsBreakingEachRule) {
  /* Each breaks the rules at its very start, so nothing of it is inserted. */
  const char* const streams[] = {
      "~1x abc",   /* a sequence that does not end with the escape byte */
      "~1~",       /* a sequence with nothing after it */
      "~1",        /* a sequence cut by the end */
      "~",         /* the escape byte alone */
      "~1~\r\n~2", /* cut after a break */
  };
  std::vector<Row> rows;
  for (const char* stream : streams) {
    rows.push_back({"VM_SETTEXT", Stream(VM_SETTEXT, stream), 1});
    rows.push_back({"VM_REPLACESEL", Stream(VM_REPLACESEL, stream), 1});
  }
  RunRows(rows, false);
  /* Over a selection: the selection is not lost for a stream that cannot go in. */
  RunRows({{"VM_REPLACESEL over a selection", Stream(VM_REPLACESEL, "~1x"), 1}}, true);
}

TEST_F(BadInputTest, ParentAnsweringNonsense) {
  RunRows({{"print, sound parent", Print(true, nullptr), 0}}, false);
  FuzzParentScript().nonsense = true;
  const std::vector<Row> rows = {
      {"click", Press(MAKELPARAM(20, 10)), 0},
      /* The nonsense answer to VPM_ESCAPECHANGE is not 0: keep the sequence in effect. */
      {"VM_SETESCAPE", Message(VM_SETESCAPE, 0, (LPARAM) "~2~"), 0},
      {"VM_GETESCAPE", [](HWND control) {
         char buffer[3];
         return Send(control, VM_GETESCAPE, 0, (LPARAM)buffer);
       }, 0},
      {"VM_SETRANGEESCAPE", RangeEscape(1, 5, "~2~"), 0},
      {"paint", [](HWND control) {
         InvalidateRect(control, NULL, TRUE);
         UpdateWindow(control);
         return (LRESULT)0;
       }, 0},
      {"print", Print(true, nullptr), 0},
  };
  RunRows(rows, true);
  FuzzParentScript().nonsense = false;
}

TEST_F(BadInputTest, DestroyTwiceAndMessagesWithoutARecord) {
  const UINT messages[] = {VM_GETSEL, VM_SETSEL, VM_REPLACESEL, VM_GETSELTEXT, VM_GETSELCODED,
                           VM_SETESCAPE, VM_GETESCAPE, VM_SETRANGEESCAPE, VM_CANUNDO, VM_UNDO,
                           VM_CUT, VM_COPY, VM_PASTE, VM_CLEAR, VM_SETFONT, VM_SETREADONLY,
                           VM_GETMODIFY, VM_SETMODIFY, VM_PRINT, VM_SETTEXT, VM_GETTEXT,
                           VM_FINDTEXT, VM_GETREADONLY, VM_SHOWRULES, VM_SETRULECOLOR,
                           VM_GETPLAINTEXT, VM_UPDATESCROLL, WM_SIZE, WM_PAINT, WM_KEYDOWN,
                           WM_CHAR, WM_SYSCHAR, WM_VSCROLL, WM_LBUTTONDOWN, WM_MOUSEMOVE,
                           WM_LBUTTONUP, WM_GETTEXTLENGTH, WM_GETDLGCODE, WM_SETFOCUS,
                           WM_KILLFOCUS};
  int blocksBefore = HostGlobalBlocksInUse();
  EXPECT_EQ(Send(control_, WM_DESTROY, 0, 0), 0);
  EXPECT_EQ(GetViewInfo(control_), nullptr);
  EXPECT_LT(HostGlobalBlocksInUse(), blocksBefore) << "the record's blocks are freed";
  EXPECT_EQ(Send(control_, WM_DESTROY, 0, 0), 0) << "a second WM_DESTROY does nothing";
  /* Without a record each message is the default procedure's: pointers are not read. */
  for (UINT message : messages) {
    SCOPED_TRACE(message);
    LRESULT expected = DefWindowProc(control_, message, 0x7FF1, kLowPointer);
    EXPECT_EQ(Send(control_, message, 0x7FF1, kLowPointer), expected);
  }
  EXPECT_EQ(CheckReleased(FuzzBaseline()), "");
}

TEST_F(BadInputTest, MessagesBeforeTheRecordExists) {
  /* A window of another class handed to the control's procedure has no record yet, as
     a control has none before its WM_CREATE. */
  WNDCLASS polyedit;
  ASSERT_TRUE(GetClassInfo(0, POLYEDIT_CLASS, &polyedit) || GetClassInfo(GetModuleHandle(NULL), POLYEDIT_CLASS, &polyedit));
  HWND other = CreateWindow("STATIC", "", WS_CHILD, 0, 0, 50, 50, FuzzParent(), 0, 0, NULL);
  ASSERT_NE(other, 0);
  const UINT messages[] = {VM_GETSEL, VM_SETSEL, VM_REPLACESEL, VM_GETTEXT, VM_SETTEXT,
                           VM_PRINT, VM_UNDO, WM_PAINT, WM_SIZE, WM_CHAR, WM_KEYDOWN,
                           WM_LBUTTONDOWN, WM_VSCROLL, WM_DESTROY, WM_GETTEXTLENGTH};
  for (UINT message : messages) {
    SCOPED_TRACE(message);
    LRESULT expected = DefWindowProc(other, message, 0x7FF1, kLowPointer);
    EXPECT_EQ(CallWindowProc(polyedit.lpfnWndProc, other, message, 0x7FF1, kLowPointer), expected);
  }
  DestroyWindow(other);
}

TEST_F(BadInputTest, CreationRecordsRefused) {
  ViewCreateParams noMax = FuzzCodedParams(0);
  ViewCreateParams noDefault = FuzzCodedParams();
  noDefault.defEsc = nullptr;
  const ViewCreateParams* records[] = {nullptr, &noMax, &noDefault};
  for (const ViewCreateParams* record : records) {
    SCOPED_TRACE(record == nullptr ? "no record" : "bad record");
    int blocks = HostGlobalBlocksInUse(), gdi = HostGdiObjectsInUse();
    HWND refused = CreateWindow(POLYEDIT_CLASS, "", WS_CHILD, 0, 0, 100, 50, FuzzParent(),
                                0, 0, (void*)record);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(HostGlobalBlocksInUse(), blocks);
    EXPECT_EQ(HostGdiObjectsInUse(), gdi);
  }
}
