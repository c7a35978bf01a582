#include "print/engine_loader.hpp"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace print {

namespace {

// The module is found from the program's own file, never from the environment or the working
// directory, so that no setting can make the program load a library of someone else's.
EngineLoad load() {
  std::array<char, 4096> self{};
  const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
  if (length <= 0) {
    return {nullptr,
            "cannot load the print engine: /proc/self/exe: " + std::string(std::strerror(errno))};
  }
  std::string path(self.data(), static_cast<std::size_t>(length));
  path.erase(path.rfind('/') + 1);
  path += kPrintEngineModule;
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    return {nullptr, "cannot load the print engine: " + std::string(dlerror())};
  }
  using Entry = const PrintEngine* (*)();
  // POSIX guarantees that a function's address survives the round trip through void*.
  auto* entry = reinterpret_cast<Entry>(::dlsym(module, kPrintEngineEntry));
  if (entry == nullptr) {
    return {nullptr, "cannot load the print engine: " + path + ": no " + kPrintEngineEntry};
  }
  return {entry(), std::nullopt};
}

}  // namespace

EngineLoad loadPrintEngine() {
  // Loaded once and never unloaded: the libraries it brings keep state of their own.
  static const EngineLoad loaded = load();
  return loaded;
}

}  // namespace print
