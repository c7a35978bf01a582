#include "dialogue/name_lines.hpp"

#include <string_view>

#include "materials/catalogue.hpp"
#include "textio/cp932_literal.hpp"

namespace dialogue {

namespace {

using textio::cp932;

constexpr std::string_view kPipeMaterialLabel = cp932<u8"配 管 の 材 質：">;
constexpr std::string_view kOrificeMaterialLabel = cp932<u8"オリフィス材質：">;
constexpr std::string_view kTapLabel = cp932<u8"オリフィスタップ：">;
static_assert(kPipeMaterialLabel.size() == 16);
static_assert(kOrificeMaterialLabel.size() == 16);
static_assert(kTapLabel.size() == 18);

constexpr std::string_view kCornerTaps = cp932<u8"コ－ナ－タップ">;
constexpr std::string_view kDAndDHalfTaps = cp932<u8"Ｄ・Ｄ／２タップ">;
constexpr std::string_view kFlangeTaps = cp932<u8"フランジタップ">;
constexpr std::string_view kVenaContractaTaps = cp932<u8"縮　流タップ">;
static_assert(kCornerTaps.size() == 14);
static_assert(kDAndDHalfTaps.size() == 16);
static_assert(kFlangeTaps.size() == 14);
static_assert(kVenaContractaTaps.size() == 12);

constexpr int kLabelColumn = 7;
constexpr int kNameColumn = 36;

void writeNameLine(textio::Units& units, textio::OutputUnit unit, std::string_view label,
                   std::string_view name) {
  const int gap = kNameColumn - kLabelColumn - static_cast<int>(label.size());
  const textio::EditItem line[] = {textio::lit(" "), textio::skip(kLabelColumn - 1),
                                   textio::lit(label), textio::skip(gap), textio::lit(name)};
  textio::writeFormatted(units, unit, line);
}

void writeMaterialLine(textio::Units& units, textio::OutputUnit unit, std::string_view label,
                       materials::MaterialCode code) {
  if (const materials::MaterialEntry* entry = materials::findMaterial(code)) {
    writeNameLine(units, unit, label, entry->reportName);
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

void writePipeMaterialLine(textio::Units& units, textio::OutputUnit unit,
                           materials::MaterialCode code) {
  writeMaterialLine(units, unit, kPipeMaterialLabel, code);
}

void writeTapLine(textio::Units& units, textio::OutputUnit unit, sizing::TapType itap) {
  writeNameLine(units, unit, kTapLabel, tapName(itap));
}

void writeOrificeMaterialLine(textio::Units& units, textio::OutputUnit unit,
                              materials::MaterialCode code) {
  writeMaterialLine(units, unit, kOrificeMaterialLabel, code);
}

}  // namespace dialogue
