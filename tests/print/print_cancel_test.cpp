// The cancel dialog of a running job: what it looks like and what it disables while the job
// runs, Cancel pressed as a click, Enter or Escape and taken by the job's message pump,
// Cancel taken by the abort procedure GDI calls while it spools, and a second job asked
// for from inside the first one's font request.
#include <string>
#include <vector>

#include "common/test_parent.h"
#include "print_fixture.h"

namespace {

// Each test prints through the fixture and acts on the job from inside its own font requests.
// Print sends its message synchronously, so the action installed with OnPrintFont runs while the
// job is in progress and stores what it sees in locals, which the test checks once Print returns.
// Input is posted, not sent, so it waits in the queue until the job's pump or its abort procedure
// fetches messages. Results, escape lists and window states then show how far the job got.
const std::vector<int> kCancelledEscapes = {SETABORTPROC, STARTDOC, ABORTDOC};
const std::vector<int> kOnePageEscapes = {SETABORTPROC, STARTDOC, NEWFRAME, ENDDOC};

HWND CancelDialog() { return FindWindow(NULL, kPrintCaption); }

/* What the first print-font request of a job saw. */
struct DuringJob {
  bool seen = false;
  HWND dialog = 0;
  // The defaults from here on differ from what the test expects, so a probe that never ran cannot
  // pass by accident.
  BOOL ownerEnabled = TRUE;
  BOOL otherEnabled = TRUE;
  BOOL dialogEnabled = FALSE;
  BOOL dialogVisible = FALSE;
  HWND dialogOwner = 0;
  UINT closeState = 0;
  HWND focus = 0;
  HWND cancelButton = 0;
  RECT rect = {};
  std::string text;
};

using PrintCancel = PrintTest;

TEST_F(PrintCancel, WhileTheJobRunsOnlyTheCentredCancelDialogTakesInput) {
  // The class name must match the one the fixture registers. This window does not own the dialog,
  // so finding it disabled shows that the job blocks more than the owner.
  HWND other = CreateTestParent("PrintTestParent", 100, 100);
  ASSERT_NE(0, other);
  SetParagraphs({"<1>x"});
  DuringJob seen;
  OnPrintFont([&](const PrintFontRequest&) {
    if (seen.seen) return;
    seen.seen = true;
    seen.dialog = CancelDialog();
    seen.ownerEnabled = IsWindowEnabled(parent_);
    seen.otherEnabled = IsWindowEnabled(other);
    seen.dialogEnabled = IsWindowEnabled(seen.dialog);
    seen.dialogVisible = IsWindowVisible(seen.dialog);
    seen.dialogOwner = GetParent(seen.dialog);
    seen.closeState = GetMenuState(GetSystemMenu(seen.dialog, FALSE), SC_CLOSE, MF_BYCOMMAND);
    seen.focus = GetFocus();
    seen.cancelButton = GetDlgItem(seen.dialog, IDCANCEL);
    GetWindowRect(seen.dialog, &seen.rect);
    char text[64] = "";
    GetDlgItemText(seen.dialog, 0xFFFF, text, sizeof text);
    seen.text = text;
  });
  HDC dc = OpenPrinter();
  PrintParams params = Params(100, 100, 100, 100);
  EXPECT_EQ(0, Print(dc, &params));
  ASSERT_TRUE(seen.seen);
  ASSERT_NE(0, seen.dialog) << "a dialog titled with the job's caption";
  EXPECT_FALSE(seen.ownerEnabled);
  EXPECT_FALSE(seen.otherEnabled) << "every other window of the task";
  EXPECT_TRUE(seen.dialogEnabled);
  EXPECT_TRUE(seen.dialogVisible);
  EXPECT_EQ(parent_, seen.dialogOwner);
  EXPECT_TRUE(seen.closeState & MF_GRAYED) << "Close is greyed in the system menu";
  ASSERT_NE(0, seen.cancelButton);
  EXPECT_EQ(seen.cancelButton, seen.focus) << "the focus is on Cancel";
  EXPECT_EQ("Printing...", seen.text);
  int width = seen.rect.right - seen.rect.left, height = seen.rect.bottom - seen.rect.top;
  // Integer division drops an odd pixel: a dialog 301 wide on a screen of 1,024 is expected at 723
  // / 2 = 361.
  EXPECT_EQ((GetSystemMetrics(SM_CXSCREEN) - width) / 2, seen.rect.left);
  EXPECT_EQ((GetSystemMetrics(SM_CYSCREEN) - height) / 2, seen.rect.top);
  EXPECT_FALSE(IsWindow(seen.dialog)) << "closed after the job";
  EXPECT_TRUE(IsWindowEnabled(parent_));
  EXPECT_TRUE(IsWindowEnabled(other));
  // TearDown destroys only parent_, so this window has to go here.
  DestroyWindow(other);
}

/* Posts the input of one way to press Cancel on the dialog's focused Cancel button. */
struct CancelInput {
  const char* label;
  void (*post)(HWND button);
};

// Keep the click first: the abort procedure test posts entry 0.
const CancelInput kCancelInputs[] = {
    {"a click on Cancel",
     [](HWND button) {
       // A button takes a press and a release inside it as one click; the points are client
       // coordinates.
       PostMessage(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
       PostMessage(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
     }},
    {"Enter", [](HWND button) { PostMessage(button, WM_KEYDOWN, VK_RETURN, 0); }},
    {"Escape", [](HWND button) { PostMessage(button, WM_KEYDOWN, VK_ESCAPE, 0); }},
};

TEST_F(PrintCancel, CancelTakenByThePumpAbortsTheDocumentBeforeItsFirstPage) {
  SetParagraphs(std::vector<std::string>(30, "<1>x")); /* two pages */
  for (const CancelInput& input : kCancelInputs) {
    SCOPED_TRACE(input.label);
    bool posted = false;
    OnPrintFont([&](const PrintFontRequest&) {
      if (posted) return;
      posted = true;
      input.post(GetDlgItem(CancelDialog(), IDCANCEL));
    });
    HDC dc = OpenPrinter();
    PrintParams params = Params(100, 100, 100, 100);
    // Counted after OpenPrinter, so the DC, which stays open until TearDown, is part of the
    // baseline.
    LiveObjects live;
    EXPECT_EQ(-7, Print(dc, &params));
    EXPECT_TRUE(posted);
    EXPECT_EQ(kCancelledEscapes, PrinterEscapes(dc));
    EXPECT_EQ(0, HostPrinterPageCount(dc));
    EXPECT_EQ(0, CancelDialog());
    EXPECT_TRUE(IsWindowEnabled(parent_));
    live.ExpectUnchanged("after the cancelled job");
  }
  // The last action refers to posted and input, which ended with the loop, so it must be removed
  // before the next print.
  OnPrintFont(nullptr);
  HDC dc = OpenPrinter();
  PrintParams params = Params(100, 100, 100, 100);
  EXPECT_EQ(0, Print(dc, &params)) << "the next job starts uncancelled";
}

TEST_F(PrintCancel, CancelTakenByTheAbortProcedureStopsTheJobAtTheNextPump) {
  typedef BOOL(CALLBACK * AbortProc)(HDC, int);
  AbortProc abortProc = (AbortProc)(void (*)(void))GetProcAddress(library, "ABORTPROC");
  ASSERT_NE(nullptr, abortProc);
  SetParagraphs(std::vector<std::string>(30, "<1>x"));
  int calls = 0;
  BOOL goOnBefore = FALSE, goOnAfter = TRUE, ownerEnabled = FALSE, dialogLeft = TRUE;
  OnPrintFont([&](const PrintFontRequest& r) {
    if (++calls != 5) return; /* a line in the middle of page 1 */
    // This call, with nothing posted yet, shows that the FALSE expected below comes from the click
    // alone.
    goOnBefore = abortProc(r.hdc, 0);
    HWND dialog = CancelDialog();
    kCancelInputs[0].post(GetDlgItem(dialog, IDCANCEL));
    // The click is still in the queue here, so the abort procedure itself has to fetch it and
    // close the dialog.
    goOnAfter = abortProc(r.hdc, 0);
    // Read inside the request, because once Print has returned the owner would be enabled in
    // either case.
    ownerEnabled = IsWindowEnabled(parent_);
    dialogLeft = IsWindow(dialog);
  });
  HDC dc = OpenPrinter();
  PrintParams params = Params(100, 100, 100, 100);
  EXPECT_EQ(-7, Print(dc, &params));
  EXPECT_TRUE(goOnBefore) << "nothing pressed: go on spooling";
  EXPECT_FALSE(goOnAfter) << "Cancel pressed: stop";
  EXPECT_TRUE(ownerEnabled) << "the owner is enabled as soon as the dialog closes";
  EXPECT_FALSE(dialogLeft);
  EXPECT_EQ(kCancelledEscapes, PrinterEscapes(dc));
}

TEST_F(PrintCancel, AQuitPostedDuringTheJobLetsItFinishAndWaitsForTheHost) {
  SetParagraphs(std::vector<std::string>(30, "<1>x")); /* two pages */
  int calls = 0;
  OnPrintFont([&](const PrintFontRequest&) {
    // The quit arrives early on page 1; the 30 lines must still come out as 25 and 5 on two pages.
    if (++calls == 2) PostQuitMessage(5);
  });
  HDC dc = OpenPrinter();
  PrintParams params = Params(100, 100, 100, 100);
  EXPECT_EQ(0, Print(dc, &params));
  EXPECT_EQ(2, HostPrinterPageCount(dc));
  EXPECT_TRUE(IsWindowEnabled(parent_));
  OnPrintFont(nullptr);
  MSG msg;
  // PM_REMOVE also takes the quit out of the queue, where a later message loop would otherwise
  // meet it.
  ASSERT_TRUE(PeekMessage(&msg, 0, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the pump lost the quit";
  EXPECT_EQ(5u, msg.wParam);
}

TEST_F(PrintCancel, ASecondJobAskedForInsideAFontRequestIsRefused) {
  SetParagraphs({"<1>x"});
  ViewCreateParams coded = CodedParams();
  HWND second = CreateControl(&coded);
  ASSERT_NE(0, second);
  SetParagraphs({"<2>y"}, second);
  for (HWND target : {control_, second}) {
    SCOPED_TRACE(target == control_ ? "the same control" : "another control");
    HDC dc = OpenPrinter(), nestedDC = OpenPrinter();
    PrintParams params = Params(100, 100, 100, 100);
    // 1 means the nested job has not been tried; the job results expected here are 0 or negative,
    // so none can be mistaken for it.
    LRESULT nested = 1;
    OnPrintFont([&](const PrintFontRequest&) {
      if (nested == 1) nested = Print(nestedDC, &params, target);
    });
    EXPECT_EQ(0, Print(dc, &params));
    EXPECT_EQ(-6, nested);
    EXPECT_TRUE(PrinterEscapes(nestedDC).empty()) << "the refused job sent no escape";
    EXPECT_EQ(kOnePageEscapes, PrinterEscapes(dc)) << "the running job went on undisturbed";
    // Removed so that the print on nestedDC below runs as an ordinary job, with nothing nested in
    // it.
    OnPrintFont(nullptr);
    EXPECT_EQ(0, Print(nestedDC, &params, target)) << "once the first job is over";
    EXPECT_EQ(kOnePageEscapes, PrinterEscapes(nestedDC));
  }
}

}  // namespace
