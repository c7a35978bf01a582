#pragma once

#include <string>

namespace textio {

/// appendRealField (Fw.d): appends `value` fixed-point in exactly `width` bytes with `decimals`
/// decimals. The value is taken to 16 significant digits, rounded half away from zero to
/// `decimals` decimals but to at most 7 significant digits (later digit positions written as 0),
/// without a leading 0 before the point, without a minus sign when every kept digit is 0, and
/// right-justified with blanks. A text longer than `width`, and a value that is not finite, give
/// `width` asterisks. Locale independent. Widths 1 to 40, decimals 0 to 15.
void appendRealField(std::string& out, float value, int width, int decimals);

}  // namespace textio
