#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "textio/format.hpp"
#include "textio/record_sink.hpp"

namespace textio {

/// FieldValue: a value for the next real or text field of a format.
struct FieldValue {
  constexpr FieldValue(float value) : real(value) {}  // NOLINT(google-explicit-constructor)
  constexpr FieldValue(std::string_view value)        // NOLINT(google-explicit-constructor)
      : isText(true), text(value) {}
  bool isText = false;
  float real = 0;
  std::string_view text{};
};

namespace format_check {

// Called only when a format does not fit its values; being not constexpr, each stops the
// compilation of the call with its name as the message.
void formatHasMoreFieldsThanValues();
void formatHasFewerFieldsThanValues();
void valueDoesNotMatchItsField();
void columnLiesLeftOfThePosition();
void columnFollowsATextOfUnknownLength();

template <typename T>
consteval EditItem::Kind fieldKind() {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, std::string_view>,
                "a field value is a float (real field) or a std::string_view (text field)");
  return std::is_same_v<T, float> ? EditItem::Kind::real : EditItem::Kind::text;
}

}  // namespace format_check

/// FormatFor: a format checked at compile time against the types of the values written with
/// it: one float per real field and one std::string_view per text field, in order, no value
/// more or fewer, and every column at or right of the position that the items before it reach.
/// Built implicitly from a constexpr array of EditItem with static storage; a format that does
/// not fit does not compile.
template <typename... Values>
class FormatFor {
 public:
  template <std::size_t N>
  consteval FormatFor(const std::array<EditItem, N>& items)  // NOLINT(google-explicit-constructor)
      : items_(items) {
    check();
  }
  template <std::size_t N>
  consteval FormatFor(const EditItem (&items)[N])  // NOLINT(google-explicit-constructor)
      : items_(items) {
    check();
  }

  constexpr Format items() const { return items_; }

 private:
  consteval void check() const {
    constexpr std::array<EditItem::Kind, sizeof...(Values)> kinds{
        format_check::fieldKind<Values>()...};
    std::size_t next = 0;
    std::size_t position = 0;   // bytes of the record so far, pending gaps included
    bool positionKnown = true;  // false after a text field without a width
    for (const EditItem& item : items_) {
      switch (item.kind) {
        case EditItem::Kind::literal:
          position += item.bytes.size();
          break;
        case EditItem::Kind::skip:
          position += static_cast<std::size_t>(item.width);
          break;
        case EditItem::Kind::column:
          if (!positionKnown) format_check::columnFollowsATextOfUnknownLength();
          if (static_cast<std::size_t>(item.width) < position) {
            format_check::columnLiesLeftOfThePosition();
          }
          position = static_cast<std::size_t>(item.width);
          break;
        case EditItem::Kind::real:
        case EditItem::Kind::text:
          if (next == kinds.size()) format_check::formatHasMoreFieldsThanValues();
          if (kinds[next] != item.kind) format_check::valueDoesNotMatchItsField();
          ++next;
          position += static_cast<std::size_t>(item.width);
          if (item.width == 0) positionKnown = false;
          break;
        case EditItem::Kind::recordBreak:
          position = 0;
          positionKnown = true;
          break;
        case EditItem::Kind::lineHold:
          break;
      }
    }
    if (next != kinds.size()) format_check::formatHasFewerFieldsThanValues();
  }

  Format items_;
};

/// PlainFormat: a format without fields (a prompt, a box, a heading).
using PlainFormat = FormatFor<>;

namespace detail {
// writeFormattedValues: writeFormatted after FormatFor's check; one value per field is an
// invariant here (asserted).
void writeFormattedValues(RecordSink& sink, Format format,
                          std::initializer_list<FieldValue> values);
}  // namespace detail

/// writeFormatted: builds the records of `format` from `values` (a float per real field, a
/// std::string_view per text field, checked at compile time) and writes each to `sink` as soon
/// as it ends.
template <typename... Values>
void writeFormatted(RecordSink& sink, FormatFor<std::type_identity_t<Values>...> format,
                    Values... values) {
  detail::writeFormattedValues(sink, format.items(), {FieldValue(values)...});
}

/// writeListed: one list-directed record: a blank, then the texts (CP932) unchanged; more than
/// 79 bytes after the blank continue in a new record. No texts write an empty record.
void writeListed(RecordSink& sink, std::initializer_list<std::string_view> texts = {});

}  // namespace textio
