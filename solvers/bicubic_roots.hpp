// The states of the bicubic surfaces from the bilinear roots of a pair's
// two inputs: Newton steps in (p, x) from each root, and a root that the
// steps leave just outside the valid region moved onto its edge.
#pragma once

#include <cmath>

#include <r717/error_codes.hpp>
#include <r717/records.hpp>

#include "grid/range_checks.hpp"
#include "solvers/pair_quantities.hpp"
#include "solvers/robust_search.hpp"

namespace RefrigerantProperties::inverse {

// A few Newton steps in (p, x) on the bicubic surfaces from a bilinear
// root; false where they do not settle on both inputs.
inline constexpr int kBicubicSteps = 6;

template <class F>
bool bicubicPolish(robust::PairQuantities q, double a, double b, double& p, double& x) {
    for (int step = 0; step < kBicubicSteps; ++step) {
        const robust::Sensitivity sa = robust::sensitivityOf<F>(q.a, p, x, false);
        const robust::Sensitivity sb = robust::sensitivityOf<F>(q.b, p, x, false);
        const double ra = sa.value - a, rb = sb.value - b;
        if (robust::withinTolerance(q.a, sa.value, a) &&
            robust::withinTolerance(q.b, sb.value, b) &&
            std::fabs(ra) <= 1e-3 * std::fabs(a) * robust::toleranceOf(q.a).relative + 1e-6 &&
            std::fabs(rb) <= 1e-3 * std::fabs(b) * robust::toleranceOf(q.b).relative + 1e-6)
            return true;
        const double det = sa.dp * sb.dx - sa.dx * sb.dp;
        if (!(std::fabs(det) > 0) || !std::isfinite(det)) break;
        p -= (ra * sb.dx - rb * sa.dx) / det;
        x -= (rb * sa.dp - ra * sb.dp) / det;
        if (!(p > 0) || !std::isfinite(x)) return false;
    }
    return std::isfinite(p) && std::isfinite(x) && robust::reproduces<F>(q, a, b, p, x, false);
}

// A root on an edge of the valid region that the Newton steps left by a
// hair: its point on the table's edges, or below PSEUDO on the row's
// quality bounds, where that serves as well.
template <class F>
void ontoEdge(robust::PairQuantities q, double a, double b, double& p, double& x, int& code) {
    const double pt = limit(p, F::PLGEN, F::PUGEN);
    const pxProperties edges[] = {{pt, limit(x, F::XLGEN_EXTEND, F::XUGEN_EXTEND)},
                                  robust::bounded<F>(p, x)};
    for (const pxProperties& e : edges)
        if (robust::isSolution<F>(q, a, b, e.p, e.x, false)) {
            p = e.p, x = e.x;
            code = 0;
            return;
        }
}

struct BicubicRoot {
    bool found;  // the bicubic surfaces give back both inputs there
    double p, x;
    bool valid;  // inside the valid region
};

inline bool validCode(int code) {
    return code == 0 || code == ErrorFlagNum::NoDefinition::twoPhaseNoDefinition;
}

// The state of the bicubic surfaces near the bilinear root (p, x).
template <class F>
BicubicRoot bicubicRoot(robust::PairQuantities q, double a, double b, double p, double x) {
    if (!bicubicPolish<F>(q, a, b, p, x)) return {false, p, x, false};
    int code = robust::rangeCode<F>(p, x, false);
    if (!validCode(code)) ontoEdge<F>(q, a, b, p, x, code);
    return {true, p, x, validCode(code)};
}

}  // namespace RefrigerantProperties::inverse
