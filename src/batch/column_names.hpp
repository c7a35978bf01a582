#pragma once

#include <array>
#include <string>
#include <string_view>

namespace batch {

/// kAlwaysCarriedColumns: names common in instrument indexes that are carried through even
/// where they look like a misspelt known column (`pipe_od` beside `pipe_id`). Compared as
/// normalColumnName compares names.
inline constexpr std::array<std::string_view, 5> kAlwaysCarriedColumns{
    "pipe_od", "service", "line_no", "note", "remarks"};

/// normalColumnName: `name` as a misspelling is judged: ASCII lower case, split into words at
/// blanks, tabs, `-`, `_`, `.` and where a lower-case letter meets an upper-case one, each word
/// without a plural `s` (words of three letters or more, not ending in `ss`) and in the one
/// spelling of the words engineers shorten (`average` and `ave` as `avg`, `maximum` as `max`,
/// `temp` as `temperature`, `uom` as `unit`, `coef` as `coefficient`, `dev` as `device`, ...),
/// `cd` or `c`,`d` as the words of `discharge_coefficient`, then sorted and joined without
/// separators, so that the order of the words does not count: "Flow Average", "flow-avg",
/// "avg_flow" and "flowAvg" all give "avgflow".
std::string normalColumnName(std::string_view name);

/// resemblesColumn: whether header name `name` looks like a misspelling of the known column
/// `column`: their normal names are equal, or, for a column whose normal name has five letters
/// or more, one edit apart (a letter added, dropped, changed, or two neighbours swapped). A name
/// that is `column` exactly resembles it too; the caller matches known names first.
bool resemblesColumn(std::string_view name, std::string_view column);

/// normalNamesResemble: resemblesColumn on names already normalised by normalColumnName.
bool normalNamesResemble(std::string_view name, std::string_view column);

}  // namespace batch
