#pragma once

// Test support: the bytes that the record rules give for a sequence of records, keyboard reads
// and pauses on one unit, written out independently of textio so that a transcript can be
// compared byte for byte. A record's line end is written late: before the next record, a read
// or a pause. Columns are those of the printed line: column c is byte c of a record, whose
// byte 0 is the carriage control.

#include <cassert>
#include <string>
#include <string_view>

namespace test_support {

/// Line: one expected record, built from the printed columns at which its items start.
class Line {
 public:
  explicit Line(char control) : bytes_(1, control) {}

  /// at: places `text` from printed column `column` (1-based) on; the gap before it becomes
  /// blanks. Items must be given left to right without overlapping.
  Line& at(int column, std::string_view text) {
    const auto start = static_cast<std::size_t>(column);
    assert(bytes_.size() <= start);
    bytes_.resize(start, ' ');
    bytes_.append(text);
    return *this;
  }

  const std::string& bytes() const { return bytes_; }
  operator std::string_view() const { return bytes_; }  // NOLINT(google-explicit-constructor)

 private:
  std::string bytes_;
};

/// RecordStream: the byte stream of one unit that starts without an open line.
class RecordStream {
 public:
  /// record: a record (byte 0 its carriage control); `held` for a prompt's line hold.
  RecordStream& record(std::string_view record, bool held = false) {
    if (record.empty()) record = " ";
    if (held_) {
      bytes_.append(record);
    } else {
      switch (record.front()) {
        case '0':
          if (open_) bytes_.append(kLineEnd);
          bytes_.append(kLineEnd);
          break;
        case '1':
          bytes_.append("\r\n\f\b \r");
          break;
        default:
          if (open_) bytes_.append(kLineEnd);
          break;
      }
      bytes_.append(record.substr(1));
    }
    open_ = true;
    held_ = held;
    return *this;
  }
  /// listed: a list-directed record of one text; emptyRecord: one of none.
  RecordStream& listed(std::string_view text) { return record(" " + std::string(text)); }
  RecordStream& emptyRecord() { return record(" "); }
  /// prompt: carriage control " ", the text, and the line hold.
  RecordStream& prompt(std::string_view text) { return record(" " + std::string(text), true); }
  /// clearScreen: the console's clear-screen record.
  RecordStream& clearScreen() { return listed("\x1b[2J\x1b[H"); }
  /// readLine: a keyboard line read into its field; its Enter ends the line.
  RecordStream& readLine() {
    startRead();
    open_ = false;
    return *this;
  }
  /// unreadableLine: a keyboard line that does not form its field; the line stays open.
  RecordStream& unreadableLine() {
    startRead();
    return *this;
  }
  /// pause: the standard pause line on a line of its own, then the keyboard line.
  RecordStream& pause() {
    if (open_) bytes_.append(kLineEnd);
    bytes_.append("Pause - Please enter a blank line (to continue) or a DOS command.");
    bytes_.append(kLineEnd);
    return *this;
  }

  const std::string& bytes() const { return bytes_; }

 private:
  static constexpr std::string_view kLineEnd = "\r\n";

  void startRead() {
    if (open_ && !held_) bytes_.append(kLineEnd);
    held_ = false;
  }

  std::string bytes_;
  bool open_ = false;
  bool held_ = false;
};

}  // namespace test_support
