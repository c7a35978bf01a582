#pragma once

#include <cstddef>
#include <string_view>

namespace batch {

/// lastRecordEnd: for `bytes` that begin at a record boundary of an index with `separator`, the
/// offset just past the last LF that ends a record as CsvReader reads it (0 when no record ends
/// in them). It follows the reader's quote state: a quote opens a quoted cell only at the start
/// of a cell (after a separator, a line end or the boundary); in a quoted cell a doubled quote
/// is one quote and an LF belongs to the cell; a quote elsewhere is text. A quote that is the
/// last byte of a quoted cell's `bytes` may be the first of a doubled pair, so nothing past it
/// counts. Scans with memchr: a few passes over bytes that hold few quotes.
std::size_t lastRecordEnd(std::string_view bytes, char separator);

}  // namespace batch
