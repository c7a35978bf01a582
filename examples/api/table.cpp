// A row of examples/index.csv solved by orifice::solveTable as `orifice batch` solves it: the
// same bore, to the bit, as the double its output's text reads as.
#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <variant>
#include <vector>

#include "orifice/orifice.hpp"

namespace {

int fail(const std::string& why) {
  std::fprintf(stderr, "table: %s\n", why.c_str());
  return 1;
}

// The cell of `table`'s row `row` under `name`, or an empty cell.
orifice::Cell cellOf(const orifice::TableResult& table, std::size_t row, const std::string& name) {
  for (std::size_t k = 0; k < table.columns.size(); ++k) {
    if (table.columns[k] == name) return table.rows[row][k];
  }
  return {};
}

int run() {
  const std::vector<std::string> columns{"tag",     "taps",          "flow_max",       "flow_avg",
                                         "density", "temperature",   "pressure",       "viscosity",
                                         "pipe_id", "pipe_material", "plate_material", "dp"};
  const std::vector<std::vector<orifice::Cell>> rows{
      {"FT-101", "flange", 120.0, 80.0, 990.0, 80.0, 5.0, 0.8, 150.0, "SS41P", "SUS304", 2500.0},
      {"FT-102", "flange", 120.0, 80.0, 990.0, 80.0, 5.0, 0.8, {},    "SS41P", "SUS304", 2500.0},
  };
  orifice::TableOptions options;
  options.jobs = 2;
  const orifice::TableResult table = orifice::solveTable(columns, rows, options);
  if (!table.error.empty()) return fail(table.error);

  double expected = 0;
  const std::string text = "95.22326";  // the bore as batch writes it
  std::from_chars(text.data(), text.data() + text.size(), expected);
  const orifice::Cell bore = cellOf(table, 0, "bore");
  if (!std::holds_alternative<double>(bore) || std::get<double>(bore) != expected) {
    return fail("not batch's bore");
  }
  const orifice::Cell status = cellOf(table, 0, "status");
  const std::string* statusText = std::get_if<std::string>(&status);
  std::printf("bore %s mm, status %s\n", text.c_str(), statusText ? statusText->c_str() : "");
  // The second row has no pipe: an error row that says why, as batch's would.
  const orifice::Cell messages = cellOf(table, 1, "messages");
  const std::string* why = std::get_if<std::string>(&messages);
  if (table.exitStatus != 1 || why == nullptr) return fail("the row without a pipe is no error");
  std::printf("%s\n", why->c_str());
  return 0;
}

}  // namespace

int main() {
  try {
    return run();
  } catch (const std::exception& e) {  // std::bad_alloc: the library itself throws nothing
    return fail(e.what());
  }
}
