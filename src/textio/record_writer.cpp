#include "textio/record_writer.hpp"

#include <cassert>
#include <string>

#include "textio/real_field.hpp"

namespace textio {

namespace {

constexpr std::size_t kListedRoom = 79;  // bytes after the leading blank of a listed record

void appendTextField(std::string& record, std::string_view value, int width) {
  const auto w = static_cast<std::size_t>(width);
  if (w == 0) {
    record.append(value);  // A without a width: the value's own length
  } else if (value.size() >= w) {
    record.append(value.substr(0, w));
  } else {
    record.append(w - value.size(), ' ');  // a short text stands right-justified
    record.append(value);
  }
}

}  // namespace

namespace detail {

void writeFormattedValues(RecordSink& sink, Format format,
                          std::initializer_list<FieldValue> values) {
  std::string& record = sink.scratch();
  record.clear();
  const FieldValue* value = values.begin();
  std::size_t pendingSkip = 0;
  bool held = false;
  auto closeGap = [&] {
    record.append(pendingSkip, ' ');
    pendingSkip = 0;
  };
  for (const EditItem& item : format) {
    switch (item.kind) {
      case EditItem::Kind::literal:
        closeGap();
        record.append(item.bytes);
        break;
      case EditItem::Kind::skip:
        pendingSkip += static_cast<std::size_t>(item.width);
        break;
      case EditItem::Kind::column:
        assert(record.size() + pendingSkip <= static_cast<std::size_t>(item.width));
        pendingSkip = static_cast<std::size_t>(item.width) - record.size();
        break;
      case EditItem::Kind::real:
        assert(value != values.end() && !value->isText);
        closeGap();
        appendRealField(record, value->real, item.width, item.decimals);
        ++value;
        break;
      case EditItem::Kind::text:
        assert(value != values.end() && value->isText);
        closeGap();
        appendTextField(record, value->text, item.width);
        ++value;
        break;
      case EditItem::Kind::recordBreak:
        sink.writeRecord(record, false);
        record.clear();
        pendingSkip = 0;
        break;
      case EditItem::Kind::lineHold:
        held = true;
        break;
    }
  }
  assert(value == values.end());
  sink.writeRecord(record, held);
}

}  // namespace detail

void writeListed(RecordSink& sink, std::initializer_list<std::string_view> texts) {
  std::string& record = sink.scratch();
  record.assign(1, ' ');
  for (std::string_view text : texts) {
    while (true) {
      const std::size_t room = kListedRoom + 1 - record.size();
      if (text.size() < room) {
        record.append(text);
        break;
      }
      record.append(text.substr(0, room));
      text.remove_prefix(room);
      sink.writeRecord(record, false);
      record.assign(1, ' ');
    }
  }
  sink.writeRecord(record, false);
}

}  // namespace textio
