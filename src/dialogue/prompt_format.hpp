#pragma once

#include <array>
#include <string_view>

#include "textio/format.hpp"
#include "textio/record_writer.hpp"

namespace dialogue {

/// promptFormat: the format of a prompt: carriage control " ", the CP932 `text`, and the line
/// hold, so that the answer is typed right behind the text.
consteval std::array<textio::EditItem, 3> promptFormat(std::string_view text) {
  return {textio::lit(" "), textio::lit(text), textio::lineHold};
}

}  // namespace dialogue
