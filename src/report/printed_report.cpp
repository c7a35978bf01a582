#include "report/printed_report.hpp"

#include "report/report.hpp"
#include "textio/carriage_control.hpp"
#include "textio/record_sink.hpp"

namespace report {

namespace {

// PrintJobRecords: the records of one print job, as the printer unit writes them.
class PrintJobRecords final : public textio::RecordSink {
 public:
  void writeRecord(std::string_view record, bool endsWithLineHold) override {
    textio::appendRecord(line_, job_.bytes, record, endsWithLineHold);
  }
  void titleJob(std::string_view cp932Title) override { job_.title = cp932Title; }

  platform::PrintJob take() { return std::move(job_); }

 private:
  textio::LineState line_;
  platform::PrintJob job_;
};

}  // namespace

platform::PrintJob printedReport(const CaseRecord& kase) {
  PrintJobRecords records;
  renderReport(records, kase);
  return records.take();
}

}  // namespace report
