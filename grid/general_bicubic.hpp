// Bicubic stencils and corner derivatives on the general grid.
// STUB: bodies to be written.
#pragma once

#include "properties/refrigerant.hpp"

namespace RefrigerantProperties {

template <class Fluid>
void Refrigerant<Fluid>::ComputeGenCornerDerivativeBicubic(int k, double p, double x, int r, int c, double* pressures, double* qualities, double* V, double* Fp, double* Fx, double* Fpx) {
    (void)k; (void)p; (void)x; (void)r; (void)c; (void)pressures; (void)qualities; (void)V; (void)Fp; (void)Fx; (void)Fpx;
}

template <class Fluid>
void Refrigerant<Fluid>::getGenCornerPXValueBicubic(int k, double p, double x, int r, int c, double* pressures, double* qualities) {
    (void)k; (void)p; (void)x; (void)r; (void)c; (void)pressures; (void)qualities;
}

template <class Fluid>
void Refrigerant<Fluid>::FGenIndexBicubic_PX(int k, double p, double x, double* V, double* pressures, double* qualities, double* Fp, double* Fx, double* Fpx) {
    (void)k; (void)p; (void)x; (void)V; (void)pressures; (void)qualities; (void)Fp; (void)Fx; (void)Fpx;
}

}  // namespace RefrigerantProperties
