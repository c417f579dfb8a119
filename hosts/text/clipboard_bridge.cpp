/*
 * clipboard_bridge.cpp - the platform clipboard and the display's CLIPBOARD
 * (clipboard_bridge.h).
 */
#include "clipboard_bridge.h"

#include <string.h>

#include "bridge.h"
#include "winhost.h"

namespace {

/* The text of a clipboard block, read up to its NUL. */
bool ReadFormat(HWND owner, UINT format, std::string* text) {
  if (!OpenClipboard(owner)) return false;
  HANDLE block = GetClipboardData(format);
  const char* bytes = block ? (const char*)GlobalLock(block) : NULL;
  // GlobalSize bounds the search in case the block has no NUL. The text is copied out now because
  // the pointer holds only while the block is locked, and the block stays the clipboard's.
  if (bytes) text->assign(bytes, strnlen(bytes, GlobalSize(block)));
  if (bytes) GlobalUnlock(block);
  CloseClipboard();
  return bytes != NULL;
}

// The caller owns the block returned and must either hand it to the clipboard or free it. The
// extra byte holds the NUL at which ReadFormat stops.
HGLOBAL BlockOf(const std::string& text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (DWORD)text.size() + 1);
  char* bytes = block ? (char*)GlobalLock(block) : NULL;
  if (!bytes) {
    if (block) GlobalFree(block);
    return 0;
  }
  memcpy(bytes, text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  return block;
}

/* The coded text without its sequences: what other programs of the platform read. */
std::string PlainOf(const LanguageTable* table, const std::string& coded) {
  std::string plain;
  for (size_t i = 0; i < coded.size(); i++) {
    // This relies on the escape byte occurring only in whole sequences, as Utf8ToCoded ensures.
    // "~R~ab" with escape '~' gives "ab"; the bytes kept are still in their own language's code
    // page.
    if ((BYTE)coded[i] == table->escChar) i += LANGUAGE_SEQUENCE_LEN - 1;
    else plain.push_back(coded[i]);
  }
  return plain;
}

} // namespace

bool PublishClipboard(HWND owner, const LanguageTable* table, UINT privateFormat, std::string* why) {
  std::string coded, utf8;
  BridgeError error;
  if (!ReadFormat(owner, privateFormat, &coded)) return *why = "nothing was copied", false;
  if (!CodedToUtf8(table, coded, &utf8, &error)) return *why = "the copied text: " + error.message, false;
  if (!HostSetClipboardUtf8(utf8.c_str())) return *why = "other programs cannot be offered the text", false;
  return true;
}

bool FetchClipboard(HWND owner, const LanguageTable* table, UINT privateFormat, std::string* why) {
  const char* utf8 = HostGetClipboardUtf8();
  // Success without touching the platform clipboard, so the paste uses what is already there.
  if (!utf8) return true;
  std::string coded;
  BridgeError error;
  if (!Utf8ToCoded(table, utf8, &coded, &error)) return *why = "the clipboard's text: " + error.message, false;
  // Both blocks are made before the clipboard is opened and emptied, so running out of memory
  // leaves its old contents in place.
  HGLOBAL privateBlock = BlockOf(coded), plainBlock = BlockOf(PlainOf(table, coded));
  bool ok = privateBlock && plainBlock && OpenClipboard(owner);
  if (ok) {
    EmptyClipboard();
    // SetClipboardData hands a block over to the system, which is why this branch returns before
    // the GlobalFree calls below.
    SetClipboardData(privateFormat, privateBlock);
    SetClipboardData(CF_TEXT, plainBlock);
    CloseClipboard();
    return true;
  }
  // Here neither block has been handed over, so both are still ours; either may be null if its
  // allocation failed.
  if (privateBlock) GlobalFree(privateBlock);
  if (plainBlock) GlobalFree(plainBlock);
  return *why = "out of memory for the clipboard", false;
}
