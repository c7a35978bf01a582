#include "dialogue/check_messages.hpp"

#include <gtest/gtest.h>

#include <string_view>

#include "encoding/cp932_literal.hpp"

namespace {

using checks::Finding;
using encoding::cp932;
using sizing::TapType;

TEST(CheckMessagesTest, EachCheckWritesItsOwnTexts) {
  const std::string_view bore = cp932<u8"      絞り径(dt)が適用範囲を満足しません">;
  const std::string_view pipe = cp932<u8"      管内径(Dt)が適用範囲を満足しません">;
  const std::string_view cornerBeta = cp932<u8"       BETA が適用範囲を満足しません">;
  const std::string_view beta = cp932<u8"      BETA が適用範囲を満足しません">;
  const std::string_view red = cp932<u8"      Red(ﾚｲﾉﾙｽﾞ･ｽｳ)が適用範囲を外れています。">;
  const std::string_view venaPipe = cp932<u8"      管内径が範囲を外れています。">;
  const std::string_view venaBeta = cp932<u8"      Beta が範囲を外れています。">;
  const std::string_view venaRed = cp932<u8"      レイノズル数が範囲を外れています。">;
  struct Case {
    TapType itap;
    Finding violation;
    std::string_view message;
  };
  const Case cases[] = {
      {TapType::corner,         Finding::bore,     bore      },
      {TapType::corner,         Finding::pipe,     pipe      },
      {TapType::corner,         Finding::beta,     cornerBeta},
      {TapType::corner,         Finding::reynolds, red       },
      {TapType::dAndDHalf,      Finding::bore,     bore      },
      {TapType::dAndDHalf,      Finding::beta,     beta      },
      {TapType::flange,         Finding::pipe,     pipe      },
      {TapType::flange,         Finding::beta,     beta      },
      {TapType::flange,         Finding::reynolds, red       },
      {static_cast<TapType>(0), Finding::beta,     beta      },
      {TapType::venaContracta,  Finding::pipe,     venaPipe  },
      {TapType::venaContracta,  Finding::beta,     venaBeta  },
      {TapType::venaContracta,  Finding::reynolds, venaRed   },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << static_cast<int>(c.itap) << " " << static_cast<int>(c.violation));
    EXPECT_EQ(dialogue::checkMessage(c.itap, c.violation), c.message);
  }
}

}  // namespace
