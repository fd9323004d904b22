// Range checks of the general grid, and the clamping helper `limit`.
//
// How to use: after a bilinear record call genRecordCode(p, x, cell) with the
// cell of genCell; after a bicubic record genStencilCode; the derivative
// guards use genRangeUpdate, which also moves (p, x) onto the valid region.
// Codes: 302 pressure outside [PLGEN, PUGEN] or not a number; 303 quality
// outside its valid range, outside the table's columns or not a number;
// 501 two-phase (0 < x < 1); otherwise 0. Cell indices outside the table
// are clamped before any table read.
#pragma once

#include <cmath>

#include <r717/error_codes.hpp>

#include "fluid/table_layout.hpp"
#include "grid/cell_bits.hpp"

namespace RefrigerantProperties {

// lo if lo > v, hi if v > hi, else v (a NaN v comes back unchanged).
inline double limit(double v, double lo, double hi) {
    if (lo > v) return lo;
    if (v > hi) return hi;
    return v;
}

namespace grid {

// ERR float slots.
inline constexpr int kErrXmin = errIndex::xmin;
inline constexpr int kErrXmax = errIndex::xmax;

// Codes after which a derivative guard bounds its result by the derivative
// at the moved state.
constexpr bool isRangeCode(int e) {
    using namespace ErrorFlagNum::outRange;
    return e == outUpper::Tout || e == outUpper::pout || e == outUpper::xout ||
           e == outUpper::Tsout || e == outLower::Ttriple;
}

constexpr int clampIndex(int i, int lo, int hi) { return i < lo ? lo : (i > hi ? hi : i); }

// Rows with an ERR row start at 0; a cell below PSEUDO has its two rows there.
template <class Fluid>
constexpr int errCellRow(int ip) {
    return clampIndex(ip, 0, Fluid::NPSAT - 2);
}

template <class Fluid>
constexpr int genCellColumn(int ix) {
    return clampIndex(ix, 0, Fluid::NXGEN - 2);
}

// The pressure check shared by the three general checks: NaN is out of range.
template <class Fluid>
constexpr bool pressureInRange(double p) {
    return p >= Fluid::PLGEN && p <= Fluid::PUGEN;
}

// The quality lies on the table's columns (NaN does not).
template <class Fluid>
constexpr bool qualityInTable(double x) {
    return x >= Fluid::XLGEN_EXTEND && x <= Fluid::XUGEN_EXTEND;
}

constexpr int twoPhaseOrOk(double x) {
    return (0 < x && x < 1) ? ErrorFlagNum::NoDefinition::twoPhaseNoDefinition : 0;
}

// The order of the non-updating checks: pressure, quality on the table's
// columns, below PSEUDO the cell's columns against the ERR bounds
// (cellOutside()), then two-phase.
template <class Fluid, class CellOutside>
int genRangeCode(double p, double x, CellOutside cellOutside) {
    using ErrorFlagNum::outRange::outUpper::pout;
    using ErrorFlagNum::outRange::outUpper::xout;
    if (!pressureInRange<Fluid>(p)) return pout;
    if (!qualityInTable<Fluid>(x)) return xout;
    if (p < Fluid::PSEUDO && cellOutside()) return xout;
    return twoPhaseOrOk(x);
}

// The updating check: a state outside the valid region is moved onto its
// edge (only p when the pressure is out of range). Below PSEUDO the quality
// bounds are those of the cell's two ERR rows, linear in p; at and above it
// the normal columns.
template <class Fluid>
inline int genRangeUpdate(double& p, double& x, int ip, int ix) {
    using ErrorFlagNum::outRange::outUpper::pout;
    using ErrorFlagNum::outRange::outUpper::xout;
    if (p < Fluid::PLGEN) {
        p = Fluid::PLGEN;
        return pout;
    }
    if (p > Fluid::PUGEN) {
        p = Fluid::PUGEN;
        return pout;
    }
    if (std::isnan(p)) return pout;  // no nearest valid pressure: left as it is
    double lo = Fluid::XLGEN, hi = Fluid::XUGEN;
    if (p < Fluid::PSEUDO) {
        const int r = errCellRow<Fluid>(ip);
        const int c = genCellColumn<Fluid>(ix);
        const double p0 = Fluid::GEN[r][c][0];
        const double p1 = Fluid::GEN[r + 1][c][0];
        const float* e0 = Fluid::ERR[r];
        const float* e1 = Fluid::ERR[r + 1];
        auto atP = [&](int bound) {
            const double b0 = e0[bound], b1 = e1[bound];
            return b1 + (b0 - b1) / (p0 - p1) * (p - p1);
        };
        lo = atP(kErrXmin);
        hi = atP(kErrXmax);
    }
    if (x < lo) {
        x = lo;
        return xout;
    }
    if (x > hi) {
        x = hi;
        return xout;
    }
    if (std::isnan(x)) return xout;  // never moved: no nearest valid quality
    return twoPhaseOrOk(x);
}

// The code of a bilinear record in the cell (ip, ix): the cell's south-west
// column against the bounds of its own row and its north-east column against
// the bounds of its own row.
template <class Fluid>
int genRecordCode(double p, double x, int ip, int ix) {
    return genRangeCode<Fluid>(p, x, [=] {
        const int r = errCellRow<Fluid>(ip);
        const int c = genCellColumn<Fluid>(ix);
        const double xa = Fluid::GEN[r][c][1];
        const double xb = Fluid::GEN[r][c + 1][1];
        const float* lo = Fluid::ERR[r];
        const float* hi = Fluid::ERR[r + 1];
        return xa < lo[kErrXmin] || xa > lo[kErrXmax] || xb < hi[kErrXmin] || xb > hi[kErrXmax];
    });
}

// The stencil of the cell (r, c) (clamped) reaches outside the quality
// bounds: its outer columns against the bounds of every stencil row that has
// an ERR row.
template <class Fluid>
bool stencilOutsideBounds(int r, int c) {
    // The stencil spans columns c - 1 .. c + 2; a missing column is not tested.
    const bool hasLeft = c >= 1;
    const bool hasRight = c + 2 <= Fluid::NXGEN - 1;
    const double xl = hasLeft ? Fluid::GEN[r][c - 1][1] : 0.0;
    const double xr = hasRight ? Fluid::GEN[r][c + 2][1] : 0.0;
    const int first = r - 1 > 0 ? r - 1 : 0;
    const int last = r + 2 < Fluid::NPSAT - 1 ? r + 2 : Fluid::NPSAT - 1;
    for (int row = first; row <= last; ++row) {
        if ((hasLeft && Fluid::ERR[row][kErrXmin] > xl) ||
            (hasRight && xr > Fluid::ERR[row][kErrXmax]))
            return true;
    }
    return false;
}

// stencilOutsideBounds of every cell, found once on first use.
template <class Fluid>
bool stencilOutsideBoundsCell(int r, int c) {
    static const CellBits<Fluid::NPGEN - 1, Fluid::NXGEN - 1> cells(
        [](int i, int j) { return stencilOutsideBounds<Fluid>(i, j); });
    return cells(r, c);
}

// The code of a bicubic record in the cell (ip, ix), by stencilOutsideBounds.
template <class Fluid>
int genStencilCode(double p, double x, int ip, int ix) {
    return genRangeCode<Fluid>(p, x, [=] {
        return stencilOutsideBoundsCell<Fluid>(clampIndex(ip, 0, Fluid::NPGEN - 2),
                                               genCellColumn<Fluid>(ix));
    });
}

}  // namespace grid

}  // namespace RefrigerantProperties
