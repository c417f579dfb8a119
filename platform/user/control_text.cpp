/*
 * control_text.cpp - the text of the built-in controls as they draw it: an '&' marks the
 * next character as the control's mnemonic and is not drawn; "&&" draws one '&'.
 */
#include "user_dialog.h"

std::string UserStripMnemonics(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] == '&' && i + 1 < text.size())
      i++;
    else if (text[i] == '&')
      continue;
    out += text[i];
  }
  return out;
}
