#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/devices.hpp"

namespace cli {

/// CommandLineAction: what the arguments ask for. The dialogue itself takes nothing from the
/// command line; the options only describe the program.
enum class CommandLineAction { runDialogue, showHelp, showVersion, refuse };

struct CommandLine {
  CommandLineAction action = CommandLineAction::runDialogue;
  std::string refusal;  // for `refuse`: the one-line error, without the program name
};

/// parseCommandLine: the arguments after the program name. The first one decides, as GNU
/// tools take their options: help or version, or else a refusal naming it; the dialogue runs
/// only without any argument.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

/// answerCommandLine: writes the help, the version or the refusal and returns the exit status:
/// 0, 2 after a refusal, 1 when the text could not be written. For `runDialogue` it writes
/// nothing; the caller runs the dialogue instead.
int answerCommandLine(const CommandLine& commandLine, platform::ByteSink& out,
                      platform::ByteSink& errors);

}  // namespace cli
