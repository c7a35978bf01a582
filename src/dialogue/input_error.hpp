#pragma once

#include <string_view>

#include "encoding/cp932_literal.hpp"
#include "textio/io_units.hpp"
#include "textio/record_writer.hpp"

namespace dialogue {

/// writeInputError: the one-record message "入力エラーです" (input error) on the screen, written
/// after an answer of the print question or the condition entry that cannot be read.
inline void writeInputError(textio::IoUnits& io) {
  constexpr std::string_view kInputError = encoding::cp932<u8"入力エラーです">;
  static_assert(kInputError.size() == 14);
  textio::writeListed(io.records(textio::OutputUnit::screen), {kInputError});
}

}  // namespace dialogue
