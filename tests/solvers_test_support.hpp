// Pieces shared by the solver tests: every input quantity of a state, the
// table of hostile input values and the test for a state that is no state.
#pragma once

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include <r717/special_values.hpp>

#include "fluid/table_layout.hpp"
#include "properties/refrigerant.hpp"
#include "solvers/input_pairs.hpp"

namespace solvers_test {

using Engine = RefrigerantProperties::Refrigerant<RefrigerantProperties::R717>;

using RefrigerantProperties::special_values::kNoSolution;
using RefrigerantProperties::special_values::kSeveralSolutions;
using RefrigerantProperties::special_values::kSignMismatch;

// A state and every input quantity of it, from the (p, x) accessors (the
// volume as the general grid gives it, which is what the solvers match).
// The members are named as the quantities of R717_INPUT_PAIRS.
struct Inputs {
    double p, x, T, Ts, dTsh, h, s, v;
};

inline Inputs inputsOf(const Engine& r, double p, double x) {
    const double T = r.T_px(p, x);
    const double Ts = r.Ts_px(p, x);
    return {p, x, T, Ts, T - Ts, r.h_px(p, x), r.s_px(p, x), r.v_px(p, x)};
}

// Values that no input should be: not numbers, infinities, absurd sizes,
// signed zeros, denormals, and the special results of the solvers fed back.
inline const std::vector<double>& hostileValues() {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    static const std::vector<double> v = {
        nan,     -nan,     inf,    -inf,   1e300,  -1e300,      DBL_MAX,     -DBL_MAX,
        0.0,     -0.0,     5e-324, -5e-324, 1e-310, 1e12,       -1e12,       1e5,
        -10.0,   10.0,     kNoSolution, kSeveralSolutions, kSignMismatch};
    return v;
}

// The failure marker, not a number, or no positive pressure.
inline bool isNoState(double p, double x) {
    return p == kNoSolution || x == kNoSolution || !std::isfinite(p) || !std::isfinite(x) ||
           !(p > 0);
}

}  // namespace solvers_test
