#pragma once

#include <cstddef>
#include <string>

namespace batch {

/// appendNumberText: appends the shortest decimal of `value` that reads back to it, as a float
/// when `single` (the value is then rounded to float first), else as a double; nothing for NaN.
/// The layout is std::to_chars's shortest one ("0.1", "1e-04", "1.5e+20", "-0", "inf"), except
/// that a whole number of magnitude below 10^15 is written as an integer: "300000", never
/// "3e+05"; every digit of its value, as to_chars writes a whole number in the fixed layout (a
/// float of 1.2345679e+14 is "123456788103168"). Locale independent.
void appendNumberText(std::string& out, double value, bool single);

/// kMaxNumberText: the most bytes that writeNumberText writes.
inline constexpr std::size_t kMaxNumberText = 48;

/// writeNumberText: appendNumberText's text written at `put`, which has room for
/// kMaxNumberText bytes; returns the end of what it wrote (`put` itself for NaN).
char* writeNumberText(char* put, double value, bool single);

/// singleFigureValue: the double that appendNumberText's float text of `value` reads as
/// (std::from_chars), 95.22326 for a float of 95.2232589721679...; 0 for NaN, whose text is
/// empty. Most values take no text: their shortest float digits are scaled by an exact power
/// of ten, which rounds once, as from_chars does.
double singleFigureValue(double value);

}  // namespace batch
