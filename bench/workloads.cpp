/*
 * workloads.cpp - the measured sections (see workloads.h and the peers' README).
 *
 * A keystroke is what a keyboard delivers: WM_KEYDOWN and WM_KEYUP posted to the focused
 * control, the character made by TranslateMessage, and the queue emptied afterwards, paints
 * included. Positions are character indexes: paragraph p, column c (both from 1) is
 * 1 + (p - 1) * 102 + (c - 1), since each paragraph of 100 characters ends in CR LF.
 */
#include "workloads.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "polyedit.h"
#include "workload_text.h"

namespace {

WORD IndexOf(int paragraph, int column) {
  return (WORD)(1 + (paragraph - 1) * (BENCH_PARAGRAPH_CHARS + 2) + (column - 1));
}

void Caret(const BenchHost* host, WORD index) {
  SendMessage(host->control, VM_SETSEL, 0, MAKELONG(index, index));
  BenchPump();
}

WORD KeyOf(char c) {
  return c == ' ' ? VK_SPACE : (WORD)(c - 'a' + 'A');
}

void Keystroke(const BenchHost* host, char c) {
  PostMessage(host->control, WM_KEYDOWN, KeyOf(c), 1);
  PostMessage(host->control, WM_KEYUP, KeyOf(c), (LPARAM)0xC0000001);
  BenchPump();
}

/* 2,000 characters typed in the middle of the middle paragraph. */
void Type(const BenchHost* host, int paragraphs, bool forceRepaint) {
  Caret(host, IndexOf(paragraphs / 2, BENCH_PARAGRAPH_CHARS / 2 + 1));
  BenchRng rng = {777};
  for (int i = 0; i < BENCH_TYPED; i++) {
    Keystroke(host, BenchTypedChar(&rng, i));
    if (forceRepaint) BenchForcedRepaint(host);
  }
}

void RunNothing(const BenchHost*, const std::string&) {}

void RunTyping(const BenchHost* host, const std::string&) {
  Type(host, BENCH_FULL_PARAGRAPHS, false);
}

void RunTypingRepainted(const BenchHost* host, const std::string&) {
  Type(host, BENCH_FULL_PARAGRAPHS, true);
}

void RunTypingSmall(const BenchHost* host, const std::string&) {
  Type(host, BENCH_SMALL_PARAGRAPHS, false);
}

/* A step the peers end with a forced repaint: the control repaints its whole client area
   itself after a new text or a thumb drop, so it is forced only when the step painted
   nothing (a drop where the thumb already is). */
void PaintedOnce(const BenchHost* host, long paintsBefore) {
  BenchPump();
  if (BenchPaintCount() == paintsBefore) BenchForcedRepaint(host);
}

void RunLoad(const BenchHost* host, const std::string& document) {
  long before = BenchPaintCount();
  if (SendMessage(host->control, VM_SETTEXT, 0, (LPARAM)document.c_str()) != 0) {
    fprintf(stderr, "polyedit_bench: the control refused the document\n");
    exit(1);
  }
  PaintedOnce(host, before);
}

/* Thumb positions spread evenly over 0..100, each step painted exactly once. */
void RunScroll(const BenchHost* host, const std::string&) {
  for (int i = 0; i < BENCH_SCROLL_STEPS; i++) {
    long before = BenchPaintCount();
    int position = (100 * i + (BENCH_SCROLL_STEPS - 1) / 2) / (BENCH_SCROLL_STEPS - 1);
    SendMessage(host->control, WM_VSCROLL, SB_THUMBPOSITION, MAKELONG(position, 0));
    PaintedOnce(host, before);
  }
}

void RunSearch(const BenchHost* host, const std::string&) {
  Caret(host, 1);
  for (int i = 0; i < BENCH_SEARCHES; i++)
    if (SendMessage(host->control, VM_FINDTEXT, 1, (LPARAM)kBenchNeedle) != 0) {
      fprintf(stderr, "polyedit_bench: the needle was found\n");
      exit(1);
    }
}

} // namespace

const BenchWorkload kBenchWorkloads[] = {
    {"W0e", 0, false, 0, RunNothing, "set-up without a document: the baseline of W2"},
    {"W0", BENCH_FULL_PARAGRAPHS, true, 0, RunNothing, "set-up with the document: the baseline"},
    {"W1", BENCH_FULL_PARAGRAPHS, true, BENCH_TYPED, RunTyping,
     "2,000 keystrokes, the control's own redisplay"},
    {"W1f", BENCH_FULL_PARAGRAPHS, true, BENCH_TYPED, RunTypingRepainted,
     "2,000 keystrokes, each followed by a full repaint"},
    {"W1s", BENCH_SMALL_PARAGRAPHS, true, BENCH_TYPED, RunTypingSmall,
     "2,000 keystrokes into the 1 KB document, the control's own redisplay"},
    {"W2", BENCH_FULL_PARAGRAPHS, false, 0, RunLoad, "load the 60 KB document and paint once"},
    {"W3", BENCH_FULL_PARAGRAPHS, true, 0, RunScroll, "100 thumb positions, each painted"},
    {"W4", BENCH_FULL_PARAGRAPHS, true, 0, RunSearch, "200 searches that find nothing"},
    {nullptr, 0, false, 0, nullptr, nullptr},
};

const BenchWorkload* BenchFindWorkload(const char* name) {
  for (const BenchWorkload* w = kBenchWorkloads; w->name; w++)
    if (strcmp(w->name, name) == 0) return w;
  return nullptr;
}

void BenchForcedRepaint(const BenchHost* host) {
  InvalidateRect(host->control, NULL, TRUE);
  UpdateWindow(host->control);
}
