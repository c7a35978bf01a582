// The `warnings` and `messages` cells of a row, made of its outcome's values when it is written:
// every part in the order of the checks, the same whether joined for a cell or listed for the
// data sheet and JSON Lines.
#include "batch/row_texts.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "batch/device_texts.hpp"
#include "sizing/device_equations.hpp"

namespace batch {
namespace {

// A cone meter of a liquid row that leaves its β, flashes and runs past 15 m/s, printed without
// the dialogue's report, whose report file failed.
RowOutcome everyPart() {
  RowOutcome outcome;
  outcome.status = Status::error;
  outcome.facts.line = 7;
  outcome.facts.device = PrimaryDevice::cone;
  outcome.result.findings.add(checks::Finding::beta);
  outcome.result.findings.add(checks::Finding::flowAvgAboveMax);
  checks::CavitationJudgement flashing;
  flashing.verdict = checks::CavitationVerdict::flashing;
  flashing.recoveredPa = 90e3;
  outcome.result.stateFindings.cavitation = cases::CavitationFinding{flashing, 95e3};
  outcome.result.stateFindings.pipeVelocity = cases::VelocityFinding{
      {16.0, 15.0, true},
      std::nullopt
  };
  outcome.uncalibrated = true;
  outcome.noReport = NoReport::device;
  outcome.noReportNoted = true;
  outcome.reportFailures = {"report 000007-FT.pdf not written: No space left on device"};
  return outcome;
}

TEST(RowTexts, EveryPartInTheOrderOfTheChecksJoinedOrListed) {
  const RowOutcome outcome = everyPart();
  const RowTexts texts = rowTexts(outcome);
  EXPECT_EQ(texts.warnings, "beta;flow-avg-above-max;flashing;velocity");
  const std::vector<std::string> messages = rowMessages(outcome);
  ASSERT_EQ(messages.size(), 7u);
  EXPECT_EQ(messages[0], "beta outside 0.45 to 0.75");
  EXPECT_EQ(messages[2].rfind("flashing: the recovered pressure p1 - pressure loss (90 kPaA)", 0),
            0u);
  EXPECT_EQ(messages[3].rfind("velocity: the mean pipe velocity at flow_max (16 m/s) is above "
                              "15 m/s",
                              0),
            0u);
  EXPECT_EQ(messages[4].rfind("uncalibrated cone meter", 0), 0u);
  EXPECT_EQ(messages[5], "no report: the dialogue's report is for orifice plates");
  EXPECT_EQ(messages[6], "line 7: report 000007-FT.pdf not written: No space left on device");
  std::string joined;
  for (const std::string& m : messages) joined += (joined.empty() ? "" : "; ") + m;
  EXPECT_EQ(texts.messages, joined);
  const std::vector<std::string_view> codes = rowWarningCodes(outcome);
  EXPECT_EQ(codes,
            (std::vector<std::string_view>{"beta", "flow-avg-above-max", "flashing", "velocity"}));
}

// A device whose part expects a calibrated C has the note of a row that gives none, and only
// such a device: the engine's table says which.
TEST(RowTexts, ADeviceThatExpectsACalibrationHasItsNote) {
  for (std::size_t i = 0; i < sizing::kPrimaryDeviceCount; ++i) {
    const auto device = static_cast<PrimaryDevice>(i);
    SCOPED_TRACE(deviceText(device).code);
    EXPECT_EQ(!deviceText(device).uncalibratedNote.empty(),
              sizing::deviceEquations(device).calibrationExpected);
  }
  RowOutcome cone;
  cone.facts.device = PrimaryDevice::cone;
  cone.uncalibrated = true;
  EXPECT_EQ(rowTexts(cone).messages, deviceText(PrimaryDevice::cone).uncalibratedNote);
}

TEST(RowTexts, AFaultOrAFailureIsTheWholeOfIt) {
  RowOutcome parsed = everyPart();
  parsed.fault = "line 7, column dp: empty";
  EXPECT_EQ(rowTexts(parsed).warnings, "");
  EXPECT_EQ(rowTexts(parsed).messages, "line 7, column dp: empty");

  RowOutcome failed = everyPart();
  failed.result.failure = cases::CaseFailure{
      cases::CaseInput::bore, cases::FailureReason::boreNotBelowPipe, std::nullopt, 0.0, 0.0};
  EXPECT_EQ(rowTexts(failed).warnings, "");
  EXPECT_EQ(rowTexts(failed).messages,
            "line 7, column bore: not below the pipe at working temperature");
  EXPECT_TRUE(rowWarningCodes(failed).empty());
}

}  // namespace
}  // namespace batch
