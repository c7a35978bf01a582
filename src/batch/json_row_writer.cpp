#include "batch/json_row_writer.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/byte_scan.hpp"
#include "batch/number_text.hpp"
#include "batch/put_text.hpp"
#include "batch/restriction_row.hpp"
#include "batch/row_figures.hpp"
#include "batch/row_texts.hpp"

namespace batch {
namespace {

// The most bytes that one byte of a string takes escaped ("\u001f").
constexpr std::size_t kMaxEscaped = 6;

// Whether `text` holds a byte that a JSON string escapes: a quote, a backslash or a control
// character, eight bytes at a time (byte_scan.hpp), as the CSV's quote test.
bool needsEscapes(std::string_view text) {
  using byte_scan::below;
  using byte_scan::kOnes;
  return byte_scan::anyWord(text, [](std::uint64_t word) {
    return (below(word, 0x20) | below(word ^ ('"' * kOnes), 1) | below(word ^ ('\\' * kOnes), 1)) !=
           0;
  });
}

[[gnu::cold]] char* putEscaped(char* put, std::string_view text) {
  static constexpr std::string_view kHex = "0123456789abcdef";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const char* const shortForm = byte == '"'    ? "\\\""
                                  : byte == '\\' ? "\\\\"
                                  : byte == '\b' ? "\\b"
                                  : byte == '\f' ? "\\f"
                                  : byte == '\n' ? "\\n"
                                  : byte == '\r' ? "\\r"
                                  : byte == '\t' ? "\\t"
                                                 : nullptr;
    if (shortForm != nullptr) {
      *put++ = shortForm[0];
      *put++ = shortForm[1];
    } else if (byte < 0x20) {
      put = putText(put, "\\u00");
      *put++ = kHex[byte >> 4];
      *put++ = kHex[byte & 0xFU];
    } else {
      *put++ = c;
    }
  }
  return put;
}

// A string: at most 2 + kMaxEscaped * text.size() bytes.
char* putString(char* put, std::string_view text) {
  *put++ = '"';
  put = needsEscapes(text) ? putEscaped(put, text) : putText(put, text);
  *put++ = '"';
  return put;
}

char* putNull(char* put) {
  return putText(put, "null");
}

char* putTextOrNull(char* put, std::string_view text) {
  return text.empty() ? putNull(put) : putString(put, text);
}

// The CSV's text of a figure; null for a figure that does not apply and where the text would not
// be a JSON number ("inf", or nothing for NaN).
char* putNumber(char* put, std::optional<double> value, bool single) {
  if (!value) return putNull(put);
  const bool finite = single ? std::isfinite(static_cast<float>(*value)) : std::isfinite(*value);
  return finite ? writeNumberText(put, *value, single) : putNull(put);
}

// Whether a quantity cell is already the CSV's text of its number (writeNumberText of cellNumber's
// double), to be copied as it is: an integer of up to 15 digits without a leading zero, or such a
// whole part with a fraction that ends in a digit other than 0, 15 significant digits at most
// (a whole part 0 then takes no zeros after the point). The double nearest to a decimal of at
// most 15 significant digits has that decimal for its shortest one (DBL_DIG: no two such
// decimals round to the same double), and to_chars's layout of such a decimal is the fixed one.
bool isNumberText(std::string_view cell) {
  const auto digitsFrom = [&](std::size_t at) {
    std::size_t end = at;
    while (end < cell.size() && cell[end] >= '0' && cell[end] <= '9') ++end;
    return end - at;
  };
  const std::size_t whole = !cell.empty() && cell[0] == '-' ? 1 : 0;
  const std::size_t wholeDigits = digitsFrom(whole);
  if (wholeDigits == 0 || (wholeDigits > 1 && cell[whole] == '0')) return false;
  const std::size_t point = whole + wholeDigits;
  if (point == cell.size()) return wholeDigits <= 15;
  if (cell[point] != '.') return false;
  const std::size_t fractionDigits = digitsFrom(point + 1);
  if (fractionDigits == 0 || point + 1 + fractionDigits != cell.size() || cell.back() == '0') {
    return false;
  }
  if (cell[whole] == '0') return cell[point + 1] != '0' && fractionDigits <= 15;
  return wholeDigits + fractionDigits <= 15;
}

// A quantity cell: its number as the CSV would write it, or the cell as text when it holds none.
char* putQuantity(char* put, std::string_view cell) {
  if (isNumberText(cell)) return putText(put, cell);
  const std::optional<double> value = cellNumber(cell);
  return value ? putNumber(put, value, false) : putTextOrNull(put, cell);
}

// The codes of a ';'-separated `warnings` cell as an array of strings.
char* putWarningCodes(char* put, std::string_view warnings) {
  *put++ = '[';
  bool first = true;
  while (!warnings.empty()) {
    const std::size_t end = std::min(warnings.find(';'), warnings.size());
    if (end > 0) {
      if (!first) *put++ = ',';
      first = false;
      put = putString(put, warnings.substr(0, end));
    }
    warnings.remove_prefix(std::min(end + 1, warnings.size()));
  }
  *put++ = ']';
  return put;
}

// A list of numbers as an array of the CSV's texts of them (listCell's); null when it is empty.
char* putList(char* put, const std::vector<double>& values) {
  if (values.empty()) return putNull(put);
  *put++ = '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) *put++ = ',';
    put = putNumber(put, values[i], false);
  }
  *put++ = ']';
  return put;
}

// A member's name, "name": with its escapes, made once per column.
std::string memberName(std::string_view name) {
  std::string text(2 + kMaxEscaped * name.size() + 1, '\0');
  char* const first = text.data();
  char* put = putString(first, name);
  *put++ = ':';
  text.resize(static_cast<std::size_t>(put - first));
  return text;
}

// The object is built through a pointer into one buffer sized for its longest form and appended
// once, as the CSV's line is: every member's name and separator; a value of a known column at
// most a quoted applied name or figure of kMaxNumberText bytes with every byte escaped, a
// carried column's at most quotes or null; and on top of that every byte of the record's cells
// and of the row's texts escaped. A carried column's cell is one of the record's.
class JsonWriter : public TextRowWriter {
 public:
  JsonWriter() {
    for (const InputColumn& column : kInputColumns) addName(column.name);
    for (const std::string_view name : kStatusColumns) addName(name);
    for (const ResultColumn& column : kResultColumns) addName(column.name);
    for (const ListColumn& column : kListColumns) addName(column.name);
    fixedNameBytes_ = nameBytes_;
  }

  void writeHeader(const ColumnMap&, std::string&) override {}

  void writeRow(const ColumnMap& map, const WrittenRow& row, std::string& out) override {
    writeObject(map, row, out, nullptr);
  }

  // The rows of reports only: cold, so that they take nothing from the inlining of every row.
  [[gnu::cold]] OutcomeSpan writeMarkedRow(const ColumnMap& map, const WrittenRow& row,
                                           std::string& out) override {
    OutcomeSpan span;
    writeObject(map, row, out, &span);
    return span;
  }

  // The members `status`, `warnings` and `messages` as a row's object holds them, without the
  // comma before them.
  [[gnu::cold]] void writeOutcome(const RowOutcome& outcome, std::string& out) override {
    const RowTexts texts = rowTexts(outcome);
    char* const first = room(outcomeBound(texts));
    out.append(first, static_cast<std::size_t>(putOutcome(first, outcome.status, texts) - first));
  }

 private:
  static constexpr std::size_t kStatusName = kInputColumns.size();
  static constexpr std::size_t kMemberBytes = 1 + 2 + kMaxEscaped * kMaxNumberText + 2;
  // A carried column's member beyond its name and its cell's escaped bytes: a comma, and
  // quotes or null.
  static constexpr std::size_t kCarriedMemberBytes = 1 + 4;
  static constexpr std::size_t kFixedMembers = kInputColumns.size() + kOutputOnlyColumnCount;

  void writeObject(const ColumnMap& map, const WrittenRow& row, std::string& out,
                   OutcomeSpan* span) {
    useExtraNames(map);
    const RowOutcome& outcome = row.outcome;
    const RowTexts texts = rowTexts(outcome);
    std::size_t cellBytes = 0;
    for (const std::string_view cell : row.record.cells) cellBytes += cell.size();
    // A restriction orifice's lists, made first: their numbers count in the bound.
    std::array<std::vector<double>, kListColumns.size()> lists;
    std::size_t listNumbers = 0;
    if (outcome.result.restriction) {
      for (std::size_t i = 0; i < lists.size(); ++i) {
        lists[i] = stageList(outcome, kListColumns[i].list);
        listNumbers += lists[i].size();
      }
    }
    char* const first = room(kMaxEscaped * cellBytes + nameBytes_ + kFixedMembers * kMemberBytes +
                             map.extra.size() * kCarriedMemberBytes +
                             listNumbers * (kMaxNumberText + 1) + outcomeBound(texts) + 2);
    // Each member is written after a comma; the first comma becomes the opening brace.
    char* put = first;

    const bool single = outcome.result.singlePrecision;
    const auto solved = static_cast<std::size_t>(solvedColumn(row));
    const std::optional<double> solvedValue = solvedCell(outcome);
    for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
      if (!writesInputColumn(map, k)) continue;
      *put++ = ',';
      put = putText(put, names_[k]);
      const std::string_view cell = cellAt(row.record, map.position[k]);
      if (k == solved && solvedValue) {
        put = putNumber(put, solvedValue, single);
      } else if (const auto applied = kAppliedColumns[k] ? appliedCell(k, row) : std::nullopt) {
        assert(applied->size() <= kMaxNumberText);  // the names of the choice and unit tables
        put = putString(put, *applied);
      } else if (kInputColumns[k].kind == CellKind::quantity) {
        put = putQuantity(put, cell);
      } else {
        put = putTextOrNull(put, cell);
      }
    }
    *put++ = ',';
    char* const outcomeBegin = put;
    put = putOutcome(put, outcome.status, texts);
    char* const outcomeEnd = put;
    std::size_t member = kStatusName + kStatusColumns.size();
    for (const ResultColumn& column : kResultColumns) {
      *put++ = ',';
      put = putText(put, names_[member++]);
      put = putNumber(put, rowFigure(outcome, column.figure), single);
    }
    for (const std::vector<double>& list : lists) {
      *put++ = ',';
      put = putText(put, names_[member++]);
      put = putList(put, list);
    }
    for (const std::size_t cell : map.extra) {
      *put++ = ',';
      put = putText(put, names_[member++]);
      put = putTextOrNull(put, cellAt(row.record, static_cast<int>(cell)));
    }
    *first = '{';
    *put++ = '}';
    *put++ = '\n';
    out.append(first, static_cast<std::size_t>(put - first));
    if (span != nullptr) {
      span->begin = static_cast<std::size_t>(outcomeBegin - first);
      span->end = static_cast<std::size_t>(outcomeEnd - first);
    }
  }

  std::size_t outcomeBound(const RowTexts& texts) const {
    return kMaxEscaped * (texts.warnings.size() + texts.messages.size()) + nameBytes_ +
           kStatusColumns.size() * kMemberBytes;
  }

  char* putOutcome(char* put, Status status, const RowTexts& texts) const {
    put = putText(put, names_[kStatusName]);
    put = putString(put, statusName(status));
    *put++ = ',';
    put = putText(put, names_[kStatusName + 1]);
    put = putWarningCodes(put, texts.warnings);
    *put++ = ',';
    put = putText(put, names_[kStatusName + 2]);
    return putTextOrNull(put, texts.messages);
  }

  // The names of the map's carried columns after the fixed ones, made anew when they differ from
  // those of the last row's map.
  void useExtraNames(const ColumnMap& map) {
    const std::size_t fixed = kFixedMembers;
    bool same = extraNames_.size() == map.extra.size();
    for (std::size_t i = 0; same && i < extraNames_.size(); ++i) {
      same = extraNames_[i] == map.cellNames[map.extra[i]];
    }
    if (same) return;
    names_.resize(fixed);
    nameBytes_ = fixedNameBytes_;
    extraNames_.clear();
    for (const std::size_t cell : map.extra) {
      extraNames_.push_back(map.cellNames[cell]);
      addName(map.cellNames[cell]);
    }
  }

  void addName(std::string_view name) {
    names_.push_back(memberName(name));
    nameBytes_ += names_.back().size();
  }

  char* room(std::size_t bytes) {
    if (scratch_.size() < bytes) scratch_.resize(bytes);
    return scratch_.data();
  }

  std::vector<std::string> names_;       // "name": of each member, in order
  std::vector<std::string> extraNames_;  // the carried columns' names that names_ ends with
  std::size_t nameBytes_ = 0;
  std::size_t fixedNameBytes_ = 0;
  std::vector<char> scratch_;  // the object being built
};

}  // namespace

std::unique_ptr<TextRowWriter> makeJsonRowWriter() {
  return std::make_unique<JsonWriter>();
}

}  // namespace batch
