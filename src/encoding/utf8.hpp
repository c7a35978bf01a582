#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace encoding {

/// kReplacementCharacter: U+FFFD in UTF-8, written for bytes that do not decode.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

/// utf8SequenceLength: the length (1 to 4) of the well-formed UTF-8 character at the start of
/// `bytes` (RFC 3629: no overlong forms, no surrogates, nothing above U+10FFFF), 0 when there is
/// none or `bytes` is empty.
std::size_t utf8SequenceLength(std::string_view bytes);

/// codePointOfUtf8: the code point of the character at the start of `bytes`, which must be a
/// well-formed one (utf8SequenceLength above 0).
char32_t codePointOfUtf8(std::string_view bytes);

/// isValidUtf8: whether `bytes` is a sequence of well-formed UTF-8 characters. ASCII is valid
/// UTF-8.
bool isValidUtf8(std::string_view bytes);

/// appendRepairedUtf8: appends `bytes` to `out` with every byte that does not belong to a
/// well-formed UTF-8 character replaced by U+FFFD, so that `out` stays valid UTF-8.
void appendRepairedUtf8(std::string_view bytes, std::string& out);

/// hasNonAscii: whether any byte of `bytes` is 0x80 or above.
bool hasNonAscii(std::string_view bytes);

}  // namespace encoding
