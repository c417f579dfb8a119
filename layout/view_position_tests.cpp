/*
 * view_position_tests.cpp - where a position lies relative to the view window and to its
 * paragraph's ends.
 */
#include "layout/viewwindow.h"

#include "store/document.h"

int ViewTest(const ViewInfo FAR* view, TextPos pos) {
  if (CompareTextPos(pos, view->viewTop) < 0) return -1;
  if (CompareTextPos(pos, view->viewBottom) > 0) return 1;
  return 0;
}

int ParaStartTest(TextPos pos) {
  if (TextPosColumn(pos) != 1) return -1;
  return TextPosPara(pos) == 1 ? 0 : 1;
}

int ParaEndTest(const ViewInfo FAR* view, TextPos pos) {
  WORD para = TextPosPara(pos);
  WORD count = ParagraphCount(view);
  if (para == 0 || para > count || TextPosColumn(pos) != ParagraphChars(view, para)) return -1;
  return para == count ? 0 : 1;
}
