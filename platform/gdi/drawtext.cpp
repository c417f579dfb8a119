/*
 * drawtext.cpp - DrawText: formatted text in a rectangle, enough for dialog statics and
 * buttons.
 *
 * Supported: DT_LEFT, DT_CENTER, DT_RIGHT; DT_TOP, and with DT_SINGLELINE also DT_VCENTER and
 * DT_BOTTOM; DT_WORDBREAK (lines break after blanks when the next word would pass the right
 * edge; a word wider than the rectangle stands alone on its line); DT_EXPANDTABS (stops every
 * 8 average character widths); DT_NOPREFIX ('&' otherwise underlines the next character and
 * "&&" is one '&'); DT_NOCLIP; DT_CALCRECT; DT_EXTERNALLEADING. Without DT_SINGLELINE, CR,
 * LF and CR LF end lines.
 */
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gdi_dc.h"
#include "gdi_font.h"
#include "gdi_text.h"
#include "kernel_debug.h"

namespace {

/* The text after prefix processing, with a mark on each character to underline. */
struct Marked {
  std::string text;
  std::vector<uint8_t> underline;
};

Marked StripPrefixes(const char* s, int count, bool keepAmpersands) {
  Marked m;
  for (int i = 0; i < count; i++) {
    bool mark = false;
    if (!keepAmpersands && s[i] == '&' && i + 1 < count) {
      i++;
      mark = s[i] != '&';
    }
    m.text += s[i];
    m.underline.push_back(mark ? 1 : 0);
  }
  return m;
}

struct Line {
  size_t start; /* into Marked::text */
  size_t length;
};

struct Layout {
  const GdiFont* font;
  bool expandTabs;
};

long MeasureSpan(const Layout& lay, const std::string& text, size_t start, size_t length) {
  long x = 0;
  long tab = 8L * lay.font->metrics.tmAveCharWidth;
  for (size_t i = start; i < start + length; i++) {
    if (lay.expandTabs && text[i] == '\t' && tab > 0)
      x = (x / tab + 1) * tab;
    else
      x += GdiFontAdvance(lay.font, (BYTE)text[i]);
  }
  return x;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

/* Breaks one paragraph [start, end) into lines no wider than width where blanks allow. */
void BreakWords(const Layout& lay, const std::string& text, size_t start, size_t end, long width,
                std::vector<Line>* lines) {
  size_t lineStart = start;
  while (true) {
    size_t fit = end; /* end of the longest prefix of whole words that fits */
    size_t i = lineStart;
    while (i < end) {
      size_t wordEnd = i;
      while (wordEnd < end && !IsBlank(text[wordEnd])) wordEnd++;
      if (wordEnd > lineStart && MeasureSpan(lay, text, lineStart, wordEnd - lineStart) > width &&
          i > lineStart) {
        fit = i;
        break;
      }
      while (wordEnd < end && IsBlank(text[wordEnd])) wordEnd++;
      i = wordEnd;
    }
    size_t shown = fit; /* the blanks at a break are dropped */
    while (fit < end && shown > lineStart && IsBlank(text[shown - 1])) shown--;
    lines->push_back({lineStart, shown - lineStart});
    if (fit >= end) return;
    lineStart = fit;
  }
}

std::vector<Line> SplitLines(const Layout& lay, const std::string& text, UINT format, long width) {
  std::vector<Line> lines;
  if (format & DT_SINGLELINE) {
    lines.push_back({0, text.size()});
    return lines;
  }
  size_t start = 0;
  while (true) {
    size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') end++;
    if (format & DT_WORDBREAK)
      BreakWords(lay, text, start, end, width, &lines);
    else
      lines.push_back({start, end - start});
    if (end >= text.size()) break;
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

/* Draws one line with its left edge at x; tabs expand from x. */
void DrawLineText(GdiDC* dc, const GdiTarget* t, const Layout& lay, const Marked& m,
                  const Line& line, int x, int y, const RECT* clip) {
  GdiFont* font = GdiDCFont(dc);
  int cursor = x;
  long tab = 8L * font->metrics.tmAveCharWidth;
  for (size_t i = line.start; i < line.start + line.length; i++) {
    int advance = GdiFontAdvance(font, (BYTE)m.text[i]);
    if (lay.expandTabs && m.text[i] == '\t' && tab > 0) {
      cursor = x + (int)(((cursor - x) / tab + 1) * tab);
      continue;
    }
    GdiTextDraw(dc, t, cursor, y, &m.text[i], 1, nullptr, clip);
    if (m.underline[i]) {
      RECT bar = {(int16_t)cursor, (int16_t)(y + font->metrics.tmAscent + 1),
                  (int16_t)(cursor + advance), (int16_t)(y + font->metrics.tmAscent + 2)};
      GdiTarget local = *t;
      if (clip) GdiTargetClipTo(&local, clip);
      GdiTargetFill(&local, bar.left + t->originX, bar.top + t->originY, bar.right + t->originX,
                    bar.bottom + t->originY, R2_COPYPEN,
                    SurfacePixelFromColor(dc->state.textColor));
    }
    cursor += advance;
  }
}

int LineX(const RECT* rect, UINT format, long lineWidth) {
  long room = rect->right - rect->left;
  if (format & DT_CENTER) return (int)(rect->left + (room - lineWidth) / 2);
  if (format & DT_RIGHT) return (int)(rect->right - lineWidth);
  return rect->left;
}

int FirstLineY(const RECT* rect, UINT format, int textHeight) {
  if (!(format & DT_SINGLELINE)) return rect->top;
  if (format & DT_VCENTER) return rect->top + (rect->bottom - rect->top - textHeight) / 2;
  if (format & DT_BOTTOM) return rect->bottom - textHeight;
  return rect->top;
}

} // namespace

/* DrawText (USER.85): count -1 = NUL-terminated. Returns the height of the text, 0 on
   failure. With DT_CALCRECT nothing is drawn and rect's right and bottom grow or shrink to
   the text. */
extern "C" int WINAPI DrawText(HDC hdc, LPCSTR s, int count, LPRECT rect, UINT format) {
  GdiDC* dc = GdiDCFromHandle(hdc, "DrawText");
  if (!dc || !rect || (!s && count != 0)) return 0;
  if (count < 0) count = (int)strlen(s);
  GdiFont* font = GdiDCFont(dc);
  Layout lay = {font, (format & DT_EXPANDTABS) != 0};
  Marked m = StripPrefixes(s, count, (format & DT_NOPREFIX) != 0);
  std::vector<Line> lines = SplitLines(lay, m.text, format, rect->right - rect->left);
  int lineHeight = font->metrics.tmHeight;
  if (format & DT_EXTERNALLEADING) lineHeight += font->metrics.tmExternalLeading;
  int textHeight = lineHeight * (int)lines.size();
  if (format & DT_CALCRECT) {
    long widest = 0;
    for (const Line& line : lines)
      widest = std::max(widest, MeasureSpan(lay, m.text, line.start, line.length));
    rect->right = (int16_t)(rect->left + widest);
    rect->bottom = (int16_t)(rect->top + textHeight);
    return textHeight;
  }
  GdiTarget t;
  if (!GdiTargetOpen(dc, &t)) return 0;
  const RECT* clip = (format & DT_NOCLIP) ? nullptr : rect;
  int y = FirstLineY(rect, format, textHeight);
  for (const Line& line : lines) {
    long width = MeasureSpan(lay, m.text, line.start, line.length);
    DrawLineText(dc, &t, lay, m, line, LineX(rect, format, width), y, clip);
    y += lineHeight;
  }
  return textHeight;
}
