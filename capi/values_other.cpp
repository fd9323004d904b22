// Plain C functions for single values at other inputs than (p, x) and for
// the first-order changes of a property over a small step.
#include "capi/forward.hpp"

using RefrigerantProperties::RefrigerantInterface;
using r717_capi::forward;

extern "C" {

// Values at other inputs than (p, x).
double x_ph(const double* p, const double* h) {
    // The arguments are handed on as pointers and not read here. The qualified name selects the
    // class member, not the C function of the same name that is being defined.
    return forward<pgRefrigerant>(&RefrigerantInterface::x_ph, p, h);
}
// C linkage rules out overloads, so the suffix alone separates this function from T_px in
// capi/values_px.cpp. A new function needs a name that neither file has taken.
double T_ph(const double* p, const double* h) {
    return forward<pgRefrigerant>(&RefrigerantInterface::T_ph, p, h);
}
double Ts_ph(const double* p, const double* h) {
    return forward<pgRefrigerant>(&RefrigerantInterface::Ts_ph, p, h);
}
// The leading d does not mark a step here: the function takes two inputs and no increments, so it
// gives a value at (p, h) like its neighbours.
double dTsh_ph(const double* p, const double* h) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dTsh_ph, p, h);
}
double rho_ph(const double* p, const double* h) {
    return forward<pgRefrigerant>(&RefrigerantInterface::rho_ph, p, h);
}
double s_ph(const double* p, const double* h) {
    return forward<pgRefrigerant>(&RefrigerantInterface::s_ph, p, h);
}
// Both parameters have the type const double*, so the compiler accepts p and h in either order.
// Keep the order of the signature when editing the call, or the result belongs to another state.
double Cp_ph(const double* p, const double* h) {
    return forward<pgRefrigerant>(&RefrigerantInterface::Cp_ph, p, h);
}
double lambda_ph(const double* p, const double* h) {
    return forward<pgRefrigerant>(&RefrigerantInterface::lambda_ph, p, h);
}
double mu_ph(const double* p, const double* h) {
    return forward<pgRefrigerant>(&RefrigerantInterface::mu_ph, p, h);
}
double nu_ph(const double* p, const double* h) {
    return forward<pgRefrigerant>(&RefrigerantInterface::nu_ph, p, h);
}
double Pr_ph(const double* p, const double* h) {
    return forward<pgRefrigerant>(&RefrigerantInterface::Pr_ph, p, h);
}
double CpCv_ph(const double* p, const double* h) {
    return forward<pgRefrigerant>(&RefrigerantInterface::CpCv_ph, p, h);
}
double n_is_ph(const double* p, const double* h) {
    return forward<pgRefrigerant>(&RefrigerantInterface::n_is_ph, p, h);
}
double c_ph(const double* p, const double* h) {
    return forward<pgRefrigerant>(&RefrigerantInterface::c_ph, p, h);
}
// A derivative at one state, hence no step arguments. The change for a given dp and dh comes from
// drho_ph further down.
double drhodp_ph(const double* p, const double* h) {
    return forward<pgRefrigerant>(&RefrigerantInterface::drhodp_ph, p, h);
}
double drhodh_ph(const double* p, const double* h) {
    return forward<pgRefrigerant>(&RefrigerantInterface::drhodh_ph, p, h);
}
double dxdp_ph(const double* p, const double* h) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dxdp_ph, p, h);
}
double dxdh_ph(const double* p, const double* h) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dxdh_ph, p, h);
}
// The inputs follow the order of the suffix: T comes first, then x, and the pressure is the result
// instead of an input.
double p_Tx(const double* T, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::p_Tx, T, x);
}
// This has the same parameter types as p_Tx but starts from Ts. The compiler cannot tell the two
// temperatures apart, so the caller has to choose the function that fits.
double p_Tsx(const double* Ts, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::p_Tsx, Ts, x);
}
// Pressure leads here although p_Tx starts with the temperature; the letters after the underscore
// give the order in each case.
double h_pT(const double* p, const double* T) {
    return forward<pgRefrigerant>(&RefrigerantInterface::h_pT, p, T);
}
double h_ps(const double* p, const double* s) {
    return forward<pgRefrigerant>(&RefrigerantInterface::h_ps, p, s);
}

// First-order changes over a step of the inputs.
double dh_px(const double* p, const double* x, const double* dp, const double* dx) {
    // The state comes first, then the steps in the same order: p pairs with dp and x with dx. An
    // order such as p, dp, x, dx would compile as well and turn a step into a state value.
    return forward<pgRefrigerant>(&RefrigerantInterface::dh_px, p, x, dp, dx);
}
// The sl and sv variants keep the full four-argument form, so x and dx are handed on here too.
double dhsl_px(const double* p, const double* x, const double* dp, const double* dx) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dhsl_px, p, x, dp, dx);
}
double dhsv_px(const double* p, const double* x, const double* dp, const double* dx) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dhsv_px, p, x, dp, dx);
}
double ds_px(const double* p, const double* x, const double* dp, const double* dx) {
    return forward<pgRefrigerant>(&RefrigerantInterface::ds_px, p, x, dp, dx);
}
double dmu_px(const double* p, const double* x, const double* dp, const double* dx) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dmu_px, p, x, dp, dx);
}
// This is the change of hp_px over the step. It is a different quantity from dhdp_px in
// capi/values_px.cpp, which takes no step.
double dhp_px(const double* p, const double* x, const double* dp, const double* dx) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dhp_px, p, x, dp, dx);
}
double dhx_px(const double* p, const double* x, const double* dp, const double* dx) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dhx_px, p, x, dp, dx);
}
double dvp_px(const double* p, const double* x, const double* dp, const double* dx) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dvp_px, p, x, dp, dx);
}
double dvx_px(const double* p, const double* x, const double* dp, const double* dx) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dvx_px, p, x, dp, dx);
}
// Compare drho_ph below: the name differs only in the suffix, but the second input and the second
// step are h and dh there.
double drho_px(const double* p, const double* x, const double* dp, const double* dx) {
    return forward<pgRefrigerant>(&RefrigerantInterface::drho_px, p, x, dp, dx);
}
double drhosl_px(const double* p, const double* x, const double* dp, const double* dx) {
    return forward<pgRefrigerant>(&RefrigerantInterface::drhosl_px, p, x, dp, dx);
}
double drhosv_px(const double* p, const double* x, const double* dp, const double* dx) {
    return forward<pgRefrigerant>(&RefrigerantInterface::drhosv_px, p, x, dp, dx);
}
double dv_px(const double* p, const double* x, const double* dp, const double* dx) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dv_px, p, x, dp, dx);
}
// A first-order change stands in for T_px at (p + dp, x + dx) minus T_px at (p, x), and the two
// agree only as far as the steps are small.
double dT_px(const double* p, const double* x, const double* dp, const double* dx) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dT_px, p, x, dp, dx);
}
double dTs_px(const double* p, const double* x, const double* dp, const double* dx) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dTs_px, p, x, dp, dx);
}
// From here to dx_ph the second input is h, so dh is a step the caller supplies, whereas in dh_px
// it is the result.
double drho_ph(const double* p, const double* h, const double* dp, const double* dh) {
    return forward<pgRefrigerant>(&RefrigerantInterface::drho_ph, p, h, dp, dh);
}
double dCp_ph(const double* p, const double* h, const double* dp, const double* dh) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dCp_ph, p, h, dp, dh);
}
double dCpCv_ph(const double* p, const double* h, const double* dp, const double* dh) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dCpCv_ph, p, h, dp, dh);
}
double dmu_ph(const double* p, const double* h, const double* dp, const double* dh) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dmu_ph, p, h, dp, dh);
}
double dc_ph(const double* p, const double* h, const double* dp, const double* dh) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dc_ph, p, h, dp, dh);
}
double dlambda_ph(const double* p, const double* h, const double* dp, const double* dh) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dlambda_ph, p, h, dp, dh);
}
double dx_ph(const double* p, const double* h, const double* dp, const double* dh) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dx_ph, p, h, dp, dh);
}
// The steps are dp and ds, and the change of h is returned. The starting state is the one that
// h_ps takes.
double dh_ps(const double* p, const double* s, const double* dp, const double* ds) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dh_ps, p, s, dp, ds);
}
double dh_pT(const double* p, const double* T, const double* dp, const double* dT) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dh_pT, p, T, dp, dT);
}
// T and x lead, as in p_Tx, and their steps follow as dT and dx.
double dp_Tx(const double* T, const double* x, const double* dT, const double* dx) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dp_Tx, T, x, dT, dx);
}

}  // extern "C"
