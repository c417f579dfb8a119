/*
 * utf8.cpp - strict UTF-8 decoding and encoding (utf8.h).
 */
#include "utf8.h"

namespace {

/* The length a lead byte announces and the bits it carries; 0 for a byte no character
   starts with (a continuation byte, 0xF8 and above, or 0xC0/0xC1 which only begin
   overlong forms). */
int LeadLength(uint8_t b, uint32_t* bits) {
  if (b < 0x80) return *bits = b, 1;
  if (b >= 0xC2 && b <= 0xDF) return *bits = b & 0x1F, 2;
  if (b >= 0xE0 && b <= 0xEF) return *bits = b & 0x0F, 3;
  if (b >= 0xF0 && b <= 0xF4) return *bits = b & 0x07, 4;
  return 0;
}

/* The smallest character each length may carry (below it the form is overlong). */
const uint32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};

/* Decodes the character at bytes[at]; its length, or 0 when the bytes there are no
   character. */
int DecodeOne(const std::string& bytes, size_t at, uint32_t* u) {
  uint32_t value;
  int length = LeadLength((uint8_t)bytes[at], &value);
  if (length == 0 || at + length > bytes.size()) return 0;
  for (int k = 1; k < length; k++) {
    uint8_t b = (uint8_t)bytes[at + k];
    if ((b & 0xC0) != 0x80) return 0;
    value = (value << 6) | (b & 0x3F);
  }
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return 0;
  *u = value;
  return length;
}

} // namespace

bool Utf8Decode(const std::string& bytes, std::u32string* chars,
                std::basic_string<uint32_t>* offsets, size_t* badOffset) {
  std::u32string decoded;
  std::basic_string<uint32_t> at;
  for (size_t i = 0; i < bytes.size();) {
    uint32_t u;
    int length = DecodeOne(bytes, i, &u);
    if (length == 0) {
      *badOffset = i;
      return false;
    }
    decoded.push_back((char32_t)u);
    at.push_back((uint32_t)i);
    i += length;
  }
  chars->append(decoded);
  if (offsets) offsets->append(at);
  return true;
}

void Utf8Append(std::string* out, uint32_t u) {
  if (u < 0x80) {
    out->push_back((char)u);
  } else if (u < 0x800) {
    out->push_back((char)(0xC0 | (u >> 6)));
    out->push_back((char)(0x80 | (u & 0x3F)));
  } else if (u < 0x10000) {
    out->push_back((char)(0xE0 | (u >> 12)));
    out->push_back((char)(0x80 | ((u >> 6) & 0x3F)));
    out->push_back((char)(0x80 | (u & 0x3F)));
  } else {
    out->push_back((char)(0xF0 | (u >> 18)));
    out->push_back((char)(0x80 | ((u >> 12) & 0x3F)));
    out->push_back((char)(0x80 | ((u >> 6) & 0x3F)));
    out->push_back((char)(0x80 | (u & 0x3F)));
  }
}
