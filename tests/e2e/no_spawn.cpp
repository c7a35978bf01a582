// Loaded with LD_PRELOAD in front of the C library: every posix_spawn fails with EAGAIN, as when
// the process limit is reached. posix_spawnp (lp) is left alone.
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawn(pid_t* /*pid*/, const char* /*path*/,
                           const posix_spawn_file_actions_t* /*actions*/,
                           const posix_spawnattr_t* /*attributes*/, char* const* /*argv*/,
                           char* const* /*environment*/) {
  return EAGAIN;
}
