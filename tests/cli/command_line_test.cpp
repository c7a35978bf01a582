#include "cli/command_line.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "version/version.hpp"

namespace {

using cli::CommandLineAction;
using testing::HasSubstr;
using testing::StartsWith;

struct ParseCase {
  std::vector<std::string_view> arguments;
  CommandLineAction action;
  std::string refusal;
};

TEST(ParseCommandLine, FirstOptionDecidesAndOperandsAreRefused) {
  const std::vector<ParseCase> cases = {
      {{},                       CommandLineAction::runDialogue, ""                              },
      {{"-h"},                   CommandLineAction::showHelp,    ""                              },
      {{"--help"},               CommandLineAction::showHelp,    ""                              },
      {{"--version"},            CommandLineAction::showVersion, ""                              },
      {{"--help", "--version"},  CommandLineAction::showHelp,    ""                              },
      {{"--version", "--bogus"}, CommandLineAction::showVersion, ""                              },
      {{"--bogus", "--help"},    CommandLineAction::refuse,      "unrecognized option '--bogus'" },
      {{"--hel"},                CommandLineAction::refuse,      "unrecognized option '--hel'"   },
      {{"-hv"},                  CommandLineAction::refuse,      "unrecognized option '-hv'"     },
      {{"case.txt"},             CommandLineAction::refuse,      "unexpected argument 'case.txt'"},
      {{"-"},                    CommandLineAction::refuse,      "unexpected argument '-'"       },
      {{""},                     CommandLineAction::refuse,      "unexpected argument ''"        },
      {{"--"},                   CommandLineAction::refuse,      "unexpected argument '--'"      },
      {{"--", "--help"},         CommandLineAction::refuse,      "unexpected argument '--'"      },
  };
  for (const ParseCase& c : cases) {
    const cli::CommandLine parsed = cli::parseCommandLine(c.arguments);
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(parsed.action, c.action);
    EXPECT_EQ(parsed.refusal, c.refusal);
  }
}

// A channel that takes `capacity` bytes, then refuses with `error`.
struct Channel : platform::ByteSink {
  explicit Channel(std::size_t takes = std::string::npos, int refusal = 0)
      : capacity(takes), error(refusal) {}
  platform::WriteOutcome write(std::string_view text) override {
    const std::size_t taken = std::min(text.size(), capacity - bytes.size());
    bytes.append(text.substr(0, taken));
    return {taken, taken < text.size() ? error : 0};
  }
  std::size_t capacity;
  int error;
  std::string bytes;
};

TEST(AnswerCommandLine, HelpAndVersionGoToStandardOutput) {
  Channel out, errors;
  EXPECT_EQ(cli::answerCommandLine({CommandLineAction::showHelp, {}}, out, errors), 0);
  EXPECT_THAT(out.bytes, StartsWith("Usage: orifice [OPTION]\n"));
  EXPECT_THAT(out.bytes, HasSubstr("orifice(1)"));
  EXPECT_EQ(errors.bytes, "");

  Channel versionOut;
  EXPECT_EQ(cli::answerCommandLine({CommandLineAction::showVersion, {}}, versionOut, errors), 0);
  EXPECT_EQ(versionOut.bytes, "orifice " + std::string(version::kVersion) + "\n");
}

TEST(AnswerCommandLine, RefusalIsOneLineAndTheHintOnStandardError) {
  Channel out, errors;
  EXPECT_EQ(cli::answerCommandLine(cli::parseCommandLine(std::vector<std::string_view>{"-x"}), out,
                                   errors),
            2);
  EXPECT_EQ(out.bytes, "");
  EXPECT_EQ(errors.bytes,
            "orifice: unrecognized option '-x'\n"
            "Try 'orifice --help' for more information.\n");
}

TEST(AnswerCommandLine, AnOutputThatRefusesIsAnError) {
  for (const int error : {ENOSPC, 0}) {
    Channel out(10, error), errors;
    EXPECT_EQ(cli::answerCommandLine({CommandLineAction::showHelp, {}}, out, errors), 1);
    EXPECT_EQ(errors.bytes, error == ENOSPC ? "orifice: write error: No space left on device\n"
                                            : "orifice: write error: Input/output error\n");
  }
}

}  // namespace
