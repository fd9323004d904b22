// Bicubic surfaces: coefficients, evaluators, and the saturation- and concentration-grid stencils.
// STUB: bodies to be written.
#pragma once

#include "properties/refrigerant.hpp"

namespace RefrigerantProperties {

template <class Fluid>
void Refrigerant<Fluid>::bicubicCoefficient(double* y, double* y1, double* y2, double* y12, double d1, double d2, double* C) {
    (void)y; (void)y1; (void)y2; (void)y12; (void)d1; (void)d2; (void)C;
}

template <class Fluid>
double Refrigerant<Fluid>::bicubicResults(double p0, double x0, double d1, double d2, double* C, double p, double x) {
    (void)p0; (void)x0; (void)d1; (void)d2; (void)C; (void)p; (void)x;
    return 0;
}

template <class Fluid>
double Refrigerant<Fluid>::bcubicDxResults(double p0, double x0, double d1, double d2, double* C, double p, double x) {
    (void)p0; (void)x0; (void)d1; (void)d2; (void)C; (void)p; (void)x;
    return 0;
}

template <class Fluid>
double Refrigerant<Fluid>::bcubicDpResults(double p0, double x0, double d1, double d2, double* C, double p, double x) {
    (void)p0; (void)x0; (void)d1; (void)d2; (void)C; (void)p; (void)x;
    return 0;
}

template <class Fluid>
void Refrigerant<Fluid>::getSatCornerPXValueBicubic(double p, double x, int r, int c, double* pressures, double* qualities) {
    (void)p; (void)x; (void)r; (void)c; (void)pressures; (void)qualities;
}

template <class Fluid>
void Refrigerant<Fluid>::ComputeSatCornerDerivativeBicubic(int k, double p, double x, int r, int c, const double* pressures, const double* qualities, double* V, double* Fp, double* Fx, double* Fpx) {
    (void)k; (void)p; (void)x; (void)r; (void)c; (void)pressures; (void)qualities; (void)V; (void)Fp; (void)Fx; (void)Fpx;
}

template <class Fluid>
void Refrigerant<Fluid>::FSatIndexBicubic_PX(int k, double p, double x, double* V, double* pressures, double* qualities, double* Fp, double* Fx, double* Fpx) {
    (void)k; (void)p; (void)x; (void)V; (void)pressures; (void)qualities; (void)Fp; (void)Fx; (void)Fpx;
}

template <class Fluid>
void Refrigerant<Fluid>::ComputeConCornerDerivativeBicubic(int k, double p, double x, int r, int c, const double* pressures, const double* qualities, double* V, double* Fp, double* Fx, double* Fpx) {
    (void)k; (void)p; (void)x; (void)r; (void)c; (void)pressures; (void)qualities; (void)V; (void)Fp; (void)Fx; (void)Fpx;
}

template <class Fluid>
void Refrigerant<Fluid>::FConIndexBicubic_PX(int k, double p, double x, double* V, double* pressures, double* qualities, double* Fp, double* Fx, double* Fpx) {
    (void)k; (void)p; (void)x; (void)V; (void)pressures; (void)qualities; (void)Fp; (void)Fx; (void)Fpx;
}

}  // namespace RefrigerantProperties
