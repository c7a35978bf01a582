#include "textio/io_units.hpp"

#include <cerrno>
#include <cstring>
#include <string>

namespace textio {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kNewPage = "\r\n\f\b \r";  // FF, then BS, blank and CR wipe its glyph

}  // namespace

IoUnits::IoUnits(const Devices& devices, TerminalEncoding encoding)
    : devices_(devices), codec_(encoding) {
  screenBuffer_.reserve(8192);
  encoded_.reserve(8192);
}

std::optional<std::string> IoUnits::startFailure() const {
  if (const int error = codec_.openError()) {
    return "cannot convert between UTF-8 and CP932: " + std::string(std::strerror(error));
  }
  return std::nullopt;
}

bool IoUnits::resolvesToPrinter(OutputUnit unit) const {
  return unit == OutputUnit::printer && printerOpen_;
}

void IoUnits::writeRecord(OutputUnit unit, std::string_view record, bool endsWithLineHold) {
  const bool toPrinter = resolvesToPrinter(unit);
  LineState& state = toPrinter ? printer_ : console_;
  std::string& out = toPrinter ? printJob_ : screenBuffer_;
  if (record.empty()) record = " ";
  const char control = record.front();
  if (state.lineHeld) {
    out.append(record);
  } else {
    switch (control) {
      case '0':
        if (state.lineOpen) out.append(kLineEnd);
        out.append(kLineEnd);
        break;
      case '1':
        out.append(kNewPage);
        break;
      case '+':
        out.push_back('\r');
        break;
      default:
        if (state.lineOpen) out.append(kLineEnd);
        break;
    }
    out.append(record.substr(1));
  }
  state.lineOpen = true;
  state.lineHeld = endsWithLineHold;
  // A new page closes a printed report: each report reaches the spooler as one job, and the
  // line end still owed to the printer goes into the next job.
  if (toPrinter && control == '1') submitPrintJob();
}

void IoUnits::beginRead() {
  if (console_.lineOpen && !console_.lineHeld) screenBuffer_.append(kLineEnd);
  console_.lineHeld = false;
}

void IoUnits::writeOwedLineEnd() {
  if (console_.lineOpen) screenBuffer_.append(kLineEnd);
}

void IoUnits::submitPrintJob() {
  const std::string job = std::move(printJob_);
  printJob_.clear();
  if (auto failure = devices_.spooler.submit(job)) {
    ioErrorStop("WRITE", "PRN", ErrorNumber::noDataTaken, *failure);
  }
}

void IoUnits::flushConsole() {
  if (screenBuffer_.empty()) return;
  if (consoleFailed_) {
    screenBuffer_.clear();
    return;
  }
  const std::string_view bytes = codec_.toTerminal(screenBuffer_, encoded_);
  const WriteOutcome outcome = devices_.screen.write(bytes);
  screenBuffer_.clear();
  // Only a device that takes nothing at all is an error; a write cut short is not reported.
  if (outcome.taken == 0) {
    consoleFailed_ = true;
    if (stopping_) return;
    const bool refused = outcome.error == EACCES || outcome.error == EPERM;
    ioErrorStop("WRITE", "CON", refused ? ErrorNumber::accessDenied : ErrorNumber::noDataTaken);
  }
}

std::optional<IoUnits::Answer> IoUnits::readKeyboardLine() {
  flushConsole();
  std::optional<KeyboardLine> line = devices_.keyboard.readLine();
  if (!line) return std::nullopt;
  Answer answer;
  codec_.fromTerminal(line->head, answer.cp932);
  answer.endsWithSub = line->lastByte == '\x1A';
  return answer;
}

void IoUnits::runCommand(std::string_view cp932Command) {
  flushConsole();
  std::string buffer;
  devices_.shell.run(codec_.toTerminal(cp932Command, buffer));
}

void IoUnits::openPrinter() {
  if (printerOpen_) return;
  printerOpen_ = true;
  printer_ = LineState{};
}

void IoUnits::closeUnits() {
  if (printerOpen_ && printer_.lineOpen) {
    printJob_.append(kLineEnd);
    printer_.lineOpen = false;
  }
  // The line end owed after the last report is not worth a sheet of paper of its own.
  if (!printJob_.empty() && printJob_ != kLineEnd) {
    if (stopping_) {
      (void)devices_.spooler.submit(printJob_);
      printJob_.clear();
    } else {
      submitPrintJob();
    }
  }
  printJob_.clear();
  if (console_.lineOpen) {
    screenBuffer_.append(kLineEnd);
    console_.lineOpen = false;
  }
  flushConsole();
}

void IoUnits::ioErrorStop(std::string_view statement, std::string_view unitName, ErrorNumber number,
                          std::string_view cause) {
  if (!stopping_) {
    stopping_ = true;
    flushConsole();  // what the user saw before the failure comes before the report
    std::string report = "\r\nrun-time error F";
    report += std::to_string(static_cast<int>(number));
    report += ": ";
    report += statement;
    report += '(';
    report += unitName;
    report += ")\r\n- ";
    report += errorMessage(number);
    if (!cause.empty()) {
      report += ": ";
      report += cause;
    }
    report += "\r\n";
    (void)devices_.errors.write(report);
    closeUnits();
  }
  throw ProgramEnd{1};
}

}  // namespace textio
