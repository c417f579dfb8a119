/*
 * win16mod.h - what a module (a shared object loaded with LoadLibrary, or the program
 * itself) provides so that the platform can treat it as a 16-bit library.
 *
 * A module defines, with C linkage:
 *   BOOL FAR PASCAL LibMain(HINSTANCE inst, WORD dataSeg, WORD heapSize, LPSTR cmdLine);
 *       the entry routine, run by LoadLibrary (1 = loaded, 0 = refuse to load);
 *   int FAR PASCAL WEP(int exitCode);
 *       run by FreeLibrary of the last reference;
 *   const WIN16EXPORT Win16ModuleExports[];
 *       its exports by ordinal, ending with {0, NULL}; GetProcAddress by ordinal looks the
 *       name up here, then finds the symbol;
 *   const WIN16RESOURCE* Win16ModuleResources(void);
 *       optional: its resources, ending with an entry whose type is NULL.
 * In C++ a const object has internal linkage: define the table as
 *   extern "C" { extern const WIN16EXPORT Win16ModuleExports[]; const WIN16EXPORT Win16ModuleExports[] = {...}; }
 * or GetProcAddress by ordinal cannot find it. A program that provides resources or exports
 * for GetModuleHandle(NULL) must export its symbols (linker flag -rdynamic).
 * A resource's type and name are either strings or MAKEINTRESOURCE numbers. Resource data
 * has the binary layout of the 16-bit resource formats (dialog templates, cursor groups and
 * cursors, version blocks).
 */
#ifndef WIN16_WIN16MOD_H
#define WIN16_WIN16MOD_H

#include "windows.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct tagWIN16EXPORT {
  WORD ordinal;
  const char* name;
} WIN16EXPORT;

typedef struct tagWIN16RESOURCE {
  LPCSTR type;
  LPCSTR name;
  const void* data;
  DWORD size;
} WIN16RESOURCE;

#define WIN16_MODULE_ENTRY_NAME "LibMain"
#define WIN16_MODULE_EXPORTS_NAME "Win16ModuleExports"
#define WIN16_MODULE_RESOURCES_NAME "Win16ModuleResources"

#ifdef __cplusplus
}
#endif

#endif /* WIN16_WIN16MOD_H */
