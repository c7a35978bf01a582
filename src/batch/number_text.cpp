#include "batch/number_text.hpp"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace batch {
namespace {

// A whole number below 10^15 is exact in an int64_t, and its integer form is the one to_chars
// writes whenever it chooses the fixed layout (every digit of the value, 123456788103168 for a
// float of that value, never its shortest digits padded with zeros).
constexpr double kIntegerBound = 1e15;

// Two decimal digits per entry: "00" to "99".
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The number of decimal digits of `n` (1 for 0). The significand of a float is 32 bits wide,
// whose divisions are cheaper than those of 64.
template <typename Unsigned>
int digitCount(Unsigned n) {
  int count = 1;
  for (; n >= 10000; n /= 10000) count += 4;
  if (n >= 1000) return count + 3;
  if (n >= 100) return count + 2;
  return n >= 10 ? count + 1 : count;
}

// Writes the `count` digits of `n` at `put`, two at a time from the last.
template <typename Unsigned>
void writeDigits(char* put, Unsigned n, int count) {
  char* end = put + count;
  while (n >= 100) {
    const auto pair = static_cast<std::size_t>(n % 100) * 2;
    n /= 100;
    end -= 2;
    end[0] = kDigitPairs[pair];
    end[1] = kDigitPairs[pair + 1];
  }
  if (n >= 10) {
    end -= 2;
    end[0] = kDigitPairs[static_cast<std::size_t>(n) * 2];
    end[1] = kDigitPairs[static_cast<std::size_t>(n) * 2 + 1];
  } else {
    *--end = static_cast<char>('0' + n);
  }
}

// The shortest digits come from fmt's Dragonbox (header-only: no library to load at start-up),
// measured 1.3 times as fast as to_chars here; the layout is to_chars's own: fixed unless the
// scientific form is strictly shorter, the exponent with a sign and at least two digits. A
// whole number of 10^15 and more in the fixed layout needs every digit of its exact value,
// which the shortest digits do not give: nullptr, and to_chars writes it.
template <typename Real>
char* writeShortest(char* put, Real value) {
  if (std::signbit(value)) *put++ = '-';
  const auto decimal = fmt::detail::dragonbox::to_decimal(std::fabs(value));
  const auto significand = decimal.significand;
  const int count = digitCount(significand);
  const int exponent = decimal.exponent;  // value = significand * 10^exponent
  const int scientificExponent = exponent + count - 1;
  const int magnitude = std::abs(scientificExponent);
  const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
  const int fixedLength = exponent >= 0             ? count + exponent
                          : scientificExponent >= 0 ? count + 1
                                                    : count + 1 - scientificExponent;
  // The digits are written once, one place on, and the digits before the point moved back.
  if (scientificLength < fixedLength) {
    writeDigits(put + 1, significand, count);
    put[0] = put[1];
    if (count > 1) put[1] = '.';
    put += count > 1 ? count + 1 : 1;
    *put++ = 'e';
    *put++ = scientificExponent < 0 ? '-' : '+';
    if (magnitude >= 100) *put++ = static_cast<char>('0' + magnitude / 100);
    *put++ = static_cast<char>('0' + magnitude / 10 % 10);
    *put++ = static_cast<char>('0' + magnitude % 10);
  } else if (exponent >= 0) {
    return nullptr;
  } else if (scientificExponent >= 0) {
    const int whole = scientificExponent + 1;
    writeDigits(put + 1, significand, count);
    for (int i = 0; i < whole; ++i) put[i] = put[i + 1];
    put[whole] = '.';
    put += count + 1;
  } else {
    *put++ = '0';
    *put++ = '.';
    for (int zeros = -scientificExponent - 1; zeros > 0; --zeros) *put++ = '0';
    writeDigits(put, significand, count);
    put += count;
  }
  return put;
}

template <typename Real>
char* writeReal(char* put, Real value) {
  // Zero takes to_chars, so that negative zero stays "-0"; so do the infinities.
  if (value != 0 && std::fabs(static_cast<double>(value)) < kIntegerBound &&
      std::trunc(value) == value) {
    const auto whole = static_cast<std::int64_t>(value);
    if (whole < 0) *put++ = '-';
    const auto magnitude = static_cast<std::uint64_t>(whole < 0 ? -whole : whole);
    const int count = digitCount(magnitude);
    writeDigits(put, magnitude, count);
    return put + count;
  }
  if (value != 0 && std::isfinite(value)) {
    if (char* const end = writeShortest(put, value)) return end;
  }
  return std::to_chars(put, put + kMaxNumberText, value).ptr;
}

}  // namespace

char* writeNumberText(char* put, double value, bool single) {
  if (std::isnan(value)) return put;
  return single ? writeReal(put, static_cast<float>(value)) : writeReal(put, value);
}

void appendNumberText(std::string& out, double value, bool single) {
  std::array<char, kMaxNumberText> text{};
  // append(pointer, count) copies straight in; append(first, last) goes the way of replace().
  out.append(text.data(),
             static_cast<std::size_t>(writeNumberText(text.data(), value, single) - text.data()));
}

}  // namespace batch
