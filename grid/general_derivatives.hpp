// Partial derivatives of the general-grid interpolant, the stored node
// slopes of h and v, and the density derivatives built from them.
//
// How to use: DxFGenPro_PX / DpFGenPro_PX differentiate the same surface
// that FGenPro_PX interpolates (bilinear cell or bicubic surface). Outside
// the valid region the result is guarded: it keeps the sign of the
// derivative at the nearest valid state and at least a thousandth of its
// size, and is 1e-6 where that derivative is 0 or not a number. Every
// operation has a mode-explicit form taking bilinearMode (Use_bilinear read
// once by the public operation); the forms without it read Use_bilinear.
#pragma once

#include <cmath>

#include "grid/general_grid.hpp"
#include "grid/range_checks.hpp"

namespace RefrigerantProperties {
namespace gridcore {

// Share of the edge derivative that a guarded derivative keeps at least.
inline constexpr double kGuardShare = 0.001;
// A guarded derivative whose edge derivative vanishes.
inline constexpr double kFlatDerivative = 1e-6;

// Half-step of the difference quotient next to the saturation lines, and
// the reciprocal of the full step. These names, awayFromSaturationLines and
// lineDifferenceDx are shared with the pipe records' slopes.
inline constexpr double kLineHalfStep = 0.005;
inline constexpr double kLineStepRe = 100.0;

// Bounds a derivative d taken at (p, x) in the cell (ip, ix): when the state
// is out of range, by the derivative raw(p', x') at the moved state
// (computed once, not guarded again). fmin/fmax let an infinite input that
// gave no number still answer with the edge bound.
template <class Fluid, class Raw>
double guardDerivative(double d, double p, double x, int ip, int ix, Raw raw) {
    double pm = p, xm = x;
    if (!isRangeCode(genRangeUpdate<Fluid>(pm, xm, ip, ix))) return d;
    const double l = raw(pm, xm);
    const double lim = kGuardShare * l;
    if (l < 0) return std::fmin(d, lim);
    if (l > 0) return std::fmax(d, lim);
    return kFlatDerivative;
}

// Unguarded derivatives of the bilinear cell (ip, ix) located for (p, x).
template <class Fluid>
inline double genDxBilinearIn(int k, double p, int ip, int ix, double xre) {
    double buf[7];
    fillGenBuffer<Fluid>(k, ip, ix, buf);
    const double fp = genFracP(buf, p);
    return ((buf[1] - buf[0]) * (1 - fp) + (buf[3] - buf[2]) * fp) * xre;
}

template <class Fluid>
inline double genDpBilinearIn(int k, double x, int ip, int ix, double xre) {
    double buf[7];
    fillGenBuffer<Fluid>(k, ip, ix, buf);
    const double fx = genFracX(buf, x, xre);
    return ((buf[2] - buf[0]) * (1 - fx) + (buf[3] - buf[1]) * fx) / (buf[6] - buf[4]);
}

// The unguarded bilinear derivative S (Surface::Dx or Dp) in its cell.
template <class Fluid, Surface S>
inline double genBilinearDerivativeIn(int k, double p, double x, int ip, int ix, double xre) {
    if constexpr (S == Surface::Dx)
        return genDxBilinearIn<Fluid>(k, p, ip, ix, xre);
    else
        return genDpBilinearIn<Fluid>(k, x, ip, ix, xre);
}

// Unguarded derivative, locating its own cell.
template <class Fluid, Surface S>
double genRawDerivative(int k, double p, double x, bool bilinearMode) {
    if (!bilinearMode) return genBicubic<Fluid, S>(k, p, x);
    int ip, ix;
    double xre;
    genCell<Fluid>(p, x, ip, ix, xre);
    return genBilinearDerivativeIn<Fluid, S>(k, p, x, ip, ix, xre);
}

template <class Fluid, Surface S>
double genGuardedDerivative(int k, double p, double x, bool bilinearMode) {
    int ip, ix;
    double xre;
    genCell<Fluid>(p, x, ip, ix, xre);
    const double d = bilinearMode ? genBilinearDerivativeIn<Fluid, S>(k, p, x, ip, ix, xre)
                                  : genBicubic<Fluid, S>(k, p, x);
    return guardDerivative<Fluid>(d, p, x, ip, ix, [=](double pm, double xm) {
        return genRawDerivative<Fluid, S>(k, pm, xm, bilinearMode);
    });
}

// Away from the saturation lines: more than XINCGEN from x = 0 and x = 1.
template <class Fluid>
constexpr bool awayFromSaturationLines(double x) {
    constexpr double d = Fluid::XINCGEN;
    return x < -d || x > 1 + d || (d < x && x < 1 - d);
}

// The x-slope of property k as the central difference of the interpolated
// values over x +- kLineHalfStep.
template <class Fluid>
double lineDifferenceDx(int k, double p, double x, bool bilinearMode) {
    using R = Refrigerant<Fluid>;
    return (R::FGenPro_PX(k, p, x + kLineHalfStep, bilinearMode) -
            R::FGenPro_PX(k, p, x - kLineHalfStep, bilinearMode)) *
           kLineStepRe;
}

// Away from the saturation lines the stored node slope; within the bands,
// edges included, where the node slope averages across a kink, the central
// difference of the interpolated property.
template <class Fluid>
double genXSlope(int kSlope, int kValue, double p, double x, bool bilinearMode) {
    if (awayFromSaturationLines<Fluid>(x))
        return Refrigerant<Fluid>::FGenPro_PX(kSlope, p, x, bilinearMode);
    return lineDifferenceDx<Fluid>(kValue, p, x, bilinearMode);
}

// The box in which the density derivatives use the slope operations.
template <class Fluid>
constexpr bool insideSlopeBox(double p, double x) {
    return Fluid::XLGEN_EXTEND <= x && x <= Fluid::XUGEN_EXTEND && Fluid::PLGEN <= p &&
           p <= Fluid::PUGEN;
}

// The slopes of v and h in x (S = Surface::Dx) or in p (Surface::Dp) that
// the density derivatives combine: inside the box the slope operations,
// outside it the guarded derivatives.
struct VolumeEnthalpySlopes {
    double v, h;
};

template <class Fluid, Surface S>
VolumeEnthalpySlopes densitySlopes(double p, double x, bool bilinearMode) {
    using R = Refrigerant<Fluid>;
    if (insideSlopeBox<Fluid>(p, x)) {
        if constexpr (S == Surface::Dx)
            return {R::vx_px2(p, x, bilinearMode), R::hx_px2(p, x, bilinearMode)};
        else
            return {R::vp_px2(p, x, bilinearMode), R::hp_px2(p, x, bilinearMode)};
    }
    return {genGuardedDerivative<Fluid, S>(genIndex::v, p, x, bilinearMode),
            genGuardedDerivative<Fluid, S>(genIndex::h, p, x, bilinearMode)};
}

}  // namespace gridcore

template <class Fluid>
double Refrigerant<Fluid>::DxFGenPro_PX(int k, double p, double x, bool bilinearMode) {
    return gridcore::genGuardedDerivative<Fluid, gridcore::Surface::Dx>(k, p, x, bilinearMode);
}

template <class Fluid>
double Refrigerant<Fluid>::DpFGenPro_PX(int k, double p, double x, bool bilinearMode) {
    return gridcore::genGuardedDerivative<Fluid, gridcore::Surface::Dp>(k, p, x, bilinearMode);
}

template <class Fluid>
double Refrigerant<Fluid>::DFGenPro_PX(int k, double p, double x, double dp, double dx,
                                       bool bilinearMode) {
    const double fp = DpFGenPro_PX(k, p, x, bilinearMode);
    const double fx = DxFGenPro_PX(k, p, x, bilinearMode);
    return fp * dp + fx * dx;
}

template <class Fluid>
double Refrigerant<Fluid>::rho_px2(double p, double x, bool bilinearMode) {
    return 1.0 / FGenPro_PX(genIndex::v, p, x, bilinearMode);
}

template <class Fluid>
double Refrigerant<Fluid>::hp_px2(double p, double x, bool bilinearMode) {
    return FGenPro_PX(genIndex::hp, p, x, bilinearMode);
}

template <class Fluid>
double Refrigerant<Fluid>::vp_px2(double p, double x, bool bilinearMode) {
    return FGenPro_PX(genIndex::vp, p, x, bilinearMode);
}

template <class Fluid>
double Refrigerant<Fluid>::hx_px2(double p, double x, bool bilinearMode) {
    return gridcore::genXSlope<Fluid>(genIndex::hx, genIndex::h, p, x, bilinearMode);
}

template <class Fluid>
double Refrigerant<Fluid>::vx_px2(double p, double x, bool bilinearMode) {
    return gridcore::genXSlope<Fluid>(genIndex::vx, genIndex::v, p, x, bilinearMode);
}

// Along an isenthalp x changes by -hp/hx per pascal.
template <class Fluid>
double Refrigerant<Fluid>::drhodp_px2(double p, double x, bool bilinearMode) {
    using namespace gridcore;
    const double rho = rho_px2(p, x, bilinearMode);
    const VolumeEnthalpySlopes inX = densitySlopes<Fluid, Surface::Dx>(p, x, bilinearMode);
    const VolumeEnthalpySlopes inP = densitySlopes<Fluid, Surface::Dp>(p, x, bilinearMode);
    return (inP.v - inX.v / inX.h * inP.h) * (-rho * rho);
}

template <class Fluid>
double Refrigerant<Fluid>::drhodh_px2(double p, double x, bool bilinearMode) {
    using namespace gridcore;
    const double rho = rho_px2(p, x, bilinearMode);
    const VolumeEnthalpySlopes inX = densitySlopes<Fluid, Surface::Dx>(p, x, bilinearMode);
    return (-rho * rho) * inX.v / inX.h;
}

}  // namespace RefrigerantProperties
