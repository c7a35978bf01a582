#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/destination.hpp"
#include "textio/devices.hpp"

namespace print {

/// PrintSettings: the environment's say in printing. `format` is ORIFICE_PRINT_FORMAT ("raw" or
/// "pdf": overrides what the destination is asked), `file` is ORIFICE_PRINT_FILE (a path: the
/// jobs go into this file instead of to the spooler). Unset or empty variables are nullopt.
struct PrintSettings {
  std::optional<std::string> format;
  std::optional<std::string> file;
};

/// printSettingsFromEnvironment: reads ORIFICE_PRINT_FORMAT and ORIFICE_PRINT_FILE.
PrintSettings printSettingsFromEnvironment();

/// PrintingSpooler: a PrintSpooler that gives every destination a job it prints legibly. Each
/// job (the CP932 bytes of one report's records) goes to `spooler` either unchanged (raw
/// queues, line printers, other spoolers) or as a PDF of its pages (queues with a driver), as
/// `settings.format` or else `askDestination` decides; the PDF's title is `titleOf(job)`.
/// With `settings.file`, no spooler is asked: the file holds every job of the run so far, either
/// one PDF with a page per report, made again after each job and put in place of the file at
/// once (replaceFile), or the raw jobs one after the other, each added at its end.
/// Failures: an unknown format, a print engine that cannot be loaded when a PDF is to be made
/// (a raw job never needs it), a missing font, a file that cannot be written and the
/// spooler's own, each a short cause.
class PrintingSpooler : public textio::PrintSpooler {
 public:
  using TitleOfJob = std::function<std::string(std::string_view job)>;
  using DestinationQuery = std::function<Destination()>;

  PrintingSpooler(textio::PrintSpooler& spooler, PrintSettings settings, TitleOfJob titleOf,
                  DestinationQuery askDestination = queryDestination);

  std::optional<std::string> submit(std::string_view job) override;

 private:
  std::optional<std::string> submitToFile(std::string_view job, JobFormat format);

  textio::PrintSpooler& spooler_;
  PrintSettings settings_;
  TitleOfJob titleOf_;
  DestinationQuery askDestination_;
  std::vector<std::string> fileJobs_;  // every job of the run, for the PDF file
  bool fileStarted_ = false;           // a raw job went into the file already
};

}  // namespace print
