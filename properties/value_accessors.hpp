// Single properties of the general grid at (p, x): the tabulated ones and
// the quantities formed from them. No input is checked; outside the grid the
// edge cell is extrapolated.
#pragma once

#include "grid/grid.hpp"
#include "properties/px_common.hpp"

// Tabulated general-grid properties: operation, GEN index.
#define R717_GEN_VALUE_ACCESSORS(X)                                             \
    X(T_px, genIndex::T) X(Ts_px, genIndex::Ts) X(v_px, genIndex::v)            \
    X(h_px, genIndex::h) X(s_px, genIndex::s) X(Cp_px, genIndex::Cp)            \
    X(mu_px, genIndex::mu) X(lambda_px, genIndex::lambda)                       \
    X(CpCv_px, genIndex::CpCv) X(n_is_px, genIndex::n_is) X(c_px, genIndex::c)

// The quantities formed from them.
#define R717_GEN_DERIVED_ACCESSORS(X) X(dTsh_px) X(rho_px) X(nu_px) X(Pr_px)

namespace RefrigerantProperties {

// The glide of an isobar is read in the middle of its two-phase band.
inline constexpr double kGlideQuality = 0.5;

#define R717_DEFINE_GEN_VALUE(name, k) R717_DEFINE_GRID_VALUE(name, k, Gen)
R717_GEN_VALUE_ACCESSORS(R717_DEFINE_GEN_VALUE)
#undef R717_DEFINE_GEN_VALUE

// Superheat T - Ts: negative for subcooled liquid, 0 in the two-phase band.
template <class Fluid>
double Refrigerant<Fluid>::dTsh_px(double p, double x) const {
    const bool mode = bilinearSwitch();
    return FGenPro_PX(genIndex::T, p, x, mode) - FGenPro_PX(genIndex::Ts, p, x, mode);
}

template <class Fluid>
double Refrigerant<Fluid>::rho_px(double p, double x) const {
    return 1.0 / FGenPro_PX(genIndex::v, p, x, bilinearSwitch());
}

// Kinematic viscosity mu * v.
template <class Fluid>
double Refrigerant<Fluid>::nu_px(double p, double x) const {
    const bool mode = bilinearSwitch();
    return FGenPro_PX(genIndex::mu, p, x, mode) * FGenPro_PX(genIndex::v, p, x, mode);
}

// Prandtl number Cp * mu / lambda.
template <class Fluid>
double Refrigerant<Fluid>::Pr_px(double p, double x) const {
    const bool mode = bilinearSwitch();
    return (FGenPro_PX(genIndex::Cp, p, x, mode) * FGenPro_PX(genIndex::mu, p, x, mode)) /
           FGenPro_PX(genIndex::lambda, p, x, mode);
}

template <class Fluid>
double Refrigerant<Fluid>::dTglide_p(double p) const {
    return FGenPro_PX(genIndex::dTglide, p, kGlideQuality, bilinearSwitch());
}

}  // namespace RefrigerantProperties
