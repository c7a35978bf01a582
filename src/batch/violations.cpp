#include "batch/violations.hpp"

namespace batch {

ViolationList sizingViolations(const sizing::SizingCase& sized) {
  ViolationList list;
  list.itap = sized.itap;
  return list;
}

ViolationList ratingViolations(const sizing::SizingCase& rated) {
  return sizingViolations(rated);
}

std::string_view violationCode(Violation violation) {
  switch (violation) {
    case Violation::bore:
      return "bore";
    case Violation::pipe:
      return "pipe";
    case Violation::beta:
      return "beta";
    case Violation::reynolds:
      break;
  }
  return "reynolds";
}

std::string_view violationText(Violation violation, sizing::TapType itap) {
  const bool corner = itap == sizing::TapType::corner;
  const bool vena = itap == sizing::TapType::venaContracta;
  switch (violation) {
    case Violation::bore:
      return "bore at working temperature below 12.5 mm";
    case Violation::pipe:
      return corner ? "pipe diameter outside 50 to 1000 mm" : "pipe diameter outside 50 to 760 mm";
    case Violation::beta:
      return corner ? "beta outside 0.23 to 0.8"
             : vena ? "beta outside 0.1 to 0.8"
                    : "beta outside 0.2 to 0.75";
    case Violation::reynolds:
      break;
  }
  return vena ? "Reynolds number outside 6000 to 1E7"
              : "Reynolds number outside the range of the Stolz equation";
}

}  // namespace batch
