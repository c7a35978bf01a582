#include "dialogue/check_screen.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/cp932_literal.hpp"
#include "support/record_stream.hpp"
#include "support/session.hpp"
#include "textio/console.hpp"

namespace {

using encoding::cp932;
using report::CaseRecord;
using sizing::TapType;
using test_support::Line;
using test_support::RecordStream;

const std::string_view kBore = cp932<u8"      絞り径(dt)が適用範囲を満足しません">;
const std::string_view kPipe = cp932<u8"      管内径(Dt)が適用範囲を満足しません">;
const std::string_view kCornerBeta = cp932<u8"       BETA が適用範囲を満足しません">;
const std::string_view kRed = cp932<u8"      Red(ﾚｲﾉﾙｽﾞ･ｽｳ)が適用範囲を外れています。">;
const std::string_view kVenaPipe = cp932<u8"      管内径が範囲を外れています。">;
const std::string_view kVenaBeta = cp932<u8"      Beta が範囲を外れています。">;
const std::string_view kVenaRed = cp932<u8"      レイノズル数が範囲を外れています。">;

// A corner-tap case inside every range, its values exact in decimal.
CaseRecord insideCase() {
  CaseRecord kase;
  kase.inputs.itap = TapType::corner;
  kase.inputs.pipeD20 = 100.0F;
  kase.results.pipeDt = 100.125F;
  kase.results.boreDt = 60.5F;
  kase.results.bore20 = 60.25F;
  kase.results.beta = 0.625F;
  kase.results.redMax = 250000.0F;
  kase.results.redAv = 200000.0F;
  return kase;
}

// The screen for insideCase's results with the messages under the box; `redAv` as its field
// shows it.
std::string expectedScreen(const std::vector<std::string_view>& messages,
                           std::string_view redAv = "   200000.0") {
  RecordStream s;
  s.clearScreen();
  s.record(Line('0').at(7, "*****************************"));
  s.record(Line(' ').at(7, "*                           *"));
  s.record(Line(' ').at(7, cp932<u8"*     適用範囲のチェック    *">));
  s.record(Line(' ').at(7, "*                           *"));
  s.record(Line(' ').at(7, "*****************************"));
  for (std::string_view message : messages) s.emptyRecord().listed(message);
  s.emptyRecord();
  // clang-format off
  s.record(Line(' ').at(7, cp932<u8"管内径（使用状態）">).at(36, "Dt").at(44, "  100.125").at(58, "(mm)"));
  s.record(Line(' ').at(7, cp932<u8"絞り径（使用状態）">).at(36, "dt").at(44, "   60.500").at(58, "(mm)"));
  s.record(Line(' ').at(7, cp932<u8"絞り径（20 DEG-C）">).at(36, "d20").at(44, "   60.250").at(58, "(mm)"));
  s.record(Line(' ').at(7, cp932<u8"絞り直径比">).at(36, "BETA").at(47, "  .62500"));
  s.record(Line(' ').at(7, cp932<u8"レイノルズ数（最大流量時）">).at(36, "RED").at(40, "   250000.0"));
  s.record(Line(' ').at(19, cp932<u8"（平均流量時）">).at(36, "RED").at(40, redAv));
  // clang-format on
  s.emptyRecord().pause();
  return s.bytes();
}

struct Shown {
  std::string screen;
  std::size_t printJobs = 0;
  std::size_t unread = 0;
};

Shown show(const CaseRecord& kase, bool printerOpen = false) {
  test_support::Session session("\n");
  if (printerOpen) session.io.openPrinter();
  dialogue::showCheckScreen(session.io, kase);
  return {session.screen(), session.devices.printJobs().size(), session.devices.unread()};
}

TEST(CheckScreenTest, CaseInsideEveryRangeShowsNoMessage) {
  const Shown shown = show(insideCase());
  EXPECT_EQ(shown.screen, expectedScreen({}));
  EXPECT_EQ(shown.unread, 0U);  // the pause has read its line
}

TEST(CheckScreenTest, MessagesOfTheTapTypesCheckStandBetweenBoxAndResults) {
  struct Case {
    const char* name;
    TapType itap;
    float pipeD20;
    float redAv;
    std::string_view redAvField;
    std::vector<std::string_view> messages;
  };
  // insideCase's pipeDt, 100.125, is tested only by the Stolz check, its pipeD20 only by the
  // vena contracta check, which has no bore check.
  // clang-format off
  const Case cases[] = {
      {"corner, every range",             TapType::corner,        100.0F, 200000.0F, "   200000.0", {}         },
      {"vena contracta, every range",     TapType::venaContracta, 100.0F, 200000.0F, "   200000.0", {}         },
      {"vena contracta tests pipeD20",    TapType::venaContracta, 49.0F,  200000.0F, "   200000.0", {kVenaPipe}},
      {"corner ignores pipeD20",          TapType::corner,        49.0F,  200000.0F, "   200000.0", {}         },
      {"vena contracta, Reynolds number", TapType::venaContracta, 100.0F, 5000.0F,   "     5000.0", {kVenaRed} },
      {"flange, Reynolds number",         TapType::flange,        100.0F, 1000.0F,   "     1000.0", {kRed}     },
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaseRecord kase = insideCase();
    kase.inputs.itap = c.itap;
    kase.inputs.pipeD20 = c.pipeD20;
    kase.results.redAv = c.redAv;
    EXPECT_EQ(show(kase).screen, expectedScreen(c.messages, c.redAvField));
  }
}

TEST(CheckScreenTest, EveryViolationInTheOrderOfTheCheck) {
  CaseRecord stolz = insideCase();
  stolz.results.boreDt = 10.0F;
  stolz.results.pipeDt = 40.0F;
  stolz.results.beta = 0.9F;
  stolz.results.redAv = 1000.0F;
  const std::string stolzScreen = show(stolz).screen;
  std::size_t at = stolzScreen.find(cp932<u8"適用範囲のチェック">);
  for (std::string_view message : {kBore, kPipe, kCornerBeta, kRed}) {
    const std::size_t next = stolzScreen.find("\r\n\r\n" + std::string(message) + "\r\n", at);
    ASSERT_NE(next, std::string::npos) << message;
    at = next;
  }
  EXPECT_LT(at, stolzScreen.find(cp932<u8"管内径（使用状態）">));

  CaseRecord vena = stolz;
  vena.inputs.itap = TapType::venaContracta;
  vena.inputs.pipeD20 = 800.0F;
  const std::string venaScreen = show(vena).screen;
  at = venaScreen.find(cp932<u8"適用範囲のチェック">);
  for (std::string_view message : {kVenaPipe, kVenaBeta, kVenaRed}) {
    const std::size_t next = venaScreen.find("\r\n\r\n" + std::string(message) + "\r\n", at);
    ASSERT_NE(next, std::string::npos) << message;
    at = next;
  }
  EXPECT_EQ(venaScreen.find(kBore), std::string::npos);
}

TEST(CheckScreenTest, DegenerateCaseDrawsItsMessages) {
  CaseRecord kase = insideCase();
  kase.results.redAv = std::numeric_limits<float>::quiet_NaN();
  kase.results.beta = std::numeric_limits<float>::quiet_NaN();
  const std::string screen = show(kase).screen;
  EXPECT_NE(screen.find(kCornerBeta), std::string::npos);
  EXPECT_NE(screen.find(kRed), std::string::npos);
}

TEST(CheckScreenTest, NothingReachesThePrinter) {
  const Shown shown = show(insideCase(), true);
  EXPECT_EQ(shown.printJobs, 0U);
  EXPECT_EQ(shown.screen, expectedScreen({}));
}

}  // namespace
