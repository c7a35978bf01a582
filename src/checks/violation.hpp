#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace checks {

/// Violation: one range of a flow-coefficient equation that a case leaves: the bore, the pipe
/// diameter, the diameter ratio β or the Reynolds number.
enum class Violation : std::uint8_t { bore, pipe, beta, reynolds };

/// Violations: the ranges a case leaves, in the order the checks run (bore, pipe, beta,
/// reynolds), each at most once. A fixed-capacity list: it never allocates.
class Violations {
 public:
  static constexpr std::size_t kCapacity = 4;

  /// add: appends `violation`; more than kCapacity is an invariant failure (assert).
  constexpr void add(Violation violation) {
    assert(size_ < kCapacity);
    items_[size_++] = violation;
  }

  constexpr const Violation* begin() const { return items_.data(); }
  constexpr const Violation* end() const { return items_.data() + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }

  friend constexpr bool operator==(const Violations& a, const Violations& b) {
    if (a.size_ != b.size_) return false;
    for (std::size_t i = 0; i < a.size_; ++i) {
      if (a.items_[i] != b.items_[i]) return false;
    }
    return true;
  }

 private:
  std::array<Violation, kCapacity> items_{};
  std::size_t size_ = 0;
};

}  // namespace checks
