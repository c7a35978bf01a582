#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "print_boundary/destination.hpp"

namespace print {

/// queryDestination: what the destination that `lp` without -d prints to takes (LPDEST, else
/// PRINTER, else the lpoptions default, else the scheduler's default), asked of CUPS through the
/// print engine (askScheduler in destination_query.hpp). Whatever keeps it from being decided
/// (a print engine that cannot be loaded, no scheduler, no such destination, any failure to
/// ask) gives raw on A4: the bytes every destination took before it could be asked. A
/// scheduler that does not answer within `limit` (it accepts the connection and says nothing)
/// gives the same, with `unanswered` saying so. Never fails.
Destination queryDestination(std::chrono::milliseconds limit);

}  // namespace print
