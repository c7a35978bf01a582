#include "batch/columns.hpp"

#include <gtest/gtest.h>

#include <string>

namespace batch {
namespace {

TEST(Columns, ChoicesMatchWhateverTheCaseAndTheBlanks) {
  const struct {
    ChoiceTable table;
    std::string_view cell;
    std::int32_t code;
  } kCells[] = {
      {kTapChoices,      "flange",                                                                    3                                                               },
      {kTapChoices,      " FLANGE\t",                                                                 3                                                               },
      {kTapChoices,      "Vena-Contracta",                                                            4                                                               },
      {kTapChoices,      "4",                                                                         4                                                               },
      {kTapChoices,      "\xE7\xB8\xAE\xE6\xB5\x81\xE3\x82\xBF\xE3\x83\x83\xE3\x83\x97",
       4                                                                                                                                                              }, // 縮流タップ
  // 縮 流　タップ: a half-width and a full-width blank inside the name.
      {kTapChoices,      "\xE7\xB8\xAE \xE6\xB5\x81\xE3\x80\x80\xE3\x82\xBF\xE3\x83\x83\xE3\x83\x97", 4                                                               },
      {kTapChoices,
       "\xE3\x82\xB3\xE3\x83\xBC\xE3\x83\x8A\xE3\x83\xBC\xE3\x82\xBF\xE3\x83\x83\xE3\x83\x97",        1                                                               }, // コーナータップ, the prolonged sound mark a keyboard types
      {kTapChoices,      "5",                                                                         -1                                                              },
      {kTapChoices,      "flanges",                                                                   -1                                                              },
      {kTapChoices,      "",                                                                          -1                                                              },
      {kSolveChoices,    "DP",                                                                        static_cast<std::int32_t>(Solve::dp)                            },
      {kStandardChoices, "2003",                                                                      static_cast<std::int32_t>(Standard::iso2003)                    },
      {kStandardChoices, "2003a",                                                                     -1                                                              },
      {kMaterialChoices, "9",                                                                         static_cast<std::int32_t>(materials::kMaterialCatalogue[8].code)},
  };
  for (const auto& c : kCells) {
    EXPECT_EQ(findChoice(c.table, c.cell), c.code) << std::string(c.cell);
  }
}

TEST(Columns, EveryMaterialIsFoundByItsDesignationAndItsDigit) {
  for (std::size_t i = 0; i < materials::kMaterialCatalogue.size(); ++i) {
    const materials::MaterialEntry& material = materials::kMaterialCatalogue[i];
    const auto code = static_cast<std::int32_t>(material.code);
    EXPECT_EQ(findChoice(kMaterialChoices, material.designation), code);
    EXPECT_EQ(findChoice(kMaterialChoices, std::string(1, static_cast<char>('1' + i))), code);
  }
}

TEST(Columns, NamesWrittenForDevicesArePartsReadBack) {
  for (std::size_t i = 0; i < kPrimaryDeviceChoices.size(); ++i) {
    const Choice& choice = kPrimaryDeviceChoices[i];
    EXPECT_EQ(findChoice(kPrimaryDeviceChoices,
                         primaryDeviceName(static_cast<PrimaryDevice>(choice.code))),
              choice.code);
  }
  for (std::size_t i = 0; i < kOutputOnlyColumnCount; ++i) {
    const std::string_view name = outputOnlyColumn(i);
    EXPECT_EQ(findOutputOnlyColumn(name), static_cast<int>(i)) << name;
    EXPECT_EQ(findOutputOnlyColumn(" " + std::string(name) + " "), static_cast<int>(i));
  }
  EXPECT_EQ(findOutputOnlyColumn("tag"), -1);  // a known input column is no output-only one
}

}  // namespace
}  // namespace batch
