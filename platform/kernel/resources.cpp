/*
 * resources.cpp - FindResource, LoadResource, LockResource, FreeResource, SizeofResource
 * over the table a module gives with Win16ModuleResources().
 *
 * A found resource gets an HRSRC (odd values 0xF001..0xFFFF), the same one each time the
 * same entry is found. Loading it gives a read-only global handle on the module's own
 * bytes (nothing is copied); loading it again gives the same handle and counts, and
 * FreeResource uncounts, dropping the handle at zero. When a library is unloaded every
 * HRSRC and handle of its resources goes with it.
 *
 * Names and types are either MAKEINTRESOURCE numbers or strings; a string "#123" means the
 * number 123, and strings compare without regard to letter case.
 */
#include <stdlib.h>

#include <vector>

#include "kernel_debug.h"
#include "kernel_globalmem.h"
#include "kernel_modules.h"
#include "win16mod.h"
#include "windows.h"

namespace {

const WORD kFirstResourceHandle = 0xF001;
const unsigned kMaxFoundResources = (0x10000 - kFirstResourceHandle) / 2;

struct FoundResource {
  HINSTANCE instance;          /* 0 = free slot */
  const WIN16RESOURCE* entry;  /* in the module's table */
  HGLOBAL loaded;              /* read-only handle while loaded, else 0 */
  int loadCount;               /* LoadResource calls not yet freed */
};

std::vector<FoundResource>& Found() {
  static std::vector<FoundResource> found;
  return found;
}

HRSRC HandleOfIndex(size_t i) {
  return (HRSRC)(kFirstResourceHandle + 2 * i);
}

FoundResource* LookUp(HRSRC res) {
  if (res < kFirstResourceHandle || (res & 1) == 0)
    return nullptr;
  size_t i = (size_t)(res - kFirstResourceHandle) / 2;
  if (i >= Found().size() || Found()[i].instance == 0)
    return nullptr;
  return &Found()[i];
}

HINSTANCE ProgramIfZero(HINSTANCE inst) {
  return inst == 0 ? WIN16_PROGRAM_INSTANCE : inst;
}

/* A resource name as a number (true, *number set) or a string. "#123" is the number. */
bool NameAsNumber(LPCSTR name, WORD* number) {
  if (IS_INTRESOURCE(name)) {
    *number = LOWORD((DWORD)name);
    return true;
  }
  if (name[0] != '#')
    return false;
  char* end = nullptr;
  unsigned long n = strtoul(name + 1, &end, 10);
  if (end == name + 1 || *end != '\0' || n > 0xFFFF)
    return false;
  *number = (WORD)n;
  return true;
}

bool SameName(LPCSTR a, LPCSTR b) {
  if (a == nullptr || b == nullptr)
    return false;
  WORD na = 0, nb = 0;
  bool aNumber = NameAsNumber(a, &na);
  bool bNumber = NameAsNumber(b, &nb);
  if (aNumber || bNumber)
    return aNumber && bNumber && na == nb;
  return lstrcmpi(a, b) == 0;
}

/* The HRSRC of an entry, found before or new; 0 when no handle is left. */
HRSRC HandleOfEntry(HINSTANCE inst, const WIN16RESOURCE* entry) {
  std::vector<FoundResource>& found = Found();
  size_t freeSlot = found.size();
  for (size_t i = 0; i < found.size(); i++) {
    if (found[i].instance == inst && found[i].entry == entry)
      return HandleOfIndex(i);
    if (found[i].instance == 0 && freeSlot == found.size())
      freeSlot = i;
  }
  if (freeSlot == found.size()) {
    if (found.size() == kMaxFoundResources)
      return 0;
    found.push_back(FoundResource());
  }
  found[freeSlot] = FoundResource{inst, entry, 0, 0};
  return HandleOfIndex(freeSlot);
}

/* The found resource behind res, checked against the instance it is used with. */
FoundResource* LookUpForInstance(HINSTANCE inst, HRSRC res, const char* api) {
  FoundResource* r = LookUp(res);
  if (r == nullptr || r->instance != ProgramIfZero(inst)) {
    Win16Warn(api, "0x%04X is not a resource of instance 0x%04X", (unsigned)res, (unsigned)inst);
    return nullptr;
  }
  return r;
}

/* Forgets every resource of a library being unloaded. */
void DropModuleResources(HINSTANCE inst) {
  for (FoundResource& r : Found()) {
    if (r.instance != inst)
      continue;
    if (r.loaded != 0)
      Win16GlobalDropReadOnly(r.loaded);
    r = FoundResource();
  }
}

const bool g_listening = Win16OnModuleUnload(DropModuleResources);

} // namespace

/* FindResource (KERNEL.60): the resource of that name and type in the module of inst
   (0 = the program), or 0. */
extern "C" HRSRC WINAPI FindResource(HINSTANCE inst, LPCSTR name, LPCSTR type) {
  (void)g_listening;
  inst = ProgramIfZero(inst);
  if (!Win16IsInstance(inst)) {
    Win16Warn("FindResource", "0x%04X is not an instance", (unsigned)inst);
    return 0;
  }
  if (name == nullptr || type == nullptr)
    return 0;
  const WIN16RESOURCE* entry = Win16ModuleResourceTable(inst);
  for (; entry != nullptr && entry->type != nullptr; entry++)
    if (SameName(entry->type, type) && SameName(entry->name, name))
      return HandleOfEntry(inst, entry);
  return 0;
}

/* LoadResource (KERNEL.61): a read-only global handle on the resource's bytes (the same
   handle while it stays loaded), or 0. */
extern "C" HGLOBAL WINAPI LoadResource(HINSTANCE inst, HRSRC res) {
  FoundResource* r = LookUpForInstance(inst, res, "LoadResource");
  if (r == nullptr)
    return 0;
  if (r->loaded == 0) {
    r->loaded = Win16GlobalWrapReadOnly(r->entry->data, r->entry->size);
    if (r->loaded == 0)
      return 0;
  }
  r->loadCount++;
  return r->loaded;
}

/* LockResource (KERNEL.62): the resource's first byte; null for a handle that is not a
   loaded resource. Counts a lock like GlobalLock (UnlockResource undoes it). */
extern "C" void FAR* WINAPI LockResource(HGLOBAL res) {
  if (!Win16GlobalIsReadOnly(res)) {
    Win16Warn("LockResource", "0x%04X is not a loaded resource", (unsigned)res);
    return nullptr;
  }
  return GlobalLock(res);
}

/* FreeResource (KERNEL.63): uncounts one LoadResource; 0 on success, nonzero when res is
   not a loaded resource. */
extern "C" BOOL WINAPI FreeResource(HGLOBAL res) {
  for (FoundResource& r : Found()) {
    if (r.instance == 0 || r.loaded != res || res == 0)
      continue;
    if (--r.loadCount == 0) {
      Win16GlobalDropReadOnly(r.loaded);
      r.loaded = 0;
    }
    return FALSE;
  }
  Win16Warn("FreeResource", "0x%04X is not a loaded resource", (unsigned)res);
  return TRUE;
}

/* SizeofResource (KERNEL.65): the resource's size in bytes, 0 for a bad HRSRC. */
extern "C" DWORD WINAPI SizeofResource(HINSTANCE inst, HRSRC res) {
  FoundResource* r = LookUpForInstance(inst, res, "SizeofResource");
  return r != nullptr ? r->entry->size : 0;
}
