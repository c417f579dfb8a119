/*
 * format.cpp - wsprintf and wvsprintf, the original's formatting subset.
 *
 *   %[-][#][0][width][.precision][l]type   type: d i u x X c s;   %% writes one %.
 *
 * Without `l` a number is a 16-bit argument: it arrives promoted to int and is cut to 16
 * bits here (so %d of 0xFFFF is -1, %u of it 65535); with `l` it is 32 bits. `#` puts 0x
 * (0X for X) before a nonzero hexadecimal number; `0` pads numbers with zeros after the
 * sign or prefix; a precision is the least number of digits of a number and the most
 * characters taken from a string. %s of a null pointer writes nothing, and so does %c of 0
 * (padding apart). An unknown type letter is written as itself.
 *
 * Output stops at 1,023 characters and is always terminated, so it fills at most 1,024
 * bytes; the result is the number of characters written, NUL not counted.
 */
#include <stdarg.h>

#include "windows.h"

namespace {

const int kOutputMax = 1023; /* characters, the terminating NUL not counted */

struct FormatOut {
  LPSTR text;
  int length; /* characters written so far, <= kOutputMax */
};

void Put(FormatOut& out, char ch) {
  if (out.length < kOutputMax)
    out.text[out.length++] = ch;
}

void PutRepeated(FormatOut& out, char ch, int count) {
  for (int i = 0; i < count; i++)
    Put(out, ch);
}

struct FormatSpec {
  bool leftAlign;  /* - */
  bool alternate;  /* # */
  bool zeroPad;    /* 0 */
  bool isLong;     /* l */
  int width;       /* 0 = none */
  int precision;   /* -1 = none */
  char type;       /* the conversion letter, or 0 at the end of the format */
};

int ReadDecimal(LPCSTR& p) {
  int n = 0;
  while (*p >= '0' && *p <= '9') {
    if (n < 10000)
      n = n * 10 + (*p - '0');
    p++;
  }
  return n;
}

/* Reads the conversion after a %; p is left after the type letter. */
FormatSpec ParseSpec(LPCSTR& p) {
  FormatSpec spec = {false, false, false, false, 0, -1, 0};
  for (;; p++) {
    if (*p == '-')
      spec.leftAlign = true;
    else if (*p == '#')
      spec.alternate = true;
    else if (*p == '0')
      spec.zeroPad = true;
    else
      break;
  }
  spec.width = ReadDecimal(p);
  if (*p == '.') {
    p++;
    spec.precision = ReadDecimal(p);
  }
  if (*p == 'l' || *p == 'L') {
    spec.isLong = true;
    p++;
  }
  spec.type = *p;
  if (*p != '\0')
    p++;
  return spec;
}

/* Writes prefix + zeros + body padded to the conversion's width. */
void PutField(FormatOut& out, const FormatSpec& spec, const char* prefix, int prefixLen,
              int zeros, const char* body, int bodyLen) {
  int padding = spec.width - (prefixLen + zeros + bodyLen);
  if (padding < 0)
    padding = 0;
  if (!spec.leftAlign && !spec.zeroPad)
    PutRepeated(out, ' ', padding);
  for (int i = 0; i < prefixLen; i++)
    Put(out, prefix[i]);
  if (!spec.leftAlign && spec.zeroPad)
    PutRepeated(out, '0', padding);
  PutRepeated(out, '0', zeros);
  for (int i = 0; i < bodyLen; i++)
    Put(out, body[i]);
  if (spec.leftAlign)
    PutRepeated(out, ' ', padding);
}

/* Takes the next numeric argument at its width: 16 bits unless `l`. Signed types give the
   magnitude and set *negative. */
uint32_t TakeNumber(const FormatSpec& spec, va_list* args, bool* negative) {
  bool isSigned = spec.type == 'd' || spec.type == 'i';
  int32_t value;
  if (spec.isLong)
    value = (int32_t)va_arg(*args, long);
  else if (isSigned)
    value = (int16_t)va_arg(*args, int);
  else
    value = (uint16_t)va_arg(*args, unsigned int);
  *negative = isSigned && value < 0;
  return *negative ? 0u - (uint32_t)value : (uint32_t)value;
}

void PutNumber(FormatOut& out, const FormatSpec& spec, va_list* args) {
  bool negative = false;
  uint32_t magnitude = TakeNumber(spec, args, &negative);
  bool hex = spec.type == 'x' || spec.type == 'X';
  const char* digitSet = spec.type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
  char digits[16];
  int count = 0;
  do {
    digits[sizeof digits - 1 - count++] = digitSet[magnitude % (hex ? 16 : 10)];
    magnitude /= hex ? 16 : 10;
  } while (magnitude != 0);
  bool isZero = count == 1 && digits[sizeof digits - 1] == '0';
  const char* prefix = negative ? "-" : "";
  if (hex && spec.alternate && !isZero)
    prefix = spec.type == 'X' ? "0X" : "0x";
  int prefixLen = 0;
  while (prefix[prefixLen] != '\0')
    prefixLen++;
  int zeros = spec.precision > count ? spec.precision - count : 0;
  PutField(out, spec, prefix, prefixLen, zeros, digits + sizeof digits - count, count);
}

void PutString(FormatOut& out, FormatSpec spec, LPCSTR s) {
  spec.zeroPad = false;
  if (s == nullptr)
    s = "";
  int len = 0;
  while (s[len] != '\0' && (spec.precision < 0 || len < spec.precision))
    len++;
  PutField(out, spec, "", 0, 0, s, len);
}

void PutConversion(FormatOut& out, const FormatSpec& spec, va_list* args) {
  switch (spec.type) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
      PutNumber(out, spec, args);
      break;
    case 's':
      PutString(out, spec, va_arg(*args, LPCSTR));
      break;
    case 'c': {
      char ch[2] = {(char)va_arg(*args, int), '\0'};
      PutString(out, spec, ch);
      break;
    }
    default:
      Put(out, spec.type);
      break;
  }
}

} // namespace

/* wvsprintf (USER.421): formats into out (at least 1,024 bytes); the length written. */
extern "C" int WINAPI wvsprintf(LPSTR out, LPCSTR format, va_list args) {
  if (out == nullptr)
    return 0;
  FormatOut buf = {out, 0};
  va_list ap;
  va_copy(ap, args);
  for (LPCSTR p = format != nullptr ? format : ""; *p != '\0' && buf.length < kOutputMax;) {
    if (*p != '%') {
      Put(buf, *p++);
      continue;
    }
    p++;
    FormatSpec spec = ParseSpec(p);
    if (spec.type == '\0')
      break;
    PutConversion(buf, spec, &ap);
  }
  va_end(ap);
  out[buf.length] = '\0';
  return buf.length;
}

/* wsprintf (USER.420). */
extern "C" int FAR CDECL wsprintf(LPSTR out, LPCSTR format, ...) {
  va_list args;
  va_start(args, format);
  int written = wvsprintf(out, format, args);
  va_end(args);
  return written;
}
