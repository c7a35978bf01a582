#include <langinfo.h>

#include <clocale>
#include <csignal>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/batch_command.hpp"
#include "cli/command_line.hpp"
#include "dialogue/program.hpp"
#include "dialogue/report.hpp"
#include "print/printing_spooler.hpp"
#include "textio/io_units.hpp"
#include "textio/posix_devices.hpp"

int main(int argc, char** argv) {
  // A closed standard output, a spooler that goes away and a file-size limit (RLIMIT_FSIZE) are
  // reported as write errors.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // lp and the pause commands are waited for: with SIGCHLD inherited as ignored, the system
  // would reap them itself and waitpid() would fail with ECHILD.
  std::signal(SIGCHLD, SIG_DFL);

  textio::FdSink screen(1);
  textio::FdSink errors(2);
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (!arguments.empty() && arguments.front() == "batch") {
    // Reports go the dialogue's way to the printer: PDF or raw as the destination takes them.
    textio::LpSpooler lp;
    print::PrintSettings settings = print::printSettingsFromEnvironment();
    settings.askOncePerRun = true;  // one destination for the run: nothing changes it
    print::PrintingSpooler spooler(lp, std::move(settings), dialogue::reportTagNo, {}, &errors);
    return cli::runBatchCommand(std::span(arguments).subspan(1), {0, screen, errors, spooler, 1});
  }
  const cli::CommandLine commandLine = cli::parseCommandLine(arguments);
  if (commandLine.action != cli::CommandLineAction::runDialogue) {
    return cli::answerCommandLine(commandLine, screen, errors);
  }

  // Only the character set: a locale's number conventions must never change the figures.
  std::setlocale(LC_CTYPE, "");
  const textio::TerminalEncoding encoding =
      textio::terminalEncodingFromCodeset(nl_langinfo(CODESET));

  textio::FdLineSource keyboard(0);
  textio::LpSpooler lp;
  print::PrintingSpooler spooler(lp, print::printSettingsFromEnvironment(), dialogue::reportTagNo,
                                 {}, &errors);
  spooler.keepOutOfFile(0, "standard input");
  spooler.keepOutOfFile(1, "standard output");
  textio::ShellRunner shell;
  textio::IoUnits io({keyboard, screen, errors, spooler, shell}, encoding);
  return dialogue::runProgram(io);
}
