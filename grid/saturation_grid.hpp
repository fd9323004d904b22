// Saturation-grid lookup, values and derivatives.
//
// How to use: satValue<Fluid>(k, p, x, bilinearMode) answers SAT property k
// (2 .. 16) with p above PSEUDO taken at PSEUDO; satDx / satDp are guarded
// like the general-grid derivatives (the check runs on the saturation cell,
// whose rows are the general rows 0 .. 861). Records: satCell, then
// cellFrame and satFractions once, then per property cornersOf + bilinear;
// satRangeCode gives the code.
#pragma once

#include <cmath>

#include "grid/derivative_guard.hpp"
#include "grid/general_grid.hpp"
#include "grid/range_checks.hpp"

namespace RefrigerantProperties::grid {

// Row of the saturation cell holding p, 0 .. NPSAT - 2; NaN gives 0.
// logOfP() gives log(p); it is called at most once, and only for p in range.
template <class Fluid, class LogOfP>
inline int satRowWith(double p, LogOfP logOfP) {
    using F = Fluid;
    constexpr int kLastCell = F::NPSAT - 2;
    if (!(p >= F::PLSAT)) return 0;
    if (F::PINCSAT * p >= F::PUSAT) return kLastCell;
    const int r = static_cast<int>((logOfP() - F::logPLSAT) * F::logPsat_RE);
    return r < kLastCell ? r : kLastCell;
}

template <class Fluid>
inline int satRow(double p) {
    return satRowWith<Fluid>(p, [p] { return std::log(p); });
}

// Column of the saturation cell holding x, 0 .. NXSAT - 2; NaN gives 0.
template <class Fluid>
inline int satColumn(double x) {
    using F = Fluid;
    constexpr int kLastCell = F::NXSAT - 2;
    if (!(x >= F::XLSAT)) return 0;
    if (x >= F::XUSAT - F::XINCSAT) return kLastCell;
    const int c = static_cast<int>((x - F::XLSAT) * F::XINCSAT_RE);
    return c < kLastCell ? c : kLastCell;
}

template <class Fluid>
constexpr double satPressure(double p) {
    return p > Fluid::PSEUDO ? Fluid::PSEUDO : p;
}

// A cell of the saturation grid (or of the concentration grid, which has
// the same nodes): its south row and its west column.
struct SatCell {
    int ip, ix;
};

template <class Fluid>
inline SatCell satCell(double p, double x) {
    return {satRow<Fluid>(p), satColumn<Fluid>(x)};
}

// The record fractions of (p, x) in the saturation cell framed by f: p above
// PSEUDO taken at PSEUDO, the quality fraction limited to the cell.
template <class Fluid>
inline Fractions satFractions(const CellFrame& f, double p, double x) {
    const double pe = satPressure<Fluid>(p);
    const double fx = (x - f.xWest) * Fluid::XINCSAT_RE;
    const double fp = (pe - f.pSouth) / (f.pNorth - f.pSouth);
    return {limit(fx, 0.0, 1.0), fp};
}

// Property k on column 0 of the rows r and r + 1 of a row-interpolating grid
// (SAT or CON), with the two row pressures.
struct RowPair {
    double south, north, pSouth, pNorth;
};

template <class Table>
inline RowPair rowPairOf(const Table& table, int k, int r) {
    return {table[r][0][k], table[r + 1][0][k], table[r][0][0], table[r + 1][0][0]};
}

// Linear in p between the two rows.
inline double rowInterpolation(const RowPair& r, double p) {
    const double d = (p - r.pSouth) / (r.pNorth - r.pSouth);
    return r.north * d + r.south * (1 - d);
}

// Bilinear SAT property k at pe (limited to PSEUDO) in saturation row r.
template <class Fluid>
inline double satBilinearValueInRow(int k, double pe, int r) {
    return rowInterpolation(rowPairOf(Fluid::SAT, k, r), pe);
}

template <class Fluid>
inline double satBilinearValue(int k, double pe) {
    return satBilinearValueInRow<Fluid>(k, pe, satRow<Fluid>(pe));
}

// Bicubic value or derivative of SAT property k at (pe, x), pe already
// limited to PSEUDO; the evaluation point's x is limited to [XLSAT, XUSAT].
template <class Fluid, Surface S>
inline void satPointWeights(double pe, double x, bicubic::NodeWeights& w) {
    const bicubic::StencilCell cell = bicubic::satBicubicCell<Fluid>(pe, x);
    bicubic::satStyleWeights<S>(Fluid::SAT, cell.r, cell.c, pe,
                                limit(x, Fluid::XLSAT, Fluid::XUSAT), w);
}

// Bicubic SAT properties kLiquid at x = 0 and kVapour at x = 1, at pe
// already limited to PSEUDO. On the first and the last column of the grid
// every column weight is 0 except the one of the line itself, which is 1:
// the surface there is the cubic in p through that column's nodes. So both
// come from one set of row weights (a row has one pressure in all its
// columns) and four nodes each, bit for bit the dot products of satBicubic
// (the terms left out are signed zeros).
struct LineValues {
    double liquid, vapour;
};

template <class Fluid>
inline LineValues satBicubicLineValues(int kLiquid, int kVapour, double pe) {
    using namespace bicubic;
    constexpr int kLastColumn = Fluid::NXSAT - 1;
    const int r = satBicubicCell<Fluid>(pe, Fluid::XLSAT).r;  // the row depends on pe alone
    const StencilLines rows = stencilLines(r, Fluid::NPSAT);
    double P[kLines], a[kLines];
    for (int i = 0; i < kLines; ++i) P[i] = static_cast<double>(Fluid::SAT[rows.index[i]][0][0]);
    lineWeights<false>(P, sideOf(r, Fluid::NPSAT), (pe - P[kFirst]) / (P[kSecond] - P[kFirst]), a);
    LineValues out{0.0, 0.0};
    for (int i = 0; i < kLines; ++i) {
        const auto& row = Fluid::SAT[rows.index[i]];
        out.liquid += a[i] * static_cast<double>(row[0][kLiquid]);
        out.vapour += a[i] * static_cast<double>(row[kLastColumn][kVapour]);
    }
    return out;
}

template <class Fluid, Surface S>
[[gnu::noinline]] double satBicubic(int k, double pe, double x) {
    bicubic::NodeWeights w;
    satPointWeights<Fluid, S>(pe, x, w);
    return w.dot(k);
}

// The saturation grid as a surface for the derivative guard.
template <class F>
struct SatSurface {
    using Fluid = F;
    using Cell = SatCell;

    static constexpr double pressure(double p) { return satPressure<F>(p); }
    static Cell locate(double pe, double x) { return satCell<F>(pe, x); }

    template <Surface S>
    static double bicubicAt(int k, double pe, double x) {
        return satBicubic<F, S>(k, pe, x);
    }

    // The bilinear surface is linear in p along column 0 and flat in x.
    template <Surface S>
    static double bilinearIn(int k, double, double, const Cell& cell) {
        if constexpr (S == Surface::Dx) {
            return 0.0;
        } else {
            const RowPair r = rowPairOf(F::SAT, k, cell.ip);
            return (r.north - r.south) / (r.pNorth - r.pSouth);
        }
    }
};

template <class Fluid>
double satValue(int k, double p, double x, bool bilinearMode) {
    const double pe = satPressure<Fluid>(p);
    if (!bilinearMode) return satBicubic<Fluid, Surface::Value>(k, pe, x);
    return satBilinearValue<Fluid>(k, pe);
}

template <class Fluid>
double satDx(int k, double p, double x, bool bilinearMode) {
    return guardedDerivative<SatSurface<Fluid>, Surface::Dx>(k, p, x, bilinearMode);
}

template <class Fluid>
double satDp(int k, double p, double x, bool bilinearMode) {
    return guardedDerivative<SatSurface<Fluid>, Surface::Dp>(k, p, x, bilinearMode);
}

template <class Fluid>
double satChange(int k, double p, double x, double dp, double dx, bool bilinearMode) {
    return firstOrderChange<SatSurface<Fluid>>(k, p, x, dp, dx, bilinearMode);
}

// The code of a saturation value: the properties depend on pressure alone.
template <class Fluid>
constexpr int satRangeCode(double p) {
    return p >= Fluid::PLSAT && p <= Fluid::PSEUDO ? 0 : ErrorFlagNum::outRange::outUpper::pout;
}

// The code of a saturation record at the caller's (p, x): pressures above
// PSEUDO are answered at PSEUDO, which holds up to the general grid's top
// row; beyond it, and for a pressure or quality that is not a number, the
// state is out of range as in the general records.
template <class Fluid>
int satRecordCode(double p, double x) {
    using ErrorFlagNum::outRange::outUpper::pout;
    using ErrorFlagNum::outRange::outUpper::xout;
    if (!(p <= Fluid::PUGEN)) return pout;
    if (std::isnan(x)) return xout;
    return satRangeCode<Fluid>(satPressure<Fluid>(p));
}

}  // namespace RefrigerantProperties::grid
