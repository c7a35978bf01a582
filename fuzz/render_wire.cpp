// Fuzz target: the wire form in which renderer processes are asked and answer
// (print/render_wire.hpp). The first byte picks what the rest is read as: a data sheet (even)
// or a printer job's request (odd). Whatever reads as one is its only form: written again it
// gives the same bytes, so that nothing is lost, added or moved on the way; a frame header read
// from the first five bytes is written back the same; no input crashes the reader or makes it
// allocate for more items than its bytes hold.
#include "print/render_wire.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "require.hpp"

using fuzz::require;

// NOLINTNEXTLINE(readability-identifier-naming): libFuzzer's name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (const auto header = print::readFrameHeader(bytes.substr(0, print::kFrameHeaderBytes))) {
    require(print::frameHeader(header->kind, header->bytes) ==
                bytes.substr(0, print::kFrameHeaderBytes),
            "a frame header is written back the same");
  }
  std::string again;
  if ((data[0] & 1) == 0) {
    if (const auto sheet = print::readDatasheet(bytes)) {
      require(print::appendDatasheet(*sheet, again), "a sheet read can be written");
      require(again == bytes, "a sheet read is written back the same");
    }
  } else if (const auto request = print::readJobRequest(bytes)) {
    require(print::appendJobRequest(*request, again), "a job read can be written");
    require(again == bytes, "a job read is written back the same");
  }
  return 0;
}
