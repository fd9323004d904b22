// The search stages of the record operations whose pair has no solver of
// its own in the interface: (T, x), (h, x), (v, x), (dTsh, x), (s, x) and the
// saturation record of (p, T). Each returns the state the record evaluates,
// unlimited: (p, the given x) for the (., x) pairs, (p' = min(p, PSEUDO), x)
// for pTSat; and leaves in err the stage's code exactly as the record's
// search does (clearing it on entry where that record does, keeping the
// caller's value where it does not). The records in
// solvers/two_input_records.hpp evaluate the state and merge the codes.
//
// A stage that returns 777777777.0 always reports 406 or 407, never a
// warning code.
#pragma once

#include <r717/records.hpp>

#include "properties/refrigerant.hpp"
#include "solvers/in_mode.hpp"

namespace RefrigerantProperties::solver_cores {
template <class F> pxProperties Tx(const InMode<F>&, double T, double x, int& err);
template <class F> pxProperties hx(const InMode<F>&, double h, double x, int& err);
template <class F> pxProperties vxGen(const InMode<F>&, double v, double x, int& err); // 50 passes
template <class F> pxProperties vxSat(const InMode<F>&, double v, double x, int& err); // 30 passes
template <class F> pxProperties dTshx(const InMode<F>&, double dTsh, double x, int& err);
template <class F> pxProperties sxGen(const InMode<F>&, double s, double x, int& err);
template <class F> pxProperties sxSat(const InMode<F>&, double s, double x, int& err);
template <class F> pxProperties pTSat(const InMode<F>&, double p, double T, int& err);
}  // namespace RefrigerantProperties::solver_cores

// Definitions:
//   Tx                         solvers/pressure_from_temperature.hpp
//   pTSat                      solvers/quality_from_temperature.hpp
//   hx, vxGen, vxSat, dTshx,
//   sxGen, sxSat               solvers/pressure_at_quality.hpp
#include "solvers/pressure_at_quality.hpp"
#include "solvers/pressure_from_temperature.hpp"
#include "solvers/quality_from_temperature.hpp"
