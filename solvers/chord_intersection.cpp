// States from (v, s), (h, v) and (v, dTsh), instantiated for every table set.
#include "solvers/chord_intersection.hpp"

#define R717_CHORD_OPERATIONS(X)    \
    X(px_vdTsh, SOLVER_MUTABLE, _)  \
    X(px_vs, SOLVER_MUTABLE, _)     \
    X(px_hv, SOLVER_MUTABLE, _)

R717_CHORD_OPERATIONS(R717_INSTANTIATE_OPERATION)
#define R717_INSTANTIATE_PX_4PX(Set)                                                   \
    template void RefrigerantProperties::Refrigerant<Set>::px_4px(                      \
        RefrigerantProperties::pxProperties*, RefrigerantProperties::pxProperties,      \
        RefrigerantProperties::pxProperties, RefrigerantProperties::pxProperties,       \
        RefrigerantProperties::pxProperties) const;
R717_INSTANTIATE_FOR_EACH_TABLE_SET(R717_INSTANTIATE_PX_4PX)
