#include "platform/write_all.hpp"

#include <cerrno>

#include "platform/posix_devices.hpp"

namespace platform {

int writeAll(ByteSink& sink, std::string_view bytes) {
  while (!bytes.empty()) {
    const WriteOutcome outcome = sink.write(bytes);
    if (outcome.taken == 0) return outcome.error != 0 ? outcome.error : EIO;
    bytes.remove_prefix(outcome.taken);
  }
  return 0;
}

int writeAll(int fd, std::string_view bytes) {
  FdSink sink(fd);
  return writeAll(sink, bytes);
}

}  // namespace platform
