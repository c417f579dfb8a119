/*
 * editor_file.cpp - the document's file: reading UTF-8 or coded text into the control's
 * coded text, and writing it back in the format it came in, through a temporary file
 * renamed over the old one, so a failed save leaves the old file whole.
 */
#include <stdio.h>
#include <string.h>

#include "bridge.h"
#include "editor.h"
#include "polyedit.h"

namespace {

bool ReadBytes(const std::string& path, std::string* bytes, bool* missing) {
  FILE* file = fopen(path.c_str(), "rb");
  *missing = !file;
  if (!file) return false;
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, file)) > 0) bytes->append(buf, n);
  bool ok = ferror(file) == 0;
  fclose(file);
  return ok;
}

/* A file's coded text ('~' sequences) for the control's escape byte. */
std::string FromFileSequences(const std::string& fileCoded) {
  std::string out = fileCoded;
  for (size_t i = 0; i + LANGUAGE_SEQUENCE_LEN <= out.size(); i++) {
    if (LanguageOfSequence(&g_editor.fileLanguages, (const BYTE*)out.data() + i) < 0) continue;
    out[i] = out[i + 2] = (char)g_editor.languages.escChar;
    i += LANGUAGE_SEQUENCE_LEN - 1;
  }
  return out;
}

/* The control's coded text with '~' sequences and the file's line ends. A '~' that is text
   cannot be told from a sequence in a coded file: refused. */
bool ToFileSequences(const std::string& text, std::string* out, std::string* why) {
  std::string file;
  for (size_t i = 0; i < text.size(); i++) {
    char c = text[i];
    if ((BYTE)c == g_editor.languages.escChar && i + 2 < text.size()) {
      file += (char)LANGUAGE_FILE_ESC, file += text[i + 1], file += (char)LANGUAGE_FILE_ESC;
      i += LANGUAGE_SEQUENCE_LEN - 1;
    } else if ((BYTE)c == LANGUAGE_FILE_ESC) {
      return *why = "a coded file cannot hold the character ~ (at byte " + std::to_string(i) + " of the text)", false;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' && !g_editor.crlf) {
      continue;
    } else {
      file += c;
    }
  }
  *out = file;
  return true;
}

/* LF line ends made CR LF, as the control's streams separate paragraphs. */
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out.push_back('\r');
    out.push_back(text[i]);
  }
  return out;
}

/* The control's whole coded text. VM_GETTEXT leaves out an empty last paragraph with the
   CR LF before it; the plain text, which ends in CR LF just then, tells it back. */
bool ControlText(std::string* coded) {
  std::string buffer(EDITOR_MAX_TEXT + 8, '\0'), plain(EDITOR_MAX_TEXT + 8, '\0');
  if (SendMessage(g_editor.control, VM_GETTEXT, (WPARAM)buffer.size(), (LPARAM)&buffer[0]) != 0 ||
      SendMessage(g_editor.control, VM_GETPLAINTEXT, (WPARAM)plain.size(), (LPARAM)&plain[0]) != 0)
    return false;
  coded->assign(buffer.c_str());
  size_t plainLength = strlen(plain.c_str());
  if (plainLength >= 2 && plain.compare(plainLength - 2, 2, "\r\n") == 0) coded->append("\r\n");
  return true;
}

/* The control's text in the file's form: UTF-8, or coded with '~' sequences. */
bool FileForm(bool coded, std::string* out, std::string* why) {
  std::string text;
  if (!ControlText(&text)) return *why = "the control did not give its text", false;
  BridgeError error;
  if (!coded) {
    bool ok = CodedToUtf8(&g_editor.languages, text, out, &error, g_editor.crlf ? "\r\n" : "\n");
    if (!ok) *why = "the text: " + error.message;
    return ok;
  }
  return ToFileSequences(text, out, why);
}

bool WriteWhole(const std::string& path, const std::string& bytes) {
  std::string temp = path + ".saving";
  FILE* file = fopen(temp.c_str(), "wb");
  if (!file) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = fclose(file) == 0 && ok;
  if (ok && rename(temp.c_str(), path.c_str()) == 0) return true;
  remove(temp.c_str());
  return false;
}

} // namespace

bool EditorReadFile(const std::string& path, std::string* coded, std::string* why) {
  std::string bytes;
  bool missing;
  coded->clear();
  if (!ReadBytes(path, &bytes, &missing)) {
    if (missing) return true; /* a new document */
    return *why = "cannot read " + path, false;
  }
  g_editor.crlf = bytes.find("\r\n") != std::string::npos;
  g_editor.coded = LooksCoded(&g_editor.fileLanguages, bytes);
  BridgeError error;
  if (g_editor.coded) {
    *coded = FromFileSequences(WithCrLf(bytes));
  } else if (!Utf8ToCoded(&g_editor.languages, bytes, coded, &error)) {
    *coded = "";
    return *why = path + ": " + error.message, false;
  }
  if (coded->size() >= EDITOR_MAX_TEXT) {
    *why = path + " is " + std::to_string(coded->size()) + " bytes as the control holds it; the control holds fewer than " +
           std::to_string(EDITOR_MAX_TEXT);
    coded->clear();
    return false;
  }
  return true;
}

bool EditorSaveTo(const std::string& path, bool coded, std::string* why) {
  std::string bytes;
  if (!FileForm(coded, &bytes, why)) return false;
  if (!WriteWhole(path, bytes)) return *why = "cannot write " + path, false;
  return true;
}

bool EditorSave(std::string* why) {
  if (!EditorSaveTo(g_editor.path, g_editor.coded, why)) return false;
  SendMessage(g_editor.control, VM_SETMODIFY, 0, 0);
  return true;
}

std::string EditorRecoveryPath(void) {
  return g_editor.path + ".recovered";
}
