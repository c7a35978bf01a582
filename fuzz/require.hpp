#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

/// require: aborts with `what` on standard error when `condition` is false, so that libFuzzer
/// records the input as a finding. Kept in every build type (fuzz targets never define NDEBUG
/// away their checks).
inline void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace fuzz
