#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "textio/io_units.hpp"
#include "textio/text20.hpp"

namespace textio {

/// Recovery: whether a failed read comes back to the caller or ends the program.
enum class Recovery : std::uint8_t { recover, stop };

/// readAnswer: reads one keyboard line into an integer field of width 2 (blanks ignored).
/// Success sets `target` and returns true. A failed read leaves `target` as it was; with
/// Recovery::recover it returns false, with Recovery::stop it ends the program through
/// ioErrorStop ("READ", "CON", the error number). The end of input (no line at all) always
/// ends the program with 6501, recovering or not.
[[nodiscard]] bool readAnswer(IoUnits& io, std::int32_t& target, Recovery recovery);
/// readAnswer: the same with a real field of width 10 (blanks ignored, no implied decimals).
[[nodiscard]] bool readAnswer(IoUnits& io, float& target, Recovery recovery);
/// readAnswer: a text field of width 20; fails only at the end of input, which ends the program.
void readAnswer(IoUnits& io, Text20& target);

/// pauseConsole: shows `text` (or the standard pause line), reads one line and runs it through
/// the shell, its bytes as typed, when it holds two or more bytes after trailing blanks are
/// dropped. A pause line holds 127 bytes (with its line end 128), counted in CP932 whatever the
/// terminal's encoding; a longer line runs nothing and writes one line saying so to standard
/// error. Never fails.
void pauseConsole(IoUnits& io, std::optional<std::string_view> text = std::nullopt);

/// stopProgram: the stop line "Stop - Program terminated.", closeUnits, then ProgramEnd{0}.
[[noreturn]] void stopProgram(IoUnits& io);

/// clearScreen: the list-directed record ESC "[2J" ESC "[H" on the console.
void clearScreen(IoUnits& io);

}  // namespace textio
