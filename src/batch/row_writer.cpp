#include "batch/row_writer.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "batch/byte_scan.hpp"
#include "batch/json_row_writer.hpp"
#include "batch/number_text.hpp"
#include "batch/put_text.hpp"
#include "batch/restriction_row.hpp"
#include "batch/row_figures.hpp"
#include "batch/row_quantities.hpp"
#include "batch/row_texts.hpp"
#include "encoding/terminal_codec.hpp"

namespace batch {

std::string_view cellAt(const CsvRecord& record, int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= record.cells.size()) return {};
  return record.cells[static_cast<std::size_t>(position)];
}

std::string_view statusName(Status status) {
  switch (status) {
    case Status::ok:
      return "ok";
    case Status::warning:
      return "warning";
    case Status::error:
      break;
  }
  return "error";
}

namespace {

constexpr bool isApplied(InputIndex k) {
  switch (k) {
    case InputIndex::solve:
    case InputIndex::standard:
    case InputIndex::primaryDevice:
    case InputIndex::phase:
    case InputIndex::flowUnit:
    case InputIndex::pressureUnit:
    case InputIndex::viscosityUnit:
    case InputIndex::dpUnit:
    case InputIndex::fluidModel:
    case InputIndex::vapourPressureUnit:
    case InputIndex::densityUnit:
    case InputIndex::temperatureUnit:
    case InputIndex::pipeIdUnit:
    case InputIndex::boreUnit:
    case InputIndex::densityBaseUnit:
    case InputIndex::baseConditions:
    case InputIndex::compositionUnit:
    case InputIndex::pipeStandard:
    case InputIndex::pressureDropUnit:
      return true;
    case InputIndex::tag:
    case InputIndex::job:
    case InputIndex::fluid:
    case InputIndex::taps:
    case InputIndex::flowMax:
    case InputIndex::flowAvg:
    case InputIndex::density:
    case InputIndex::temperature:
    case InputIndex::pressure:
    case InputIndex::viscosity:
    case InputIndex::pipeMaterial:
    case InputIndex::plateMaterial:
    case InputIndex::pipeId:
    case InputIndex::pipeSize:
    case InputIndex::schedule:
    case InputIndex::upstreamFitting:
    case InputIndex::upstreamLength:
    case InputIndex::downstreamLength:
    case InputIndex::straightLengthUnit:
    case InputIndex::uPipeId:
    case InputIndex::uBore:
    case InputIndex::uDp:
    case InputIndex::uDpBasis:
    case InputIndex::dpSpan:
    case InputIndex::uDensity:
    case InputIndex::uPressure:
    case InputIndex::uTemperature:
    case InputIndex::dp:
    case InputIndex::bore:
    case InputIndex::kappa:
    case InputIndex::densityBase:
    case InputIndex::vapourPressure:
    case InputIndex::dischargeCoefficient:
    case InputIndex::methane:
    case InputIndex::nitrogen:
    case InputIndex::carbonDioxide:
    case InputIndex::ethane:
    case InputIndex::propane:
    case InputIndex::isobutane:
    case InputIndex::nButane:
    case InputIndex::isopentane:
    case InputIndex::nPentane:
    case InputIndex::nHexane:
    case InputIndex::nHeptane:
    case InputIndex::nOctane:
    case InputIndex::nNonane:
    case InputIndex::nDecane:
    case InputIndex::hydrogen:
    case InputIndex::oxygen:
    case InputIndex::carbonMonoxide:
    case InputIndex::water:
    case InputIndex::hydrogenSulfide:
    case InputIndex::helium:
    case InputIndex::argon:
    case InputIndex::pressureDrop:
    case InputIndex::plateThickness:
    case InputIndex::stages:
    case InputIndex::holes:
    case InputIndex::count:
      break;
  }
  return false;
}

}  // namespace

constexpr std::array<bool, kInputColumns.size()> kAppliedColumns = [] {
  std::array<bool, kInputColumns.size()> applied{};
  for (std::size_t k = 0; k < applied.size(); ++k) {
    applied[k] = isApplied(static_cast<InputIndex>(k));
  }
  return applied;
}();

std::optional<std::string_view> appliedCell(std::size_t k, const WrittenRow& row) {
  if (row.row == nullptr) return std::nullopt;
  switch (static_cast<InputIndex>(k)) {
    case InputIndex::solve:
      return solveName(row.solve);
    case InputIndex::standard:
      // A restriction orifice has none: its cell, empty, as given.
      if (row.row->device == PrimaryDevice::restrictionOrifice) return std::nullopt;
      return standardName(*row.row);
    case InputIndex::primaryDevice:
      return primaryDeviceName(row.row->device);
    case InputIndex::phase:
      // The phase the row was solved in: its fluid model's, or the given one.
      return phaseName(row.outcome.result.fluid ? row.outcome.result.fluid->phase : row.row->phase);
    case InputIndex::flowUnit:
      return row.row->flowUnit->name;
    case InputIndex::pressureUnit:
      return row.row->pressureUnit->name;
    case InputIndex::viscosityUnit:
      return row.row->viscosityUnit->name;
    case InputIndex::dpUnit:
      return row.row->dpUnit->name;
    case InputIndex::fluidModel:
      return fluidModelName(*row.row);
    case InputIndex::vapourPressureUnit:
      return row.row->vapourPressureUnit->name;
    case InputIndex::densityUnit:
      return row.row->densityUnit->name;
    case InputIndex::temperatureUnit:
      return row.row->temperatureUnit->name;
    case InputIndex::pipeIdUnit:
      return row.row->pipeIdUnit->name;
    case InputIndex::boreUnit:
      return row.row->boreUnit->name;
    case InputIndex::densityBaseUnit:
      return row.row->densityBaseUnit->name;
    case InputIndex::baseConditions:
      // Only a base volume flow has base conditions; any other row's cell is empty.
      if (row.row->flowUnit->base == FlowBase::none) return std::nullopt;
      return baseConditionsName(row.row->baseConditions);
    case InputIndex::compositionUnit:
      return row.row->compositionUnit->name;
    case InputIndex::pipeStandard:
      // The table of a pipe given by its size, named or implied; any other row's cell as given.
      if (!row.row->pipe) return std::nullopt;
      return installation::pipeStandardName(row.row->pipe->standard);
    case InputIndex::pressureDropUnit:
      // Only a restriction orifice has a permanent drop.
      if (row.row->device != PrimaryDevice::restrictionOrifice) return std::nullopt;
      return row.row->pressureDropUnit->name;
    case InputIndex::tag:
    case InputIndex::job:
    case InputIndex::fluid:
    case InputIndex::taps:
    case InputIndex::flowMax:
    case InputIndex::flowAvg:
    case InputIndex::density:
    case InputIndex::temperature:
    case InputIndex::pressure:
    case InputIndex::viscosity:
    case InputIndex::pipeMaterial:
    case InputIndex::plateMaterial:
    case InputIndex::pipeId:
    case InputIndex::pipeSize:
    case InputIndex::schedule:
    case InputIndex::upstreamFitting:
    case InputIndex::upstreamLength:
    case InputIndex::downstreamLength:
    case InputIndex::straightLengthUnit:
    case InputIndex::uPipeId:
    case InputIndex::uBore:
    case InputIndex::uDp:
    case InputIndex::uDpBasis:
    case InputIndex::dpSpan:
    case InputIndex::uDensity:
    case InputIndex::uPressure:
    case InputIndex::uTemperature:
    case InputIndex::dp:
    case InputIndex::bore:
    case InputIndex::kappa:
    case InputIndex::densityBase:
    case InputIndex::vapourPressure:
    case InputIndex::dischargeCoefficient:
    case InputIndex::methane:
    case InputIndex::nitrogen:
    case InputIndex::carbonDioxide:
    case InputIndex::ethane:
    case InputIndex::propane:
    case InputIndex::isobutane:
    case InputIndex::nButane:
    case InputIndex::isopentane:
    case InputIndex::nPentane:
    case InputIndex::nHexane:
    case InputIndex::nHeptane:
    case InputIndex::nOctane:
    case InputIndex::nNonane:
    case InputIndex::nDecane:
    case InputIndex::hydrogen:
    case InputIndex::oxygen:
    case InputIndex::carbonMonoxide:
    case InputIndex::water:
    case InputIndex::hydrogenSulfide:
    case InputIndex::helium:
    case InputIndex::argon:
    case InputIndex::pressureDrop:
    case InputIndex::plateThickness:
    case InputIndex::stages:
    case InputIndex::holes:
    case InputIndex::count:
      break;
  }
  return std::nullopt;
}

std::string listCell(const std::vector<double>& values) {
  std::string cell;
  for (const double value : values) {
    if (!cell.empty()) cell.push_back(';');
    appendNumberText(cell, value, false);
  }
  return cell;
}

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Whether a CSV cell must be quoted: it holds the separator, a quote, CR or LF, eight bytes at a
// time (byte_scan.hpp). The four bytes are all below the largest of them plus one, which most
// words of figures and names are not: one test of that comes first.
class QuoteTest {
 public:
  explicit QuoteTest(char separator)
      : separators_(static_cast<unsigned char>(separator) * byte_scan::kOnes),
        bound_(std::min<std::uint64_t>(
            std::max<std::uint64_t>(static_cast<unsigned char>(separator), '"') + 1, 128)) {}

  bool needsQuotes(std::string_view cell) const {
    return byte_scan::anyWord(cell, [this](std::uint64_t word) { return special(word); });
  }

 private:
  [[gnu::always_inline]] bool special(std::uint64_t word) const {
    using byte_scan::below;
    using byte_scan::kOnes;
    if (below(word, bound_) == 0) return false;
    return (below(word ^ separators_, 1) | below(word ^ ('"' * kOnes), 1) |
            below(word ^ ('\n' * kOnes), 1) | below(word ^ ('\r' * kOnes), 1)) != 0;
  }

  std::uint64_t separators_;
  std::uint64_t bound_;
};

class CsvWriter : public TextRowWriter {
 public:
  CsvWriter(OutputEncoding encoding, char separator)
      : encoding_(encoding),
        separator_(separator),
        quoteTest_(separator),
        lineEnd_(encoding == OutputEncoding::utf8 ? "\n" : "\r\n"),
        codec_(encoding::TerminalEncoding::utf8) {}

  void writeHeader(const ColumnMap& map, std::string& out) override {
    if (encoding_ == OutputEncoding::utf8Bom) out.append(kBom);
    std::string& line = lineFor(out);
    bool first = true;
    const auto add = [&](std::string_view name) {
      if (!first) line.push_back(separator_);
      first = false;
      appendCell(line, name);
    };
    for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
      if (writesInputColumn(map, k)) add(kInputColumns[k].name);
    }
    for (const std::string_view name : kStatusColumns) add(name);
    for (const ResultColumn& column : kResultColumns) add(column.name);
    for (const ListColumn& column : kListColumns) add(column.name);
    for (const std::size_t cell : map.extra) add(map.cellNames[cell]);
    finishLine(line, out);
  }

  void writeRow(const ColumnMap& map, const WrittenRow& row, std::string& out) override {
    writeLine(map, row, out, nullptr);
  }

  // The rows of reports only: cold, so that they take nothing from the inlining of every row.
  [[gnu::cold]] OutcomeSpan writeMarkedRow(const ColumnMap& map, const WrittenRow& row,
                                           std::string& out) override {
    OutcomeSpan span;
    writeLine(map, row, out, &span);
    return span;
  }

  [[gnu::cold]] void writeOutcome(const RowOutcome& outcome, std::string& out) override {
    const RowTexts texts = rowTexts(outcome);
    const std::size_t bound = 2 * (texts.warnings.size() + texts.messages.size()) +
                              kStatusColumns.size() * (kMaxNumberText + 3);
    if (scratch_.size() < bound) scratch_.resize(bound);
    char* const first = scratch_.data();
    const std::string_view cells(
        first, static_cast<std::size_t>(putOutcome(first, outcome.status, texts) - first));
    if (encoding_ == OutputEncoding::cp932) {
      codec_.fromTerminal(cells, out);
    } else {
      out.append(cells);
    }
  }

 private:
  // The row's line, appended to `out`; with `span`, where its outcome cells stand in it.
  void writeLine(const ColumnMap& map, const WrittenRow& row, std::string& out, OutcomeSpan* span) {
    const RowOutcome& outcome = row.outcome;
    const RowTexts texts = rowTexts(outcome);
    // The line is built in a buffer large enough for its longest form: every cell quoted with
    // each byte doubled, every figure and applied name at kMaxNumberText bytes, a separator
    // after each.
    std::size_t cellBytes = 0;
    for (const std::string_view cell : row.record.cells) cellBytes += cell.size();
    const std::size_t cells =
        kInputColumns.size() + kStatusColumns.size() + kResultColumns.size() + map.extra.size();
    // A restriction orifice's lists, made first: their bytes count in the bound.
    std::array<std::string, kListColumns.size()> lists;
    std::size_t listBytes = 0;
    if (outcome.result.restriction) {
      for (std::size_t i = 0; i < lists.size(); ++i) {
        lists[i] = listCell(stageList(outcome, kListColumns[i].list));
        listBytes += lists[i].size();
      }
    }
    const std::size_t bound =
        2 * (cellBytes + texts.warnings.size() + texts.messages.size() + listBytes) +
        (cells + lists.size()) * (kMaxNumberText + 3) + lineEnd_.size();
    if (scratch_.size() < bound) scratch_.resize(bound);
    char* const first = scratch_.data();
    char* put = first;

    const bool single = outcome.result.singlePrecision;
    const auto solved = static_cast<std::size_t>(solvedColumn(row));
    const std::optional<double> solvedValue = solvedCell(outcome);
    for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
      if (!writesInputColumn(map, k)) continue;
      if (k > 0) *put++ = separator_;
      if (k == solved && solvedValue) {
        put = writeNumberText(put, *solvedValue, single);
      } else if (const auto applied = kAppliedColumns[k] ? appliedCell(k, row) : std::nullopt) {
        put = putCell(put, *applied);
      } else {
        put = putCell(put, cellAt(row.record, map.position[k]));
      }
    }
    *put++ = separator_;
    char* const outcomeBegin = put;
    put = putOutcome(put, outcome.status, texts);
    char* const outcomeEnd = put;
    for (const ResultColumn& column : kResultColumns) {
      *put++ = separator_;
      const std::optional<double>& figure = solvedFigure(outcome, column.figure);
      if (figure) {
        put = writeNumberText(put, figureInRowUnit(outcome, column.figure, *figure), single);
      } else if (column.figure == cases::Figure::dischargeUncertainty) {
        // A record cell: within the bound above, which counts every cell of the record.
        put = putCell(put, givenUncertaintyCell(map, row.record));
      }
    }
    for (const std::string& list : lists) {
      *put++ = separator_;
      put = putCell(put, list);
    }
    for (const std::size_t cell : map.extra) {
      *put++ = separator_;
      put = putCell(put, cellAt(row.record, static_cast<int>(cell)));
    }
    put = putText(put, lineEnd_);
    const std::string_view line(first, static_cast<std::size_t>(put - first));
    if (span == nullptr) {
      if (encoding_ == OutputEncoding::cp932) {
        line_.assign(line);
        codec_.fromTerminal(line_, out);
      } else {
        out.append(line);
      }
      return;
    }
    *span = appendMarked({first, outcomeBegin, outcomeEnd, put}, out);
  }

  // A marked line: the bytes before its outcome cells, the cells, the bytes after them, each
  // converted on its own, which gives the bytes of the whole (they end at separators).
  [[gnu::cold]] OutcomeSpan appendMarked(const std::array<const char*, 4>& parts,
                                         std::string& out) const {
    const std::size_t start = out.size();
    std::array<std::size_t, 3> ends{};
    for (std::size_t k = 0; k < ends.size(); ++k) {
      const std::string_view bytes(parts[k], static_cast<std::size_t>(parts[k + 1] - parts[k]));
      if (encoding_ == OutputEncoding::cp932) {
        codec_.fromTerminal(bytes, out);
      } else {
        out.append(bytes);
      }
      ends[k] = out.size() - start;
    }
    return {ends[0], ends[1]};
  }

  // The outcome cells: status, warnings, messages.
  char* putOutcome(char* put, Status status, const RowTexts& texts) const {
    put = putText(put, statusName(status));
    *put++ = separator_;
    put = putCell(put, texts.warnings);
    *put++ = separator_;
    return putCell(put, texts.messages);
  }

  // A cell as it is, or quoted with its quotes doubled when it holds a separator, a quote or a
  // line end.
  char* putCell(char* put, std::string_view cell) const {
    // Most cells of an ordinary row are empty (the columns of other kinds of rows): no call.
    if (cell.empty()) return put;
    if (!quoteTest_.needsQuotes(cell)) return putText(put, cell);
    *put++ = '"';
    for (const char c : cell) {
      if (c == '"') *put++ = '"';
      *put++ = c;
    }
    *put++ = '"';
    return put;
  }

  void appendCell(std::string& line, std::string_view cell) {
    if (!quoteTest_.needsQuotes(cell)) {
      line.append(cell);
      return;
    }
    line.push_back('"');
    for (const char c : cell) {
      if (c == '"') line.push_back('"');
      line.push_back(c);
    }
    line.push_back('"');
  }

  // CSV is built straight into the output, except for CP932, which is converted line by line.
  std::string& lineFor(std::string& out) {
    if (encoding_ != OutputEncoding::cp932) return out;
    line_.clear();
    return line_;
  }

  void finishLine(std::string& line, std::string& out) {
    line.append(lineEnd_);
    if (encoding_ == OutputEncoding::cp932) codec_.fromTerminal(line_, out);
  }

  OutputEncoding encoding_;
  char separator_;
  QuoteTest quoteTest_;
  std::string_view lineEnd_;
  std::string line_;
  std::vector<char> scratch_;  // the line being built
  encoding::TerminalCodec codec_;
};

}  // namespace

std::string_view givenUncertaintyCell(const ColumnMap& map, const CsvRecord& record) {
  const int given = map.position[static_cast<std::size_t>(InputIndex::dischargeCoefficient)];
  if (trimBlanks(cellAt(record, given)).empty()) return {};
  return cellAt(record, map.dischargeUncertaintyCell);
}

void appendShortest(std::string& out, double value, bool single) {
  appendNumberText(out, value, single);
}

InputIndex solvedColumn(const WrittenRow& row) {
  const bool restriction =
      row.row != nullptr && row.row->device == PrimaryDevice::restrictionOrifice;
  return restriction && row.solve == Solve::dp ? InputIndex::pressureDrop : solvedColumn(row.solve);
}

InputIndex solvedColumn(Solve solve) {
  switch (solve) {
    case Solve::flow:
      return InputIndex::flowMax;
    case Solve::dp:
      return InputIndex::dp;
    case Solve::bore:
      break;
  }
  return InputIndex::bore;
}

std::unique_ptr<TextRowWriter> makeRowWriter(OutputFormat format, OutputEncoding encoding,
                                             char separator) {
  if (format == OutputFormat::json) return makeJsonRowWriter();
  return std::make_unique<CsvWriter>(encoding, separator);
}

}  // namespace batch
