#pragma once

#include <array>
#include <string_view>

#include "materials/material_code.hpp"

namespace materials {

/// MaterialEntry: one material of the catalogue that serves pipe and orifice plate alike.
/// `designation` heads the material's row in the list box; `reportName` is the text that the
/// report's material lines write (ASCII, 12 to 41 bytes).
struct MaterialEntry {
  MaterialCode code;
  std::string_view designation;
  std::string_view reportName;
};

/// kMaterialCatalogue: the nine materials in code order.
inline constexpr std::array<MaterialEntry, 9> kMaterialCatalogue{
    {
     {MaterialCode::ss41p, "SS41P", "SS41P(SS41 SGP STPG etc.)"},
     {MaterialCode::scph2, "SCPH2", "SCPH2(SCPH2 SCPH21 MCB etc.)"},
     {MaterialCode::fc20, "FC20", "FC20(FC20 FCBM SC49 etc.)"},
     {MaterialCode::sus410, "SUS410", "SUS410(SUS410 SUS430 SUS630 SUS440A etc.)"},
     {MaterialCode::sus310, "SUS310", "SUS310(SUS310S NAR-A NAR-B etc.)"},
     {MaterialCode::sus304, "SUS304", "SUS304(SUS304 SUS309 etc.)"},
     {MaterialCode::sus316, "SUS316", "SUS316(SUS316 SUS317 SUS347 etc.)"},
     {MaterialCode::hc, "HC", "HC(H-C etc.)"},
     {MaterialCode::titan, "TITAN", "TITAN(Titan etc.)"},
     }
};

/// findMaterial: the catalogue entry of `code`, compared as the whole 32-bit value; nullptr for
/// any value outside 1 to 9.
const MaterialEntry* findMaterial(MaterialCode code);

}  // namespace materials
