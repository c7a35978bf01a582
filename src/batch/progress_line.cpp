#include "batch/progress_line.hpp"

#include <cmath>

namespace batch {
namespace {

constexpr double kFirstAfterSeconds = 1.0;
constexpr double kEverySeconds = 0.2;

}  // namespace

void ProgressLine::update(std::size_t rows, std::size_t failed, double seconds) {
  if (seconds < kFirstAfterSeconds || (shown_ && seconds - shownAt_ < kEverySeconds)) return;
  shownAt_ = seconds;
  const auto perSecond =
      static_cast<unsigned long long>(std::llround(static_cast<double>(rows) / seconds));
  write("\rorifice: " + name_ + ": " + std::to_string(rows) + (rows == 1 ? " row, " : " rows, ") +
        std::to_string(perSecond) + " rows/s, " + std::to_string(failed) + " failed\x1b[K");
  shown_ = true;
}

void ProgressLine::clear() {
  if (!shown_) return;
  write("\r\x1b[K");
  shown_ = false;
}

void ProgressLine::write(const std::string& bytes) {
  if (broken_) return;
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const platform::WriteOutcome outcome = terminal_.write(rest);
    if (outcome.taken == 0) {
      broken_ = true;
      return;
    }
    rest.remove_prefix(outcome.taken);
  }
}

}  // namespace batch
