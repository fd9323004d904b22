// Generalised quality from pressure and enthalpy, and the properties at
// (p, h). The quality is an enthalpy coordinate, so x follows from the two
// saturation enthalpies of the isobar without iteration; every (p, h)
// property is the (p, x) property at that x.
#pragma once

#include "properties/refrigerant.hpp"

// (p, h) accessor and the (p, x) operation it reads.
#define R717_PH_ACCESSORS(X)                                                        \
    X(T_ph, T_px) X(Ts_ph, Ts_px) X(dTsh_ph, dTsh_px) X(rho_ph, rho_px)              \
    X(s_ph, s_px) X(Cp_ph, Cp_px) X(lambda_ph, lambda_px) X(mu_ph, mu_px)            \
    X(nu_ph, nu_px) X(Pr_ph, Pr_px) X(CpCv_ph, CpCv_px) X(n_is_ph, n_is_px)          \
    X(c_ph, c_px) X(drhodp_ph, drhodp_px2) X(drhodh_ph, drhodh_px2)

namespace RefrigerantProperties {

// The saturation accessors hold the pressure at PSEUDO, so above it the
// reference enthalpies are those of PSEUDO.
template <class F>
double Refrigerant<F>::x_ph(double p, double h) const {
    return x_ph(p, h, Int2Type<1>());
}

template <class F>
double Refrigerant<F>::x_ph(double p, double h, Int2Type<1>) const {
    const double hl = this->hsl_px(p, 0.0);
    const double hv = this->hsv_px(p, 1.0);
    return (h - hl) / (hv - hl);
}

#define R717_DEFINE_PH_ACCESSOR(name, pxOperation)                 \
    template <class F>                                            \
    double Refrigerant<F>::name(double p, double h) const {       \
        return this->pxOperation(p, this->x_ph(p, h));            \
    }
R717_PH_ACCESSORS(R717_DEFINE_PH_ACCESSOR)
#undef R717_DEFINE_PH_ACCESSOR

// x changes with p at constant h as h(p, x) = const implies.
template <class F>
double Refrigerant<F>::dxdp_ph(double p, double h) const {
    const double x = this->x_ph(p, h);
    return -this->dhdp_px(p, x) / this->dhdx_px(p, x);
}

// The reciprocal latent heat; the saturation enthalpies do not depend on x.
template <class F>
double Refrigerant<F>::dxdh_ph(double p, double h) const {
    const double x = this->x_ph(p, h);
    return 1.0 / (this->hsv_px(p, x) - this->hsl_px(p, x));
}

}  // namespace RefrigerantProperties
