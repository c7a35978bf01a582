// Fuzz target: the three answer fields on any bytes. Each numeric result is checked against a
// reference built here from the field's rules (the kept bytes, then the grammar of the field),
// and against two relations that hold by those rules: the result depends on the kept bytes only,
// and a minus sign put in front of a field that has no sign of its own negates it.
#include "textio/answer_fields.hpp"

#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "require.hpp"

namespace {

using fuzz::require;
using textio::ErrorNumber;
using textio::FieldRead;

constexpr int kWidestField = 64;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isSign(char c) {
  return c == '+' || c == '-';
}
bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The field's first `width` bytes up to a comma, without blanks, tabs and the zeros that stand
// before every other kept byte.
std::string keptBytes(std::string_view line, int width) {
  std::string kept;
  for (std::size_t i = 0; i < line.size() && i < static_cast<std::size_t>(width); ++i) {
    const char c = line[i];
    if (c == ',') break;
    if (isBlank(c) || (c == '0' && kept.empty())) continue;
    kept.push_back(c);
  }
  return kept;
}

// What a read of the kept bytes alone gives: the same field, as wide as the bytes.
int widthOf(const std::string& kept) {
  return kept.empty() ? 1 : static_cast<int>(kept.size());
}

// --- integer field -----------------------------------------------------------------------------

int radixDigit(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return -1;
}

// ReferenceInteger: the value when the kept bytes form a number, else the error numbers that
// some byte of the field could give (the rules name the conditions, not their order).
struct ReferenceInteger {
  std::optional<std::uint32_t> value;
  bool digit6101 = false;
  bool radix6303 = false;
  bool mark6302 = false;
};

ReferenceInteger referenceInteger(std::string_view kept) {
  ReferenceInteger ref;
  bool negative = false;
  if (!kept.empty() && isSign(kept.front())) {
    negative = kept.front() == '-';
    kept.remove_prefix(1);
  }
  const std::size_t mark = kept.find('#');
  const std::string_view before = kept.substr(0, mark);
  for (char c : before) ref.digit6101 |= !isDigit(c);
  std::uint32_t value = 0;
  if (mark == std::string_view::npos) {
    if (ref.digit6101) return ref;
    for (char c : before) value = value * 10U + static_cast<std::uint32_t>(c - '0');
  } else {
    std::string_view after = kept.substr(mark + 1);
    const std::size_t second = after.find('#');
    ref.mark6302 = second != std::string_view::npos;
    after = after.substr(0, second);
    std::uint64_t radix = 16;
    if (!before.empty() && !ref.digit6101) {
      radix = 0;
      for (char c : before)
        radix = std::min<std::uint64_t>(radix * 10 + static_cast<std::uint64_t>(c - '0'), 1000);
    }
    if (!ref.digit6101 && (radix < 2 || radix > 36)) ref.radix6303 = true;
    if (!ref.digit6101 && !ref.radix6303) {
      for (char c : after) {
        const int d = radixDigit(c);
        if (d < 0 || d >= static_cast<int>(radix)) ref.digit6101 = true;
        value = value * static_cast<std::uint32_t>(radix) + static_cast<std::uint32_t>(d);
      }
    }
    if (ref.digit6101 || ref.radix6303 || ref.mark6302) return ref;
  }
  ref.value = negative ? 0U - value : value;
  return ref;
}

bool sameRead(const FieldRead<std::int32_t>& a, const FieldRead<std::int32_t>& b) {
  return a.error == b.error && (!a.ok() || a.value == b.value);
}

void checkInteger(std::string_view line, int width) {
  const FieldRead<std::int32_t> read = textio::readIntegerField(line, width);
  const std::string kept = keptBytes(line, width);
  const ReferenceInteger ref = referenceInteger(kept);
  if (ref.value) {
    require(read.ok(), "integer field: a number of the field's rules was refused");
    require(static_cast<std::uint32_t>(read.value) == *ref.value,
            "integer field: wrong value (32-bit arithmetic)");
  } else {
    require(!read.ok(), "integer field: bytes that form no number were read");
    const bool possible = (read.error == ErrorNumber::integerDigit && ref.digit6101) ||
                          (read.error == ErrorNumber::badRadix && ref.radix6303) ||
                          (read.error == ErrorNumber::secondRadixMark && ref.mark6302);
    require(possible, "integer field: an error number that no byte of the field explains");
  }
  require(sameRead(read, textio::readIntegerField(kept, widthOf(kept))),
          "integer field: the result is not that of its kept bytes");

  // A leading minus negates a field without a sign of its own; a leading zero there would be
  // kept after the minus and could turn "0#1" into a radix of 0, so such fields are left out.
  const std::size_t first =
      line.substr(0, static_cast<std::size_t>(width)).find_first_not_of(" \t");
  const bool signless =
      first == std::string_view::npos || (!isSign(line[first]) && line[first] != '0');
  if (signless && width < kWidestField) {
    const std::string negated = "-" + std::string(line);
    const FieldRead<std::int32_t> minus = textio::readIntegerField(negated, width + 1);
    require(minus.error == read.error, "integer field: a minus changed the error number");
    if (read.ok()) {
      require(
          static_cast<std::uint32_t>(minus.value) == 0U - static_cast<std::uint32_t>(read.value),
          "integer field: a minus did not negate the value");
    }
  }
}

// --- real field --------------------------------------------------------------------------------

// ReferenceReal: the error number, or the field rewritten for strtof/strtod ("1.5D3" as
// "1.5e3", "1-2" as "1e-2"; a mantissa without digits as "0").
struct ReferenceReal {
  ErrorNumber error = ErrorNumber::none;
  std::string text;
};

ReferenceReal referenceReal(std::string_view kept) {
  ReferenceReal ref;
  std::size_t i = 0;
  if (i < kept.size() && isSign(kept[i])) ref.text.push_back(kept[i++]);
  // The mantissa runs over digits and points; two points before any digit end the read there.
  std::string mantissa;
  int points = 0;
  bool digits = false;
  for (; i < kept.size() && (isDigit(kept[i]) || kept[i] == '.'); ++i) {
    if (kept[i] == '.') {
      if (++points == 2) {
        if (!digits) {
          ref.error = ErrorNumber::secondPoint;
          return ref;
        }
        break;
      }
    } else {
      digits = true;
    }
    mantissa.push_back(kept[i]);
  }
  ref.text += digits ? mantissa : "0";
  if (i < kept.size()) {
    const char c = kept[i];
    const bool mark = c == 'E' || c == 'e' || c == 'D' || c == 'd';
    if (mark || isSign(c)) {
      ref.text.push_back('e');
      if (isSign(c)) ref.text.push_back(c);
      ++i;
      if (mark && i < kept.size() && isSign(kept[i])) ref.text.push_back(kept[i++]);
      const std::size_t start = i;
      for (; i < kept.size() && isDigit(kept[i]); ++i) ref.text.push_back(kept[i]);
      if (i == start) ref.error = ErrorNumber::leftOverBytes;
    }
  }
  if (i != kept.size()) ref.error = ErrorNumber::leftOverBytes;
  return ref;
}

bool sameRead(const FieldRead<float>& a, const FieldRead<float>& b) {
  return a.error == b.error && (!a.ok() || std::bit_cast<std::uint32_t>(a.value) ==
                                               std::bit_cast<std::uint32_t>(b.value));
}

void checkReal(std::string_view line, int width) {
  const FieldRead<float> read = textio::readRealField(line, width);
  const std::string kept = keptBytes(line, width);
  const ReferenceReal ref = referenceReal(kept);
  if (ref.error != ErrorNumber::none) {
    require(read.error == ref.error, "real field: wrong error number for a malformed field");
  } else {
    // strtod and strtof read "C" locale numbers here: the target never sets a locale. Rounding
    // to double keeps the order of decimals, so only a tie with the limit is left open.
    const double limit = std::strtod("3.4028235e38", nullptr);
    const double magnitude = std::fabs(std::strtod(ref.text.c_str(), nullptr));
    if (magnitude > limit) require(read.error == ErrorNumber::realOverflow, "real field: 6104");
    if (magnitude < limit) require(read.error != ErrorNumber::realOverflow, "real field: no 6104");
    require(read.ok() || read.error == ErrorNumber::realOverflow,
            "real field: a well-formed field was refused");
    if (read.ok()) {
      float expected = std::strtof(ref.text.c_str(), nullptr);
      if (expected == 0) expected = 0;  // a zero has no sign
      require(std::bit_cast<std::uint32_t>(read.value) == std::bit_cast<std::uint32_t>(expected),
              "real field: not the correctly rounded single-precision value");
    }
  }
  if (read.ok()) {
    require(std::isfinite(read.value) && std::fabs(read.value) <= FLT_MAX,
            "real field: value out of range");
    require(!(read.value == 0 && std::signbit(read.value)), "real field: negative zero");
  }
  require(sameRead(read, textio::readRealField(kept, widthOf(kept))),
          "real field: the result is not that of its kept bytes");

  // As for the integer field; here a kept zero before a second point would also change 6102
  // into 6103 ("0.." against "-0..").
  const std::size_t first =
      line.substr(0, static_cast<std::size_t>(width)).find_first_not_of(" \t");
  const bool signless =
      first == std::string_view::npos || (!isSign(line[first]) && line[first] != '0');
  if (signless && width < kWidestField) {
    const std::string negated = "-" + std::string(line);
    const FieldRead<float> minus = textio::readRealField(negated, width + 1);
    require(minus.error == read.error, "real field: a minus changed the error number");
    if (read.ok()) {
      const float expected = read.value == 0 ? 0.0F : -read.value;
      require(std::bit_cast<std::uint32_t>(minus.value) == std::bit_cast<std::uint32_t>(expected),
              "real field: a minus did not negate the value");
    }
  }
}

// The integer field of two bytes without a radix is a real field of two bytes as well.
void checkIntegerAsReal(std::string_view line) {
  const FieldRead<std::int32_t> integer = textio::readIntegerField(line, 2);
  if (!integer.ok() || keptBytes(line, 2).find('#') != std::string::npos) return;
  const FieldRead<float> real = textio::readRealField(line, 2);
  require(real.ok() && real.value == static_cast<float>(integer.value),
          "an integer field of decimal digits reads differently as a real field");
}

void checkText(std::string_view line) {
  const textio::Text20 text = textio::takeTextField(line);
  std::string expected(line.substr(0, 20));
  expected.resize(20, ' ');
  require(textio::view(text) == expected, "text field: not the first 20 bytes, blank-filled");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  checkInteger(line, 2);
  checkReal(line, 10);
  checkText(line);
  checkIntegerAsReal(line);
  // The readers take any width up to 64; the first byte picks one more to try.
  const int width = size == 0 ? 1 : data[0] % kWidestField + 1;
  checkInteger(line, width);
  checkReal(line, width);
  return 0;
}
