/*
 * bench_host.h - the benchmark's host: a frame window that is the control's parent and
 * answers its font requests with one font, one POLYEDIT control of 640 x 480 pixels (border
 * and scroll bar included, as the peer widgets are measured), a count of the control's
 * paints, and the loop that delivers what is queued.
 *
 * The control is loaded as a library and driven only through messages, as any host drives
 * it. Its text has escape sequences (escape byte '~', length 3) so that the parent chooses
 * the font: DejaVu Sans Mono with an em of 16 pixels, as in the peers.
 */
#ifndef POLYEDIT_BENCH_BENCH_HOST_H
#define POLYEDIT_BENCH_BENCH_HOST_H

#include <string>

#include "windows.h"

enum { BENCH_CONTROL_WIDTH = 640, BENCH_CONTROL_HEIGHT = 480, BENCH_MAX_TEXT = 65535 };

struct BenchHost {
  HINSTANCE library; /* POLYEDIT.DLL */
  HWND frame;        /* the parent */
  HWND control;
  HFONT font;        /* selected for every sequence */
};

/* Loads the library, creates the font, the frame and the control, shows and focuses the
   control and delivers the first paint. False, with a message on stderr, on any failure. */
bool BenchHostOpen(BenchHost* host);
void BenchHostClose(BenchHost* host);

/* WM_PAINT messages the control has handled so far. */
long BenchPaintCount(void);
/* Delivers every queued message (paints included) until the queue is empty. */
void BenchPump(void);

/* The control's plain text (CR LF between paragraphs). */
std::string BenchPlainText(const BenchHost* host);
/* Dark pixels (grey below 128) of the control's client area: shows that text was drawn. */
long BenchInkPixels(const BenchHost* host);

#endif /* POLYEDIT_BENCH_BENCH_HOST_H */
