/* r717: the __stdcall forms of the C functions (r717_stdcall.h); each
 * calls its function. Generated from include/r717/r717.h by tools/bindgen/bindgen.py: do not edit. */
#include "r717_stdcall.h"

void R717_STDCALL InitialDll_stdcall(void) {
    InitialDll();
}

void R717_STDCALL ReleaseDll_stdcall(void) {
    ReleaseDll();
}

void R717_STDCALL InitialDll2_stdcall(void) {
    InitialDll2();
}

void R717_STDCALL ReleaseDll2_stdcall(void) {
    ReleaseDll2();
}

r717_refrigerant* R717_STDCALL createRefrigerant_stdcall(void) {
    return createRefrigerant();
}

void R717_STDCALL destroyRefrigerant_stdcall(r717_refrigerant* p) {
    destroyRefrigerant(p);
}

void R717_STDCALL deleteRefrigerant_stdcall(r717_refrigerant* p) {
    deleteRefrigerant(p);
}

r717_units* R717_STDCALL createUnit_stdcall(void) {
    return createUnit();
}

void R717_STDCALL deleteUnit_stdcall(r717_units* p) {
    deleteUnit(p);
}

double R717_STDCALL T_px_stdcall(const double* p, const double* x) {
    return T_px(p, x);
}

double R717_STDCALL Ts_px_stdcall(const double* p, const double* x) {
    return Ts_px(p, x);
}

double R717_STDCALL dTsh_px_stdcall(const double* p, const double* x) {
    return dTsh_px(p, x);
}

double R717_STDCALL h_px_stdcall(const double* p, const double* x) {
    return h_px(p, x);
}

double R717_STDCALL rho_px_stdcall(const double* p, const double* x) {
    return rho_px(p, x);
}

double R717_STDCALL s_px_stdcall(const double* p, const double* x) {
    return s_px(p, x);
}

double R717_STDCALL Cp_px_stdcall(const double* p, const double* x) {
    return Cp_px(p, x);
}

double R717_STDCALL lambda_px_stdcall(const double* p, const double* x) {
    return lambda_px(p, x);
}

double R717_STDCALL mu_px_stdcall(const double* p, const double* x) {
    return mu_px(p, x);
}

double R717_STDCALL nu_px_stdcall(const double* p, const double* x) {
    return nu_px(p, x);
}

double R717_STDCALL Pr_px_stdcall(const double* p, const double* x) {
    return Pr_px(p, x);
}

double R717_STDCALL CpCv_px_stdcall(const double* p, const double* x) {
    return CpCv_px(p, x);
}

double R717_STDCALL n_is_px_stdcall(const double* p, const double* x) {
    return n_is_px(p, x);
}

double R717_STDCALL c_px_stdcall(const double* p, const double* x) {
    return c_px(p, x);
}

double R717_STDCALL v_px_stdcall(const double* p, const double* x) {
    return v_px(p, x);
}

double R717_STDCALL hp_px_stdcall(const double* p, const double* x) {
    return hp_px(p, x);
}

double R717_STDCALL hx_px_stdcall(const double* p, const double* x) {
    return hx_px(p, x);
}

double R717_STDCALL vp_px_stdcall(const double* p, const double* x) {
    return vp_px(p, x);
}

double R717_STDCALL vx_px_stdcall(const double* p, const double* x) {
    return vx_px(p, x);
}

double R717_STDCALL drhodp_px_stdcall(const double* p, const double* x) {
    return drhodp_px(p, x);
}

double R717_STDCALL drhodh_px_stdcall(const double* p, const double* x) {
    return drhodh_px(p, x);
}

double R717_STDCALL cliq_px_stdcall(const double* p, const double* x) {
    return cliq_px(p, x);
}

double R717_STDCALL dTdp_px_stdcall(const double* p, const double* x) {
    return dTdp_px(p, x);
}

double R717_STDCALL dTdx_px_stdcall(const double* p, const double* x) {
    return dTdx_px(p, x);
}

double R717_STDCALL dTsdx_px_stdcall(const double* p, const double* x) {
    return dTsdx_px(p, x);
}

double R717_STDCALL dTsdp_px_stdcall(const double* p, const double* x) {
    return dTsdp_px(p, x);
}

double R717_STDCALL dhdx_px_stdcall(const double* p, const double* x) {
    return dhdx_px(p, x);
}

double R717_STDCALL dhdp_px_stdcall(const double* p, const double* x) {
    return dhdp_px(p, x);
}

double R717_STDCALL dsdp_px_stdcall(const double* p, const double* x) {
    return dsdp_px(p, x);
}

double R717_STDCALL dsdx_px_stdcall(const double* p, const double* x) {
    return dsdx_px(p, x);
}

double R717_STDCALL dCpdp_px_stdcall(const double* p, const double* x) {
    return dCpdp_px(p, x);
}

double R717_STDCALL dCpdx_px_stdcall(const double* p, const double* x) {
    return dCpdx_px(p, x);
}

double R717_STDCALL dCpCvdx_px_stdcall(const double* p, const double* x) {
    return dCpCvdx_px(p, x);
}

double R717_STDCALL dCpCvdp_px_stdcall(const double* p, const double* x) {
    return dCpCvdp_px(p, x);
}

double R717_STDCALL dmudp_px_stdcall(const double* p, const double* x) {
    return dmudp_px(p, x);
}

double R717_STDCALL dmudx_px_stdcall(const double* p, const double* x) {
    return dmudx_px(p, x);
}

double R717_STDCALL dlambdadp_px_stdcall(const double* p, const double* x) {
    return dlambdadp_px(p, x);
}

double R717_STDCALL dlambdadx_px_stdcall(const double* p, const double* x) {
    return dlambdadx_px(p, x);
}

double R717_STDCALL dcdp_px_stdcall(const double* p, const double* x) {
    return dcdp_px(p, x);
}

double R717_STDCALL dcdx_px_stdcall(const double* p, const double* x) {
    return dcdx_px(p, x);
}

double R717_STDCALL dhpdp_px_stdcall(const double* p, const double* x) {
    return dhpdp_px(p, x);
}

double R717_STDCALL dhpdx_px_stdcall(const double* p, const double* x) {
    return dhpdx_px(p, x);
}

double R717_STDCALL dhxdp_px_stdcall(const double* p, const double* x) {
    return dhxdp_px(p, x);
}

double R717_STDCALL dhxdx_px_stdcall(const double* p, const double* x) {
    return dhxdx_px(p, x);
}

double R717_STDCALL dvpdp_px_stdcall(const double* p, const double* x) {
    return dvpdp_px(p, x);
}

double R717_STDCALL dvpdx_px_stdcall(const double* p, const double* x) {
    return dvpdx_px(p, x);
}

double R717_STDCALL dvxdp_px_stdcall(const double* p, const double* x) {
    return dvxdp_px(p, x);
}

double R717_STDCALL dvxdx_px_stdcall(const double* p, const double* x) {
    return dvxdx_px(p, x);
}

double R717_STDCALL hsl_px_stdcall(const double* p, const double* x) {
    return hsl_px(p, x);
}

double R717_STDCALL hsv_px_stdcall(const double* p, const double* x) {
    return hsv_px(p, x);
}

double R717_STDCALL rhosl_px_stdcall(const double* p, const double* x) {
    return rhosl_px(p, x);
}

double R717_STDCALL rhosv_px_stdcall(const double* p, const double* x) {
    return rhosv_px(p, x);
}

double R717_STDCALL ssl_px_stdcall(const double* p, const double* x) {
    return ssl_px(p, x);
}

double R717_STDCALL ssv_px_stdcall(const double* p, const double* x) {
    return ssv_px(p, x);
}

double R717_STDCALL Cpsl_px_stdcall(const double* p, const double* x) {
    return Cpsl_px(p, x);
}

double R717_STDCALL Cpsv_px_stdcall(const double* p, const double* x) {
    return Cpsv_px(p, x);
}

double R717_STDCALL musl_px_stdcall(const double* p, const double* x) {
    return musl_px(p, x);
}

double R717_STDCALL musv_px_stdcall(const double* p, const double* x) {
    return musv_px(p, x);
}

double R717_STDCALL csl_px_stdcall(const double* p, const double* x) {
    return csl_px(p, x);
}

double R717_STDCALL csv_px_stdcall(const double* p, const double* x) {
    return csv_px(p, x);
}

double R717_STDCALL lambdasl_px_stdcall(const double* p, const double* x) {
    return lambdasl_px(p, x);
}

double R717_STDCALL lambdasv_px_stdcall(const double* p, const double* x) {
    return lambdasv_px(p, x);
}

double R717_STDCALL sigma_px_stdcall(const double* p, const double* x) {
    return sigma_px(p, x);
}

double R717_STDCALL dhsldp_px_stdcall(const double* p, const double* x) {
    return dhsldp_px(p, x);
}

double R717_STDCALL dhsldx_px_stdcall(const double* p, const double* x) {
    return dhsldx_px(p, x);
}

double R717_STDCALL dhsvdp_px_stdcall(const double* p, const double* x) {
    return dhsvdp_px(p, x);
}

double R717_STDCALL dhsvdx_px_stdcall(const double* p, const double* x) {
    return dhsvdx_px(p, x);
}

double R717_STDCALL dssldp_px_stdcall(const double* p, const double* x) {
    return dssldp_px(p, x);
}

double R717_STDCALL dssldx_px_stdcall(const double* p, const double* x) {
    return dssldx_px(p, x);
}

double R717_STDCALL dssvdp_px_stdcall(const double* p, const double* x) {
    return dssvdp_px(p, x);
}

double R717_STDCALL dssvdx_px_stdcall(const double* p, const double* x) {
    return dssvdx_px(p, x);
}

double R717_STDCALL dCpsldp_px_stdcall(const double* p, const double* x) {
    return dCpsldp_px(p, x);
}

double R717_STDCALL dCpsldx_px_stdcall(const double* p, const double* x) {
    return dCpsldx_px(p, x);
}

double R717_STDCALL dCpsvdp_px_stdcall(const double* p, const double* x) {
    return dCpsvdp_px(p, x);
}

double R717_STDCALL dCpsvdx_px_stdcall(const double* p, const double* x) {
    return dCpsvdx_px(p, x);
}

double R717_STDCALL dmusldp_px_stdcall(const double* p, const double* x) {
    return dmusldp_px(p, x);
}

double R717_STDCALL dmusldx_px_stdcall(const double* p, const double* x) {
    return dmusldx_px(p, x);
}

double R717_STDCALL dmusvdp_px_stdcall(const double* p, const double* x) {
    return dmusvdp_px(p, x);
}

double R717_STDCALL dmusvdx_px_stdcall(const double* p, const double* x) {
    return dmusvdx_px(p, x);
}

double R717_STDCALL dlambdasldp_px_stdcall(const double* p, const double* x) {
    return dlambdasldp_px(p, x);
}

double R717_STDCALL dlambdasldx_px_stdcall(const double* p, const double* x) {
    return dlambdasldx_px(p, x);
}

double R717_STDCALL dlambdasvdp_px_stdcall(const double* p, const double* x) {
    return dlambdasvdp_px(p, x);
}

double R717_STDCALL dlambdasvdx_px_stdcall(const double* p, const double* x) {
    return dlambdasvdx_px(p, x);
}

double R717_STDCALL dcsldp_px_stdcall(const double* p, const double* x) {
    return dcsldp_px(p, x);
}

double R717_STDCALL dcsldx_px_stdcall(const double* p, const double* x) {
    return dcsldx_px(p, x);
}

double R717_STDCALL dcsvdp_px_stdcall(const double* p, const double* x) {
    return dcsvdp_px(p, x);
}

double R717_STDCALL dcsvdx_px_stdcall(const double* p, const double* x) {
    return dcsvdx_px(p, x);
}

double R717_STDCALL dsigmadp_px_stdcall(const double* p, const double* x) {
    return dsigmadp_px(p, x);
}

double R717_STDCALL dsigmadx_px_stdcall(const double* p, const double* x) {
    return dsigmadx_px(p, x);
}

double R717_STDCALL drhosldp_px_stdcall(const double* p, const double* x) {
    return drhosldp_px(p, x);
}

double R717_STDCALL drhosldx_px_stdcall(const double* p, const double* x) {
    return drhosldx_px(p, x);
}

double R717_STDCALL drhosvdp_px_stdcall(const double* p, const double* x) {
    return drhosvdp_px(p, x);
}

double R717_STDCALL drhosvdx_px_stdcall(const double* p, const double* x) {
    return drhosvdx_px(p, x);
}

double R717_STDCALL dTglide_p_stdcall(const double* p, const double* x) {
    return dTglide_p(p, x);
}

double R717_STDCALL x_ph_stdcall(const double* p, const double* h) {
    return x_ph(p, h);
}

double R717_STDCALL T_ph_stdcall(const double* p, const double* h) {
    return T_ph(p, h);
}

double R717_STDCALL Ts_ph_stdcall(const double* p, const double* h) {
    return Ts_ph(p, h);
}

double R717_STDCALL dTsh_ph_stdcall(const double* p, const double* h) {
    return dTsh_ph(p, h);
}

double R717_STDCALL rho_ph_stdcall(const double* p, const double* h) {
    return rho_ph(p, h);
}

double R717_STDCALL s_ph_stdcall(const double* p, const double* h) {
    return s_ph(p, h);
}

double R717_STDCALL Cp_ph_stdcall(const double* p, const double* h) {
    return Cp_ph(p, h);
}

double R717_STDCALL lambda_ph_stdcall(const double* p, const double* h) {
    return lambda_ph(p, h);
}

double R717_STDCALL mu_ph_stdcall(const double* p, const double* h) {
    return mu_ph(p, h);
}

double R717_STDCALL nu_ph_stdcall(const double* p, const double* h) {
    return nu_ph(p, h);
}

double R717_STDCALL Pr_ph_stdcall(const double* p, const double* h) {
    return Pr_ph(p, h);
}

double R717_STDCALL CpCv_ph_stdcall(const double* p, const double* h) {
    return CpCv_ph(p, h);
}

double R717_STDCALL n_is_ph_stdcall(const double* p, const double* h) {
    return n_is_ph(p, h);
}

double R717_STDCALL c_ph_stdcall(const double* p, const double* h) {
    return c_ph(p, h);
}

double R717_STDCALL drhodp_ph_stdcall(const double* p, const double* h) {
    return drhodp_ph(p, h);
}

double R717_STDCALL drhodh_ph_stdcall(const double* p, const double* h) {
    return drhodh_ph(p, h);
}

double R717_STDCALL dxdp_ph_stdcall(const double* p, const double* h) {
    return dxdp_ph(p, h);
}

double R717_STDCALL dxdh_ph_stdcall(const double* p, const double* h) {
    return dxdh_ph(p, h);
}

double R717_STDCALL p_Tx_stdcall(const double* T, const double* x) {
    return p_Tx(T, x);
}

double R717_STDCALL p_Tsx_stdcall(const double* Ts, const double* x) {
    return p_Tsx(Ts, x);
}

double R717_STDCALL h_pT_stdcall(const double* p, const double* T) {
    return h_pT(p, T);
}

double R717_STDCALL h_ps_stdcall(const double* p, const double* s) {
    return h_ps(p, s);
}

double R717_STDCALL dh_px_stdcall(const double* p, const double* x, const double* dp, const double* dx) {
    return dh_px(p, x, dp, dx);
}

double R717_STDCALL dhsl_px_stdcall(const double* p, const double* x, const double* dp, const double* dx) {
    return dhsl_px(p, x, dp, dx);
}

double R717_STDCALL dhsv_px_stdcall(const double* p, const double* x, const double* dp, const double* dx) {
    return dhsv_px(p, x, dp, dx);
}

double R717_STDCALL ds_px_stdcall(const double* p, const double* x, const double* dp, const double* dx) {
    return ds_px(p, x, dp, dx);
}

double R717_STDCALL dmu_px_stdcall(const double* p, const double* x, const double* dp, const double* dx) {
    return dmu_px(p, x, dp, dx);
}

double R717_STDCALL dhp_px_stdcall(const double* p, const double* x, const double* dp, const double* dx) {
    return dhp_px(p, x, dp, dx);
}

double R717_STDCALL dhx_px_stdcall(const double* p, const double* x, const double* dp, const double* dx) {
    return dhx_px(p, x, dp, dx);
}

double R717_STDCALL dvp_px_stdcall(const double* p, const double* x, const double* dp, const double* dx) {
    return dvp_px(p, x, dp, dx);
}

double R717_STDCALL dvx_px_stdcall(const double* p, const double* x, const double* dp, const double* dx) {
    return dvx_px(p, x, dp, dx);
}

double R717_STDCALL drho_px_stdcall(const double* p, const double* x, const double* dp, const double* dx) {
    return drho_px(p, x, dp, dx);
}

double R717_STDCALL drhosl_px_stdcall(const double* p, const double* x, const double* dp, const double* dx) {
    return drhosl_px(p, x, dp, dx);
}

double R717_STDCALL drhosv_px_stdcall(const double* p, const double* x, const double* dp, const double* dx) {
    return drhosv_px(p, x, dp, dx);
}

double R717_STDCALL dv_px_stdcall(const double* p, const double* x, const double* dp, const double* dx) {
    return dv_px(p, x, dp, dx);
}

double R717_STDCALL dT_px_stdcall(const double* p, const double* x, const double* dp, const double* dx) {
    return dT_px(p, x, dp, dx);
}

double R717_STDCALL dTs_px_stdcall(const double* p, const double* x, const double* dp, const double* dx) {
    return dTs_px(p, x, dp, dx);
}

double R717_STDCALL drho_ph_stdcall(const double* p, const double* h, const double* dp, const double* dh) {
    return drho_ph(p, h, dp, dh);
}

double R717_STDCALL dCp_ph_stdcall(const double* p, const double* h, const double* dp, const double* dh) {
    return dCp_ph(p, h, dp, dh);
}

double R717_STDCALL dCpCv_ph_stdcall(const double* p, const double* h, const double* dp, const double* dh) {
    return dCpCv_ph(p, h, dp, dh);
}

double R717_STDCALL dmu_ph_stdcall(const double* p, const double* h, const double* dp, const double* dh) {
    return dmu_ph(p, h, dp, dh);
}

double R717_STDCALL dc_ph_stdcall(const double* p, const double* h, const double* dp, const double* dh) {
    return dc_ph(p, h, dp, dh);
}

double R717_STDCALL dlambda_ph_stdcall(const double* p, const double* h, const double* dp, const double* dh) {
    return dlambda_ph(p, h, dp, dh);
}

double R717_STDCALL dx_ph_stdcall(const double* p, const double* h, const double* dp, const double* dh) {
    return dx_ph(p, h, dp, dh);
}

double R717_STDCALL dh_ps_stdcall(const double* p, const double* s, const double* dp, const double* ds) {
    return dh_ps(p, s, dp, ds);
}

double R717_STDCALL dh_pT_stdcall(const double* p, const double* T, const double* dp, const double* dT) {
    return dh_pT(p, T, dp, dT);
}

double R717_STDCALL dp_Tx_stdcall(const double* T, const double* x, const double* dT, const double* dx) {
    return dp_Tx(T, x, dT, dx);
}

double R717_STDCALL pc_stdcall(void) {
    return pc();
}

double R717_STDCALL pcPseudo_stdcall(void) {
    return pcPseudo();
}

double R717_STDCALL pchlPseudo_stdcall(void) {
    return pchlPseudo();
}

double R717_STDCALL pchvPseudo_stdcall(void) {
    return pchvPseudo();
}

double R717_STDCALL Tc_stdcall(void) {
    return Tc();
}

double R717_STDCALL xilMax_stdcall(void) {
    return xilMax();
}

double R717_STDCALL MolarMass_stdcall(void) {
    return MolarMass();
}

double R717_STDCALL qbegin_stdcall(void) {
    return qbegin();
}

double R717_STDCALL qend_stdcall(void) {
    return qend();
}

double R717_STDCALL pbegin_stdcall(void) {
    return pbegin();
}

double R717_STDCALL pend_stdcall(void) {
    return pend();
}

double R717_STDCALL qinc_stdcall(void) {
    return qinc();
}

double R717_STDCALL deltap_stdcall(void) {
    return deltap();
}

double R717_STDCALL Tlow_stdcall(void) {
    return Tlow();
}

double R717_STDCALL Thigh_stdcall(void) {
    return Thigh();
}

double R717_STDCALL Tbeg_stdcall(void) {
    return Tbeg();
}

double R717_STDCALL Tend_stdcall(void) {
    return Tend();
}

double R717_STDCALL Tinc_stdcall(void) {
    return Tinc();
}

double R717_STDCALL dpc_stdcall(void) {
    return dpc();
}

double R717_STDCALL FPercentPseudo_stdcall(void) {
    return FPercentPseudo();
}

int R717_STDCALL getRefComNum_stdcall(void) {
    return getRefComNum();
}

void R717_STDCALL getName_stdcall(char* name) {
    getName(name);
}

void R717_STDCALL getVersionInfo_stdcall(char* text) {
    getVersionInfo(text);
}

void R717_STDCALL getUnitInfo_stdcall(char* text) {
    getUnitInfo(text);
}

void R717_STDCALL getFldFileInfo_stdcall(char* text) {
    getFldFileInfo(text);
}

void R717_STDCALL getVersion_stdcall(char* database, char* fluid_file, char* reserved_1, char* reserved_2, char* compiler, char* configuration, char* units) {
    getVersion(database, fluid_file, reserved_1, reserved_2, compiler, configuration, units);
}

void R717_STDCALL getRefComposition_stdcall(char* names) {
    getRefComposition(names);
}

void R717_STDCALL computeGenValues_px_stdcall(const double* p, const double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_px(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenDxValues_px_stdcall(const double* p, const double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenDxValues_px(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenDpValues_px_stdcall(const double* p, const double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenDpValues_px(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues2_px_stdcall(const double* p, const double* x, double* T, double* Ts, double* h, double* v, double* dTsh, double* s) {
    computeGenValues2_px(p, x, T, Ts, h, v, dTsh, s);
}

void R717_STDCALL computeGenThermalValues_px_stdcall(const double* p, const double* x, double* T, double* Ts, double* h, double* rho, double* s, double* dTsh, int* err) {
    computeGenThermalValues_px(p, x, T, Ts, h, rho, s, dTsh, err);
}

void R717_STDCALL computeGenTransportValues_px_stdcall(const double* p, const double* x, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenTransportValues_px(p, x, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeSatValues_px_stdcall(const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_px(p, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatDxValues_px_stdcall(const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatDxValues_px(p, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatDpValues_px_stdcall(const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatDpValues_px(p, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatThermalValues_px_stdcall(const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, int* err) {
    computeSatThermalValues_px(p, x, rhosl, rhosv, hsl, hsv, ssl, ssv, err);
}

void R717_STDCALL computeSatTransportValues_px_stdcall(const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatTransportValues_px(p, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeConcentration_px_stdcall(const double* p, const double* x, double* cliq, double* cvap) {
    computeConcentration_px(p, x, cliq, cvap);
}

void R717_STDCALL computeGenValues_pT_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_pT(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_ph_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_ph(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_pv_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* v, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_pv(p, x, T, Ts, h, v, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_pdTsh_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err) {
    computeGenValues_pdTsh(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, dTsh, err);
}

void R717_STDCALL computeGenValues_ps_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_ps(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_Tx_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_Tx(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_Tsx_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_Tsx(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_hx_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_hx(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_vx_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* v, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_vx(p, x, T, Ts, h, v, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_dTshx_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err) {
    computeGenValues_dTshx(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, dTsh, err);
}

void R717_STDCALL computeGenValues_sx_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_sx(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_TTs_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_TTs(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_Th_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_Th(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_TdTsh_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err) {
    computeGenValues_TdTsh(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, dTsh, err);
}

void R717_STDCALL computeGenValues_Ts_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_Ts(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_Tsh_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_Tsh(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_Tsv_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* v, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_Tsv(p, x, T, Ts, h, v, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_Tv_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* v, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_Tv(p, x, T, Ts, h, v, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_TsdTsh_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err) {
    computeGenValues_TsdTsh(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, dTsh, err);
}

void R717_STDCALL computeGenValues_Tss_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_Tss(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_hv_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* v, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_hv(p, x, T, Ts, h, v, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_hdTsh_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err) {
    computeGenValues_hdTsh(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, dTsh, err);
}

void R717_STDCALL computeGenValues_hs_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_hs(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_vdTsh_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* v, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err) {
    computeGenValues_vdTsh(p, x, T, Ts, h, v, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, dTsh, err);
}

void R717_STDCALL computeGenValues_vs_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* v, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    computeGenValues_vs(p, x, T, Ts, h, v, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, err);
}

void R717_STDCALL computeGenValues_sdTsh_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err) {
    computeGenValues_sdTsh(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, dTsh, err);
}

void R717_STDCALL computeGenValues_pdTsh2_stdcall(double* p, double* x, double* T, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err) {
    computeGenValues_pdTsh2(p, x, T, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, dTsh, err);
}

void R717_STDCALL computeGenValues_dTshx2_stdcall(double* p, double* x, double* T, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err) {
    computeGenValues_dTshx2(p, x, T, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, dTsh, err);
}

void R717_STDCALL computeGenValues_TdTsh2_stdcall(double* p, double* x, double* T, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err) {
    computeGenValues_TdTsh2(p, x, T, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, dTsh, err);
}

void R717_STDCALL computeGenValues_TsdTsh2_stdcall(double* p, double* x, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err) {
    computeGenValues_TsdTsh2(p, x, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, dTsh, err);
}

void R717_STDCALL computeGenValues_hdTsh2_stdcall(double* p, double* x, double* T, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err) {
    computeGenValues_hdTsh2(p, x, T, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, dTsh, err);
}

void R717_STDCALL computeGenValues_vdTsh2_stdcall(double* p, double* x, double* T, double* h, double* v, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err) {
    computeGenValues_vdTsh2(p, x, T, h, v, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, dTsh, err);
}

void R717_STDCALL computeGenValues_sdTsh2_stdcall(double* p, double* x, double* T, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err) {
    computeGenValues_sdTsh2(p, x, T, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, dTsh, err);
}

void R717_STDCALL computeSatValues_pT_stdcall(const double* p, const double* T, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_pT(p, T, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_ph_stdcall(const double* p, const double* h, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_ph(p, h, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_pv_stdcall(const double* p, const double* v, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_pv(p, v, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_pdTsh_stdcall(const double* p, const double* dTsh, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_pdTsh(p, dTsh, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_ps_stdcall(const double* p, const double* s, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_ps(p, s, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_Tx_stdcall(const double* T, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_Tx(T, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_Tsx_stdcall(const double* Ts, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_Tsx(Ts, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_hx_stdcall(const double* h, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_hx(h, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_vx_stdcall(const double* v, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_vx(v, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_dTshx_stdcall(const double* dTsh, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_dTshx(dTsh, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_sx_stdcall(const double* s, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_sx(s, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_TTs_stdcall(const double* T, const double* Ts, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_TTs(T, Ts, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_Th_stdcall(const double* T, const double* h, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_Th(T, h, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_TdTsh_stdcall(const double* T, const double* dTsh, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_TdTsh(T, dTsh, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_Ts_stdcall(const double* T, const double* s, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_Ts(T, s, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_Tsh_stdcall(const double* Ts, const double* h, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_Tsh(Ts, h, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_Tsv_stdcall(const double* Ts, const double* v, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_Tsv(Ts, v, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_Tv_stdcall(const double* T, const double* v, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_Tv(T, v, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_TsdTsh_stdcall(const double* Ts, const double* dTsh, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_TsdTsh(Ts, dTsh, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_Tss_stdcall(const double* Ts, const double* s, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_Tss(Ts, s, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_hv_stdcall(const double* h, const double* v, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_hv(h, v, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_hdTsh_stdcall(const double* h, const double* dTsh, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_hdTsh(h, dTsh, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_hs_stdcall(const double* h, const double* s, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_hs(h, s, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_vdTsh_stdcall(const double* v, const double* dTsh, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_vdTsh(v, dTsh, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_vs_stdcall(const double* v, const double* s, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_vs(v, s, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeSatValues_sdTsh_stdcall(const double* s, const double* dTsh, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    computeSatValues_sdTsh(s, dTsh, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv, err);
}

void R717_STDCALL computeGenValuesPipev2_px_stdcall(const double* p, const double* x, double* T, double* Ts, double* rho, double* Cp, double* mu, double* lambda, int* err) {
    computeGenValuesPipev2_px(p, x, T, Ts, rho, Cp, mu, lambda, err);
}

void R717_STDCALL computeDpGenValuesPipev2_px_stdcall(const double* p, const double* x, double* T, double* Ts, double* rho, double* Cp, double* mu, double* lambda, int* err) {
    computeDpGenValuesPipev2_px(p, x, T, Ts, rho, Cp, mu, lambda, err);
}

void R717_STDCALL computeDxGenValuesPipev2_px_stdcall(const double* p, const double* x, double* T, double* Ts, double* rho, double* Cp, double* mu, double* lambda, int* err) {
    computeDxGenValuesPipev2_px(p, x, T, Ts, rho, Cp, mu, lambda, err);
}

void R717_STDCALL computeSatValuesPipe_px_stdcall(const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, int* err) {
    computeSatValuesPipe_px(p, x, rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, err);
}

void R717_STDCALL computeDpSatValuesPipe_px_stdcall(const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, int* err) {
    computeDpSatValuesPipe_px(p, x, rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, err);
}

void R717_STDCALL computeDxSatValuesPipe_px_stdcall(const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, int* err) {
    computeDxSatValuesPipe_px(p, x, rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, err);
}

void R717_STDCALL ComputeDFGenValuesPipev2_px_stdcall(const double* p, const double* x, const double* dp, const double* dx, double* T, double* Ts, double* rho, double* Cp, double* mu, double* lambda, int* err) {
    ComputeDFGenValuesPipev2_px(p, x, dp, dx, T, Ts, rho, Cp, mu, lambda, err);
}

void R717_STDCALL ComputeDFSatValuesPipe_px_stdcall(const double* p, const double* x, const double* dp, const double* dx, double* rhosl, double* rhosv, double* hsl, double* hsv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, int* err) {
    ComputeDFSatValuesPipe_px(p, x, dp, dx, rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, err);
}

double R717_STDCALL F_to_K_stdcall(const double* x) {
    return F_to_K(x);
}

double R717_STDCALL K_to_F_stdcall(const double* x) {
    return K_to_F(x);
}

double R717_STDCALL F_to_C_stdcall(const double* x) {
    return F_to_C(x);
}

double R717_STDCALL C_to_F_stdcall(const double* x) {
    return C_to_F(x);
}

double R717_STDCALL K_to_C_stdcall(const double* x) {
    return K_to_C(x);
}

double R717_STDCALL C_to_K_stdcall(const double* x) {
    return C_to_K(x);
}

double R717_STDCALL FK_to_R_stdcall(const double* x) {
    return FK_to_R(x);
}

double R717_STDCALL FkPa_to_Pa_stdcall(const double* x) {
    return FkPa_to_Pa(x);
}

double R717_STDCALL FPa_to_kPa_stdcall(const double* x) {
    return FPa_to_kPa(x);
}

double R717_STDCALL Mol_to_kg_stdcall(const double* x, const double* M) {
    return Mol_to_kg(x, M);
}

double R717_STDCALL Rho_Mol_to_kg_stdcall(const double* x, const double* M) {
    return Rho_Mol_to_kg(x, M);
}

double R717_STDCALL FuPas_to_Pas_stdcall(const double* x) {
    return FuPas_to_Pas(x);
}

double R717_STDCALL kPa_to_psi_stdcall(const double* x) {
    return kPa_to_psi(x);
}

double R717_STDCALL psi_to_kPa_stdcall(const double* x) {
    return psi_to_kPa(x);
}

double R717_STDCALL JPerMol_to_BtuPerlbm_stdcall(const double* x, const double* M) {
    return JPerMol_to_BtuPerlbm(x, M);
}

double R717_STDCALL Rho_Mol_to_Btu_stdcall(const double* x, const double* M) {
    return Rho_Mol_to_Btu(x, M);
}

double R717_STDCALL JPerMolK_to_BtuPerlbmK_stdcall(const double* x, const double* M) {
    return JPerMolK_to_BtuPerlbmK(x, M);
}

double R717_STDCALL FWPermK_to_BtuPerhrftR_stdcall(const double* x) {
    return FWPermK_to_BtuPerhrftR(x);
}

double R717_STDCALL FkgPerms_to_lbmPerfthr_stdcall(const double* x) {
    return FkgPerms_to_lbmPerfthr(x);
}

double R717_STDCALL NPerm_to_lbfPerft_stdcall(const double* x) {
    return NPerm_to_lbfPerft(x);
}

double R717_STDCALL FNPerm_to_dynPercm_stdcall(const double* x) {
    return FNPerm_to_dynPercm(x);
}

double R717_STDCALL mPers_to_ftPers_stdcall(const double* x) {
    return mPers_to_ftPers(x);
}

int R717_STDCALL r717_gen_values_stdcall(int pair, size_t n, const double* a, const double* b, r717_gen_record* records, int* codes, int interpolation) {
    return r717_gen_values(pair, n, a, b, records, codes, interpolation);
}

int R717_STDCALL r717_sat_values_stdcall(int pair, size_t n, const double* a, const double* b, r717_sat_record* records, int* codes, int interpolation) {
    return r717_sat_values(pair, n, a, b, records, codes, interpolation);
}

int R717_STDCALL r717_saturation_at_T_stdcall(size_t n, const double* T, r717_saturation_record* records, int* codes, int interpolation) {
    return r717_saturation_at_T(n, T, records, codes, interpolation);
}

int R717_STDCALL r717_saturation_at_p_stdcall(size_t n, const double* p, r717_saturation_record* records, int* codes, int interpolation) {
    return r717_saturation_at_p(n, p, records, codes, interpolation);
}

const char* R717_STDCALL r717_error_message_stdcall(int code) {
    return r717_error_message(code);
}

int R717_STDCALL r717_px_records_stdcall(int along, size_t n, const double* p, const double* x, r717_px_record* records, int* codes, int interpolation) {
    return r717_px_records(along, n, p, x, records, codes, interpolation);
}

int R717_STDCALL r717_sat_px_records_stdcall(int along, size_t n, const double* p, const double* x, r717_sat_record* records, int* codes, int interpolation) {
    return r717_sat_px_records(along, n, p, x, records, codes, interpolation);
}

int R717_STDCALL r717_pipe_records_stdcall(int along, size_t n, const double* p, const double* x, r717_pipe_record* records, int* codes, int interpolation) {
    return r717_pipe_records(along, n, p, x, records, codes, interpolation);
}

int R717_STDCALL r717_pipe_sat_records_stdcall(int along, size_t n, const double* p, const double* x, r717_pipe_sat_record* records, int* codes, int interpolation) {
    return r717_pipe_sat_records(along, n, p, x, records, codes, interpolation);
}

int R717_STDCALL r717_pipe_ph_records_stdcall(size_t n, const double* p, const double* x, r717_pipe_ph_record* records, int* codes, int interpolation) {
    return r717_pipe_ph_records(n, p, x, records, codes, interpolation);
}

int R717_STDCALL r717_pipe_px_records_stdcall(size_t n, const double* p, const double* x, r717_pipe_px_record* records, int* codes, int interpolation) {
    return r717_pipe_px_records(n, p, x, records, codes, interpolation);
}

int R717_STDCALL r717_pipe_changes_stdcall(size_t n, const double* p, const double* x, const double* dp, const double* dx, r717_pipe_record* records, int* codes, int interpolation) {
    return r717_pipe_changes(n, p, x, dp, dx, records, codes, interpolation);
}

int R717_STDCALL r717_pipe_sat_changes_stdcall(size_t n, const double* p, const double* x, const double* dp, const double* dx, r717_pipe_sat_record* records, int* codes, int interpolation) {
    return r717_pipe_sat_changes(n, p, x, dp, dx, records, codes, interpolation);
}

int R717_STDCALL r717_px_volumes_stdcall(size_t n, const double* p, const double* x, double* v, int interpolation) {
    return r717_px_volumes(n, p, x, v, interpolation);
}

int R717_STDCALL r717_ph_slopes_stdcall(size_t n, const double* p, const double* h, r717_ph_slope_record* slopes, int interpolation) {
    return r717_ph_slopes(n, p, h, slopes, interpolation);
}

r717_refrigerant* R717_STDCALL r717_create_stdcall(int table_set) {
    return r717_create(table_set);
}

void R717_STDCALL r717_destroy_stdcall(r717_refrigerant* r) {
    r717_destroy(r);
}

int R717_STDCALL r717_table_set_named_stdcall(const char* name) {
    return r717_table_set_named(name);
}

const char* R717_STDCALL r717_table_set_name_stdcall(int table_set) {
    return r717_table_set_name(table_set);
}

int R717_STDCALL r717_table_set_of_stdcall(r717_refrigerant* r) {
    return r717_table_set_of(r);
}

int R717_STDCALL r717_gen_values_in_stdcall(int table_set, int pair, size_t n, const double* a, const double* b, r717_gen_record* records, int* codes, int interpolation) {
    return r717_gen_values_in(table_set, pair, n, a, b, records, codes, interpolation);
}

int R717_STDCALL r717_sat_values_in_stdcall(int table_set, int pair, size_t n, const double* a, const double* b, r717_sat_record* records, int* codes, int interpolation) {
    return r717_sat_values_in(table_set, pair, n, a, b, records, codes, interpolation);
}

int R717_STDCALL r717_gen_values_of_stdcall(r717_refrigerant* r, int pair, size_t n, const double* a, const double* b, r717_gen_record* records, int* codes, int interpolation) {
    return r717_gen_values_of(r, pair, n, a, b, records, codes, interpolation);
}

int R717_STDCALL r717_sat_values_of_stdcall(r717_refrigerant* r, int pair, size_t n, const double* a, const double* b, r717_sat_record* records, int* codes, int interpolation) {
    return r717_sat_values_of(r, pair, n, a, b, records, codes, interpolation);
}

const char* R717_STDCALL r717_last_error_stdcall(void) {
    return r717_last_error();
}

int R717_STDCALL r717_saturation_at_T_in_stdcall(int table_set, size_t n, const double* T, r717_saturation_record* records, int* codes, int interpolation) {
    return r717_saturation_at_T_in(table_set, n, T, records, codes, interpolation);
}

int R717_STDCALL r717_saturation_at_p_in_stdcall(int table_set, size_t n, const double* p, r717_saturation_record* records, int* codes, int interpolation) {
    return r717_saturation_at_p_in(table_set, n, p, records, codes, interpolation);
}

int R717_STDCALL r717_px_records_in_stdcall(int table_set, int along, size_t n, const double* p, const double* x, r717_px_record* records, int* codes, int interpolation) {
    return r717_px_records_in(table_set, along, n, p, x, records, codes, interpolation);
}

int R717_STDCALL r717_sat_px_records_in_stdcall(int table_set, int along, size_t n, const double* p, const double* x, r717_sat_record* records, int* codes, int interpolation) {
    return r717_sat_px_records_in(table_set, along, n, p, x, records, codes, interpolation);
}

int R717_STDCALL r717_pipe_records_in_stdcall(int table_set, int along, size_t n, const double* p, const double* x, r717_pipe_record* records, int* codes, int interpolation) {
    return r717_pipe_records_in(table_set, along, n, p, x, records, codes, interpolation);
}

int R717_STDCALL r717_pipe_sat_records_in_stdcall(int table_set, int along, size_t n, const double* p, const double* x, r717_pipe_sat_record* records, int* codes, int interpolation) {
    return r717_pipe_sat_records_in(table_set, along, n, p, x, records, codes, interpolation);
}

int R717_STDCALL r717_pipe_ph_records_in_stdcall(int table_set, size_t n, const double* p, const double* x, r717_pipe_ph_record* records, int* codes, int interpolation) {
    return r717_pipe_ph_records_in(table_set, n, p, x, records, codes, interpolation);
}

int R717_STDCALL r717_pipe_px_records_in_stdcall(int table_set, size_t n, const double* p, const double* x, r717_pipe_px_record* records, int* codes, int interpolation) {
    return r717_pipe_px_records_in(table_set, n, p, x, records, codes, interpolation);
}

int R717_STDCALL r717_pipe_changes_in_stdcall(int table_set, size_t n, const double* p, const double* x, const double* dp, const double* dx, r717_pipe_record* records, int* codes, int interpolation) {
    return r717_pipe_changes_in(table_set, n, p, x, dp, dx, records, codes, interpolation);
}

int R717_STDCALL r717_pipe_sat_changes_in_stdcall(int table_set, size_t n, const double* p, const double* x, const double* dp, const double* dx, r717_pipe_sat_record* records, int* codes, int interpolation) {
    return r717_pipe_sat_changes_in(table_set, n, p, x, dp, dx, records, codes, interpolation);
}

int R717_STDCALL r717_px_volumes_in_stdcall(int table_set, size_t n, const double* p, const double* x, double* v, int interpolation) {
    return r717_px_volumes_in(table_set, n, p, x, v, interpolation);
}

int R717_STDCALL r717_ph_slopes_in_stdcall(int table_set, size_t n, const double* p, const double* h, r717_ph_slope_record* slopes, int interpolation) {
    return r717_ph_slopes_in(table_set, n, p, h, slopes, interpolation);
}
