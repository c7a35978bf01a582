#include "platform/module_loader.hpp"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace platform {

ModuleLoad loadModule(std::string_view fromProgram, const char* entry, std::string_view what) {
  const std::string cannot = "cannot load " + std::string(what) + ": ";
  std::string path;
  if (fromProgram.starts_with('/')) {
    path = fromProgram;
  } else {
    std::array<char, 4096> self{};
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (length <= 0) return {nullptr, cannot + "/proc/self/exe: " + std::strerror(errno)};
    path.assign(self.data(), static_cast<std::size_t>(length));
    path.erase(path.rfind('/') + 1);
    path += fromProgram;
  }
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return {nullptr, cannot + ::dlerror()};
  void* found = ::dlsym(module, entry);
  if (found == nullptr) return {nullptr, cannot + path + ": no " + entry};
  return {found, std::nullopt};
}

}  // namespace platform
