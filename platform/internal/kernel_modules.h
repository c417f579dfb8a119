/*
 * kernel_modules.h - what other platform areas use of the module table.
 *
 * Instance handles (one per loaded module, the same value serves as its module handle)
 * come from the odd values 0xE001..0xEFFD of the 0xC001..0xFFFF space; the program itself
 * is always WIN16_PROGRAM_INSTANCE and the one task WIN16_TASK_HANDLE. USER takes its
 * cursor and menu handles from elsewhere in that space.
 */
#ifndef WIN16_KERNEL_MODULES_H
#define WIN16_KERNEL_MODULES_H

#include "win16mod.h"
#include "windows.h"

#define WIN16_PROGRAM_INSTANCE ((HINSTANCE)0xE001)
#define WIN16_TASK_HANDLE ((HTASK)0xEFFF)

/* True when inst is the program's instance or a loaded library's. */
bool Win16IsInstance(HINSTANCE inst);

/* The module's resource table (its Win16ModuleResources()), or null when it has none or
   inst is no instance. Instance 0 means the program. */
const WIN16RESOURCE* Win16ModuleResourceTable(HINSTANCE inst);

/* dlsym in the module of inst (0 = the program); null when absent. */
void* Win16ModuleSymbol(HINSTANCE inst, const char* name);

/* Called with the instance of a library just before its last reference goes and it is
   unloaded (after its WEP ran). At most 8 listeners; false when there is no room. */
bool Win16OnModuleUnload(void (*listener)(HINSTANCE inst));

/* Opens a module file for reading its resources only: the name is mapped and searched as
   LoadLibrary does, but LibMain does not run and no instance is made. A module loaded
   already is opened again (the loader shares it). Null when the file cannot be loaded. */
void* Win16OpenModuleFile(LPCSTR name);
/* The resource table of an object from Win16OpenModuleFile, or null. */
const WIN16RESOURCE* Win16ModuleFileResources(void* file);
void Win16CloseModuleFile(void* file);

#endif /* WIN16_KERNEL_MODULES_H */
