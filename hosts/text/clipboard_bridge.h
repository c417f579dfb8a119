/*
 * clipboard_bridge.h - the platform clipboard, where controls put coded text under a
 * private format, bridged to the display's CLIPBOARD, where other programs read and write
 * UTF-8 (winhost.h).
 */
#ifndef POLYEDIT_HOSTS_CLIPBOARD_BRIDGE_H
#define POLYEDIT_HOSTS_CLIPBOARD_BRIDGE_H

#include <string>

#include "languages.h"
#include "windows.h"

/* After a control's copy or cut: the coded text under privateFormat, as UTF-8, offered to
   other programs. False (message in *why) when there is none, it does not convert, or no
   display is in use. */
bool PublishClipboard(HWND owner, const LanguageTable* table, UINT privateFormat, std::string* why);

/* Before a control's paste: text another program owns on the display's CLIPBOARD, coded,
   put on the platform clipboard under privateFormat (and as plain CF_TEXT). True when the
   platform clipboard is ready for the paste (also when no other program offers text: it
   keeps what it has); false with *why when the text cannot be coded (nothing is pasted). */
bool FetchClipboard(HWND owner, const LanguageTable* table, UINT privateFormat, std::string* why);

#endif /* POLYEDIT_HOSTS_CLIPBOARD_BRIDGE_H */
