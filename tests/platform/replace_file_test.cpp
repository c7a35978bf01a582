#include "platform/replace_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace platform {
namespace {

class ReplaceFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "replace-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd_, 0);
  }
  void TearDown() override {
    ::close(fd_);
    std::system(("rm -rf '" + folder_ + "'").c_str());
  }

  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  void put(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  // The names in the folder: no temporary file may stay behind.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    DIR* dir = ::opendir(folder_.c_str());
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") found.push_back(name);
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end());
    return found;
  }

  std::string folder_;
  int fd_ = -1;
};

TEST_F(ReplaceFileTest, TheNameHoldsTheNewBytesAndAnotherLinkKeepsTheOld) {
  put("report.pdf", "old bytes, longer than the new");
  ASSERT_EQ(::link(path("report.pdf").c_str(), path("other-link").c_str()), 0);
  for (const HeldName held : {HeldName::replace, HeldName::refuse}) {
    EXPECT_EQ(
        replaceFile(fd_, "report.pdf", "new", {.sync = held == HeldName::replace, .held = held}),
        std::nullopt);
    EXPECT_EQ(read("report.pdf"), "new");
  }
  EXPECT_EQ(read("other-link"), "old bytes, longer than the new");
  // A path from the current folder, as AT_FDCWD takes it: the new file stands beside the name.
  EXPECT_EQ(replaceFile(AT_FDCWD, path("made.prn"), "made", {}), std::nullopt);
  EXPECT_EQ(read("made.prn"), "made");
  EXPECT_EQ(names(), (std::vector<std::string>{"made.prn", "other-link", "report.pdf"}));
}

TEST_F(ReplaceFileTest, ANameHeldByOtherThanARegularFileIsRefusedOrReplacedAsAsked) {
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(path("folder").c_str(), 0700), 0);
  put("target", "target bytes");
  ASSERT_EQ(::symlink("target", path("link").c_str()), 0);
  const struct {
    const char* name;
    const char* kind;
  } kHeld[] = {
      {"fifo",   "a FIFO"         },
      {"folder", "a folder"       },
      {"link",   "a symbolic link"}
  };
  for (const auto& held : kHeld) {
    const std::optional<Failure> failure =
        replaceFile(fd_, held.name, "new", {.sync = false, .held = HeldName::refuse});
    ASSERT_TRUE(failure.has_value()) << held.name;
    EXPECT_EQ(failure->text(), "cannot write: the name is held by " + std::string(held.kind) +
                                   ", not a regular file");
  }
  EXPECT_EQ(read("target"), "target bytes");
  // Replacing puts a file in place of the link; what the link named stays as it was.
  EXPECT_EQ(replaceFile(fd_, "link", "new", {}), std::nullopt);
  struct stat link {};
  ASSERT_EQ(::lstat(path("link").c_str(), &link), 0);
  EXPECT_TRUE(S_ISREG(link.st_mode));
  EXPECT_EQ(read("link"), "new");
  EXPECT_EQ(read("target"), "target bytes");
  EXPECT_EQ(names(), (std::vector<std::string>{"fifo", "folder", "link", "target"}));
}

TEST_F(ReplaceFileTest, AFailurePartWayLeavesTheNameAsItWasAndNoNewFile) {
  put("report.pdf", "old");
  // A file-size limit below the new bytes: the write fails with EFBIG (SIGXFSZ ignored, as the
  // program ignores it).
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 4;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::optional<Failure> failure = replaceFile(fd_, "report.pdf", "longer than four", {});
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->what, "cannot write");
  EXPECT_EQ(failure->error, EFBIG);
  EXPECT_EQ(read("report.pdf"), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"report.pdf"});

  const std::optional<Failure> missing = replaceFile(fd_, "no-folder/report.pdf", "x", {});
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->text(), "cannot create: No such file or directory");
}

}  // namespace
}  // namespace platform
