#include "api/record_of_cells.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

#include "batch/columns.hpp"
#include "encoding/utf8.hpp"

namespace orifice::detail {
namespace {

// The code of choice `name` (exactly as batch's option takes it), or nullopt.
std::optional<std::int32_t> choiceCode(batch::ChoiceTable choices, std::string_view name) {
  for (const batch::Choice& choice : choices) {
    if (choice.name == name) return choice.code;
  }
  return std::nullopt;
}

}  // namespace

TableDefaults tableDefaults(const TableOptions& options) {
  TableDefaults defaults;
  const auto solve = choiceCode(batch::kSolveChoices, options.solve);
  const auto standard = choiceCode(batch::kStandardChoices, options.standard);
  if (!solve) {
    defaults.error = "--solve: '" + options.solve + "' is not bore, flow or dp";
  } else if (!standard) {
    defaults.error = "--standard: '" + options.standard + "' is not 1991 or 2003";
  } else {
    defaults.solve = static_cast<batch::Solve>(*solve);
    defaults.standard = static_cast<batch::Standard>(*standard);
  }
  return defaults;
}

const batch::CsvRecord& RecordOfCells::make(std::span<const Cell> cells, std::size_t index) {
  texts_.resize(cells.size());
  record_.cells.resize(cells.size());
  record_.fault = {};
  record_.faultCell = 0;
  record_.line = index + 2;  // the header is line 1
  for (std::size_t k = 0; k < cells.size(); ++k) {
    std::string& text = texts_[k];
    text.clear();
    if (const double* number = std::get_if<double>(&cells[k])) {
      std::array<char, 64> digits{};
      const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), *number);
      if (ec == std::errc()) text.assign(digits.data(), end);
    } else if (const std::string* given = std::get_if<std::string>(&cells[k])) {
      if (encoding::isValidUtf8(*given)) {
        text = *given;
      } else {
        encoding::appendRepairedUtf8(*given, text);
        if (record_.fault.empty()) {
          record_.fault = "not valid UTF-8";
          record_.faultCell = k;
        }
      }
    }
    record_.cells[k] = text;
  }
  return record_;
}

}  // namespace orifice::detail
