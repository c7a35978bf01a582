// The workbook writer on an engine that records its calls and fails where it is told to: the
// first failed call is the fault that finish() returns, a workbook with a fault is discarded and
// never closed, and a closed one is read back with the sizes of its sheets' rows.
#include "batch/workbook_writer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "batch/byte_source.hpp"
#include "batch/csv_reader.hpp"
#include "batch/row_parser.hpp"

namespace workbook {

// The fake engine's objects: the engine's own are never linked here.
struct Workbook {};
struct Sheet {};
struct Format {};

}  // namespace workbook

namespace batch {
namespace {

constexpr int kFakeError = 7;
constexpr std::size_t kAnySheet = 99;

// What the fake engine did and where it fails. The engine is a table of plain functions, so
// they reach the one run of a test through this.
struct FakeRun {
  std::string failing;  // the call that fails with kFakeError ("" for none)
  bool rowsFail = false;
  std::size_t failingSheet = kAnySheet;  // the sheet, by its place, on which those calls fail
  std::optional<std::string> checkFault;
  std::vector<std::string> calls;
  std::vector<std::uint64_t> checked;
  workbook::Workbook book;
  std::vector<workbook::Sheet> sheets = std::vector<workbook::Sheet>(8);
  std::size_t sheetCount = 0;
  workbook::Format format;
};
FakeRun* run = nullptr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

bool onFailingSheet(const workbook::Sheet* sheet) {
  return run->failingSheet == kAnySheet || sheet == &run->sheets.at(run->failingSheet);
}

int called(const char* name, const workbook::Sheet* sheet = nullptr) {
  run->calls.emplace_back(name);
  return run->failing == name && (sheet == nullptr || onFailingSheet(sheet)) ? kFakeError
                                                                             : workbook::kNoError;
}

constexpr workbook::WorkbookEngine kFakeEngine{
    .newWorkbook = [](const char*,
                      const char*) { return called("newWorkbook") == 0 ? &run->book : nullptr; },
    .setProperties = [](workbook::Workbook*, const char*,
                        std::time_t) { return called("setProperties"); },
    .addFormat =
        [](workbook::Workbook*, const workbook::CellFormat&) {
          called("addFormat");
          return &run->format;
        },
    .addSheet =
        [](workbook::Workbook*, const char*) {
          called("addSheet");
          return &run->sheets.at(run->sheetCount++);
        },
    .closeWorkbook = [](workbook::Workbook*) { return called("closeWorkbook"); },
    .discardWorkbook = [](workbook::Workbook*) { called("discardWorkbook"); },
    .errorText = [](int error) { return error == kFakeError ? "fake error" : "?"; },
    .setColumnWidth = [](workbook::Sheet* sheet, std::uint16_t,
                         double) { return called("setColumnWidth", sheet); },
    .writeText = [](workbook::Sheet* sheet, std::uint32_t, std::uint16_t, const char*,
                    workbook::Format*) { return called("writeText", sheet); },
    .writeNumber = [](workbook::Sheet* sheet, std::uint32_t, std::uint16_t, double,
                      workbook::Format*) { return called("writeNumber", sheet); },
    .freezePanes = [](workbook::Sheet*, std::uint32_t, std::uint16_t) { called("freezePanes"); },
    .setPrintLayout = [](workbook::Sheet*,
                         const workbook::PrintLayout&) { called("setPrintLayout"); },
    .repeatRows = [](workbook::Sheet* sheet, std::uint32_t,
                     std::uint32_t) { return called("repeatRows", sheet); },
    .repeatColumns = [](workbook::Sheet*, std::uint16_t,
                        std::uint16_t) { return called("repeatColumns"); },
    .setFooter = [](workbook::Sheet* sheet, const char*) { return called("setFooter", sheet); },
    .autofilter = [](workbook::Sheet* sheet, std::uint32_t, std::uint16_t, std::uint32_t,
                     std::uint16_t) { return called("autofilter", sheet); },
    .rowsFileFailed =
        [](workbook::Sheet* sheet) {
          errno = ENOSPC;
          return run->rowsFail && onFailingSheet(sheet);
        },
    .flushRows = [](workbook::Sheet*, bool) -> std::int64_t {
      if (called("flushRows") == 0) return 100;
      errno = ENOSPC;
      return -1;
    },
    .checkFile =
        [](int, std::span<const std::uint64_t> bytes) {
          run->checked.assign(bytes.begin(), bytes.end());
          return run->checkFault;
        },
};

// An error row, without figures or stages.
RowOutcome errorRow() {
  RowOutcome outcome;
  outcome.status = Status::error;
  return outcome;
}

// One row of an index written through the fake engine; finish()'s answer.
std::optional<std::string> writeOneRow(FakeRun& fake, const RowOutcome& outcome = errorRow()) {
  run = &fake;
  const std::string index = "tag,taps,dp\nFT-1,flange,2500\n";
  StringSource source(index);
  CsvReader reader(source);
  CsvRecord header;
  EXPECT_TRUE(reader.readRecord(header));
  const HeaderMapping mapping = mapHeader(header, Solve::bore);
  CsvRecord record;
  EXPECT_TRUE(reader.readRecord(record));
  WorkbookOptions options;
  options.path = "fake.xlsx";
  options.fd = 0;
  options.engine = &kFakeEngine;
  auto writer = makeWorkbookWriter(options);
  std::string out;
  writer->writeHeader(mapping.map, out);
  writer->writeRow(mapping.map, {record, nullptr, Solve::bore, outcome}, out);
  std::optional<std::string> fault = writer->finish();
  writer.reset();  // a workbook with a fault is discarded here
  run = nullptr;
  return fault;
}

std::size_t count(const std::vector<std::string>& calls, const std::string& name) {
  return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), name));
}

TEST(WorkbookWriter, TheFirstFailedCallIsTheFaultAndTheWorkbookIsDiscarded) {
  ::setenv("TMPDIR", "/tmp/orifice-fake-tmpdir", 1);
  struct Case {
    std::string failing;
    bool rowsFail;
    std::optional<std::string> checkFault;
    std::optional<std::string> fault;
  };
  const std::string room =
      " (its parts are made in TMPDIR, /tmp/orifice-fake-tmpdir, and in its own folder: a full "
      "disk or a file-size limit cuts them)";
  const Case cases[] = {
      {"",               false, std::nullopt,                          std::nullopt                                        },
      {"setProperties",  false, std::nullopt,
       "workbook not written: the workbook's properties: fake error"                                                       },
      {"setColumnWidth", false, std::nullopt,                          "workbook not written: a column's width: fake error"},
      {"writeNumber",    false, std::nullopt,                          "workbook not written: a cell: fake error"          },
      {"repeatColumns",  false, std::nullopt,                          "workbook not written: the print titles: fake error"},
      {"autofilter",     false, std::nullopt,                          "workbook not written: the autofilter: fake error"  },
      {"",               true,  std::nullopt,
       "workbook not written: cannot write its temporary files in TMPDIR "
       "(/tmp/orifice-fake-tmpdir): No space left on device"                                                               },
      {"flushRows",      false, std::nullopt,
       "workbook not written: cannot write its temporary files in TMPDIR "
       "(/tmp/orifice-fake-tmpdir): No space left on device"                                                               },
      {"closeWorkbook",  false, std::nullopt,                          "workbook not written: fake error"                  },
      {"",               false, "its part xl/styles.xml is cut short",
       "workbook not written: its part xl/styles.xml is cut short" + room                                                  },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing + (c.rowsFail ? "rows file" : "") + c.checkFault.value_or(""));
    FakeRun fake;
    fake.failing = c.failing;
    fake.rowsFail = c.rowsFail;
    fake.checkFault = c.checkFault;
    EXPECT_EQ(writeOneRow(fake), c.fault);
    const bool closes = !c.fault || c.failing == "closeWorkbook" || c.checkFault;
    EXPECT_EQ(count(fake.calls, "closeWorkbook"), closes ? 1U : 0U);
    EXPECT_EQ(count(fake.calls, "discardWorkbook"), closes ? 0U : 1U);
    if (!c.fault || c.checkFault) {
      // The rows of `results` and of `columns`.
      EXPECT_EQ(fake.checked, (std::vector<std::uint64_t>{100, 100}));
    }
  }
  ::unsetenv("TMPDIR");
}

TEST(WorkbookWriter, EveryCallOnTheStagesSheetIsChecked) {
  // A restriction orifice row of two stages adds sheet `stages` (the second of three, read back
  // with its rows' size): a failed call there, or a failed write of its rows' temporary file, is
  // the workbook's fault as it is on the results sheet.
  ::setenv("TMPDIR", "/tmp/orifice-fake-tmpdir", 1);
  RowOutcome restriction;
  cases::RestrictionFigures& figures = restriction.result.restriction.emplace();
  figures.stageBoresD20M = {0.010, 0.012};
  figures.stages.resize(2);
  struct Case {
    std::string failing;
    bool rowsFail;
    std::optional<std::string> fault;
  };
  const Case cases[] = {
      {"",               false, std::nullopt                                        },
      {"setColumnWidth", false, "workbook not written: a column's width: fake error"},
      {"writeText",      false, "workbook not written: a name: fake error"          },
      {"writeNumber",    false, "workbook not written: a cell: fake error"          },
      {"repeatRows",     false, "workbook not written: the print titles: fake error"},
      {"setFooter",      false, "workbook not written: the footer: fake error"      },
      {"autofilter",     false, "workbook not written: the autofilter: fake error"  },
      {"",               true,
       "workbook not written: cannot write its temporary files in TMPDIR "
       "(/tmp/orifice-fake-tmpdir): No space left on device"                        },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing + (c.rowsFail ? "rows file" : ""));
    FakeRun fake;
    fake.failing = c.failing;
    fake.rowsFail = c.rowsFail;
    fake.failingSheet = 1;
    EXPECT_EQ(writeOneRow(fake, restriction), c.fault);
    EXPECT_EQ(fake.sheetCount, c.fault ? 2U : 3U);  // no `columns` sheet after a fault
    EXPECT_EQ(count(fake.calls, "closeWorkbook"), c.fault ? 0U : 1U);
    if (!c.fault) {
      EXPECT_EQ(fake.checked, (std::vector<std::uint64_t>{100, 100, 100}));
    }
  }
  ::unsetenv("TMPDIR");
}

}  // namespace
}  // namespace batch
