#include "batch/text_encoding.hpp"

#include <array>
#include <cerrno>
#include <cstdint>

namespace batch {

bool isValidUtf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  while (p < end) {
    const unsigned lead = *p;
    if (lead < 0x80) {
      ++p;
      continue;
    }
    int trail = 0;
    std::uint32_t code = 0;
    std::uint32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      trail = 1;
      code = lead & 0x1Fu;
      smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      trail = 2;
      code = lead & 0x0Fu;
      smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      trail = 3;
      code = lead & 0x07u;
      smallest = 0x10000;
    } else {
      return false;
    }
    if (end - p <= trail) return false;
    for (int i = 1; i <= trail; ++i) {
      const unsigned byte = p[i];
      if ((byte & 0xC0u) != 0x80u) return false;
      code = (code << 6) | (byte & 0x3Fu);
    }
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    p += trail + 1;
  }
  return true;
}

bool hasNonAscii(std::string_view bytes) {
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

Cp932Decoder::Cp932Decoder() : toUtf8_(iconv_open("UTF-8", "CP932")) {}

Cp932Decoder::~Cp932Decoder() {
  if (toUtf8_ != reinterpret_cast<iconv_t>(-1)) iconv_close(toUtf8_);  // NOLINT
}

bool Cp932Decoder::appendUtf8(std::string_view cp932, std::string& out) {
  if (toUtf8_ == reinterpret_cast<iconv_t>(-1)) return false;  // NOLINT
  iconv(toUtf8_, nullptr, nullptr, nullptr, nullptr);
  // iconv takes a non-const input pointer but does not write through it.
  char* in = const_cast<char*>(cp932.data());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  std::size_t inLeft = cp932.size();
  std::array<char, 1024> block{};
  while (inLeft > 0) {
    char* outPtr = block.data();
    std::size_t outLeft = block.size();
    const std::size_t done = iconv(toUtf8_, &in, &inLeft, &outPtr, &outLeft);
    out.append(block.data(), block.size() - outLeft);
    if (done == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
  }
  return true;
}

}  // namespace batch
