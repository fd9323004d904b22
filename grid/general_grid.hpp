// Cell location on the general grid and bilinear evaluation.
//
// How to use (other subsystems):
// - Single property: FGenPro_PX(k, p, x) reads Use_bilinear and forwards to
//   FGenPro_PX(k, p, x, bilinearMode). A public operation that evaluates
//   several things reads Use_bilinear once and passes the mode to the
//   mode-explicit forms, so one call never mixes the two methods.
// - Record path (bilinear): computeGenIndex once; getGenSWCornerPXValue and
//   computeGenFrac once; per property getGenGridPointValues + bilinear; then
//   computeGenErrorFlag on the same cell. The bicubic record path takes the
//   cell from computeGenIndex as well.
// - k is a float index of a GEN node, 0 <= k < NGEN_PROPS (callers pass
//   constants). Cell indices passed to the record functions must come from
//   computeGenIndex. Every p and x (NaN, infinities, huge, denormal) gives a
//   cell inside the table; NaN lands in row/column 0.
#pragma once

#include <atomic>
#include <cmath>

#include "properties/refrigerant.hpp"

namespace RefrigerantProperties {
namespace gridcore {

// The forms without a mode argument read Use_bilinear once, as a relaxed
// atomic load so that a caller flipping it from another thread is no data
// race; each evaluation then uses one method throughout.
inline bool bilinearSwitch() {
    return std::atomic_ref<bool>(Use_bilinear).load(std::memory_order_relaxed);
}

// Column positions are computed in hundredths so that decimal qualities land
// exactly on their columns.
inline constexpr double kHundred = 100.0;
inline constexpr double kHundredth = 0.01;
inline constexpr double kRoundHalf = 0.5;

// sign(v) * trunc(|v| * 100 + 0.5), evaluated at compile time for XLGEN.
constexpr double roundedHundredths(double v) {
    const double a = v < 0 ? -v : v;
    const double n = static_cast<double>(static_cast<long long>(a * kHundred + kRoundHalf));
    return v < 0 ? -n : n;
}

// The lowest normal quality in hundredths (-272 for ammonia).
template <class Fluid>
inline constexpr double kXlgenHundredths = roundedHundredths(Fluid::XLGEN);

// Row of the cell holding p (south row), 0 .. NPGEN - 2; NaN gives 0.
template <class Fluid>
inline int genRow(double p) {
    using F = Fluid;
    if (p >= F::PLGEN && p < F::PUGEN) {
        int ip;
        if (p < F::PSEUDO)
            ip = static_cast<int>((std::log(p) - F::logPLGEN) * F::logP_RE);
        else if (p < F::PC)
            ip = F::N_SUB_LOW + static_cast<int>((std::log(p) - F::logPSEUDO) * F::logPSUB_RE);
        else if (p < F::PC_NEAR)
            ip = F::N_SUB_LOW + F::N_SUB + static_cast<int>((p - F::PC) * F::DELTAP_RE);
        else
            ip = F::N_SUB_LOW + F::N_SUB + F::N_SUP_NEAR +
                 static_cast<int>((std::log(p) - F::logPC_NEAR) * F::logPSUP_RE);
        // The rounded logarithm of a pressure just below PUGEN can reach the
        // last row, which has no cell above it.
        return ip < F::NPGEN - 2 ? ip : F::NPGEN - 2;
    }
    return p >= F::PUGEN ? F::NPGEN - 2 : 0;
}

// Column of the cell holding x (west column), 0 .. NXGEN - 2, and the
// reciprocal spacing of that cell; NaN gives column 0.
template <class Fluid>
inline int genColumn(double x, double& xre) {
    using F = Fluid;
    constexpr int kFirstNormal = F::NX_SUB_EXTEND;
    constexpr int kLastNormalCell = F::NX_SUB_EXTEND + F::NX_NORMAL - 1;
    constexpr int kLastCell = F::NXGEN - 2;
    if (x >= F::XLGEN) {
        if (x < F::XUGEN) {
            xre = F::XINCGEN_RE;
            const int ix = kFirstNormal + static_cast<int>((kHundred * x - kXlgenHundredths<F>) *
                                                           xre * kHundredth);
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

// Fills the 7-element corner buffer of property k for the cell (ip, ix),
// with element 5 in hundredths.
template <class Fluid>
inline void fillGenBuffer(int k, int ip, int ix, double* buf) {
    constexpr int kNext = Fluid::NGEN_PROPS;  // floats from a node to its east neighbour
    const float* sw = Fluid::GEN[ip][ix];
    const float* nw = Fluid::GEN[ip + 1][ix];
    buf[0] = sw[k];
    buf[1] = sw[kNext + k];
    buf[2] = nw[k];
    buf[3] = nw[kNext + k];
    buf[4] = sw[0];
    buf[5] = kColumnHundredths<Fluid>.v[ix];
    buf[6] = nw[0];
}

// The bilinear formula on buffer elements 0 to 3, terms added SW, SE, NW, NE.
// The corner weights are formed first, so that a record evaluating many
// properties in one cell computes them once.
inline double bilinearFormula(const double* buf, double fx, double fp) {
    const double wsw = (1 - fp) * (1 - fx), wse = (1 - fp) * fx;
    const double wnw = (1 - fx) * fp, wne = fx * fp;
    return buf[0] * wsw + buf[1] * wse + buf[2] * wnw + buf[3] * wne;
}

// Fractions of a buffer filled by fillGenBuffer (element 5 in hundredths).
inline double genFracP(const double* buf, double p) { return (p - buf[4]) / (buf[6] - buf[4]); }
inline double genFracX(const double* buf, double x, double xre) {
    return (kHundred * x - buf[5]) * xre * kHundredth;
}

// What a bicubic single-property evaluation returns.
enum class Surface { Value, Dx, Dp };

// Property k (or its x- or p-derivative) of the bicubic surface of the cell
// chosen by the bicubic locator, at p and x unclamped. Kept out of line: it
// is the slow path and would only bloat the bilinear callers.
template <class Fluid, Surface S>
[[gnu::noinline]] double genBicubic(int k, double p, double x) {
    using R = Refrigerant<Fluid>;
    double V[16]{}, P[16]{}, X[16]{}, Fp[4]{}, Fx[4]{}, Fpx[4]{}, C[16]{};
    R::FGenIndexBicubic_PX(k, p, x, V, P, X, Fp, Fx, Fpx);
    const double d1 = P[1] - P[0];
    const double d2 = X[3] - X[0];
    R::bicubicCoefficient(V, Fp, Fx, Fpx, d1, d2, C);
    if constexpr (S == Surface::Value)
        return R::bicubicResults(P[0], X[0], d1, d2, C, p, x);
    else if constexpr (S == Surface::Dx)
        return R::bcubicDxResults(P[0], X[0], d1, d2, C, p, x);
    else
        return R::bcubicDpResults(P[0], X[0], d1, d2, C, p, x);
}

}  // namespace gridcore

template <class Fluid>
void Refrigerant<Fluid>::computeGenIndex(double p, double x, int& ip, int& ix, double& xre) {
    ip = gridcore::genRow<Fluid>(p);
    ix = gridcore::genColumn<Fluid>(x, xre);
}

template <class Fluid>
void Refrigerant<Fluid>::getGenSWCornerPXValue(int ip, int ix, double* buf) const {
    buf[4] = Fluid::GEN[ip][ix][0];
    buf[5] = Fluid::GEN[ip][ix][1];
    buf[6] = Fluid::GEN[ip + 1][ix][0];
}

template <class Fluid>
void Refrigerant<Fluid>::computeGenFrac(double* buf, double p, double x, double xre, double& fx,
                                        double& fp) const {
    fp = (p - buf[4]) / (buf[6] - buf[4]);
    fx = (x - buf[5]) * xre;
}

template <class Fluid>
void Refrigerant<Fluid>::getGenGridPointValues(int k, int ip, int ix, double* buf) const {
    buf[0] = Fluid::GEN[ip][ix][k];
    buf[1] = Fluid::GEN[ip][ix + 1][k];
    buf[2] = Fluid::GEN[ip + 1][ix][k];
    buf[3] = Fluid::GEN[ip + 1][ix + 1][k];
}

template <class Fluid>
double Refrigerant<Fluid>::bilinear(double* buf, double fx, double fp) const {
    return gridcore::bilinearFormula(buf, fx, fp);
}

template <class Fluid>
void Refrigerant<Fluid>::FGenIndex_PX(int k, double p, double x, double* buf, double& xre) {
    int ip, ix;
    computeGenIndex(p, x, ip, ix, xre);
    gridcore::fillGenBuffer<Fluid>(k, ip, ix, buf);
}

template <class Fluid>
double Refrigerant<Fluid>::FGenPro_PX(int k, double p, double x, bool bilinearMode) {
    if (!bilinearMode) return gridcore::genBicubic<Fluid, gridcore::Surface::Value>(k, p, x);
    double buf[7], xre;
    FGenIndex_PX(k, p, x, buf, xre);
    return gridcore::bilinearFormula(buf, gridcore::genFracX(buf, x, xre),
                                     gridcore::genFracP(buf, p));
}

template <class Fluid>
double Refrigerant<Fluid>::FGenPro_PX(int k, double p, double x) {
    return FGenPro_PX(k, p, x, gridcore::bilinearSwitch());
}

}  // namespace RefrigerantProperties
