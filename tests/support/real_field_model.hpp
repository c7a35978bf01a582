#pragma once

// Test support: a reference model of the Fw.d field, shared by the unit test and the fuzz target
// of textio::appendRealField. It follows the rules on the decimal digits that printf gives.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace test_support {

struct RealFieldShape {
  int width;
  int decimals;
};

/// kReportRealFields: the width and decimals of every real field of the program's formats.
inline constexpr RealFieldShape kReportRealFields[] = {
    {7,  2},
    {7,  4},
    {8,  2},
    {8,  5},
    {9,  2},
    {9,  3},
    {9,  6},
    {11, 1}
};

/// Decimal16: |value| = d[0].d[1]...d[15] * 10^exponent, from printf's correctly rounded "%.15e".
struct Decimal16 {
  std::array<int, 16> digit{};
  int exponent = 0;
};

inline Decimal16 decimal16(float value) {
  std::array<char, 40> text{};
  std::snprintf(text.data(), text.size(), "%.15e", std::fabs(static_cast<double>(value)));
  Decimal16 decimal;
  decimal.digit[0] = text[0] - '0';
  for (std::size_t i = 1; i < 16; ++i) decimal.digit[i] = text[i + 1] - '0';
  decimal.exponent = std::atoi(text.data() + 18);
  return decimal;
}

/// referenceRealField: Fw.d reckoned independently of textio::appendRealField, by the rules
/// step by step on decimal strings: the lowest kept position (d-th decimal, or the
/// 7th significant digit when that is higher), half away from zero on the 16 digits, zeros for
/// the positions below it, no sign on an all-zero result, no digit before the point of a value
/// below 1, asterisks when too wide.
inline std::string referenceRealField(float value, int width, int decimals) {
  if (!std::isfinite(value)) return std::string(static_cast<std::size_t>(width), '*');
  const Decimal16 decimal = decimal16(value);
  auto digitAt = [&](int position) {  // the digit of 10^position in the 16-digit form
    const int index = decimal.exponent - position;
    return index >= 0 && index < 16 ? decimal.digit[static_cast<std::size_t>(index)] : 0;
  };
  const int lowest = std::max(-decimals, decimal.exponent - 6);
  std::string kept;  // decimal digits of the rounded value / 10^lowest
  for (int position = std::max(decimal.exponent, lowest); position >= lowest; --position) {
    kept.push_back(static_cast<char>('0' + digitAt(position)));
  }
  if (digitAt(lowest - 1) >= 5) {
    int i = static_cast<int>(kept.size()) - 1;
    for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i) {
      kept[static_cast<std::size_t>(i)] = '0';
    }
    if (i < 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[static_cast<std::size_t>(i)];
    }
  }
  kept.append(static_cast<std::size_t>(lowest + decimals), '0');  // now in units of 10^-d
  const bool allZero = kept.find_first_not_of('0') == std::string::npos;
  if (kept.size() < static_cast<std::size_t>(decimals)) {
    kept.insert(0, static_cast<std::size_t>(decimals) - kept.size(), '0');
  }
  const std::size_t point = kept.size() - static_cast<std::size_t>(decimals);
  std::string integer = kept.substr(0, point);
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
  std::string text = (std::signbit(value) && !allZero) ? "-" : "";
  text += integer + "." + kept.substr(point);
  if (text.size() > static_cast<std::size_t>(width)) {
    return std::string(static_cast<std::size_t>(width), '*');
  }
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

}  // namespace test_support
