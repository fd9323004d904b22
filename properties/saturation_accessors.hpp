// Properties of saturated liquid and vapour at a pressure, their partial
// derivatives, and the latent-heat ratio FPercentPseudo. The saturation grid
// limits p to PSEUDO; the results do not depend on x for this fluid.
#pragma once

#include "grid/grid.hpp"
#include "properties/px_common.hpp"

// Tabulated saturation properties: operation, SAT index.
#define R717_SAT_VALUE_ACCESSORS(X)                                             \
    X(hsl_px, satIndex::hsl) X(hsv_px, satIndex::hsv)                           \
    X(ssl_px, satIndex::ssl) X(ssv_px, satIndex::ssv)                           \
    X(Cpsl_px, satIndex::Cpsl) X(Cpsv_px, satIndex::Cpsv)                       \
    X(musl_px, satIndex::musl) X(musv_px, satIndex::musv)                       \
    X(lambdasl_px, satIndex::lambdasl) X(lambdasv_px, satIndex::lambdasv)       \
    X(csl_px, satIndex::csl) X(csv_px, satIndex::csv)                           \
    X(sigma_px, satIndex::sigma)

// Saturated densities, the reciprocals of the tabulated volumes:
// operation, SAT index of the volume.
#define R717_SAT_DENSITY_ACCESSORS(X)                                           \
    X(rhosl_px, satIndex::vsl) X(rhosv_px, satIndex::vsv)

// Derivatives of the tabulated saturation properties: x-derivative
// operation, p-derivative operation, SAT index.
#define R717_SAT_DERIVATIVE_ACCESSORS(X)                                        \
    X(dsigmadx_px, dsigmadp_px, satIndex::sigma)                                \
    X(dhsldx_px, dhsldp_px, satIndex::hsl)                                      \
    X(dhsvdx_px, dhsvdp_px, satIndex::hsv)                                      \
    X(dssldx_px, dssldp_px, satIndex::ssl)                                      \
    X(dssvdx_px, dssvdp_px, satIndex::ssv)                                      \
    X(dCpsldx_px, dCpsldp_px, satIndex::Cpsl)                                   \
    X(dCpsvdx_px, dCpsvdp_px, satIndex::Cpsv)                                   \
    X(dmusldx_px, dmusldp_px, satIndex::musl)                                   \
    X(dmusvdx_px, dmusvdp_px, satIndex::musv)                                   \
    X(dlambdasldx_px, dlambdasldp_px, satIndex::lambdasl)                       \
    X(dlambdasvdx_px, dlambdasvdp_px, satIndex::lambdasv)                       \
    X(dcsldx_px, dcsldp_px, satIndex::csl)                                      \
    X(dcsvdx_px, dcsvdp_px, satIndex::csv)

// Derivatives of the saturated densities: x-derivative operation,
// p-derivative operation, SAT index of the volume.
#define R717_SAT_DENSITY_DERIVATIVE_ACCESSORS(X)                                \
    X(drhosldx_px, drhosldp_px, satIndex::vsl)                                  \
    X(drhosvdx_px, drhosvdp_px, satIndex::vsv)

namespace RefrigerantProperties {

// Qualities of the saturated liquid and vapour ends of the saturation grid.
inline constexpr double kSatLiquidQuality = 0.0;
inline constexpr double kSatVapourQuality = 1.0;

#define R717_DEFINE_SAT_VALUE(name, k) R717_DEFINE_GRID_VALUE(name, k, Sat)
R717_SAT_VALUE_ACCESSORS(R717_DEFINE_SAT_VALUE)
#undef R717_DEFINE_SAT_VALUE

#define R717_DEFINE_SAT_DENSITY(name, k)                                        \
    template <class Fluid>                                                      \
    double Refrigerant<Fluid>::name(double p, double x) const {                 \
        return 1.0 / FSatPro_PX(k, p, x, bilinearSwitch());                     \
    }
R717_SAT_DENSITY_ACCESSORS(R717_DEFINE_SAT_DENSITY)
#undef R717_DEFINE_SAT_DENSITY

#define R717_DEFINE_SAT_DERIVATIVES(dxName, dpName, k) \
    R717_DEFINE_GRID_DERIVATIVES(dxName, dpName, k, Sat)
R717_SAT_DERIVATIVE_ACCESSORS(R717_DEFINE_SAT_DERIVATIVES)
#undef R717_DEFINE_SAT_DERIVATIVES

#define R717_DEFINE_SAT_DENSITY_DERIVATIVES(dxName, dpName, k) \
    R717_DEFINE_DENSITY_DERIVATIVES(dxName, dpName, k, Sat)
R717_SAT_DENSITY_DERIVATIVE_ACCESSORS(R717_DEFINE_SAT_DENSITY_DERIVATIVES)
#undef R717_DEFINE_SAT_DENSITY_DERIVATIVES

// The latent heat at PSEUDO relative to that at the bottom of the
// saturation grid (a fraction, not a percentage).
template <class Fluid>
double Refrigerant<Fluid>::FPercentPseudo() const {
    const bool mode = bilinearSwitch();
    const double top = FSatPro_PX(satIndex::hsv, Fluid::PSEUDO, kSatVapourQuality, mode) -
                       FSatPro_PX(satIndex::hsl, Fluid::PSEUDO, kSatLiquidQuality, mode);
    const double bottom = FSatPro_PX(satIndex::hsv, Fluid::PLSAT, kSatVapourQuality, mode) -
                          FSatPro_PX(satIndex::hsl, Fluid::PLSAT, kSatLiquidQuality, mode);
    return top / bottom;
}

}  // namespace RefrigerantProperties
