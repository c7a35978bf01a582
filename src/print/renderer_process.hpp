#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_descriptor.hpp"
#include "print_boundary/pdf_result.hpp"
#include "print_boundary/print_engine.hpp"

namespace print {

/// RendererProcess: PDFs made in a process of its own: this program again (/proc/self/exe, by
/// posix_spawn, no shell), started as a renderer (rendererMain), named "orifice-render", that
/// loads the print engine and renders the request frames it is sent (render_wire.hpp: a data
/// sheet or a printer job) in turn, each with the same writers (the engine's PdfWriters, which
/// keep their fonts), and answers each with the PDF's bytes or the cause of its failure, over a
/// Unix stream socket pair. Renderers in processes of their own share none of cairo's
/// process-wide state (its pools of freed objects, its map of scaled fonts and their locks),
/// which makes renderers on several threads of one process each slower the more there are;
/// their bytes are those this process would make (the environment, SOURCE_DATE_EPOCH among it,
/// is the same). Requests may be sent ahead: the renderer takes the next as soon as it has
/// answered one, and reads on while an answer waits for room, so that a sender that sends
/// before it receives never waits on a renderer that waits on it.
///
/// The renderer holds no descriptor but its end of the socket (as its standard input), /dev/null
/// (as its standard output) and the standard error it was given; it takes the default action
/// of every signal this process handles (an exec's rule: a handler of this process, one that
/// removes an unfinished output, is not run there) and keeps those it ignores, ignores SIGPIPE,
/// starts with no signal blocked, and ends when this process ends: at the end of its socket, and
/// by SIGKILL should the thread that started it end first (PR_SET_PDEATHSIG). This process's end
/// of the socket is close-on-exec and written with MSG_NOSIGNAL (no SIGPIPE, whatever the
/// disposition).
///
/// A renderer that dies, hangs or answers short fails the render it was given, never more: one
/// that sends no byte and takes none for `answerWithin` (60 s unless told) is ended. The
/// renderer is reaped when it is stopped and when its RendererProcess goes: none is left a
/// zombie. Threads: start() may be called on any thread (posix_spawn copies none of this
/// process's state); one thread at a time uses a RendererProcess; it may be another than the
/// one that started it, but that one must outlive it (PR_SET_PDEATHSIG follows the thread).
class RendererProcess {
 public:
  /// start: starts a renderer; nullptr when no socket pair or no process can be made (the
  /// caller then renders in this process).
  static std::unique_ptr<RendererProcess> start(
      std::chrono::milliseconds answerWithin = kAnswerWithin);

  /// kAnswerWithin: how long a renderer may go without a byte sent or taken before it is taken
  /// to hang. A data sheet takes some 4 ms; a printer job of 3,000 pages under a second.
  static constexpr std::chrono::milliseconds kAnswerWithin{60'000};

  /// ~RendererProcess: closes the socket, ends the renderer (SIGKILL: it keeps nothing that
  /// its end could lose) and reaps it.
  ~RendererProcess();
  RendererProcess(const RendererProcess&) = delete;
  RendererProcess& operator=(const RendererProcess&) = delete;

  /// send: hands the renderer the request frame `frame`, rendered after those sent before it.
  /// False once the renderer has gone (its replies sent before can still be received), has
  /// been stopped, or took no byte of it for answerWithin.
  [[nodiscard]] bool send(std::string_view frame);

  /// receive: the reply to the oldest request sent and not answered yet (waits for it): the
  /// PDF or the cause of its failure. When the renderer has gone instead (its reply cut short or
  /// none), sends nothing for answerWithin, or answers what is not a reply, it is stopped
  /// (stop()) and the failure names why.
  PdfResult receive();

  /// stop: ends the renderer (SIGKILL, unless it has ended by itself) and reaps it; the failure
  /// that names why it stopped: "the renderer stopped: killed by SIGSEGV" ("exited with status
  /// 70", "a malformed reply", "no answer for 60 s"). running() is false from then on, and the
  /// same failure is answered again.
  PdfResult stop();

  /// running: false once the renderer has been stopped (and reaped).
  bool running() const { return pid_ > 0; }

  /// pid: the renderer's process id while it runs, else -1.
  pid_t pid() const { return pid_; }

 private:
  RendererProcess(pid_t pid, platform::FileDescriptor socket,
                  std::chrono::milliseconds answerWithin)
      : pid_(pid), socket_(std::move(socket)), answerWithin_(answerWithin) {}

  // stop(), naming `cause` rather than how the renderer ended when it is not empty.
  PdfResult stopFor(std::string cause);

  pid_t pid_;
  platform::FileDescriptor socket_;
  std::chrono::milliseconds answerWithin_;
  bool sendFailed_ = false;
  std::string sendCause_;  // a failure of this side's, should the send fail for one
  std::string stoppedCause_;
};

/// renderRequest: what a renderer answers to the request frame `frame` (render_wire.hpp: its
/// header and payload), made in this process with `writers` of `engine`: the PDF, or the
/// cause of its failure; "a malformed request" for a frame that is not a whole request.
PdfResult renderRequest(const PrintEngine& engine, PdfWriters* writers, std::string_view frame);

/// serveIfRenderer: when `argv` is that of a renderer that RendererProcess::start started,
/// serves its requests on standard input until their end and ends the process (status 0 at the
/// end of the socket; 70 when the print engine cannot be loaded or the parent has gone already,
/// 71 at a frame that cannot be read, 72 when a reply cannot be sent); returns at once for any
/// other `argv`, which is left to the program. A program that starts renderers calls it first
/// thing in main(): this program, and a test of them.
void serveIfRenderer(int argc, const char* const* argv);

}  // namespace print
