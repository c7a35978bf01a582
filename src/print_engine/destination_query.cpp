#include "print_engine/destination_query.hpp"

#include <cups/cups.h>

#include <chrono>
#include <memory>
#include <string>

namespace print {

namespace {

struct DestinationFree {
  void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};
struct DestinationInfoFree {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

struct ConnectionClose {
  void operator()(http_t* http) const { httpClose(http); }
};

constexpr double kPointsPerHundredthMm = 72.0 / 2540.0;

// libcups calls stillWaiting after each slice of a wait without an answer; 0 gives up.
constexpr double kWaitSlice = 0.05;

struct Deadline {
  std::chrono::steady_clock::time_point at;
  bool passed() const { return std::chrono::steady_clock::now() >= at; }
};

int stillWaiting(http_t* /*http*/, void* deadline) {
  return static_cast<const Deadline*>(deadline)->passed() ? 0 : 1;
}

std::string limitText(std::chrono::milliseconds limit) {
  if (limit.count() % 1000 == 0) return std::to_string(limit.count() / 1000) + " s";
  return std::to_string(limit.count()) + " ms";
}

}  // namespace

Destination askScheduler(std::chrono::milliseconds limit) {
  Destination answer;
  Deadline deadline{std::chrono::steady_clock::now() + limit};
  // A connection of this call's own, so that every wait on it can be bounded: libcups's default
  // one waits about a minute for a scheduler that accepts and never answers.
  const char* server = cupsServer();
  const std::unique_ptr<http_t, ConnectionClose> http(
      httpConnect2(server, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                   static_cast<int>(limit.count()), nullptr));
  const auto unanswered = [&] {
    if (deadline.passed()) {
      answer.unanswered = "the CUPS scheduler " + std::string(server) + " did not answer within " +
                          limitText(limit) + ": the reports are sent as raw bytes";
    }
    return answer;
  };
  if (!http) return unanswered();
  httpSetTimeout(http.get(), kWaitSlice, stillWaiting, &deadline);
  // A null name asks for the destination lp would use: LPDEST, PRINTER, lpoptions, server.
  const std::unique_ptr<cups_dest_t, DestinationFree> destination(
      cupsGetNamedDest(http.get(), nullptr, nullptr));
  if (!destination) return unanswered();
  const char* model =
      cupsGetOption("printer-make-and-model", destination->num_options, destination->options);
  answer.format = formatForModel(model ? std::optional<std::string_view>(model) : std::nullopt);
  if (answer.format == JobFormat::raw) return answer;
  const std::unique_ptr<cups_dinfo_t, DestinationInfoFree> info(
      cupsCopyDestInfo(http.get(), destination.get()));
  cups_size_t size{};
  if (info &&
      cupsGetDestMediaDefault(http.get(), destination.get(), info.get(), CUPS_MEDIA_FLAGS_DEFAULT,
                              &size) != 0 &&
      size.width > 0 && size.length > 0) {
    answer.paper = {size.width * kPointsPerHundredthMm, size.length * kPointsPerHundredthMm};
  }
  if (deadline.passed()) {
    // Too late for a whole answer: the format as the destination cannot be asked.
    answer.format = JobFormat::raw;
    answer.paper = kA4;
    return unanswered();
  }
  return answer;
}

}  // namespace print
