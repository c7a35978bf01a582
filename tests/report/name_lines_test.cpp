#include "report/name_lines.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "encoding/cp932_literal.hpp"
#include "support/record_stream.hpp"
#include "support/session.hpp"

namespace {

using encoding::cp932;
using materials::MaterialCode;
using test_support::Line;
using textio::OutputUnit;

// Screen: runs `write` on fresh console units and returns what reached the screen.
template <typename Write>
std::string screenOf(Write write) {
  test_support::Session session;
  write(session.io.records(OutputUnit::screen));
  return session.screen();
}

// A single record written on a fresh unit shows as its bytes after the carriage control.
std::string printed(const Line& line) {
  return line.bytes().substr(1);
}

constexpr std::string_view kPipeLabel = cp932<u8"配 管 の 材 質：">;
constexpr std::string_view kOrificeLabel = cp932<u8"オリフィス材質：">;

struct NameCase {
  std::int32_t code;
  std::string_view reportName;
  int printedColumns;
};

constexpr NameCase kNameCases[] = {
    {1, "SS41P(SS41 SGP STPG etc.)",                 60},
    {2, "SCPH2(SCPH2 SCPH21 MCB etc.)",              63},
    {3, "FC20(FC20 FCBM SC49 etc.)",                 60},
    {4, "SUS410(SUS410 SUS430 SUS630 SUS440A etc.)", 76},
    {5, "SUS310(SUS310S NAR-A NAR-B etc.)",          67},
    {6, "SUS304(SUS304 SUS309 etc.)",                61},
    {7, "SUS316(SUS316 SUS317 SUS347 etc.)",         68},
    {8, "HC(H-C etc.)",                              47},
    {9, "TITAN(Titan etc.)",                         52},
};

TEST(NameLinesTest, MaterialLinesPutTheReportNameInColumn36) {
  for (const NameCase& c : kNameCases) {
    SCOPED_TRACE(c.code);
    const auto code = static_cast<MaterialCode>(c.code);
    const std::string pipe =
        screenOf([&](textio::RecordSink& sink) { report::writePipeMaterialLine(sink, code); });
    const std::string orifice =
        screenOf([&](textio::RecordSink& sink) { report::writeOrificeMaterialLine(sink, code); });
    EXPECT_EQ(pipe, printed(Line(' ').at(7, kPipeLabel).at(36, c.reportName)));
    EXPECT_EQ(orifice, printed(Line(' ').at(7, kOrificeLabel).at(36, c.reportName)));
    EXPECT_EQ(pipe.size(), static_cast<std::size_t>(c.printedColumns));
  }
}

TEST(NameLinesTest, MaterialCodeOutsideTheCatalogueWritesNoRecord) {
  for (const std::int32_t code : {0, 10, -1, 0x10001}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(screenOf([&](textio::RecordSink& sink) {
                report::writePipeMaterialLine(sink, static_cast<MaterialCode>(code));
                report::writeOrificeMaterialLine(sink, static_cast<MaterialCode>(code));
              }),
              "");
  }
}

TEST(NameLinesTest, TapLineNamesEveryTypeOtherThanOneToThreeAsVenaContracta) {
  struct TapCase {
    std::int32_t itap;
    std::string_view name;
  };
  const TapCase cases[] = {
      {1,  cp932<u8"コ－ナ－タップ">   },
      {2,  cp932<u8"Ｄ・Ｄ／２タップ">},
      {3,  cp932<u8"フランジタップ">   },
      {4,  cp932<u8"縮　流タップ">      },
      {5,  cp932<u8"縮　流タップ">      },
      {0,  cp932<u8"縮　流タップ">      },
      {-3, cp932<u8"縮　流タップ">      },
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.itap);
    EXPECT_EQ(screenOf([&](textio::RecordSink& sink) {
                report::writeTapLine(sink, static_cast<sizing::TapType>(c.itap));
              }),
              printed(Line(' ').at(7, cp932<u8"オリフィスタップ：">).at(36, c.name)));
  }
}

}  // namespace
