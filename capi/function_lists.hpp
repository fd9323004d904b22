// The C functions as lists of names, by family, for the tests that go over
// every function of a family and for the command-line tool's list of input
// pairs. The library defines each function with its name written out; the
// declarations are in <r717/r717.h>. A name here that the header lacks fails
// to compile where the list is used.
#pragma once

#define R717_C_VALUES_PX(X)                                                   \
    X(T_px) X(Ts_px) X(dTsh_px) X(h_px) X(rho_px) X(s_px) X(Cp_px)            \
    X(lambda_px) X(mu_px) X(nu_px) X(Pr_px) X(CpCv_px) X(n_is_px) X(c_px)     \
    X(v_px) X(hp_px) X(hx_px) X(vp_px) X(vx_px) X(drhodp_px) X(drhodh_px)     \
    X(cliq_px)

// Partial derivatives in x (at constant p) and in p (at constant x).
#define R717_C_DERIVATIVES_PX(X)                                              \
    X(dTdp_px) X(dTdx_px) X(dTsdx_px) X(dTsdp_px) X(dhdx_px) X(dhdp_px)       \
    X(dsdp_px) X(dsdx_px) X(dCpdp_px) X(dCpdx_px) X(dCpCvdx_px)               \
    X(dCpCvdp_px) X(dmudp_px) X(dmudx_px) X(dlambdadp_px) X(dlambdadx_px)     \
    X(dcdp_px) X(dcdx_px) X(dhpdp_px) X(dhpdx_px) X(dhxdp_px) X(dhxdx_px)     \
    X(dvpdp_px) X(dvpdx_px) X(dvxdp_px) X(dvxdx_px)

// Saturated liquid (sl) and vapour (sv) at the pressure, and derivatives.
#define R717_C_SATURATION_PX(X)                                               \
    X(hsl_px) X(hsv_px) X(rhosl_px) X(rhosv_px) X(ssl_px) X(ssv_px)           \
    X(Cpsl_px) X(Cpsv_px) X(musl_px) X(musv_px) X(csl_px) X(csv_px)           \
    X(lambdasl_px) X(lambdasv_px) X(sigma_px) X(dhsldp_px) X(dhsldx_px)       \
    X(dhsvdp_px) X(dhsvdx_px) X(dssldp_px) X(dssldx_px) X(dssvdp_px)          \
    X(dssvdx_px) X(dCpsldp_px) X(dCpsldx_px) X(dCpsvdp_px) X(dCpsvdx_px)      \
    X(dmusldp_px) X(dmusldx_px) X(dmusvdp_px) X(dmusvdx_px)                   \
    X(dlambdasldp_px) X(dlambdasldx_px) X(dlambdasvdp_px)                     \
    X(dlambdasvdx_px) X(dcsldp_px) X(dcsldx_px) X(dcsvdp_px) X(dcsvdx_px)     \
    X(dsigmadp_px) X(dsigmadx_px) X(drhosldp_px) X(drhosldx_px)               \
    X(drhosvdp_px) X(drhosvdx_px)

// Values at other inputs, in the order of the name: (p, h), or (T, x) for
// p_Tx, (Ts, x) for p_Tsx, (p, T) for h_pT, (p, s) for h_ps.
#define R717_C_VALUES_OTHER(X)                                                \
    X(x_ph) X(T_ph) X(Ts_ph) X(dTsh_ph) X(rho_ph) X(s_ph) X(Cp_ph)            \
    X(lambda_ph) X(mu_ph) X(nu_ph) X(Pr_ph) X(CpCv_ph) X(n_is_ph) X(c_ph)     \
    X(drhodp_ph) X(drhodh_ph) X(dxdp_ph) X(dxdh_ph) X(p_Tx) X(p_Tsx)          \
    X(h_pT) X(h_ps)

// First-order changes: f(a, b, da, db) for the state (a, b) and the step
// (da, db); (p, x) for *_px, (p, h) for *_ph, (p, s), (p, T), (T, x).
#define R717_C_CHANGES(X)                                                     \
    X(dh_px) X(dhsl_px) X(dhsv_px) X(ds_px) X(dmu_px) X(dhp_px) X(dhx_px)     \
    X(dvp_px) X(dvx_px) X(drho_px) X(drhosl_px) X(drhosv_px) X(dv_px)         \
    X(dT_px) X(dTs_px) X(drho_ph) X(dCp_ph) X(dCpCv_ph) X(dmu_ph) X(dc_ph)    \
    X(dlambda_ph) X(dx_ph) X(dh_ps) X(dh_pT) X(dp_Tx)

// Fluid and grid constants: double f(void).
#define R717_C_CONSTANTS(X)                                                   \
    X(pc) X(pcPseudo) X(pchlPseudo) X(pchvPseudo) X(Tc) X(xilMax)             \
    X(MolarMass) X(qbegin) X(qend) X(pbegin) X(pend) X(qinc) X(deltap)        \
    X(Tlow) X(Thigh) X(Tbeg) X(Tend) X(Tinc) X(dpc) X(FPercentPseudo)

// List B: the state (p, x) is input only.
#define R717_C_PARAMS_B                                                       \
    const double *p, const double *x, double *T, double *Ts, double *h,       \
        double *rho, double *s, double *Cp, double *mu, double *lambda,       \
        double *CpCv, double *n_is, double *c, double *dTglide, int *err

// List S: two inputs, then the saturation record with densities.
#define R717_C_PARAMS_S(IN1, IN2)                                             \
    const double *IN1, const double *IN2, double *rhosl, double *rhosv,       \
        double *hsl, double *hsv, double *ssl, double *ssv, double *Cpsl,     \
        double *Cpsv, double *musl, double *musv, double *lambdasl,           \
        double *lambdasv, double *sigma, double *csl, double *csv, int *err

// The two-input states: X(pair, list, first input, second input). Each pair
// has computeGenValues_<pair> and computeSatValues_<pair> (list S, the inputs
// first in the order of the name). The list of the general record: A, AV
// with v in the place of rho, AD, ADV with the superheat input at the end.
#define R717_C_INPUT_PAIRS(X)                                                 \
    X(pT, A, p, T) X(ph, A, p, h) X(pv, AV, p, v) X(pdTsh, AD, p, dTsh)       \
    X(ps, A, p, s) X(Tx, A, T, x) X(Tsx, A, Ts, x) X(hx, A, h, x)             \
    X(vx, AV, v, x) X(dTshx, AD, dTsh, x) X(sx, A, s, x) X(TTs, A, T, Ts)     \
    X(Th, A, T, h) X(TdTsh, AD, T, dTsh) X(Ts, A, T, s) X(Tsh, A, Ts, h)      \
    X(Tsv, AV, Ts, v) X(Tv, AV, T, v) X(TsdTsh, AD, Ts, dTsh)                 \
    X(Tss, A, Ts, s) X(hv, AV, h, v) X(hdTsh, AD, h, dTsh) X(hs, A, h, s)     \
    X(vdTsh, ADV, v, dTsh) X(vs, AV, v, s) X(sdTsh, AD, s, dTsh)

// The pairs with a superheat input, also for lists without Ts:
// computeGenValues_<pair>2; D2S has Ts in the place of T, D2V v for rho.
#define R717_C_INPUT_PAIRS2(X)                                                \
    X(pdTsh, D2, p, dTsh) X(dTshx, D2, dTsh, x) X(TdTsh, D2, T, dTsh)         \
    X(TsdTsh, D2S, Ts, dTsh) X(hdTsh, D2, h, dTsh) X(vdTsh, D2V, v, dTsh)     \
    X(sdTsh, D2, s, dTsh)

// The output places of the general and the saturation pipe records.
#define R717_C_PARAMS_PIPE_GEN                                                \
    double *T, double *Ts, double *rho, double *Cp, double *mu,               \
        double *lambda, int *err

#define R717_C_PARAMS_PIPE_SAT                                                \
    double *rhosl, double *rhosv, double *hsl, double *hsv, double *Cpsl,     \
        double *Cpsv, double *musl, double *musv, double *lambdasl,           \
        double *lambdasv, double *sigma, int *err

// X(name, arity): f(x) for arity 1, f(x, M) for arity 2.
#define R717_C_UNIT_CONVERSIONS(X)                                            \
    X(F_to_K, 1) X(K_to_F, 1) X(F_to_C, 1) X(C_to_F, 1) X(K_to_C, 1)          \
    X(C_to_K, 1) X(FK_to_R, 1) X(FkPa_to_Pa, 1) X(FPa_to_kPa, 1)              \
    X(Mol_to_kg, 2) X(Rho_Mol_to_kg, 2) X(FuPas_to_Pas, 1) X(kPa_to_psi, 1)   \
    X(psi_to_kPa, 1) X(JPerMol_to_BtuPerlbm, 2) X(Rho_Mol_to_Btu, 2)          \
    X(JPerMolK_to_BtuPerlbmK, 2) X(FWPermK_to_BtuPerhrftR, 1)                 \
    X(FkgPerms_to_lbmPerfthr, 1) X(NPerm_to_lbfPerft, 1)                      \
    X(FNPerm_to_dynPercm, 1) X(mPers_to_ftPers, 1)
