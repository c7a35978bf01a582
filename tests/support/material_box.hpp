#pragma once

// Test support: the material list box as the dialogue shows it before a material prompt.

#include <array>
#include <string>
#include <string_view>

#include "encoding/cp932_literal.hpp"
#include "support/record_stream.hpp"

namespace test_support {

// clang-format off
inline constexpr std::array<std::string_view, 16> kMaterialBoxLines{
    "********************************************",
    "*                                          *",
    encoding::cp932<u8"*  配管・オリフィス・ノズル・ベンチュリ管  *">,
    encoding::cp932<u8"*  ----------  一  覧  表  --------------  *">,
    "*                                          *",
    encoding::cp932<u8"*  1･･SS41P (SS41,SGP,STPG etc.)           *">,
    encoding::cp932<u8"*  2･･SCPH2 (SCPH2,SCPH21,MCB etc.)        *">,
    encoding::cp932<u8"*  3･･FC20  (FC20,FCBM,SC49,etc.)          *">,
    encoding::cp932<u8"*  4･･SUS410(SUS410,SUS430,630,440A etc.)  *">,
    encoding::cp932<u8"*  5･･SUS310(SUS310S,NAR-A,NAR-B etc.)     *">,
    encoding::cp932<u8"*  6･･SUS304(SUS304,SUS309 etc.)           *">,
    encoding::cp932<u8"*  7･･SUS316(SUS316,317,SUS347 etc.)       *">,
    encoding::cp932<u8"*  8･･HC    (H-C etc.)                     *">,
    encoding::cp932<u8"*  9･･TITAN (Titan etc.)                   *">,
    "*                               May.26,92  *",
    "********************************************",
};
// clang-format on

/// materialList: the 16 records of the box, each a blank column and its line, and the empty
/// record after them.
inline RecordStream& materialList(RecordStream& stream) {
  for (std::string_view line : kMaterialBoxLines) stream.record("  " + std::string(line));
  return stream.emptyRecord();
}

}  // namespace test_support
