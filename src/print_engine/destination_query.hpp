#pragma once

#include <chrono>

#include "print_boundary/destination.hpp"

namespace print {

/// askScheduler: asks CUPS (libcups) about the destination that `lp` without -d prints to:
/// LPDEST, else PRINTER, else the lpoptions default, else the scheduler's default. Its
/// printer-make-and-model decides the format (formatForModel) and its default media the paper
/// (A4 when it has none). No CUPS scheduler, no such destination or any failure to ask gives raw
/// on A4: the bytes that a spooler of another kind or a plain line printer takes. Every
/// connection and every wait for the scheduler ends at `limit` from the call; a scheduler that
/// has not answered by then gives raw on A4 as well, `unanswered` naming it (cupsServer()) and
/// the limit. Part of the print engine (print_engine.hpp).
Destination askScheduler(std::chrono::milliseconds limit);

}  // namespace print
