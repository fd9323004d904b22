// States from (v, s), (h, v) and (v, dTsh), instantiated for R717.
#include "solvers/chord_intersection.hpp"

#define R717_CHORD_OPERATIONS(X)    \
    X(px_vdTsh, SOLVER_MUTABLE, _)  \
    X(px_vs, SOLVER_MUTABLE, _)     \
    X(px_hv, SOLVER_MUTABLE, _)

R717_CHORD_OPERATIONS(R717_INSTANTIATE_OPERATION)
template void RefrigerantProperties::Refrigerant<RefrigerantProperties::R717>::px_4px(
    RefrigerantProperties::pxProperties*, RefrigerantProperties::pxProperties,
    RefrigerantProperties::pxProperties, RefrigerantProperties::pxProperties,
    RefrigerantProperties::pxProperties) const;
