// Saturation-grid lookup, bilinear values and derivatives.
// STUB: bodies to be written.
#pragma once

#include "properties/refrigerant.hpp"

namespace RefrigerantProperties {

template <class Fluid>
void Refrigerant<Fluid>::computeSatIndex(double p, double x, int& row, int& col) {
    (void)p; (void)x; (void)row; (void)col;
    row = 0; col = 0;
}

template <class Fluid>
int Refrigerant<Fluid>::computeSatErrorFlag(double p, double x) {
    (void)p; (void)x;
    return 0;
}

template <class Fluid>
void Refrigerant<Fluid>::getSatSWCornerPXValue(int row, int col, double* buf) const {
    (void)row; (void)col; (void)buf;
}

template <class Fluid>
void Refrigerant<Fluid>::computeSatFrac(const double* buf, double p, double x, double& fx, double& fp) const {
    (void)buf; (void)p; (void)x; (void)fx; (void)fp;
    fx = 0; fp = 0;
}

template <class Fluid>
void Refrigerant<Fluid>::getSatGridPointValues(int k, int row, int col, double* buf) const {
    (void)k; (void)row; (void)col; (void)buf;
}

template <class Fluid>
void Refrigerant<Fluid>::FSatIndex_PX(int k, double p, double x, double* buf) {
    (void)k; (void)p; (void)x; (void)buf;
}

template <class Fluid>
double Refrigerant<Fluid>::FSatPro_PX(int k, double p, double x) {
    (void)k; (void)p; (void)x;
    return 0;
}

template <class Fluid>
double Refrigerant<Fluid>::DpFSatPro_PX(int k, double p, double x) {
    (void)k; (void)p; (void)x;
    return 0;
}

template <class Fluid>
double Refrigerant<Fluid>::DxFSatPro_PX(int k, double p, double x) {
    (void)k; (void)p; (void)x;
    return 0;
}

template <class Fluid>
double Refrigerant<Fluid>::DFSatPro_PX(int k, double p, double x, double dp, double dx) {
    (void)k; (void)p; (void)x; (void)dp; (void)dx;
    return 0;
}

}  // namespace RefrigerantProperties
