/*
 * user_display.h - where USER meets a display back end: the one small interface a real
 * screen (the X11 back end, platform/x11/) implements. Headless, no driver is set and USER
 * behaves as without a screen. A host chooses once, at start-up (HostUseDisplay).
 *
 * USER calls the driver only from the message loop: before it looks for a message it lets
 * the driver bring the screen up to date (present) and read what the display sent, which
 * the driver turns into posted messages and invalidations; when GetMessage or WaitMessage
 * finds nothing it waits in the driver until the display sends something or the next timer
 * is due. The driver finds out by itself, at each present, which top-level windows are
 * shown, their sizes and titles, and which pixels changed (Surface damage).
 */
#ifndef WIN16_USER_DISPLAY_H
#define WIN16_USER_DISPLAY_H

#include <stdint.h>

#include "windows.h"

struct UserDisplayDriver {
  /* Shows what changed since the last call: windows shown, hidden, resized or retitled,
     painted pixels, the caret's blink. */
  void (*present)(void);
  /* Reads the display's events into messages, waiting at most timeoutMs (negative: as long
     as it takes) while none has come. */
  void (*wait)(long timeoutMs);
  /* The Unicode character the keyboard layout gave the key of a key message the driver
     posted; 0 for none. */
  uint32_t (*keyCharacter)(const MSG* msg);
};

/* The driver in use, or null (headless). */
const UserDisplayDriver* UserDisplay(void);
/* Sets the driver; only the display back end calls it, once. */
void UserSetDisplay(const UserDisplayDriver* driver);

#endif /* WIN16_USER_DISPLAY_H */
