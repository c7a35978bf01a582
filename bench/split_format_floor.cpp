// The floor of a batch row's cost: reads an index (standard input, no quoted cells, as the
// benchmark's indexes are) in 1 MiB blocks, splits it into records at LF and the records into
// cells at ',', reads every cell that is a number (std::from_chars), and writes each record's
// cells followed by 16 figures formatted as the batch writes its figures, the shortest text
// (std::to_chars), one line per record on standard output. No solving, no checks, no quoting:
// what reading, splitting, formatting and writing a row costs at the least.
#include <unistd.h>

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kBlock = std::size_t{1} << 20;
constexpr int kFigures = 16;

bool writeAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(1, bytes.data(), bytes.size());
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void formatRecord(std::string_view record, std::vector<double>& numbers, std::string& out) {
  numbers.clear();
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = record.find(',', start);
    const std::string_view cell = record.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error == std::errc() && end == cell.data() + cell.size() && !cell.empty()) {
      numbers.push_back(value);
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  out.append(record);
  char text[32];
  for (int k = 0; k < kFigures; ++k) {
    const double figure =
        numbers.empty() ? k
                        : numbers[static_cast<std::size_t>(k) % numbers.size()] * (1.0 + k / 7.0);
    const auto [end, error] = std::to_chars(text, text + sizeof text, static_cast<float>(figure));
    out.push_back(',');
    out.append(text, static_cast<std::size_t>(end - text));
  }
  out.push_back('\n');
}

}  // namespace

int main() {
  std::string pending;
  std::string out;
  std::vector<double> numbers;
  std::vector<char> block(kBlock);
  for (;;) {
    const ssize_t n = ::read(0, block.data(), block.size());
    if (n < 0) return 1;
    if (n == 0) break;
    pending.append(block.data(), static_cast<std::size_t>(n));
    std::size_t start = 0;
    for (std::size_t lf; (lf = pending.find('\n', start)) != std::string::npos; start = lf + 1) {
      formatRecord(std::string_view(pending).substr(start, lf - start), numbers, out);
    }
    pending.erase(0, start);
    if (out.size() >= kBlock) {
      if (!writeAll(out)) return 1;
      out.clear();
    }
  }
  if (!pending.empty()) formatRecord(pending, numbers, out);
  return writeAll(out) ? 0 : 1;
}
