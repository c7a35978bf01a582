#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sizing/sizing_case.hpp"

namespace batch {

/// Violation: a range of the flow-coefficient equation that a case leaves, in the order the
/// check screen names them.
enum class Violation : std::uint8_t { bore, pipe, beta, reynolds };

/// ViolationList: the violations of one case (at most four) and the tap type they refer to.
struct ViolationList {
  sizing::TapType itap{};
  std::array<Violation, 4> items{};
  std::size_t size = 0;
  const Violation* begin() const { return items.data(); }
  const Violation* end() const { return items.data() + size; }
};

/// sizingViolations: the check screen's checks on a sized case (tap type, pipe, bore, β and the
/// average flow's Reynolds number as sizing stored them).
ViolationList sizingViolations(const sizing::SizingCase& sized);

/// ratingViolations: the same checks on a rated case, with the Reynolds number of the average
/// flow (the rated flow when no average is given).
ViolationList ratingViolations(const sizing::SizingCase& rated);

/// violationCode: the stable code of `violation`: "bore", "pipe", "beta", "reynolds".
std::string_view violationCode(Violation violation);

/// violationText: the English text of `violation` for tap type `itap` (ASCII, with the range).
std::string_view violationText(Violation violation, sizing::TapType itap);

}  // namespace batch
