#include "print/renderer_process.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>

#include "platform/spawn.hpp"
#include "print/render_wire.hpp"
#include "print_boundary/paper_size.hpp"

namespace print {
namespace {

constexpr char kProcessName[] = "orifice-render";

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

// sendAll: every byte of `parts`, in order, waiting for room; false with errno set when the
// socket fails (EPIPE once the other end has gone: MSG_NOSIGNAL keeps SIGPIPE away).
bool sendAll(int fd, std::span<const std::string_view> parts) {
  Gather gather(parts);
  while (!gather.done()) {
    if (gather.sendSome(fd, 0) < 0 && errno != EINTR) return false;
  }
  return true;
}

enum class Received : std::uint8_t { whole, ended, cut, failed };

// receiveAll: exactly `size` bytes into `data`; `ended` when the other end closed before the
// first, `cut` when it closed after some, `failed` with errno set.
Received receiveAll(int fd, char* data, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t read = ::recv(fd, data + got, size - got, 0);
    if (read > 0) {
      got += static_cast<std::size_t>(read);
    } else if (read == 0) {
      return got == 0 ? Received::ended : Received::cut;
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

// Closes every descriptor from 3 up: close_range, or one by one from /proc/self/fd where the
// kernel lacks it.
bool closeFrom3() {
  if (::close_range(3, ~0U, 0) == 0) return true;
  DIR* const folder = ::opendir("/proc/self/fd");
  if (folder == nullptr) return false;
  const int own = ::dirfd(folder);
  while (const dirent* entry = ::readdir(folder)) {
    const int fd = std::atoi(entry->d_name);
    if (fd >= 3 && fd != own) ::close(fd);
  }
  ::closedir(folder);
  return true;
}

// The socket on 0, /dev/null on 1 (and on 2 had the socket that number), the standard error as
// it was, and nothing else: no file, folder, pipe or other renderer's socket of the parent.
bool keepOnlySocket(int fd) {
  const int socket = fd > 2 ? fd : ::fcntl(fd, F_DUPFD, 3);
  const int null = ::open("/dev/null", O_RDWR);
  if (socket < 0 || null < 0 || ::dup2(socket, 0) != 0 || ::dup2(null, 1) != 1) return false;
  if (fd == 2 && ::dup2(null, 2) != 2) return false;
  return closeFrom3();
}

// A handler of the parent's (one that removes its unfinished output) must not run here; what
// the parent ignores (SIGHUP under nohup) stays ignored.
void takeDefaultSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction action {};
    if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
    action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, nullptr);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

[[noreturn]] void becomeRenderer(int fd, pid_t parent, const PrintEngine& engine,
                                 PdfWriters* writers) {
  // Should the parent be gone already, the guard came too late: nobody will ask anything.
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(kSetUpFailed);
  ::prctl(PR_SET_NAME, kProcessName);
  takeDefaultSignals();
  if (!keepOnlySocket(fd)) ::_exit(kSetUpFailed);
  serve(0, engine, writers != nullptr ? writers : engine.openPdfWriters());
}

// The parent's side ------------------------------------------------------------------------

// The threads of this process, from /proc/self/task; nullopt when it cannot be read.
std::optional<std::size_t> threadCount() {
  DIR* const folder = ::opendir("/proc/self/task");
  if (folder == nullptr) return std::nullopt;
  std::size_t count = 0;
  while (const dirent* entry = ::readdir(folder)) count += entry->d_name[0] != '.' ? 1 : 0;
  ::closedir(folder);
  return count;
}

// A data sheet with a part of each kind the page sets (the title and subtitle, blocks with
// headings, a solved row and a cut note, the chart with its marks and a note), in Latin and
// Japanese text, and a printer job in both: what a renderer sets in every document.
Datasheet sampleSheet() {
  const std::string both = "0.5 m3/h \xE3\x81\x82";  // "あ"
  SheetBlock block;
  block.title = both;
  block.headings.assign(3, both);
  block.rows.push_back({
      {both, both, both},
      false
  });
  block.rows.push_back({
      {both, both, "solved"},
      true
  });
  block.cutNote = both;
  Datasheet sheet;
  sheet.title = both;
  sheet.subtitle = both;
  sheet.creator = "orifice";
  sheet.left.push_back(block);
  sheet.right.push_back(block);
  sheet.wide.push_back(block);
  SheetChart& chart = sheet.chart;
  chart.flowAxis = both;
  chart.dpAxis = both;
  chart.points.push_back({0, 0, 0, true});
  chart.points.push_back({60, 625, 300, true});
  chart.points.push_back({120, 2500, 1200, false});
  chart.flowStep = 60;
  chart.flowMax = 100;
  chart.flowAvg = 80;
  chart.flowEnd = 120;
  chart.notes.push_back({120, 2500, both});
  return sheet;
}
constexpr std::string_view kSampleJob = "\r\n  TAG 0.5 m3/h \x82\xA0\r\n\f";  // "あ"

// Whether the threads of this process are back to `baseline` (nullopt: they cannot be counted,
// and are taken to be), waiting a second at most. Pango matches fonts on threads of its own,
// each ended once it has answered; a fork waits until they have all gone, since a thread on its
// way out may hold a lock (GLib's, the C library's) that the copy would keep for ever.
bool threadsBackTo(std::optional<std::size_t> baseline) {
  constexpr int kWaits = 1000;
  for (int k = 0; baseline && k < kWaits; ++k) {
    if (threadCount().value_or(0) <= *baseline) return true;
    ::usleep(1000);
  }
  return !baseline;
}

// What every fork starts from: the threads the process had when the first renderer was started
// (its own and a sanitizer's: none of them may be in pango, cairo, fontconfig or GLib), and
// writers set to work on sampleSheet() and kSampleJob, so that their fonts are found, their
// faces opened and their caches filled once, in pages that every renderer shares until it
// writes to them, not by each renderer again. No writers when the threads of pango's that made
// them did not go (no renderer is started then: `unsafe`), or cannot be counted (each renderer
// then loads its own fonts).
struct ForkStart {
  std::optional<std::size_t> baseline;
  PdfWriters* writers = nullptr;
  bool unsafe = false;
};

ForkStart forkStart(const PrintEngine& engine) {
  ForkStart start{threadCount(), nullptr, false};
  if (!start.baseline) return start;
  start.writers = engine.openPdfWriters();
  (void)engine.writeDatasheet(start.writers, sampleSheet());
  (void)engine.writeJobs(start.writers, std::span(&kSampleJob, 1), "TAG", kA4);
  start.unsafe = !threadsBackTo(start.baseline);
  return start;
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

}  // namespace

PdfResult renderRequest(const PrintEngine& engine, PdfWriters* writers, std::string_view frame) {
  const std::optional<FrameHeader> header = readFrameHeader(frame.substr(0, kFrameHeaderBytes));
  if (!header || frame.size() != kFrameHeaderBytes + header->bytes) {
    return {{}, std::string(kMalformedRequest)};
  }
  return render(engine, writers, header->kind, frame.substr(kFrameHeaderBytes));
}

std::unique_ptr<RendererProcess> RendererProcess::start(const PrintEngine& engine) {
  // Once for the process, and kept: every renderer forked later starts from its writers.
  static const ForkStart kStart = forkStart(engine);
  if (kStart.unsafe || !threadsBackTo(kStart.baseline)) return nullptr;
  std::array<int, 2> pair{};
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair.data()) != 0) return nullptr;
  platform::FileDescriptor ours(pair[0]);
  platform::FileDescriptor theirs(pair[1]);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) return nullptr;
  if (pid == 0) becomeRenderer(theirs.get(), parent, engine, kStart.writers);
  theirs = platform::FileDescriptor();
  return std::unique_ptr<RendererProcess>(new RendererProcess(pid, std::move(ours)));
}

RendererProcess::~RendererProcess() {
  if (pid_ <= 0) return;
  (void)socket_.close();
  (void)platform::detail::waitFor(pid_);
}

bool RendererProcess::send(std::string_view frame) {
  if (!running() || sendFailed_) return false;
  const std::array<std::string_view, 1> parts{frame};
  if (sendAll(socket_.get(), parts)) return true;
  sendFailed_ = true;
  sendCause_ = socketCause("cannot send the request: ", Received::failed);
  return false;
}

PdfResult RendererProcess::receive() {
  if (!running()) return {{}, stoppedCause_};
  std::array<char, kFrameHeaderBytes> header{};
  Received received = receiveAll(socket_.get(), header.data(), header.size());
  if (received != Received::whole) {
    return stopFor(socketCause("cannot read the reply: ", received));
  }
  const std::optional<FrameHeader> reply = readFrameHeader({header.data(), header.size()});
  if (!reply || (reply->kind != RenderKind::pdf && reply->kind != RenderKind::failure)) {
    return stopFor("a malformed reply");
  }
  PdfResult result;
  std::string& body = reply->kind == RenderKind::pdf ? result.pdf : result.failure.emplace();
  body.resize(reply->bytes);
  received = receiveAll(socket_.get(), body.data(), body.size());
  if (received != Received::whole) {
    return stopFor(socketCause("cannot read the reply: ", received));
  }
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
