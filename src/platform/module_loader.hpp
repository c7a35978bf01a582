#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// ModuleLoad: the address of a module's entry function, or why the module could not be loaded.
struct [[nodiscard]] ModuleLoad {
  void* entry = nullptr;
  std::optional<std::string> failure;
};

/// loadModule: loads the shared object at `fromProgram`, a path relative to the folder of the
/// running program's own file (/proc/self/exe: never the environment or the working directory,
/// so that no setting makes the program load someone else's library), or an absolute path fixed
/// when the caller was built (the installed public API's, whose program is anyone's), with
/// every symbol bound now and none made global, and finds its function `entry`. The module is
/// never unloaded: the libraries it brings keep state of their own. Failures name `what`:
/// "cannot load the print engine: /usr/bin/../libexec/orifice/orifice-print.so: cannot open
/// shared object file: No such file or directory", "cannot load WHAT: PATH: no ENTRY", "cannot
/// load WHAT: /proc/self/exe: ...". The caller converts `entry` to the entry's function type
/// (POSIX keeps a function's address whole through void*).
ModuleLoad loadModule(std::string_view fromProgram, const char* entry, std::string_view what);

}  // namespace platform
