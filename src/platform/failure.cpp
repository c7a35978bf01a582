#include "platform/failure.hpp"

#include <cstring>

namespace platform {

std::string Failure::text() const {
  if (error == 0) return what;
  return what + ": " + std::strerror(error);
}

}  // namespace platform
