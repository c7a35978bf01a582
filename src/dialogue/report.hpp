#pragma once

#include <string>
#include <string_view>

#include "dialogue/case_record.hpp"
#include "textio/io_units.hpp"

namespace dialogue {

/// writeReport: writes the result report of `kase` to `unit` (the screen or the printer), the
/// same records to either: banner, identification texts, conditions, the name lines of pipe
/// material, taps and orifice material, results, recalculated flow, area expansion factors,
/// and a closing new-page record. 46 records for tap types 2 and 4, which add the two tap
/// positions; 44 for the others. `flowUnit` 2 writes the t/h lines, any other value the m3/h
/// lines. A value too wide for its field is written as asterisks. Changes nothing in `kase`.
void writeReport(textio::IoUnits& io, textio::OutputUnit unit, const CaseRecord& kase);

/// reportTagNo: the TAG No. (CP932, blanks around it dropped) that the report in a printer job
/// (the CP932 bytes of its records) names in its identification record; empty when the job
/// holds no such record or the TAG No. is blank. A printed report's title.
std::string reportTagNo(std::string_view job);

// The report lines that the check screen shows as well, each one record in the report's layout:
// caption from printed column 7, label from column 36, the value, and "(mm)" from column 58
// where the line has a unit.

/// writePipeDtLine: "管内径（使用状態）", "Dt", `pipeDt` (mm) in columns 44-52, 3 decimals.
void writePipeDtLine(textio::IoUnits& io, textio::OutputUnit unit, float pipeDt);
/// writeBoreDtLine: "絞り径（使用状態）", "dt", `boreDt` (mm) in columns 44-52, 3 decimals.
void writeBoreDtLine(textio::IoUnits& io, textio::OutputUnit unit, float boreDt);
/// writeBore20Line: "絞り径（20 DEG-C）", "d20", `bore20` (mm) in columns 44-52, 3 decimals.
void writeBore20Line(textio::IoUnits& io, textio::OutputUnit unit, float bore20);
/// writeBetaLine: "絞り直径比", "BETA", `beta` in columns 47-54, 5 decimals.
void writeBetaLine(textio::IoUnits& io, textio::OutputUnit unit, float beta);
/// writeRedMaxLine: "レイノルズ数（最大流量時）", "RED", `redMax` in columns 40-50, 1 decimal.
void writeRedMaxLine(textio::IoUnits& io, textio::OutputUnit unit, float redMax);
/// writeRedAvLine: "（平均流量時）" from column 19, "RED", `redAv` in columns 40-50, 1 decimal.
void writeRedAvLine(textio::IoUnits& io, textio::OutputUnit unit, float redAv);

}  // namespace dialogue
