/*
 * message_driver.h - turns an input of bytes into a session of one control: a creation
 * record and window size from the first bytes, then a sequence of operations, each one
 * or a few messages drawn from every message the control takes (keys with modifiers,
 * characters of several code pages, mouse presses, drags and double clicks under the
 * virtual clock, scroll codes, selections, coded streams well formed and malformed, text
 * replacement, the escape messages under a scripted or nonsensical parent, the clipboard
 * with foreign data, undo, resizing, fonts, read-only mode, ruled lines, reads into
 * buffers of every size, printing to the virtual printer).
 *
 * After every operation the structural check runs; after a settle operation and at the
 * end of the input the screen is painted and compared with a fresh paint. The first fault
 * ends the session and is returned, with the operations that led to it. Every input is a
 * valid session: missing bytes read as 0.
 */
#ifndef POLYEDIT_TESTS_FUZZ_DRIVER_MESSAGE_DRIVER_H
#define POLYEDIT_TESTS_FUZZ_DRIVER_MESSAGE_DRIVER_H

#include <stddef.h>
#include <stdint.h>

#include <string>

/* Figures of the runs so far. */
struct FuzzRunStats {
  long long inputs = 0;
  long long messages = 0;      /* messages sent or posted to the control */
  long long checks = 0;        /* structural checks run */
  long long settled = 0;       /* settled screens compared with a fresh paint */
  long long settledEqual = 0;  /* of them, equal */
};

/* Longest session, in operations; the rest of a longer input is ignored. */
enum { FUZZ_MAX_OPERATIONS = 160 };

/* Runs the session the input describes. RETURNS "" when every check passed, else the
   first fault, naming the operations before it. */
std::string FuzzRunOne(const uint8_t* data, size_t size, FuzzRunStats* stats);

#endif /* POLYEDIT_TESTS_FUZZ_DRIVER_MESSAGE_DRIVER_H */
