#include "materials/catalogue.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string_view>

namespace {

using materials::MaterialCode;

struct CatalogueCase {
  std::int32_t code;
  std::string_view reportName;
};

constexpr CatalogueCase kCatalogueCases[] = {
    {1, "SS41P(SS41 SGP STPG etc.)"                },
    {2, "SCPH2(SCPH2 SCPH21 MCB etc.)"             },
    {3, "FC20(FC20 FCBM SC49 etc.)"                },
    {4, "SUS410(SUS410 SUS430 SUS630 SUS440A etc.)"},
    {5, "SUS310(SUS310S NAR-A NAR-B etc.)"         },
    {6, "SUS304(SUS304 SUS309 etc.)"               },
    {7, "SUS316(SUS316 SUS317 SUS347 etc.)"        },
    {8, "HC(H-C etc.)"                             },
    {9, "TITAN(Titan etc.)"                        },
};

TEST(CatalogueTest, HoldsTheNineMaterialsInCodeOrder) {
  ASSERT_EQ(materials::kMaterialCatalogue.size(), std::size(kCatalogueCases));
  for (const CatalogueCase& c : kCatalogueCases) {
    const materials::MaterialEntry* entry =
        materials::findMaterial(static_cast<MaterialCode>(c.code));
    ASSERT_NE(entry, nullptr) << c.code;
    EXPECT_EQ(entry->reportName, c.reportName);
    EXPECT_EQ(static_cast<std::int32_t>(entry->code), c.code);
  }
}

TEST(CatalogueTest, CodeOutsideTheCatalogueFindsNoEntry) {
  for (const std::int32_t code : {0, 10, -1, 0x10001}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(materials::findMaterial(static_cast<MaterialCode>(code)), nullptr);
  }
}

}  // namespace
