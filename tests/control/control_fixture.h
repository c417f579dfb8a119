/*
 * control_fixture.h - a host for the control's tests: loads POLYEDIT.DLL once, gives each
 * test a visible parent window that answers font requests and records what the control
 * tells it, and creates controls that are watched for the messages they send themselves.
 *
 * The parent records WM_COMMAND exactly, and the requests VPM_WORDSELECT ... VPM_CLICK
 * with wParam = 1 when it holds a DC (0 otherwise) and, for the font requests, lParam =
 * the sequence's code byte (its second byte). Traffic that arrives while the control is
 * painting is left out, so the records do not depend on what a paint draws.
 *
 * Fonts: code byte '1' selects a built-in "Fixed" font 8 pixels wide and 16 high, '2' one
 * 12 wide and 20 high, '3' one 6 wide and 12 high.
 */
#ifndef POLYEDIT_TESTS_CONTROL_FIXTURE_H
#define POLYEDIT_TESTS_CONTROL_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "polyedit.h"
#include "windows.h"
#include "winhost.h"

struct Traffic {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Traffic& other) const {
    return message == other.message && wParam == other.wParam && lParam == other.lParam;
  }
};
std::ostream& operator<<(std::ostream& out, const Traffic& t);

/* The three sequences of the tests, with escape byte '~'. */
extern const char E1[];
extern const char E2[];
extern const char E3[];
enum { TEST_ESC_CHAR = '~', TEST_ESC_LEN = 3, TEST_CONTROL_ID = 42 };

/* A creation record with escape sequences: escape byte '~', length 3, default E1. */
ViewCreateParams CodedParams(WORD maxText = 1000, WORD editKeys = 1, WORD readOnly = 0);
/* A creation record without escape sequences. */
ViewCreateParams PlainParams(WORD maxText = 1000, WORD editKeys = 1, WORD readOnly = 0);

/* Sets the modifier keys (and nothing else) in the keyboard state. */
void SetModifiers(bool shift, bool ctrl, bool alt);

/* The notification a control with TEST_CONTROL_ID sends for code. */
Traffic Notice(HWND control, int code);

class ControlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  /* Creates a visible child control of the parent, watched; 0 when CreateWindow fails. */
  HWND Create(const ViewCreateParams* params, int width = 200, int height = 100);
  /* Destroys a control made by Create. */
  void Destroy(HWND control);

  /* The parent's records since the last Clear, and the messages the control received
     while handling a message sent from outside (its own sends to itself, one level
     deep), restricted to the keyboard, focus, cursor, scroll, text length and VM_
     messages. */
  const std::vector<Traffic>& ParentTraffic() const;
  const std::vector<Traffic>& SelfSent() const;
  void ClearTraffic();
  /* Only the WM_COMMAND notifications of ParentTraffic, whole or as codes. */
  std::vector<Traffic> NotificationTraffic() const;
  std::vector<int> Notifications() const;
  /* Only the messages numbered message in SelfSent. */
  std::vector<Traffic> SelfSentOf(UINT message) const;

  std::string GetText(HWND control, WORD size = 512, LRESULT* result = nullptr);
  std::string GetPlainText(HWND control, WORD size = 512, LRESULT* result = nullptr);
  LRESULT SetText(HWND control, const char* text);

  static HINSTANCE library;
  HWND parent = 0;
  int blocksAtStart = 0;
  int gdiAtStart = 0;
};

#endif /* POLYEDIT_TESTS_CONTROL_FIXTURE_H */
