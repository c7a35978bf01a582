#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "print_boundary/datasheet.hpp"

namespace print {

// The wire form of what a renderer process (renderer_process.hpp) is asked and answers: a
// compact binary form of the plain data of print_boundary, the same bytes for the same data.
// Integers are little-endian; a text is its byte count (u32) and its bytes; a list its item
// count (u32) and its items; a double its IEEE 754 bits (u64, so that -0, infinities and the
// payload of a NaN cross unchanged); a flag one byte, 0 or 1. Every frame is a kind (u8) and
// the byte count (u32) of what follows it.

/// RenderKind: what a request frame asks for, and what a reply frame holds.
enum class RenderKind : std::uint8_t {
  datasheet = 1,  // request: a Datasheet (appendDatasheet)
  job = 2,        // request: a printer job and its title (appendJobRequest), on A4
  pdf = 3,        // reply: the PDF's bytes
  failure = 4,    // reply: the cause (PdfResult::failure), UTF-8
};

/// kFrameHeaderBytes: the kind and the byte count that start every frame.
inline constexpr std::size_t kFrameHeaderBytes = 5;

/// kMostFrameBytes: the largest byte count a frame may give (1 GiB); a header that gives more
/// is malformed.
inline constexpr std::uint32_t kMostFrameBytes = std::uint32_t{1} << 30;

/// FrameHeader: the start of a frame, as readFrameHeader reads it.
struct FrameHeader {
  RenderKind kind = RenderKind::failure;
  std::uint32_t bytes = 0;
};

/// frameHeader: the kFrameHeaderBytes that start a frame of `kind` with `bytes` bytes after
/// them (at most kMostFrameBytes).
std::string frameHeader(RenderKind kind, std::uint32_t bytes);

/// readFrameHeader: the header at the start of `header` (kFrameHeaderBytes long); nullopt for
/// a kind that is none of RenderKind's or a byte count above kMostFrameBytes.
std::optional<FrameHeader> readFrameHeader(std::string_view header);

/// appendDatasheet: `sheet` in its wire form, appended to `out`. False (and `out` left as it
/// was) when a text or a list is longer than a u32 can count.
[[nodiscard]] bool appendDatasheet(const Datasheet& sheet, std::string& out);

/// readDatasheet: the sheet whose wire form is exactly `bytes`; nullopt when they are not one
/// (cut short, a count beyond the bytes left, a flag other than 0 or 1, bytes left over). Never
/// allocates for more items than the bytes left could hold.
std::optional<Datasheet> readDatasheet(std::string_view bytes);

/// datasheetRequest: the whole request frame (header and wire form) for `sheet`; nullopt when
/// a text or a list is longer than a u32 can count or the frame is longer than kMostFrameBytes.
std::optional<std::string> datasheetRequest(const Datasheet& sheet);

/// JobRequest: a printer job (its CP932 bytes) and its CP932 title, as a request carries them.
struct JobRequest {
  std::string_view cp932Job;
  std::string_view cp932Title;
};

/// appendJobRequest: `request` in its wire form (two texts), appended to `out`; false (and
/// `out` left as it was) when either is longer than a u32 can count.
[[nodiscard]] bool appendJobRequest(const JobRequest& request, std::string& out);

/// readJobRequest: the request whose wire form is exactly `bytes` (its texts view `bytes`);
/// nullopt when they are not one.
std::optional<JobRequest> readJobRequest(std::string_view bytes);

/// jobRequest: the whole request frame for `request`; nullopt as datasheetRequest.
std::optional<std::string> jobRequest(const JobRequest& request);

}  // namespace print
