#include "textio/terminal_codec.hpp"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace textio {

namespace {

constexpr std::uint32_t kInvalid = 0xFF000000U;
const iconv_t kNoIconv = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)

bool isLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Length of the well-formed UTF-8 sequence at the start of `bytes`, 0 if there is none; so that
// a character CP932 lacks becomes one "?" while each stray byte becomes a "?" of its own.
std::size_t utf8SequenceLength(std::string_view bytes) {
  const auto b0 = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

}  // namespace

TerminalEncoding terminalEncodingFromCodeset(std::string_view codeset) {
  std::string upper(codeset);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (std::string_view name :
       {"SHIFT_JIS", "SHIFT-JIS", "SJIS", "CP932", "WINDOWS-31J", "MS932"}) {
    if (upper == name) return TerminalEncoding::cp932;
  }
  return TerminalEncoding::utf8;
}

TerminalCodec::TerminalCodec(TerminalEncoding encoding) : encoding_(encoding) {
  if (encoding_ == TerminalEncoding::utf8) {
    toUtf8_ = iconv_open("UTF-8", "CP932");
    if (toUtf8_ == kNoIconv) openError_ = errno;
    fromUtf8_ = iconv_open("CP932", "UTF-8");
    if (fromUtf8_ == kNoIconv && openError_ == 0) openError_ = errno;
    utf8Memo_.assign(0x10000, 0);
  }
}

TerminalCodec::~TerminalCodec() {
  if (toUtf8_ != kNoIconv) iconv_close(toUtf8_);
  if (fromUtf8_ != kNoIconv) iconv_close(fromUtf8_);
}

std::uint32_t TerminalCodec::utf8OfCp932(std::uint16_t code) {
  std::uint32_t& memo = utf8Memo_[code];
  if (memo == 0) memo = lookUpUtf8(code);
  return memo;
}

std::uint32_t TerminalCodec::lookUpUtf8(std::uint16_t code) {
  if (toUtf8_ == kNoIconv) return kInvalid;
  std::array<char, 2> in{};
  std::size_t inLeft = 0;
  if (code > 0xFF) in[inLeft++] = static_cast<char>(code >> 8);
  in[inLeft++] = static_cast<char>(code & 0xFF);
  std::array<char, 8> out{};
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  iconv(toUtf8_, nullptr, nullptr, nullptr, nullptr);
  if (iconv(toUtf8_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
      inLeft != 0) {
    return kInvalid;
  }
  const std::size_t length = out.size() - outLeft;
  if (length == 0 || length > 3) return kInvalid;
  std::uint32_t packed = static_cast<std::uint32_t>(length) << 24;
  for (std::size_t i = 0; i < length; ++i) {
    packed |= static_cast<std::uint32_t>(static_cast<unsigned char>(out[i])) << (8 * i);
  }
  return packed;
}

std::string_view TerminalCodec::toTerminal(std::string_view cp932, std::string& buffer) {
  if (encoding_ == TerminalEncoding::cp932) return cp932;
  // Every CP932 byte becomes at most three UTF-8 bytes (a half-width katakana takes three). The
  // buffer only grows, so that it is not cleared again for every screen.
  const std::size_t size = cp932.size();
  if (buffer.size() < 3 * size) buffer.resize(3 * size);
  char* const first = buffer.data();
  char* put = first;
  for (std::size_t i = 0; i < size;) {
    // Most of a screen is ASCII: copy each run of it whole.
    std::size_t run = i;
    for (std::uint64_t word = 0; run + 8 <= size; run += 8) {
      std::memcpy(&word, cp932.data() + run, 8);
      if ((word & 0x8080808080808080ULL) != 0) break;
    }
    while (run < size && static_cast<unsigned char>(cp932[run]) < 0x80) ++run;
    std::memcpy(put, cp932.data() + i, run - i);
    put += run - i;
    i = run;
    if (i == size) break;
    const auto b = static_cast<unsigned char>(cp932[i]);
    std::uint32_t utf8 = kInvalid;
    std::size_t used = 1;
    if (isLeadByte(b)) {
      if (i + 1 < size) {
        utf8 = utf8OfCp932(
            static_cast<std::uint16_t>((b << 8) | static_cast<unsigned char>(cp932[i + 1])));
        used = 2;
      }
    } else {
      utf8 = utf8OfCp932(b);
    }
    if (utf8 == kInvalid) {
      // A lead byte without its trail (a text cut at its last byte) or a code CP932 lacks.
      *put++ = '?';
      ++i;
      continue;
    }
    put[0] = static_cast<char>(utf8);
    put[1] = static_cast<char>(utf8 >> 8);
    put[2] = static_cast<char>(utf8 >> 16);
    put += utf8 >> 24;
    i += used;
  }
  return {first, static_cast<std::size_t>(put - first)};
}

void TerminalCodec::fromTerminal(std::string_view terminal, std::string& out) {
  if (encoding_ == TerminalEncoding::cp932 || fromUtf8_ == kNoIconv) {
    out.append(terminal);
    return;
  }
  std::array<char, 256> buffer{};
  iconv(fromUtf8_, nullptr, nullptr, nullptr, nullptr);
  while (!terminal.empty()) {
    char* inPtr = const_cast<char*>(terminal.data());  // iconv's signature; it does not write
    std::size_t inLeft = terminal.size();
    char* outPtr = buffer.data();
    std::size_t outLeft = buffer.size();
    const std::size_t result = iconv(fromUtf8_, &inPtr, &inLeft, &outPtr, &outLeft);
    const int error = errno;
    out.append(buffer.data(), buffer.size() - outLeft);
    terminal.remove_prefix(terminal.size() - inLeft);
    if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
    // EILSEQ or EINVAL: a valid character that CP932 lacks, or bytes that are not UTF-8.
    const std::size_t length = utf8SequenceLength(terminal);
    out.push_back('?');
    terminal.remove_prefix(length == 0 ? 1 : length);
    iconv(fromUtf8_, nullptr, nullptr, nullptr, nullptr);
  }
}

}  // namespace textio
