#pragma once

#include "platform/devices.hpp"
#include "report/case_record.hpp"

namespace report {

/// printedReport: the report of `kase` (renderReport) as the one print job that the printer
/// unit of a run hands to the spooler for its first report: every record with the
/// carriage-control bytes of a printer that nothing was written to before, up to and including
/// the closing new page; titled with the TAG No.
platform::PrintJob printedReport(const CaseRecord& kase);

}  // namespace report
