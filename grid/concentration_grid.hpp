// Concentration-grid lookup (bilinear).
// STUB: bodies to be written.
#pragma once

#include "properties/refrigerant.hpp"

namespace RefrigerantProperties {

template <class Fluid>
void Refrigerant<Fluid>::getConGridPointValues(int k, int r, int c, double* buf) const {
    (void)k; (void)r; (void)c; (void)buf;
}

template <class Fluid>
void Refrigerant<Fluid>::FConIndex_PX(int k, double p, double x, double* buf) {
    (void)k; (void)p; (void)x; (void)buf;
}

}  // namespace RefrigerantProperties
