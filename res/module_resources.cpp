/*
 * module_resources.cpp - Win16ModuleResources: the module's resource table. The binary
 * resources are built once, on the first request, into buffers of the library's data
 * segment, and stay there until the library is unloaded. A resource that cannot be built
 * is left out of the table.
 */
#include "control/library.h"
#include "res/resources.h"
#include "win16mod.h"

enum { DIALOG_BUFFER_BYTES = 256, VERSION_BUFFER_BYTES = 1024, TABLE_ENTRIES = 5 };

static BYTE CursorData[WIN16_CURSOR_BYTES];
static BYTE CursorGroupData[WIN16_CURSOR_GROUP_BYTES];
static BYTE DialogData[DIALOG_BUFFER_BYTES];
static BYTE VersionData[VERSION_BUFFER_BYTES];
static WIN16RESOURCE ResourceTable[TABLE_ENTRIES];
static int TableBuilt = 0;

/* Appends an entry when size is nonzero (the builder succeeded). */
static void AddResource(int FAR* count, LPCSTR type, LPCSTR name, const void* data,
                        DWORD size) {
  if (size == 0) return;
  WIN16RESOURCE FAR* entry = &ResourceTable[(*count)++];
  entry->type = type;
  entry->name = name;
  entry->data = data;
  entry->size = size;
}

static void BuildResourceTable(void) {
  int count = 0;
  DWORD size = Win16BuildCursor(HandCursorRows, HAND_CURSOR_HOTSPOT_X, HAND_CURSOR_HOTSPOT_Y,
                                CursorData, sizeof(CursorData));
  AddResource(&count, RT_CURSOR, MAKEINTRESOURCE(HAND_CURSOR_IMAGE_ID), CursorData, size);
  size = size != 0 ? Win16BuildCursorGroup(HAND_CURSOR_IMAGE_ID, CursorGroupData,
                                           sizeof(CursorGroupData))
                   : 0;
  AddResource(&count, RT_GROUP_CURSOR, MAKEINTRESOURCE(READONLY_CURSOR_ID), CursorGroupData, size);
  size = Win16BuildDialog(&CancelDialogDesc, DialogData, sizeof(DialogData));
  AddResource(&count, RT_DIALOG, CancelDialogName, DialogData,
              size <= sizeof(DialogData) ? size : 0);
  size = Win16BuildVersionInfo(&VersionDesc, VersionData, sizeof(VersionData));
  AddResource(&count, RT_VERSION, MAKEINTRESOURCE(VERSION_RESOURCE_ID), VersionData,
              size <= sizeof(VersionData) ? size : 0);
  ResourceTable[count].type = NULL; /* end of the table */
}

extern "C" const WIN16RESOURCE* Win16ModuleResources(void) {
  if (!TableBuilt) {
    BuildResourceTable();
    TableBuilt = 1;
  }
  return ResourceTable;
}
