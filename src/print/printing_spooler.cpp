#include "print/printing_spooler.hpp"

#include <cstdlib>
#include <utility>

#include "print/job_pdf.hpp"
#include "print/output_file.hpp"

namespace print {

namespace {

std::optional<std::string> environmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace

PrintSettings printSettingsFromEnvironment() {
  return {environmentValue("ORIFICE_PRINT_FORMAT"), environmentValue("ORIFICE_PRINT_FILE")};
}

PrintingSpooler::PrintingSpooler(textio::PrintSpooler& spooler, PrintSettings settings,
                                 TitleOfJob titleOf, DestinationQuery askDestination)
    : spooler_(spooler),
      settings_(std::move(settings)),
      titleOf_(std::move(titleOf)),
      askDestination_(std::move(askDestination)) {}

std::optional<std::string> PrintingSpooler::submit(std::string_view job) {
  std::optional<JobFormat> format;
  if (settings_.format) {
    format = parseJobFormat(*settings_.format);
    if (!format) return "ORIFICE_PRINT_FORMAT is neither raw nor pdf: " + *settings_.format;
  }
  if (settings_.file) return submitToFile(job, format.value_or(JobFormat::pdf));

  // The destination is asked for every job: the user may change the queue at a pause.
  Destination destination;
  if (!format) {
    destination = askDestination_();
    format = destination.format;
  }
  if (*format == JobFormat::raw) return spooler_.submit(job);
  const PdfResult pdf =
      renderJobPdf(job, titleOf_ ? titleOf_(job) : std::string(), destination.paper);
  if (pdf.failure) return pdf.failure;
  return spooler_.submit(pdf.pdf);
}

std::optional<std::string> PrintingSpooler::submitToFile(std::string_view job, JobFormat format) {
  // The run's first job replaces what the file held; a raw job after it is added at its end,
  // so that a failure never takes the reports already written.
  if (format == JobFormat::raw) {
    const bool first = !fileStarted_;
    fileStarted_ = true;
    return first ? replaceFile(*settings_.file, job) : appendToFile(*settings_.file, job);
  }
  // A PDF is one document: it is made again with every page and then put in place at once.
  fileJobs_.emplace_back(job);
  const std::vector<std::string_view> jobs(fileJobs_.begin(), fileJobs_.end());
  const PdfResult pdf = renderJobPdf(jobs, titleOf_ ? titleOf_(fileJobs_.front()) : std::string());
  if (pdf.failure) return pdf.failure;
  return replaceFile(*settings_.file, pdf.pdf);
}

}  // namespace print
