// Fuzz target: Fw.d for any single-precision value (each 4 bytes of the input, as the float's
// bits) in every field the program writes. Each text is checked for its shape, read back within
// the rounding it is allowed, and compared with the reference model that the unit test shares
// (tests/support/real_field_model.hpp).
#include "textio/real_field.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "require.hpp"
#include "support/real_field_model.hpp"

namespace {

using fuzz::require;

using test_support::decimal16;
using test_support::kReportRealFields;
using test_support::RealFieldShape;
using test_support::referenceRealField;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The shape of a field that is not asterisks: blanks, an optional "-", integer digits without a
// leading 0, ".", exactly d decimals; a "-" only before a digit that is not 0; no digit other
// than 0 after the 7th significant one.
void checkShape(std::string_view field, int decimals) {
  std::size_t i = field.find_first_not_of(' ');
  require(i != std::string_view::npos, "Fw.d: a field of blanks only");
  const bool negative = field[i] == '-';
  if (negative) ++i;
  const std::size_t integerStart = i;
  while (i < field.size() && isDigit(field[i])) ++i;
  require(i == integerStart || field[integerStart] != '0', "Fw.d: a leading zero");
  require(i < field.size() && field[i] == '.', "Fw.d: no point after the integer digits");
  const std::string_view fraction = field.substr(i + 1);
  require(fraction.size() == static_cast<std::size_t>(decimals), "Fw.d: not d decimals");
  require(std::all_of(fraction.begin(), fraction.end(), isDigit), "Fw.d: a decimal not a digit");
  const std::string_view number = field.substr(integerStart);
  const std::size_t firstSignificant = number.find_first_of("123456789");
  require(!negative || firstSignificant != std::string_view::npos, "Fw.d: minus on a zero");
  if (firstSignificant == std::string_view::npos) return;
  int significant = 0;
  for (std::size_t k = firstSignificant; k < number.size(); ++k) {
    if (number[k] == '.') continue;
    if (++significant > 7) require(number[k] == '0', "Fw.d: more than 7 significant digits");
  }
}

// Read back, the text lies within half a unit of its lowest kept digit of the value, plus what
// the 16-digit form may have moved it.
void checkReadBack(std::string_view field, float value, int decimals) {
  const std::string text(field);
  const long double back = std::strtold(text.c_str(), nullptr);
  const int exponent = decimal16(value).exponent;
  const int lowest = std::max(-decimals, exponent - 6);
  const long double bound = 0.5L * std::pow(10.0L, lowest) + 0.5L * std::pow(10.0L, exponent - 15);
  const long double error = std::fabs(back - static_cast<long double>(value));
  require(error <= bound * (1 + 1e-12L), "Fw.d: the text reads back too far from the value");
}

void checkField(float value, RealFieldShape shape) {
  std::string out = "<";  // a field is appended: what stands before it stays
  textio::appendRealField(out, value, shape.width, shape.decimals);
  require(out.size() == static_cast<std::size_t>(shape.width) + 1, "Fw.d: not exactly w bytes");
  require(out[0] == '<', "Fw.d: the bytes before the field changed");
  const std::string_view field = std::string_view(out).substr(1);
  require(field == referenceRealField(value, shape.width, shape.decimals),
          "Fw.d: differs from the reference");
  if (field.find_first_not_of('*') == std::string_view::npos) {
    return;
  }
  require(std::isfinite(value), "Fw.d: a value that is not finite was written");
  require(field.find('*') == std::string_view::npos, "Fw.d: asterisks within a number");
  checkShape(field, shape.decimals);
  checkReadBack(field, value, shape.decimals);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Every 4 bytes are one value; a short tail is padded with zero bytes.
  for (std::size_t at = 0; at < size; at += 4) {
    std::array<std::uint8_t, 4> bytes{};
    std::memcpy(bytes.data(), data + at, std::min<std::size_t>(4, size - at));
    const float value = std::bit_cast<float>(bytes);
    for (const RealFieldShape shape : kReportRealFields) checkField(value, shape);
  }
  return 0;
}
