#include "textio/answer_fields.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cstddef>

namespace textio {
namespace {

constexpr int kMaxFieldWidth = 64;

// KeptBytes: what stays of a numeric field once blanks, tabs and leading zeros are dropped.
struct KeptBytes {
  std::array<char, kMaxFieldWidth> bytes{};
  std::size_t size = 0;
  std::string_view view() const { return {bytes.data(), size}; }
};

// Dropped bytes still count among the width, and the comma is used up, so the field is the
// first `width` bytes of the line, cut at the first comma. Scanning byte by byte is safe here:
// CP932 trail bytes are 40 to FC, never a comma, blank, tab or "0".
KeptBytes takeNumericField(std::string_view line, int width) {
  assert(width >= 1 && width <= kMaxFieldWidth);
  KeptBytes kept;
  const std::size_t taken = std::min(line.size(), static_cast<std::size_t>(width));
  for (std::size_t i = 0; i < taken; ++i) {
    const char c = line[i];
    if (c == ',') break;
    if (c == ' ' || c == '\t') continue;
    if (c == '0' && kept.size == 0) continue;
    kept.bytes[kept.size++] = c;
  }
  return kept;
}

bool isDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isSign(char c) {
  return c == '+' || c == '-';
}

// Digit value in the radices up to 36: 0-9, then A-Z or a-z for 10 to 35; -1 for anything else
// (bytes of double-byte characters included, whatever their value).
int radixDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return -1;
}

template <typename T>
FieldRead<T> failure(ErrorNumber number) {
  FieldRead<T> read;
  read.error = number;
  return read;
}

// The magnitude 0.d1d2...dn * 10^top (d1 not 0) is above 3.4028235e38 = 0.34028235 * 10^39.
bool aboveLargestReal(std::string_view significant, long top) {
  constexpr std::string_view kLimit = "34028235";
  constexpr long kLimitTop = 39;
  if (top != kLimitTop) return top > kLimitTop;
  const std::size_t length = std::max(significant.size(), kLimit.size());
  for (std::size_t i = 0; i < length; ++i) {
    const char digit = i < significant.size() ? significant[i] : '0';
    const char limit = i < kLimit.size() ? kLimit[i] : '0';
    if (digit != limit) return digit > limit;
  }
  return false;
}

}  // namespace

FieldRead<std::int32_t> readIntegerField(std::string_view line, int width) {
  const KeptBytes kept = takeNumericField(line, width);
  const std::string_view field = kept.view();
  std::size_t i = 0;
  bool negative = false;
  if (i < field.size() && isSign(field[i])) negative = field[i++] == '-';

  // The sign stands before the radix ("-2#101" is -5); the radix is read in decimal, held at 37
  // once it is out of range so that many digits cannot wrap it back into range.
  std::uint32_t magnitude = 0;  // wraps like 32-bit arithmetic
  std::uint32_t radixSoFar = 0;
  bool digitSeen = false;
  bool radixMarkSeen = false;
  int radix = 10;
  for (; i < field.size(); ++i) {
    const char c = field[i];
    if (c == '#') {
      if (radixMarkSeen) return failure<std::int32_t>(ErrorNumber::secondRadixMark);
      radixMarkSeen = true;
      const std::uint32_t chosen = digitSeen ? radixSoFar : 16;
      if (chosen < 2 || chosen > 36) return failure<std::int32_t>(ErrorNumber::badRadix);
      radix = static_cast<int>(chosen);
      magnitude = 0;
      continue;
    }
    const int digit = radixDigit(c);
    if (digit < 0 || digit >= radix) return failure<std::int32_t>(ErrorNumber::integerDigit);
    magnitude = magnitude * static_cast<std::uint32_t>(radix) + static_cast<std::uint32_t>(digit);
    radixSoFar = std::min<std::uint32_t>(radixSoFar * 10 + static_cast<std::uint32_t>(digit), 37);
    digitSeen = true;
  }
  FieldRead<std::int32_t> read;
  read.value = static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
  return read;
}

FieldRead<float> readRealField(std::string_view line, int width) {
  const KeptBytes kept = takeNumericField(line, width);
  const std::string_view field = kept.view();
  std::size_t i = 0;
  bool negative = false;
  if (i < field.size() && isSign(field[i])) negative = field[i++] == '-';

  // Mantissa: its digits as one whole number, and how many of them stand after the point.
  std::array<char, kMaxFieldWidth> digits{};
  std::size_t digitCount = 0;
  long fractionDigits = 0;
  bool pointSeen = false;
  for (; i < field.size(); ++i) {
    const char c = field[i];
    if (isDecimalDigit(c)) {
      digits[digitCount++] = c;
      if (pointSeen) ++fractionDigits;
    } else if (c == '.') {
      if (!pointSeen) {
        pointSeen = true;
      } else if (digitCount > 0) {
        break;  // the second point is a left-over byte
      } else {
        return failure<float>(ErrorNumber::secondPoint);
      }
    } else {
      break;
    }
  }

  // Exponent: a mark with an optional sign, or a sign alone, then at least one digit. The
  // value is held at a bound far outside the single-precision range so it cannot overflow.
  long exponent = 0;
  if (i < field.size()) {
    const char c = field[i];
    const bool mark = c == 'E' || c == 'e' || c == 'D' || c == 'd';
    if (mark || isSign(c)) {
      ++i;
      bool negativeExponent = c == '-';
      if (mark && i < field.size() && isSign(field[i])) negativeExponent = field[i++] == '-';
      if (i == field.size() || !isDecimalDigit(field[i])) {
        return failure<float>(ErrorNumber::leftOverBytes);
      }
      for (; i < field.size() && isDecimalDigit(field[i]); ++i) {
        exponent = std::min(exponent * 10 + (field[i] - '0'), 100000L);
      }
      if (negativeExponent) exponent = -exponent;
    }
  }
  if (i != field.size()) return failure<float>(ErrorNumber::leftOverBytes);

  // The value is significant * 10^scale with the significant digits stripped of leading and
  // trailing zeros; a zero result has no sign, whatever was typed.
  std::string_view significant(digits.data(), digitCount);
  significant.remove_prefix(std::min(significant.find_first_not_of('0'), significant.size()));
  long scale = exponent - fractionDigits;
  while (!significant.empty() && significant.back() == '0') {
    significant.remove_suffix(1);
    ++scale;
  }
  FieldRead<float> read;
  if (significant.empty()) return read;
  const long top = scale + static_cast<long>(significant.size());  // 0.ddd * 10^top
  if (aboveLargestReal(significant, top)) return failure<float>(ErrorNumber::realOverflow);
  if (top < -46) return read;  // below half the smallest subnormal: rounds to 0

  // from_chars rounds correctly to nearest and ignores the locale. It reports an underflow to 0
  // as out of range; an overflow cannot reach it any more.
  std::array<char, kMaxFieldWidth + 16> text{};
  char* end = std::copy(significant.begin(), significant.end(), text.data());
  *end++ = 'e';
  end = std::to_chars(end, text.data() + text.size(), scale).ptr;
  float magnitude = 0;
  const auto result = std::from_chars(text.data(), end, magnitude);
  if (result.ec == std::errc::result_out_of_range) return read;
  assert(result.ec == std::errc{} && result.ptr == end);
  read.value = negative ? -magnitude : magnitude;
  return read;
}

Text20 takeTextField(std::string_view line) {
  return toText20(line);
}

}  // namespace textio
