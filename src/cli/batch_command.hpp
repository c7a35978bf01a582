#pragma once

#include <span>
#include <string_view>

#include "batch/run_batch.hpp"
#include "platform/devices.hpp"

namespace cli {

/// runBatchCommand: `orifice batch [OPTIONS] [FILE]`; `arguments` are those after "batch".
/// Parses the options with CLI11 and runs batch::runBatch. --help writes the command's help to
/// standard output and gives 0; a usage error writes "orifice: batch: WHY" and "Try 'orifice
/// batch --help' for more information." to standard error and gives 2. Otherwise the exit
/// status of runBatch.
int runBatchCommand(std::span<const std::string_view> arguments,
                    const batch::BatchDevices& devices);

}  // namespace cli
