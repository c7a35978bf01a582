#include "batch/column_names.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "batch/columns.hpp"
#include "encoding/utf8.hpp"
#include "encoding/width_fold.hpp"

namespace batch {
namespace {

struct WordSpelling {
  std::string_view written;  // as a header may write the word
  std::string_view normal;   // as normalColumnName writes it
};

// Words that engineers spell out or shorten in column names.
constexpr std::array<WordSpelling, 20> kWordSpellings{
    {
     {"average", "avg"}, {"ave", "avg"}, {"mean", "avg"},
     {"maximum", "max"}, {"temp", "temperature"}, {"visc", "viscosity"},
     {"press", "pressure"}, {"pres", "pressure"}, {"dens", "density"},
     {"mat", "material"}, {"matl", "material"}, {"std", "standard"},
     {"norm", "normal"}, {"number", "no"}, {"num", "no"},
     {"uom", "unit"}, {"units", "unit"}, {"coef", "coefficient"},
     {"coeff", "coefficient"}, {"dev", "device"},
     }
};

bool isSeparator(char c) {
  return c == ' ' || c == '\t' || c == '-' || c == '_' || c == '.';
}

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

std::string_view spelling(std::string_view word) {
  for (const WordSpelling& s : kWordSpellings) {
    if (s.written == word) return s.normal;
  }
  return word;
}

void appendWord(std::vector<std::string>& words, std::string word) {
  if (word.empty()) return;
  std::string_view normal = spelling(word);
  if (normal == word && word.size() >= 3 && word.back() == 's' && word[word.size() - 2] != 's') {
    word.pop_back();
    normal = spelling(word);
  }
  words.emplace_back(normal);
}

// Whether a and b are at most one insertion, deletion, substitution or swap of neighbours
// apart.
bool withinOneEdit(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1) return false;
  std::size_t i = 0;
  while (i < a.size() && a[i] == b[i]) ++i;
  if (i == a.size()) return true;
  if (a.size() < b.size()) return a.substr(i) == b.substr(i + 1);
  if (a.substr(i + 1) == b.substr(i + 1)) return true;
  return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
         a.substr(i + 2) == b.substr(i + 2);
}

}  // namespace

std::string normalColumnName(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool camelBreak =
        c >= 'A' && c <= 'Z' && i > 0 && name[i - 1] >= 'a' && name[i - 1] <= 'z';
    if (isSeparator(c) || camelBreak) {
      appendWord(words, std::move(word));
      word.clear();
    }
    if (!isSeparator(c)) word.push_back(lower(c));
  }
  appendWord(words, std::move(word));
  // `Cd` and `C_d` are how engineers write the discharge coefficient.
  if (words.size() == 1 && words[0] == "cd") words = {"discharge", "coefficient"};
  if (words.size() == 2 && words[0] == "c" && words[1] == "d") {
    words = {"discharge", "coefficient"};
  }
  // Engineers write `max_flow` as readily as `flow_max`: the order of the words does not count.
  std::sort(words.begin(), words.end());
  std::string out;
  for (const std::string& w : words) out.append(w);
  return out;
}

ColumnKey headerColumnKey(std::string_view name) {
  if (!encoding::hasNonAscii(name)) return columnKey(name);
  return columnKey(encoding::widthFolded(name));
}

bool normalNamesResemble(std::string_view name, std::string_view column) {
  return name == column || (column.size() >= 5 && withinOneEdit(name, column));
}

bool resemblesColumn(std::string_view name, std::string_view column) {
  return normalNamesResemble(normalColumnName(name), normalColumnName(column));
}

namespace {

// Appended piece by piece: g++ 12 in Release builds warns (-Wrestrict, a false positive) on
// "\"" + std::string(...).
std::string quotedName(std::string_view name) {
  std::string quoted(1, '"');
  quoted += name;
  quoted += '"';
  return quoted;
}

// The hint of a name that is a known column's name and `unit`, or `unit` alone; nullopt for any
// other.
std::optional<std::string> unitNameHint(const ColumnKey& key) {
  constexpr std::string_view kUnit = "unit";
  const std::string_view text = key.view();
  if (!text.ends_with(kUnit)) return std::nullopt;
  if (text == kUnit) {
    std::string units;
    for (const InputColumn& column : kInputColumns) {
      if (column.kind != CellKind::unit) continue;
      units += units.empty() ? "" : ", ";
      units += column.name;
    }
    return "name the quantity: " + units + "; --keep-column carries a column of your own";
  }
  const std::string stem(text.substr(0, text.size() - kUnit.size()));
  const KnownColumn known = findKnownColumn(stem);
  switch (known.kind) {
    case KnownColumn::Kind::input: {
      const InputColumn& column = kInputColumns[known.index];
      if (column.kind == CellKind::quantity && column.unitColumn >= 0) {
        return "did you mean " +
               quotedName(kInputColumns[static_cast<std::uint8_t>(column.unitColumn)].name) + "?";
      }
      return std::string(column.name) + " has no unit";
    }
    case KnownColumn::Kind::outputOnly:
      return std::string(outputOnlyColumn(known.index)) +
             " is a result, written in the row's units";
    case KnownColumn::Kind::none:
      break;
  }
  return std::nullopt;
}

// The hint of a known column's name followed by a unit in brackets ("Flow Avg (m3/h)", "dp
// [mmH2O]"), which spreadsheets write as one header: carried through, the column would go
// unread and its figure be taken from elsewhere without a word. nullopt for any other name.
std::optional<std::string> bracketedUnitHint(std::string_view name) {
  std::string_view text = name;
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty() || (text.back() != ')' && text.back() != ']')) return std::nullopt;
  const char open = text.back() == ')' ? '(' : '[';
  const std::size_t at = text.rfind(open);
  if (at == std::string_view::npos || at == 0) return std::nullopt;
  const KnownColumn known = findKnownColumn(text.substr(0, at));
  if (known.kind != KnownColumn::Kind::input) return std::nullopt;
  const InputColumn& column = kInputColumns[known.index];
  std::string hint =
      "a unit does not stand in the name: name the column " + quotedName(column.name);
  if (column.kind == CellKind::quantity && column.unitColumn >= 0) {
    hint += " and give the unit in " +
            quotedName(kInputColumns[static_cast<std::uint8_t>(column.unitColumn)].name);
  } else {
    hint += ", which has no unit";
  }
  return hint;
}

}  // namespace

namespace {

// The normal names that every unknown name of a header is held to, made once: a header of
// 80,000 carried columns would otherwise normalise each of them 80,000 times.
struct KnownNormalNames {
  std::array<std::string, kAlwaysCarriedColumns.size()> carried;
  std::array<std::string, kInputColumns.size()> inputs;
  std::string kinematicViscosity;
};

const KnownNormalNames& knownNormalNames() {
  static const KnownNormalNames names = [] {
    KnownNormalNames made;
    for (std::size_t i = 0; i < kAlwaysCarriedColumns.size(); ++i) {
      made.carried[i] = normalColumnName(kAlwaysCarriedColumns[i]);
    }
    for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
      made.inputs[k] = normalColumnName(kInputColumns[k].name);
    }
    made.kinematicViscosity = normalColumnName("kinematic_viscosity");
    return made;
  }();
  return names;
}

}  // namespace

std::optional<std::string> unknownColumnHint(std::string_view name, std::span<const bool> absent) {
  const KnownNormalNames& known = knownNormalNames();
  const std::string folded = encoding::widthFolded(name);
  const std::string normal = normalColumnName(folded);
  for (const std::string& carried : known.carried) {
    if (carried == normal) return std::nullopt;
  }
  if (std::optional<std::string> hint = unitNameHint(columnKey(folded))) return hint;
  if (std::optional<std::string> hint = bracketedUnitHint(folded)) return hint;
  if (normal == known.kinematicViscosity) {
    return "the viscosity read is the dynamic one: give it in \"viscosity\", in cP, mPa.s or Pa.s";
  }
  for (std::size_t k = 0; k < kInputColumns.size() && k < absent.size(); ++k) {
    if (absent[k] && normalNamesResemble(normal, known.inputs[k])) {
      return "did you mean " + quotedName(kInputColumns[k].name) + "?";
    }
  }
  return std::nullopt;
}

}  // namespace batch
