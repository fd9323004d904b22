// Saturation-grid lookup, values and derivatives.
//
// How to use: FSatPro_PX(k, p, x) answers SAT property k (2 .. 16) with p
// above PSEUDO taken at PSEUDO; Dp/DxFSatPro_PX are guarded like the
// general-grid derivatives (the check runs on the saturation cell, whose
// rows are the general rows 0 .. 861). Records: computeSatIndex, then
// getSatSWCornerPXValue and computeSatFrac once, then per property
// getSatGridPointValues + bilinear; computeSatErrorFlag gives the code.
// Mode-explicit forms take bilinearMode (Use_bilinear read once by the
// public operation); the forms without it read Use_bilinear.
#pragma once

#include <cmath>

#include "grid/general_derivatives.hpp"
#include "grid/general_grid.hpp"
#include "grid/range_checks.hpp"

namespace RefrigerantProperties {
namespace gridcore {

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

// Fills the single-property buffer of a row-interpolating grid (SAT or
// CON): column 0 of the cell's two rows, elements 1 and 3 zero.
template <class Table>
inline void fillRowBuffer(const Table& table, int k, int r, double* buf) {
    buf[0] = table[r][0][k];
    buf[1] = 0.0;
    buf[2] = table[r + 1][0][k];
    buf[3] = 0.0;
    fillCornerCoordinates(table, r, 0, buf);
}

// Bilinear SAT property k at pe (limited to PSEUDO) in saturation row r.
template <class Fluid>
inline double satBilinearValueInRow(int k, double pe, int r) {
    double buf[7];
    fillRowBuffer(Fluid::SAT, k, r, buf);
    const double d = (pe - buf[4]) / (buf[6] - buf[4]);
    return buf[2] * d + buf[0] * (1 - d);
}

template <class Fluid>
inline double satBilinearValue(int k, double pe) {
    return satBilinearValueInRow<Fluid>(k, pe, satRow<Fluid>(pe));
}

// Bicubic value or derivative of SAT property k at (pe, x), pe already
// limited to PSEUDO; the evaluation point's x is limited to [XLSAT, XUSAT].
template <class Fluid, Surface S>
inline void satPointWeights(double pe, double x, bicubic::NodeWeights& w) {
    int r, c;
    bicubic::satBicubicCell<Fluid>(pe, x, r, c);
    bicubic::satStyleWeights<S>(Fluid::SAT, r, c, pe, limit(x, Fluid::XLSAT, Fluid::XUSAT), w);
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
    int r, c;
    satBicubicCell<Fluid>(pe, Fluid::XLSAT, r, c);  // the row depends on pe alone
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

// Unguarded derivative of SAT property k; S is Surface::Dx or Dp.
template <class Fluid, Surface S>
double satRawDerivative(int k, double p, double x, bool bilinearMode) {
    const double pe = satPressure<Fluid>(p);
    if (!bilinearMode) return satBicubic<Fluid, S>(k, pe, x);
    if constexpr (S == Surface::Dx) {
        return 0.0;  // the saturation surface does not vary in x
    } else {
        double buf[7];
        fillRowBuffer(Fluid::SAT, k, satRow<Fluid>(pe), buf);
        return (buf[2] - buf[0]) / (buf[6] - buf[4]);
    }
}

template <class Fluid, Surface S>
double satGuardedDerivative(int k, double p, double x, bool bilinearMode) {
    const double pe = satPressure<Fluid>(p);
    const int row = satRow<Fluid>(pe), col = satColumn<Fluid>(x);
    const double d = satRawDerivative<Fluid, S>(k, pe, x, bilinearMode);
    return guardDerivative<Fluid>(d, pe, x, row, col, [=](double pm, double xm) {
        return satRawDerivative<Fluid, S>(k, pm, xm, bilinearMode);
    });
}

}  // namespace gridcore

template <class Fluid>
void Refrigerant<Fluid>::computeSatIndex(double p, double x, int& row, int& col) {
    row = gridcore::satRow<Fluid>(p);
    col = gridcore::satColumn<Fluid>(x);
}

template <class Fluid>
int Refrigerant<Fluid>::computeSatErrorFlag(double p, double x) {
    (void)x;  // the saturation properties depend on pressure alone
    return p >= Fluid::PLSAT && p <= Fluid::PSEUDO ? 0 : ErrorFlagNum::outRange::outUpper::pout;
}

template <class Fluid>
void Refrigerant<Fluid>::getSatSWCornerPXValue(int row, int col, double* buf) const {
    gridcore::fillCornerCoordinates(Fluid::SAT, row, col, buf);
}

template <class Fluid>
void Refrigerant<Fluid>::computeSatFrac(const double* buf, double p, double x, double& fx,
                                        double& fp) const {
    const double pe = gridcore::satPressure<Fluid>(p);
    fx = (x - buf[5]) * Fluid::XINCSAT_RE;
    fp = (pe - buf[4]) / (buf[6] - buf[4]);
    fx = limit(fx, 0.0, 1.0);
}

template <class Fluid>
void Refrigerant<Fluid>::getSatGridPointValues(int k, int row, int col, double* buf) const {
    gridcore::fillCellValues(Fluid::SAT, k, row, col, buf);
}

template <class Fluid>
void Refrigerant<Fluid>::FSatIndex_PX(int k, double p, double x, double* buf) {
    (void)x;  // the single-property path interpolates along column 0
    gridcore::fillRowBuffer(Fluid::SAT, k, gridcore::satRow<Fluid>(p), buf);
}

template <class Fluid>
double Refrigerant<Fluid>::FSatPro_PX(int k, double p, double x, bool bilinearMode) {
    const double pe = gridcore::satPressure<Fluid>(p);
    if (!bilinearMode) return gridcore::satBicubic<Fluid, gridcore::Surface::Value>(k, pe, x);
    return gridcore::satBilinearValue<Fluid>(k, pe);
}

template <class Fluid>
double Refrigerant<Fluid>::DpFSatPro_PX(int k, double p, double x, bool bilinearMode) {
    return gridcore::satGuardedDerivative<Fluid, gridcore::Surface::Dp>(k, p, x, bilinearMode);
}

template <class Fluid>
double Refrigerant<Fluid>::DxFSatPro_PX(int k, double p, double x, bool bilinearMode) {
    return gridcore::satGuardedDerivative<Fluid, gridcore::Surface::Dx>(k, p, x, bilinearMode);
}

template <class Fluid>
double Refrigerant<Fluid>::DFSatPro_PX(int k, double p, double x, double dp, double dx,
                                       bool bilinearMode) {
    const double fx = DxFSatPro_PX(k, p, x, bilinearMode);
    const double fp = DpFSatPro_PX(k, p, x, bilinearMode);
    return fx * dx + fp * dp;
}

}  // namespace RefrigerantProperties
