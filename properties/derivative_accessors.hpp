// Partial derivatives of the general-grid properties at (p, x), the node
// slopes of enthalpy and specific volume, and the density derivatives.
#pragma once

#include "grid/grid.hpp"
#include "properties/px_common.hpp"

// d/dx at constant p and d/dp at constant x of a tabulated property:
// x-derivative operation, p-derivative operation, GEN index.
#define R717_GEN_DERIVATIVE_ACCESSORS(X)                                        \
    X(dTdx_px, dTdp_px, genIndex::T)                                            \
    X(dTsdx_px, dTsdp_px, genIndex::Ts)                                         \
    X(dhdx_px, dhdp_px, genIndex::h)                                            \
    X(dsdx_px, dsdp_px, genIndex::s)                                            \
    X(ddTglidedx_px, ddTglidedp_px, genIndex::dTglide)                          \
    X(dCpdx_px, dCpdp_px, genIndex::Cp)                                         \
    X(dmudx_px, dmudp_px, genIndex::mu)                                         \
    X(dlambdadx_px, dlambdadp_px, genIndex::lambda)                             \
    X(dCpCvdx_px, dCpCvdp_px, genIndex::CpCv)                                   \
    X(dn_isdx_px, dn_isdp_px, genIndex::n_is)                                   \
    X(dcdx_px, dcdp_px, genIndex::c)                                            \
    X(dhpdx_px, dhpdp_px, genIndex::hp)                                         \
    X(dhxdx_px, dhxdp_px, genIndex::hx)                                         \
    X(dvpdx_px, dvpdp_px, genIndex::vp)                                         \
    X(dvxdx_px, dvxdp_px, genIndex::vx)

// Node slopes: operation, slope function used in bilinear mode, derivative
// of the bicubic surface used otherwise, GEN index of the differentiated
// property.
#define R717_NODE_SLOPE_ACCESSORS(X)                                            \
    X(hp_px, hp_px2, DpFGenPro_PX, genIndex::h)                                 \
    X(hx_px, hx_px2, DxFGenPro_PX, genIndex::h)                                 \
    X(vp_px, vp_px2, DpFGenPro_PX, genIndex::v)                                 \
    X(vx_px, vx_px2, DxFGenPro_PX, genIndex::v)

// Density derivatives at constant h and at constant p: operation, function.
#define R717_DENSITY_DERIVATIVE_ACCESSORS(X)                                    \
    X(drhodp_px, drhodp_px2) X(drhodh_px, drhodh_px2)

// Derivatives of the density from those of the specific volume:
// x-derivative operation, p-derivative operation, GEN index of v.
#define R717_GEN_DENSITY_DERIVATIVE_ACCESSORS(X) X(drhodx2_px, drhodp2_px, genIndex::v)

namespace RefrigerantProperties {

#define R717_DEFINE_GEN_DERIVATIVES(dxName, dpName, k) \
    R717_DEFINE_GRID_DERIVATIVES(dxName, dpName, k, Gen)
R717_GEN_DERIVATIVE_ACCESSORS(R717_DEFINE_GEN_DERIVATIVES)
#undef R717_DEFINE_GEN_DERIVATIVES

#define R717_DEFINE_GEN_DENSITY_DERIVATIVES(dxName, dpName, k) \
    R717_DEFINE_DENSITY_DERIVATIVES(dxName, dpName, k, Gen)
R717_GEN_DENSITY_DERIVATIVE_ACCESSORS(R717_DEFINE_GEN_DENSITY_DERIVATIVES)
#undef R717_DEFINE_GEN_DENSITY_DERIVATIVES

// Bilinear mode interpolates the stored slopes (with difference quotients
// next to the saturation lines); bicubic mode differentiates the surface.
#define R717_DEFINE_NODE_SLOPE(name, slope, derivative, k)                      \
    template <class Fluid>                                                      \
    double Refrigerant<Fluid>::name(double p, double x) const {                 \
        if (bilinearSwitch()) return slope(p, x, kBilinear);                    \
        return derivative(k, p, x, kBicubic);                                   \
    }
R717_NODE_SLOPE_ACCESSORS(R717_DEFINE_NODE_SLOPE)
#undef R717_DEFINE_NODE_SLOPE

#define R717_DEFINE_DENSITY_DERIVATIVE_ACCESSOR(name, function)                 \
    template <class Fluid>                                                      \
    double Refrigerant<Fluid>::name(double p, double x) const {                 \
        return function(p, x, bilinearSwitch());                                \
    }
R717_DENSITY_DERIVATIVE_ACCESSORS(R717_DEFINE_DENSITY_DERIVATIVE_ACCESSOR)
#undef R717_DEFINE_DENSITY_DERIVATIVE_ACCESSOR

}  // namespace RefrigerantProperties
