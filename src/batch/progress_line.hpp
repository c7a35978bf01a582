#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "platform/devices.hpp"

namespace batch {

/// ProgressLine: the line that a run shows on a terminal (standard error) while it goes:
/// "orifice: NAME: 12000 rows, 8000 rows/s, 3 failed", rewritten in place (CR, the text, and
/// ESC "[K" to erase what a longer text left). Nothing shows during the first second, so a
/// short run writes nothing; then at most five updates a second. clear() takes the line away
/// again before the run's last words. A terminal that refuses a write gets no more.
class ProgressLine {
 public:
  ProgressLine(platform::ByteSink& terminal, std::string name)
      : terminal_(terminal), name_(std::move(name)) {}

  /// update: `rows` read so far, `failed` of them, `seconds` since the run started.
  void update(std::size_t rows, std::size_t failed, double seconds);
  /// clear: erases the line if one is shown.
  void clear();

 private:
  void write(const std::string& bytes);

  platform::ByteSink& terminal_;
  std::string name_;
  double shownAt_ = 0;  // seconds of the last update shown
  bool shown_ = false;
  bool broken_ = false;
};

}  // namespace batch
