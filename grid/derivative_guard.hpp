// Partial derivatives of a grid's interpolant with their out-of-range guard,
// one template for the general and the saturation grid.
//
// How to use: a grid surface (GenSurface, SatSurface) tells how it limits
// the pressure, locates a cell and differentiates in it; guardedDerivative
// differentiates it at (p, x). Outside the valid region the result keeps the
// sign of the derivative at the nearest valid state and at least a
// thousandth of its size, and is 1e-6 where that derivative is 0 or not a
// number.
#pragma once

#include <cmath>
#include <optional>

#include "grid/bicubic.hpp"
#include "grid/range_checks.hpp"

namespace RefrigerantProperties::grid {

using bicubic::Surface;

// Share of the edge derivative that a guarded derivative keeps at least.
inline constexpr double kGuardShare = 0.001;
// A guarded derivative whose edge derivative vanishes.
inline constexpr double kFlatDerivative = 1e-6;

// d bounded by the derivative l at the nearest valid state. fmin/fmax let
// an infinite input that gave no number still answer with the edge bound.
inline double boundedByEdge(double d, double l) {
    const double lim = kGuardShare * l;
    if (l < 0) return std::fmin(d, lim);
    if (l > 0) return std::fmax(d, lim);
    return kFlatDerivative;
}

// Bounds a derivative d taken at (p, x) in the cell (ip, ix): when the state
// is out of range, by the derivative raw(p', x') at the moved state
// (computed once, not guarded again).
template <class Fluid, class Raw>
double guardDerivative(double d, double p, double x, int ip, int ix, Raw raw) {
    double pm = p, xm = x;
    if (!isRangeCode(genRangeUpdate<Fluid>(pm, xm, ip, ix))) return d;
    return boundedByEdge(d, raw(pm, xm));
}

// The unguarded derivative S (Surface::Dx or Dp) of property k of Grid at
// (p, x), in the cell `cell` of the limited pressure pe.
template <class Grid, Surface S>
double derivativeIn(int k, double pe, double x, const typename Grid::Cell& cell,
                    bool bilinearMode) {
    if (!bilinearMode) return Grid::template bicubicAt<S>(k, pe, x);
    return Grid::template bilinearIn<S>(k, pe, x, cell);
}

// The same, locating its own cell.
template <class Grid, Surface S>
double rawDerivative(int k, double p, double x, bool bilinearMode) {
    const double pe = Grid::pressure(p);
    if (!bilinearMode) return Grid::template bicubicAt<S>(k, pe, x);
    return Grid::template bilinearIn<S>(k, pe, x, Grid::locate(pe, x));
}

// The guarded bilinear derivatives of any property at one state: its cell,
// and out of range the nearest valid state and that state's cell, located
// once for all properties; each derivative is then the one
// guardedDerivative gives.
template <class Grid>
class BilinearGuard {
public:
    BilinearGuard(double p, double x)
        : pe_(Grid::pressure(p)), x_(x), cell_(Grid::locate(pe_, x)), pm_(pe_), xm_(x) {
        moved_ = isRangeCode(genRangeUpdate<typename Grid::Fluid>(pm_, xm_, cell_.ip, cell_.ix));
        if (moved_) {
            pm_ = Grid::pressure(pm_);
            edgeCell_ = Grid::locate(pm_, xm_);
        }
    }

    template <Surface S>
    double derivative(int k) const {
        const double d = Grid::template bilinearIn<S>(k, pe_, x_, cell_);
        if (!moved_) return d;
        return boundedByEdge(d, Grid::template bilinearIn<S>(k, pm_, xm_, edgeCell_));
    }

private:
    double pe_, x_;
    typename Grid::Cell cell_;
    double pm_, xm_;  // the nearest valid state, its pressure limited
    typename Grid::Cell edgeCell_{};
    bool moved_;
};

template <class Grid, Surface S>
double guardedDerivative(int k, double p, double x, bool bilinearMode) {
    if (bilinearMode) return BilinearGuard<Grid>(p, x).template derivative<S>(k);
    const double pe = Grid::pressure(p);
    const typename Grid::Cell cell = Grid::locate(pe, x);
    const double d = derivativeIn<Grid, S>(k, pe, x, cell, bilinearMode);
    return guardDerivative<typename Grid::Fluid>(
        d, pe, x, cell.ip, cell.ix,
        [=](double pm, double xm) { return rawDerivative<Grid, S>(k, pm, xm, bilinearMode); });
}

// The guarded derivatives of several properties at one state in either
// mode: bilinear from one BilinearGuard, bicubic property by property.
template <class Grid>
class GuardedDerivatives {
public:
    GuardedDerivatives(double p, double x, bool bilinearMode) : p_(p), x_(x) {
        if (bilinearMode) guard_.emplace(p, x);
    }

    template <Surface S>
    double derivative(int k) const {
        if (guard_) return guard_->template derivative<S>(k);
        return guardedDerivative<Grid, S>(k, p_, x_, false);
    }

    // The first-order change of property k for the steps dp and dx.
    double change(int k, double dp, double dx) const {
        return derivative<Surface::Dp>(k) * dp + derivative<Surface::Dx>(k) * dx;
    }

private:
    double p_, x_;
    std::optional<BilinearGuard<Grid>> guard_;
};

template <class Grid>
double firstOrderChange(int k, double p, double x, double dp, double dx, bool bilinearMode) {
    return GuardedDerivatives<Grid>(p, x, bilinearMode).change(k, dp, dx);
}

}  // namespace RefrigerantProperties::grid
