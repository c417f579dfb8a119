/*
 * muldiv.cpp - MulDiv with the original's 16-bit arithmetic.
 *
 * The arguments are 16-bit signed values (wider ones are cut to 16 bits, as the original
 * receives them); the product is formed in 32 bits, which cannot overflow for 16-bit
 * factors; the quotient is rounded half away from zero and must fit 16 bits again.
 */
#include <stdint.h>

#include "windows.h"

namespace {

const int kMulDivError = -32768;

} // namespace

/* MulDiv (GDI.128): number * numerator / denominator rounded half away from zero; -32768 for
   a zero denominator or a result outside -32768..32767 (the original cannot tell -32768
   itself from the error). */
extern "C" int WINAPI MulDiv(int number, int numerator, int denominator) {
  int16_t a = (int16_t)number, b = (int16_t)numerator, c = (int16_t)denominator;
  if (c == 0) return kMulDivError;
  int32_t product = (int32_t)a * (int32_t)b;
  bool negative = (product < 0) != (c < 0);
  uint32_t magnitude = product < 0 ? (uint32_t)(-(int64_t)product) : (uint32_t)product;
  uint32_t divisor = c < 0 ? (uint32_t)(-(int32_t)c) : (uint32_t)c;
  uint32_t quotient = (magnitude + divisor / 2) / divisor;
  if (quotient > (negative ? 32768u : 32767u)) return kMulDivError;
  return negative ? -(int32_t)quotient : (int32_t)quotient;
}
