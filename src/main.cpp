#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

#include <array>
#include <cerrno>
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
#include "platform/lp_spooler.hpp"
#include "platform/posix_devices.hpp"
#include "platform/shell_runner.hpp"
#include "platform/signal_mask_gate.hpp"
#include "print/printing_spooler.hpp"
#include "print/renderer_process.hpp"
#include "textio/io_units.hpp"

namespace {

// A standard stream that was closed when the program started: every write fails as a write to
// the closed descriptor did (EBADF), so the errors are reported as they always were.
class ClosedStream : public platform::ByteSink {
 public:
  platform::WriteOutcome write(std::string_view /*bytes*/) override { return {0, EBADF}; }
};

// Holds each of descriptors 0, 1 and 2 that is closed on /dev/null, so that no file the program
// opens (the output, a report, the print file) takes its number and receives what was meant
// for the closed stream; tells which were closed. The streams keep being treated as closed.
std::array<bool, 3> holdClosedStandardStreams() {
  std::array<bool, 3> closed{};
  for (int fd = 0; fd < 3; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    closed[static_cast<std::size_t>(fd)] = true;
    // The lowest free number: `fd` itself, as the lower ones are open by now.
    const int held = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (held >= 0 && held != fd) {
      ::dup2(held, fd);
      ::close(held);
    }
  }
  return closed;
}

}  // namespace

int main(int argc, char** argv) {
  // A renderer process that batch started (print/renderer_process.hpp) serves its requests and
  // ends there; every other command line goes on.
  print::serveIfRenderer(argc, argv);
  const std::array<bool, 3> closed = holdClosedStandardStreams();
  // A closed standard output, a spooler that goes away and a file-size limit (RLIMIT_FSIZE) are
  // reported as write errors.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // lp and the pause commands are waited for: with SIGCHLD inherited as ignored, the system
  // would reap them itself and waitpid() would fail with ECHILD.
  std::signal(SIGCHLD, SIG_DFL);

  platform::FdSink screenFd(1);
  platform::FdSink errorsFd(2);
  ClosedStream closedStream;
  platform::ByteSink& screen =
      closed[1] ? static_cast<platform::ByteSink&>(closedStream) : screenFd;
  platform::ByteSink& errors =
      closed[2] ? static_cast<platform::ByteSink&>(closedStream) : errorsFd;
  // A closed standard input reads as one: EBADF.
  const int keyboardFd = closed[0] ? -1 : 0;
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (!arguments.empty() && arguments.front() == "batch") {
    // Reports go the dialogue's way to the printer: PDF or raw as the destination takes them.
    platform::LpSpooler lp;
    print::PrintSettings settings = print::printSettingsFromEnvironment();
    settings.askOncePerRun = true;  // one destination for the run: nothing changes it
    print::PrintingSpooler spooler(lp, std::move(settings), {}, &errors);
    const bool errorsAreTerminal = !closed[2] && ::isatty(2) == 1;
    return cli::runBatchCommand(
        std::span(arguments).subspan(1),
        {keyboardFd, screen, errors, spooler, closed[1] ? -1 : 1, errorsAreTerminal});
  }
  const cli::CommandLine commandLine = cli::parseCommandLine(arguments);
  if (commandLine.action != cli::CommandLineAction::runDialogue) {
    return cli::answerCommandLine(commandLine, screen, errors);
  }

  // Only the character set: a locale's number conventions must never change the figures.
  std::setlocale(LC_CTYPE, "");
  const encoding::TerminalEncoding encoding =
      encoding::terminalEncodingFromCodeset(nl_langinfo(CODESET));

  platform::FdLineSource keyboard(keyboardFd);
  platform::LpSpooler lp;
  print::PrintingSpooler spooler(lp, print::printSettingsFromEnvironment(), {}, &errors);
  spooler.keepOutOfFile(0, "standard input");
  spooler.keepOutOfFile(1, "standard output");
  platform::ShellRunner shell;
  platform::SignalMaskGate signals;
  textio::IoUnits io({keyboard, screen, errors, spooler, shell, signals}, encoding);
  return dialogue::runProgram(io);
}
