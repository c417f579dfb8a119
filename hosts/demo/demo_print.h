/*
 * demo_print.h - printing the demo's document on the virtual printer: to one PDF when the
 * output name ends in .pdf, else to one PNG per page (the page number added to the name).
 */
#ifndef POLYEDIT_DEMO_PRINT_H
#define POLYEDIT_DEMO_PRINT_H

#include "windows.h"

/* Prints the document of control, whose parent frame owns the cancel dialog, with one-inch
   margins, and says where it went. The frame's parent procedure must answer
   VPM_SELECTPRINTFONT with DemoSelectPrintLanguage. False, with a message, when the job
   failed. */
bool DemoPrint(HWND frame, HWND control, const char* output);

#endif /* POLYEDIT_DEMO_PRINT_H */
