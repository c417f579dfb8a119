/*
 * cancel_dialog.cpp - the print-cancel dialog, in dialog units. Printing replaces the
 * caption "Cancel" with the job's own caption when the dialog opens.
 */
#include "res/resources.h"

const char CancelDialogName[] = "CANCEL_DIALOG";

static const WIN16DLGITEM CancelDialogItems[] = {
  /*  x   y   cx   cy  id                style                                    class                   text */
  {3, 6, 136, 11, CANCEL_TEXT_ID, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER,
   WIN16_DLGCLASS_STATIC, "Printing..."},
  {52, 22, 37, 14, CANCEL_BUTTON_ID, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
   WIN16_DLGCLASS_BUTTON, "&Cancel"},
};

/* 0x90C80080: a visible modal-frame popup with a caption and a system menu; no menu, the
   default dialog class, no font of its own. */
const WIN16DLGDESC CancelDialogDesc = {
  WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
  22, 51, 142, 41,
  NULL, NULL, "Cancel",
  0, NULL,
  CancelDialogItems, 2,
};
