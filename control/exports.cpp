/*
 * exports.cpp - the module's exports by ordinal. GetProcAddress by ordinal looks the name
 * up here and then finds the symbol of that name.
 */
#include "win16mod.h"

extern "C" const WIN16EXPORT Win16ModuleExports[] = {
  {1, "WEP"},
  {2, "VIEWMGRWNDPROC"},
  {3, "CANCELDLGHANDLER"},
  {4, "ABORTPROC"},
  {5, "ENABLETASKCALLBACK"},
  {0, NULL}
};
