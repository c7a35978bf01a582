#include "checks/applicability.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

namespace {

using checks::Finding;
using checks::Findings;
using sizing::TapType;

constexpr Finding kBore = Finding::bore;
constexpr Finding kPipe = Finding::pipe;
constexpr Finding kBeta = Finding::beta;
constexpr Finding kRed = Finding::reynolds;

const float kNaN = std::numeric_limits<float>::quiet_NaN();

Findings violationsOf(std::initializer_list<Finding> list) {
  Findings violations;
  for (const Finding violation : list) violations.add(violation);
  return violations;
}

struct StolzCase {
  const char* name;
  TapType itap;
  float pipeDt;
  float boreDt;
  float beta;
  float redAv;
  std::initializer_list<Finding> expected;
};

TEST(StolzApplicabilityTest, LimitsOrderAndMessages) {
  const TapType corner = TapType::corner;
  const TapType dd2 = TapType::dAndDHalf;
  const TapType flange = TapType::flange;
  const StolzCase cases[] = {
      {"inside every range",             corner, 100.0F,  50.0F, 0.6F,  50000.0F,   {}                         },
      {"bore 12.5 is inside",            corner, 100.0F,  12.5F, 0.6F,  50000.0F,   {}                         },
      {"bore below 12.5",                flange, 100.0F,  12.4F, 0.5F,  50000.0F,   {kBore}                    },
      {"corner pipe 50 and 1000 inside", corner, 1000.0F, 50.0F, 0.6F,  50000.0F,   {}                         },
      {"corner pipe below 50",           corner, 49.9F,   30.0F, 0.6F,  50000.0F,   {kPipe}                    },
      {"corner pipe above 1000",         corner, 1000.1F, 50.0F, 0.6F,  50000.0F,   {kPipe}                    },
      {"corner accepts pipe 800",        corner, 800.0F,  50.0F, 0.6F,  50000.0F,   {}                         },
      {"flange pipe 800 is outside",     flange, 800.0F,  50.0F, 0.5F,  1.0E6F,     {kPipe}                    },
      {"D and D/2 pipe 760 inside",      dd2,    760.0F,  50.0F, 0.5F,  1.0E6F,     {}                         },
      {"corner beta 0.23 inside",        corner, 100.0F,  50.0F, 0.23F, 50000.0F,   {}                         },
      {"corner beta below 0.23",         corner, 100.0F,  50.0F, 0.22F, 50000.0F,   {kBeta}                    },
      {"corner beta 0.85, RED to 5000",  corner, 100.0F,  50.0F, 0.85F, 5000.0F,    {kBeta}                    },
      {"flange beta 0.2 and 0.75",       flange, 100.0F,  50.0F, 0.75F, 1.0E6F,     {}                         },
      {"flange beta below 0.2",          flange, 100.0F,  50.0F, 0.19F, 1.0E6F,     {kBeta}                    },
      {"D and D/2 beta above 0.75",      dd2,    100.0F,  50.0F, 0.76F, 1.0E6F,     {kBeta}                    },
      {"corner beta 0.45 takes 5000",    corner, 100.0F,  50.0F, 0.45F, 5000.0F,    {}                         },
      {"corner beta 0.45, RED 4999",     corner, 100.0F,  50.0F, 0.45F, 4999.0F,    {kRed}                     },
      {"corner beta 0.77 takes 10000",   corner, 100.0F,  50.0F, 0.77F, 10000.0F,   {}                         },
      {"corner beta 0.77, RED 9999",     corner, 100.0F,  50.0F, 0.77F, 9999.0F,    {kRed}                     },
      {"corner beta 0.8 takes 20000",    corner, 100.0F,  50.0F, 0.8F,  20000.0F,   {}                         },
      {"corner beta 0.8, RED 19999",     corner, 100.0F,  50.0F, 0.8F,  19999.0F,   {kRed}                     },
      {"corner beta 0.6, RED 8000",      corner, 100.0F,  50.0F, 0.6F,  8000.0F,    {kRed}                     },
      {"RED 1E8 is inside",              corner, 100.0F,  50.0F, 0.6F,  1.0E8F,     {}                         },
      {"RED above 1E8",                  flange, 100.0F,  50.0F, 0.5F,  1.00001E8F, {kRed}                     },
      {"flange RED limit 31500",         flange, 100.0F,  50.0F, 0.5F,  31500.0F,   {}                         },
      {"flange RED 31499",               flange, 100.0F,  50.0F, 0.5F,  31499.0F,   {kRed}                     },
      {"RED 0 of a degenerate case",     dd2,    100.0F,  50.0F, 0.5F,  0.0F,       {kRed}                     },
      {"every range, corner",            corner, 40.0F,   10.0F, 0.9F,  1000.0F,    {kBore, kPipe, kBeta, kRed}},
      {"every range, D and D/2",         dd2,    800.0F,  10.0F, 0.1F,  1.0E9F,     {kBore, kPipe, kBeta, kRed}},
      {"NaN RED",                        corner, 100.0F,  50.0F, 0.6F,  kNaN,       {kRed}                     },
      {"NaN bore",                       corner, 100.0F,  kNaN,  0.6F,  50000.0F,   {kBore}                    },
      {"NaN pipe, flange RED limit too", flange, kNaN,    50.0F, 0.5F,  1.0E6F,     {kPipe, kRed}              },
      {"NaN beta, corner",               corner, 100.0F,  50.0F, kNaN,  50000.0F,   {kBeta}                    },
      {"NaN beta, flange",               flange, 100.0F,  50.0F, kNaN,  1.0E6F,     {kBeta, kRed}              },
      {"everything NaN",                 corner, kNaN,    kNaN,  kNaN,  kNaN,       {kBore, kPipe, kBeta, kRed}},
  };
  for (const StolzCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(checks::stolzApplicability(c.itap, c.pipeDt, c.boreDt, c.beta, c.redAv),
              violationsOf(c.expected));
  }
}

TEST(StolzApplicabilityTest, FlangeReynoldsLimitIsRoundedInSinglePrecision) {
  // 50 * 0.71 * 0.71 * 1260 is 31758.298 exactly, but 31758.30078125 after rounding each
  // product to single precision; the float just below that limit is outside although it lies
  // above the exact product.
  struct Case {
    float redAv;
    std::initializer_list<Finding> expected;
  };
  const Case cases[] = {
      {31758.30078125F,  {}    },
      {31758.298828125F, {kRed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.redAv);
    EXPECT_EQ(checks::stolzApplicability(TapType::flange, 50.0F, 20.0F, 0.71F, c.redAv),
              violationsOf(c.expected));
  }
}

struct VenaCase {
  const char* name;
  float pipeD20;
  float beta;
  float redAv;
  std::initializer_list<Finding> expected;
};

TEST(VenaContractaApplicabilityTest, LimitsOrderAndMessages) {
  const VenaCase cases[] = {
      {"lower bounds inside", 50.0F,  0.1F,  6000.0F, {}                  },
      {"upper bounds inside", 760.0F, 0.8F,  1.0E7F,  {}                  },
      {"pipe below 50",       49.9F,  0.5F,  1.0E5F,  {kPipe}             },
      {"pipe above 760",      761.0F, 0.5F,  1.0E5F,  {kPipe}             },
      {"beta below 0.1",      100.0F, 0.09F, 1.0E5F,  {kBeta}             },
      {"beta above 0.8",      100.0F, 0.81F, 1.0E5F,  {kBeta}             },
      {"RED below 6000",      100.0F, 0.5F,  5999.0F, {kRed}              },
      {"RED above 1E7",       100.0F, 0.5F,  1.1E7F,  {kRed}              },
      {"every range",         800.0F, 0.05F, 0.0F,    {kPipe, kBeta, kRed}},
      {"everything NaN",      kNaN,   kNaN,  kNaN,    {kPipe, kBeta, kRed}},
  };
  for (const VenaCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(checks::venaContractaApplicability(c.pipeD20, c.beta, c.redAv),
              violationsOf(c.expected));
  }
}

TEST(ApplicabilityTest, PicksTheCheckOfTheTapType) {
  // Pipe 800 mm as entered and 40 mm at temperature: only the check that reads the diameter
  // the tap type calls for finds the pipe outside; a bore of 10 mm counts for Stolz only.
  sizing::SizingInputs inputs;
  inputs.pipeD20 = 800.0F;
  sizing::SizingResults results;
  results.pipeDt = 40.0F;
  results.boreDt = 10.0F;
  results.beta = 0.5F;
  results.redAv = 1.0E5F;
  struct Case {
    TapType itap;
    std::initializer_list<Finding> expected;
  };
  const Case cases[] = {
      {TapType::corner,         {kBore, kPipe}},
      {TapType::dAndDHalf,      {kBore, kPipe}},
      {TapType::flange,         {kBore, kPipe}},
      {TapType::venaContracta,  {kPipe}       },
      {static_cast<TapType>(7), {kBore, kPipe}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.itap));
    inputs.itap = c.itap;
    EXPECT_EQ(checks::applicability(inputs, results), violationsOf(c.expected));
  }
}

TEST(ViolationsTest, KeepsTheOrderOfAdding) {
  Findings violations;
  EXPECT_TRUE(violations.empty());
  violations.add(Finding::pipe);
  violations.add(Finding::reynolds);
  ASSERT_EQ(violations.size(), 2U);
  EXPECT_EQ(*violations.begin(), Finding::pipe);
  EXPECT_EQ(*(violations.begin() + 1), Finding::reynolds);
  // The list keeps the order of the checks (adding out of order is asserted), so lists of the
  // same findings are equal and lists of others are not.
  EXPECT_TRUE(violations == violationsOf({Finding::pipe, Finding::reynolds}));
  EXPECT_FALSE(violations == violationsOf({Finding::pipe, Finding::beta}));
  EXPECT_FALSE(violations == violationsOf({Finding::pipe}));
}

}  // namespace
