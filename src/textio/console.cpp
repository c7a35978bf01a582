#include "textio/console.hpp"

#include "textio/answer_fields.hpp"

namespace textio {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kPauseLine =
    "Pause - Please enter a blank line (to continue) or a DOS command.";
constexpr std::string_view kStopLine = "Stop - Program terminated.";
constexpr std::size_t kPauseLineRoom = 127;  // a pause line holds 128 bytes with its line end
constexpr std::string_view kPauseLineTooLong =
    "Pause - nothing run: the line is longer than the 127 bytes (counted in Shift-JIS) that a "
    "pause line holds.";
// A line cut to its kept bytes must still count as longer than a pause line: four UTF-8 bytes
// make at least one CP932 byte.
static_assert(KeyboardLine::kKeptLineBytes / 4 > kPauseLineRoom);

// The common part of every read: the late line end, the line itself, the end of input.
std::optional<Units::Answer> startRead(Units& units) {
  LineState& console = units.console();
  if (console.lineOpen && !console.lineHeld) units.writeConsoleBytes(kLineEnd);
  console.lineHeld = false;
  std::optional<Units::Answer> answer = units.readKeyboardLine();
  // No line at all can never be answered again: recovering would ask forever.
  if (!answer) units.ioErrorStop("READ", "CON", ErrorNumber::endOfInput);
  return answer;
}

template <typename T>
bool finishRead(Units& units, const FieldRead<T>& read, T& target, Recovery recovery) {
  if (read.ok()) {
    target = read.value;
    units.console().lineOpen = false;  // the user's Enter has ended the line
    return true;
  }
  if (recovery == Recovery::stop) units.ioErrorStop("READ", "CON", read.error);
  return false;
}

template <typename T, typename Reader>
bool readNumber(Units& units, T& target, Recovery recovery, Reader reader) {
  const std::optional<Units::Answer> answer = startRead(units);
  FieldRead<T> read;
  if (answer->endsWithSub) {
    read.error = ErrorNumber::endOfInput;
  } else {
    read = reader(answer->cp932);
  }
  return finishRead(units, read, target, recovery);
}

}  // namespace

bool readAnswer(Units& units, std::int32_t& target, Recovery recovery) {
  return readNumber(units, target, recovery,
                    [](std::string_view line) { return readIntegerField(line, 2); });
}

bool readAnswer(Units& units, float& target, Recovery recovery) {
  return readNumber(units, target, recovery,
                    [](std::string_view line) { return readRealField(line, 10); });
}

void readAnswer(Units& units, Text20& target) {
  const std::optional<Units::Answer> answer = startRead(units);
  FieldRead<Text20> read;
  if (answer->endsWithSub) {
    read.error = ErrorNumber::endOfInput;
  } else {
    read.value = takeTextField(answer->cp932);
  }
  (void)finishRead(units, read, target, Recovery::stop);
}

void pauseConsole(Units& units, std::optional<std::string_view> text) {
  if (units.console().lineOpen) units.writeConsoleBytes(kLineEnd);
  units.writeConsoleBytes(text ? *text : kPauseLine);
  units.writeConsoleBytes(kLineEnd);
  const std::optional<Units::PauseLine> line = units.readPauseLine();
  if (!line) return;  // the pause never fails: the end of input only continues
  // A line cut to what a pause line holds would run another command than the one typed.
  if (line->cp932Length > kPauseLineRoom) {
    units.writeErrorLine(kPauseLineTooLong);
    return;
  }
  // The command goes to the shell as typed; only its length is counted in CP932 bytes, and
  // blanks and tabs take one byte in every encoding.
  std::string_view command = line->typed;
  std::size_t length = line->cp932Length;
  while (!command.empty() && (command.back() == ' ' || command.back() == '\t')) {
    command.remove_suffix(1);
    --length;
  }
  if (length >= 2) units.runCommand(command);
}

void stopProgram(Units& units) {
  if (units.console().lineOpen) units.writeConsoleBytes(kLineEnd);
  units.writeConsoleBytes(kStopLine);
  units.writeConsoleBytes(kLineEnd);
  units.closeUnits();
  throw ProgramEnd{0};
}

void clearScreen(Units& units) {
  // Today's terminals leave the cursor where it was on ESC [2J; every screen starts top left.
  writeListed(units, OutputUnit::screen, {"\x1b[2J\x1b[H"});
}

}  // namespace textio
