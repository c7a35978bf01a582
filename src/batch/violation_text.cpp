#include "batch/violation_text.hpp"

namespace batch {

std::string_view violationCode(checks::Violation violation) {
  switch (violation) {
    case checks::Violation::bore:
      return "bore";
    case checks::Violation::pipe:
      return "pipe";
    case checks::Violation::beta:
      return "beta";
    case checks::Violation::reynolds:
      break;
  }
  return "reynolds";
}

std::string_view violationText(checks::Violation violation, sizing::TapType itap) {
  const bool corner = itap == sizing::TapType::corner;
  const bool vena = itap == sizing::TapType::venaContracta;
  switch (violation) {
    case checks::Violation::bore:
      return "bore at working temperature below 12.5 mm";
    case checks::Violation::pipe:
      return corner ? "pipe diameter outside 50 to 1000 mm" : "pipe diameter outside 50 to 760 mm";
    case checks::Violation::beta:
      if (corner) return "beta outside 0.23 to 0.8";
      return vena ? "beta outside 0.1 to 0.8" : "beta outside 0.2 to 0.75";
    case checks::Violation::reynolds:
      break;
  }
  if (corner) return "Reynolds number outside 5000 (by beta up to 20000) to 1E8";
  return vena ? "Reynolds number outside 6000 to 1E7"
              : "Reynolds number outside 1260*D*beta^2 to 1E8";
}

}  // namespace batch
