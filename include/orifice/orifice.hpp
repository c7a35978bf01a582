// orifice/orifice.hpp: the public API of orifice, the sizing and rating of ISO 5167 flow
// elements: a case in SI units and its fluid (orifice/case.hpp), solving it (orifice/solve.hpp)
// to figures, findings and failures (orifice/result.hpp), the columns of `orifice batch`
// (orifice/columns.hpp), rows of cells solved as batch solves them (orifice/table.hpp) and the
// data sheet of a case or a row as a PDF (orifice/datasheet.hpp).
//
// Failure policy: no function throws (std::bad_alloc aside). A case without a valid solution
// is an ordinary result that says why; there is no global mutable state, and every function may
// be called on any thread. The library is static and position-independent, with no ABI
// promise: link it as `orifice::orifice` (CMake: find_package(orifice)) or `pkg-config orifice`.

#pragma once

#include "orifice/case.hpp"       // IWYU pragma: export
#include "orifice/columns.hpp"    // IWYU pragma: export
#include "orifice/datasheet.hpp"  // IWYU pragma: export
#include "orifice/result.hpp"     // IWYU pragma: export
#include "orifice/solve.hpp"      // IWYU pragma: export
#include "orifice/table.hpp"      // IWYU pragma: export
