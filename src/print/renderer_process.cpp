#include "print/renderer_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <span>

#include "platform/spawn.hpp"
#include "print/engine_loader.hpp"
#include "print/render_wire.hpp"
#include "print_boundary/paper_size.hpp"

namespace print {
namespace {

constexpr char kProcessName[] = "orifice-render";
// A renderer's arguments: kProcessName, kRendererOf and the parent's process id.
constexpr char kRendererOf[] = "--renderer-of";

// What a renderer exits with when it cannot go on (the status its parent then names).
constexpr int kSetUpFailed = 70;
constexpr int kRequestBroken = 71;
constexpr int kReplyNotSent = 72;

// The parts of a message still to be sent (two at most: a reply's header and body).
class Gather {
 public:
  explicit Gather(std::span<const std::string_view> parts) {
    for (std::string_view part : parts) {
      if (!part.empty() && count_ < vectors_.size()) {
        vectors_[count_++] = {const_cast<char*>(part.data()), part.size()};
      }
    }
  }
  bool done() const { return first_ == count_; }
  // One sendmsg of what is left; what it returns (errno set when negative).
  ssize_t sendSome(int fd, int flags) {
    msghdr message{};
    message.msg_iov = vectors_.data() + first_;
    message.msg_iovlen = count_ - first_;
    const ssize_t sent = ::sendmsg(fd, &message, flags | MSG_NOSIGNAL);
    if (sent > 0) advance(static_cast<std::size_t>(sent));
    return sent;
  }

 private:
  void advance(std::size_t sent) {
    while (first_ < count_ && sent >= vectors_[first_].iov_len) sent -= vectors_[first_++].iov_len;
    if (first_ < count_) {
      vectors_[first_].iov_base = static_cast<char*>(vectors_[first_].iov_base) + sent;
      vectors_[first_].iov_len -= sent;
    }
  }

  std::array<iovec, 2> vectors_{};
  std::size_t count_ = 0;
  std::size_t first_ = 0;
};

// waitReady: whether `fd` is ready for `events` within `within` (for ever when negative; errno
// ETIMEDOUT when not). The wait is counted in slices of a second at most, each counted whole
// however long it took: a run stopped (^Z) and continued, its renderer with it, counts the time
// it was stopped as one slice at most, where one poll's clock would count all of it.
bool waitReady(int fd, short events, std::chrono::milliseconds within) {
  constexpr std::chrono::milliseconds kSlice{1000};
  std::chrono::milliseconds waited{0};
  for (;;) {
    const std::chrono::milliseconds slice = std::min(kSlice, within - waited);
    pollfd ready{fd, events, 0};
    const int polled = ::poll(&ready, 1, within.count() < 0 ? -1 : static_cast<int>(slice.count()));
    if (polled > 0) return true;
    if (polled < 0 && errno != EINTR) return false;
    if (polled == 0) waited += slice;
    if (within.count() >= 0 && waited >= within) {
      errno = ETIMEDOUT;
      return false;
    }
  }
}

// sendAll: every byte of `parts`, in order, waiting for room, `within` at most while none comes
// (for ever when negative); false with errno set when the socket fails (EPIPE once the other end
// has gone: MSG_NOSIGNAL keeps SIGPIPE away; ETIMEDOUT).
bool sendAll(int fd, std::span<const std::string_view> parts, std::chrono::milliseconds within) {
  Gather gather(parts);
  while (!gather.done()) {
    if (gather.sendSome(fd, MSG_DONTWAIT) >= 0 || errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    if (!waitReady(fd, POLLOUT, within)) return false;
  }
  return true;
}

enum class Received : std::uint8_t { whole, ended, cut, silent, failed };

// receiveAll: exactly `size` bytes into `data`, `within` at most while none comes (for ever when
// negative); `ended` when the other end closed before the first, `cut` when it closed after
// some, `silent` when none came within, `failed` with errno set.
Received receiveAll(int fd, char* data, std::size_t size,
                    std::chrono::milliseconds within = std::chrono::milliseconds{-1}) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t read = ::recv(fd, data + got, size - got, MSG_DONTWAIT);
    if (read > 0) {
      got += static_cast<std::size_t>(read);
    } else if (read == 0) {
      return got == 0 ? Received::ended : Received::cut;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!waitReady(fd, POLLIN, within)) {
        return errno == ETIMEDOUT ? Received::silent : Received::failed;
      }
    } else if (errno != EINTR) {
      return Received::failed;
    }
  }
  return Received::whole;
}

// The renderer's side ----------------------------------------------------------------------

constexpr std::string_view kMalformedRequest = "a malformed request";

PdfResult render(const PrintEngine& engine, PdfWriters* writers, RenderKind kind,
                 std::string_view payload) {
  switch (kind) {
    case RenderKind::datasheet:
      if (const std::optional<Datasheet> sheet = readDatasheet(payload)) {
        return engine.writeDatasheet(writers, *sheet);
      }
      break;
    case RenderKind::job:
      if (const std::optional<JobRequest> request = readJobRequest(payload)) {
        return engine.writeJobs(writers, std::span(&request->cp932Job, 1), request->cp932Title,
                                kA4);
      }
      break;
    case RenderKind::pdf:
    case RenderKind::failure:
      break;
  }
  return {{}, std::string(kMalformedRequest)};
}

// The renderer's end of the socket. What arrives while a reply waits for room is read into an
// inbox, from which the next requests are read first: the parent may send a request before it
// receives the reply to the one before, and neither waits for the other for ever.
class Channel {
 public:
  explicit Channel(int fd) : fd_(fd) {}

  // read: exactly `size` bytes into `out`, as receiveAll reads them.
  Received read(char* out, std::size_t size) {
    const std::size_t held = std::min(size, inbox_.size() - start_);
    std::memcpy(out, inbox_.data() + start_, held);
    start_ += held;
    if (start_ == inbox_.size()) {
      inbox_.clear();
      start_ = 0;
    }
    if (held == size) return Received::whole;
    const Received rest = receiveAll(fd_, out + held, size - held);
    return rest == Received::ended && held > 0 ? Received::cut : rest;
  }

  // send: every byte of `parts`; false when the socket fails or the parent has gone.
  bool send(std::span<const std::string_view> parts) {
    Gather gather(parts);
    while (!gather.done()) {
      if (gather.sendSome(fd_, MSG_DONTWAIT) >= 0 || errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
      pollfd ready{fd_, POLLIN | POLLOUT, 0};
      if (::poll(&ready, 1, -1) < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if ((ready.revents & POLLIN) != 0 && !takeIn()) return false;
    }
    return true;
  }

 private:
  // What the parent has sent so far, into the inbox; false at its end (it has gone).
  bool takeIn() {
    constexpr std::size_t kStep = std::size_t{1} << 16;
    const std::size_t size = inbox_.size();
    inbox_.resize(size + kStep);
    const ssize_t got = ::recv(fd_, inbox_.data() + size, kStep, MSG_DONTWAIT);
    inbox_.resize(size + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    return got > 0 || (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR));
  }

  int fd_;
  std::string inbox_;
  std::size_t start_ = 0;
};

// Requests one at a time until the end of the socket, which is the parent's end.
[[noreturn]] void serve(int fd, const PrintEngine& engine, PdfWriters* writers) {
  Channel channel(fd);
  std::string frame;
  for (;;) {
    frame.resize(kFrameHeaderBytes);
    const Received received = channel.read(frame.data(), kFrameHeaderBytes);
    if (received == Received::ended) ::_exit(0);
    const std::optional<FrameHeader> header =
        received == Received::whole ? readFrameHeader(frame) : std::nullopt;
    if (!header) ::_exit(kRequestBroken);
    frame.resize(kFrameHeaderBytes + header->bytes);
    if (channel.read(frame.data() + kFrameHeaderBytes, header->bytes) != Received::whole) {
      ::_exit(kRequestBroken);
    }
    PdfResult result = renderRequest(engine, writers, frame);
    if (!result.failure && result.pdf.size() > kMostFrameBytes) {
      result = {{}, "the pdf is larger than 1 GiB"};
    }
    const std::string_view body = result.failure ? std::string_view(*result.failure) : result.pdf;
    const std::string head = frameHeader(
        result.failure ? RenderKind::failure : RenderKind::pdf,
        static_cast<std::uint32_t>(std::min<std::size_t>(body.size(), kMostFrameBytes)));
    const std::array<std::string_view, 2> reply{head, body.substr(0, kMostFrameBytes)};
    if (!channel.send(reply)) ::_exit(kReplyNotSent);
  }
}

// The process id of a renderer's parent, from its arguments (0 when that is not one); nullopt
// for the arguments of any other command line.
std::optional<pid_t> rendererParent(int argc, const char* const* argv) {
  if (argc != 3 || std::string_view(argv[0]) != kProcessName ||
      std::string_view(argv[1]) != kRendererOf) {
    return std::nullopt;
  }
  const std::string_view text(argv[2]);
  pid_t parent = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parent);
  if (error != std::errc() || end != text.data() + text.size() || parent <= 0) return pid_t{0};
  return parent;
}

// The parent's side ------------------------------------------------------------------------

// "60 s", "300 ms".
std::string durationText(std::chrono::milliseconds span) {
  if (span.count() % 1000 == 0) return std::to_string(span.count() / 1000) + " s";
  return std::to_string(span.count()) + " ms";
}

// How a renderer ended, from its wait status.
std::string endOf(int status) {
  if (status < 0) return "ended";
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    const char* name = ::sigabbrev_np(signal);
    return name != nullptr ? "killed by SIG" + std::string(name)
                           : "killed by signal " + std::to_string(signal);
  }
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  return "ended";
}

// The cause of a socket failure: the renderer's end (left to its status) unless the socket
// failed on this side.
std::string socketCause(const char* what, Received received) {
  if (received != Received::failed || errno == EPIPE || errno == ECONNRESET) return {};
  return std::string(what) + std::strerror(errno);
}

// The cause of a reply not received whole: none came within `within`, or socketCause's.
std::string receiveCause(Received received, std::chrono::milliseconds within) {
  if (received == Received::silent) return "no answer for " + durationText(within);
  return socketCause("cannot read the reply: ", received);
}

// posix_spawn's file actions and attributes, destroyed with it.
class SpawnSetUp {
 public:
  SpawnSetUp() {
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawnattr_init(&attributes);
  }
  ~SpawnSetUp() {
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
  }
  SpawnSetUp(const SpawnSetUp&) = delete;
  SpawnSetUp& operator=(const SpawnSetUp&) = delete;

  posix_spawn_file_actions_t actions{};
  posix_spawnattr_t attributes{};
};

}  // namespace

PdfResult renderRequest(const PrintEngine& engine, PdfWriters* writers, std::string_view frame) {
  const std::optional<FrameHeader> header = readFrameHeader(frame.substr(0, kFrameHeaderBytes));
  if (!header || frame.size() != kFrameHeaderBytes + header->bytes) {
    return {{}, std::string(kMalformedRequest)};
  }
  return render(engine, writers, header->kind, frame.substr(kFrameHeaderBytes));
}

void serveIfRenderer(int argc, const char* const* argv) {
  const std::optional<pid_t> parent = rendererParent(argc, argv);
  if (!parent) return;
  // Should the parent be gone already, the guard came too late: nobody will ask anything.
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != *parent) ::_exit(kSetUpFailed);
  ::prctl(PR_SET_NAME, kProcessName);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, nullptr);
  const EngineLoad load = loadPrintEngine();
  if (load.engine == nullptr) ::_exit(kSetUpFailed);
  serve(0, *load.engine, load.engine->openPdfWriters());
}

std::unique_ptr<RendererProcess> RendererProcess::start(std::chrono::milliseconds answerWithin) {
  std::array<int, 2> pair{};
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair.data()) != 0) return nullptr;
  platform::FileDescriptor ours(pair[0]);
  platform::FileDescriptor theirs(pair[1]);
  // The socket on 0 (dup2 clears its close-on-exec), /dev/null on 1, the standard error as it
  // is, and nothing else: no file, folder, pipe or other renderer's socket of this process.
  SpawnSetUp setUp;
  sigset_t none;
  sigemptyset(&none);
  if (::posix_spawn_file_actions_adddup2(&setUp.actions, theirs.get(), 0) != 0 ||
      ::posix_spawn_file_actions_addopen(&setUp.actions, 1, "/dev/null", O_WRONLY, 0) != 0 ||
      ::posix_spawn_file_actions_addclosefrom_np(&setUp.actions, 3) != 0 ||
      ::posix_spawnattr_setsigmask(&setUp.attributes, &none) != 0 ||
      ::posix_spawnattr_setflags(&setUp.attributes, POSIX_SPAWN_SETSIGMASK) != 0) {
    return nullptr;
  }
  const std::string parent = std::to_string(::getpid());
  std::array<char*, 4> arguments{const_cast<char*>(kProcessName), const_cast<char*>(kRendererOf),
                                 const_cast<char*>(parent.c_str()), nullptr};
  pid_t pid = -1;
  if (::posix_spawn(&pid, "/proc/self/exe", &setUp.actions, &setUp.attributes, arguments.data(),
                    environ) != 0) {
    return nullptr;
  }
  theirs = platform::FileDescriptor();
  return std::unique_ptr<RendererProcess>(new RendererProcess(pid, std::move(ours), answerWithin));
}

RendererProcess::~RendererProcess() {
  if (pid_ <= 0) return;
  (void)socket_.close();
  ::kill(pid_, SIGKILL);
  (void)platform::detail::waitFor(pid_);
}

bool RendererProcess::send(std::string_view frame) {
  if (!running() || sendFailed_) return false;
  const std::array<std::string_view, 1> parts{frame};
  if (sendAll(socket_.get(), parts, answerWithin_)) return true;
  sendFailed_ = true;
  sendCause_ = errno == ETIMEDOUT ? "it took no request for " + durationText(answerWithin_)
                                  : socketCause("cannot send the request: ", Received::failed);
  return false;
}

PdfResult RendererProcess::receive() {
  if (!running()) return {{}, stoppedCause_};
  std::array<char, kFrameHeaderBytes> header{};
  Received received = receiveAll(socket_.get(), header.data(), header.size(), answerWithin_);
  if (received != Received::whole) return stopFor(receiveCause(received, answerWithin_));
  const std::optional<FrameHeader> reply = readFrameHeader({header.data(), header.size()});
  if (!reply || (reply->kind != RenderKind::pdf && reply->kind != RenderKind::failure)) {
    return stopFor("a malformed reply");
  }
  PdfResult result;
  std::string& body = reply->kind == RenderKind::pdf ? result.pdf : result.failure.emplace();
  body.resize(reply->bytes);
  received = receiveAll(socket_.get(), body.data(), body.size(), answerWithin_);
  if (received != Received::whole) return stopFor(receiveCause(received, answerWithin_));
  return result;
}

PdfResult RendererProcess::stop() {
  return stopFor(sendCause_);
}

PdfResult RendererProcess::stopFor(std::string cause) {
  if (!running()) return {{}, stoppedCause_};
  // One that answered what is not a reply is ended here; one that died keeps its status.
  ::kill(pid_, SIGKILL);
  (void)socket_.close();
  const int status = platform::detail::waitFor(pid_);
  pid_ = -1;
  stoppedCause_ = "the renderer stopped: " + (cause.empty() ? endOf(status) : std::move(cause));
  return {{}, stoppedCause_};
}

}  // namespace print
