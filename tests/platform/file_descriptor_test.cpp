#include "platform/file_descriptor.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {
namespace {

bool isOpen(int fd) {
  return ::fcntl(fd, F_GETFD) != -1;
}

TEST(FileDescriptor, OneOwnerClosesOnceWhereverTheDescriptorMoves) {
  int fd = -1;
  {
    FileDescriptor first(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    fd = first.get();
    ASSERT_TRUE(first.valid());
    FileDescriptor second(std::move(first));
    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move): it owns nothing
    EXPECT_FALSE(first.valid());
    FileDescriptor third;
    third = std::move(second);
    EXPECT_EQ(third.get(), fd);
    EXPECT_TRUE(isOpen(fd));
  }
  EXPECT_FALSE(isOpen(fd));

  FileDescriptor replaced(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  const int old = replaced.get();
  replaced = FileDescriptor(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  EXPECT_FALSE(isOpen(old) && old != replaced.get());  // the one it held was closed

  FileDescriptor kept(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  const int released = kept.release();
  EXPECT_FALSE(kept.valid());
  EXPECT_TRUE(isOpen(released));
  ::close(released);
}

TEST(FileDescriptor, CloseTellsTheErrnoAndLeavesNothingToCloseAgain) {
  FileDescriptor file(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  EXPECT_EQ(file.close(), 0);
  EXPECT_FALSE(file.valid());
  EXPECT_EQ(file.close(), 0);
  FileDescriptor stale(1000000);  // a number that no descriptor has
  EXPECT_EQ(stale.close(), EBADF);
}

}  // namespace
}  // namespace platform
