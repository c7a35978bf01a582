#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_descriptor.hpp"
#include "print_boundary/pdf_result.hpp"
#include "print_boundary/print_engine.hpp"

namespace print {

/// RendererProcess: PDFs made in a process of its own: a fork of this one, named
/// "orifice-render", that renders the request frames it is sent (render_wire.hpp: a data sheet
/// or a printer job) in turn, each with the same writers (the engine's PdfWriters, which keep
/// their fonts), and answers each with the PDF's bytes or the cause of its failure, over a Unix
/// stream socket pair. Renderers in processes of their own share none of cairo's process-wide
/// state (its pools of freed objects, its map of scaled fonts and their locks), which makes
/// renderers on several threads of one process each slower the more there are; their bytes are
/// those this process would make (the environment, SOURCE_DATE_EPOCH among it, is the same).
/// Requests may be sent ahead: the renderer takes the next as soon as it has answered one, and
/// reads on while an answer waits for room, so that a sender that sends before it receives
/// never waits on a renderer that waits on it.
///
/// The renderer holds no descriptor but its end of the socket (as its standard input), /dev/null
/// (as its standard output) and the standard error it was given; it takes the default action
/// of SIGINT, SIGTERM, SIGHUP and SIGQUIT unless they were ignored (a handler of this process,
/// one that removes an unfinished output, is not run there), ignores SIGPIPE, and ends when this
/// process ends: at the end of its socket, and by SIGKILL should the thread that started it end
/// first (PR_SET_PDEATHSIG). This process's end of the socket is close-on-exec and written with
/// MSG_NOSIGNAL (no SIGPIPE, whatever the disposition).
///
/// Threads: start() forks, so it must be called while no other thread of this process can be
/// inside pango, cairo, fontconfig or GLib: before any other thread starts. The first call sets
/// writers to work on a sample data sheet and printer job that every renderer then starts from
/// (their fonts loaded once for all), and each call first waits, a second at most, until the
/// process has no more threads than at the first call (pango's own threads, which match fonts,
/// end once they have answered); when it still has more, no renderer is started (nullptr).
/// Fontconfig's configuration is best loaded first (PrintEngine::loadFontconfig). One thread
/// at a time uses a RendererProcess; it may be another than the one that started it, but that
/// one must outlive it (PR_SET_PDEATHSIG follows the thread).
class RendererProcess {
 public:
  /// start: forks a renderer of `engine`'s PDFs; nullptr when no socket pair or no process can
  /// be made, or the threads forbid it (the caller then renders in this process).
  static std::unique_ptr<RendererProcess> start(const PrintEngine& engine);

  /// ~RendererProcess: closes the socket, at whose end the renderer exits, and reaps it.
  ~RendererProcess();
  RendererProcess(const RendererProcess&) = delete;
  RendererProcess& operator=(const RendererProcess&) = delete;

  /// send: hands the renderer the request frame `frame`, rendered after those sent before it.
  /// False once the renderer has gone (its replies sent before can still be received) or has
  /// been stopped.
  [[nodiscard]] bool send(std::string_view frame);

  /// receive: the reply to the oldest request sent and not answered yet (waits for it): the
  /// PDF or the cause of its failure. When the renderer has gone instead, or answers what is not
  /// a reply, it is stopped (stop()) and the failure names why.
  PdfResult receive();

  /// stop: ends the renderer (SIGKILL, unless it has ended by itself) and reaps it; the failure
  /// that names why it stopped: "the renderer stopped: killed by SIGSEGV" ("exited with status
  /// 70", "a malformed reply"). running() is false from then on, and the same failure is
  /// answered again.
  PdfResult stop();

  /// running: false once the renderer has been stopped (and reaped).
  bool running() const { return pid_ > 0; }

  /// pid: the renderer's process id while it runs, else -1.
  pid_t pid() const { return pid_; }

 private:
  RendererProcess(pid_t pid, platform::FileDescriptor socket)
      : pid_(pid), socket_(std::move(socket)) {}

  // stop(), naming `cause` rather than how the renderer ended when it is not empty.
  PdfResult stopFor(std::string cause);

  pid_t pid_;
  platform::FileDescriptor socket_;
  bool sendFailed_ = false;
  std::string sendCause_;  // a failure of this side's, should the send fail for one
  std::string stoppedCause_;
};

/// renderRequest: what a renderer answers to the request frame `frame` (render_wire.hpp: its
/// header and payload), made in this process with `writers` of `engine`: the PDF, or the
/// cause of its failure; "a malformed request" for a frame that is not a whole request.
PdfResult renderRequest(const PrintEngine& engine, PdfWriters* writers, std::string_view frame);

}  // namespace print
