#pragma once

#include "materials/material_code.hpp"
#include "sizing/tap_type.hpp"
#include "textio/record_sink.hpp"

namespace report {

// The report's three name lines. Each is one record: carriage control " ", a label from printed
// column 7, then the name from column 36, where the values of the report's other lines stand.
// The record ends right after the name.

/// writePipeMaterialLine: "配 管 の 材 質：" and the catalogue's report name of `code`. A code
/// outside 1 to 9 writes no record.
void writePipeMaterialLine(textio::RecordSink& sink, materials::MaterialCode code);

/// writeTapLine: "オリフィスタップ：" and the name of the tap arrangement: corner taps for 1,
/// D and D/2 taps for 2, flange taps for 3, vena contracta taps for every other value.
void writeTapLine(textio::RecordSink& sink, sizing::TapType itap);

/// writeOrificeMaterialLine: "オリフィス材質：" and the report name of `code`. A code outside
/// 1 to 9 writes no record.
void writeOrificeMaterialLine(textio::RecordSink& sink, materials::MaterialCode code);

}  // namespace report
