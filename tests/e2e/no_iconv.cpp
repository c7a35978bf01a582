// Loaded with LD_PRELOAD in front of the C library: every iconv_open fails with EINVAL, as on a
// system without the CP932 conversion module.
#include <iconv.h>

#include <cerrno>

extern "C" iconv_t iconv_open(const char* /*toCode*/, const char* /*fromCode*/) {
  errno = EINVAL;
  return reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
}
