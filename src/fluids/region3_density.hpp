#pragma once

#include <optional>

namespace fluids {

/// Region3Branch: which of the two solutions of p(ρ, T) = p a region-3 state below the critical
/// temperature takes: the dense one (liquid, p at or above ps(T)) or the light one (vapour).
/// Above the critical temperature there is one solution and the branch does not matter.
enum class Region3Branch { liquid, vapour };

/// region3DensityKgPerM3: the density at which region 3's basic equation gives `pressurePa` at
/// `temperatureK`, solved with TOMS 748 (Boost.Math) to about 2e-15 relative. The search runs
/// over 40 … 800 kg/m3, where for every temperature of region 3 the equation's pressure rises
/// from below the B23 pressure to above 100 MPa; below the critical temperature the equation's
/// loop between the two spinodals (where (∂p/∂ρ)_T = 0, found the same way) is left out, so that
/// `branch` picks the liquid or the vapour root. If the chosen branch has no root (a pressure
/// beyond its spinodal, possible only within millikelvins of the critical point) the whole
/// span is searched. std::nullopt when the span has no root (a state outside region 3) or an
/// input is not finite.
[[nodiscard]] std::optional<double> region3DensityKgPerM3(double pressurePa, double temperatureK,
                                                          Region3Branch branch);

}  // namespace fluids
