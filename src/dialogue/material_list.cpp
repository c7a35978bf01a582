#include "dialogue/material_list.hpp"

#include <iterator>
#include <string_view>

#include "encoding/cp932_literal.hpp"
#include "textio/box_format.hpp"
#include "textio/record_writer.hpp"

namespace dialogue {

namespace {

using encoding::cp932;

constexpr std::string_view kBoxLines[] = {
    "********************************************",
    "*                                          *",
    cp932<u8"*  配管・オリフィス・ノズル・ベンチュリ管  *">,
    cp932<u8"*  ----------  一  覧  表  --------------  *">,
    "*                                          *",
    cp932<u8"*  1･･SS41P (SS41,SGP,STPG etc.)           *">,
    cp932<u8"*  2･･SCPH2 (SCPH2,SCPH21,MCB etc.)        *">,
    cp932<u8"*  3･･FC20  (FC20,FCBM,SC49,etc.)          *">,
    cp932<u8"*  4･･SUS410(SUS410,SUS430,630,440A etc.)  *">,
    cp932<u8"*  5･･SUS310(SUS310S,NAR-A,NAR-B etc.)     *">,
    cp932<u8"*  6･･SUS304(SUS304,SUS309 etc.)           *">,
    cp932<u8"*  7･･SUS316(SUS316,317,SUS347 etc.)       *">,
    cp932<u8"*  8･･HC    (H-C etc.)                     *">,
    cp932<u8"*  9･･TITAN (Titan etc.)                   *">,
    "*                               May.26,92  *",
    "********************************************",
};

static_assert(std::size(kBoxLines) == 16 && textio::allLinesWide(kBoxLines, 44));

// Each line is " ", the line from column 2, "/": the last record break leaves the empty record
// that closes the box.
constexpr auto kListFormat = textio::boxFormat(' ', 2, kBoxLines);

}  // namespace

void writeMaterialList(textio::IoUnits& io, textio::OutputUnit unit) {
  textio::writeFormatted(io.records(unit), kListFormat);
}

}  // namespace dialogue
