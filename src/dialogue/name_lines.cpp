#include "dialogue/name_lines.hpp"

#include <string_view>

#include "materials/catalogue.hpp"
#include "textio/cp932_literal.hpp"
#include "textio/record_writer.hpp"

namespace dialogue {

namespace {

using textio::cp932;

constexpr std::string_view kPipeMaterialLabel = cp932<u8"配 管 の 材 質：">;
constexpr std::string_view kOrificeMaterialLabel = cp932<u8"オリフィス材質：">;
constexpr std::string_view kTapLabel = cp932<u8"オリフィスタップ：">;

constexpr std::string_view kCornerTaps = cp932<u8"コ－ナ－タップ">;
constexpr std::string_view kDAndDHalfTaps = cp932<u8"Ｄ・Ｄ／２タップ">;
constexpr std::string_view kFlangeTaps = cp932<u8"フランジタップ">;
constexpr std::string_view kVenaContractaTaps = cp932<u8"縮　流タップ">;

// The label in column 7, the name in column 36, where the values of the report's other lines
// stand.
template <std::string_view const& kLabel>
constexpr textio::EditItem kNameLine[] = {
    textio::lit(" "), textio::column(7), textio::lit(kLabel), textio::column(36), textio::text(),
};

using NameLine = textio::FormatFor<std::string_view>;

void writeMaterialLine(textio::IoUnits& io, textio::OutputUnit unit, NameLine line,
                       materials::MaterialCode code) {
  if (const materials::MaterialEntry* entry = materials::findMaterial(code)) {
    textio::writeFormatted(io, unit, line, entry->reportName);
  }
}

std::string_view tapName(sizing::TapType itap) {
  switch (itap) {
    case sizing::TapType::corner:
      return kCornerTaps;
    case sizing::TapType::dAndDHalf:
      return kDAndDHalfTaps;
    case sizing::TapType::flange:
      return kFlangeTaps;
    default:
      return kVenaContractaTaps;
  }
}

}  // namespace

void writePipeMaterialLine(textio::IoUnits& io, textio::OutputUnit unit,
                           materials::MaterialCode code) {
  writeMaterialLine(io, unit, kNameLine<kPipeMaterialLabel>, code);
}

void writeTapLine(textio::IoUnits& io, textio::OutputUnit unit, sizing::TapType itap) {
  textio::writeFormatted(io, unit, kNameLine<kTapLabel>, tapName(itap));
}

void writeOrificeMaterialLine(textio::IoUnits& io, textio::OutputUnit unit,
                              materials::MaterialCode code) {
  writeMaterialLine(io, unit, kNameLine<kOrificeMaterialLabel>, code);
}

}  // namespace dialogue
