#include "batch/number_text.hpp"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

// The number of decimal digits of `n` (1 for 0): the bit width times log10(2) (1233 / 4096),
// rounded down, is the count or one less, which one comparison with a power of ten settles.
template <typename Unsigned>
int digitCount(Unsigned n) {
  static constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
      p = power;
      power *= 10;
    }
    return powers;
  }();
  // 0 counts as 1, whose digit count it has; no other count changes, as 10^k - 1 is odd.
  const Unsigned odd = n | 1U;
  const auto estimate = static_cast<std::size_t>(std::bit_width(odd) * 1233 >> 12);
  return static_cast<int>(estimate) + (odd < kPowersOfTen[estimate] ? 0 : 1);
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
    // The digits after the point are moved one place on by a move of a fixed size, which is
    // two instructions where a move of their own size is a call: at most 16 of them (17 digits
    // at most, one before the point at least), written within the room of kMaxNumberText.
    const int whole = scientificExponent + 1;
    writeDigits(put, significand, count);
    std::memmove(put + whole + 1, put + whole, 16);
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
  // Below the bound the conversion to an integer is exact for a whole number and drops the
  // fraction of any other, so a round trip tells them apart (cheaper than std::trunc).
  const auto whole =
      std::fabs(static_cast<double>(value)) < kIntegerBound ? static_cast<std::int64_t>(value) : 0;
  if (whole != 0 && static_cast<Real>(whole) == value) {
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

double singleFigureValue(double value) {
  // 10^0 to 10^22: every one exact in a double. A float's shortest significand has at most
  // nine digits, so it is exact too, and one product or quotient of two exact values is
  // rounded once, to the double nearest the decimal (Clinger's fast path).
  static constexpr std::array<double, 23> kExactPowers = [] {
    std::array<double, 23> powers{};
    double power = 1;
    for (double& p : powers) {
      p = power;
      power *= 10;
    }
    return powers;
  }();
  const auto single = static_cast<float>(value);
  const float magnitude = std::fabs(single);
  if (std::isfinite(single) && single != 0 && static_cast<double>(magnitude) < kIntegerBound) {
    // A whole number is written in every digit of its exact value (writeReal).
    const auto whole = static_cast<std::int64_t>(single);
    if (whole != 0 && static_cast<float>(whole) == single) return single;
    const auto decimal = fmt::detail::dragonbox::to_decimal(magnitude);
    const int exponent = decimal.exponent;
    if (exponent < 0 && -exponent < static_cast<int>(kExactPowers.size())) {
      const double read = static_cast<double>(decimal.significand) /
                          kExactPowers[static_cast<std::size_t>(-exponent)];
      return std::signbit(single) ? -read : read;
    }
  }
  std::array<char, kMaxNumberText> text{};
  char* const end = writeNumberText(text.data(), value, true);
  double read = 0;
  std::from_chars(text.data(), end, read);
  return read;
}

void appendNumberText(std::string& out, double value, bool single) {
  std::array<char, kMaxNumberText> text{};
  // append(pointer, count) copies straight in; append(first, last) goes the way of replace().
  out.append(text.data(),
             static_cast<std::size_t>(writeNumberText(text.data(), value, single) - text.data()));
}

}  // namespace batch
