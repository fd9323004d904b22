// InMode<F>: the refrigerant with the interpolation mode fixed for one call.
// A public operation reads the switch once, builds InMode{*this,
// bilinearSwitch()} and runs its whole computation on it, so that the
// accessors, the searches and the records it calls all use that one mode.
// The members carry the names of the interface operations they stand for,
// so a solver body reads the same on either.
#pragma once

#include <r717/records.hpp>

#include "grid/grid.hpp"
#include "properties/derivative_accessors.hpp"
#include "properties/px_common.hpp"
#include "properties/refrigerant.hpp"
#include "properties/saturation_accessors.hpp"
#include "properties/value_accessors.hpp"

// (p, h) accessor and the (p, x) operation it reads.
#define R717_PH_ACCESSORS(X)                                                        \
    X(T_ph, T_px) X(Ts_ph, Ts_px) X(dTsh_ph, dTsh_px) X(rho_ph, rho_px)              \
    X(s_ph, s_px) X(Cp_ph, Cp_px) X(lambda_ph, lambda_px) X(mu_ph, mu_px)            \
    X(nu_ph, nu_px) X(Pr_ph, Pr_px) X(CpCv_ph, CpCv_px) X(n_is_ph, n_is_px)          \
    X(c_ph, c_px) X(drhodp_ph, drhodp_px2) X(drhodh_ph, drhodh_px2)

// The searches and single values computed in one mode: operation, form of
// its interface signature. Defined in the solver headers.
#define R717_SOLVERS_IN_MODE(X)                                                     \
    X(x_ph, VALUE2) X(dxdp_ph, VALUE2) X(dxdh_ph, VALUE2)                            \
    X(x_pT, VALUE2) X(h_pT, VALUE2) X(h_ps, VALUE2)                                  \
    X(x_ps, QUALITY_SOLVER) X(x_pv, QUALITY_SOLVER) X(x_pdTsh, QUALITY_SOLVER)       \
    X(p_hx, VALUE2) X(p_vx, VALUE2) X(p_dTshx, VALUE2) X(p_sx, VALUE2)               \
    X(p_Tx, VALUE2) X(p_Tsx, VALUE2)                                                 \
    X(px_TTs, SOLVER) X(px_Th, SOLVER) X(px_Ts, SOLVER) X(px_hs, SOLVER)             \
    X(px_TdTsh, SOLVER) X(px_hdTsh, SOLVER) X(px_sdTsh, SOLVER)                      \
    X(px_Tsh, SOLVER_MUTABLE) X(px_Tsv, SOLVER_MUTABLE) X(px_Tss, SOLVER_MUTABLE)    \
    X(px_Tv, SOLVER_MUTABLE) X(px_vs, SOLVER_MUTABLE) X(px_hv, SOLVER_MUTABLE)       \
    X(px_vdTsh, SOLVER_MUTABLE)

// In one mode every solver is const: it reads the tables and nothing else.
#define R717_IN_MODE_SIGNATURE_VALUE2 R717_SIGNATURE_VALUE2
#define R717_IN_MODE_SIGNATURE_QUALITY_SOLVER R717_SIGNATURE_QUALITY_SOLVER
#define R717_IN_MODE_SIGNATURE_SOLVER R717_SIGNATURE_SOLVER
#define R717_IN_MODE_SIGNATURE_SOLVER_MUTABLE R717_SIGNATURE_SOLVER
#define R717_DECLARE_IN_MODE(name, FORM) R717_IN_MODE_SIGNATURE_##FORM(, name, _, )

namespace RefrigerantProperties {

template <class F>
struct InMode {
    using R = Refrigerant<F>;

    const R& r;
    bool bilinear;

    // ---- Grid operations ----
#define R717_GRID_IN_MODE(result, name, parameters, arguments) \
    result name parameters const { return R::name(R717_GRID_UNPAREN arguments, bilinear); }
    R717_GRID_SWITCHED_OPERATIONS(R717_GRID_IN_MODE)
#undef R717_GRID_IN_MODE

    // ---- (p, x) accessors ----
#define R717_GEN_VALUE_IN_MODE(name, k) \
    double name(double p, double x) const { return R::FGenPro_PX(k, p, x, bilinear); }
    R717_GEN_VALUE_ACCESSORS(R717_GEN_VALUE_IN_MODE)
#undef R717_GEN_VALUE_IN_MODE

    double dTsh_px(double p, double x) const {
        return R::FGenPro_PX(genIndex::T, p, x, bilinear) -
               R::FGenPro_PX(genIndex::Ts, p, x, bilinear);
    }
    double rho_px(double p, double x) const {
        return 1.0 / R::FGenPro_PX(genIndex::v, p, x, bilinear);
    }
    double nu_px(double p, double x) const {
        return R::FGenPro_PX(genIndex::mu, p, x, bilinear) *
               R::FGenPro_PX(genIndex::v, p, x, bilinear);
    }
    double Pr_px(double p, double x) const {
        return (R::FGenPro_PX(genIndex::Cp, p, x, bilinear) *
                R::FGenPro_PX(genIndex::mu, p, x, bilinear)) /
               R::FGenPro_PX(genIndex::lambda, p, x, bilinear);
    }

#define R717_DERIVATIVES_IN_MODE(dxName, dpName, k, Grid)                           \
    double dxName(double p, double x) const { return R::DxF##Grid##Pro_PX(k, p, x, bilinear); } \
    double dpName(double p, double x) const { return R::DpF##Grid##Pro_PX(k, p, x, bilinear); }
#define R717_GEN_DERIVATIVES_IN_MODE(dxName, dpName, k) \
    R717_DERIVATIVES_IN_MODE(dxName, dpName, k, Gen)
#define R717_SAT_DERIVATIVES_IN_MODE(dxName, dpName, k) \
    R717_DERIVATIVES_IN_MODE(dxName, dpName, k, Sat)
    R717_GEN_DERIVATIVE_ACCESSORS(R717_GEN_DERIVATIVES_IN_MODE)
    R717_SAT_DERIVATIVE_ACCESSORS(R717_SAT_DERIVATIVES_IN_MODE)
#undef R717_GEN_DERIVATIVES_IN_MODE
#undef R717_SAT_DERIVATIVES_IN_MODE
#undef R717_DERIVATIVES_IN_MODE

    // d(1/v) = -dv / v / v, v being property k.
#define R717_DENSITY_DERIVATIVE_IN_MODE(name, Dq, k, Grid)                    \
    double name(double p, double x) const {                                   \
        const double v = R::F##Grid##Pro_PX(k, p, x, bilinear);               \
        return -R::Dq##F##Grid##Pro_PX(k, p, x, bilinear) / v / v;            \
    }
#define R717_DENSITY_DERIVATIVES_IN_MODE(dxName, dpName, k, Grid) \
    R717_DENSITY_DERIVATIVE_IN_MODE(dxName, Dx, k, Grid)          \
    R717_DENSITY_DERIVATIVE_IN_MODE(dpName, Dp, k, Grid)
#define R717_GEN_DENSITY_DERIVATIVES_IN_MODE(dxName, dpName, k) \
    R717_DENSITY_DERIVATIVES_IN_MODE(dxName, dpName, k, Gen)
#define R717_SAT_DENSITY_DERIVATIVES_IN_MODE(dxName, dpName, k) \
    R717_DENSITY_DERIVATIVES_IN_MODE(dxName, dpName, k, Sat)
    R717_GEN_DENSITY_DERIVATIVE_ACCESSORS(R717_GEN_DENSITY_DERIVATIVES_IN_MODE)
    R717_SAT_DENSITY_DERIVATIVE_ACCESSORS(R717_SAT_DENSITY_DERIVATIVES_IN_MODE)
#undef R717_GEN_DENSITY_DERIVATIVES_IN_MODE
#undef R717_SAT_DENSITY_DERIVATIVES_IN_MODE
#undef R717_DENSITY_DERIVATIVES_IN_MODE
#undef R717_DENSITY_DERIVATIVE_IN_MODE

#define R717_NODE_SLOPE_IN_MODE(name, slope, derivative, k)       \
    double name(double p, double x) const {                       \
        if (bilinear) return R::slope(p, x, kBilinear);           \
        return R::derivative(k, p, x, kBicubic);                  \
    }
    R717_NODE_SLOPE_ACCESSORS(R717_NODE_SLOPE_IN_MODE)
#undef R717_NODE_SLOPE_IN_MODE

#define R717_DENSITY_SLOPE_IN_MODE(name, function) \
    double name(double p, double x) const { return R::function(p, x, bilinear); }
    R717_DENSITY_DERIVATIVE_ACCESSORS(R717_DENSITY_SLOPE_IN_MODE)
#undef R717_DENSITY_SLOPE_IN_MODE

#define R717_SAT_VALUE_IN_MODE(name, k) \
    double name(double p, double x) const { return R::FSatPro_PX(k, p, x, bilinear); }
    R717_SAT_VALUE_ACCESSORS(R717_SAT_VALUE_IN_MODE)
#undef R717_SAT_VALUE_IN_MODE

#define R717_SAT_DENSITY_IN_MODE(name, k) \
    double name(double p, double x) const { return 1.0 / R::FSatPro_PX(k, p, x, bilinear); }
    R717_SAT_DENSITY_ACCESSORS(R717_SAT_DENSITY_IN_MODE)
#undef R717_SAT_DENSITY_IN_MODE

    // ---- (p, x) records ----
    void computeGenValues_px(double p, double x, GenRefProperties* out, int& err) const {
        r.computeGenValues_px(p, x, out, err, bilinear);
    }
    void computeSatValues_px(double p, double x, SatRefProperties* out, int& err) const {
        r.computeSatValues_px(p, x, out, err, bilinear);
    }

    // ---- (p, h) accessors ----
#define R717_PH_ACCESSOR_IN_MODE(name, pxOperation) \
    double name(double p, double h) const { return pxOperation(p, x_ph(p, h)); }
    R717_PH_ACCESSORS(R717_PH_ACCESSOR_IN_MODE)
#undef R717_PH_ACCESSOR_IN_MODE

    // ---- Searches and single values (solvers/) ----
    R717_SOLVERS_IN_MODE(R717_DECLARE_IN_MODE)
    double p_Tx_InitialV(double p0, double T, double x) const;
};

// The refrigerant in the mode the switch has now: the one read of a call.
template <class F>
InMode<F> inSwitchedMode(const Refrigerant<F>& r) {
    return {r, bilinearSwitch()};
}

}  // namespace RefrigerantProperties

// Definition of the interface operation `name` of form FORM as its
// computation in the switch's mode. Used inside the library's namespace.
#define R717_IN_SWITCHED_MODE_VALUE2(name)                                       \
    template <class F>                                                           \
    double Refrigerant<F>::name(double a, double b) const {                      \
        return inSwitchedMode(*this).name(a, b);                                 \
    }
#define R717_IN_SWITCHED_MODE_QUALITY_SOLVER(name)                               \
    template <class F>                                                           \
    double Refrigerant<F>::name(double a, double b, int& err) const {            \
        return inSwitchedMode(*this).name(a, b, err);                            \
    }
#define R717_IN_SWITCHED_MODE_SOLVER(name)                                       \
    template <class F>                                                           \
    void Refrigerant<F>::name(double a, double b, pxProperties* out, int& err) const { \
        inSwitchedMode(*this).name(a, b, out, err);                              \
    }
#define R717_IN_SWITCHED_MODE_SOLVER_MUTABLE(name)                               \
    template <class F>                                                           \
    void Refrigerant<F>::name(double a, double b, pxProperties* out, int& err) { \
        inSwitchedMode(*this).name(a, b, out, err);                              \
    }
#define R717_IN_SWITCHED_MODE(name, FORM) R717_IN_SWITCHED_MODE_##FORM(name)
