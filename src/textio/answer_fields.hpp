#pragma once

#include <cstdint>
#include <string_view>

#include "textio/error_number.hpp"
#include "textio/text20.hpp"

namespace textio {

/// FieldRead: the value of a numeric field, or the error number when the field cannot be read
/// (then `value` is unspecified).
template <typename T>
struct FieldRead {
  T value{};
  ErrorNumber error = ErrorNumber::none;
  bool ok() const { return error == ErrorNumber::none; }
};

/// readIntegerField: the integer field of `width` bytes (blanks ignored) at the start of a
/// CP932 line: blanks and tabs dropped, leading zeros dropped, a comma ends the field; an
/// optional sign, decimal digits, or a radix "r#digits" (r 2 to 36, nothing before "#" meaning
/// 16; a sign stands before the radix). The conversion sees only the kept bytes, so "00#1" is
/// "#1". Empty gives 0. Errors 6101, 6302, 6303. A value outside 32 bits wraps as 32-bit
/// arithmetic would. Widths 1 to 64.
FieldRead<std::int32_t> readIntegerField(std::string_view line, int width);

/// readRealField: the real field of `width` bytes (blanks ignored, no implied decimals):
/// optional sign, digits with at most one point, optional exponent ("E" or "D" in either case
/// with optional sign, or a sign alone, then digits). Empty gives 0. Rounded to single
/// precision; a zero has no sign. Errors 6102, 6103, 6104 (magnitude above 3.4028235e38).
/// Same taking of the field as readIntegerField. Locale independent. Widths 1 to 64.
FieldRead<float> readRealField(std::string_view line, int width);

/// takeTextField: the first 20 bytes of the line, blank-filled; every byte as typed, so a
/// double-byte character cut at byte 20 keeps only its lead byte.
Text20 takeTextField(std::string_view line);

}  // namespace textio
