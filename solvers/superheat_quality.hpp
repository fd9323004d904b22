// The stage of (p, dTsh): the quality on the isobar p at which the
// temperature stands dTsh above the dew temperature (below the bubble
// temperature when dTsh < 0) of min(p, PSEUDO). On the bilinear surfaces the
// isobar's temperature is linear in x within each cell, so the crossing is
// found by walking the row's columns outward from the saturation line, as
// the quality search starts next to it, and solving in the cell; in bicubic
// mode a few Newton steps follow from there. Where neither settles, the
// quality search x_pdTsh answers as before.
#pragma once

#include <cmath>

#include <r717/error_codes.hpp>
#include <r717/records.hpp>

#include "grid/grid.hpp"
#include "solvers/in_mode.hpp"

namespace RefrigerantProperties::two_input {

inline constexpr int kSuperheatNewtonSteps = 4;
inline constexpr double kSuperheatSettled = 1e-9;  // K

// The column of x on the normal columns (x a column's quality).
template <class F>
constexpr int normalColumnOf(double x) {
    return F::NX_SUB_EXTEND + int((x - F::XLGEN) * F::XINCGEN_RE + 0.5);
}

// The quality on row `row` at pressure fraction fp where the temperature is
// `target`, nearest the saturation line on the branch; NaN where it has
// none.
template <class F>
double crossingOnRow(int row, double fp, double target, bool subcooled) {
    const auto temperature = [&](int j) {
        return (1 - fp) * F::GEN[row][j][genIndex::T] + fp * F::GEN[row + 1][j][genIndex::T];
    };
    const int line = normalColumnOf<F>(subcooled ? 0.0 : 1.0);
    const int step = subcooled ? -1 : 1;
    const int end = subcooled ? 0 : F::NXGEN - 1;
    double tNear = temperature(line);
    for (int j = line; j != end; j += step) {
        const double tFar = temperature(j + step);
        const bool between =
            subcooled ? (tFar <= target && target <= tNear) : (tNear <= target && target <= tFar);
        if (between && tFar != tNear) {
            const double xNear = F::GEN[row][j][genIndex::x],
                         xFar = F::GEN[row][j + step][genIndex::x];
            return xNear + (target - tNear) / (tFar - tNear) * (xFar - xNear);
        }
        tNear = tFar;
    }
    return NAN;
}

// Newton's method in x on the bicubic isobar from a start near the root.
template <class F>
bool bicubicCrossing(double p, double target, double& x) {
    for (int step = 0; step < kSuperheatNewtonSteps; ++step) {
        const double miss = grid::genValue<F>(genIndex::T, p, x, false) - target;
        if (std::fabs(miss) <= kSuperheatSettled) return true;
        const double slope = grid::genDx<F>(genIndex::T, p, x, false);
        if (!(slope > 0)) return false;
        x -= miss / slope;
    }
    return std::fabs(grid::genValue<F>(genIndex::T, p, x, false) - target) <= kSuperheatSettled;
}

template <class F>
struct Stage_pdTsh {
    static pxProperties gen(const InMode<F>& r, double p, double dTsh, int& err) {
        const bool inTable = p >= F::PLGEN && p <= F::PUGEN && std::isfinite(dTsh) && dTsh != 0.0;
        if (inTable) {
            const bool subcooled = dTsh < 0.0;
            const double pr = p > F::PSEUDO ? F::PSEUDO : p;
            const double target = r.T_px(pr, subcooled ? 0.0 : 1.0) + dTsh;
            const int row = grid::genRow<F>(p);
            const double pS = F::GEN[row][0][genIndex::p], pN = F::GEN[row + 1][0][genIndex::p];
            double x = crossingOnRow<F>(row, (p - pS) / (pN - pS), target, subcooled);
            if (std::isfinite(x) && (r.bilinear || bicubicCrossing<F>(p, target, x))) {
                // As the quality search reports: 302 above PSEUDO, where the
                // dew and bubble temperatures are those of PSEUDO.
                err = p > F::PSEUDO ? ErrorFlagNum::outRange::outUpper::pout : 0;
                return {p, x};
            }
        }
        return {p, r.x_pdTsh(p, dTsh, err)};
    }
    static pxProperties sat(const InMode<F>& r, double p, double dTsh, int& err) {
        return gen(r, p, dTsh, err);
    }
};

}  // namespace RefrigerantProperties::two_input
