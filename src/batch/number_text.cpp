#include "batch/number_text.hpp"

#include <fmt/format.h>

#include <array>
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

// The shortest digits come from fmt's Dragonbox (header-only: no library to load at start-up),
// measured 1.3 times as fast as to_chars here; the layout is to_chars's own: fixed unless the
// scientific form is strictly shorter, the exponent with a sign and at least two digits. A
// whole number of 10^15 and more in the fixed layout needs every digit of its exact value,
// which the shortest digits do not give: nullptr, and to_chars writes it.
template <typename Real>
char* writeShortest(char* put, Real value) {
  if (std::signbit(value)) *put++ = '-';
  const auto decimal = fmt::detail::dragonbox::to_decimal(std::fabs(value));
  std::array<char, 24> digits{};
  const int count = static_cast<int>(
      std::to_chars(digits.data(), digits.data() + digits.size(), decimal.significand).ptr -
      digits.data());
  const int exponent = decimal.exponent;  // value = digits * 10^exponent
  const int scientificExponent = exponent + count - 1;
  const int magnitude = std::abs(scientificExponent);
  const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
  const int fixedLength = exponent >= 0             ? count + exponent
                          : scientificExponent >= 0 ? count + 1
                                                    : count + 1 - scientificExponent;
  const auto copy = [&put, &digits](int from, int n) {
    std::memcpy(put, digits.data() + from, static_cast<std::size_t>(n));
    put += n;
  };
  if (scientificLength < fixedLength) {
    *put++ = digits[0];
    if (count > 1) {
      *put++ = '.';
      copy(1, count - 1);
    }
    *put++ = 'e';
    *put++ = scientificExponent < 0 ? '-' : '+';
    if (magnitude >= 100) *put++ = static_cast<char>('0' + magnitude / 100);
    *put++ = static_cast<char>('0' + magnitude / 10 % 10);
    *put++ = static_cast<char>('0' + magnitude % 10);
  } else if (exponent >= 0) {
    return nullptr;
  } else if (scientificExponent >= 0) {
    copy(0, scientificExponent + 1);
    *put++ = '.';
    copy(scientificExponent + 1, count - scientificExponent - 1);
  } else {
    *put++ = '0';
    *put++ = '.';
    std::memset(put, '0', static_cast<std::size_t>(-scientificExponent - 1));
    put += -scientificExponent - 1;
    copy(0, count);
  }
  return put;
}

template <typename Real>
void appendReal(std::string& out, Real value) {
  std::array<char, 48> text{};
  char* const first = text.data();
  char* const last = first + text.size();
  char* end = nullptr;
  // Zero takes to_chars, so that negative zero stays "-0"; so do the infinities.
  if (value != 0 && std::fabs(static_cast<double>(value)) < kIntegerBound &&
      std::trunc(value) == value) {
    end = std::to_chars(first, last, static_cast<std::int64_t>(value)).ptr;
  } else if (value != 0 && std::isfinite(value)) {
    end = writeShortest(first, value);
  }
  if (end == nullptr) end = std::to_chars(first, last, value).ptr;
  out.append(first, end);
}

}  // namespace

void appendNumberText(std::string& out, double value, bool single) {
  if (std::isnan(value)) return;
  if (single) {
    appendReal(out, static_cast<float>(value));
  } else {
    appendReal(out, value);
  }
}

}  // namespace batch
