#pragma once

#include <string_view>

#include "platform/devices.hpp"

namespace platform {

/// writeAll: writes every byte of `bytes` to `sink`, going on after each partial write; 0, or
/// the errno of the refusal (EIO for a sink that simply stopped taking).
[[nodiscard]] int writeAll(ByteSink& sink, std::string_view bytes);

/// writeAll: the same to a file descriptor (FdSink: interruptions retried, an O_NONBLOCK
/// descriptor waited for).
[[nodiscard]] int writeAll(int fd, std::string_view bytes);

}  // namespace platform
