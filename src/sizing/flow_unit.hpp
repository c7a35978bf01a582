#pragma once

#include <cstdint>

namespace sizing {

/// FlowUnit: 1 volume flow in m3/h (`qmax`, `qav`), 2 mass flow in t/h (`wmax`, `wav`).
enum class FlowUnit : std::int32_t {
  volume = 1,
  mass = 2,
};

}  // namespace sizing
