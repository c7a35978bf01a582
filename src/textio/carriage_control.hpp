#pragma once

#include <string>
#include <string_view>

namespace textio {

/// kLineEnd: the line end of a record, CR LF.
inline constexpr std::string_view kLineEnd = "\r\n";

/// LineState: the late line end of one unit or print job.
struct LineState {
  bool lineOpen = false;  // a record was written and its line end is still owed
  bool lineHeld = false;  // the last record ended a format with the line hold
};

/// appendRecord: appends to `out` the bytes of one finished record (RecordSink::writeRecord)
/// as `state` calls for, and updates `state`. The late-line-end rule: a record's line end is
/// written only when the next record comes ("0" adds an empty line, "1" a new page, "+" only a
/// CR), and a record after the line hold follows its line as it stands, carriage control
/// included. An empty record counts as " ".
void appendRecord(LineState& state, std::string& out, std::string_view record,
                  bool endsWithLineHold);

}  // namespace textio
