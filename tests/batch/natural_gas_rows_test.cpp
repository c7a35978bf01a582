// Rows of a natural gas by its composition (fluid_model gerg-2008, aga8-detail): the same figures
// as the row with the model's density, viscosity and kappa typed in, base volume flows with the
// base density of the same equation, the sum rule, the ranges and what such a row refuses.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "batch/row_figures.hpp"
#include "batch/row_texts.hpp"
#include "support/index_rows.hpp"

namespace batch {
namespace {

using test_support::SolvedRow;
using test_support::solveIndex;

// A lean pipeline gas by its formulas (aliases of the component columns), in mol%.
constexpr const char* kHeader =
    "tag,fluid_model,phase,solve,standard,taps,flow_max,flow_unit,base_conditions,temperature,"
    "pressure,"
    "pressure_unit,density,viscosity,kappa,density_base,bore,pipe_material,plate_material,pipe_id,"
    "dp,dp_unit,CH4,N2,CO2,C2H6,C3H8,iC4,nC4,composition_unit\n";
constexpr const char* kGas = "90,3,1,5,0.7,0.15,0.15";

struct Row {
  std::string model = "gerg-2008", phase, solve = "bore", flowMax = "40", flowUnit = "t/h", base,
              temperature = "15", pressure = "50", density, viscosity, kappa, densityBase, bore,
              gas = kGas, unit;
  std::string line() const {
    return "G," + model + "," + phase + "," + solve + ",2003,flange," + flowMax + "," + flowUnit +
           "," + base + "," + temperature + "," + pressure + ",barG," + density + "," + viscosity +
           "," + kappa + "," + densityBase + "," + bore + ",1,1,200,25,kPa," + gas + "," + unit +
           "\n";
  }
};

std::vector<SolvedRow> solve(const std::vector<Row>& rows) {
  std::string index = kHeader;
  for (const Row& row : rows) index += row.line();
  return solveIndex(index);
}

// The shortest decimal that reads back to `value`: a figure typed in exactly.
std::string exact(double value) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  return {text.data(), written.ptr};
}

using F = cases::Figure;

double figure(const SolvedRow& row, cases::Figure figure) {
  return rowFigure(row.outcome, figure).value_or(-1.0);
}

std::optional<double> solved(const SolvedRow& row) {
  return solvedCell(row.outcome);
}

// The model's row and the given row with its density, viscosity and kappa typed in solve to the
// same bits, for both models and for a bore and a flow row; a base volume flow's base density is
// the same equation's, and the given row with it typed in gives the same bore.
TEST(NaturalGasRows, ARowByTheModelIsTheRowWithItsPropertiesTypedIn) {
  for (const std::string model : {"gerg-2008", "aga8-detail"}) {
    for (const std::string unit : {"t/h", "Nm3/h", "Sm3/h", "SCFH"}) {
      SCOPED_TRACE(testing::Message() << model << " " << unit);
      Row byModel;
      byModel.model = model;
      byModel.flowUnit = unit;
      byModel.flowMax = unit == "t/h" ? "40" : unit == "SCFH" ? "1.8e6" : "50000";
      const std::vector<SolvedRow> first = solve({byModel});
      ASSERT_EQ(first[0].outcome.status, Status::ok) << rowTexts(first[0].outcome).messages;
      const SolvedRow& m = first[0];
      EXPECT_GT(figure(m, F::compressibility), 0.85);
      EXPECT_LT(figure(m, F::compressibility), 0.92);
      EXPECT_NEAR(figure(m, F::molarMass), 17.705, 0.001);
      EXPECT_EQ(rowTexts(m.outcome).messages.rfind("viscosity estimated by Lee", 0), 0u);
      Row typed = byModel;
      typed.model = "given";
      typed.phase = "gas";
      typed.gas = ",,,,,,";
      typed.density = exact(figure(m, F::density));
      typed.viscosity = exact(figure(m, F::viscosity));
      typed.kappa = exact(figure(m, F::kappa));
      std::vector<Row> rows{typed};
      if (unit != "t/h") {
        rows[0].densityBase = exact(figure(m, F::baseDensity));
        rows[0].base = "";
      } else {
        EXPECT_FALSE(rowFigure(m.outcome, F::baseDensity));
      }
      Row flow = byModel;
      flow.solve = "flow";
      flow.flowMax = "";
      flow.bore = exact(*solved(m));
      Row typedFlow = rows[0];
      typedFlow.solve = "flow";
      typedFlow.flowMax = "";
      typedFlow.bore = flow.bore;
      rows.push_back(flow);
      rows.push_back(typedFlow);
      const std::vector<SolvedRow> second = solve(rows);
      ASSERT_EQ(second[0].fault, "");
      ASSERT_EQ(second[0].outcome.status, Status::ok) << rowTexts(second[0].outcome).messages;
      EXPECT_EQ(*solved(second[0]), *solved(m));
      EXPECT_EQ(figure(second[0], F::baseDensity), figure(m, F::baseDensity));
      ASSERT_TRUE(solved(second[1]) && solved(second[2]));
      EXPECT_EQ(*solved(second[1]), *solved(second[2]));
      EXPECT_NEAR(*solved(second[1]), std::stod(byModel.flowMax),
                  1e-9 * std::stod(byModel.flowMax));
    }
  }
}

// The real gas at base conditions: normal, ISO and 60 degF densities of the same equation.
TEST(NaturalGasRows, BaseDensitiesAreTheRealGasAtTheRowsBaseConditions) {
  Row normal;
  normal.flowUnit = "Nm3/h";
  normal.flowMax = "50000";
  Row iso = normal;
  iso.flowUnit = "Sm3/h";
  Row us = normal;
  us.flowUnit = "SCFH";
  Row massWithBase;  // t/h with base_conditions: the density at them, for the record
  massWithBase.base = "normal";
  const std::vector<SolvedRow> rows = solve({normal, iso, us, massWithBase});
  const double rhoN = figure(rows[0], F::baseDensity);
  const double rhoS = figure(rows[1], F::baseDensity);
  const double rhoUs = figure(rows[2], F::baseDensity);
  // The ideal gas's densities pM/(RT) with Z of about 0.998 at 0 DEG-C.
  const double ideal = 101325 * 0.017705 / (8.314462618 * 273.15);
  EXPECT_GT(rhoN / ideal, 1.001);
  EXPECT_LT(rhoN / ideal, 1.004);
  EXPECT_NEAR(rhoS / rhoN, 273.15 / 288.15, 0.0005);
  EXPECT_LT(rhoUs, rhoS);
  EXPECT_EQ(figure(rows[3], F::baseDensity), rhoN);
}

TEST(NaturalGasRows, SumsRangesAndRefusals) {
  struct Case {
    const char* name;
    Row row;
    Status status;
    std::string warnings;
    std::string messageStart;  // of the first message (after "line L, column ...")
  };
  const auto change = [](auto edit) {
    Row row;
    edit(row);
    return row;
  };
  const Case cases[] = {
      {"a sum of 99.5 % is normalized",                 change([](Row& r) { r.gas = "89.5,3,1,5,0.7,0.15,0.15"; }),
       Status::warning,                                                                                                            "composition-normalized",
       "composition normalized: its shares sum to 99.5 mol%"                                                                                                                                                                              },
      {"a sum of 97 % is refused",                      change([](Row& r) { r.gas = "87,3,1,5,0.7,0.15,0.15"; }),
       Status::error,                                                                                                              "",
       "line 2, column composition_unit: the composition sums to 97 mol%, more than 1 % from "
       "100 %"                                                                                                                                                                                                                            },
      {"mole fractions",                                change([](Row& r) {
         r.gas = "0.9,0.03,0.01,0.05,0.007,0.0015,0.0015";
         r.unit = "mole-fraction";
       }),
       Status::ok,                                                                                                                 "",                              "viscosity estimated"                                                 },
      {"outside GERG-2008's normal range: 400 barG",    change([](Row& r) {
         r.pressure = "400";
         r.temperature = "60";
       }),
       Status::warning,                                                                                                            "eos-range",
       "outside GERG-2008's normal range: pressure 40.1013 MPaA above 35 MPaA"                                                                                                                                                            },
      {"outside DETAIL's range of use: propane 14.7 %", change([](Row& r) {
         r.model = "aga8-detail";
         r.gas = "76,3,1,5,14.7,0.15,0.15";
       }),
       Status::error,                                                                                                              "",                              "line 2, column propane: outside AGA 8 DETAIL's range of use: propane"},
      {"a density typed on a composition row",          change([](Row& r) { r.density = "40"; }),
       Status::error,                                                                                                              "",
       "line 2, column density: given with fluid_model gerg-2008, which computes it"                                                                                                                                                      },
      {"a base density typed on a composition row",     change([](Row& r) {
         r.flowUnit = "Nm3/h";
         r.densityBase = "0.79";
       }),
       Status::error,                                                                                                              "",
       "line 2, column density_base: given with fluid_model gerg-2008, which computes it"                                                                                                                                                 },
      {"a composition on a water row",                  change([](Row& r) { r.model = "iapws-if97"; }),
       Status::error,                                                                                                              "",
       "line 2, column methane: a composition is for fluid_model gerg-2008 or aga8-detail, not "
       "iapws-if97"                                                                                                                                                                                                                       },
      {"no composition",                                change([](Row& r) { r.gas = ",,,,,,"; }),                   Status::error, "",
       "line 2, column methane: no composition"                                                                                                                                                                                           },
      {"a rich gas below its dew point",                change([](Row& r) {
         r.temperature = "-5";
         r.gas = "82,1,1,8,5,1.5,1.5";  // with propane 5 %: eos-range too
       }),
       Status::warning,                                                                                                            "eos-range;eos-range;dew-point",
       "outside GERG-2008's normal range: propane 5 mol% above 3.5 mol%"                                                                                                                                                                  },
      {"a share below zero",                            change([](Row& r) { r.gas = "93,-3,1,5,0.7,0.15,0.15"; }),
       Status::error,                                                                                                              "",                              "line 2, column nitrogen: below 0 mol%"                               },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<SolvedRow> rows = solve({c.row});
    const SolvedRow& r = rows[0];
    const std::string messages = r.fault.empty() ? rowTexts(r.outcome).messages : r.fault;
    EXPECT_EQ(r.fault.empty() ? r.outcome.status : Status::error, c.status) << messages;
    EXPECT_EQ(r.fault.empty() ? rowTexts(r.outcome).warnings : "", c.warnings);
    EXPECT_EQ(messages.rfind(c.messageStart, 0), 0u) << messages;
  }
}

}  // namespace
}  // namespace batch
