// First-order property changes at states given as (p, h), (p, s), (p, T) or
// (T, x): the linearised change of one property for a small step (da, db)
// of the state, from the partial derivatives at the state's (p, x), converted
// through the generalised quality (the changes at (p, x) themselves are
// PxView's). Each operation reads the interpolation switch once and works
// in that mode.
#pragma once

#include "properties/px_common.hpp"
#include "properties/refrigerant.hpp"
#include "solvers/in_mode.hpp"

// Changes at (p, h) of a property with accessor derivatives: name, d/dx, d/dp.
#define R717_PH_CHANGES(X)                                                     \
    X(dc_ph, dcdx_px, dcdp_px) X(dmu_ph, dmudx_px, dmudp_px)                    \
    X(dCpCv_ph, dCpCvdx_px, dCpCvdp_px) X(dlambda_ph, dlambdadx_px, dlambdadp_px) \
    X(dCp_ph, dCpdx_px, dCpdp_px)

// The remaining changes, each with a rule of its own.
#define R717_OTHER_CHANGES(X) X(dx_ph) X(drho_ph) X(dh_ps) X(dh_pT) X(dp_Tx)

namespace RefrigerantProperties {
namespace changes {

// How x moves with h at constant p and with p at constant h, at (p, x).
struct QualityChain {
    double x;
    double xh;
    double xp;
};

template <class F>
QualityChain qualityChain(const InMode<F>& r, double p, double h) {
    const double x = r.x_ph(p, h);
    const double xh = 1.0 / (r.hsv_px(p, x) - r.hsl_px(p, x));
    const double xp = -r.dhdp_px(p, x) / r.dhdx_px(p, x);
    return {x, xh, xp};
}

// dY for a step (dp, dh) of a property with derivatives Yx, Yp at (p, x).
inline double changeAtConstantEnthalpy(const QualityChain& c, double Yx, double Yp, double dp,
                                       double dh) {
    const double Yh = Yx * c.xh;
    const double Yph = Yx * c.xp + Yp;
    return dp * Yph + dh * Yh;
}

// Density derivatives from those of the specific volume: -rho^2 * dv.
template <class F>
void densityDerivatives(const InMode<F>& r, double p, double x, double& dx, double& dp) {
    const double rho = r.rho_px(p, x);
    dx = r.vx_px(p, x) * (rho * (-rho));
    dp = r.vp_px(p, x) * (rho * (-rho));
}

// dh for a step (dp, dY) of the state given by p and a property Y with
// derivatives Yp, Yx at (p, x): x moves with Y at constant p and with p at
// constant Y.
template <class F>
double enthalpyChangeAlong(const InMode<F>& r, double p, double x, double Yp, double Yx,
                           double dp, double dY) {
    const double hx = r.dhdx_px(p, x);
    const double hp = r.dhdp_px(p, x);
    return ((-Yp / Yx) * hx + hp) * dp + (hx * dY) / Yx;
}

}  // namespace changes

#define R717_DEFINE_PH_CHANGE(name, ddx, ddp)                                              \
    template <class F>                                                                     \
    double Refrigerant<F>::name(double p, double h, double dp, double dh) const noexcept { \
        const InMode<F> m = inSwitchedMode(*this);                                         \
        const changes::QualityChain c = changes::qualityChain(m, p, h);                    \
        return changes::changeAtConstantEnthalpy(c, m.ddx(p, c.x), m.ddp(p, c.x),          \
                                                 dp, dh);                                  \
    }
R717_PH_CHANGES(R717_DEFINE_PH_CHANGE)
#undef R717_DEFINE_PH_CHANGE

template <class F>
double Refrigerant<F>::dx_ph(double p, double h, double dp, double dh) const noexcept {
    const changes::QualityChain c = changes::qualityChain(inSwitchedMode(*this), p, h);
    return dp * c.xp + dh * c.xh;
}

template <class F>
double Refrigerant<F>::drho_ph(double p, double h, double dp, double dh) const noexcept {
    const InMode<F> m = inSwitchedMode(*this);
    const changes::QualityChain c = changes::qualityChain(m, p, h);
    double rx, rp;
    changes::densityDerivatives(m, p, c.x, rx, rp);
    return changes::changeAtConstantEnthalpy(c, rx, rp, dp, dh);
}

template <class F>
double Refrigerant<F>::dh_ps(double p, double s, double dp, double ds) const noexcept {
    const InMode<F> m = inSwitchedMode(*this);
    const double x = m.x_ph(p, m.h_ps(p, s));
    return changes::enthalpyChangeAlong(m, p, x, m.dsdp_px(p, x), m.dsdx_px(p, x), dp, ds);
}

template <class F>
double Refrigerant<F>::dh_pT(double p, double T, double dp, double dT) const noexcept {
    const InMode<F> m = inSwitchedMode(*this);
    const double x = m.x_ph(p, m.h_pT(p, T));
    return changes::enthalpyChangeAlong(m, p, x, m.dTdp_px(p, x), m.dTdx_px(p, x), dp, dT);
}

// The pressure change that, with the quality change dx, gives the
// temperature change dT.
template <class F>
double Refrigerant<F>::dp_Tx(double T, double x, double dT, double dx) const noexcept {
    const InMode<F> m = inSwitchedMode(*this);
    const double p = m.p_Tx(T, x);
    const double Tp = m.dTdp_px(p, x);
    const double Tx = m.dTdx_px(p, x);
    return dT / Tp - (Tx * dx) / Tp;
}

}  // namespace RefrigerantProperties
