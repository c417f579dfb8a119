/*
 * sysinfo.cpp - the fixed system settings: GetSysColor, GetSystemMetrics, GetVersion.
 *
 * The colours are the original's default scheme (white windows, black text, grey buttons
 * and scroll bars, navy captions and highlight); the screen is 1024 x 768 with the
 * original's metrics for that resolution. Unknown indexes give 0.
 */
#include "windows.h"

namespace {

const COLORREF kSysColors[] = {
    RGB(192, 192, 192), /* COLOR_SCROLLBAR */
    RGB(192, 192, 192), /* COLOR_BACKGROUND */
    RGB(0, 0, 128),     /* COLOR_ACTIVECAPTION */
    RGB(255, 255, 255), /* COLOR_INACTIVECAPTION */
    RGB(255, 255, 255), /* COLOR_MENU */
    RGB(255, 255, 255), /* COLOR_WINDOW */
    RGB(0, 0, 0),       /* COLOR_WINDOWFRAME */
    RGB(0, 0, 0),       /* COLOR_MENUTEXT */
    RGB(0, 0, 0),       /* COLOR_WINDOWTEXT */
    RGB(255, 255, 255), /* COLOR_CAPTIONTEXT */
    RGB(192, 192, 192), /* COLOR_ACTIVEBORDER */
    RGB(192, 192, 192), /* COLOR_INACTIVEBORDER */
    RGB(255, 255, 255), /* COLOR_APPWORKSPACE */
    RGB(0, 0, 128),     /* COLOR_HIGHLIGHT */
    RGB(255, 255, 255), /* COLOR_HIGHLIGHTTEXT */
    RGB(192, 192, 192), /* COLOR_BTNFACE */
    RGB(128, 128, 128), /* COLOR_BTNSHADOW */
    RGB(128, 128, 128), /* COLOR_GRAYTEXT */
    RGB(0, 0, 0),       /* COLOR_BTNTEXT */
    RGB(0, 0, 0),       /* COLOR_INACTIVECAPTIONTEXT */
    RGB(255, 255, 255), /* COLOR_BTNHIGHLIGHT */
};

struct Metric {
  int index;
  int value;
};

const Metric kMetrics[] = {
    {SM_CXSCREEN, 1024}, {SM_CYSCREEN, 768},      {SM_CXVSCROLL, 17},    {SM_CYHSCROLL, 17},
    {SM_CYCAPTION, 20},  {SM_CXBORDER, 1},        {SM_CYBORDER, 1},      {SM_CXDLGFRAME, 4},
    {SM_CYDLGFRAME, 4},  {SM_CYVTHUMB, 17},       {SM_CXHTHUMB, 17},     {SM_CXICON, 32},
    {SM_CYICON, 32},     {SM_CXCURSOR, 32},       {SM_CYCURSOR, 32},     {SM_CYMENU, 18},
    {SM_CXFULLSCREEN, 1024}, {SM_CYFULLSCREEN, 748}, {SM_CYVSCROLL, 17},  {SM_CXHSCROLL, 17},
    {SM_DEBUG, 0},       {SM_SWAPBUTTON, 0},      {SM_CXMIN, 100},       {SM_CYMIN, 27},
    {SM_CXSIZE, 18},     {SM_CYSIZE, 18},         {SM_CXFRAME, 4},       {SM_CYFRAME, 4},
    {SM_CXDOUBLECLK, 4}, {SM_CYDOUBLECLK, 4},
};

} // namespace

DWORD WINAPI GetSysColor(int index) {
  if (index < 0 || index >= (int)(sizeof kSysColors / sizeof kSysColors[0]))
    return 0;
  return kSysColors[index];
}

int WINAPI GetSystemMetrics(int index) {
  for (const Metric& m : kMetrics) {
    if (m.index == index)
      return m.value;
  }
  return 0;
}

/* GetVersion (KERNEL.3): major version in the low byte, minor in the high byte: 3.10. */
UINT WINAPI GetVersion(void) {
  return 0x0A03;
}
