// General-grid derivative accessors, instantiated for ammonia.
#include "properties/derivative_accessors.hpp"

// The adapters take every column of the definition tables but use just the operation names, so the
// row with dTdx_px and dTdp_px yields two instantiations and its GEN index is dropped.
#define R717_INSTANTIATE_DERIVATIVE_PAIR(dxName, dpName, k)                     \
    R717_INSTANTIATE_OPERATION(dxName, VALUE2, _)                               \
    R717_INSTANTIATE_OPERATION(dpName, VALUE2, _)
#define R717_INSTANTIATE_NODE_SLOPE(name, slope, derivative, k)                 \
    R717_INSTANTIATE_OPERATION(name, VALUE2, _)
#define R717_INSTANTIATE_DENSITY_DERIVATIVE(name, function)                     \
    R717_INSTANTIATE_OPERATION(name, VALUE2, _)

// Explicit instantiation needs the member bodies, which the included header defines.
R717_GEN_DERIVATIVE_ACCESSORS(R717_INSTANTIATE_DERIVATIVE_PAIR)
R717_NODE_SLOPE_ACCESSORS(R717_INSTANTIATE_NODE_SLOPE)
R717_DENSITY_DERIVATIVE_ACCESSORS(R717_INSTANTIATE_DENSITY_DERIVATIVE)
R717_INSTANTIATE_OPERATION(drhodx2_px, VALUE2, _)
R717_INSTANTIATE_OPERATION(drhodp2_px, VALUE2, _)
