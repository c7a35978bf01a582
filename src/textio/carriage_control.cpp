#include "textio/carriage_control.hpp"

namespace textio {

namespace {

// A new page: the owed line end, FF, then BS, blank and CR, which wipe the FF's glyph.
constexpr std::string_view kNewPage = "\r\n\f\b \r";

}  // namespace

void appendRecord(LineState& state, std::string& out, std::string_view record,
                  bool endsWithLineHold) {
  if (record.empty()) record = " ";
  if (state.lineHeld) {
    out.append(record);
  } else {
    switch (record.front()) {
      case '0':
        if (state.lineOpen) out.append(kLineEnd);
        out.append(kLineEnd);
        break;
      case '1':
        out.append(kNewPage);
        break;
      case '+':
        out.push_back('\r');
        break;
      default:
        if (state.lineOpen) out.append(kLineEnd);
        break;
    }
    out.append(record.substr(1));
  }
  state.lineOpen = true;
  state.lineHeld = endsWithLineHold;
}

}  // namespace textio
