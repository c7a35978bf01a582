#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace print {

/// PageGrid: the character cells of one page: `columns` half-width cells on each of `lines`
/// lines. At least 2 columns (a double-byte character takes two) and at least 1 line.
struct PageGrid {
  int columns = 80;
  int lines = 64;
};

/// PlacedRun: CP932 bytes written one after the other on one line, starting at `column` (from
/// 0, in half-width cells) of `line` (from 0). A double-byte character takes two cells, every
/// other byte one. Blanks written between other bytes stay in the run.
struct PlacedRun {
  int line = 0;
  int column = 0;
  std::string cp932;

  friend bool operator==(const PlacedRun&, const PlacedRun&) = default;
};

/// Page: the runs of one sheet in the order they were written; an overprinted cell holds every
/// run written over it.
struct Page {
  std::vector<PlacedRun> runs;
};

/// layOutJob: the pages of one printer job (the CP932 bytes that a raw printer gets), laid out
/// as a line printer would: CR returns to column 0, LF moves down one line, FF starts a new
/// page, BS moves back one cell (never before column 0); other control bytes take no cell. A
/// character that would cross the right edge starts the next line, a line below the last one
/// starts a new page. A page on which no visible character was written is not a page: the bytes
/// that end a job ("\r\n\f\b \r") leave no empty sheet behind them.
std::vector<Page> layOutJob(std::string_view job, PageGrid grid);

}  // namespace print
