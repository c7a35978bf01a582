#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "print_boundary/print_engine.hpp"

namespace print {

/// kPrintEngineModule: where the module stands, relative to the folder of the running program
/// (bin/ of an installation, src/ or tests/ of a build tree, which mirrors it); in the installed
/// public API's archive (cmake/api.cmake), its absolute installed path.
inline constexpr std::string_view kPrintEngineModule = ORIFICE_PRINT_MODULE;

/// EngineLoad: the engine, or why it could not be loaded ("cannot load the print engine:
/// /usr/lib/.../orifice-print.so: cannot open shared object file: ...").
struct [[nodiscard]] EngineLoad {
  const PrintEngine* engine = nullptr;
  std::optional<std::string> failure;
};

/// loadPrintEngine: loads the module beside the running program once per process and keeps it
/// loaded; later calls answer the first call's result. Thread-safe.
EngineLoad loadPrintEngine();

}  // namespace print
