#include "print/destination.hpp"

#include "print/print_engine.hpp"

namespace print {

DestinationAnswer queryDestination() {
  const EngineLoad load = loadPrintEngine();
  if (load.engine == nullptr) return {{}, load.failure};
  return {load.engine->askScheduler(), std::nullopt};
}

}  // namespace print
