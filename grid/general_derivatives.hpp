// Partial derivatives of the general-grid interpolant, the stored node
// slopes of h and v, and the density derivatives built from them.
//
// How to use: genDx / genDp differentiate the same surface that genValue
// interpolates (bilinear cell or bicubic surface), guarded outside the valid
// region (derivative_guard.hpp). Every function takes bilinearMode, the
// switch as read once by the public operation.
#pragma once

#include "grid/derivative_guard.hpp"
#include "grid/general_grid.hpp"

namespace RefrigerantProperties::grid {

// The general grid as a surface for the derivative guard.
template <class F>
struct GenSurface {
    using Fluid = F;
    using Cell = GenCell;

    static constexpr double pressure(double p) { return p; }
    static Cell locate(double p, double x) { return genCell<F>(p, x); }

    template <Surface S>
    static double bicubicAt(int k, double p, double x) {
        return genBicubic<F, S>(k, p, x);
    }

    // The bilinear cell's derivative in x at constant p, or in p at constant x.
    template <Surface S>
    static double bilinearIn(int k, double p, double x, const Cell& cell) {
        const PointCell c = genPointCell<F>(k, cell);
        const Corners& v = c.v;
        if constexpr (S == Surface::Dx) {
            const double fp = pointFractionP(c, p);
            return ((v.se - v.sw) * (1 - fp) + (v.ne - v.nw) * fp) * cell.xre;
        } else {
            const double fx = pointFractionX(c, x, cell.xre);
            return ((v.nw - v.sw) * (1 - fx) + (v.ne - v.se) * fx) / (c.pNorth - c.pSouth);
        }
    }
};

template <class Fluid>
double genDx(int k, double p, double x, bool bilinearMode) {
    return guardedDerivative<GenSurface<Fluid>, Surface::Dx>(k, p, x, bilinearMode);
}

template <class Fluid>
double genDp(int k, double p, double x, bool bilinearMode) {
    return guardedDerivative<GenSurface<Fluid>, Surface::Dp>(k, p, x, bilinearMode);
}

template <class Fluid>
double genChange(int k, double p, double x, double dp, double dx, bool bilinearMode) {
    return firstOrderChange<GenSurface<Fluid>>(k, p, x, dp, dx, bilinearMode);
}

// Half-step of the difference quotient next to the saturation lines, and
// the reciprocal of the full step. These names, awayFromSaturationLines and
// lineDifferenceDx are shared with the pipe records' slopes.
inline constexpr double kLineHalfStep = 0.005;
inline constexpr double kLineStepRe = 100.0;

// Away from the saturation lines: more than XINCGEN from x = 0 and x = 1.
template <class Fluid>
constexpr bool awayFromSaturationLines(double x) {
    constexpr double d = Fluid::XINCGEN;
    return x < -d || x > 1 + d || (d < x && x < 1 - d);
}

// The x-slope of property k as the central difference over
// x +- kLineHalfStep of valueAt(k, x), the interpolated values on one isobar.
template <class ValueAt>
double centralDifferenceDx(int k, double x, ValueAt valueAt) {
    return (valueAt(k, x + kLineHalfStep) - valueAt(k, x - kLineHalfStep)) * kLineStepRe;
}

template <class Fluid>
double lineDifferenceDx(int k, double p, double x, bool bilinearMode) {
    return centralDifferenceDx(
        k, x, [=](int kv, double xs) { return genValue<Fluid>(kv, p, xs, bilinearMode); });
}

// Away from the saturation lines the stored node slope; within the bands,
// edges included, where the node slope averages across a kink, the central
// difference of the interpolated property.
template <class Fluid, class ValueAt>
double xSlopeOnIsobar(int kSlope, int kValue, double x, ValueAt valueAt) {
    if (awayFromSaturationLines<Fluid>(x)) return valueAt(kSlope, x);
    return centralDifferenceDx(kValue, x, valueAt);
}

template <class Fluid>
double genXSlope(int kSlope, int kValue, double p, double x, bool bilinearMode) {
    return xSlopeOnIsobar<Fluid>(kSlope, kValue, x, [=](int k, double xs) {
        return genValue<Fluid>(k, p, xs, bilinearMode);
    });
}

// The density 1/v.
template <class Fluid>
double genDensity(double p, double x, bool bilinearMode) {
    return 1.0 / genValue<Fluid>(genIndex::v, p, x, bilinearMode);
}

// The interpolated node slopes dh/dp, dv/dp at constant x and dh/dx, dv/dx
// at constant p.
template <class Fluid>
double genHp(double p, double x, bool bilinearMode) {
    return genValue<Fluid>(genIndex::hp, p, x, bilinearMode);
}

template <class Fluid>
double genVp(double p, double x, bool bilinearMode) {
    return genValue<Fluid>(genIndex::vp, p, x, bilinearMode);
}

template <class Fluid>
double genHx(double p, double x, bool bilinearMode) {
    return genXSlope<Fluid>(genIndex::hx, genIndex::h, p, x, bilinearMode);
}

template <class Fluid>
double genVx(double p, double x, bool bilinearMode) {
    return genXSlope<Fluid>(genIndex::vx, genIndex::v, p, x, bilinearMode);
}

// The box in which the density derivatives use the slopes above.
template <class Fluid>
constexpr bool insideSlopeBox(double p, double x) {
    return Fluid::XLGEN_EXTEND <= x && x <= Fluid::XUGEN_EXTEND && Fluid::PLGEN <= p &&
           p <= Fluid::PUGEN;
}

// The slopes of v and h in x (S = Surface::Dx) or in p (Surface::Dp) that
// the density derivatives combine: inside the box the node slopes, outside
// it the guarded derivatives.
struct VolumeEnthalpySlopes {
    double v, h;
};

template <class Fluid, Surface S>
VolumeEnthalpySlopes densitySlopes(double p, double x, bool bilinearMode) {
    if (insideSlopeBox<Fluid>(p, x)) {
        if constexpr (S == Surface::Dx)
            return {genVx<Fluid>(p, x, bilinearMode), genHx<Fluid>(p, x, bilinearMode)};
        else
            return {genVp<Fluid>(p, x, bilinearMode), genHp<Fluid>(p, x, bilinearMode)};
    }
    using G = GenSurface<Fluid>;
    return {guardedDerivative<G, S>(genIndex::v, p, x, bilinearMode),
            guardedDerivative<G, S>(genIndex::h, p, x, bilinearMode)};
}

// The density derivative at constant h: along an isenthalp x changes by
// -hp/hx per pascal.
template <class Fluid>
double genDrhodp(double p, double x, bool bilinearMode) {
    const double rho = genDensity<Fluid>(p, x, bilinearMode);
    const VolumeEnthalpySlopes inX = densitySlopes<Fluid, Surface::Dx>(p, x, bilinearMode);
    const VolumeEnthalpySlopes inP = densitySlopes<Fluid, Surface::Dp>(p, x, bilinearMode);
    return (inP.v - inX.v / inX.h * inP.h) * (-rho * rho);
}

// The density derivative at constant p.
template <class Fluid>
double genDrhodh(double p, double x, bool bilinearMode) {
    const double rho = genDensity<Fluid>(p, x, bilinearMode);
    const VolumeEnthalpySlopes inX = densitySlopes<Fluid, Surface::Dx>(p, x, bilinearMode);
    return (-rho * rho) * inX.v / inX.h;
}

}  // namespace RefrigerantProperties::grid
