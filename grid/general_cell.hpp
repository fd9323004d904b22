// Cell location on the general grid, shared by the bilinear and the bicubic
// paths.
//
// How to use: genCell<Fluid>(p, x) gives the cell of any p and x (NaN,
// infinities, huge, denormal included) inside the table, with NaN in
// row/column 0, and the reciprocal spacing of the cell's columns.
#pragma once

#include <cmath>

#include "fluid/table_layout.hpp"

namespace RefrigerantProperties::grid {

// A cell of the general grid: its south row, its west column and the
// reciprocal spacing of its columns.
struct GenCell {
    int ip, ix;
    double xre;
};

// Column positions are computed in hundredths so that decimal qualities land
// exactly on their columns.
inline constexpr double kHundred = 100.0;
inline constexpr double kHundredth = 0.01;
inline constexpr double kRoundHalf = 0.5;

// sign(v) * trunc(|v| * 100 + 0.5), evaluated at compile time.
constexpr double roundedHundredths(double v) {
    const double a = v < 0 ? -v : v;
    const double n = static_cast<double>(static_cast<long long>(a * kHundred + kRoundHalf));
    return v < 0 ? -n : n;
}

// The lowest normal quality in hundredths (-272 for ammonia).
template <class Fluid>
inline constexpr double kXlgenHundredths = roundedHundredths(Fluid::XLGEN);

// The normal column of a quality given in hundredths, before any cap.
template <class Fluid>
constexpr int normalColumnOfHundredths(double hundredths) {
    return Fluid::NX_SUB_EXTEND + static_cast<int>((hundredths - kXlgenHundredths<Fluid>) *
                                                   Fluid::XINCGEN_RE * kHundredth);
}

// Row of the cell holding p (south row), 0 .. NPGEN - 2; NaN gives 0.
// logOfP() gives log(p); it is called at most once, and only for p in range.
template <class Fluid, class LogOfP>
inline int genRowWith(double p, LogOfP logOfP) {
    using F = Fluid;
    if (p >= F::PLGEN && p < F::PUGEN) {
        int ip;
        if (p < F::PSEUDO)
            ip = static_cast<int>((logOfP() - F::logPLGEN) * F::logP_RE);
        else if (p < F::PC)
            ip = F::N_SUB_LOW + static_cast<int>((logOfP() - F::logPSEUDO) * F::logPSUB_RE);
        else if (p < F::PC_NEAR)
            ip = F::N_SUB_LOW + F::N_SUB + static_cast<int>((p - F::PC) * F::DELTAP_RE);
        else
            ip = F::N_SUB_LOW + F::N_SUB + F::N_SUP_NEAR +
                 static_cast<int>((logOfP() - F::logPC_NEAR) * F::logPSUP_RE);
        // The rounded logarithm of a pressure just below PUGEN can reach the
        // last row, which has no cell above it.
        return ip < F::NPGEN - 2 ? ip : F::NPGEN - 2;
    }
    return p >= F::PUGEN ? F::NPGEN - 2 : 0;
}

template <class Fluid>
inline int genRow(double p) {
    return genRowWith<Fluid>(p, [p] { return std::log(p); });
}

// Column of the cell holding x (west column), 0 .. NXGEN - 2, and the
// reciprocal spacing of that cell; NaN gives column 0.
template <class Fluid>
inline int genColumn(double x, double& xre) {
    using F = Fluid;
    constexpr int kLastNormalCell = F::NX_SUB_EXTEND + F::NX_NORMAL - 1;
    constexpr int kLastCell = F::NXGEN - 2;
    if (x >= F::XLGEN) {
        if (x < F::XUGEN) {
            xre = F::XINCGEN_RE;
            const int ix = normalColumnOfHundredths<F>(kHundred * x);
            // A double just below XUGEN rounds onto the first extension
            // column in hundredths; it belongs to the last normal cell.
            return ix < kLastNormalCell ? ix : kLastNormalCell;
        }
        xre = F::XINCGEN_EXTENDSUP_RE;
        if (x < F::XUGEN_EXTEND - F::XINCGEN_EXTENDSUP) {
            const int ix = F::NX_SUB_EXTEND + F::NX_NORMAL +
                           static_cast<int>((x - F::XUGEN) * xre);
            return ix < kLastCell ? ix : kLastCell;
        }
        return kLastCell;
    }
    xre = F::XINCGEN_EXTENDSUB_RE;
    if (x >= F::XLGEN_EXTEND) {
        constexpr int kLastLowCell = F::NX_SUB_EXTEND > 0 ? F::NX_SUB_EXTEND - 1 : 0;
        const int ix = static_cast<int>((x - F::XLGEN_EXTEND) * xre);
        return ix < kLastLowCell ? ix : kLastLowCell;
    }
    return 0;
}

// The reciprocal spacing of the cell of west column c as genColumn gives
// it for the x inside that cell (column 0 of a grid without low extension
// columns also holds every x below XLGEN, at the extension's spacing).
template <class Fluid>
constexpr double columnSpacingRe(int c) {
    using F = Fluid;
    if (c < F::NX_SUB_EXTEND) return F::XINCGEN_EXTENDSUB_RE;
    if (c < F::NX_SUB_EXTEND + F::NX_NORMAL) return F::XINCGEN_RE;
    return F::XINCGEN_EXTENDSUP_RE;
}

// The quality of each column in whole hundredths, from the column geometry.
// It equals the stored float 1 of the column's nodes times 100, rounded
// half away from zero (the stored coordinate is the single-precision value
// of the column's quality), without the dependent load and conversions on
// the path of every lookup.
template <class Fluid>
struct ColumnHundredths {
    double v[Fluid::NXGEN];
    constexpr ColumnHundredths() : v() {
        using F = Fluid;
        constexpr int kFirstNormal = F::NX_SUB_EXTEND;
        constexpr int kLastNormal = F::NX_SUB_EXTEND + F::NX_NORMAL;
        for (int j = 0; j < F::NXGEN; ++j) {
            double x;
            if (j < kFirstNormal)
                x = F::XLGEN_EXTEND + F::XINCGEN_EXTENDSUB * j;
            else if (j <= kLastNormal)
                x = F::XLGEN + F::XINCGEN * (j - kFirstNormal);
            else
                x = F::XUGEN + F::XINCGEN_EXTENDSUP * (j - kLastNormal);
            v[j] = roundedHundredths(x);
        }
    }
};

template <class Fluid>
inline constexpr ColumnHundredths<Fluid> kColumnHundredths{};

// The cell of x in general row `row`.
template <class Fluid>
inline GenCell genCellInRow(int row, double x) {
    GenCell cell;
    cell.ip = row;
    cell.ix = genColumn<Fluid>(x, cell.xre);
    return cell;
}

// The cell of (p, x).
template <class Fluid>
inline GenCell genCell(double p, double x) {
    return genCellInRow<Fluid>(genRow<Fluid>(p), x);
}

}  // namespace RefrigerantProperties::grid
