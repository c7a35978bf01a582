#pragma once

#include <array>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace print {

/// sourceEpoch: SOURCE_DATE_EPOCH as whole seconds since 1970 (0 included), the one reading of
/// it for every output that records a date; nullopt when it is unset, empty, negative or not
/// such a number (the time of the run is then the date).
inline std::optional<std::time_t> sourceEpoch() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || *epoch == '\0') return std::nullopt;
  const std::string_view text(epoch);
  long long seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (error != std::errc() || end != text.data() + text.size() || seconds < 0) return std::nullopt;
  return static_cast<std::time_t>(seconds);
}

/// sourceDate: sourceEpoch() as UTC written by strftime's `format` ("%Y-%m-%d"), so that the
/// same input gives the same bytes; nullopt when sourceEpoch() is.
inline std::optional<std::string> sourceDate(const char* format) {
  const std::optional<std::time_t> epoch = sourceEpoch();
  if (!epoch) return std::nullopt;
  const std::time_t time = *epoch;
  std::tm utc{};
  if (::gmtime_r(&time, &utc) == nullptr) return std::nullopt;
  std::array<char, 64> date{};
  const std::size_t length = std::strftime(date.data(), date.size(), format, &utc);
  if (length == 0) return std::nullopt;
  return std::string(date.data(), length);
}

}  // namespace print
