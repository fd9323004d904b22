/* r717: the __stdcall forms of the C functions, exported by the 32-bit
 * r717.dll beside the cdecl functions themselves (whose ABI they leave
 * alone) for 32-bit VBA, which calls __stdcall only. Each is named after
 * its function with "_stdcall" appended, and exported both undecorated
 * (the name VBA's Declare ... Alias gives) and decorated with its @n (the
 * name C programs that include this header link through the import library).
 * Generated from include/r717/r717.h by tools/bindgen/bindgen.py: do not edit.
 *
 * With R717_STDCALL_AS_PLAIN_NAMES defined the plain names stand for these
 * forms: a C program written for the cdecl functions then calls them. */
#ifndef R717_STDCALL_H
#define R717_STDCALL_H

#include <r717/r717.h>

#if defined(_WIN32) && !defined(_WIN64)
#define R717_STDCALL __stdcall
#else
#define R717_STDCALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

R717_API void R717_STDCALL InitialDll_stdcall(void);
R717_API void R717_STDCALL ReleaseDll_stdcall(void);
R717_API void R717_STDCALL InitialDll2_stdcall(void);
R717_API void R717_STDCALL ReleaseDll2_stdcall(void);
R717_API r717_refrigerant* R717_STDCALL createRefrigerant_stdcall(void);
R717_API void R717_STDCALL destroyRefrigerant_stdcall(r717_refrigerant* p);
R717_API void R717_STDCALL deleteRefrigerant_stdcall(r717_refrigerant* p);
R717_API r717_units* R717_STDCALL createUnit_stdcall(void);
R717_API void R717_STDCALL deleteUnit_stdcall(r717_units* p);
R717_API double R717_STDCALL T_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL Ts_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dTsh_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL h_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL rho_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL s_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL Cp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL lambda_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL mu_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL nu_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL Pr_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL CpCv_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL n_is_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL c_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL v_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL hp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL hx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL vp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL vx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL drhodp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL drhodh_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL cliq_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dTdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dTdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dTsdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dTsdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dhdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dhdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dsdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dsdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dCpdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dCpdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dCpCvdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dCpCvdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dmudp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dmudx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dlambdadp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dlambdadx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dcdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dcdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dhpdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dhpdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dhxdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dhxdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dvpdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dvpdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dvxdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dvxdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL hsl_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL hsv_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL rhosl_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL rhosv_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL ssl_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL ssv_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL Cpsl_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL Cpsv_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL musl_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL musv_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL csl_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL csv_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL lambdasl_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL lambdasv_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL sigma_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dhsldp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dhsldx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dhsvdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dhsvdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dssldp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dssldx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dssvdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dssvdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dCpsldp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dCpsldx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dCpsvdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dCpsvdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dmusldp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dmusldx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dmusvdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dmusvdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dlambdasldp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dlambdasldx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dlambdasvdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dlambdasvdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dcsldp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dcsldx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dcsvdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dcsvdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dsigmadp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dsigmadx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL drhosldp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL drhosldx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL drhosvdp_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL drhosvdx_px_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL dTglide_p_stdcall(const double* p, const double* x);
R717_API double R717_STDCALL x_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL T_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL Ts_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL dTsh_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL rho_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL s_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL Cp_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL lambda_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL mu_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL nu_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL Pr_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL CpCv_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL n_is_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL c_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL drhodp_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL drhodh_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL dxdp_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL dxdh_ph_stdcall(const double* p, const double* h);
R717_API double R717_STDCALL p_Tx_stdcall(const double* T, const double* x);
R717_API double R717_STDCALL p_Tsx_stdcall(const double* Ts, const double* x);
R717_API double R717_STDCALL h_pT_stdcall(const double* p, const double* T);
R717_API double R717_STDCALL h_ps_stdcall(const double* p, const double* s);
R717_API double R717_STDCALL dh_px_stdcall(const double* p, const double* x, const double* dp, const double* dx);
R717_API double R717_STDCALL dhsl_px_stdcall(const double* p, const double* x, const double* dp, const double* dx);
R717_API double R717_STDCALL dhsv_px_stdcall(const double* p, const double* x, const double* dp, const double* dx);
R717_API double R717_STDCALL ds_px_stdcall(const double* p, const double* x, const double* dp, const double* dx);
R717_API double R717_STDCALL dmu_px_stdcall(const double* p, const double* x, const double* dp, const double* dx);
R717_API double R717_STDCALL dhp_px_stdcall(const double* p, const double* x, const double* dp, const double* dx);
R717_API double R717_STDCALL dhx_px_stdcall(const double* p, const double* x, const double* dp, const double* dx);
R717_API double R717_STDCALL dvp_px_stdcall(const double* p, const double* x, const double* dp, const double* dx);
R717_API double R717_STDCALL dvx_px_stdcall(const double* p, const double* x, const double* dp, const double* dx);
R717_API double R717_STDCALL drho_px_stdcall(const double* p, const double* x, const double* dp, const double* dx);
R717_API double R717_STDCALL drhosl_px_stdcall(const double* p, const double* x, const double* dp, const double* dx);
R717_API double R717_STDCALL drhosv_px_stdcall(const double* p, const double* x, const double* dp, const double* dx);
R717_API double R717_STDCALL dv_px_stdcall(const double* p, const double* x, const double* dp, const double* dx);
R717_API double R717_STDCALL dT_px_stdcall(const double* p, const double* x, const double* dp, const double* dx);
R717_API double R717_STDCALL dTs_px_stdcall(const double* p, const double* x, const double* dp, const double* dx);
R717_API double R717_STDCALL drho_ph_stdcall(const double* p, const double* h, const double* dp, const double* dh);
R717_API double R717_STDCALL dCp_ph_stdcall(const double* p, const double* h, const double* dp, const double* dh);
R717_API double R717_STDCALL dCpCv_ph_stdcall(const double* p, const double* h, const double* dp, const double* dh);
R717_API double R717_STDCALL dmu_ph_stdcall(const double* p, const double* h, const double* dp, const double* dh);
R717_API double R717_STDCALL dc_ph_stdcall(const double* p, const double* h, const double* dp, const double* dh);
R717_API double R717_STDCALL dlambda_ph_stdcall(const double* p, const double* h, const double* dp, const double* dh);
R717_API double R717_STDCALL dx_ph_stdcall(const double* p, const double* h, const double* dp, const double* dh);
R717_API double R717_STDCALL dh_ps_stdcall(const double* p, const double* s, const double* dp, const double* ds);
R717_API double R717_STDCALL dh_pT_stdcall(const double* p, const double* T, const double* dp, const double* dT);
R717_API double R717_STDCALL dp_Tx_stdcall(const double* T, const double* x, const double* dT, const double* dx);
R717_API double R717_STDCALL pc_stdcall(void);
R717_API double R717_STDCALL pcPseudo_stdcall(void);
R717_API double R717_STDCALL pchlPseudo_stdcall(void);
R717_API double R717_STDCALL pchvPseudo_stdcall(void);
R717_API double R717_STDCALL Tc_stdcall(void);
R717_API double R717_STDCALL xilMax_stdcall(void);
R717_API double R717_STDCALL MolarMass_stdcall(void);
R717_API double R717_STDCALL qbegin_stdcall(void);
R717_API double R717_STDCALL qend_stdcall(void);
R717_API double R717_STDCALL pbegin_stdcall(void);
R717_API double R717_STDCALL pend_stdcall(void);
R717_API double R717_STDCALL qinc_stdcall(void);
R717_API double R717_STDCALL deltap_stdcall(void);
R717_API double R717_STDCALL Tlow_stdcall(void);
R717_API double R717_STDCALL Thigh_stdcall(void);
R717_API double R717_STDCALL Tbeg_stdcall(void);
R717_API double R717_STDCALL Tend_stdcall(void);
R717_API double R717_STDCALL Tinc_stdcall(void);
R717_API double R717_STDCALL dpc_stdcall(void);
R717_API double R717_STDCALL FPercentPseudo_stdcall(void);
R717_API int R717_STDCALL getRefComNum_stdcall(void);
R717_API void R717_STDCALL getName_stdcall(char* name);
R717_API void R717_STDCALL getVersionInfo_stdcall(char* text);
R717_API void R717_STDCALL getUnitInfo_stdcall(char* text);
R717_API void R717_STDCALL getFldFileInfo_stdcall(char* text);
R717_API void R717_STDCALL getVersion_stdcall(char* database, char* fluid_file, char* reserved_1, char* reserved_2, char* compiler, char* configuration, char* units);
R717_API void R717_STDCALL getRefComposition_stdcall(char* names);
R717_API void R717_STDCALL computeGenValues_px_stdcall(const double* p, const double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenDxValues_px_stdcall(const double* p, const double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenDpValues_px_stdcall(const double* p, const double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues2_px_stdcall(const double* p, const double* x, double* T, double* Ts, double* h, double* v, double* dTsh, double* s);
R717_API void R717_STDCALL computeGenThermalValues_px_stdcall(const double* p, const double* x, double* T, double* Ts, double* h, double* rho, double* s, double* dTsh, int* err);
R717_API void R717_STDCALL computeGenTransportValues_px_stdcall(const double* p, const double* x, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeSatValues_px_stdcall(const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatDxValues_px_stdcall(const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatDpValues_px_stdcall(const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatThermalValues_px_stdcall(const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, int* err);
R717_API void R717_STDCALL computeSatTransportValues_px_stdcall(const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeConcentration_px_stdcall(const double* p, const double* x, double* cliq, double* cvap);
R717_API void R717_STDCALL computeGenValues_pT_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_ph_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_pv_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* v, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_pdTsh_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err);
R717_API void R717_STDCALL computeGenValues_ps_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_Tx_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_Tsx_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_hx_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_vx_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* v, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_dTshx_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err);
R717_API void R717_STDCALL computeGenValues_sx_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_TTs_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_Th_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_TdTsh_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err);
R717_API void R717_STDCALL computeGenValues_Ts_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_Tsh_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_Tsv_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* v, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_Tv_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* v, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_TsdTsh_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err);
R717_API void R717_STDCALL computeGenValues_Tss_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_hv_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* v, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_hdTsh_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err);
R717_API void R717_STDCALL computeGenValues_hs_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_vdTsh_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* v, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err);
R717_API void R717_STDCALL computeGenValues_vs_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* v, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void R717_STDCALL computeGenValues_sdTsh_stdcall(double* p, double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err);
R717_API void R717_STDCALL computeGenValues_pdTsh2_stdcall(double* p, double* x, double* T, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err);
R717_API void R717_STDCALL computeGenValues_dTshx2_stdcall(double* p, double* x, double* T, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err);
R717_API void R717_STDCALL computeGenValues_TdTsh2_stdcall(double* p, double* x, double* T, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err);
R717_API void R717_STDCALL computeGenValues_TsdTsh2_stdcall(double* p, double* x, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err);
R717_API void R717_STDCALL computeGenValues_hdTsh2_stdcall(double* p, double* x, double* T, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err);
R717_API void R717_STDCALL computeGenValues_vdTsh2_stdcall(double* p, double* x, double* T, double* h, double* v, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err);
R717_API void R717_STDCALL computeGenValues_sdTsh2_stdcall(double* p, double* x, double* T, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, const double* dTsh, int* err);
R717_API void R717_STDCALL computeSatValues_pT_stdcall(const double* p, const double* T, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_ph_stdcall(const double* p, const double* h, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_pv_stdcall(const double* p, const double* v, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_pdTsh_stdcall(const double* p, const double* dTsh, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_ps_stdcall(const double* p, const double* s, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_Tx_stdcall(const double* T, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_Tsx_stdcall(const double* Ts, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_hx_stdcall(const double* h, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_vx_stdcall(const double* v, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_dTshx_stdcall(const double* dTsh, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_sx_stdcall(const double* s, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_TTs_stdcall(const double* T, const double* Ts, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_Th_stdcall(const double* T, const double* h, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_TdTsh_stdcall(const double* T, const double* dTsh, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_Ts_stdcall(const double* T, const double* s, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_Tsh_stdcall(const double* Ts, const double* h, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_Tsv_stdcall(const double* Ts, const double* v, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_Tv_stdcall(const double* T, const double* v, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_TsdTsh_stdcall(const double* Ts, const double* dTsh, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_Tss_stdcall(const double* Ts, const double* s, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_hv_stdcall(const double* h, const double* v, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_hdTsh_stdcall(const double* h, const double* dTsh, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_hs_stdcall(const double* h, const double* s, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_vdTsh_stdcall(const double* v, const double* dTsh, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_vs_stdcall(const double* v, const double* s, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeSatValues_sdTsh_stdcall(const double* s, const double* dTsh, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err);
R717_API void R717_STDCALL computeGenValuesPipev2_px_stdcall(const double* p, const double* x, double* T, double* Ts, double* rho, double* Cp, double* mu, double* lambda, int* err);
R717_API void R717_STDCALL computeDpGenValuesPipev2_px_stdcall(const double* p, const double* x, double* T, double* Ts, double* rho, double* Cp, double* mu, double* lambda, int* err);
R717_API void R717_STDCALL computeDxGenValuesPipev2_px_stdcall(const double* p, const double* x, double* T, double* Ts, double* rho, double* Cp, double* mu, double* lambda, int* err);
R717_API void R717_STDCALL computeSatValuesPipe_px_stdcall(const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, int* err);
R717_API void R717_STDCALL computeDpSatValuesPipe_px_stdcall(const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, int* err);
R717_API void R717_STDCALL computeDxSatValuesPipe_px_stdcall(const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, int* err);
R717_API void R717_STDCALL ComputeDFGenValuesPipev2_px_stdcall(const double* p, const double* x, const double* dp, const double* dx, double* T, double* Ts, double* rho, double* Cp, double* mu, double* lambda, int* err);
R717_API void R717_STDCALL ComputeDFSatValuesPipe_px_stdcall(const double* p, const double* x, const double* dp, const double* dx, double* rhosl, double* rhosv, double* hsl, double* hsv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, int* err);
R717_API double R717_STDCALL F_to_K_stdcall(const double* x);
R717_API double R717_STDCALL K_to_F_stdcall(const double* x);
R717_API double R717_STDCALL F_to_C_stdcall(const double* x);
R717_API double R717_STDCALL C_to_F_stdcall(const double* x);
R717_API double R717_STDCALL K_to_C_stdcall(const double* x);
R717_API double R717_STDCALL C_to_K_stdcall(const double* x);
R717_API double R717_STDCALL FK_to_R_stdcall(const double* x);
R717_API double R717_STDCALL FkPa_to_Pa_stdcall(const double* x);
R717_API double R717_STDCALL FPa_to_kPa_stdcall(const double* x);
R717_API double R717_STDCALL Mol_to_kg_stdcall(const double* x, const double* M);
R717_API double R717_STDCALL Rho_Mol_to_kg_stdcall(const double* x, const double* M);
R717_API double R717_STDCALL FuPas_to_Pas_stdcall(const double* x);
R717_API double R717_STDCALL kPa_to_psi_stdcall(const double* x);
R717_API double R717_STDCALL psi_to_kPa_stdcall(const double* x);
R717_API double R717_STDCALL JPerMol_to_BtuPerlbm_stdcall(const double* x, const double* M);
R717_API double R717_STDCALL Rho_Mol_to_Btu_stdcall(const double* x, const double* M);
R717_API double R717_STDCALL JPerMolK_to_BtuPerlbmK_stdcall(const double* x, const double* M);
R717_API double R717_STDCALL FWPermK_to_BtuPerhrftR_stdcall(const double* x);
R717_API double R717_STDCALL FkgPerms_to_lbmPerfthr_stdcall(const double* x);
R717_API double R717_STDCALL NPerm_to_lbfPerft_stdcall(const double* x);
R717_API double R717_STDCALL FNPerm_to_dynPercm_stdcall(const double* x);
R717_API double R717_STDCALL mPers_to_ftPers_stdcall(const double* x);
R717_API int R717_STDCALL r717_gen_values_stdcall(int pair, size_t n, const double* a, const double* b, r717_gen_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_sat_values_stdcall(int pair, size_t n, const double* a, const double* b, r717_sat_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_saturation_at_T_stdcall(size_t n, const double* T, r717_saturation_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_saturation_at_p_stdcall(size_t n, const double* p, r717_saturation_record* records, int* codes, int interpolation);
R717_API const char* R717_STDCALL r717_error_message_stdcall(int code);
R717_API int R717_STDCALL r717_px_records_stdcall(int along, size_t n, const double* p, const double* x, r717_px_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_sat_px_records_stdcall(int along, size_t n, const double* p, const double* x, r717_sat_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_pipe_records_stdcall(int along, size_t n, const double* p, const double* x, r717_pipe_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_pipe_sat_records_stdcall(int along, size_t n, const double* p, const double* x, r717_pipe_sat_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_pipe_ph_records_stdcall(size_t n, const double* p, const double* x, r717_pipe_ph_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_pipe_px_records_stdcall(size_t n, const double* p, const double* x, r717_pipe_px_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_pipe_changes_stdcall(size_t n, const double* p, const double* x, const double* dp, const double* dx, r717_pipe_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_pipe_sat_changes_stdcall(size_t n, const double* p, const double* x, const double* dp, const double* dx, r717_pipe_sat_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_px_volumes_stdcall(size_t n, const double* p, const double* x, double* v, int interpolation);
R717_API int R717_STDCALL r717_ph_slopes_stdcall(size_t n, const double* p, const double* h, r717_ph_slope_record* slopes, int interpolation);
R717_API r717_refrigerant* R717_STDCALL r717_create_stdcall(int table_set);
R717_API void R717_STDCALL r717_destroy_stdcall(r717_refrigerant* r);
R717_API int R717_STDCALL r717_table_set_named_stdcall(const char* name);
R717_API const char* R717_STDCALL r717_table_set_name_stdcall(int table_set);
R717_API int R717_STDCALL r717_table_set_of_stdcall(r717_refrigerant* r);
R717_API int R717_STDCALL r717_gen_values_in_stdcall(int table_set, int pair, size_t n, const double* a, const double* b, r717_gen_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_sat_values_in_stdcall(int table_set, int pair, size_t n, const double* a, const double* b, r717_sat_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_gen_values_of_stdcall(r717_refrigerant* r, int pair, size_t n, const double* a, const double* b, r717_gen_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_sat_values_of_stdcall(r717_refrigerant* r, int pair, size_t n, const double* a, const double* b, r717_sat_record* records, int* codes, int interpolation);
R717_API const char* R717_STDCALL r717_last_error_stdcall(void);
R717_API int R717_STDCALL r717_saturation_at_T_in_stdcall(int table_set, size_t n, const double* T, r717_saturation_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_saturation_at_p_in_stdcall(int table_set, size_t n, const double* p, r717_saturation_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_px_records_in_stdcall(int table_set, int along, size_t n, const double* p, const double* x, r717_px_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_sat_px_records_in_stdcall(int table_set, int along, size_t n, const double* p, const double* x, r717_sat_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_pipe_records_in_stdcall(int table_set, int along, size_t n, const double* p, const double* x, r717_pipe_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_pipe_sat_records_in_stdcall(int table_set, int along, size_t n, const double* p, const double* x, r717_pipe_sat_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_pipe_ph_records_in_stdcall(int table_set, size_t n, const double* p, const double* x, r717_pipe_ph_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_pipe_px_records_in_stdcall(int table_set, size_t n, const double* p, const double* x, r717_pipe_px_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_pipe_changes_in_stdcall(int table_set, size_t n, const double* p, const double* x, const double* dp, const double* dx, r717_pipe_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_pipe_sat_changes_in_stdcall(int table_set, size_t n, const double* p, const double* x, const double* dp, const double* dx, r717_pipe_sat_record* records, int* codes, int interpolation);
R717_API int R717_STDCALL r717_px_volumes_in_stdcall(int table_set, size_t n, const double* p, const double* x, double* v, int interpolation);
R717_API int R717_STDCALL r717_ph_slopes_in_stdcall(int table_set, size_t n, const double* p, const double* h, r717_ph_slope_record* slopes, int interpolation);

#ifdef __cplusplus
}
#endif

#ifdef R717_STDCALL_AS_PLAIN_NAMES
#define InitialDll InitialDll_stdcall
#define ReleaseDll ReleaseDll_stdcall
#define InitialDll2 InitialDll2_stdcall
#define ReleaseDll2 ReleaseDll2_stdcall
#define createRefrigerant createRefrigerant_stdcall
#define destroyRefrigerant destroyRefrigerant_stdcall
#define deleteRefrigerant deleteRefrigerant_stdcall
#define createUnit createUnit_stdcall
#define deleteUnit deleteUnit_stdcall
#define T_px T_px_stdcall
#define Ts_px Ts_px_stdcall
#define dTsh_px dTsh_px_stdcall
#define h_px h_px_stdcall
#define rho_px rho_px_stdcall
#define s_px s_px_stdcall
#define Cp_px Cp_px_stdcall
#define lambda_px lambda_px_stdcall
#define mu_px mu_px_stdcall
#define nu_px nu_px_stdcall
#define Pr_px Pr_px_stdcall
#define CpCv_px CpCv_px_stdcall
#define n_is_px n_is_px_stdcall
#define c_px c_px_stdcall
#define v_px v_px_stdcall
#define hp_px hp_px_stdcall
#define hx_px hx_px_stdcall
#define vp_px vp_px_stdcall
#define vx_px vx_px_stdcall
#define drhodp_px drhodp_px_stdcall
#define drhodh_px drhodh_px_stdcall
#define cliq_px cliq_px_stdcall
#define dTdp_px dTdp_px_stdcall
#define dTdx_px dTdx_px_stdcall
#define dTsdx_px dTsdx_px_stdcall
#define dTsdp_px dTsdp_px_stdcall
#define dhdx_px dhdx_px_stdcall
#define dhdp_px dhdp_px_stdcall
#define dsdp_px dsdp_px_stdcall
#define dsdx_px dsdx_px_stdcall
#define dCpdp_px dCpdp_px_stdcall
#define dCpdx_px dCpdx_px_stdcall
#define dCpCvdx_px dCpCvdx_px_stdcall
#define dCpCvdp_px dCpCvdp_px_stdcall
#define dmudp_px dmudp_px_stdcall
#define dmudx_px dmudx_px_stdcall
#define dlambdadp_px dlambdadp_px_stdcall
#define dlambdadx_px dlambdadx_px_stdcall
#define dcdp_px dcdp_px_stdcall
#define dcdx_px dcdx_px_stdcall
#define dhpdp_px dhpdp_px_stdcall
#define dhpdx_px dhpdx_px_stdcall
#define dhxdp_px dhxdp_px_stdcall
#define dhxdx_px dhxdx_px_stdcall
#define dvpdp_px dvpdp_px_stdcall
#define dvpdx_px dvpdx_px_stdcall
#define dvxdp_px dvxdp_px_stdcall
#define dvxdx_px dvxdx_px_stdcall
#define hsl_px hsl_px_stdcall
#define hsv_px hsv_px_stdcall
#define rhosl_px rhosl_px_stdcall
#define rhosv_px rhosv_px_stdcall
#define ssl_px ssl_px_stdcall
#define ssv_px ssv_px_stdcall
#define Cpsl_px Cpsl_px_stdcall
#define Cpsv_px Cpsv_px_stdcall
#define musl_px musl_px_stdcall
#define musv_px musv_px_stdcall
#define csl_px csl_px_stdcall
#define csv_px csv_px_stdcall
#define lambdasl_px lambdasl_px_stdcall
#define lambdasv_px lambdasv_px_stdcall
#define sigma_px sigma_px_stdcall
#define dhsldp_px dhsldp_px_stdcall
#define dhsldx_px dhsldx_px_stdcall
#define dhsvdp_px dhsvdp_px_stdcall
#define dhsvdx_px dhsvdx_px_stdcall
#define dssldp_px dssldp_px_stdcall
#define dssldx_px dssldx_px_stdcall
#define dssvdp_px dssvdp_px_stdcall
#define dssvdx_px dssvdx_px_stdcall
#define dCpsldp_px dCpsldp_px_stdcall
#define dCpsldx_px dCpsldx_px_stdcall
#define dCpsvdp_px dCpsvdp_px_stdcall
#define dCpsvdx_px dCpsvdx_px_stdcall
#define dmusldp_px dmusldp_px_stdcall
#define dmusldx_px dmusldx_px_stdcall
#define dmusvdp_px dmusvdp_px_stdcall
#define dmusvdx_px dmusvdx_px_stdcall
#define dlambdasldp_px dlambdasldp_px_stdcall
#define dlambdasldx_px dlambdasldx_px_stdcall
#define dlambdasvdp_px dlambdasvdp_px_stdcall
#define dlambdasvdx_px dlambdasvdx_px_stdcall
#define dcsldp_px dcsldp_px_stdcall
#define dcsldx_px dcsldx_px_stdcall
#define dcsvdp_px dcsvdp_px_stdcall
#define dcsvdx_px dcsvdx_px_stdcall
#define dsigmadp_px dsigmadp_px_stdcall
#define dsigmadx_px dsigmadx_px_stdcall
#define drhosldp_px drhosldp_px_stdcall
#define drhosldx_px drhosldx_px_stdcall
#define drhosvdp_px drhosvdp_px_stdcall
#define drhosvdx_px drhosvdx_px_stdcall
#define dTglide_p dTglide_p_stdcall
#define x_ph x_ph_stdcall
#define T_ph T_ph_stdcall
#define Ts_ph Ts_ph_stdcall
#define dTsh_ph dTsh_ph_stdcall
#define rho_ph rho_ph_stdcall
#define s_ph s_ph_stdcall
#define Cp_ph Cp_ph_stdcall
#define lambda_ph lambda_ph_stdcall
#define mu_ph mu_ph_stdcall
#define nu_ph nu_ph_stdcall
#define Pr_ph Pr_ph_stdcall
#define CpCv_ph CpCv_ph_stdcall
#define n_is_ph n_is_ph_stdcall
#define c_ph c_ph_stdcall
#define drhodp_ph drhodp_ph_stdcall
#define drhodh_ph drhodh_ph_stdcall
#define dxdp_ph dxdp_ph_stdcall
#define dxdh_ph dxdh_ph_stdcall
#define p_Tx p_Tx_stdcall
#define p_Tsx p_Tsx_stdcall
#define h_pT h_pT_stdcall
#define h_ps h_ps_stdcall
#define dh_px dh_px_stdcall
#define dhsl_px dhsl_px_stdcall
#define dhsv_px dhsv_px_stdcall
#define ds_px ds_px_stdcall
#define dmu_px dmu_px_stdcall
#define dhp_px dhp_px_stdcall
#define dhx_px dhx_px_stdcall
#define dvp_px dvp_px_stdcall
#define dvx_px dvx_px_stdcall
#define drho_px drho_px_stdcall
#define drhosl_px drhosl_px_stdcall
#define drhosv_px drhosv_px_stdcall
#define dv_px dv_px_stdcall
#define dT_px dT_px_stdcall
#define dTs_px dTs_px_stdcall
#define drho_ph drho_ph_stdcall
#define dCp_ph dCp_ph_stdcall
#define dCpCv_ph dCpCv_ph_stdcall
#define dmu_ph dmu_ph_stdcall
#define dc_ph dc_ph_stdcall
#define dlambda_ph dlambda_ph_stdcall
#define dx_ph dx_ph_stdcall
#define dh_ps dh_ps_stdcall
#define dh_pT dh_pT_stdcall
#define dp_Tx dp_Tx_stdcall
#define pc pc_stdcall
#define pcPseudo pcPseudo_stdcall
#define pchlPseudo pchlPseudo_stdcall
#define pchvPseudo pchvPseudo_stdcall
#define Tc Tc_stdcall
#define xilMax xilMax_stdcall
#define MolarMass MolarMass_stdcall
#define qbegin qbegin_stdcall
#define qend qend_stdcall
#define pbegin pbegin_stdcall
#define pend pend_stdcall
#define qinc qinc_stdcall
#define deltap deltap_stdcall
#define Tlow Tlow_stdcall
#define Thigh Thigh_stdcall
#define Tbeg Tbeg_stdcall
#define Tend Tend_stdcall
#define Tinc Tinc_stdcall
#define dpc dpc_stdcall
#define FPercentPseudo FPercentPseudo_stdcall
#define getRefComNum getRefComNum_stdcall
#define getName getName_stdcall
#define getVersionInfo getVersionInfo_stdcall
#define getUnitInfo getUnitInfo_stdcall
#define getFldFileInfo getFldFileInfo_stdcall
#define getVersion getVersion_stdcall
#define getRefComposition getRefComposition_stdcall
#define computeGenValues_px computeGenValues_px_stdcall
#define computeGenDxValues_px computeGenDxValues_px_stdcall
#define computeGenDpValues_px computeGenDpValues_px_stdcall
#define computeGenValues2_px computeGenValues2_px_stdcall
#define computeGenThermalValues_px computeGenThermalValues_px_stdcall
#define computeGenTransportValues_px computeGenTransportValues_px_stdcall
#define computeSatValues_px computeSatValues_px_stdcall
#define computeSatDxValues_px computeSatDxValues_px_stdcall
#define computeSatDpValues_px computeSatDpValues_px_stdcall
#define computeSatThermalValues_px computeSatThermalValues_px_stdcall
#define computeSatTransportValues_px computeSatTransportValues_px_stdcall
#define computeConcentration_px computeConcentration_px_stdcall
#define computeGenValues_pT computeGenValues_pT_stdcall
#define computeGenValues_ph computeGenValues_ph_stdcall
#define computeGenValues_pv computeGenValues_pv_stdcall
#define computeGenValues_pdTsh computeGenValues_pdTsh_stdcall
#define computeGenValues_ps computeGenValues_ps_stdcall
#define computeGenValues_Tx computeGenValues_Tx_stdcall
#define computeGenValues_Tsx computeGenValues_Tsx_stdcall
#define computeGenValues_hx computeGenValues_hx_stdcall
#define computeGenValues_vx computeGenValues_vx_stdcall
#define computeGenValues_dTshx computeGenValues_dTshx_stdcall
#define computeGenValues_sx computeGenValues_sx_stdcall
#define computeGenValues_TTs computeGenValues_TTs_stdcall
#define computeGenValues_Th computeGenValues_Th_stdcall
#define computeGenValues_TdTsh computeGenValues_TdTsh_stdcall
#define computeGenValues_Ts computeGenValues_Ts_stdcall
#define computeGenValues_Tsh computeGenValues_Tsh_stdcall
#define computeGenValues_Tsv computeGenValues_Tsv_stdcall
#define computeGenValues_Tv computeGenValues_Tv_stdcall
#define computeGenValues_TsdTsh computeGenValues_TsdTsh_stdcall
#define computeGenValues_Tss computeGenValues_Tss_stdcall
#define computeGenValues_hv computeGenValues_hv_stdcall
#define computeGenValues_hdTsh computeGenValues_hdTsh_stdcall
#define computeGenValues_hs computeGenValues_hs_stdcall
#define computeGenValues_vdTsh computeGenValues_vdTsh_stdcall
#define computeGenValues_vs computeGenValues_vs_stdcall
#define computeGenValues_sdTsh computeGenValues_sdTsh_stdcall
#define computeGenValues_pdTsh2 computeGenValues_pdTsh2_stdcall
#define computeGenValues_dTshx2 computeGenValues_dTshx2_stdcall
#define computeGenValues_TdTsh2 computeGenValues_TdTsh2_stdcall
#define computeGenValues_TsdTsh2 computeGenValues_TsdTsh2_stdcall
#define computeGenValues_hdTsh2 computeGenValues_hdTsh2_stdcall
#define computeGenValues_vdTsh2 computeGenValues_vdTsh2_stdcall
#define computeGenValues_sdTsh2 computeGenValues_sdTsh2_stdcall
#define computeSatValues_pT computeSatValues_pT_stdcall
#define computeSatValues_ph computeSatValues_ph_stdcall
#define computeSatValues_pv computeSatValues_pv_stdcall
#define computeSatValues_pdTsh computeSatValues_pdTsh_stdcall
#define computeSatValues_ps computeSatValues_ps_stdcall
#define computeSatValues_Tx computeSatValues_Tx_stdcall
#define computeSatValues_Tsx computeSatValues_Tsx_stdcall
#define computeSatValues_hx computeSatValues_hx_stdcall
#define computeSatValues_vx computeSatValues_vx_stdcall
#define computeSatValues_dTshx computeSatValues_dTshx_stdcall
#define computeSatValues_sx computeSatValues_sx_stdcall
#define computeSatValues_TTs computeSatValues_TTs_stdcall
#define computeSatValues_Th computeSatValues_Th_stdcall
#define computeSatValues_TdTsh computeSatValues_TdTsh_stdcall
#define computeSatValues_Ts computeSatValues_Ts_stdcall
#define computeSatValues_Tsh computeSatValues_Tsh_stdcall
#define computeSatValues_Tsv computeSatValues_Tsv_stdcall
#define computeSatValues_Tv computeSatValues_Tv_stdcall
#define computeSatValues_TsdTsh computeSatValues_TsdTsh_stdcall
#define computeSatValues_Tss computeSatValues_Tss_stdcall
#define computeSatValues_hv computeSatValues_hv_stdcall
#define computeSatValues_hdTsh computeSatValues_hdTsh_stdcall
#define computeSatValues_hs computeSatValues_hs_stdcall
#define computeSatValues_vdTsh computeSatValues_vdTsh_stdcall
#define computeSatValues_vs computeSatValues_vs_stdcall
#define computeSatValues_sdTsh computeSatValues_sdTsh_stdcall
#define computeGenValuesPipev2_px computeGenValuesPipev2_px_stdcall
#define computeDpGenValuesPipev2_px computeDpGenValuesPipev2_px_stdcall
#define computeDxGenValuesPipev2_px computeDxGenValuesPipev2_px_stdcall
#define computeSatValuesPipe_px computeSatValuesPipe_px_stdcall
#define computeDpSatValuesPipe_px computeDpSatValuesPipe_px_stdcall
#define computeDxSatValuesPipe_px computeDxSatValuesPipe_px_stdcall
#define ComputeDFGenValuesPipev2_px ComputeDFGenValuesPipev2_px_stdcall
#define ComputeDFSatValuesPipe_px ComputeDFSatValuesPipe_px_stdcall
#define F_to_K F_to_K_stdcall
#define K_to_F K_to_F_stdcall
#define F_to_C F_to_C_stdcall
#define C_to_F C_to_F_stdcall
#define K_to_C K_to_C_stdcall
#define C_to_K C_to_K_stdcall
#define FK_to_R FK_to_R_stdcall
#define FkPa_to_Pa FkPa_to_Pa_stdcall
#define FPa_to_kPa FPa_to_kPa_stdcall
#define Mol_to_kg Mol_to_kg_stdcall
#define Rho_Mol_to_kg Rho_Mol_to_kg_stdcall
#define FuPas_to_Pas FuPas_to_Pas_stdcall
#define kPa_to_psi kPa_to_psi_stdcall
#define psi_to_kPa psi_to_kPa_stdcall
#define JPerMol_to_BtuPerlbm JPerMol_to_BtuPerlbm_stdcall
#define Rho_Mol_to_Btu Rho_Mol_to_Btu_stdcall
#define JPerMolK_to_BtuPerlbmK JPerMolK_to_BtuPerlbmK_stdcall
#define FWPermK_to_BtuPerhrftR FWPermK_to_BtuPerhrftR_stdcall
#define FkgPerms_to_lbmPerfthr FkgPerms_to_lbmPerfthr_stdcall
#define NPerm_to_lbfPerft NPerm_to_lbfPerft_stdcall
#define FNPerm_to_dynPercm FNPerm_to_dynPercm_stdcall
#define mPers_to_ftPers mPers_to_ftPers_stdcall
#define r717_gen_values r717_gen_values_stdcall
#define r717_sat_values r717_sat_values_stdcall
#define r717_saturation_at_T r717_saturation_at_T_stdcall
#define r717_saturation_at_p r717_saturation_at_p_stdcall
#define r717_error_message r717_error_message_stdcall
#define r717_px_records r717_px_records_stdcall
#define r717_sat_px_records r717_sat_px_records_stdcall
#define r717_pipe_records r717_pipe_records_stdcall
#define r717_pipe_sat_records r717_pipe_sat_records_stdcall
#define r717_pipe_ph_records r717_pipe_ph_records_stdcall
#define r717_pipe_px_records r717_pipe_px_records_stdcall
#define r717_pipe_changes r717_pipe_changes_stdcall
#define r717_pipe_sat_changes r717_pipe_sat_changes_stdcall
#define r717_px_volumes r717_px_volumes_stdcall
#define r717_ph_slopes r717_ph_slopes_stdcall
#define r717_create r717_create_stdcall
#define r717_destroy r717_destroy_stdcall
#define r717_table_set_named r717_table_set_named_stdcall
#define r717_table_set_name r717_table_set_name_stdcall
#define r717_table_set_of r717_table_set_of_stdcall
#define r717_gen_values_in r717_gen_values_in_stdcall
#define r717_sat_values_in r717_sat_values_in_stdcall
#define r717_gen_values_of r717_gen_values_of_stdcall
#define r717_sat_values_of r717_sat_values_of_stdcall
#define r717_last_error r717_last_error_stdcall
#define r717_saturation_at_T_in r717_saturation_at_T_in_stdcall
#define r717_saturation_at_p_in r717_saturation_at_p_in_stdcall
#define r717_px_records_in r717_px_records_in_stdcall
#define r717_sat_px_records_in r717_sat_px_records_in_stdcall
#define r717_pipe_records_in r717_pipe_records_in_stdcall
#define r717_pipe_sat_records_in r717_pipe_sat_records_in_stdcall
#define r717_pipe_ph_records_in r717_pipe_ph_records_in_stdcall
#define r717_pipe_px_records_in r717_pipe_px_records_in_stdcall
#define r717_pipe_changes_in r717_pipe_changes_in_stdcall
#define r717_pipe_sat_changes_in r717_pipe_sat_changes_in_stdcall
#define r717_px_volumes_in r717_px_volumes_in_stdcall
#define r717_ph_slopes_in r717_ph_slopes_in_stdcall
#endif

#endif /* R717_STDCALL_H */
