#pragma once

namespace encoding {

/// isCp932LeadByte: whether `byte` starts a double-byte CP932 character (81 to 9F, E0 to FC).
constexpr bool isCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace encoding
