// A shared object with the whole of liborifice.a in it, as a Python module would link it.
#include <orifice/orifice.hpp>

extern "C" int consumerColumnCount() {
  return static_cast<int>(orifice::columns().size());
}
