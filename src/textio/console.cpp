#include "textio/console.hpp"

#include <optional>
#include <string>

#include "textio/answer_fields.hpp"
#include "textio/carriage_control.hpp"
#include "textio/record_writer.hpp"

namespace textio {

namespace {

constexpr std::string_view kPauseLine =
    "Pause - Please enter a blank line (to continue) or a DOS command.";
constexpr std::string_view kStopLine = "Stop - Program terminated.";
constexpr std::size_t kPauseLineRoom = 127;  // a pause line holds 128 bytes with its line end
constexpr std::string_view kPauseLineTooLong =
    "Pause - nothing run: the line is longer than the 127 bytes (counted in Shift-JIS) that a "
    "pause line holds.";
constexpr std::string_view kPauseLineHasNul =
    "Pause - nothing run: the line holds a NUL byte, which ends a command before its end.";
constexpr std::string_view kPauseCommandNotStarted = "Pause - nothing run: ";
// A line cut to its kept bytes must still count as longer than a pause line: four UTF-8 bytes
// make at least one CP932 byte.
static_assert(platform::KeyboardLine::kKeptLineBytes / 4 > kPauseLineRoom);

// The common part of every read: the late line end, the line itself, the end of input.
std::optional<IoUnits::Answer> startRead(IoUnits& io) {
  io.beginRead();
  std::optional<IoUnits::Answer> answer = io.readKeyboardLine();
  // No line at all can never be answered again: recovering would ask forever.
  if (!answer) io.ioErrorStop("READ", "CON", ErrorNumber::endOfInput);
  return answer;
}

template <typename T>
bool finishRead(IoUnits& io, const FieldRead<T>& read, T& target, Recovery recovery) {
  if (read.ok()) {
    target = read.value;
    io.endAnswer();
    return true;
  }
  if (recovery == Recovery::stop) io.ioErrorStop("READ", "CON", read.error);
  return false;
}

template <typename T, typename Reader>
bool readNumber(IoUnits& io, T& target, Recovery recovery, Reader reader) {
  const std::optional<IoUnits::Answer> answer = startRead(io);
  FieldRead<T> read;
  if (answer->endsWithSub) {
    read.error = ErrorNumber::endOfInput;
  } else {
    read = reader(answer->cp932);
  }
  return finishRead(io, read, target, recovery);
}

}  // namespace

bool readAnswer(IoUnits& io, std::int32_t& target, Recovery recovery) {
  return readNumber(io, target, recovery,
                    [](std::string_view line) { return readIntegerField(line, 2); });
}

bool readAnswer(IoUnits& io, float& target, Recovery recovery) {
  return readNumber(io, target, recovery,
                    [](std::string_view line) { return readRealField(line, 10); });
}

void readAnswer(IoUnits& io, Text20& target) {
  const std::optional<IoUnits::Answer> answer = startRead(io);
  FieldRead<Text20> read;
  if (answer->endsWithSub) {
    read.error = ErrorNumber::endOfInput;
  } else {
    read.value = takeTextField(answer->cp932);
  }
  finishRead(io, read, target, Recovery::stop);  // without recovery a failure never returns
}

void pauseConsole(IoUnits& io, std::optional<std::string_view> text) {
  io.writeOwedLineEnd();
  io.writeConsoleBytes(text ? *text : kPauseLine);
  io.writeConsoleBytes(kLineEnd);
  const std::optional<IoUnits::PauseLine> line = io.readPauseLine();
  if (!line) return;  // the pause never fails: the end of input only continues
  // A line cut to what a pause line holds would run another command than the one typed.
  if (line->cp932Length > kPauseLineRoom) {
    io.writeErrorLine(kPauseLineTooLong);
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
  if (length < 2) return;
  // The shell would get only the bytes before the NUL: again another command than the one typed.
  if (command.find('\0') != std::string_view::npos) {
    io.writeErrorLine(kPauseLineHasNul);
    return;
  }
  if (const std::optional<platform::Failure> failure = io.runCommand(command)) {
    io.writeErrorLine(std::string(kPauseCommandNotStarted) + failure->text() + ".");
  }
}

void stopProgram(IoUnits& io) {
  io.writeOwedLineEnd();
  io.writeConsoleBytes(kStopLine);
  io.writeConsoleBytes(kLineEnd);
  io.closeUnits();
  throw ProgramEnd{0};
}

void clearScreen(IoUnits& io) {
  // Today's terminals leave the cursor where it was on ESC [2J; every screen starts top left.
  writeListed(io.records(OutputUnit::screen), {"\x1b[2J\x1b[H"});
}

}  // namespace textio
