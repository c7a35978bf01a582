#pragma once

#include "textio/io_units.hpp"

namespace dialogue {

/// writeMaterialList: writes the material list box to `unit` (the dialogue passes the screen):
/// 16 records of carriage control " ", one blank and a 44-byte line, so that the box stands in
/// printed columns 2 to 45, followed by one empty record; 17 records in all.
void writeMaterialList(textio::IoUnits& io, textio::OutputUnit unit);

}  // namespace dialogue
