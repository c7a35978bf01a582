#include "checks/applicability.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "support/record_stream.hpp"
#include "textio/buffer_devices.hpp"
#include "textio/cp932_literal.hpp"

namespace {

using sizing::TapType;
using textio::cp932;

// The messages as the screen shows them; the corner-tap BETA message has one blank more.
const std::string_view kBore = cp932<u8"      絞り径(dt)が適用範囲を満足しません">;
const std::string_view kPipe = cp932<u8"      管内径(Dt)が適用範囲を満足しません">;
const std::string_view kCornerBeta = cp932<u8"       BETA が適用範囲を満足しません">;
const std::string_view kBeta = cp932<u8"      BETA が適用範囲を満足しません">;
const std::string_view kRed = cp932<u8"      Red(ﾚｲﾉﾙｽﾞ･ｽｳ)が適用範囲を外れています。">;
const std::string_view kVenaPipe = cp932<u8"      管内径が範囲を外れています。">;
const std::string_view kVenaBeta = cp932<u8"      Beta が範囲を外れています。">;
const std::string_view kVenaRed = cp932<u8"      レイノズル数が範囲を外れています。">;

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Each message stands after an empty record.
std::string expectedScreen(const std::vector<std::string_view>& messages) {
  test_support::RecordStream stream;
  for (std::string_view message : messages) stream.emptyRecord().listed(message);
  return stream.bytes();
}

template <typename Check>
std::string screenOf(Check check) {
  textio::BufferDevices devices("");
  textio::Units units(devices.devices(), textio::TerminalEncoding::cp932);
  check(units);
  units.flushConsole();
  EXPECT_TRUE(devices.printJobs().empty());
  return devices.screen();
}

struct StolzCase {
  const char* name;
  TapType itap;
  float pipeDt;
  float boreDt;
  float beta;
  float redAv;
  std::vector<std::string_view> messages;
};

TEST(StolzApplicabilityTest, LimitsOrderAndMessages) {
  const TapType corner = TapType::corner;
  const TapType dd2 = TapType::dAndDHalf;
  const TapType flange = TapType::flange;
  const StolzCase cases[] = {
      {"inside every range",             corner, 100.0F,  50.0F, 0.6F,  50000.0F,   {}                               },
      {"bore 12.5 is inside",            corner, 100.0F,  12.5F, 0.6F,  50000.0F,   {}                               },
      {"bore below 12.5",                flange, 100.0F,  12.4F, 0.5F,  50000.0F,   {kBore}                          },
      {"corner pipe 50 and 1000 inside", corner, 1000.0F, 50.0F, 0.6F,  50000.0F,   {}                               },
      {"corner pipe below 50",           corner, 49.9F,   30.0F, 0.6F,  50000.0F,   {kPipe}                          },
      {"corner pipe above 1000",         corner, 1000.1F, 50.0F, 0.6F,  50000.0F,   {kPipe}                          },
      {"corner accepts pipe 800",        corner, 800.0F,  50.0F, 0.6F,  50000.0F,   {}                               },
      {"flange pipe 800 is outside",     flange, 800.0F,  50.0F, 0.5F,  1.0E6F,     {kPipe}                          },
      {"D and D/2 pipe 760 inside",      dd2,    760.0F,  50.0F, 0.5F,  1.0E6F,     {}                               },
      {"corner beta 0.23 inside",        corner, 100.0F,  50.0F, 0.23F, 50000.0F,   {}                               },
      {"corner beta below 0.23",         corner, 100.0F,  50.0F, 0.22F, 50000.0F,   {kCornerBeta}                    },
      {"corner beta 0.85, RED to 5000",  corner, 100.0F,  50.0F, 0.85F, 5000.0F,    {kCornerBeta}                    },
      {"flange beta 0.2 and 0.75",       flange, 100.0F,  50.0F, 0.75F, 1.0E6F,     {}                               },
      {"flange beta below 0.2",          flange, 100.0F,  50.0F, 0.19F, 1.0E6F,     {kBeta}                          },
      {"D and D/2 beta above 0.75",      dd2,    100.0F,  50.0F, 0.76F, 1.0E6F,     {kBeta}                          },
      {"corner beta 0.45 takes 5000",    corner, 100.0F,  50.0F, 0.45F, 5000.0F,    {}                               },
      {"corner beta 0.45, RED 4999",     corner, 100.0F,  50.0F, 0.45F, 4999.0F,    {kRed}                           },
      {"corner beta 0.77 takes 10000",   corner, 100.0F,  50.0F, 0.77F, 10000.0F,   {}                               },
      {"corner beta 0.77, RED 9999",     corner, 100.0F,  50.0F, 0.77F, 9999.0F,    {kRed}                           },
      {"corner beta 0.8 takes 20000",    corner, 100.0F,  50.0F, 0.8F,  20000.0F,   {}                               },
      {"corner beta 0.8, RED 19999",     corner, 100.0F,  50.0F, 0.8F,  19999.0F,   {kRed}                           },
      {"corner beta 0.6, RED 8000",      corner, 100.0F,  50.0F, 0.6F,  8000.0F,    {kRed}                           },
      {"RED 1E8 is inside",              corner, 100.0F,  50.0F, 0.6F,  1.0E8F,     {}                               },
      {"RED above 1E8",                  flange, 100.0F,  50.0F, 0.5F,  1.00001E8F, {kRed}                           },
      {"flange RED limit 31500",         flange, 100.0F,  50.0F, 0.5F,  31500.0F,   {}                               },
      {"flange RED 31499",               flange, 100.0F,  50.0F, 0.5F,  31499.0F,   {kRed}                           },
      {"RED 0 of a degenerate case",     dd2,    100.0F,  50.0F, 0.5F,  0.0F,       {kRed}                           },
      {"every range, corner",
       corner,                                   40.0F,
       10.0F,                                                    0.9F,
       1000.0F,                                                                     {kBore, kPipe, kCornerBeta, kRed}},
      {"every range, D and D/2",         dd2,    800.0F,  10.0F, 0.1F,  1.0E9F,     {kBore, kPipe, kBeta, kRed}      },
      {"NaN RED",                        corner, 100.0F,  50.0F, 0.6F,  kNaN,       {kRed}                           },
      {"NaN bore",                       corner, 100.0F,  kNaN,  0.6F,  50000.0F,   {kBore}                          },
      {"NaN pipe, flange RED limit too", flange, kNaN,    50.0F, 0.5F,  1.0E6F,     {kPipe, kRed}                    },
      {"NaN beta, corner",               corner, 100.0F,  50.0F, kNaN,  50000.0F,   {kCornerBeta}                    },
      {"NaN beta, flange",               flange, 100.0F,  50.0F, kNaN,  1.0E6F,     {kBeta, kRed}                    },
      {"everything NaN",                 corner, kNaN,    kNaN,  kNaN,  kNaN,       {kBore, kPipe, kCornerBeta, kRed}},
  };
  for (const StolzCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(screenOf([&](textio::Units& units) {
                checks::stolzApplicability(units, c.itap, c.pipeDt, c.boreDt, c.beta, c.redAv);
              }),
              expectedScreen(c.messages));
  }
}

TEST(StolzApplicabilityTest, FlangeReynoldsLimitIsRoundedInSinglePrecision) {
  // 50 * 0.71 * 0.71 * 1260 is 31758.298 exactly, but 31758.30078125 after rounding each
  // product to single precision; the float just below that limit is outside although it lies
  // above the exact product.
  struct Case {
    float redAv;
    std::vector<std::string_view> messages;
  };
  const Case cases[] = {
      {31758.30078125F,  {}    },
      {31758.298828125F, {kRed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.redAv);
    EXPECT_EQ(screenOf([&](textio::Units& units) {
                checks::stolzApplicability(units, TapType::flange, 50.0F, 20.0F, 0.71F, c.redAv);
              }),
              expectedScreen(c.messages));
  }
}

struct VenaCase {
  const char* name;
  float pipeD20;
  float beta;
  float redAv;
  std::vector<std::string_view> messages;
};

TEST(VenaContractaApplicabilityTest, LimitsOrderAndMessages) {
  const VenaCase cases[] = {
      {"lower bounds inside", 50.0F,  0.1F,  6000.0F, {}                              },
      {"upper bounds inside", 760.0F, 0.8F,  1.0E7F,  {}                              },
      {"pipe below 50",       49.9F,  0.5F,  1.0E5F,  {kVenaPipe}                     },
      {"pipe above 760",      761.0F, 0.5F,  1.0E5F,  {kVenaPipe}                     },
      {"beta below 0.1",      100.0F, 0.09F, 1.0E5F,  {kVenaBeta}                     },
      {"beta above 0.8",      100.0F, 0.81F, 1.0E5F,  {kVenaBeta}                     },
      {"RED below 6000",      100.0F, 0.5F,  5999.0F, {kVenaRed}                      },
      {"RED above 1E7",       100.0F, 0.5F,  1.1E7F,  {kVenaRed}                      },
      {"every range",         800.0F, 0.05F, 0.0F,    {kVenaPipe, kVenaBeta, kVenaRed}},
      {"everything NaN",      kNaN,   kNaN,  kNaN,    {kVenaPipe, kVenaBeta, kVenaRed}},
  };
  for (const VenaCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(screenOf([&](textio::Units& units) {
                checks::venaContractaApplicability(units, TapType::venaContracta, c.pipeD20, c.beta,
                                                   c.redAv);
              }),
              expectedScreen(c.messages));
  }
}

}  // namespace
