/*
 * print_job.h - printing the whole document on a printer DC the host supplies.
 */
#ifndef POLYEDIT_PRINT_PRINT_JOB_H
#define POLYEDIT_PRINT_PRINT_JOB_H

#include "control/viewinfo.h"

struct PrintParams;

/* VM_PRINT: RETURNS 0 printed; -2, -3, -6 or -7 as the job failed or was cancelled. */
LRESULT HandlePrint(HWND hwnd, ViewInfo FAR* view, HDC printerDC,
                    const struct PrintParams FAR* params);

#endif /* POLYEDIT_PRINT_PRINT_JOB_H */
