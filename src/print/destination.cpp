#include "print/destination.hpp"

#include "print/engine_loader.hpp"

namespace print {

Destination queryDestination(std::chrono::milliseconds limit) {
  const EngineLoad load = loadPrintEngine();
  // Without the engine nothing can be asked, and a raw job needs none of it.
  if (load.engine == nullptr) return {};
  return load.engine->askScheduler(limit);
}

}  // namespace print
