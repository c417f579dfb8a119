/*
 * instance_checker.cpp - the structural check of a whole control (see instance_checker.h).
 */
#include "support/instance_checker.h"

#include <string.h>

#include <set>

#include "control/instance.h"
#include "layout/viewwindow.h"
#include "store/doc_checker.h"
#include "store/doc_positions.h"
#include "store/document.h"
#include "store/line_table.h"
#include "store/stream_insert.h"
#include "winhost.h"

namespace {

// Checks a whole control between operations and returns the first fault as text, or an empty
// string. CheckInstance fetches the control's record and runs the checks in order: document and
// line tables, caret and selection, undo record, visible rows, a comparison with a layout made
// from scratch, and the balance of memory blocks and GDI objects. Later checks index paragraphs
// and lines that earlier ones have verified, so the order matters. TakeInstanceBaseline must be
// called before the control is created, as the balance counts only what came after it;
// CheckReleased uses the same baseline once the control is gone.
std::string PosText(TextPos pos) {
  return "(" + std::to_string(TextPosPara(pos)) + ", " + std::to_string(TextPosColumn(pos)) + ")";
}

/* 1 when pos names a paragraph and a column in 1..chars + extra. */
bool InDocument(const ViewInfo* view, TextPos pos, WORD extra) {
  WORD para = TextPosPara(pos), column = TextPosColumn(pos);
  if (para == 0 || para > ParagraphCount(view) || column == 0) return false;
  return column <= (DWORD)ParagraphChars(view, para) + extra;
}

/* A wrapped paragraph's lines add up to it; a marked one's re-wrap column is held by a
   line of its old table (or is 1, which needs none). */
std::string CheckLineTable(const Paragraph* paragraph) {
  const BlockArray* lines = &paragraph->lines;
  if (lines->count > lines->capacity) return "line count beyond capacity";
  // A paragraph waiting to be wrapped still has its old line table, so its counts may differ from
  // the text. Only the column where wrapping resumes is looked up, and the remaining checks are
  // skipped.
  if (paragraph->needsWrap != 0) {
    WORD first = 1;
    if (paragraph->needsWrap != 1 && LineOfColumn(lines, paragraph->needsWrap, &first) == 0)
      return "re-wrap column " + std::to_string(paragraph->needsWrap) + " is on no line";
    return "";
  }
  if (paragraph->lineCount != lines->count)
    return "lineCount " + std::to_string(paragraph->lineCount) + " but " +
           std::to_string(lines->count) + " lines";
  // The sum is wider than the 16-bit line lengths, so a damaged table cannot wrap round to the
  // right total.
  DWORD sum = 0;
  for (WORD line = 1; line <= lines->count; line++) {
    WORD chars = LineChars(lines, line);
    if (chars == 0) return "line " + std::to_string(line) + " without characters";
    sum += chars;
  }
  if (sum != paragraph->text.chars)
    return "lines hold " + std::to_string(sum) + " characters of " +
           std::to_string(paragraph->text.chars);
  return "";
}

std::string CheckDocumentPart(const ViewInfo* view) {
  // This comes first because the checks after it read paragraph bytes, which are reachable only
  // while the document is locked.
  if (view->allLocked != 1) return "document not marked locked";
  DocCheckOptions options;
  options.allowEmptyRuns = true;       /* the editing code leaves some; harmless */
  options.allowEqualNeighbours = true;
  std::string fault = CheckDocument(view, options);
  if (!fault.empty()) return "document: " + fault;
  for (WORD p = 1; p <= ParagraphCount(view); p++) {
    fault = CheckLineTable(DocParagraph(view, p));
    if (!fault.empty()) return "paragraph " + std::to_string(p) + ": " + fault;
  }
  return "";
}

bool WellFormedSequence(const BYTE* sequence, const EscapeSpec& escapes) {
  return sequence != nullptr && IsWellFormedEscape(sequence, escapes.escChar, escapes.escLen);
}

std::string CheckCaretAndSelection(HWND control, const ViewInfo* view) {
  const CaretInfo& caret = view->caret;
  // At a line end the caret is kept on the line's last character and counts as one column further.
  // In a paragraph of 5 characters, CR included, column 4 at line end gives 5 and passes; column 5
  // at line end gives 6 and is a fault.
  WORD column = TextPosColumn(caret.pos) + (caret.atLineEnd != 0 ? 1 : 0);
  if (!InDocument(view, caret.pos, 0) || column > ParagraphChars(view, TextPosPara(caret.pos)))
    return "caret " + PosText(caret.pos) + (caret.atLineEnd ? " at line end" : "") +
           " outside the document";
  if (view->escSpec.escLen != 0 && !WellFormedSequence(caret.esc, view->escSpec))
    return "caret's sequence malformed";
  // Without escapes there must be neither a pointer nor a block for a sequence.
  if (view->escSpec.escLen == 0 && (caret.esc != nullptr || caret.escHandle != 0))
    return "caret holds a sequence without escapes";
  if (view->sel.active != 0) {
    // The end may lie one column past the last character because it is exclusive: a selection that
    // takes in the CR of a 5 character paragraph ends at column 6. Start and end may not be equal,
    // so an active selection is never empty.
    if (!InDocument(view, view->sel.start, 0) || !InDocument(view, view->sel.end, 1))
      return "selection " + PosText(view->sel.start) + " - " + PosText(view->sel.end) +
             " outside the document";
    if (CompareTextPos(view->sel.start, view->sel.end) >= 0)
      return "selection " + PosText(view->sel.start) + " - " + PosText(view->sel.end) +
             " not in order";
  }
  // The check expects the mouse to be at rest; run in the middle of a drag, it reports a fault.
  if (view->dragging != 0) return "a drag is still marked";
  if (GetCapture() == control) return "the control still holds the capture";
  return "";
}

/* The saved text: a live block of at least textLen bytes whose last one is the NUL. */
std::string CheckSavedText(const UndoRecord& undo) {
  if (undo.textHandle == 0) return undo.textLen == 0 ? "" : "text length without saved text";
  DWORD size = GlobalSize(undo.textHandle);
  // textLen counts the NUL, so 0 together with a block is a fault, and ruling it out here keeps
  // the index textLen - 1 below in range. The block may be larger than textLen, as GlobalAlloc can
  // round sizes up.
  if (undo.textLen == 0 || size < undo.textLen)
    return "saved text of " + std::to_string(undo.textLen) + " bytes in a block of " +
           std::to_string(size);
  const char* text = (const char*)GlobalLock(undo.textHandle);
  if (text == nullptr) return "saved text cannot be locked";
  bool ends = text[undo.textLen - 1] == '\0';
  // The last byte is read before this unlock, and the lock taken here is given back so that the
  // check leaves the block's lock count as it was.
  GlobalUnlock(undo.textHandle);
  return ends ? "" : "saved text does not end with its NUL";
}

std::string CheckUndo(const ViewInfo* view) {
  const UndoRecord& undo = view->undo;
  std::string range = PosText(undo.start) + " - " + PosText(undo.end);
  // Kind 1 marks inserted text with an inclusive end, so equal positions mean one character. Kind
  // 2 marks the single place where text was removed, so both positions must be equal and the
  // removed text must be there. Kind 0 must have both positions cleared.
  switch (undo.kind) {
    case 0:
      if (undo.start != 0 || undo.end != 0) return "empty undo record with " + range;
      break;
    case 1:
      if (!InDocument(view, undo.start, 0) || !InDocument(view, undo.end, 0) ||
          CompareTextPos(undo.start, undo.end) > 0)
        return "undo insertion " + range + " is not text of the document";
      break;
    case 2:
      if (!InDocument(view, undo.start, 0) || undo.start != undo.end)
        return "undo deletion at " + range + " is not a place in the document";
      if (undo.textHandle == 0) return "undo deletion without saved text";
      break;
    default: return "undo kind " + std::to_string(undo.kind);
  }
  std::string text = CheckSavedText(undo);
  return text.empty() ? "" : "undo: " + text;
}

/* The window's rows as stored: on line boundaries, counted and placed. */
std::string CheckWindowRows(const ViewInfo* view) {
  TextPos top = view->viewTop, bottom = view->viewBottom;
  if (!InDocument(view, top, 0) || !InDocument(view, bottom, 0) ||
      CompareTextPos(top, bottom) > 0)
    return "window " + PosText(top) + " - " + PosText(bottom) + " not in the document";
  // Counts rows across all paragraphs of the window, so the position expected of a line depends on
  // the lines before it and not on its number in its own paragraph.
  DWORD rows = 0;
  for (WORD p = TextPosPara(top); p <= TextPosPara(bottom); p++) {
    const Paragraph* paragraph = DocParagraph(view, p);
    if (paragraph->needsWrap != 0) return "paragraph " + std::to_string(p) + " in the window unwrapped";
    WORD firstColumn = 1;
    WORD firstLine = p == TextPosPara(top) ? LineOfColumn(&paragraph->lines, TextPosColumn(top), &firstColumn) : 1;
    if (p == TextPosPara(top) && firstColumn != TextPosColumn(top))
      return "viewTop " + PosText(top) + " not at a line start";
    WORD lastLine = paragraph->lines.count;
    if (p == TextPosPara(bottom)) {
      lastLine = LineOfColumn(&paragraph->lines, TextPosColumn(bottom), &firstColumn);
      // viewBottom names the last character of a line, so a line that starts at column 6 with 5
      // characters must give 6 + 5 - 1 = 10.
      if (lastLine == 0 ||
          firstColumn + LineChars(&paragraph->lines, lastLine) - 1 != TextPosColumn(bottom))
        return "viewBottom " + PosText(bottom) + " not at a line end";
    }
    for (WORD line = firstLine; line <= lastLine; line++, rows++) {
      POINT origin = {-1, -1};
      LineOrigin(&paragraph->lines, line, &origin);
      // Rows count from 0 here: with a top margin of 4 and a line height of 16, the third row must
      // stand at 4 + 2 x 16 = 36.
      if (origin.x != view->caret.leftMargin ||
          origin.y != view->caret.topMargin + (LONG)rows * view->lineHeight)
        return "row " + std::to_string(rows + 1) + " placed at (" + std::to_string(origin.x) +
               ", " + std::to_string(origin.y) + ")";
    }
  }
  if (rows != view->viewLines || rows > view->pageLines)
    return "window of " + std::to_string(rows) + " rows but viewLines " +
           std::to_string(view->viewLines) + ", pageLines " + std::to_string(view->pageLines);
  return "";
}

/* Copies the bytes of every paragraph of from into the empty-but-one document to. */
bool CopyParagraphs(const ViewInfo* from, ViewInfo* to) {
  for (WORD p = 1; p <= ParagraphCount(from); p++) {
    if (DocInsertParagraph(to, 0) != 0) return false;
    const TextBuffer& src = DocParagraph(from, p)->text;
    // The paragraph just inserted is taken to be the last one, so the copies keep the order of the
    // source.
    TextBuffer* dst = &DocParagraph(to, ParagraphCount(to))->text;
    // Room must be made before the copy, since reserving can move the block; dst->data is
    // therefore read only afterwards.
    if (TextBufferReserve(dst, src.length) != 0) return false;
    memcpy(dst->data, src.data, src.length);
    dst->length = src.length;
    dst->chars = src.chars;
  }
  // Paragraph 1 is the one the new document started with. It goes last, so the document is never
  // without a paragraph while it is being filled.
  DocDeleteParagraph(to, 1);
  return true;
}

std::string CompareWithFresh(const ViewInfo* view, const ViewInfo* fresh) {
  if (fresh->viewBottom != view->viewBottom || fresh->viewLines != view->viewLines ||
      fresh->viewTop != view->viewTop)
    return "window " + PosText(view->viewTop) + " - " + PosText(view->viewBottom) + " (" +
           std::to_string(view->viewLines) + " rows), a fresh layout " +
           PosText(fresh->viewTop) + " - " + PosText(fresh->viewBottom) + " (" +
           std::to_string(fresh->viewLines) + ")";
  // Only the paragraphs in the window are compared, since those outside it may still be waiting to
  // be wrapped in either document.
  for (WORD p = TextPosPara(view->viewTop); p <= TextPosPara(view->viewBottom); p++) {
    const BlockArray* mine = &DocParagraph(view, p)->lines;
    const BlockArray* theirs = &DocParagraph(fresh, p)->lines;
    bool same = mine->count == theirs->count;
    // The loop stops at the first difference and does not start when the counts differ, so no line
    // is read that one of the tables lacks.
    for (WORD line = 1; same && line <= mine->count; line++)
      same = LineChars(mine, line) == LineChars(theirs, line);
    if (!same) return "paragraph " + std::to_string(p) + " wrapped otherwise than afresh";
  }
  return "";
}

/* Lays a copy of the document out from scratch from the same viewTop and compares. */
std::string CheckFreshLayout(HWND control, const ViewInfo* view) {
  ViewInfo fresh;
  // Clearing the record first leaves the fields that are not copied below, such as the undo record
  // and the selection, empty in the copy.
  memset(&fresh, 0, sizeof fresh);
  fresh.escSpec = view->escSpec;
  fresh.tabWidth = view->tabWidth;
  fresh.caret = view->caret;
  fresh.lineHeight = view->lineHeight;
  fresh.pageLines = view->pageLines;
  fresh.wrapWidth = view->wrapWidth;
  fresh.maxText = view->maxText;
  if (DocInit(&fresh, &fresh.escSpec, view->defEsc, &fresh.tabWidth) != 0)
    return "the fresh document cannot be built";
  std::string fault;
  if (LockDocument(&fresh) != 0 || !CopyParagraphs(view, &fresh)) {
    fault = "the fresh document cannot be filled";
  } else {
    // Layout starts from the same top position as the control, so any difference comes from the
    // wrapping and not from scrolling.
    fresh.viewTop = fresh.viewBottom = view->viewTop;
    POINT origin = {view->caret.leftMargin, view->caret.topMargin};
    if (LayoutView(&fresh, control, (WORD)view->wrapWidth, view->pageLines, view->lineHeight,
                   origin, LAYOUT_FULL) != 0)
      fault = "a fresh layout from viewTop " + PosText(view->viewTop) + " fails";
    else
      fault = CompareWithFresh(view, &fresh);
  }
  // The copy is freed whether or not filling and layout succeeded. CheckBalance runs after this
  // and would otherwise count the copy's blocks as the control's.
  DocFree(&fresh);
  return fault;
}

/* Blocks the record owns: itself, the sequence copies, the document, the snapshot buffer
   and the saved undo text. */
int OwnedBlocks(HWND control, const ViewInfo* view) {
  int blocks = GetWindowWord(control, 0) != 0 ? 1 : 0;
  blocks += (view->caret.escHandle != 0) + (view->defEscHandle != 0);
  // Each comparison adds 0 or 1, so a handle counts once when it is set. A new block held by the
  // record must be added to this function, or the balance reports it as a leak.
  blocks += (view->lineSnapHandle != 0) + (view->undo.textHandle != 0);
  blocks += view->paras.handle != 0 ? 1 : 0;
  for (WORD p = 1; p <= ParagraphCount(view); p++) {
    const Paragraph* paragraph = DocParagraph(view, p);
    blocks += (paragraph->text.handle != 0) + (paragraph->lines.handle != 0);
  }
  return blocks;
}

std::string CheckBalance(HWND control, const ViewInfo* view, const InstanceBaseline& baseline) {
  // Blocks on the clipboard are left out here and in the baseline, because text that was cut or
  // copied belongs to the clipboard and not to the control.
  int blocks = HostGlobalBlocksInUse() - baseline.blocks - ClipboardBlocks();
  int owned = OwnedBlocks(control, view);
  if (blocks != owned)
    return std::to_string(blocks) + " global blocks in use for the control, which owns " +
           std::to_string(owned);
  int gdi = HostGdiObjectsInUse() - baseline.gdiObjects;
  // The rule pen is the only GDI object a control may keep between operations; a font, brush or
  // device context object left over shows up as a difference.
  int pens = view->rulePen != 0 ? 1 : 0;
  if (gdi != pens)
    return std::to_string(gdi) + " GDI objects in use for the control, which owns " +
           std::to_string(pens);
  return "";
}

std::string RunChecks(HWND control, const ViewInfo* view, const InstanceBaseline& baseline,
                      const InstanceCheckOptions& options) {
  std::string fault = CheckDocumentPart(view);
  if (fault.empty()) fault = CheckCaretAndSelection(control, view);
  if (fault.empty()) fault = CheckUndo(view);
  // Without a valid layout or with a page of no lines, the stored rows mean nothing, so both
  // window checks are skipped. The fresh layout is tried only when the stored rows are sound.
  if (fault.empty() && view->layoutValid != 0 && view->pageLines != 0) {
    fault = CheckWindowRows(view);
    if (fault.empty() && options.checkLayout) fault = CheckFreshLayout(control, view);
  }
  if (fault.empty() && options.checkBalance) fault = CheckBalance(control, view, baseline);
  return fault;
}

} // namespace

InstanceBaseline TakeInstanceBaseline() {
  InstanceBaseline baseline;
  // With 12 blocks in use and 2 of them on the clipboard the baseline is 10, so replacing the
  // clipboard's contents later does not disturb the balance.
  baseline.blocks = HostGlobalBlocksInUse() - ClipboardBlocks();
  baseline.gdiObjects = HostGdiObjectsInUse();
  return baseline;
}

int ClipboardBlocks() {
  if (!OpenClipboard(0)) return 0;
  // A set, because several formats can return the same handle, and that block must count once.
  std::set<HANDLE> handles;
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
    HANDLE data = GetClipboardData(format);
    if (data != 0) handles.insert(data);
  }
  CloseClipboard();
  return (int)handles.size();
}

std::string CheckInstance(HWND control, const InstanceBaseline& baseline,
                          const InstanceCheckOptions& options) {
  const ViewInfo* view = GetViewInfo(control);
  if (view == nullptr) return "no instance record";
  // The checks allocate and lock memory themselves. Suspending the armed host failures keeps those
  // from striking the checker; the matching call with 0 must follow on every path, which is why
  // RunChecks returns its fault as a string.
  HostFailSuspend(1);
  std::string fault = RunChecks(control, view, baseline, options);
  HostFailSuspend(0);
  return fault;
}

std::string CheckReleased(const InstanceBaseline& baseline) {
  HostFailSuspend(1);
  // Both differences must be exactly 0. A negative number is reported too and means that fewer
  // blocks exist than when the baseline was taken.
  int blocks = HostGlobalBlocksInUse() - ClipboardBlocks() - baseline.blocks;
  int gdi = HostGdiObjectsInUse() - baseline.gdiObjects;
  HostFailSuspend(0);
  if (blocks == 0 && gdi == 0) return "";
  return std::to_string(blocks) + " global blocks and " + std::to_string(gdi) +
         " GDI objects left behind";
}
