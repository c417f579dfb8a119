/*
 * doc_checker.h - a structural check of a control's document, for tests and fuzzing.
 *
 * A sound document: the paragraph list and every buffer and line table locked; at least
 * one paragraph; every paragraph's bytes are runs (with escLen > 0: one escape sequence of
 * escLen bytes beginning and ending with the escape byte and holding it nowhere else, then
 * characters), begin with
 * the escape byte and end with the paragraph's CR as a character; chars and length agree
 * with the bytes; length fits the block. Unless the options allow them: no run without
 * characters, and no two neighbouring runs with equal sequences.
 */
#ifndef POLYEDIT_TESTS_DOC_CHECKER_H
#define POLYEDIT_TESTS_DOC_CHECKER_H

#include <string>

#include "control/viewinfo.h"

struct DocCheckOptions {
  bool allowEmptyRuns = false;       /* two sequences in a row */
  bool allowEqualNeighbours = false; /* runs the edits did not promise to merge */
};

/* "" when the paragraph's bytes are sound, else what is wrong. */
std::string CheckParagraphBytes(const TextBuffer* buffer, BYTE escChar, WORD escLen,
                                const DocCheckOptions& options = DocCheckOptions());

/* "" when the document is sound, else the first fault found, naming its paragraph. */
std::string CheckDocument(const ViewInfo* view,
                          const DocCheckOptions& options = DocCheckOptions());

#endif /* POLYEDIT_TESTS_DOC_CHECKER_H */
