#include "print/destination_query.hpp"

#include <cups/cups.h>

#include <memory>

namespace print {

namespace {

struct DestinationFree {
  void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};
struct DestinationInfoFree {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

constexpr double kPointsPerHundredthMm = 72.0 / 2540.0;

}  // namespace

Destination askScheduler() {
  Destination answer;
  // A null name asks for the destination lp would use: LPDEST, PRINTER, lpoptions, server.
  const std::unique_ptr<cups_dest_t, DestinationFree> destination(
      cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
  if (!destination) return answer;
  const char* model =
      cupsGetOption("printer-make-and-model", destination->num_options, destination->options);
  answer.format = formatForModel(model ? std::optional<std::string_view>(model) : std::nullopt);
  if (answer.format == JobFormat::raw) return answer;
  const std::unique_ptr<cups_dinfo_t, DestinationInfoFree> info(
      cupsCopyDestInfo(CUPS_HTTP_DEFAULT, destination.get()));
  cups_size_t size{};
  if (info &&
      cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, destination.get(), info.get(),
                              CUPS_MEDIA_FLAGS_DEFAULT, &size) != 0 &&
      size.width > 0 && size.length > 0) {
    answer.paper = {size.width * kPointsPerHundredthMm, size.length * kPointsPerHundredthMm};
  }
  return answer;
}

}  // namespace print
