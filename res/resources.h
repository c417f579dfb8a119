/*
 * resources.h - the module's resources, kept here in readable form and built into their
 * 16-bit binary layouts when the platform first asks for them:
 *   cursor group 10000 (RT_CURSOR 1): the read-only hand, 32 x 32, hot spot at its fingertip;
 *   dialog "CANCEL_DIALOG": the print-cancel dialog;
 *   version 1: file and product version, the project's version (polyedit_version.h).
 */
#ifndef POLYEDIT_RES_RESOURCES_H
#define POLYEDIT_RES_RESOURCES_H

#include "win16res.h"

/* The hand: 32 rows of 32 characters, '#' black, '.' white, ' ' clear. */
extern const char* const HandCursorRows[WIN16_CURSOR_PIXELS];
enum { HAND_CURSOR_HOTSPOT_X = 12, HAND_CURSOR_HOTSPOT_Y = 4, HAND_CURSOR_IMAGE_ID = 1 };

/* The cancel dialog's template. */
extern const WIN16DLGDESC CancelDialogDesc;
extern const char CancelDialogName[]; /* "CANCEL_DIALOG" */
enum { CANCEL_TEXT_ID = 0xFFFF, CANCEL_BUTTON_ID = IDCANCEL };

/* The version block. */
extern const WIN16VERSIONDESC VersionDesc;
enum { VERSION_RESOURCE_ID = 1 };

#endif /* POLYEDIT_RES_RESOURCES_H */
