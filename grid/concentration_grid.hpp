// Concentration-grid lookup (bilinear): the saturation-grid machinery on CON.
//
// How to use: the concentration record locates its cell with computeSatIndex
// and takes the fractions from the SAT node coordinates (identical to CON's),
// then reads each concentration with getConGridPointValues + bilinear.
// FConIndex_PX fills the row buffer of column 0 for the single-value
// accessor, which interpolates elements 0 and 2 linearly in p. k is a CON
// float index, 0 <= k < NCON_PROPS.
#pragma once

#include "grid/saturation_grid.hpp"

namespace RefrigerantProperties {

template <class Fluid>
void Refrigerant<Fluid>::getConGridPointValues(int k, int r, int c, double* buf) const {
    gridcore::fillCellValues(Fluid::CON, k, r, c, buf);
}

template <class Fluid>
void Refrigerant<Fluid>::FConIndex_PX(int k, double p, double x, double* buf) {
    (void)x;  // column 0: the concentrations do not vary along a row
    gridcore::fillRowBuffer(Fluid::CON, k, gridcore::satRow<Fluid>(p), buf);
}

}  // namespace RefrigerantProperties
