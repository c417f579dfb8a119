/*
 * version_info.cpp - the version block: 3.0.0.0, a 16-bit Windows library, one string
 * table in U.S. English with the Windows ANSI code page.
 */
#include "res/resources.h"

static const WIN16VERSTRING VersionStrings[] = {
  {"FileDescription", "Multiple-Language Edit Controls"},
  {"FileVersion", "3.0.0"},
  {"InternalName", "POLYEDIT"},
  {"LegalTrademarks", ""},
  {"OriginalFilename", "POLYEDIT.DLL"},
  {"ProductName", "POLYEDIT"},
  {"ProductVersion", "3.0.0"},
};

const WIN16VERSIONDESC VersionDesc = {
  0x00030000UL, 0x00000000UL, /* file version 3.0.0.0 */
  0x00030000UL, 0x00000000UL, /* product version 3.0.0.0 */
  VS_FFI_FILEFLAGSMASK, 0,    /* no flags */
  VOS_DOS_WINDOWS16, VFT_DLL, VFT2_UNKNOWN,
  "040904E4",
  VersionStrings, (int)(sizeof(VersionStrings) / sizeof(VersionStrings[0])),
  0x0409, 1252,
};
