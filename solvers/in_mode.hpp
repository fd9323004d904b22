// InMode<F>: the refrigerant with the interpolation mode fixed for one call.
// A public operation reads the switch once, builds InMode{*this,
// bilinearSwitch()} and runs its whole computation on it, so that the
// accessors, the searches and the records it calls all use that one mode.
// The (p, x) accessors are those of its base PxView<F>; the members carry
// the names of the interface operations they stand for, so a solver body
// reads the same on either.
#pragma once

#include <r717/records.hpp>

#include "grid/grid.hpp"
#include "properties/px_common.hpp"
#include "properties/px_view.hpp"
#include "properties/refrigerant.hpp"

// (p, h) accessor and the (p, x) operation it reads.
#define R717_PH_ACCESSORS(X)                                                              \
    X(T_ph, T_px)                                                                         \
    X(Ts_ph, Ts_px) X(dTsh_ph, dTsh_px) X(rho_ph, rho_px) X(s_ph, s_px) X(Cp_ph, Cp_px)   \
        X(lambda_ph, lambda_px) X(mu_ph, mu_px) X(nu_ph, nu_px) X(Pr_ph, Pr_px)           \
            X(CpCv_ph, CpCv_px) X(n_is_ph, n_is_px) X(c_ph, c_px) X(drhodp_ph, drhodp_px) \
                X(drhodh_ph, drhodh_px)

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
struct InMode : PxView<F> {
    using R = Refrigerant<F>;
    using PxView<F>::bilinear;

    const R& r;

    InMode(const Refrigerant<F>& refrigerant, bool bilinearMode)
        : PxView<F>{bilinearMode}, r(refrigerant) {}

    // ---- (p, x) records ----
    void computeGenValues_px(double p, double x, GenRefProperties* out, int& err) const {
        r.computeGenValues_px(p, x, out, err, bilinear);
    }
    void computeSatValues_px(double p, double x, SatRefProperties* out, int& err) const {
        r.computeSatValues_px(p, x, out, err, bilinear);
    }

    // ---- (p, h) accessors ----
#define R717_PH_ACCESSOR_IN_MODE(name, pxOperation) \
    double name(double p, double h) const { return this->pxOperation(p, this->x_ph(p, h)); }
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
