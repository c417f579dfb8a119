/*
 * alloc_sweep_test.cpp - the allocation-failure sweep: a scripted session (create, load,
 * type, select, copy, delete, paste, apply a language, undo, scroll, rules, print, font,
 * destroy) is run once to count its allocations, locks and GDI object creations (DCs
 * included), then once for each of them with that one failing.
 *
 * Every run must end without a crash and without a block or GDI object left behind, the
 * control must pass the structural check after every step, and the step in which the
 * failure struck must either report it (a failure result the message documents, or an
 * error notification) or end exactly as in the run without failures (the failure was
 * absorbed). A step that answers success and leaves another text has hidden a failure.
 *
 * POLYEDIT_SWEEP_STRIDE=n sweeps every n-th point only (1, every point, by default).
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "fuzz/driver/fuzz_host.h"
#include "print/print_job.h"
#include "winhost.h"

namespace {

const char kText[] =
    "~1~The first paragraph wraps over a few lines of the window\r\n"
    "~2~second\r\n~1~third with ~3~\xC4\xEE\xEC~1~ and more\r\n~4~\xE1\xE2\xE3\r\n~1~last";

struct Step {
  const char* name;
  std::function<LRESULT(HWND)> run;
  LRESULT success;
  std::vector<LRESULT> failures; /* the documented failure results */
};

LRESULT Send(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(control, message, wParam, lParam);
}

std::function<LRESULT(HWND)> Message(UINT message, WPARAM wParam, LPARAM lParam) {
  return [=](HWND control) { return Send(control, message, wParam, lParam); };
}

std::function<LRESULT(HWND)> Paint() {
  return [](HWND control) {
    InvalidateRect(control, NULL, TRUE);
    UpdateWindow(control);
    return (LRESULT)0;
  };
}

HDC sweepPrinter = 0;

const std::vector<Step>& Session() {
  static const std::vector<Step> steps = {
      {"focus", [](HWND c) { SetFocus(c); return (LRESULT)0; }, 0, {}},
      {"paint", Paint(), 0, {}},
      {"load", Message(VM_SETTEXT, 0, (LPARAM)kText), 0, {1}},
      {"paint", Paint(), 0, {}},
      {"type", Message(WM_CHAR, 'x', 1), 0, {}},
      {"type", Message(WM_CHAR, 'y', 1), 0, {}},
      {"type enter", Message(WM_CHAR, '\r', 1), 0, {}},
      {"select", Message(VM_SETSEL, 0, MAKELPARAM(3, 9)), 0, {1}},
      {"copy", Message(VM_COPY, 0, 0), 0, {1, -1}},
      {"delete", Message(WM_KEYDOWN, VK_DELETE, 1), 0, {}},
      {"end", Message(WM_KEYDOWN, VK_END, 1), 0, {}},
      {"paste", Message(VM_PASTE, 0, 0), 0, {1, -1}},
      {"select", Message(VM_SETSEL, 0, MAKELPARAM(1, 6)), 0, {1}},
      {"language", Message(VM_SETESCAPE, 0, (LPARAM) "~2~"), 0, {1, -1}},
      {"range language", [](HWND c) {
         RangeEscapeInfo info = {(DWORD)MAKELONG(10, 20), "~4~"};
         return Send(c, VM_SETRANGEESCAPE, 0, (LPARAM)&info);
       }, 0, {1, -1}},
      {"undo", Message(VM_UNDO, 0, 0), 0, {1, -1}},
      {"scroll line", Message(WM_VSCROLL, SB_LINEDOWN, 0), 0, {}},
      {"scroll page", Message(WM_VSCROLL, SB_PAGEDOWN, 0), 0, {}},
      {"scroll thumb", Message(WM_VSCROLL, SB_THUMBPOSITION, 40), 0, {}},
      {"rules", Message(VM_SHOWRULES, 1, 0), 0, {1}},
      {"print", [](HWND c) {
         PrintParams params = {FuzzParent(), "sweep", "Printing", 50, 50, 50, 50};
         LRESULT result = Send(c, VM_PRINT, (WPARAM)sweepPrinter, (LPARAM)&params);
         FuzzPump();
         return result;
       }, 0, {PRINT_NOT_STARTED, VN_ERROR, VN_ERRSPACE}},
      {"font", [](HWND c) { return Send(c, VM_SETFONT, (WPARAM)FuzzFont(1), 0); }, 0, {1}},
      {"paint", Paint(), 0, {}},
      {"rules off", Message(VM_SHOWRULES, 0, 0), 0, {1}},
  };
  return steps;
}

/* The text and the result of each step of a run without failures. */
struct Reference {
  std::vector<std::string> texts;
  std::vector<LRESULT> results;
};

std::string TextOf(HWND control) {
  HostFailSuspend(1);
  std::vector<char> buffer(2000, '\0');
  SendMessage(control, VM_GETTEXT, (WPARAM)buffer.size(), (LPARAM)buffer.data());
  HostFailSuspend(0);
  return buffer.data();
}

bool ErrorNotified(const std::vector<int>& notes) {
  for (int code : notes)
    if (code == VN_ERROR || code == VN_ERRSPACE || code == VN_MAXTEXT || code == VN_BADTEXT)
      return true;
  return false;
}

class AllocationSweep : public ::testing::Test {
 protected:
  void SetUp() override {
    FuzzHostOpen();
    FuzzHostStop();
    sweepPrinter = CreateDC("VPRINTER", "Sweep printer", NULL, NULL);
    ASSERT_NE(sweepPrinter, 0);
  }
  void TearDown() override {
    HostFail(HOST_FAIL_ALLOC, 0, 0);
    HostFail(HOST_FAIL_LOCK, 0, 0);
    HostFail(HOST_FAIL_GDI, 0, 0);
    DeleteDC(sweepPrinter);
  }

  /* Judges the step in which the planned failure struck. */
  std::string JudgeFailingStep(size_t i, LRESULT result, const std::vector<int>& notes,
                               HWND control) {
    const Step& step = Session()[i];
    bool documented = std::find(step.failures.begin(), step.failures.end(), result) !=
                      step.failures.end();
    if (result != step.success && !documented)
      return "answered " + std::to_string(result) + ", which it does not document";
    if (documented || ErrorNotified(notes)) {
      reported_++;
      return "";
    }
    if (TextOf(control) != reference_.texts[i])
      return "answered success without a notification but left another text";
    absorbed_++;
    return "";
  }

  /* One session; kind 0 runs it without failures and records the reference. RETURNS the
     first fault, "" when the session was sound. */
  std::string RunSession(int kind, int point, bool* struck) {
    FuzzHostOpen();
    ViewCreateParams params = FuzzCodedParams();
    int before = kind != 0 ? HostFailCalls(kind) : 0;
    if (kind != 0) HostFail(kind, point, 1);
    HWND control = FuzzHostCreateControl(&params, 200, 100);
    std::string fault;
    bool fired = kind != 0 && HostFailCalls(kind) > before + point;
    if (control == 0 && !fired) fault = "the control was not created";
    for (size_t i = 0; control != 0 && fault.empty() && i < Session().size(); i++) {
      FuzzClearHeard();
      LRESULT result = Session()[i].run(control);
      bool firedNow = kind != 0 && !fired && HostFailCalls(kind) > before + point;
      if (kind == 0) {
        reference_.texts.push_back(TextOf(control));
        reference_.results.push_back(result);
      } else if (firedNow) {
        fired = true;
        fault = JudgeFailingStep(i, result, FuzzParentHeard().notifications, control);
      }
      if (fault.empty()) fault = FuzzCheck();
      if (!fault.empty()) fault = std::string(Session()[i].name) + ": " + fault;
    }
    std::string left = FuzzHostStop(); /* the destruction may meet the failure too */
    fired = fired || (kind != 0 && HostFailCalls(kind) > before + point);
    HostFail(kind != 0 ? kind : HOST_FAIL_ALLOC, 0, 0);
    if (fault.empty() && !left.empty()) fault = "after destruction: " + left;
    *struck = fired;
    return fault;
  }

  /* Counts the kind's points in a run without failures, then sweeps those whose number
     is shard modulo shards (the shards of a kind run as tests of their own, side by side). */
  void Sweep(int kind, const char* what, int shard, int shards) {
    bool struck = false;
    reference_ = Reference();
    int start = HostFailCalls(kind);
    ASSERT_EQ(RunSession(0, 0, &struck), "");
    int points = HostFailCalls(kind) - start;
    /* Without failures every step must do its work, or the sweep tests little. */
    ASSERT_EQ(reference_.results.size(), Session().size());
    for (size_t i = 0; i < Session().size(); i++)
      EXPECT_EQ(reference_.results[i], Session()[i].success) << Session()[i].name;
    EXPECT_NE(reference_.texts.back(), reference_.texts[2]) << "the session changed no text";
    ASSERT_GT(points, 10) << "the session makes few " << what;
    const char* stride = getenv("POLYEDIT_SWEEP_STRIDE");
    int step = (stride != nullptr && atoi(stride) > 0 ? atoi(stride) : 1) * shards;
    int swept = 0;
    reported_ = absorbed_ = 0;
    for (int point = shard; point < points; point += step, swept++) {
      std::string fault = RunSession(kind, point, &struck);
      EXPECT_TRUE(struck) << what << " " << point << " of " << points << " never came";
      if (!fault.empty()) ADD_FAILURE() << what << " " << point << " of " << points << ": " << fault;
    }
    printf("allocation sweep: %d %s in the session, shard %d of %d: %d swept, %d failures "
           "reported, %d absorbed with the text as without them, the rest at creation or "
           "destruction\n", points, what, shard + 1, shards, swept, reported_, absorbed_);
  }

  Reference reference_;
  int reported_ = 0;
  int absorbed_ = 0;
};

} // namespace

class AllocationSweepShard : public AllocationSweep,
                             public ::testing::WithParamInterface<std::tuple<int, int>> {};

const int kShards = 3;

TEST_P(AllocationSweepShard, EveryPointOfTheShard) {
  int kind = std::get<0>(GetParam());
  const char* what = kind == HOST_FAIL_ALLOC ? "allocations"
                     : kind == HOST_FAIL_LOCK ? "locks"
                                              : "GDI objects and DCs";
  Sweep(kind, what, std::get<1>(GetParam()), kShards);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AllocationSweepShard,
                         ::testing::Combine(::testing::Values(HOST_FAIL_ALLOC, HOST_FAIL_LOCK,
                                                              HOST_FAIL_GDI),
                                            ::testing::Range(0, kShards)));
