/*
 * message_box.cpp - MessageBox and MessageBeep, headless: nothing is shown or heard.
 *
 * MessageBox never blocks: it counts the call and returns the answer the host set with
 * HostSetMessageBoxAnswer (IDOK until one is set). MessageBeep counts its calls.
 */
#include "windows.h"
#include "winhost.h"

namespace {

int g_messageBoxes;
int g_answer = IDOK;
int g_beeps;

} // namespace

int WINAPI MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  (void)owner;
  (void)text;
  (void)caption;
  (void)type;
  g_messageBoxes++;
  return g_answer;
}

void WINAPI MessageBeep(UINT type) {
  (void)type;
  g_beeps++;
}

int HostMessageBoxCount(void) {
  return g_messageBoxes;
}

void HostSetMessageBoxAnswer(int answer) {
  g_answer = answer;
}

int HostBeepCount(void) {
  return g_beeps;
}
