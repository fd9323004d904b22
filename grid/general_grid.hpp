// Cell location on the general grid and bilinear evaluation.
// STUB: bodies to be written.
#pragma once

#include "properties/refrigerant.hpp"

namespace RefrigerantProperties {

template <class Fluid>
void Refrigerant<Fluid>::computeGenIndex(double p, double x, int& ip, int& ix, double& xre) {
    (void)p; (void)x; (void)ip; (void)ix; (void)xre;
    ip = 0; ix = 0; xre = 0;
}

template <class Fluid>
void Refrigerant<Fluid>::getGenSWCornerPXValue(int ip, int ix, double* buf) const {
    (void)ip; (void)ix; (void)buf;
}

template <class Fluid>
void Refrigerant<Fluid>::computeGenFrac(double* buf, double p, double x, double xre, double& fx, double& fp) const {
    (void)buf; (void)p; (void)x; (void)xre; (void)fx; (void)fp;
    fx = 0; fp = 0;
}

template <class Fluid>
void Refrigerant<Fluid>::getGenGridPointValues(int k, int ip, int ix, double* buf) const {
    (void)k; (void)ip; (void)ix; (void)buf;
}

template <class Fluid>
double Refrigerant<Fluid>::bilinear(double* buf, double fx, double fp) const {
    (void)buf; (void)fx; (void)fp;
    return 0;
}

template <class Fluid>
void Refrigerant<Fluid>::FGenIndex_PX(int k, double p, double x, double* buf, double& xre) {
    (void)k; (void)p; (void)x; (void)buf; (void)xre;
    xre = 0;
}

template <class Fluid>
double Refrigerant<Fluid>::FGenPro_PX(int k, double p, double x) {
    (void)k; (void)p; (void)x;
    return 0;
}

}  // namespace RefrigerantProperties
