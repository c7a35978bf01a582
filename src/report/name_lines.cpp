#include "report/name_lines.hpp"

#include <algorithm>
#include <string_view>

#include "encoding/cp932_literal.hpp"
#include "materials/catalogue.hpp"
#include "report/tap_names.hpp"
#include "textio/record_writer.hpp"

namespace report {

namespace {

using encoding::cp932;

constexpr std::string_view kPipeMaterialLabel = cp932<u8"配 管 の 材 質：">;
constexpr std::string_view kOrificeMaterialLabel = cp932<u8"オリフィス材質：">;
constexpr std::string_view kTapLabel = cp932<u8"オリフィスタップ：">;

// The label in column 7, the name in column 36, where the values of the report's other lines
// stand.
template <std::string_view const& kLabel>
constexpr textio::EditItem kNameLine[] = {
    textio::lit(" "), textio::column(7), textio::lit(kLabel), textio::column(36), textio::text(),
};

using NameLine = textio::FormatFor<std::string_view>;

void writeMaterialLine(textio::RecordSink& sink, NameLine line, materials::MaterialCode code) {
  if (const materials::MaterialEntry* entry = materials::findMaterial(code)) {
    textio::writeFormatted(sink, line, entry->reportName);
  }
}

// Every value outside the enum is named as vena contracta taps, the last row.
std::string_view tapName(sizing::TapType itap) {
  const std::size_t index = std::min(sizing::tapIndex(itap), kTapNamesCp932.size() - 1);
  return kTapNamesCp932[index].view();
}

}  // namespace

void writePipeMaterialLine(textio::RecordSink& sink, materials::MaterialCode code) {
  writeMaterialLine(sink, kNameLine<kPipeMaterialLabel>, code);
}

void writeTapLine(textio::RecordSink& sink, sizing::TapType itap) {
  textio::writeFormatted(sink, kNameLine<kTapLabel>, tapName(itap));
}

void writeOrificeMaterialLine(textio::RecordSink& sink, materials::MaterialCode code) {
  writeMaterialLine(sink, kNameLine<kOrificeMaterialLabel>, code);
}

}  // namespace report
