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

// The (p, h) accessors: the (p, x) operation of the same property at x_ph.
#define R717_PH_ACCESSORS(X)                                                     \
    X(T_ph) X(Ts_ph) X(dTsh_ph) X(rho_ph) X(s_ph) X(Cp_ph) X(lambda_ph) X(mu_ph) \
    X(nu_ph) X(Pr_ph) X(CpCv_ph) X(n_is_ph) X(c_ph) X(drhodp_ph) X(drhodh_ph)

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
    double T_ph(double p, double h) const { return this->T_px(p, this->x_ph(p, h)); }
    double Ts_ph(double p, double h) const { return this->Ts_px(p, this->x_ph(p, h)); }
    double dTsh_ph(double p, double h) const { return this->dTsh_px(p, this->x_ph(p, h)); }
    double rho_ph(double p, double h) const { return this->rho_px(p, this->x_ph(p, h)); }
    double s_ph(double p, double h) const { return this->s_px(p, this->x_ph(p, h)); }
    double Cp_ph(double p, double h) const { return this->Cp_px(p, this->x_ph(p, h)); }
    double lambda_ph(double p, double h) const { return this->lambda_px(p, this->x_ph(p, h)); }
    double mu_ph(double p, double h) const { return this->mu_px(p, this->x_ph(p, h)); }
    double nu_ph(double p, double h) const { return this->nu_px(p, this->x_ph(p, h)); }
    double Pr_ph(double p, double h) const { return this->Pr_px(p, this->x_ph(p, h)); }
    double CpCv_ph(double p, double h) const { return this->CpCv_px(p, this->x_ph(p, h)); }
    double n_is_ph(double p, double h) const { return this->n_is_px(p, this->x_ph(p, h)); }
    double c_ph(double p, double h) const { return this->c_px(p, this->x_ph(p, h)); }
    double drhodp_ph(double p, double h) const { return this->drhodp_px(p, this->x_ph(p, h)); }
    double drhodh_ph(double p, double h) const { return this->drhodh_px(p, this->x_ph(p, h)); }

    // ---- Searches and single values, each defined in the solver file of its
    // subject (solvers/) ----
    // The quality at a given pressure: (p, h), (p, T), (p, s), (p, v),
    // (p, dTsh); and the slopes of x(p, h).
    double x_ph(double p, double h) const;
    double dxdp_ph(double p, double h) const;
    double dxdh_ph(double p, double h) const;
    double x_pT(double p, double T) const;
    double h_pT(double p, double T) const;
    double h_ps(double p, double s) const;
    double x_ps(double p, double s, int& err) const;
    double x_pv(double p, double v, int& err) const;
    double x_pdTsh(double p, double dTsh, int& err) const;
    // The pressure at a given quality: (h, x), (v, x), (dTsh, x), (s, x),
    // (T, x), (Ts, x).
    double p_hx(double h, double x) const;
    double p_vx(double v, double x) const;
    double p_dTshx(double dTsh, double x) const;
    double p_sx(double s, double x) const;
    double p_Tx(double T, double x) const;
    double p_Tsx(double Ts, double x) const;
    double p_Tx_InitialV(double p0, double T, double x) const;
    // The state (p, x) of the pairs with neither input p nor x.
    void px_TTs(double T, double Ts, pxProperties* out, int& err) const;
    void px_Th(double T, double h, pxProperties* out, int& err) const;
    void px_Ts(double T, double s, pxProperties* out, int& err) const;
    void px_hs(double h, double s, pxProperties* out, int& err) const;
    void px_TdTsh(double T, double dTsh, pxProperties* out, int& err) const;
    void px_hdTsh(double h, double dTsh, pxProperties* out, int& err) const;
    void px_sdTsh(double s, double dTsh, pxProperties* out, int& err) const;
    void px_Tsh(double Ts, double h, pxProperties* out, int& err) const;
    void px_Tsv(double Ts, double v, pxProperties* out, int& err) const;
    void px_Tss(double Ts, double s, pxProperties* out, int& err) const;
    void px_Tv(double T, double v, pxProperties* out, int& err) const;
    void px_vs(double v, double s, pxProperties* out, int& err) const;
    void px_hv(double h, double v, pxProperties* out, int& err) const;
    void px_vdTsh(double v, double dTsh, pxProperties* out, int& err) const;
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
    double Refrigerant<F>::name(double a, double b) const noexcept {             \
        return inSwitchedMode(*this).name(a, b);                                 \
    }
#define R717_IN_SWITCHED_MODE_QUALITY_SOLVER(name)                               \
    template <class F>                                                           \
    double Refrigerant<F>::name(double a, double b, int& err) const noexcept {   \
        return inSwitchedMode(*this).name(a, b, err);                            \
    }
#define R717_IN_SWITCHED_MODE_SOLVER(name)                                       \
    template <class F>                                                           \
    void Refrigerant<F>::name(double a, double b, pxProperties* out, int& err)   \
        const noexcept {                                                         \
        inSwitchedMode(*this).name(a, b, out, err);                              \
    }
#define R717_IN_SWITCHED_MODE_SOLVER_MUTABLE(name)                               \
    template <class F>                                                           \
    void Refrigerant<F>::name(double a, double b, pxProperties* out, int& err)   \
        noexcept {                                                               \
        inSwitchedMode(*this).name(a, b, out, err);                              \
    }
#define R717_IN_SWITCHED_MODE(name, FORM) R717_IN_SWITCHED_MODE_##FORM(name)
