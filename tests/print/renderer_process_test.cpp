// Renderers in processes of their own (print/renderer_process.hpp, and PdfRenderer with
// RenderPlace::ownProcess): the same bytes as in this process; a renderer that dies fails the
// render it was given and no other, the rest made here; what a renderer holds (its descriptors,
// its signals) and that it is reaped, and ends with its parent; a renderer that hangs or answers
// short fails its render. The renderers are this test program again (its main() serves as one,
// or, told by ORIFICE_TEST_RENDERER, as one that misbehaves). Skipped where the fonts are not
// installed.
#include "print/renderer_process.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "print/engine_loader.hpp"
#include "print/pdf_renderer.hpp"
#include "print/render_wire.hpp"
#include "print_engine/datasheet_pdf.hpp"
#include "print_engine/report_font.hpp"

namespace print {
namespace {

Datasheet sheet(const std::string& tag) {
  Datasheet sheet;
  sheet.title = "Flow element data sheet " + tag;
  sheet.subtitle = "冷却水";
  sheet.creator = "orifice test";
  sheet.left = {
      {"Identification",
       {},
       {0.5, 0.5},
       {{{"TAG No.", tag}, false}, {{"d", "95.2 mm"}, true}},
       ""}
  };
  sheet.chart = {
      "Flow (m3/h)",
      "Differential pressure (mmH2O)",
      {{0, 0, 0, true},           {60, 625, 300, true}, {120, 2500, 1200, false}},
      60,
      100,
      80,
      144,
      {                        }
  };
  return sheet;
}

// A renderer that misbehaves as ORIFICE_TEST_RENDERER tells it, from its first request on:
// "hang" takes nothing more and answers nothing; "cut" answers the header of a PDF of 1,000 bytes
// and 9 of them, and is killed; "slow" answers a failure, "slow", after half a second.
constexpr char kMisbehaviour[] = "ORIFICE_TEST_RENDERER";

[[noreturn]] void misbehave(std::string_view how) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  std::array<char, 64> request{};
  (void)!::read(0, request.data(), request.size());
  if (how == "cut") {
    const std::string reply = frameHeader(RenderKind::pdf, 1000) + "%PDF-1.5\n";
    (void)!::write(0, reply.data(), reply.size());
    ::raise(SIGKILL);
  }
  if (how == "slow") {
    ::usleep(500'000);
    const std::string reply = frameHeader(RenderKind::failure, 4) + "slow";
    (void)!::write(0, reply.data(), reply.size());
    for (;;) (void)!::read(0, request.data(), request.size());
  }
  for (;;) ::pause();
}

// Sets the misbehaviour of the renderers started while it lives.
class Misbehaving {
 public:
  explicit Misbehaving(const char* how) { ::setenv(kMisbehaviour, how, 1); }
  ~Misbehaving() { ::unsetenv(kMisbehaviour); }
  Misbehaving(const Misbehaving&) = delete;
  Misbehaving& operator=(const Misbehaving&) = delete;
};

constexpr std::string_view kJob = "\r\n  TAG No. FT-101  \x82\xA0\r\n\f";

class RendererProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    if (findReportFont() || findFontFamily(kSheetFontFamily, kSheetFontPackage)) {
      GTEST_SKIP() << "needs " << kReportFontPackage << " and " << kSheetFontPackage;
    }
    if (loadPrintEngine().engine == nullptr) GTEST_SKIP() << "no print engine";
  }
};

// The bytes of `made` as this process makes them.
std::string madeHere(const Datasheet& made) {
  PdfRenderer here;
  PdfResult result = here.datasheet(made);
  EXPECT_EQ(result.failure, std::nullopt);
  return result.pdf;
}

// Whether `pid` has been reaped: no such child any more.
bool reaped(pid_t pid) {
  return ::waitpid(pid, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

// Waits until `pid` has ended, ten seconds at most, without reaping it.
void waitUntilEnded(pid_t pid) {
  for (int k = 0; k < 1000; ++k) {
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT | WNOHANG), 0);
    if (info.si_pid == pid) return;
    ::usleep(10000);
  }
  FAIL() << "renderer " << pid << " still runs";
}

TEST_F(RendererProcessTest, MakesTheBytesThisProcessMakes) {
  PdfRenderer apart(RenderPlace::ownProcess);
  ASSERT_GT(apart.rendererPid(), 0);
  const PdfResult first = apart.datasheet(sheet("FT-101"));
  const PdfResult job = apart.job(kJob, "FT-101");
  // Queued one behind the other, and taken in the order queued.
  apart.queueDatasheet(sheet("FT-102"));
  apart.queueJob(kJob, "FT-102");
  apart.queueDatasheet(sheet("FT-103"));
  EXPECT_EQ(apart.queued(), 3U);
  const PdfResult second = apart.takeQueued();
  const PdfResult secondJob = apart.takeQueued();
  const PdfResult third = apart.takeQueued();
  EXPECT_EQ(apart.queued(), 0U);
  ASSERT_EQ(first.failure, std::nullopt);

  EXPECT_EQ(first.pdf, madeHere(sheet("FT-101")));
  EXPECT_EQ(second.pdf, madeHere(sheet("FT-102")));
  EXPECT_EQ(third.pdf, madeHere(sheet("FT-103")));
  PdfRenderer here;
  EXPECT_EQ(job.pdf, here.job(kJob, "FT-101").pdf);
  EXPECT_EQ(secondJob.pdf, here.job(kJob, "FT-102").pdf);
  EXPECT_NE(first.pdf, second.pdf);
}

TEST_F(RendererProcessTest, ARequestSentAheadNeverLeavesBothSidesWaiting) {
  // A reply larger than the socket holds (a job of 3,000 pages), and behind it a request larger
  // too (a cell of 4 MB): the renderer reads the second while the first reply waits for room.
  // Were neither to read while it sends, both would wait for ever; the alarm ends the test then.
  PdfRenderer apart(RenderPlace::ownProcess);
  ASSERT_GT(apart.rendererPid(), 0);
  std::string pages;
  for (int k = 0; k < 3000; ++k) pages += "\r\n  PAGE " + std::to_string(k) + " 0123456789\f";
  Datasheet large = sheet("FT-101");
  large.left[0].rows[0].cells[1] = std::string(std::size_t{4} << 20, 'x');
  ::alarm(60);
  apart.queueJob(pages, "PAGES");
  apart.queueDatasheet(large);
  const PdfResult job = apart.takeQueued();
  const PdfResult cell = apart.takeQueued();
  ::alarm(0);
  ASSERT_EQ(job.failure, std::nullopt);
  EXPECT_GT(job.pdf.size(), std::size_t{1} << 20);
  EXPECT_EQ(cell.failure, std::nullopt);
  PdfRenderer here;
  EXPECT_EQ(job.pdf, here.job(pages, "PAGES").pdf);
}

TEST_F(RendererProcessTest, ARendererThatDiesFailsTheRenderItWasGivenAndNoOther) {
  struct Case {
    const char* name;
    int signal;
    std::string_view cause;
  };
  const Case cases[] = {
      {"killed",      SIGKILL, "the renderer stopped: killed by SIGKILL"},
      {"a crash",     SIGSEGV, "the renderer stopped: killed by SIGSEGV"},
 // The handler of this process's is not run there: the default action ends it.
      {"interrupted", SIGINT,  "the renderer stopped: killed by SIGINT" },
  };
  struct sigaction handler {};
  handler.sa_handler = [](int) {};
  ::sigaction(SIGINT, &handler, nullptr);
  std::vector<std::unique_ptr<PdfRenderer>> renderers;
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    renderers.push_back(std::make_unique<PdfRenderer>(RenderPlace::ownProcess));
  }
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.name);
    PdfRenderer& apart = *renderers[k];
    const pid_t pid = apart.rendererPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(apart.datasheet(sheet("FT-101")).failure, std::nullopt);
    ::kill(pid, c.signal);
    waitUntilEnded(pid);
    // Two queued on the renderer that has gone: the first fails, the second is made here.
    apart.queueDatasheet(sheet("FT-102"));
    apart.queueDatasheet(sheet("FT-103"));
    const PdfResult failed = apart.takeQueued();
    EXPECT_EQ(failed.failure, std::string(c.cause));
    EXPECT_TRUE(failed.pdf.empty());
    EXPECT_TRUE(reaped(pid));
    EXPECT_EQ(apart.rendererPid(), -1);
    const PdfResult after = apart.takeQueued();
    ASSERT_EQ(after.failure, std::nullopt);
    EXPECT_EQ(after.pdf, madeHere(sheet("FT-103")));
    EXPECT_EQ(apart.datasheet(sheet("FT-104")).pdf, madeHere(sheet("FT-104")));
  }
  ::signal(SIGINT, SIG_DFL);
}

TEST_F(RendererProcessTest, ARendererKilledBeforeItAnswersFailsThatRequest) {
  std::unique_ptr<RendererProcess> renderer = RendererProcess::start();
  ASSERT_TRUE(renderer);
  const std::optional<std::string> request = datasheetRequest(sheet("FT-101"));
  ASSERT_TRUE(request);
  // A request cut short in the middle of its frame: the renderer, waiting for the rest, is killed.
  ASSERT_TRUE(renderer->send(std::string_view(*request).substr(0, 40)));
  ::kill(renderer->pid(), SIGKILL);
  EXPECT_EQ(renderer->receive().failure, "the renderer stopped: killed by SIGKILL");
  EXPECT_FALSE(renderer->running());
  EXPECT_FALSE(renderer->send(*request));
  EXPECT_EQ(renderer->receive().failure, "the renderer stopped: killed by SIGKILL");
}

TEST_F(RendererProcessTest, ARendererThatHangsOrAnswersShortFailsThatRequestAndIsReaped) {
  struct Case {
    const char* how;
    std::string_view cause;
  };
  const Case cases[] = {
      {"hang", "the renderer stopped: no answer for 300 ms"},
      {"cut",  "the renderer stopped: killed by SIGKILL"   },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    std::unique_ptr<RendererProcess> renderer;
    {
      const Misbehaving misbehaving(c.how);
      renderer = RendererProcess::start(std::chrono::milliseconds{300});
    }
    ASSERT_TRUE(renderer);
    const pid_t pid = renderer->pid();
    ASSERT_TRUE(renderer->send(*datasheetRequest(sheet("FT-101"))));
    const PdfResult result = renderer->receive();
    EXPECT_EQ(result.failure, std::string(c.cause));
    EXPECT_TRUE(result.pdf.empty());
    EXPECT_FALSE(renderer->running());
    EXPECT_TRUE(reaped(pid));
  }
}

TEST_F(RendererProcessTest, TimeStoppedWithTheRendererIsNotCountedAsItsSilence) {
  // This process and its renderer stopped for 3 s (as ^Z stops a run) while the renderer takes
  // half a second to answer: 2 s of silence allowed, and the answer comes.
  std::unique_ptr<RendererProcess> renderer;
  {
    const Misbehaving misbehaving("slow");
    renderer = RendererProcess::start(std::chrono::milliseconds{2000});
  }
  ASSERT_TRUE(renderer);
  const pid_t self = ::getpid();
  const pid_t rendererPid = renderer->pid();
  const pid_t stopper = ::fork();
  ASSERT_GE(stopper, 0);
  if (stopper == 0) {
    ::usleep(100'000);
    ::kill(rendererPid, SIGSTOP);
    ::kill(self, SIGSTOP);
    ::sleep(3);
    ::kill(self, SIGCONT);
    ::kill(rendererPid, SIGCONT);
    ::_exit(0);
  }
  ASSERT_TRUE(renderer->send(*datasheetRequest(sheet("FT-101"))));
  EXPECT_EQ(renderer->receive().failure, "slow");
  EXPECT_TRUE(renderer->running());
  ASSERT_EQ(::waitpid(stopper, nullptr, 0), stopper);
}

TEST_F(RendererProcessTest, ARendererThatTakesNoRequestFailsItsSend) {
  std::unique_ptr<RendererProcess> renderer;
  {
    const Misbehaving misbehaving("hang");
    renderer = RendererProcess::start(std::chrono::milliseconds{300});
  }
  ASSERT_TRUE(renderer);
  const pid_t pid = renderer->pid();
  // More than the socket holds, to a renderer that reads no more.
  Datasheet large = sheet("FT-101");
  large.left[0].rows[0].cells[1] = std::string(std::size_t{16} << 20, 'x');
  EXPECT_FALSE(renderer->send(*datasheetRequest(large)));
  EXPECT_EQ(renderer->stop().failure, "the renderer stopped: it took no request for 300 ms");
  EXPECT_TRUE(reaped(pid));
}

TEST_F(RendererProcessTest, WhatIsNotARequestIsAnsweredOrEndsTheRenderer) {
  std::unique_ptr<RendererProcess> renderer = RendererProcess::start();
  ASSERT_TRUE(renderer);
  // A frame of a data sheet whose bytes are none: answered, and the renderer goes on.
  ASSERT_TRUE(renderer->send(frameHeader(RenderKind::datasheet, 3) + "abc"));
  EXPECT_EQ(renderer->receive().failure, "a malformed request");
  ASSERT_TRUE(renderer->send(*datasheetRequest(sheet("FT-101"))));
  EXPECT_EQ(renderer->receive().failure, std::nullopt);
  // A reply's frame is answered as no request.
  ASSERT_TRUE(renderer->send(frameHeader(RenderKind::pdf, 0)));
  EXPECT_EQ(renderer->receive().failure, "a malformed request");
  // A header that is none: the renderer cannot find the next frame, and ends.
  ASSERT_TRUE(renderer->send(std::string("\x09\0\0\0\0", 5)));
  EXPECT_EQ(renderer->receive().failure, "the renderer stopped: exited with status 71");
}

TEST_F(RendererProcessTest, ARendererHoldsItsSocketAndNothingElse) {
  // A descriptor of this process's that is not close-on-exec, and a signal it ignores.
  const int open = ::open("/proc/self/exe", O_RDONLY);
  ASSERT_GE(open, 0);
  ::signal(SIGHUP, SIG_IGN);
  PdfRenderer apart(RenderPlace::ownProcess);
  const pid_t pid = apart.rendererPid();
  ASSERT_GT(pid, 0);
  const std::filesystem::path proc = "/proc/" + std::to_string(pid);
  ASSERT_EQ(apart.datasheet(sheet("FT-101")).failure, std::nullopt);

  // Each descriptor by its number and what it is open on (a socket by its kind alone).
  const auto opened = [](const std::filesystem::path& link) {
    const std::string target = std::filesystem::read_symlink(link).string();
    return link.filename().string() + " " + (target.starts_with("socket:") ? "socket" : target);
  };
  std::set<std::string> held;
  for (const auto& entry : std::filesystem::directory_iterator(proc / "fd")) {
    held.insert(opened(entry.path()));
  }
  EXPECT_EQ(held, (std::set<std::string>{"0 socket", "1 /dev/null", opened("/proc/self/fd/2")}));
  std::ifstream comm(proc / "comm");
  std::string name;
  std::getline(comm, name);
  EXPECT_EQ(name, "orifice-render");
  // This program again, not a shell nor another.
  EXPECT_EQ(std::filesystem::read_symlink(proc / "exe"),
            std::filesystem::read_symlink("/proc/self/exe"));
  // This side's socket is not handed to the commands this process starts.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(entry.path().filename().string());
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (target.starts_with("socket:")) {
      EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << fd;
    }
  }
  // Ignored here, ignored there: a hang-up does not end it.
  ::kill(pid, SIGHUP);
  EXPECT_EQ(apart.datasheet(sheet("FT-102")).failure, std::nullopt);
  ::signal(SIGHUP, SIG_DFL);
  ::close(open);
}

TEST_F(RendererProcessTest, ARendererIsReapedWithItsRendererAndEndsWithItsParent) {
  pid_t pid = -1;
  {
    PdfRenderer apart(RenderPlace::ownProcess);
    pid = apart.rendererPid();
    ASSERT_GT(pid, 0);
  }
  EXPECT_TRUE(reaped(pid));

  // A parent that is killed: this process takes its orphans (a subreaper), so that the
  // renderer's end can be waited for.
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  std::array<int, 2> pipe{};
  ASSERT_EQ(::pipe(pipe.data()), 0);
  const pid_t parent = ::fork();
  ASSERT_GE(parent, 0);
  if (parent == 0) {
    PdfRenderer apart(RenderPlace::ownProcess);
    const pid_t renderer = apart.rendererPid();
    (void)!::write(pipe[1], &renderer, sizeof renderer);
    ::pause();
    ::_exit(0);
  }
  pid_t renderer = -1;
  ASSERT_EQ(::read(pipe[0], &renderer, sizeof renderer), static_cast<ssize_t>(sizeof renderer));
  ASSERT_GT(renderer, 0);
  ::kill(parent, SIGKILL);
  ASSERT_EQ(::waitpid(parent, nullptr, 0), parent);
  // Within ten seconds; a renderer left behind would keep the test waiting here.
  int status = 0;
  pid_t ended = 0;
  for (int k = 0; k < 1000 && ended == 0; ++k) {
    ended = ::waitpid(renderer, &status, WNOHANG);
    if (ended == 0) ::usleep(10000);
  }
  EXPECT_EQ(ended, renderer);
  ::prctl(PR_SET_CHILD_SUBREAPER, 0);
  ::close(pipe[0]);
  ::close(pipe[1]);
}

}  // namespace
}  // namespace print

int main(int argc, char** argv) {
  if (argc > 0 && std::string_view(argv[0]) == "orifice-render") {
    if (const char* how = std::getenv(print::kMisbehaviour)) print::misbehave(how);
  }
  print::serveIfRenderer(argc, argv);
  // AddressSanitizer's handler would make a renderer's SIGSEGV an abort of its own: the renderers
  // this test starts keep the signal's default action, as they have in a release build.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string options = std::string(sanitizer != nullptr ? sanitizer : "") + ":handle_segv=0";
  ::setenv("ASAN_OPTIONS", options.c_str(), 1);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
