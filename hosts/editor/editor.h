/*
 * editor.h - what the files of the editor share: its windows, its document's file, its
 * languages and the message the status line shows.
 *
 * The frame holds three children: the language bar on top, the POLYEDIT control in the
 * middle and the status line at the bottom. The control works in the standard languages with
 * the escape byte 0x1B, so '~' is ordinary text; coded files on disk use '~' (languages.h).
 */
#ifndef POLYEDIT_EDITOR_H
#define POLYEDIT_EDITOR_H

#include <string>

#include "language_fonts.h"
#include "languages.h"
#include "windows.h"

#define EDITOR_MAX_TEXT 60000 /* the control's text limit: the text stays below it */
#define EDITOR_CONTROL_ID 100

struct Editor {
  HWND frame;
  HWND bar;                /* the language bar */
  HWND control;            /* the POLYEDIT control */
  HWND status;             /* the status line */
  std::string path;        /* the document's file */
  bool coded;              /* the file is coded text, not UTF-8 */
  bool crlf;               /* the file's lines end in CR LF */
  LanguageTable languages; /* escape byte 0x1B */
  LanguageTable fileLanguages; /* escape byte '~', for coded files */
  LanguageFonts fonts;
  LanguageFonts printFonts; /* the same at the printer's 300 dots per inch */
  UINT privateFormat;      /* the control's coded clipboard format */
  std::string message;     /* the status line's last message */
  bool finding;            /* typed characters go to the search pattern */
  std::u32string pattern;  /* what Find looks for */
};

extern Editor g_editor;

/* ---- editor_file.cpp ---- */
/* Reads the document into coded text for the control. False with a message (naming the
   byte offset of bad UTF-8 or of a character no language holds, or the length the control
   cannot hold) in *why; a missing file is an empty new document. */
bool EditorReadFile(const std::string& path, std::string* coded, std::string* why);
/* Writes the control's text to the document's file in its format, whole or not at all. */
bool EditorSave(std::string* why);
/* Writes the control's text as UTF-8 to path; used when the display is lost. */
bool EditorSaveTo(const std::string& path, bool coded, std::string* why);
/* Where a lost display leaves the document: the file's name with ".recovered" added. */
std::string EditorRecoveryPath(void);

/* ---- editor_commands.cpp: one routine a command ---- */
/* Handles the editor's own keys in a WM_KEYDOWN or WM_SYSKEYDOWN bound for the control;
   true when the key was a command (the message is then not dispatched). */
bool EditorCommandKey(const MSG* msg);
/* A typed character beyond ASCII, or any while finding. */
void EditorTypeCharacter(uint32_t u, LPARAM keyData);
void EditorApplyLanguage(int language);
void EditorShowMessage(const std::string& message);

/* ---- editor_panes.cpp: the language bar and the status line ---- */
bool EditorRegisterPanes(void);
void EditorUpdatePanes(void);

/* ---- editor_script.cpp: scripted keys for headless runs ---- */
/* Plays a key script: characters type themselves; {Name} is a key, {Ctrl+K}, {Shift+K},
   {Alt+K} hold a modifier (Name: Enter, Back, Delete, Left, Right, Up, Down, Home, End,
   PgUp, PgDn, Tab, Escape, F3, a letter or a digit). False for an unknown name. */
bool EditorPlayKeys(const std::string& script, std::string* why);
/* Takes every queued message through the editor's dispatch. */
void EditorPump(void);
/* One message as the editor's loop handles it. */
void EditorDispatch(MSG* msg);

#endif /* POLYEDIT_EDITOR_H */
