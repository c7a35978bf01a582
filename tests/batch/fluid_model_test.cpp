// Rows whose fluid is water or steam by IAPWS-IF97 (`fluid_model`), and the vapour-pressure
// checks of liquid rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "batch/columns.hpp"
#include "batch/csv_reader.hpp"
#include "batch/row_figures.hpp"
#include "batch/row_parser.hpp"
#include "batch/row_texts.hpp"
#include "fluids/water_properties.hpp"
#include "support/index_rows.hpp"

namespace batch {
namespace {

using test_support::SolvedRow;
using test_support::solveIndex;

constexpr const char* kHeader =
    "tag,fluid_model,phase,standard,taps,flow_max,flow_avg,flow_unit,temperature,pressure,"
    "pressure_unit,density,viscosity,kappa,vapour_pressure,pipe_material,plate_material,pipe_id,"
    "dp,dp_unit\n";

// One row: its cells after `tag` up to the materials, which are the same for every row.
struct Row {
  std::string model, phase, standard, flowMax, flowUnit, temperature, pressure, density, viscosity,
      kappa, vapourPressure, pipeId, dpKPa;

  std::string line() const {
    return "R," + model + "," + phase + "," + standard + ",flange," + flowMax + ",," + flowUnit +
           "," + temperature + "," + pressure + ",barG," + density + "," + viscosity + "," + kappa +
           "," + vapourPressure + ",SUS316,SUS316," + pipeId + "," + dpKPa + ",kPa\n";
  }
};

SolvedRow solveOne(const Row& row) {
  const std::vector<SolvedRow> rows = solveIndex(kHeader + row.line());
  EXPECT_EQ(rows.size(), 1u);
  return rows.empty() ? SolvedRow{} : rows[0];
}

Row water(std::string temperature, std::string pressureBarG) {
  return {
      "iapws-if97", "", "2003", "100", "m3/h", std::move(temperature), std::move(pressureBarG), "",
      "",           "", "",     "200", "50"};
}
Row steam(std::string temperature, std::string pressureBarG) {
  return {"steam", "", "2003", "20",  "t/h", std::move(temperature), std::move(pressureBarG), "",
          "",      "", "",     "200", "50"};
}

double pascalAbsolute(double barG) {
  return barG * 1e5 + 101325.0;
}

// Whether the row's `warnings` hold `code`.
bool hasWarning(const RowOutcome& outcome, std::string_view code) {
  const std::vector<std::string_view> codes = rowWarningCodes(outcome);
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string shortest(double value) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  return {text.data(), written.ptr};
}

TEST(FluidModel, WaterAndSteamTakeTheIf97StateAtTheRowsTemperatureAndPressure) {
  struct Case {
    Row row;
    Phase phase;
    int region;
  };
  // clang-format off
  const Case kCases[] = {
      {water("20", "1"),    Phase::liquid, 1},
      {water("150", "40"),  Phase::liquid, 1},
      {water("350", "200"), Phase::liquid, 1},
      {steam("150", "1"),   Phase::gas,    2},
      {steam("300", "40"),  Phase::gas,    2},
      {steam("540", "160"), Phase::gas,    2},
      {steam("360", "200"), Phase::gas,    3},  // above ps(T): dense, compressible
      {steam("1000", "10"), Phase::gas,    5},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.row.line());
    const SolvedRow r = solveOne(c.row);
    ASSERT_EQ(r.fault, "");
    ASSERT_NE(r.outcome.status, Status::error) << rowTexts(r.outcome).messages;
    const double barG = std::stod(c.row.pressure);
    const fluids::WaterResult expected =
        fluids::waterProperties(pascalAbsolute(barG), std::stod(c.row.temperature) + 273.15);
    ASSERT_TRUE(expected.state);
    const RowOutcome& o = r.outcome;
    ASSERT_TRUE(r.outcome.result.fluid.has_value());
    EXPECT_EQ(r.outcome.result.fluid->phase, c.phase);
    EXPECT_EQ(rowFigure(o, cases::Figure::region), c.region);
    EXPECT_NEAR(*rowFigure(o, cases::Figure::density), expected.state->densityKgPerM3,
                1e-12 * expected.state->densityKgPerM3);
    EXPECT_NEAR(*rowFigure(o, cases::Figure::viscosity), expected.state->viscosityPaS * 1000.0,
                1e-12 * expected.state->viscosityPaS * 1000.0);
    EXPECT_EQ(rowFigure(o, cases::Figure::kappa).has_value(), c.phase == Phase::gas);
    if (c.phase == Phase::gas) {
      EXPECT_DOUBLE_EQ(*rowFigure(o, cases::Figure::kappa), expected.state->isentropicExponent);
      EXPECT_LT(*rowFigure(o, cases::Figure::epsilon), 1.0);
    } else {
      EXPECT_EQ(*rowFigure(o, cases::Figure::epsilon), 1.0);
    }
    // ps(T) in barG where the temperature has one.
    const std::optional<double> ps =
        fluids::saturationPressure(std::stod(c.row.temperature) + 273.15);
    EXPECT_EQ(rowFigure(o, cases::Figure::saturationPressure).has_value(), ps.has_value());
    if (ps) {
      EXPECT_NEAR(*rowFigure(o, cases::Figure::saturationPressure), (*ps - 101325.0) / 1e5, 1e-9);
    }
  }
}

TEST(FluidModel, ComputedPropertiesSizeExactlyAsTheSameValuesTyped) {
  const SolvedRow computed = solveOne(steam("300", "40"));
  ASSERT_NE(computed.outcome.status, Status::error) << rowTexts(computed.outcome).messages;
  Row typed = steam("300", "40");
  typed.model = "given";
  typed.phase = "gas";
  typed.density = shortest(*rowFigure(computed.outcome, cases::Figure::density));
  typed.viscosity = shortest(*rowFigure(computed.outcome, cases::Figure::viscosity));
  typed.kappa = shortest(*rowFigure(computed.outcome, cases::Figure::kappa));
  const SolvedRow given = solveOne(typed);
  ASSERT_NE(given.outcome.status, Status::error) << rowTexts(given.outcome).messages;
  EXPECT_EQ(solvedCell(given.outcome), solvedCell(computed.outcome));
  for (const ResultColumn& column : kResultColumns) {
    if (column.figure == cases::Figure::region ||
        column.figure == cases::Figure::saturationPressure) {
      continue;
    }
    EXPECT_EQ(rowFigure(given.outcome, column.figure), rowFigure(computed.outcome, column.figure))
        << column.name;
  }
}

TEST(FluidModel, NearSaturationTakesTheSaturatedStateOfTheGivenPhase) {
  // 10 barG is 11.01325 bar absolute: Ts = 184.12 DEG-C.
  for (const auto& [phase, vapour] : {
           std::pair{"gas",    true },
           std::pair{"liquid", false}
  }) {
    Row row = steam("183", "10");
    row.phase = phase;
    const SolvedRow r = solveOne(row);
    ASSERT_EQ(r.fault, "");
    const fluids::WaterResult expected = vapour ? fluids::saturatedVapour(pascalAbsolute(10))
                                                : fluids::saturatedLiquid(pascalAbsolute(10));
    EXPECT_TRUE(hasWarning(r.outcome, "near-saturation")) << rowTexts(r.outcome).messages;
    EXPECT_DOUBLE_EQ(*rowFigure(r.outcome, cases::Figure::density), expected.state->densityKgPerM3);
  }
}

TEST(FluidModel, AboveTheCriticalTemperatureNoSaturationBandApplies) {
  // 22.05 MPa is just below pc, so Ts(p) = 373.9 DEG-C lies within 2 K of 374 DEG-C; but 374
  // DEG-C is above Tc (373.946 DEG-C): the state is the region-3 one, never saturated vapour.
  Row row = steam("374", "219.48675");
  row.phase = "gas";
  const SolvedRow r = solveOne(row);
  ASSERT_EQ(r.fault, "");
  const fluids::WaterResult expected = fluids::waterProperties(22.05e6, 374.0 + 273.15);
  ASSERT_TRUE(expected.state.has_value());
  EXPECT_FALSE(hasWarning(r.outcome, "near-saturation")) << rowTexts(r.outcome).messages;
  EXPECT_DOUBLE_EQ(*rowFigure(r.outcome, cases::Figure::density), expected.state->densityKgPerM3);
}

TEST(FluidModel, RowsThatCannotHaveAState) {
  struct Case {
    const char* name;
    Row row;
    std::string fault;
  };
  const auto with = [](Row row, std::string Row::*field, std::string value) {
    row.*field = std::move(value);
    return row;
  };
  // clang-format off
  const Case kCases[] = {
      {"near saturation without phase", steam("185", "10"),
       "line 2, column phase: near saturation: give phase gas (dry saturated steam) or liquid"},
      {"density as well", with(steam("300", "10"), &Row::density, "5"),
       "line 2, column density: given with fluid_model iapws-if97, which computes it (give one "
       "or the other)"},
      {"kappa as well", with(steam("300", "10"), &Row::kappa, "1.3"),
       "line 2, column kappa: given with fluid_model iapws-if97, which computes it (give one or "
       "the other)"},
      {"no pressure", with(steam("300", "10"), &Row::pressure, ""),
       "line 2, column pressure: empty (fluid_model iapws-if97 needs it)"},
      {"liquid where it is steam", with(steam("300", "10"), &Row::phase, "liquid"),
       "line 2, column phase: liquid contradicts the state: steam (IF97 region 2)"},
      {"gas where it is water", with(water("20", "5"), &Row::phase, "gas"),
       "line 2, column phase: gas contradicts the state: liquid water (IF97 region 1)"},
      {"above 2000 DEG-C", steam("2001", "10"),
       "line 2, column temperature: outside IAPWS-IF97's range (0 to 800 DEG-C up to 100 MPa, "
       "800 to 2000 DEG-C up to 50 MPa): above 2000 DEG-C"},
      {"below 0 DEG-C", water("-1", "10"),
       "line 2, column temperature: outside IAPWS-IF97's range (0 to 800 DEG-C up to 100 MPa, "
       "800 to 2000 DEG-C up to 50 MPa): below 0 DEG-C"},
      {"above 100 MPa", water("20", "1000"),
       "line 2, column pressure: outside IAPWS-IF97's range (0 to 800 DEG-C up to 100 MPa, "
       "800 to 2000 DEG-C up to 50 MPa): above 100 MPa"},
      {"above 50 MPa above 800 DEG-C", steam("900", "500"),
       "line 2, column pressure: outside IAPWS-IF97's range (0 to 800 DEG-C up to 100 MPa, "
       "800 to 2000 DEG-C up to 50 MPa): above 50 MPa above 800 DEG-C"},
      {"vapour pressure without pressure",
       with(with(with(with(water("20", ""), &Row::model, "given"), &Row::density, "998"),
                 &Row::viscosity, "1"),
            &Row::vapourPressure, "2.3"),
       "line 2, column vapour_pressure: given without pressure (it is compared with the upstream "
       "pressure)"},
      {"vapour pressure above p1",
       {"given", "liquid", "2003", "60", "m3/h", "40", "14", "480", "0.09", "", "1600", "80",
        "150"},
       "line 2, column vapour_pressure: above the upstream pressure p1 (1501.33 kPaA): the liquid "
       "boils before the element"},
  };
  // clang-format on
  for (const Case& c : kCases) {
    EXPECT_EQ(solveOne(c.row).fault, c.fault) << c.name;
  }
}

TEST(FluidModel, ViscosityAbove900CIsMarkedExtrapolated) {
  EXPECT_FALSE(hasWarning(solveOne(steam("900", "10")).outcome, "viscosity-extrapolated"));
  EXPECT_TRUE(hasWarning(solveOne(steam("901", "10")).outcome, "viscosity-extrapolated"));
}

TEST(FluidModel, LiquidNearItsVapourPressureCavitatesOrFlashes) {
  // Water at 140 DEG-C (ps = 361.5 kPaA) at 3 barG (401.3 kPaA). At 45 kPa the downstream tap
  // is below ps but the recovered pressure above it; at 35 kPa the tap is above ps too, but
  // σ = (p2 − pv)/(p1 − p2) is 1.69, below an orifice plate's incipient 2.5; at 60 kPa through a
  // smaller bore the recovered pressure is below ps, and flashing replaces cavitation.
  Row belowAtTap = water("140", "3");
  belowAtTap.flowMax = "70";
  belowAtTap.pipeId = "80";
  belowAtTap.dpKPa = "45";
  Row aboveAtTap = belowAtTap;
  aboveAtTap.dpKPa = "35";
  Row flashes = belowAtTap;
  flashes.flowMax = "30";
  flashes.dpKPa = "60";
  Row single = flashes;
  single.dpKPa = "10";
  // A liquid of given properties with its own vapour pressure (kPaA): p1 = 1501.3 kPaA, the tap
  // at 1351.3 kPaA and p2 at 1386.2 kPaA.
  Row propane = {"given", "liquid", "2003", "60",   "m3/h", "40", "14",
                 "480",   "0.09",   "",     "1370", "80",   "150"};
  Row propaneAboveAtTap = propane;
  propaneAboveAtTap.vapourPressure = "1300";
  Row propaneSingle = propane;
  propaneSingle.vapourPressure = "1000";
  struct Case {
    const char* name;
    Row row;
    bool cavitation;
    bool flashing;
    bool boilsAtTheTap;  // the message says that the tap is below pv
  };
  // clang-format off
  const Case kCases[] = {
      {"water, tap below pv",            belowAtTap,        true,  false, true },
      {"water, sigma below incipient",   aboveAtTap,        true,  false, false},
      {"water flashes",                  flashes,           false, true,  false},
      {"water, single phase",            single,            false, false, false},
      {"propane, tap below pv",          propane,           true,  false, true },
      {"propane, sigma below incipient", propaneAboveAtTap, true,  false, false},
      {"propane, single phase",          propaneSingle,     false, false, false},
  };
  // clang-format on
  for (const Case& c : kCases) {
    const SolvedRow r = solveOne(c.row);
    ASSERT_EQ(r.fault, "") << c.name;
    EXPECT_EQ(hasWarning(r.outcome, "cavitation"), c.cavitation)
        << c.name << ": " << rowTexts(r.outcome).messages;
    EXPECT_EQ(hasWarning(r.outcome, "flashing"), c.flashing)
        << c.name << ": " << rowTexts(r.outcome).messages;
    EXPECT_EQ(
        rowTexts(r.outcome).messages.find("the liquid boils in the element") != std::string::npos,
        c.boilsAtTheTap)
        << c.name << ": " << rowTexts(r.outcome).messages;
  }
}

TEST(FluidModel, AnIndexWithAFluidModelColumnNeedsNoDensityOrViscosityColumn) {
  const auto headerError = [](const std::string& header) {
    StringSource source(header);
    CsvReader reader(source);
    CsvRecord record;
    EXPECT_TRUE(reader.readRecord(record));
    return mapHeader(record, Solve::bore).error;
  };
  const std::string rest =
      "tag,taps,flow_max,temperature,pressure,pipe_material,plate_material,pipe_id,dp";
  EXPECT_EQ(headerError(rest + ",fluid_model\n"), "");
  EXPECT_EQ(headerError(rest + ",viscosity\n"), "missing column 'density'");
  EXPECT_EQ(headerError(rest + ",density\n"), "missing column 'viscosity'");
}

}  // namespace
}  // namespace batch
