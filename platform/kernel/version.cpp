/*
 * version.cpp - GetFileVersionInfoSize, GetFileVersionInfo, VerQueryValue over the 16-bit
 * version block.
 *
 * The block is a tree of nodes. Each node: WORD cbBlock (the node with its children),
 * WORD cbValue, the key as a NUL-terminated string padded to a 4-byte boundary, the value
 * (cbValue bytes) padded to 4, then the children, each starting on a 4-byte boundary.
 * Boundaries count from the start of the block. The root's key is "VS_VERSION_INFO" and
 * its value a VS_FIXEDFILEINFO.
 *
 * VerQueryValue trusts nothing in the block beyond its root's cbBlock: every node must lie
 * inside its parent, or the query fails.
 */
#include <string.h>

#include "kernel_modules.h"
#include "win16mod.h"
#include "windows.h"

namespace {

const char kRootKey[] = "VS_VERSION_INFO";

DWORD AlignUp4(DWORD offset) {
  return (offset + 3u) & ~3u;
}

WORD ReadWord(const BYTE* p) {
  return (WORD)(p[0] | (p[1] << 8));
}

/* One node of a block, as offsets from the block's start. */
struct VersionNode {
  DWORD start;    /* the node's first byte */
  DWORD end;      /* start + cbBlock */
  DWORD value;    /* the value's first byte */
  WORD valueSize; /* cbValue */
  DWORD children; /* the first child's place (may equal end) */
  const char* key;
};

/* Reads the node at `offset`; false when it does not fit in [offset, limit). */
bool ReadNode(const BYTE* block, DWORD offset, DWORD limit, VersionNode* node) {
  if (offset + 4 > limit)
    return false;
  WORD cbBlock = ReadWord(block + offset);
  if (cbBlock < 5 || offset + cbBlock > limit)
    return false;
  DWORD end = offset + cbBlock;
  DWORD keyEnd = offset + 4;
  while (keyEnd < end && block[keyEnd] != '\0')
    keyEnd++;
  if (keyEnd == end)
    return false;
  node->start = offset;
  node->end = end;
  node->key = (const char*)block + offset + 4;
  node->valueSize = ReadWord(block + offset + 2);
  node->value = AlignUp4(keyEnd + 1);
  if (node->value + node->valueSize > end)
    return false;
  node->children = AlignUp4(node->value + node->valueSize);
  return true;
}

/* The child of `parent` whose key is `key` (any case, `keyLen` bytes). */
bool FindChild(const BYTE* block, const VersionNode& parent, const char* key, size_t keyLen,
               VersionNode* child) {
  for (DWORD at = parent.children; at < parent.end;) {
    if (!ReadNode(block, at, parent.end, child))
      return false;
    if (strlen(child->key) == keyLen) {
      char wanted[256];
      if (keyLen >= sizeof wanted)
        return false;
      memcpy(wanted, key, keyLen);
      wanted[keyLen] = '\0';
      if (lstrcmpi(child->key, wanted) == 0)
        return true;
    }
    at = AlignUp4(child->end);
  }
  return false;
}

/* The version resource's bytes in a resource table, or null. */
const WIN16RESOURCE* VersionEntry(const WIN16RESOURCE* table) {
  const WIN16RESOURCE* found = nullptr;
  for (; table != nullptr && table->type != nullptr; table++) {
    if (!IS_INTRESOURCE(table->type) || table->type != RT_VERSION)
      continue;
    if (found == nullptr || table->name == MAKEINTRESOURCE(1))
      found = table;
  }
  return found;
}

/* Copies the version resource of a module file into out (when out is not null and holds
   it); returns its size, 0 when the file or the resource is missing. */
DWORD ReadVersionResource(LPCSTR fileName, void* out, DWORD outSize) {
  HMODULE loaded = fileName != nullptr ? GetModuleHandle(fileName) : 0;
  void* file = nullptr;
  const WIN16RESOURCE* table = nullptr;
  if (loaded != 0) {
    table = Win16ModuleResourceTable(loaded);
  } else {
    file = Win16OpenModuleFile(fileName);
    table = Win16ModuleFileResources(file);
  }
  const WIN16RESOURCE* entry = VersionEntry(table);
  DWORD size = entry != nullptr ? entry->size : 0;
  if (size != 0 && out != nullptr && outSize >= size)
    memcpy(out, entry->data, size);
  Win16CloseModuleFile(file);
  return size;
}

} // namespace

/* GetFileVersionInfoSize (VER.6): the version block's size, 0 when there is none; *handle
   is set to 0 (it means nothing here). */
extern "C" DWORD WINAPI GetFileVersionInfoSize(LPCSTR fileName, LPDWORD handle) {
  if (handle != nullptr)
    *handle = 0;
  return ReadVersionResource(fileName, nullptr, 0);
}

/* GetFileVersionInfo (VER.7): copies the version block into data. FALSE, with data
   untouched, when there is no block or len is too small for all of it. */
extern "C" BOOL WINAPI GetFileVersionInfo(LPCSTR fileName, DWORD handle, DWORD len,
                                          void FAR* data) {
  (void)handle;
  if (data == nullptr)
    return FALSE;
  DWORD size = ReadVersionResource(fileName, data, len);
  return size != 0 && len >= size ? TRUE : FALSE;
}

/* VerQueryValue (VER.11): "\\" gives the VS_FIXEDFILEINFO, "\\VarFileInfo\\Translation"
   the translation table, "\\StringFileInfo\\<lang+codepage>\\<name>" a string (its length
   with the NUL). FALSE, with *buffer null and *len 0, when the path names no value. */
extern "C" BOOL WINAPI VerQueryValue(const void FAR* block, LPCSTR subBlock, void FAR* FAR* buffer,
                                     UINT FAR* len) {
  if (buffer != nullptr)
    *buffer = nullptr;
  if (len != nullptr)
    *len = 0;
  if (block == nullptr || subBlock == nullptr || buffer == nullptr || len == nullptr)
    return FALSE;
  const BYTE* bytes = (const BYTE*)block;
  VersionNode node;
  if (!ReadNode(bytes, 0, ReadWord(bytes), &node) || strcmp(node.key, kRootKey) != 0)
    return FALSE;
  for (const char* p = subBlock; *p != '\0';) {
    if (*p == '\\') {
      p++;
      continue;
    }
    size_t keyLen = strcspn(p, "\\");
    VersionNode child;
    if (!FindChild(bytes, node, p, keyLen, &child))
      return FALSE;
    node = child;
    p += keyLen;
  }
  if (node.valueSize == 0)
    return FALSE;
  *buffer = (void*)(bytes + node.value);
  *len = node.valueSize;
  return TRUE;
}
