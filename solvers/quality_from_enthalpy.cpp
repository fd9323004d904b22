/*
 * Explicitly instantiates for R717 the quality at (p, h), its two derivatives and the listed (p,
 * h) accessors.
 */
#include "solvers/quality_from_enthalpy.hpp"

// Instantiation needs only the accessor's name, so pxOperation is dropped here.
#define R717_INSTANTIATE_PH_ACCESSOR(name, pxOperation) \
    R717_INSTANTIATE_OPERATION(name, VALUE2, _)

R717_INSTANTIATE_OPERATION(x_ph, VALUE2, _)
template double RefrigerantProperties::Refrigerant<RefrigerantProperties::R717>::x_ph(
    double, double, RefrigerantProperties::Int2Type<1>) const;
R717_PH_ACCESSORS(R717_INSTANTIATE_PH_ACCESSOR)
R717_INSTANTIATE_OPERATION(dxdp_ph, VALUE2, _)
R717_INSTANTIATE_OPERATION(dxdh_ph, VALUE2, _)
