#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace textio {

/// EditItem: one item of an output format. Formats are constexpr arrays of these, built with the
/// helpers below; a record's first byte is its carriage-control character (" ", "0", "1", "+").
struct EditItem {
  enum class Kind : std::uint8_t { literal, skip, column, real, text, recordBreak, lineHold };
  Kind kind;
  std::int16_t width = 0;     // skip: bytes; column: printed column; real and text: field width
  std::int16_t decimals = 0;  // real only
  std::string_view bytes{};   // literal only, CP932
};

/// lit: appends the CP932 bytes as they stand (use `encoding::cp932<u8"...">` for non-ASCII texts).
constexpr EditItem lit(std::string_view bytes) {
  return {EditItem::Kind::literal, 0, 0, bytes};
}
/// skip (nX): moves n bytes right; the gap becomes blanks only if something is written after it.
constexpr EditItem skip(int bytes) {
  return {EditItem::Kind::skip, static_cast<std::int16_t>(bytes), 0, {}};
}
/// column (Tn): moves to printed column `printedColumn`, the column in which byte
/// `printedColumn` of the record prints (byte 0, the carriage control, is not printed: Fortran's
/// T(n+1)). Like skip, the gap becomes blanks only if something is written after it. Moving left
/// is refused when the format is checked (record_writer.hpp).
constexpr EditItem column(int printedColumn) {
  return {EditItem::Kind::column, static_cast<std::int16_t>(printedColumn), 0, {}};
}
/// real (Fw.d): the next value, a float, in exactly `width` bytes with `decimals` decimals.
constexpr EditItem real(int width, int decimals) {
  return {EditItem::Kind::real,
          static_cast<std::int16_t>(width),
          static_cast<std::int16_t>(decimals),
          {}};
}
/// text (Aw): the next value, a text, in exactly `width` bytes.
constexpr EditItem text(int width) {
  return {EditItem::Kind::text, static_cast<std::int16_t>(width), 0, {}};
}
/// text (A): the next value, a text, as long as it is.
constexpr EditItem text() {
  return {EditItem::Kind::text, 0, 0, {}};
}
/// recordBreak (/): ends the record; the next byte written is the new record's carriage control.
inline constexpr EditItem recordBreak{EditItem::Kind::recordBreak};
/// lineHold (\): the last item of a prompt: the line stays open for the answer.
inline constexpr EditItem lineHold{EditItem::Kind::lineHold};

using Format = std::span<const EditItem>;

}  // namespace textio
