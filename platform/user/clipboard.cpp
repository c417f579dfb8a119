/*
 * clipboard.cpp - the process-wide clipboard: OpenClipboard, CloseClipboard,
 * EmptyClipboard, SetClipboardData, GetClipboardData, IsClipboardFormatAvailable,
 * EnumClipboardFormats, CountClipboardFormats, RegisterClipboardFormat,
 * GetClipboardFormatName, GetClipboardOwner.
 *
 * The clipboard holds at most one global block per format, in the order the formats were
 * set, and owns those blocks from SetClipboardData until EmptyClipboard or until the
 * format's block is replaced, when it frees them with GlobalFree. A block set under two
 * formats is one block: it is freed once, when no format holds it any more. A handle that
 * names no block is refused, since freeing it later could free a block someone else has
 * been given since. GetClipboardData returns the very handle given. A format set with
 * handle 0 is rendered on demand: GetClipboardData sends WM_RENDERFORMAT to the owner,
 * which answers with SetClipboardData.
 *
 * Only one window (or the task, with owner 0) may have it open at a time; reading and
 * writing need it open, IsClipboardFormatAvailable does not. Registered formats number
 * from 0xC000 up, one number per name whatever its letter case.
 *
 * Invariant: every nonzero handle in the list is a live block that nobody else frees.
 */
#include <string.h>
#include <strings.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel_globalmem.h"
#include "user_input.h"
#include "user_window.h"

namespace {

struct ClipEntry {
  UINT format;
  HANDLE data; /* 0 = rendered on demand */
};

struct Clipboard {
  bool open;
  HWND openedBy; /* 0 when opened for the task */
  HWND owner;    /* set by EmptyClipboard */
  std::vector<ClipEntry> entries;
};

Clipboard g_clip;

std::vector<std::string>& FormatNames() {
  static std::vector<std::string> names; /* names[k] is format 0xC000 + k */
  return names;
}

const UINT kFirstRegistered = 0xC000;

ClipEntry* Find(UINT format) {
  for (ClipEntry& e : g_clip.entries) {
    if (e.format == format)
      return &e;
  }
  return nullptr;
}

bool NeedOpen(const char* api) {
  if (!g_clip.open)
    UserWarn(api, "the clipboard is not open");
  return g_clip.open;
}

/* How many formats hold the block. */
int Holders(HANDLE data) {
  int n = 0;
  for (const ClipEntry& e : g_clip.entries)
    n += e.data == data;
  return n;
}

void FreeAll() {
  std::vector<HANDLE> freed;
  for (const ClipEntry& e : g_clip.entries) {
    if (e.data && std::find(freed.begin(), freed.end(), e.data) == freed.end()) {
      GlobalFree(e.data);
      freed.push_back(e.data);
    }
  }
  g_clip.entries.clear();
}

} // namespace

/* OpenClipboard (USER.137): FALSE when it is open already (by anyone). */
BOOL WINAPI OpenClipboard(HWND owner) {
  if (g_clip.open || (owner && !UserWindowChecked(owner, "OpenClipboard")))
    return FALSE;
  g_clip.open = true;
  g_clip.openedBy = owner;
  return TRUE;
}

BOOL WINAPI CloseClipboard(void) {
  if (!g_clip.open)
    return FALSE;
  g_clip.open = false;
  g_clip.openedBy = 0;
  return TRUE;
}

/* EmptyClipboard (USER.139): frees every block, tells the old owner (WM_DESTROYCLIPBOARD)
   and makes the window that opened the clipboard its owner. */
BOOL WINAPI EmptyClipboard(void) {
  if (!NeedOpen("EmptyClipboard"))
    return FALSE;
  HWND oldOwner = g_clip.owner;
  if (oldOwner && IsWindow(oldOwner))
    SendMessage(oldOwner, WM_DESTROYCLIPBOARD, 0, 0);
  FreeAll();
  g_clip.owner = g_clip.openedBy;
  return TRUE;
}

/* SetClipboardData (USER.141): takes ownership of data and returns it; 0 (the block stays
   the caller's) when the clipboard is not open, the format is 0 or data names no block. */
HANDLE WINAPI SetClipboardData(UINT format, HANDLE data) {
  if (!NeedOpen("SetClipboardData") || format == 0)
    return 0;
  if (data != 0 && !Win16GlobalIsBlock(data)) {
    UserWarn("SetClipboardData", "the handle names no global block");
    return 0;
  }
  if (ClipEntry* e = Find(format)) {
    HANDLE old = e->data;
    e->data = data;
    if (old && old != data && Holders(old) == 0)
      GlobalFree(old);
  } else {
    g_clip.entries.push_back(ClipEntry{format, data});
  }
  return data;
}

/* GetClipboardData (USER.142): the handle given for format, or 0 when absent or closed. */
HANDLE WINAPI GetClipboardData(UINT format) {
  if (!NeedOpen("GetClipboardData"))
    return 0;
  ClipEntry* e = Find(format);
  if (!e)
    return 0;
  if (!e->data && g_clip.owner && IsWindow(g_clip.owner)) {
    SendMessage(g_clip.owner, WM_RENDERFORMAT, (WPARAM)format, 0);
    e = Find(format);
  }
  return e ? e->data : 0;
}

BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
  return Find(format) != nullptr;
}

/* EnumClipboardFormats (USER.144): the format after `format` (0 = the first); 0 at the end
   or when the clipboard is not open. */
UINT WINAPI EnumClipboardFormats(UINT format) {
  if (!NeedOpen("EnumClipboardFormats"))
    return 0;
  std::vector<ClipEntry>& list = g_clip.entries;
  if (format == 0)
    return list.empty() ? 0 : list.front().format;
  for (size_t i = 0; i + 1 < list.size(); i++) {
    if (list[i].format == format)
      return list[i + 1].format;
  }
  return 0;
}

int WINAPI CountClipboardFormats(void) {
  return (int)g_clip.entries.size();
}

/* RegisterClipboardFormat (USER.145): 0xC000.. for a name, the same number for the same
   name in any letter case; 0 for NULL or "". */
UINT WINAPI RegisterClipboardFormat(LPCSTR name) {
  if (!name || !name[0])
    return 0;
  std::vector<std::string>& names = FormatNames();
  for (size_t k = 0; k < names.size(); k++) {
    if (strcasecmp(names[k].c_str(), name) == 0)
      return (UINT)(kFirstRegistered + k);
  }
  if (names.size() >= 0x3FFF)
    return 0;
  names.push_back(name);
  return (UINT)(kFirstRegistered + names.size() - 1);
}

/* GetClipboardFormatName (USER.146): the registered name, cut to size - 1 bytes; returns
   the bytes copied, 0 for a predefined or unknown format. */
int WINAPI GetClipboardFormatName(UINT format, LPSTR buf, int size) {
  std::vector<std::string>& names = FormatNames();
  if (format < kFirstRegistered || (size_t)(format - kFirstRegistered) >= names.size() || !buf ||
      size <= 0)
    return 0;
  const std::string& name = names[format - kFirstRegistered];
  int n = std::min((int)name.size(), size - 1);
  memcpy(buf, name.data(), (size_t)n);
  buf[n] = '\0';
  return n;
}

HWND WINAPI GetClipboardOwner(void) {
  return IsWindow(g_clip.owner) ? g_clip.owner : 0;
}

void UserClipboardForget(HWND hwnd) {
  if (g_clip.owner == hwnd)
    g_clip.owner = 0;
  if (g_clip.open && g_clip.openedBy == hwnd)
    CloseClipboard();
}
