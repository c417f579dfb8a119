/*
 * lifecycle_test.cpp - creating and destroying controls: what a creation record must hold,
 * what the parent is asked at creation, that every failure (also out of memory, locks or
 * GDI objects at any step) leaves nothing behind, and that destruction frees everything.
 */
#include "control_fixture.h"

namespace {

using LifecycleTest = ControlTest;

// Each record differs from an acceptable one in a single respect, apart from the missing record.
// The parent's traffic must stay empty, so the record has to be checked before any font is
// requested.
TEST_F(LifecycleTest, BadCreationRecordsFailAndLeaveNothing) {
  ViewCreateParams noMax = CodedParams(0);
  ViewCreateParams noDefault = CodedParams();
  noDefault.defEsc = nullptr;
  /* Default sequences the document could not hold: the escape byte must come first and
     last and nowhere else. */
  ViewCreateParams notEnding = CodedParams(), notBeginning = CodedParams();
  ViewCreateParams escapeInside = CodedParams(), longEscapeInside = CodedParams();
  ViewCreateParams loneOther = CodedParams();
  notEnding.defEsc = (const BYTE*)"~1x";
  notBeginning.defEsc = (const BYTE*)"x1~";
  escapeInside.defEsc = (const BYTE*)"~~~";
  // The length has to grow with the sequence. The first and last bytes are then right, and only
  // the escape byte in the middle can cause the refusal.
  longEscapeInside.escLen = 5;
  longEscapeInside.defEsc = (const BYTE*)"~1~2~";
  // With length 1 the same byte is both first and last, so it can only be the escape byte.
  loneOther.escLen = 1;
  loneOther.defEsc = (const BYTE*)"x";
  const struct { const char* label; const ViewCreateParams* params; } rows[] = {
    {"no creation record", nullptr},
    {"maxText 0", &noMax},
    {"escLen 3 without a default sequence", &noDefault},
    {"a default sequence not ending with the escape byte", &notEnding},
    {"a default sequence not beginning with it", &notBeginning},
    {"the escape byte inside the default sequence", &escapeInside},
    {"the escape byte inside a longer default sequence", &longEscapeInside},
    {"escLen 1 and another byte", &loneOther},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    ClearTraffic();
    EXPECT_EQ(Create(row.params), 0);
    EXPECT_TRUE(ParentTraffic().empty()) << "nothing may be asked of the parent";
    EXPECT_EQ(HostGlobalBlocksInUse(), blocksAtStart);
    EXPECT_EQ(HostGdiObjectsInUse(), gdiAtStart);
  }
}

// The shortest forms have nothing between the two ends: one byte serves as both, or two stand side
// by side. The longest has a CR inside the sequence, which must not be taken for the end of a
// paragraph.
TEST_F(LifecycleTest, DefaultSequencesOfAnyLengthInTheirFormAreAccepted) {
  const struct { WORD escLen; const char* sequence; } rows[] = {
    {1, "~"}, {2, "~~"}, {5, "~a\rc~"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.sequence);
    ViewCreateParams params = CodedParams();
    params.escLen = row.escLen;
    params.defEsc = (const BYTE*)row.sequence;
    HWND control = Create(&params);
    ASSERT_NE(control, 0);
    // The 2 stands for the CR and the one unit per paragraph, so the 5-byte sequence gives a
    // length of 7.
    EXPECT_EQ(SendMessage(control, WM_GETTEXTLENGTH, 0, 0), row.escLen + 2);
    ASSERT_EQ(SendMessage(control, VM_SETTEXT, 0, (LPARAM)"ab"), 0);
    // The text was set without any sequence, so the document supplies the default one, and it
    // appears in front when the coded text is read back.
    EXPECT_EQ(GetText(control), std::string(row.sequence) + "ab");
    Destroy(control);
  }
}

TEST_F(LifecycleTest, CreationAsksForTheDefaultFontOnlyWithEscapeSequences) {
  ViewCreateParams coded = CodedParams();
  HWND control = Create(&coded);
  ASSERT_NE(control, 0);
  std::vector<Traffic> fontRequests;
  for (const Traffic& t : ParentTraffic())
    if (t.message == VPM_SELECTFONT) fontRequests.push_back(t);
  ASSERT_FALSE(fontRequests.empty());
  // The request carries a DC, and its code byte is that of E1. Only the first request is fixed;
  // more may follow.
  EXPECT_EQ(fontRequests[0], (Traffic{VPM_SELECTFONT, 1, '1'}));
  Destroy(control);

  // The loop below looks at all records since this point, so the requests made for the coded
  // control must be gone.
  ClearTraffic();
  ViewCreateParams plain = PlainParams();
  plain.clipFormatName = "Ignored";
  // A null default sequence is accepted here because escLen is 0. The same null with escLen 3
  // makes creation fail.
  plain.defEsc = nullptr;
  control = Create(&plain);
  ASSERT_NE(control, 0);
  for (const Traffic& t : ParentTraffic()) EXPECT_NE(t.message, (UINT)VPM_SELECTFONT);
  Destroy(control);
}

// The length counts the stored units, while both text reads return an empty string. A document
// holding nothing but its default sequence therefore still measures 5 units.
TEST_F(LifecycleTest, NewDocumentHoldsTheDefaultSequenceAndOneCR) {
  ViewCreateParams coded = CodedParams();
  ViewCreateParams plain = PlainParams();
  const struct { const char* label; const ViewCreateParams* params; LRESULT length; } rows[] = {
    {"escLen 3", &coded, 5},
    {"escLen 0", &plain, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    HWND control = Create(row.params);
    ASSERT_NE(control, 0);
    EXPECT_EQ(SendMessage(control, WM_GETTEXTLENGTH, 0, 0), row.length);
    EXPECT_EQ(GetText(control), "");
    EXPECT_EQ(GetPlainText(control), "");
    EXPECT_EQ(SendMessage(control, VM_GETMODIFY, 0, 0), 0);
    EXPECT_EQ(SendMessage(control, VM_CANUNDO, 0, 0), 0);
    EXPECT_EQ(GetScrollPos(control, SB_VERT), 0);
    // Starting from -1 shows that the 0 for low was really written by the call.
    int16_t low = -1, high = -1;
    GetScrollRange(control, SB_VERT, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
    Destroy(control);
  }
}

TEST_F(LifecycleTest, DestroyingFreesEveryBlockAndObject) {
  ViewCreateParams coded = CodedParams();
  HWND control = Create(&coded);
  ASSERT_NE(control, 0);
  // Three sequences and two paragraphs, followed by a resize and an immediate paint, make the
  // control use more than a new one does before it is destroyed.
  SetText(control, "~1~ab~2~cd\r\n~3~ef");
  SendMessage(control, WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
  UpdateWindow(control);
  // Without this check the equality after Destroy would also hold for a control that never
  // allocated anything.
  EXPECT_GT(HostGlobalBlocksInUse(), blocksAtStart);
  Destroy(control);
  EXPECT_EQ(HostGlobalBlocksInUse(), blocksAtStart);
  EXPECT_EQ(HostGdiObjectsInUse(), gdiAtStart);
}

TEST_F(LifecycleTest, ASecondCreateMessageIsRefusedAndKeepsTheControl) {
  ViewCreateParams coded = CodedParams();
  HWND control = Create(&coded);
  ASSERT_NE(control, 0);
  ASSERT_EQ(SetText(control, "kept"), 0);
  int blocks = HostGlobalBlocksInUse();
  // The second record is valid in itself, so the refusal can only come from the control already
  // existing.
  ViewCreateParams other = PlainParams();
  CREATESTRUCT cs = {};
  // The creation record reaches the control through this field of the CREATESTRUCT.
  cs.lpCreateParams = &other;
  EXPECT_EQ(SendMessage(control, WM_CREATE, 0, (LPARAM)&cs), -1);
  EXPECT_EQ(HostGlobalBlocksInUse(), blocks);
  EXPECT_EQ(GetPlainText(control), "kept");
  Destroy(control);
  EXPECT_EQ(HostGlobalBlocksInUse(), blocksAtStart);
}

TEST_F(LifecycleTest, DestroyTwiceDoesNothingTheSecondTime) {
  ViewCreateParams coded = CodedParams();
  HWND control = Create(&coded);
  ASSERT_NE(control, 0);
  // Sent by hand, the message releases the control's data but leaves the window standing, so more
  // messages can be sent to it.
  SendMessage(control, WM_DESTROY, 0, 0);
  EXPECT_EQ(HostGlobalBlocksInUse(), blocksAtStart) << "the first WM_DESTROY frees it all";
  SendMessage(control, WM_DESTROY, 0, 0);
  /* Without an instance record everything goes to DefWindowProc: the window's own
     title answers for the text, and the control messages answer 0. */
  SetWindowText(control, "title");
  EXPECT_EQ(SendMessage(control, WM_GETTEXTLENGTH, 0, 0), 5);
  EXPECT_EQ(SendMessage(control, VM_GETREADONLY, 0, 0), 0);
  EXPECT_EQ(SendMessage(control, VM_SETTEXT, 0, (LPARAM)"abc"), 0);
  ClearTraffic();
  // The focus notice does not depend on the instance record, so the parent still hears of it.
  SendMessage(control, WM_SETFOCUS, 0, 0);
  EXPECT_EQ(NotificationTraffic(), (std::vector<Traffic>{Notice(control, VN_SETFOCUS)}));
  Destroy(control);
  EXPECT_EQ(HostGlobalBlocksInUse(), blocksAtStart);
  EXPECT_EQ(HostGdiObjectsInUse(), gdiAtStart);
}

// Each pass lets a growing number of requests succeed and makes the next one fail, until creation
// gets through. If creation made three allocations, the passes with after at 0, 1 and 2 would fail
// and the one with 3 succeed, leaving failures at 3.
TEST_F(LifecycleTest, OutOfResourcesAtEveryStepOfCreationFailsCleanly) {
  const struct { const char* label; int kind; } kinds[] = {
    {"allocation", HOST_FAIL_ALLOC}, {"lock", HOST_FAIL_LOCK}, {"GDI", HOST_FAIL_GDI}};
  ViewCreateParams coded = CodedParams();
  ViewCreateParams plain = PlainParams();
  const ViewCreateParams* records[] = {&coded, &plain};
  for (const auto& kind : kinds) {
    for (const ViewCreateParams* params : records) {
      int failures = 0;
      for (int after = 0; after < 200; after++) {
        SCOPED_TRACE(std::string(kind.label) + " " + std::to_string(after) +
                     (params == &coded ? " coded" : " plain"));
        HostFail(kind.kind, after, 1);
        HWND control = Create(params);
        // A creation that succeeds leaves the failure unspent, and it must not strike during
        // Destroy or in the next pass.
        HostFail(kind.kind, 0, 0);
        if (control != 0) {
          Destroy(control);
          EXPECT_EQ(HostGlobalBlocksInUse(), blocksAtStart);
          EXPECT_EQ(HostGdiObjectsInUse(), gdiAtStart);
          break;
        }
        failures++;
        EXPECT_EQ(HostGlobalBlocksInUse(), blocksAtStart);
        EXPECT_EQ(HostGdiObjectsInUse(), gdiAtStart);
      }
      // A count of 0 would mean that the very first pass succeeded and no failure path was tried.
      EXPECT_GT(failures, 0) << kind.label << ": creation must need that resource";
    }
  }
}

}  // namespace
