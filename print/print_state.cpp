/*
 * print_state.cpp - the library-wide print state (print_state.h).
 */
#include "print/print_state.h"

HWND cancelDialog = 0;
WORD printCancelled = 0;
int16_t taskEnableCount = 1;
