// Range checks of the general grid, and the clamping helper `limit`.
//
// How to use: after a bilinear record call computeGenErrorFlag(p, x, ip, ix)
// with the cell of computeGenIndex; after a bicubic record
// computeGenErrorFlagBicubic; the derivative guards use
// computeGenErrorFlagUpdate, which also moves (p, x) onto the valid region.
// Codes: 302 pressure outside [PLGEN, PUGEN] or not a number; 303 quality
// outside its valid range, outside the table's columns or not a number;
// 501 two-phase (0 < x < 1); otherwise 0. Cell indices outside the table
// are clamped before any table read.
#pragma once

#include <cmath>

#include "properties/refrigerant.hpp"

namespace RefrigerantProperties {

// lo if lo > v, hi if v > hi, else v (a NaN v comes back unchanged).
inline double limit(double v, double lo, double hi) {
    if (lo > v) return lo;
    if (v > hi) return hi;
    return v;
}

namespace gridcore {

// ERR float indices.
inline constexpr int kErrXmin = 1;
inline constexpr int kErrXmax = 2;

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

}  // namespace gridcore

template <class Fluid>
int Refrigerant<Fluid>::computeGenErrorFlag(double p, double x, int ip, int ix) {
    using namespace gridcore;
    using ErrorFlagNum::outRange::outUpper::pout;
    using ErrorFlagNum::outRange::outUpper::xout;
    if (!pressureInRange<Fluid>(p)) return pout;
    if (!qualityInTable<Fluid>(x)) return xout;
    if (p < Fluid::PSEUDO) {
        const int r = errCellRow<Fluid>(ip);
        const int c = genCellColumn<Fluid>(ix);
        const double xa = Fluid::GEN[r][c][1];
        const double xb = Fluid::GEN[r][c + 1][1];
        const float* lo = Fluid::ERR[r];
        const float* hi = Fluid::ERR[r + 1];
        if (xa < lo[kErrXmin] || xa > lo[kErrXmax] || xb < hi[kErrXmin] || xb > hi[kErrXmax])
            return xout;
    }
    return twoPhaseOrOk(x);
}

template <class Fluid>
int Refrigerant<Fluid>::computeGenErrorFlagBicubic(double p, double x, int ip, int ix) {
    using namespace gridcore;
    using ErrorFlagNum::outRange::outUpper::pout;
    using ErrorFlagNum::outRange::outUpper::xout;
    if (!pressureInRange<Fluid>(p)) return pout;
    if (!qualityInTable<Fluid>(x)) return xout;
    if (p < Fluid::PSEUDO) {
        const int r = clampIndex(ip, 0, Fluid::NPGEN - 2);
        const int c = genCellColumn<Fluid>(ix);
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
                return xout;
        }
    }
    return twoPhaseOrOk(x);
}

template <class Fluid>
int Refrigerant<Fluid>::computeGenErrorFlagUpdate(double& p, double& x, int ip, int ix) {
    using namespace gridcore;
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
    if (p < Fluid::PSEUDO) {
        // Bounds of the two ERR rows of the cell, linear in p.
        const int r = errCellRow<Fluid>(ip);
        const int c = genCellColumn<Fluid>(ix);
        const double p0 = Fluid::GEN[r][c][0];
        const double p1 = Fluid::GEN[r + 1][c][0];
        const float* e0 = Fluid::ERR[r];
        const float* e1 = Fluid::ERR[r + 1];
        const double xmin0 = e0[kErrXmin], xmin1 = e1[kErrXmin];
        const double xmax0 = e0[kErrXmax], xmax1 = e1[kErrXmax];
        const double xminP = xmin1 + (xmin0 - xmin1) / (p0 - p1) * (p - p1);
        const double xmaxP = xmax1 + (xmax0 - xmax1) / (p0 - p1) * (p - p1);
        if (x < xminP) {
            x = xminP;
            return xout;
        }
        if (x > xmaxP) {
            x = xmaxP;
            return xout;
        }
    } else {
        if (x < Fluid::XLGEN) {
            x = Fluid::XLGEN;
            return xout;
        }
        if (x > Fluid::XUGEN) {
            x = Fluid::XUGEN;
            return xout;
        }
    }
    if (std::isnan(x)) return xout;  // never moved: no nearest valid quality
    return twoPhaseOrOk(x);
}

}  // namespace RefrigerantProperties
