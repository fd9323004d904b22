// Partial derivatives of the general-grid interpolant.
// STUB: bodies to be written.
#pragma once

#include "properties/refrigerant.hpp"

namespace RefrigerantProperties {

template <class Fluid>
double Refrigerant<Fluid>::DxFGenPro_PX(int k, double p, double x) {
    (void)k; (void)p; (void)x;
    return 0;
}

template <class Fluid>
double Refrigerant<Fluid>::DpFGenPro_PX(int k, double p, double x) {
    (void)k; (void)p; (void)x;
    return 0;
}

template <class Fluid>
double Refrigerant<Fluid>::DFGenPro_PX(int k, double p, double x, double dp, double dx) {
    (void)k; (void)p; (void)x; (void)dp; (void)dx;
    return 0;
}

template <class Fluid>
double Refrigerant<Fluid>::rho_px2(double p, double x) {
    (void)p; (void)x;
    return 0;
}

template <class Fluid>
double Refrigerant<Fluid>::hp_px2(double p, double x) {
    (void)p; (void)x;
    return 0;
}

template <class Fluid>
double Refrigerant<Fluid>::vp_px2(double p, double x) {
    (void)p; (void)x;
    return 0;
}

template <class Fluid>
double Refrigerant<Fluid>::hx_px2(double p, double x) {
    (void)p; (void)x;
    return 0;
}

template <class Fluid>
double Refrigerant<Fluid>::vx_px2(double p, double x) {
    (void)p; (void)x;
    return 0;
}

template <class Fluid>
double Refrigerant<Fluid>::drhodp_px2(double p, double x) {
    (void)p; (void)x;
    return 0;
}

template <class Fluid>
double Refrigerant<Fluid>::drhodh_px2(double p, double x) {
    (void)p; (void)x;
    return 0;
}

}  // namespace RefrigerantProperties
