#pragma once

#include <cstdint>

namespace materials {

/// MaterialCode: the catalogue number of a pipe or plate material, 1 to 9. The dialogue stores
/// only these nine; the writers and tables compare the whole 32-bit value, so any other value
/// stays representable and simply matches no entry.
enum class MaterialCode : std::int32_t {
  ss41p = 1,
  scph2 = 2,
  fc20 = 3,
  sus410 = 4,
  sus310 = 5,
  sus304 = 6,
  sus316 = 7,
  hc = 8,
  titan = 9,
};

}  // namespace materials
