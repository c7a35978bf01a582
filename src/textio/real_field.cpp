#include "textio/real_field.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace textio {
namespace {

constexpr int kSignificantDigits = 16;  // digits of the first decimal form of the value
constexpr int kKeptDigits = 7;          // digits that survive the rounding to the field

// SixteenDigits: |value| = 0.d[0]d[1]...d[15] * 10^(exponent + 1), that is d[0] stands at the
// decimal position `exponent` (10^exponent). Zero has all digits 0.
struct SixteenDigits {
  std::array<std::uint8_t, kSignificantDigits> digit{};
  int exponent = 0;
};

// to_chars with a precision rounds the exact binary value to nearest, ties to even, and never
// consults the locale; its scientific form is "d.ddddddddddddddde+XX".
SixteenDigits sixteenDigits(double magnitude) {
  std::array<char, 32> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  assert(result.ec == std::errc{});
  SixteenDigits digits;
  const char* p = text.data();
  digits.digit[0] = static_cast<std::uint8_t>(*p++ - '0');
  ++p;  // the point
  for (int i = 1; i < kSignificantDigits; ++i) {
    digits.digit[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(*p++ - '0');
  }
  ++p;  // 'e'
  const bool negativeExponent = *p++ == '-';
  int exponent = 0;
  for (; p < result.ptr; ++p) exponent = exponent * 10 + (*p - '0');
  digits.exponent = negativeExponent ? -exponent : exponent;
  return digits;
}

int decimalLength(std::uint32_t n) {
  int length = 1;
  while (n >= 10) {
    n /= 10;
    ++length;
  }
  return length;
}

}  // namespace

void appendRealField(std::string& out, float value, int width, int decimals) {
  assert(width >= 1 && width <= 40);
  assert(decimals >= 0 && decimals <= 15);
  if (!std::isfinite(value)) {
    out.append(static_cast<std::size_t>(width), '*');
    return;
  }
  const double exact = value;  // every float is exactly a double
  const SixteenDigits digits = sixteenDigits(std::fabs(exact));

  // The lowest decimal position kept: the d-th decimal, or the 7th significant digit when that
  // stands higher. The kept positions from `exponent` down to `lowest` are therefore at most 7
  // digits, and the rounded value is kept * 10^lowest with kept < 10^7 before a carry.
  const int lowest = std::max(-decimals, digits.exponent - (kKeptDigits - 1));
  std::uint32_t kept = 0;
  for (int position = digits.exponent; position >= lowest; --position) {
    kept = kept * 10 + digits.digit[static_cast<std::size_t>(digits.exponent - position)];
  }
  // The 16-digit form decides the rounding: its first dropped digit, 5 or more, rounds away
  // from zero. A value whose first digit stands below that position rounds to 0.
  const int firstDropped = digits.exponent - (lowest - 1);
  if (firstDropped >= 0 && digits.digit[static_cast<std::size_t>(firstDropped)] >= 5) ++kept;

  // Written digits: kept, then zeros for the positions from lowest - 1 down to the d-th
  // decimal (those past the 7th significant digit). The last `decimals` of them follow the
  // point; an integer part of 0 has no digit.
  const bool negative = std::signbit(exact) && kept != 0;
  const int keptLength = kept == 0 ? 0 : decimalLength(kept);
  const int integerLength = std::max(keptLength + lowest, 0);
  const int textLength = (negative ? 1 : 0) + integerLength + 1 + decimals;
  if (textLength > width) {
    out.append(static_cast<std::size_t>(width), '*');
    return;
  }

  std::array<char, 64> text{};  // width is at most 40
  int at = textLength;
  // Fill from the right: the digit at each position from -decimals upward.
  std::uint32_t rest = kept;
  for (int position = -decimals; position < integerLength; ++position) {
    if (position == 0) text[static_cast<std::size_t>(--at)] = '.';
    char digit = '0';
    if (position >= lowest) {
      digit = static_cast<char>('0' + rest % 10);
      rest /= 10;
    }
    text[static_cast<std::size_t>(--at)] = digit;
  }
  if (integerLength == 0) text[static_cast<std::size_t>(--at)] = '.';
  if (negative) text[static_cast<std::size_t>(--at)] = '-';
  assert(at == 0);

  out.append(static_cast<std::size_t>(width - textLength), ' ');
  out.append(text.data(), static_cast<std::size_t>(textLength));
}

}  // namespace textio
