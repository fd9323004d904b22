// Concentration-grid lookup: the saturation grid's cells on CON.
//
// How to use: conValue<Fluid>(k, pe, x, bilinearMode) answers CON property
// k (a CON float index, 0 <= k < NCON_PROPS) at pe already limited to
// PSEUDO. Records locate the saturation cell (satCell), take the fractions
// from the SAT node coordinates (identical to CON's), then read each
// concentration with cornersOf(Fluid::CON, ...) + bilinear.
#pragma once

#include "grid/saturation_grid.hpp"

namespace RefrigerantProperties::grid {

// Bilinear: column 0 of the cell's two rows, linear in p (the
// concentrations do not vary along a row).
template <class Fluid>
inline double conBilinearValue(int k, double pe) {
    const RowPair r = rowPairOf(Fluid::CON, k, satRow<Fluid>(pe));
    const double fp = (pe - r.pSouth) / (r.pNorth - r.pSouth);
    return r.south * (1 - fp) + r.north * fp;
}

// Bicubic: the surface of the stencil of the cell of (pe, x), evaluated at
// x limited to the saturation quality range.
template <class Fluid>
inline double conBicubicValue(int k, double pe, double x) {
    const bicubic::Patch patch =
        bicubic::patchOf(bicubic::satStyleStencilAt<Fluid>(Fluid::CON, k, pe, x));
    return bicubic::evaluate<Surface::Value>(patch, pe, limit(x, Fluid::XLSAT, Fluid::XUSAT));
}

template <class Fluid>
double conValue(int k, double pe, double x, bool bilinearMode) {
    return bilinearMode ? conBilinearValue<Fluid>(k, pe) : conBicubicValue<Fluid>(k, pe, x);
}

}  // namespace RefrigerantProperties::grid
