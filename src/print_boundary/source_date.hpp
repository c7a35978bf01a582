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

/// sourceDate: SOURCE_DATE_EPOCH (whole seconds since 1970, not negative) as UTC written by
/// strftime's `format` ("%Y-%m-%d"), so that the same input gives the same bytes; nullopt when
/// it is unset, empty or not such a number (the time of the run is then the date).
inline std::optional<std::string> sourceDate(const char* format) {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || *epoch == '\0') return std::nullopt;
  const std::string_view text(epoch);
  long long seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (error != std::errc() || end != text.data() + text.size() || seconds < 0) return std::nullopt;
  const auto time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  if (::gmtime_r(&time, &utc) == nullptr) return std::nullopt;
  std::array<char, 64> date{};
  const std::size_t length = std::strftime(date.data(), date.size(), format, &utc);
  if (length == 0) return std::nullopt;
  return std::string(date.data(), length);
}

}  // namespace print
