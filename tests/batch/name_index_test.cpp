#include "batch/name_index.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/columns.hpp"

namespace batch {
namespace {

// The spellings of `name` that a cell may hold: as written, in upper and in lower case, in
// mixed case, with a blank inside (found only by the scan that ignores blanks), with a byte
// more or less, and one byte changed.
std::vector<std::string> spellings(std::string_view name) {
  std::string upper(name);
  std::string lower(name);
  std::string mixed(name);
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    upper[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    lower[i] = foldedByte(c);
    mixed[i] = i % 2 == 0 ? upper[i] : lower[i];
  }
  std::string changed(name);
  if (!changed.empty()) changed.back() = changed.back() == 'q' ? 'r' : 'q';
  std::string blank(name);
  blank.insert(blank.size() / 2, name.size() % 2 == 0 ? " " : "\u3000");
  return {std::string(name),
          upper,
          lower,
          mixed,
          blank,
          std::string(name) + "x",
          std::string(name.substr(0, name.size() / 2)),
          changed};
}

// The index finds what the scan of the table finds, for every name, alias and spelling of
// every choice and unit column, and for names that no column has.
TEST(NameIndex, FindsWhatTheScanOfTheTableFinds) {
  std::vector<std::string_view> extra{"",
                                      "x",
                                      "corner2",
                                      "m3/hh",
                                      "\xE3\x80\x80",
                                      std::string_view("a\0b", 3),
                                      "0123456789012345678901234567890123"};
  for (const InputColumn& column : kInputColumns) {
    std::vector<std::string> cells;
    const auto add = [&](std::string_view name) {
      for (std::string& spelling : spellings(name)) cells.push_back(std::move(spelling));
    };
    if (column.kind == CellKind::choice) {
      for (const Choice& choice : column.choices) add(choice.name);
    } else if (column.kind == CellKind::unit) {
      for (const QuantityUnit& unit : column.units) {
        add(unit.name);
        for (const std::string_view alias : unit.aliases) {
          if (!alias.empty()) add(alias);
        }
      }
    } else {
      continue;
    }
    for (const std::string_view name : extra) cells.emplace_back(name);
    for (const std::string& cell : cells) {
      const std::string_view trimmed = trimBlanks(cell);
      if (column.kind == CellKind::choice) {
        EXPECT_EQ(findChoice(column, trimmed), findChoice(column.choices, cell))
            << column.name << ": \"" << cell << '"';
      } else {
        EXPECT_EQ(findUnit(column, trimmed), findUnit(column.units, cell))
            << column.name << ": \"" << cell << '"';
      }
    }
  }
}

}  // namespace
}  // namespace batch
