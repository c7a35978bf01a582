#include "batch/progress_line.hpp"

#include <gtest/gtest.h>

#include <string>

namespace batch {
namespace {

struct Terminal : platform::ByteSink {
  platform::WriteOutcome write(std::string_view bytes) override {
    shown.append(bytes);
    return {bytes.size(), 0};
  }
  std::string shown;
};

TEST(ProgressLine, ShowsAfterASecondInPlaceAndIsClearedAtTheEnd) {
  Terminal terminal;
  ProgressLine progress(terminal, "index.csv");
  progress.update(5000, 0, 0.5);  // a short run shows nothing
  progress.update(9000, 0, 0.99);
  EXPECT_EQ(terminal.shown, "");
  progress.update(10000, 2, 1.0);
  progress.update(10100, 2, 1.1);  // too soon after the last
  progress.update(25000, 3, 1.25);
  progress.clear();
  progress.clear();
  EXPECT_EQ(terminal.shown,
            "\rorifice: index.csv: 10000 rows, 10000 rows/s, 2 failed\x1b[K"
            "\rorifice: index.csv: 25000 rows, 20000 rows/s, 3 failed\x1b[K"
            "\r\x1b[K");
}

TEST(ProgressLine, AShortRunClearsNothing) {
  Terminal terminal;
  ProgressLine progress(terminal, "index.csv");
  progress.update(10, 1, 0.2);
  progress.clear();
  EXPECT_EQ(terminal.shown, "");
}

}  // namespace
}  // namespace batch
