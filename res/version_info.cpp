/*
 * version_info.cpp - the version block: the project's version (polyedit_version.h) as
 * file and product version MAJOR.MINOR.PATCH.0, a 16-bit Windows library, one string table
 * in U.S. English with the Windows ANSI code page.
 */
#include "polyedit_version.h"
#include "res/resources.h"

/* The fixed block's two 32-bit halves of a version MAJOR.MINOR.PATCH.0. */
#define VERSION_MS (((DWORD)POLYEDIT_VERSION_MAJOR << 16) | (DWORD)POLYEDIT_VERSION_MINOR)
#define VERSION_LS ((DWORD)POLYEDIT_VERSION_PATCH << 16)

static const WIN16VERSTRING VersionStrings[] = {
  {"FileDescription", "Multiple-Language Edit Controls"},
  {"FileVersion", POLYEDIT_VERSION_STRING},
  {"InternalName", "POLYEDIT"},
  {"LegalTrademarks", ""},
  {"OriginalFilename", "POLYEDIT.DLL"},
  {"ProductName", "POLYEDIT"},
  {"ProductVersion", POLYEDIT_VERSION_STRING},
};

const WIN16VERSIONDESC VersionDesc = {
  VERSION_MS, VERSION_LS,  /* file version */
  VERSION_MS, VERSION_LS,  /* product version */
  VS_FFI_FILEFLAGSMASK, 0, /* no flags */
  VOS_DOS_WINDOWS16, VFT_DLL, VFT2_UNKNOWN,
  "040904E4",
  VersionStrings, (int)(sizeof(VersionStrings) / sizeof(VersionStrings[0])),
  0x0409, 1252,
};
