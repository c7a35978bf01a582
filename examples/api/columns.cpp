// The columns of `orifice batch` as data: each output column with its default unit and meaning.
#include <cstdio>
#include <string>

#include "orifice/orifice.hpp"

int main() {
  std::size_t outputs = 0;
  for (const orifice::Column& column : orifice::columns()) {
    if (column.role != orifice::ColumnRole::output) continue;
    std::printf("%s [%s]: %s\n", std::string(column.name).c_str(),
                std::string(column.defaultUnit).c_str(), std::string(column.description).c_str());
    ++outputs;
  }
  // status, warnings, messages and the figures.
  return outputs > 3 ? 0 : 1;
}
