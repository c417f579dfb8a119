/*
 * editor_commands.cpp - the editor's commands, one routine each, and the keys that give them:
 *
 *   Ctrl+S save            Ctrl+Z undo              Ctrl+X cut     Ctrl+C copy    Ctrl+V paste
 *   Ctrl+F find            F3 find the next         Ctrl+P print to FILE.pdf       Ctrl+Q quit
 *   Ctrl+1 ... Ctrl+6 (and Alt+1 ... Alt+6) the language of the selection or at the caret
 *   Shift+Del, Ctrl+Ins, Shift+Ins, Alt+Backspace: cut, copy, paste, undo as well
 *
 * Cut and copy also offer the text to other programs on the display's CLIPBOARD as UTF-8;
 * paste takes the text another program offers there first (clipboard_bridge.h).
 */
#include <string.h>

#include "bridge.h"
#include "clipboard_bridge.h"
#include "editor.h"
#include "polyedit.h"
#include "typing.h"
#include "utf8.h"

namespace {

// The high bit of GetKeyState means held. The low bit is the toggle state, so testing the whole
// value would take a released key for a held one.
bool Down(int vk) {
  return (GetKeyState(vk) & 0x8000) != 0;
}

// Shows done on success, or why with a beep on failure; callers that only fail pass "" for done.
void Report(bool ok, const std::string& done, const std::string& why) {
  EditorShowMessage(ok ? done : why);
  if (!ok) MessageBeep(0);
}

void Save(void) {
  std::string why;
  Report(EditorSave(&why), "Saved " + g_editor.path, "Not saved: " + why);
}

// Asks the control first, so that a press with nothing to undo gives a message, without a beep,
// and sends no VM_UNDO.
void Undo(void) {
  if (!SendMessage(g_editor.control, VM_CANUNDO, 0, 0)) return EditorShowMessage("Nothing to undo");
  SendMessage(g_editor.control, VM_UNDO, 0, 0);
}

// message is VM_CUT or VM_COPY, and any result but 0 counts as failure. The control acts before
// the text is published, so when PublishClipboard fails the cut or copy has still been done; hence
// the milder message without a beep.
void Copy(UINT message) {
  if (SendMessage(g_editor.control, message, 0, 0) != 0) return Report(false, "", "Nothing was copied");
  std::string why;
  if (!PublishClipboard(g_editor.frame, &g_editor.languages, g_editor.privateFormat, &why))
    EditorShowMessage("Copied here only: " + why);
}

// The fetch must come before VM_PASTE, which would otherwise miss the text another program offers.
// When the fetch fails, the control is not asked to paste and the document stays as it was.
void Paste(void) {
  std::string why;
  if (!FetchClipboard(g_editor.frame, &g_editor.languages, g_editor.privateFormat, &why))
    return Report(false, "", "Not pasted: " + why);
  SendMessage(g_editor.control, VM_PASTE, 0, 0);
}

// The PDF's name is added to the whole path, so notes.txt prints to notes.txt.pdf. The printer DC
// is deleted before the status is looked at, so a failed print releases it too.
void Print(void) {
  std::string pdf = g_editor.path + ".pdf";
  HDC printer = CreateDC("VPRINTER", "PDF", pdf.c_str(), NULL);
  if (!printer) return Report(false, "", "No printer");
  PrintParams params = {g_editor.frame, g_editor.path.c_str(), "Printing", 75, 75, 75, 75};
  LRESULT status = SendMessage(g_editor.control, VM_PRINT, (WPARAM)printer, (LPARAM)(const PrintParams FAR*)&params);
  DeleteDC(printer);
  Report(status == 0, "Printed to " + pdf, "Not printed (status " + std::to_string(status) + ")");
}

/* The pattern in the bytes of one language's code page; false when no one language holds
   all of it. */
bool PatternBytes(std::string* bytes) {
  // Languages are tried in table order and the first that holds every character wins. The bytes
  // are cleared for each try, or those of a language that failed halfway would stay in front.
  // After false they may hold part of a pattern and must not be used.
  for (int k = 0; k < g_editor.languages.count; k++) {
    bytes->clear();
    size_t i = 0;
    for (; i < g_editor.pattern.size(); i++) {
      int b = LanguageByteOf(&g_editor.languages, k, g_editor.pattern[i]);
      if (b < 0) break;
      bytes->push_back((char)b);
    }
    if (i == g_editor.pattern.size()) return true;
  }
  return false;
}

// The pattern is needed in two forms: single code page bytes for the control, and UTF-8 for the
// messages. Only a result of exactly 1 counts as found.
void FindNext(void) {
  std::string bytes, shown;
  for (char32_t u : g_editor.pattern) Utf8Append(&shown, u);
  if (!PatternBytes(&bytes)) return Report(false, "", "No one language holds all of \"" + shown + "\"");
  bool found = SendMessage(g_editor.control, VM_FINDTEXT, 0, (LPARAM)bytes.c_str()) == 1;
  Report(found, "Found \"" + shown + "\"", "\"" + shown + "\" not found");
}

/* Find mode: typed keys edit the pattern; Enter searches, Escape leaves. */
bool FindKey(WPARAM vk) {
  // Keys not used here, Back on an empty pattern among them, return false and go on through the
  // other command tests.
  if (!g_editor.finding) return false;
  if (vk == VK_RETURN || vk == VK_ESCAPE) {
    // Only the flag is cleared. The pattern stays, so F3 can repeat the search after Enter or
    // Escape; the next Ctrl+F empties it.
    g_editor.finding = false;
    if (vk == VK_RETURN) FindNext();
    else EditorShowMessage("");
  } else if (vk == VK_BACK && !g_editor.pattern.empty()) {
    g_editor.pattern.pop_back();
  } else {
    return false;
  }
  EditorUpdatePanes();
  return true;
}

// Called only with Ctrl held alone. vk is a virtual-key code, which for a letter is its capital,
// so 'S' matches whatever the Caps Lock state.
bool ControlKey(WPARAM vk) {
  switch (vk) {
  case 'S': Save(); return true;
  case 'Z': Undo(); return true;
  case 'X': Copy(VM_CUT); return true;
  case 'C': Copy(VM_COPY); return true;
  case 'V': Paste(); return true;
  case 'P': Print(); return true;
  // Posted, not sent, so this key is finished before the frame handles the close.
  case 'Q': PostMessage(g_editor.frame, WM_CLOSE, 0, 0); return true;
  case 'F':
    g_editor.finding = true;
    g_editor.pattern.clear();
    EditorUpdatePanes();
    return true;
  case VK_INSERT: Copy(VM_COPY); return true;
  }
  // The table's count limits the digits: with six languages '1' to '6' pass, and '3' gives index
  // 2.
  if (vk >= '1' && vk < '1' + g_editor.languages.count) {
    EditorApplyLanguage((int)(vk - '1'));
    return true;
  }
  return false;
}

// The commands return nothing, so the comma supplies the true that marks the key as used. Cut,
// paste and undo need their one modifier alone, while F3 and Alt with a digit also work with Shift
// down.
bool OtherKey(const MSG* msg, bool ctrl, bool shift, bool alt) {
  WPARAM vk = msg->wParam;
  if (shift && !ctrl && !alt && vk == VK_DELETE) return Copy(VM_CUT), true;
  if (shift && !ctrl && !alt && vk == VK_INSERT) return Paste(), true;
  if (alt && !ctrl && !shift && vk == VK_BACK) return Undo(), true;
  if (alt && !ctrl && vk >= '1' && vk < '1' + g_editor.languages.count) return EditorApplyLanguage((int)(vk - '1')), true;
  if (!ctrl && !alt && vk == VK_F3) return FindNext(), true;
  return false;
}

/* Whether every character of the coded range keeps its identity in the language's code
   page, so only the sequence needs to change. */
bool SameBytes(const std::u32string& chars, int language, const std::string& coded, std::string* recoded) {
  bool same = true;
  recoded->clear();
  BYTE sequence[LANGUAGE_SEQUENCE_LEN];
  LanguageSequence(&g_editor.languages, language, sequence);
  recoded->append((const char*)sequence, LANGUAGE_SEQUENCE_LEN);
  for (char32_t u : chars) {
    // Each new paragraph gets the language sequence again after its CR LF.
    if (u == '\n') {
      recoded->append("\r\n");
      recoded->append((const char*)sequence, LANGUAGE_SEQUENCE_LEN);
      continue;
    }
    int b = LanguageByteOf(&g_editor.languages, language, u);
    // An empty *recoded tells the caller that the language lacks a character. In the other false
    // result it holds at least the first sequence, so the two cannot be confused.
    if (b < 0) return *recoded = "", false;
    recoded->push_back((char)b);
  }
  std::string plainCoded;
  // Sequences are left out of both sides, so only text bytes are compared. If "a" is the same byte
  // in both languages, both sides reduce to that byte and a change of sequence is enough. The
  // loop's own i++ steps over the last byte of a sequence.
  for (size_t i = 0; i < coded.size(); i++) {
    if ((BYTE)coded[i] == g_editor.languages.escChar) i += LANGUAGE_SEQUENCE_LEN - 1;
    else plainCoded.push_back(coded[i]);
  }
  std::string plainRecoded;
  for (size_t i = 0; i < recoded->size(); i++) {
    if ((BYTE)(*recoded)[i] == g_editor.languages.escChar) i += LANGUAGE_SEQUENCE_LEN - 1;
    else plainRecoded.push_back((*recoded)[i]);
  }
  same = plainCoded == plainRecoded;
  return same;
}

// Takes one of three ways by what SameBytes finds: equal bytes get a new language in place,
// differing bytes are replaced by recoded text, and a character the language lacks leaves the
// selection untouched.
void ApplyToSelection(int language, WORD start, WORD end) {
  std::string coded(EDITOR_MAX_TEXT + 8, '\0'), utf8, recoded;
  SendMessage(g_editor.control, VM_GETSELCODED, (WPARAM)coded.size(), (LPARAM)&coded[0]);
  // Cuts the zero-filled buffer down to the text; without this the trailing zeros would be decoded
  // as characters.
  coded.resize(strlen(coded.c_str()));
  BridgeError error;
  std::u32string chars;
  size_t bad;
  if (!CodedToUtf8(&g_editor.languages, coded, &utf8, &error) || !Utf8Decode(utf8, &chars, nullptr, &bad))
    return Report(false, "", "The selection cannot be read: " + error.message);
  const char* name = g_editor.languages.languages[language].name;
  if (SameBytes(chars, language, coded, &recoded)) {
    BYTE sequence[LANGUAGE_SEQUENCE_LEN];
    LanguageSequence(&g_editor.languages, language, sequence);
    // The range has its start in the low word and its end in the high word: 3 to 8 is 0x00080003.
    RangeEscapeInfo info = {(DWORD)MAKELONG(start, end), (LPCSTR)sequence};
    SendMessage(g_editor.control, VM_SETRANGEESCAPE, 0, (LPARAM)(const RangeEscapeInfo FAR*)&info);
  } else if (!recoded.empty()) {
    SendMessage(g_editor.control, VM_REPLACESEL, 0, (LPARAM)recoded.c_str());
  } else {
    return Report(false, "", std::string(name) + " cannot hold every character of the selection; nothing changed");
  }
  EditorShowMessage(std::string("Selection in ") + name);
}

} // namespace

// The message stays until another replaces it. While finding, the status line shows the pattern in
// its place.
void EditorShowMessage(const std::string& message) {
  g_editor.message = message;
  EditorUpdatePanes();
}

// language is an index from 0 and must be below the table's count; the callers check this. Equal
// ends of the selection mean a bare caret, and then only the language of the typing to come is
// set.
void EditorApplyLanguage(int language) {
  DWORD sel = (DWORD)SendMessage(g_editor.control, VM_GETSEL, 0, 0);
  WORD start = LOWORD(sel), end = HIWORD(sel);
  if (start != end) return ApplyToSelection(language, start, end);
  BYTE sequence[LANGUAGE_SEQUENCE_LEN];
  LanguageSequence(&g_editor.languages, language, sequence);
  SendMessage(g_editor.control, VM_SETESCAPE, 0, (LPARAM)(const BYTE FAR*)sequence);
  EditorShowMessage(std::string("Typing in ") + g_editor.languages.languages[language].name);
}

// While finding, the character joins the pattern and the control is not touched.
void EditorTypeCharacter(uint32_t u, LPARAM keyData) {
  if (g_editor.finding) {
    g_editor.pattern.push_back((char32_t)u);
    return EditorUpdatePanes();
  }
  int result = TypeCharacter(g_editor.control, &g_editor.languages, u, keyData, nullptr);
  if (result == TYPING_NOT_HELD) {
    char code[16];
    // At least four hex digits, so 0x416 reads U+0416.
    wsprintf(code, "U+%04lX", (unsigned long)u);
    Report(false, "", std::string(code) + " is in none of the languages' code pages; it was not typed");
  } else if (result == TYPING_REFUSED) {
    Report(false, "", "The control refused the language the character needs");
  }
  EditorUpdatePanes();
}

// EditorDispatch calls this before TranslateMessage, so a key used as a command does not also type
// a character. Find mode is asked first, or Enter and Back would act on the document instead of
// the pattern.
bool EditorCommandKey(const MSG* msg) {
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return false;
  bool ctrl = Down(VK_CONTROL), shift = Down(VK_SHIFT), alt = Down(VK_MENU);
  if (FindKey(msg->wParam)) return true;
  if (ctrl && !shift && !alt && ControlKey(msg->wParam)) return true;
  return OtherKey(msg, ctrl, shift, alt);
}
