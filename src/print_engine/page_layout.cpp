#include "print_engine/page_layout.hpp"

#include <algorithm>
#include <cassert>

#include "encoding/cp932_lead_byte.hpp"

namespace print {

namespace {

// The print head of a line printer: where the next character goes, and the run it extends.
class PrintHead {
 public:
  explicit PrintHead(PageGrid grid) : grid_(grid) {}

  void carriageReturn() {
    column_ = 0;
    endRun();
  }
  void lineFeed() {
    endRun();
    if (++line_ >= grid_.lines) formFeed();
  }
  void formFeed() {
    endRun();
    closePage();
    line_ = 0;
  }
  void backspace() {
    column_ = std::max(0, column_ - 1);
    endRun();
  }

  // A blank moves the head like any character but makes no sheet worth printing by itself.
  void character(std::string_view bytes, int cells) {
    if (column_ + cells > grid_.columns) {
      column_ = 0;
      lineFeed();
    }
    const bool blank = bytes == " ";
    if (!inRun_) {
      if (blank) {
        column_ += cells;
        return;
      }
      current_.runs.push_back({line_, column_, {}});
      inRun_ = true;
    }
    current_.runs.back().cp932.append(bytes);
    column_ += cells;
  }

  std::vector<Page> finish() {
    closePage();
    return std::move(pages_);
  }

 private:
  // Blanks at the end of a run mark nothing on paper.
  void endRun() {
    if (!inRun_) return;
    std::string& text = current_.runs.back().cp932;
    text.erase(text.find_last_not_of(' ') + 1);
    inRun_ = false;
  }
  void closePage() {
    endRun();
    if (!current_.runs.empty()) pages_.push_back(std::move(current_));
    current_ = Page{};
  }

  PageGrid grid_;
  int line_ = 0;
  int column_ = 0;
  bool inRun_ = false;
  Page current_;
  std::vector<Page> pages_;
};

}  // namespace

std::vector<Page> layOutJob(std::string_view job, PageGrid grid) {
  assert(grid.columns >= 2 && grid.lines >= 1);
  PrintHead head(grid);
  for (std::size_t i = 0; i < job.size(); ++i) {
    const auto byte = static_cast<unsigned char>(job[i]);
    switch (byte) {
      case '\r':
        head.carriageReturn();
        break;
      case '\n':
        head.lineFeed();
        break;
      case '\f':
        head.formFeed();
        break;
      case '\b':
        head.backspace();
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) break;  // no cell for other control bytes
        if (encoding::isCp932LeadByte(byte) && i + 1 < job.size()) {
          head.character(job.substr(i, 2), 2);
          ++i;
        } else {
          head.character(job.substr(i, 1), 1);
        }
        break;
    }
  }
  return head.finish();
}

}  // namespace print
