// Range checks of the general grid.
// STUB: bodies to be written.
#pragma once

#include "properties/refrigerant.hpp"

namespace RefrigerantProperties {

template <class Fluid>
int Refrigerant<Fluid>::computeGenErrorFlag(double p, double x, int ip, int ix) {
    (void)p; (void)x; (void)ip; (void)ix;
    return 0;
}

template <class Fluid>
int Refrigerant<Fluid>::computeGenErrorFlagBicubic(double p, double x, int ip, int ix) {
    (void)p; (void)x; (void)ip; (void)ix;
    return 0;
}

template <class Fluid>
int Refrigerant<Fluid>::computeGenErrorFlagUpdate(double& p, double& x, int ip, int ix) {
    (void)p; (void)x; (void)ip; (void)ix;
    return 0;
}

}  // namespace RefrigerantProperties
