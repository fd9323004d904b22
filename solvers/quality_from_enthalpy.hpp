// Generalised quality from pressure and enthalpy, and the properties at
// (p, h). The quality is an enthalpy coordinate, so x follows from the two
// saturation enthalpies of the isobar without iteration; every (p, h)
// property is the (p, x) property at that x (InMode<F>::T_ph, ...).
#pragma once

#include <cmath>

#include "grid/grid.hpp"
#include "properties/px_common.hpp"
#include "properties/refrigerant.hpp"
#include "solvers/in_mode.hpp"

namespace RefrigerantProperties {
namespace ph {

// The rows of p on the general and on the saturation grid, from one
// logarithm: the bilinear (p, h) paths find both with it.
struct Rows {
    int gen;
    int sat;  // the row of p limited to PSEUDO
};

template <class F>
R717_ALWAYS_INLINE Rows rowsOf(double p) {
    static_assert(F::PLGEN == F::PLSAT, "both grids start at the same pressure");
    // Below the grids (and for NaN) neither row reads the logarithm.
    const double lp = p >= F::PLGEN ? std::log(p) : 0.0;
    const double pe = grid::satPressure<F>(p);
    return {grid::genRowWith<F>(p, [lp] { return lp; }),
            grid::satRowWith<F>(pe, [&] { return pe == p ? lp : std::log(pe); })};
}

// Bilinear x at pe (limited to PSEUDO) from the saturation enthalpies of
// saturation row `row`.
template <class F>
R717_ALWAYS_INLINE double qualityInSatRow(double pe, int row, double h) {
    const double hl = grid::satBilinearValueInRow<F>(satIndex::hsl, pe, row);
    const double hv = grid::satBilinearValueInRow<F>(satIndex::hsv, pe, row);
    return (h - hl) / (hv - hl);
}

}  // namespace ph

// The saturation accessors hold the pressure at PSEUDO, so above it the
// reference enthalpies are those of PSEUDO. Either mode reads both from one
// row lookup.
template <class F>
double InMode<F>::x_ph(double p, double h) const {
    if (bilinear) {
        const double pe = grid::satPressure<F>(p);
        return ph::qualityInSatRow<F>(pe, grid::satRow<F>(pe), h);
    }
    const grid::LineValues hs =
        grid::satBicubicLineValues<F>(satIndex::hsl, satIndex::hsv, grid::satPressure<F>(p));
    return (h - hs.liquid) / (hs.vapour - hs.liquid);
}

// x changes with p at constant h as h(p, x) = const implies.
template <class F>
double InMode<F>::dxdp_ph(double p, double h) const {
    const double x = this->x_ph(p, h);
    return -this->dhdp_px(p, x) / this->dhdx_px(p, x);
}

// The reciprocal latent heat; the saturation enthalpies do not depend on x.
template <class F>
double InMode<F>::dxdh_ph(double p, double h) const {
    const double x = this->x_ph(p, h);
    return 1.0 / (this->hsv_px(p, x) - this->hsl_px(p, x));
}

R717_IN_SWITCHED_MODE(x_ph, VALUE2)
R717_IN_SWITCHED_MODE(dxdp_ph, VALUE2)
R717_IN_SWITCHED_MODE(dxdh_ph, VALUE2)

#define R717_PH_ACCESSOR_IN_SWITCHED_MODE(name) R717_IN_SWITCHED_MODE_VALUE2(name)
R717_PH_ACCESSORS(R717_PH_ACCESSOR_IN_SWITCHED_MODE)
#undef R717_PH_ACCESSOR_IN_SWITCHED_MODE

}  // namespace RefrigerantProperties
