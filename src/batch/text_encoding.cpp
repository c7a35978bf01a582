#include "batch/text_encoding.hpp"

#include <array>
#include <cerrno>
#include <cstdint>

namespace batch {
namespace {

// The length of the well-formed UTF-8 sequence at the start of [p, end), or 0 when there is none.
std::size_t utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
  const unsigned lead = *p;
  if (lead < 0x80) return 1;
  std::size_t trail = 0;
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
    return 0;
  }
  if (static_cast<std::size_t>(end - p) <= trail) return 0;
  for (std::size_t i = 1; i <= trail; ++i) {
    const unsigned byte = p[i];
    if ((byte & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (byte & 0x3Fu);
  }
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return trail + 1;
}

const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
  const unsigned char* p = bytesOf(bytes);
  const unsigned char* const end = p + bytes.size();
  while (p < end) {
    const std::size_t length = utf8SequenceLength(p, end);
    if (length == 0) return false;
    p += length;
  }
  return true;
}

void appendRepairedUtf8(std::string_view bytes, std::string& out) {
  const unsigned char* const begin = bytesOf(bytes);
  const unsigned char* const end = begin + bytes.size();
  const unsigned char* p = begin;
  const unsigned char* good = begin;  // start of the run of well-formed bytes not yet appended
  while (p < end) {
    const std::size_t length = utf8SequenceLength(p, end);
    if (length > 0) {
      p += length;
      continue;
    }
    out.append(bytes.data() + (good - begin), static_cast<std::size_t>(p - good));
    out.append(kReplacementCharacter);
    good = ++p;
  }
  out.append(bytes.data() + (good - begin), static_cast<std::size_t>(end - good));
}

bool hasNonAscii(std::string_view bytes) {
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

bool onlyHalfWidthKatakana(std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && (byte < 0xA1 || byte > 0xDF)) return false;
  }
  return true;
}

Cp932Decoder::Cp932Decoder() : toUtf8_(iconv_open("UTF-8", "CP932")) {}

Cp932Decoder::~Cp932Decoder() {
  if (toUtf8_ != reinterpret_cast<iconv_t>(-1)) iconv_close(toUtf8_);  // NOLINT
}

bool Cp932Decoder::appendUtf8(std::string_view cp932, std::string& out) {
  if (toUtf8_ == reinterpret_cast<iconv_t>(-1)) {  // NOLINT
    out.append(kReplacementCharacter);
    return false;
  }
  iconv(toUtf8_, nullptr, nullptr, nullptr, nullptr);
  // iconv takes a non-const input pointer but does not write through it.
  char* in = const_cast<char*>(cp932.data());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  std::size_t inLeft = cp932.size();
  std::array<char, 1024> block{};
  bool clean = true;
  while (inLeft > 0) {
    char* outPtr = block.data();
    std::size_t outLeft = block.size();
    const std::size_t done = iconv(toUtf8_, &in, &inLeft, &outPtr, &outLeft);
    out.append(block.data(), block.size() - outLeft);
    if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ or a character cut at the end (EINVAL): one byte is replaced and the rest goes on.
    out.append(kReplacementCharacter);
    clean = false;
    ++in;
    --inLeft;
    iconv(toUtf8_, nullptr, nullptr, nullptr, nullptr);
  }
  return clean;
}

}  // namespace batch
