/*
 * utf8.h - strict UTF-8: decoding with the byte offset of the first fault, and encoding.
 *
 * Refused: a byte that cannot start a character, a sequence cut short, an overlong form, a
 * surrogate (U+D800..U+DFFF) and anything above U+10FFFF.
 */
#ifndef POLYEDIT_HOSTS_UTF8_H
#define POLYEDIT_HOSTS_UTF8_H

#include <stddef.h>
#include <stdint.h>

#include <string>

/* Decodes bytes into characters, each with the byte offset it starts at (offsets may be
   null). False on the first fault, with *badOffset its byte offset and nothing appended. */
bool Utf8Decode(const std::string& bytes, std::u32string* chars, std::basic_string<uint32_t>* offsets,
                size_t* badOffset);

/* Appends the UTF-8 form of u (which must be a character: below U+110000, no surrogate). */
void Utf8Append(std::string* out, uint32_t u);

#endif /* POLYEDIT_HOSTS_UTF8_H */
