/*
 * modules.cpp - libraries as 16-bit modules: LoadLibrary, FreeLibrary, GetProcAddress,
 * GetModuleHandle, GetModuleFileName, GetModuleUsage, MakeProcInstance, FreeProcInstance,
 * and the module table that resources and USER consult.
 *
 * A module name maps to a shared object: "POLYEDIT.DLL" -> libpolyedit.so (lower-case
 * base name, extension dropped, "lib" before and ".so" after). A name that holds a slash,
 * or already ends in ".so", is used as it is. The object is looked for next to the program
 * first, then by the dynamic loader's own search (run path, LD_LIBRARY_PATH), and last next
 * to this platform library, since an installed tree keeps both libraries in one folder and
 * the loader's search for a dlopen depends on the object that calls it, which a
 * sanitizer's interception of dlopen changes.
 *
 * Invariants: every entry of the table has usage >= 1 and its own instance handle (odd,
 * 0xE003..0xEFFD, taken round-robin); the program is not in the table and is always
 * WIN16_PROGRAM_INSTANCE with usage 1. A library's LibMain runs once, when its first
 * reference is taken; its WEP runs when its last reference goes, before dlclose.
 *
 * LoadLibrary's error codes (all below 32): 0 out of memory (no instance handle free),
 * 2 file not found, 11 not a loadable shared object, 20 the library's LibMain refused.
 */
#include <dlfcn.h>
#include <link.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "kernel_debug.h"
#include "kernel_modules.h"
#include "win16mod.h"
#include "windows.h"

namespace {

const HINSTANCE kErrorOutOfMemory = 0;
const HINSTANCE kErrorFileNotFound = 2;
const HINSTANCE kErrorBadFormat = 11;
const HINSTANCE kErrorInitFailed = 20;
const WORD kFirstLibraryInstance = 0xE003;
const WORD kLastLibraryInstance = 0xEFFD;
const WORD kLibraryHeapSize = 1024;
const int kMaxUnloadListeners = 8;

typedef BOOL (*LibMainProc)(HINSTANCE, WORD, WORD, LPSTR);
typedef int (*WepProc)(int);
typedef const WIN16RESOURCE* (*ResourcesProc)(void);

struct LoadedModule {
  HINSTANCE instance;
  void* object;     /* dlopen handle */
  std::string path; /* the file loaded */
  std::string name; /* module name: upper-case base name, e.g. POLYEDIT */
  int usage;        /* LoadLibrary references, >= 1 */
};

struct ModuleTable {
  std::vector<LoadedModule> libraries;
  WORD nextInstance = kFirstLibraryInstance;
  void (*listeners[kMaxUnloadListeners])(HINSTANCE) = {};
  int listenerCount = 0;
};

ModuleTable& Modules() {
  static ModuleTable table;
  return table;
}

void* ProgramObject() {
  static void* object = dlopen(nullptr, RTLD_NOW);
  return object;
}

std::string ProgramPath() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, (size_t)n) : std::string();
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool EndsWith(const std::string& s, const char* tail) {
  size_t n = strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

std::string StripExtension(const std::string& name) {
  size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string ToCase(std::string s, bool upper) {
  for (char& ch : s) {
    if (upper && ch >= 'a' && ch <= 'z')
      ch = (char)(ch - 'a' + 'A');
    else if (!upper && ch >= 'A' && ch <= 'Z')
      ch = (char)(ch - 'A' + 'a');
  }
  return s;
}

/* "POLYEDIT.DLL" -> "libpolyedit.so"; names with a slash or ending in .so are kept. */
std::string SharedObjectName(const std::string& moduleName) {
  if (moduleName.find('/') != std::string::npos || EndsWith(moduleName, ".so"))
    return moduleName;
  return "lib" + ToCase(StripExtension(moduleName), false) + ".so";
}

/* The module name of a file or of a name asked for: upper case, no folder, no extension,
   no "lib" before a .so name. */
std::string ModuleNameOf(const std::string& fileOrName) {
  std::string base = BaseNameOf(fileOrName);
  if (EndsWith(base, ".so") && base.compare(0, 3, "lib") == 0)
    base = base.substr(3);
  return ToCase(StripExtension(base), true);
}

LoadedModule* FindLibrary(HINSTANCE inst) {
  for (LoadedModule& m : Modules().libraries)
    if (m.instance == inst)
      return &m;
  return nullptr;
}

LoadedModule* FindLibraryByObject(void* object) {
  for (LoadedModule& m : Modules().libraries)
    if (m.object == object)
      return &m;
  return nullptr;
}

/* A free instance handle, round-robin, or 0 when all are taken. */
HINSTANCE TakeInstance() {
  ModuleTable& table = Modules();
  for (int tried = 0; tried <= (kLastLibraryInstance - kFirstLibraryInstance) / 2; tried++) {
    HINSTANCE inst = table.nextInstance;
    table.nextInstance = inst < kLastLibraryInstance ? (WORD)(inst + 2) : kFirstLibraryInstance;
    if (FindLibrary(inst) == nullptr)
      return inst;
  }
  return 0;
}

bool FileExists(const std::string& path) {
  return access(path.c_str(), F_OK) == 0;
}

/* The folder of the shared object holding this code, or "" when it cannot be told. */
std::string PlatformLibraryFolder() {
  Dl_info info;
  if (dladdr((void*)&FileExists, &info) == 0 || info.dli_fname == nullptr)
    return std::string();
  std::string file = info.dli_fname;
  return file.find('/') == std::string::npos ? std::string() : FolderOf(file);
}

/* dlopens path. On failure *error is the LoadLibrary code and *why the loader's reason. */
void* OpenObjectFile(const std::string& path, HINSTANCE* error, std::string* why) {
  void* object = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (object != nullptr)
    return object;
  const char* reason = dlerror();
  bool missing = path.find('/') != std::string::npos
                     ? !FileExists(path)
                     : reason == nullptr || strstr(reason, "No such file") != nullptr;
  *error = missing ? kErrorFileNotFound : kErrorBadFormat;
  *why = reason != nullptr ? reason : "?";
  return nullptr;
}

/* dlopens a shared object found next to the program, by the loader's search, or next to
   the platform library. On failure *error is the LoadLibrary code and a warning names
   `api`. */
void* OpenSharedObject(const char* api, const std::string& file, std::string* loadedPath,
                       HINSTANCE* error) {
  std::string path = file;
  bool bareName = file.find('/') == std::string::npos;
  if (bareName) {
    std::string beside = FolderOf(ProgramPath()) + "/" + file;
    if (FileExists(beside))
      path = beside;
  }
  std::string why;
  void* object = OpenObjectFile(path, error, &why);
  if (object == nullptr && path == file && bareName && *error == kErrorFileNotFound) {
    std::string platformFolder = PlatformLibraryFolder();
    if (!platformFolder.empty() && FileExists(platformFolder + "/" + file)) {
      path = platformFolder + "/" + file;
      object = OpenObjectFile(path, error, &why);
    }
  }
  if (object == nullptr) {
    Win16Warn(api, "cannot load %s: %s", path.c_str(), why.c_str());
    return nullptr;
  }
  *loadedPath = path;
  return object;
}

/* The file a dlopen handle came from, as the loader resolved it. */
std::string ObjectPath(void* object, const std::string& fallback) {
  struct link_map* map = nullptr;
  if (dlinfo(object, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr && map->l_name != nullptr &&
      map->l_name[0] != '\0')
    return map->l_name;
  return fallback;
}

/* Runs LibMain of a module just entered in the table; true when it accepted. */
bool RunLibMain(const LoadedModule& m) {
  LibMainProc entry = (LibMainProc)dlsym(m.object, WIN16_MODULE_ENTRY_NAME);
  if (entry == nullptr)
    return true;
  char commandLine[1] = {'\0'};
  return entry(m.instance, (WORD)m.instance, kLibraryHeapSize, commandLine) != 0;
}

void RemoveLibrary(HINSTANCE inst) {
  std::vector<LoadedModule>& libs = Modules().libraries;
  for (size_t i = 0; i < libs.size(); i++) {
    if (libs[i].instance == inst) {
      void* object = libs[i].object;
      libs.erase(libs.begin() + (long)i);
      dlclose(object);
      return;
    }
  }
}

/* Runs WEP, tells the listeners, and unloads. */
void UnloadLibrary(LoadedModule& m) {
  HINSTANCE inst = m.instance;
  WepProc wep = (WepProc)dlsym(m.object, "WEP");
  if (wep != nullptr)
    wep(0);
  ModuleTable& table = Modules();
  for (int i = 0; i < table.listenerCount; i++)
    table.listeners[i](inst);
  RemoveLibrary(inst);
}

void* ObjectOf(HINSTANCE inst) {
  if (inst == 0 || inst == WIN16_PROGRAM_INSTANCE)
    return ProgramObject();
  LoadedModule* m = FindLibrary(inst);
  return m != nullptr ? m->object : nullptr;
}

} // namespace

/* LoadLibrary (KERNEL.95): the instance handle of the library (a new reference when it is
   loaded already), or an error code below 32. */
extern "C" HINSTANCE WINAPI LoadLibrary(LPCSTR name) {
  if (name == nullptr || name[0] == '\0')
    return kErrorFileNotFound;
  std::string path;
  HINSTANCE error = kErrorFileNotFound;
  void* object = OpenSharedObject("LoadLibrary", SharedObjectName(name), &path, &error);
  if (object == nullptr)
    return error;
  if (LoadedModule* known = FindLibraryByObject(object)) {
    dlclose(object); /* the table holds one dlopen reference per module */
    known->usage++;
    return known->instance;
  }
  HINSTANCE inst = TakeInstance();
  if (inst == 0) {
    dlclose(object);
    return kErrorOutOfMemory;
  }
  LoadedModule m = {inst, object, ObjectPath(object, path), ModuleNameOf(path), 1};
  Modules().libraries.push_back(m);
  if (!RunLibMain(m)) {
    RemoveLibrary(inst);
    return kErrorInitFailed;
  }
  return inst;
}

/* FreeLibrary (KERNEL.96): drops one reference; the last runs WEP (0) and unloads. */
extern "C" void WINAPI FreeLibrary(HINSTANCE lib) {
  LoadedModule* m = FindLibrary(lib);
  if (m == nullptr) {
    Win16Warn("FreeLibrary", "0x%04X is not a loaded library", (unsigned)lib);
    return;
  }
  if (--m->usage == 0)
    UnloadLibrary(*m);
}

/* GetProcAddress (KERNEL.50): an export by name, or by ordinal given as
   MAKEINTRESOURCE (n) through the module's Win16ModuleExports; null when absent. */
extern "C" FARPROC WINAPI GetProcAddress(HINSTANCE lib, LPCSTR name) {
  void* object = ObjectOf(lib);
  if (object == nullptr) {
    Win16Warn("GetProcAddress", "0x%04X is not a module", (unsigned)lib);
    return nullptr;
  }
  if (name == nullptr)
    return nullptr;
  if (IS_INTRESOURCE(name)) {
    WORD ordinal = LOWORD((DWORD)name);
    const WIN16EXPORT* exports = (const WIN16EXPORT*)dlsym(object, WIN16_MODULE_EXPORTS_NAME);
    name = nullptr;
    for (; exports != nullptr && exports->name != nullptr; exports++)
      if (exports->ordinal == ordinal)
        name = exports->name;
    if (name == nullptr)
      return nullptr;
  }
  return (FARPROC)dlsym(object, name);
}

/* GetModuleHandle (KERNEL.47): NULL gives the program; a module name ("POLYEDIT" or
   "POLYEDIT.DLL", any case) gives the loaded library of that name, else 0. */
extern "C" HMODULE WINAPI GetModuleHandle(LPCSTR name) {
  if (name == nullptr)
    return WIN16_PROGRAM_INSTANCE;
  std::string wanted = ModuleNameOf(name);
  for (const LoadedModule& m : Modules().libraries)
    if (m.name == wanted)
      return m.instance;
  if (wanted == ModuleNameOf(ProgramPath()))
    return WIN16_PROGRAM_INSTANCE;
  return 0;
}

/* GetModuleFileName (KERNEL.49): the module's file, cut to size - 1 bytes and terminated;
   returns the bytes copied, 0 for a bad instance. Instance 0 is the program. */
extern "C" int WINAPI GetModuleFileName(HINSTANCE inst, LPSTR buf, int size) {
  std::string path;
  if (inst == 0 || inst == WIN16_PROGRAM_INSTANCE) {
    path = ProgramPath();
  } else if (LoadedModule* m = FindLibrary(inst)) {
    path = m->path;
  } else {
    Win16Warn("GetModuleFileName", "0x%04X is not a module", (unsigned)inst);
    return 0;
  }
  if (buf == nullptr || size <= 0)
    return 0;
  int n = (int)path.size() < size - 1 ? (int)path.size() : size - 1;
  memcpy(buf, path.data(), (size_t)n);
  buf[n] = '\0';
  return n;
}

/* GetModuleUsage (KERNEL.48): the library's reference count; 1 for the program, 0 for a
   bad instance. */
extern "C" int WINAPI GetModuleUsage(HINSTANCE inst) {
  if (inst == WIN16_PROGRAM_INSTANCE)
    return 1;
  LoadedModule* m = FindLibrary(inst);
  return m != nullptr ? m->usage : 0;
}

/* MakeProcInstance (KERNEL.51): there are no data segments to bind, so the routine itself
   serves as its instance thunk. */
extern "C" FARPROC WINAPI MakeProcInstance(FARPROC proc, HINSTANCE inst) {
  (void)inst;
  return proc;
}

extern "C" void WINAPI FreeProcInstance(FARPROC proc) {
  (void)proc;
}

bool Win16IsInstance(HINSTANCE inst) {
  return inst == WIN16_PROGRAM_INSTANCE || FindLibrary(inst) != nullptr;
}

const WIN16RESOURCE* Win16ModuleResourceTable(HINSTANCE inst) {
  ResourcesProc table = (ResourcesProc)Win16ModuleSymbol(inst, WIN16_MODULE_RESOURCES_NAME);
  return table != nullptr ? table() : nullptr;
}

void* Win16ModuleSymbol(HINSTANCE inst, const char* name) {
  void* object = ObjectOf(inst);
  return object != nullptr && name != nullptr ? dlsym(object, name) : nullptr;
}

bool Win16OnModuleUnload(void (*listener)(HINSTANCE inst)) {
  ModuleTable& table = Modules();
  if (listener == nullptr || table.listenerCount == kMaxUnloadListeners)
    return false;
  table.listeners[table.listenerCount++] = listener;
  return true;
}

void* Win16OpenModuleFile(LPCSTR name) {
  if (name == nullptr || name[0] == '\0')
    return nullptr;
  std::string path;
  HINSTANCE error = 0;
  return OpenSharedObject("version information", SharedObjectName(name), &path, &error);
}

const WIN16RESOURCE* Win16ModuleFileResources(void* file) {
  if (file == nullptr)
    return nullptr;
  ResourcesProc table = (ResourcesProc)dlsym(file, WIN16_MODULE_RESOURCES_NAME);
  return table != nullptr ? table() : nullptr;
}

void Win16CloseModuleFile(void* file) {
  if (file != nullptr)
    dlclose(file);
}
