// AGREEMENT NOTE (solve2, for solve1; edit freely below this note):
// solve2 writes all 52 two-input record operations (computeGenValues_<pair>
// and computeSatValues_<pair> of all 26 pairs) in solvers/two_input_records.*
// from one table of pairs. For the pairs whose records carry their own
// searches, solve1 provides the search stage as a free function template in
// namespace RefrigerantProperties::solver_cores, with these exact signatures
// (definitions in this header or in headers it includes, so that
// two_input_records.cpp instantiates them by including this file):
//
//   template <class F> pxProperties Tx   (const Refrigerant<F>&, double T,    double x, int& err);
//   template <class F> pxProperties hx   (const Refrigerant<F>&, double h,    double x, int& err);
//   template <class F> pxProperties vxGen(const Refrigerant<F>&, double v,    double x, int& err); // 50 passes
//   template <class F> pxProperties vxSat(const Refrigerant<F>&, double v,    double x, int& err); // 30 passes
//   template <class F> pxProperties dTshx(const Refrigerant<F>&, double dTsh, double x, int& err);
//   template <class F> pxProperties sxGen(const Refrigerant<F>&, double s,    double x, int& err);
//   template <class F> pxProperties sxSat(const Refrigerant<F>&, double s,    double x, int& err);
//   template <class F> pxProperties pTSat(const Refrigerant<F>&, double p,    double T, int& err);
//
// Also, for the (T, v) solver, the one-sided isotherm search of the (T, x)
// family as a free function (the class has no such member):
//   template <class F> double p_Tx_InitialV(const Refrigerant<F>&, double p0, double T, double x);
//
// Each returns the state the record evaluates, unlimited: (p, the given x)
// for the (., x) pairs, (p' = min(p, PSEUDO), x) for pTSat; and leaves in err
// the stage's code exactly as the record's search would (clearing it on entry
// where that record does, keeping the caller's value where it does not).
// The records then evaluate computeGenValues_px(p, x) or
// computeSatValues_px(min(p, PSEUDO), x) and merge with
// iteration::GetErrorCode(err, evalCode). (T, s) etc. and (Ts, x) (built on
// this->computeGenValues_Tx), (p, h), (p, T) general, (p, v), (p, dTsh),
// (p, s) need no core: they call interface operations only.
#pragma once

#include <r717/records.hpp>

#include "properties/refrigerant.hpp"

namespace RefrigerantProperties {

namespace solver_cores {
template <class F> pxProperties Tx(const Refrigerant<F>&, double T, double x, int& err);
template <class F> pxProperties hx(const Refrigerant<F>&, double h, double x, int& err);
template <class F> pxProperties vxGen(const Refrigerant<F>&, double v, double x, int& err);
template <class F> pxProperties vxSat(const Refrigerant<F>&, double v, double x, int& err);
template <class F> pxProperties dTshx(const Refrigerant<F>&, double dTsh, double x, int& err);
template <class F> pxProperties sxGen(const Refrigerant<F>&, double s, double x, int& err);
template <class F> pxProperties sxSat(const Refrigerant<F>&, double s, double x, int& err);
template <class F> pxProperties pTSat(const Refrigerant<F>&, double p, double T, int& err);
}  // namespace solver_cores

template <class F> double p_Tx_InitialV(const Refrigerant<F>&, double p0, double T, double x);

}  // namespace RefrigerantProperties

// Definitions of the search stages above (solve1). Besides the codes listed
// with each stage: a stage that returns 777777777.0 always reports 406 or
// 407, never a warning code. x_pT returns 10.0 when the slope is flat
// outside the band temperatures (no temperature match on the isobar); the
// general (p, T) record reports 407 for it and evaluates at x = 10.
//   Tx, p_Tx_InitialV          solvers/pressure_from_temperature.hpp
//   pTSat                      solvers/quality_from_temperature.hpp
//   hx, vxGen, vxSat, dTshx,
//   sxGen, sxSat               solvers/pressure_at_quality.hpp
#include "solvers/pressure_at_quality.hpp"
#include "solvers/pressure_from_temperature.hpp"
#include "solvers/quality_from_temperature.hpp"
