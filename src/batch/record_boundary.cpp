#include "batch/record_boundary.hpp"

#include <cstring>

namespace batch {

std::size_t lastRecordEnd(std::string_view bytes, char separator) {
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  std::size_t last = 0;
  const char* p = begin;  // outside a quoted cell
  for (;;) {
    const auto* quote =
        static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
    const char* const stop = quote != nullptr ? quote : end;
    if (stop > p) {
      if (const void* lf = ::memrchr(p, '\n', static_cast<std::size_t>(stop - p))) {
        last = static_cast<std::size_t>(static_cast<const char*>(lf) - begin) + 1;
      }
    }
    if (quote == nullptr) return last;
    if (quote != begin && quote[-1] != separator && quote[-1] != '\n') {
      p = quote + 1;  // a quote inside an unquoted cell, or after a closing quote: text
      continue;
    }
    const char* q = quote + 1;
    for (;;) {
      q = static_cast<const char*>(std::memchr(q, '"', static_cast<std::size_t>(end - q)));
      if (q == nullptr || q + 1 == end) return last;  // still open, or perhaps a doubled quote
      if (q[1] != '"') break;
      q += 2;
    }
    p = q + 1;
  }
}

}  // namespace batch
