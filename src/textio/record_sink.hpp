#pragma once

#include <string>
#include <string_view>

namespace textio {

/// RecordSink: where finished records go (a unit of IoUnits, a print job in memory). A record's
/// first byte is its carriage control ("0" an empty line first, "1" a new page, "+" back over
/// the line, any other byte the next line), the rest is CP932; `endsWithLineHold` tells that
/// the record ended a format with the line hold, so that what follows stays on its line. The
/// sink owes the line end of the last record until the next record comes.
class RecordSink {
 public:
  RecordSink() = default;
  virtual ~RecordSink() = default;
  RecordSink(const RecordSink&) = delete;
  RecordSink& operator=(const RecordSink&) = delete;

  /// writeRecord: writes one finished record with the carriage-control bytes that the sink's
  /// line state calls for.
  virtual void writeRecord(std::string_view record, bool endsWithLineHold) = 0;

  /// titleJob: names the print job that the records written from now on go into (CP932, a
  /// printed report's TAG No.); the title goes with the job to the spooler and becomes the
  /// PDF's title. A sink that makes no print job (the screen) ignores it.
  virtual void titleJob(std::string_view /*cp932Title*/) {}

  /// scratch: a reusable buffer for building records without allocating per record.
  std::string& scratch() { return scratch_; }

 private:
  std::string scratch_;
};

}  // namespace textio
