/* r717: the plain C interface.
 *
 * Every function acts on one process-wide refrigerant instance, published by
 * InitialDll() and withdrawn by ReleaseDll(), and takes its numeric arguments
 * by address. While no instance is published every value function returns 0
 * and every other function writes nothing. The unit conversions act on their
 * own instance, published by InitialDll2() and withdrawn by ReleaseDll2().
 *
 * Threads: the instances are static objects without state. InitialDll stores
 * the address in pgRefrigerant and ReleaseDll sets it to null, each as one
 * atomic step, and a function reads the pointer once, atomically. Any of them
 * may run at any time on any thread, also while other threads call: a call
 * works on the instance or, if it saw none, does nothing; no memory is
 * allocated, freed or leaked. The same holds for InitialDll2, ReleaseDll2
 * and unitRefrigerant. An object that the caller stored in a global itself
 * (from createRefrigerant or createUnit) is kept by InitialDll and freed by
 * ReleaseDll; it must not be released while other threads still use it.
 * deleteRefrigerant and deleteUnit leave the static instances alone.
 *
 * Null pointers, one rule for every function: a null input makes the call
 * do nothing (it returns 0 and writes no output, err included); a null
 * output (a record place, err, a string buffer) is skipped, and every other
 * output is written as usual. Where err is null the evaluation starts from a
 * local code of 0. (The batch functions at the end return -1 for a null
 * array instead.)
 *
 * Interpolation: Use_bilinear is process-wide, for every instance and thread.
 * Change it between calls, or, while other threads call, with an atomic store
 * (C: __atomic_store_n(&Use_bilinear, false, __ATOMIC_RELAXED); C++:
 * std::atomic_ref(Use_bilinear).store(false)); a plain assignment then is a
 * data race. The library reads it atomically, once per call, and a call uses
 * that one method throughout: a call that overlaps a change gives the result
 * of either method, never a mix.
 *
 * All quantities are SI: Pa, K, J/kg, J/(kg K), m3/kg, kg/m3, Pa s, W/(m K),
 * m/s, N/m; x is the generalised quality (x < 0 subcooled liquid, 0..1
 * two-phase, x > 1 superheated vapour).
 *
 * The functions come in families; the comment of each family says its
 * argument order, and for the records their codes. Compiles as C99 and as
 * C++.
 */
#ifndef R717_R717_H
#define R717_R717_H

#include <stddef.h>

#include <r717/export.h>

#ifdef __cplusplus
namespace RefrigerantProperties {
class RefrigerantInterface;
}
namespace kvo {
class unitInterface;
}
typedef RefrigerantProperties::RefrigerantInterface r717_refrigerant;
typedef kvo::unitInterface r717_units;
extern "C" {
#else
#include <stdbool.h>
/* Opaque to C: the object interfaces are reached only through the functions. */
typedef struct r717_refrigerant r717_refrigerant;
typedef struct r717_units r717_units;
#endif

/* ---- Globals ------------------------------------------------------------ */

/* The refrigerant instance of the plain functions (null when absent). */
extern R717_API r717_refrigerant* pgRefrigerant;
/* Interpolation switch: true (the default) bilinear, false bicubic. */
extern R717_API bool Use_bilinear;
/* The unit-conversion instance of the conversion functions. */
extern R717_API r717_units* unitRefrigerant;

/* ---- Lifecycle and factories -------------------------------------------- */

/* Publishes the static instance in pgRefrigerant; a pointer already stored
 * there is kept. Allocates nothing. */
R717_API void InitialDll(void);
/* Sets pgRefrigerant to null; frees an object the caller stored there from
 * createRefrigerant, never the static instance. Twice in a row is harmless. */
R717_API void ReleaseDll(void);
R717_API void InitialDll2(void);
R717_API void ReleaseDll2(void);

R717_API r717_refrigerant* createRefrigerant(void);
R717_API void destroyRefrigerant(r717_refrigerant* p);
R717_API void deleteRefrigerant(r717_refrigerant* p);
R717_API r717_units* createUnit(void);
R717_API void deleteUnit(r717_units* p);

/* ---- Values at (p, x) -------------------------------------------------- */
/* double f(const double* p, const double* x): the property at the state
 * (p, x). */

R717_API double T_px(const double* p, const double* x);
R717_API double Ts_px(const double* p, const double* x);
R717_API double dTsh_px(const double* p, const double* x);
R717_API double h_px(const double* p, const double* x);
R717_API double rho_px(const double* p, const double* x);
R717_API double s_px(const double* p, const double* x);
R717_API double Cp_px(const double* p, const double* x);
R717_API double lambda_px(const double* p, const double* x);
R717_API double mu_px(const double* p, const double* x);
R717_API double nu_px(const double* p, const double* x);
R717_API double Pr_px(const double* p, const double* x);
R717_API double CpCv_px(const double* p, const double* x);
R717_API double n_is_px(const double* p, const double* x);
R717_API double c_px(const double* p, const double* x);
R717_API double v_px(const double* p, const double* x);
R717_API double hp_px(const double* p, const double* x);
R717_API double hx_px(const double* p, const double* x);
R717_API double vp_px(const double* p, const double* x);
R717_API double vx_px(const double* p, const double* x);
R717_API double drhodp_px(const double* p, const double* x);
R717_API double drhodh_px(const double* p, const double* x);
R717_API double cliq_px(const double* p, const double* x);

/* Partial derivatives in x (at constant p) and in p (at constant x). */
R717_API double dTdp_px(const double* p, const double* x);
R717_API double dTdx_px(const double* p, const double* x);
R717_API double dTsdx_px(const double* p, const double* x);
R717_API double dTsdp_px(const double* p, const double* x);
R717_API double dhdx_px(const double* p, const double* x);
R717_API double dhdp_px(const double* p, const double* x);
R717_API double dsdp_px(const double* p, const double* x);
R717_API double dsdx_px(const double* p, const double* x);
R717_API double dCpdp_px(const double* p, const double* x);
R717_API double dCpdx_px(const double* p, const double* x);
R717_API double dCpCvdx_px(const double* p, const double* x);
R717_API double dCpCvdp_px(const double* p, const double* x);
R717_API double dmudp_px(const double* p, const double* x);
R717_API double dmudx_px(const double* p, const double* x);
R717_API double dlambdadp_px(const double* p, const double* x);
R717_API double dlambdadx_px(const double* p, const double* x);
R717_API double dcdp_px(const double* p, const double* x);
R717_API double dcdx_px(const double* p, const double* x);
R717_API double dhpdp_px(const double* p, const double* x);
R717_API double dhpdx_px(const double* p, const double* x);
R717_API double dhxdp_px(const double* p, const double* x);
R717_API double dhxdx_px(const double* p, const double* x);
R717_API double dvpdp_px(const double* p, const double* x);
R717_API double dvpdx_px(const double* p, const double* x);
R717_API double dvxdp_px(const double* p, const double* x);
R717_API double dvxdx_px(const double* p, const double* x);

/* Saturated liquid (sl) and vapour (sv) at the pressure, and derivatives. */
R717_API double hsl_px(const double* p, const double* x);
R717_API double hsv_px(const double* p, const double* x);
R717_API double rhosl_px(const double* p, const double* x);
R717_API double rhosv_px(const double* p, const double* x);
R717_API double ssl_px(const double* p, const double* x);
R717_API double ssv_px(const double* p, const double* x);
R717_API double Cpsl_px(const double* p, const double* x);
R717_API double Cpsv_px(const double* p, const double* x);
R717_API double musl_px(const double* p, const double* x);
R717_API double musv_px(const double* p, const double* x);
R717_API double csl_px(const double* p, const double* x);
R717_API double csv_px(const double* p, const double* x);
R717_API double lambdasl_px(const double* p, const double* x);
R717_API double lambdasv_px(const double* p, const double* x);
R717_API double sigma_px(const double* p, const double* x);
R717_API double dhsldp_px(const double* p, const double* x);
R717_API double dhsldx_px(const double* p, const double* x);
R717_API double dhsvdp_px(const double* p, const double* x);
R717_API double dhsvdx_px(const double* p, const double* x);
R717_API double dssldp_px(const double* p, const double* x);
R717_API double dssldx_px(const double* p, const double* x);
R717_API double dssvdp_px(const double* p, const double* x);
R717_API double dssvdx_px(const double* p, const double* x);
R717_API double dCpsldp_px(const double* p, const double* x);
R717_API double dCpsldx_px(const double* p, const double* x);
R717_API double dCpsvdp_px(const double* p, const double* x);
R717_API double dCpsvdx_px(const double* p, const double* x);
R717_API double dmusldp_px(const double* p, const double* x);
R717_API double dmusldx_px(const double* p, const double* x);
R717_API double dmusvdp_px(const double* p, const double* x);
R717_API double dmusvdx_px(const double* p, const double* x);
R717_API double dlambdasldp_px(const double* p, const double* x);
R717_API double dlambdasldx_px(const double* p, const double* x);
R717_API double dlambdasvdp_px(const double* p, const double* x);
R717_API double dlambdasvdx_px(const double* p, const double* x);
R717_API double dcsldp_px(const double* p, const double* x);
R717_API double dcsldx_px(const double* p, const double* x);
R717_API double dcsvdp_px(const double* p, const double* x);
R717_API double dcsvdx_px(const double* p, const double* x);
R717_API double dsigmadp_px(const double* p, const double* x);
R717_API double dsigmadx_px(const double* p, const double* x);
R717_API double drhosldp_px(const double* p, const double* x);
R717_API double drhosldx_px(const double* p, const double* x);
R717_API double drhosvdp_px(const double* p, const double* x);
R717_API double drhosvdx_px(const double* p, const double* x);

/* The glide at p; x is never read and may be null. */
R717_API double dTglide_p(const double* p, const double* x);

/* ---- Values at other inputs --------------------------------------------- */
/* double f(const double* a, const double* b) with the inputs in the order of
 * the name: (p, h) for *_ph, (T, x) for p_Tx, (Ts, x) for p_Tsx, (p, T) for
 * h_pT, (p, s) for h_ps. */

R717_API double x_ph(const double* p, const double* h);
R717_API double T_ph(const double* p, const double* h);
R717_API double Ts_ph(const double* p, const double* h);
R717_API double dTsh_ph(const double* p, const double* h);
R717_API double rho_ph(const double* p, const double* h);
R717_API double s_ph(const double* p, const double* h);
R717_API double Cp_ph(const double* p, const double* h);
R717_API double lambda_ph(const double* p, const double* h);
R717_API double mu_ph(const double* p, const double* h);
R717_API double nu_ph(const double* p, const double* h);
R717_API double Pr_ph(const double* p, const double* h);
R717_API double CpCv_ph(const double* p, const double* h);
R717_API double n_is_ph(const double* p, const double* h);
R717_API double c_ph(const double* p, const double* h);
R717_API double drhodp_ph(const double* p, const double* h);
R717_API double drhodh_ph(const double* p, const double* h);
R717_API double dxdp_ph(const double* p, const double* h);
R717_API double dxdh_ph(const double* p, const double* h);
R717_API double p_Tx(const double* T, const double* x);
R717_API double p_Tsx(const double* Ts, const double* x);
R717_API double h_pT(const double* p, const double* T);
R717_API double h_ps(const double* p, const double* s);

/* ---- First-order changes ------------------------------------------------ */
/* double f(a, b, da, db): the change of the property for the step (da, db)
 * from the state (a, b), the inputs in the order of the name: (p, x) for
 * *_px, (p, h) for *_ph, (p, s) for dh_ps, (p, T) for dh_pT, (T, x) for
 * dp_Tx. */

R717_API double dh_px(const double* p, const double* x, const double* dp, const double* dx);
R717_API double dhsl_px(const double* p, const double* x, const double* dp, const double* dx);
R717_API double dhsv_px(const double* p, const double* x, const double* dp, const double* dx);
R717_API double ds_px(const double* p, const double* x, const double* dp, const double* dx);
R717_API double dmu_px(const double* p, const double* x, const double* dp, const double* dx);
R717_API double dhp_px(const double* p, const double* x, const double* dp, const double* dx);
R717_API double dhx_px(const double* p, const double* x, const double* dp, const double* dx);
R717_API double dvp_px(const double* p, const double* x, const double* dp, const double* dx);
R717_API double dvx_px(const double* p, const double* x, const double* dp, const double* dx);
R717_API double drho_px(const double* p, const double* x, const double* dp, const double* dx);
R717_API double drhosl_px(const double* p, const double* x, const double* dp, const double* dx);
R717_API double drhosv_px(const double* p, const double* x, const double* dp, const double* dx);
R717_API double dv_px(const double* p, const double* x, const double* dp, const double* dx);
R717_API double dT_px(const double* p, const double* x, const double* dp, const double* dx);
R717_API double dTs_px(const double* p, const double* x, const double* dp, const double* dx);
R717_API double drho_ph(const double* p, const double* h, const double* dp, const double* dh);
R717_API double dCp_ph(const double* p, const double* h, const double* dp, const double* dh);
R717_API double dCpCv_ph(const double* p, const double* h, const double* dp, const double* dh);
R717_API double dmu_ph(const double* p, const double* h, const double* dp, const double* dh);
R717_API double dc_ph(const double* p, const double* h, const double* dp, const double* dh);
R717_API double dlambda_ph(const double* p, const double* h, const double* dp, const double* dh);
R717_API double dx_ph(const double* p, const double* h, const double* dp, const double* dh);
R717_API double dh_ps(const double* p, const double* s, const double* dp, const double* ds);
R717_API double dh_pT(const double* p, const double* T, const double* dp, const double* dT);
R717_API double dp_Tx(const double* T, const double* x, const double* dT, const double* dx);

/* ---- Fluid and grid constants: double f(void) --------------------------- */
/* SI like the values: pressures (pc, pcPseudo, pbegin, pend, deltap, dpc) in
 * Pa, temperatures (Tc, Tlow, Thigh, Tbeg, Tend, Tinc) in K, pchlPseudo and
 * pchvPseudo (saturated liquid and vapour at pcPseudo) in J/kg, MolarMass in
 * kg/mol; qbegin, qend, qinc span the quality grid; xilMax and
 * FPercentPseudo are fractions. */

R717_API double pc(void);
R717_API double pcPseudo(void);
R717_API double pchlPseudo(void);
R717_API double pchvPseudo(void);
R717_API double Tc(void);
R717_API double xilMax(void);
R717_API double MolarMass(void);
R717_API double qbegin(void);
R717_API double qend(void);
R717_API double pbegin(void);
R717_API double pend(void);
R717_API double qinc(void);
R717_API double deltap(void);
R717_API double Tlow(void);
R717_API double Thigh(void);
R717_API double Tbeg(void);
R717_API double Tend(void);
R717_API double Tinc(void);
R717_API double dpc(void);
R717_API double FPercentPseudo(void);
/* Number of components of the fluid (1). */
R717_API int getRefComNum(void);

/* ---- Identification strings --------------------------------------------- */
/* Zero-terminated strings copied into caller buffers. getName, getVersionInfo,
 * getUnitInfo and getFldFileInfo need at most 14 bytes; each getVersion
 * buffer 200 bytes; getRefComposition 100 bytes per component, name i at
 * offset 100 * i. */

R717_API void getName(char* name);
R717_API void getVersionInfo(char* text);
R717_API void getUnitInfo(char* text);
R717_API void getFldFileInfo(char* text);
/* Reference database, fluid file, two reserved (always empty), compiler,
 * configuration, unit system. */
R717_API void getVersion(char* a, char* b, char* c, char* d, char* e, char* f, char* g);
R717_API void getRefComposition(char* names);

/* ---- Records ------------------------------------------------------------ */
/* A record function reads its inputs, evaluates one record of the instance
 * and writes the record's fields through the pointers. err is passed on to
 * the evaluation, which sets it (or, for several two-input functions, merges
 * into it: set *err = 0 before the call). Where a list says rho, rhosl or
 * rhosv the function writes a density: the reciprocal of the specific volume,
 * or in the derivative records the derivative of the density.
 *
 * Codes: 0 valid; 302 pressure out of range (also below it, and NaN); 303
 * quality out of the valid range of its pressure (also NaN); 501 two-phase
 * state of a general record (filled all the same); 405, 406, 407 a two-input
 * state that several states fit, that no search found, or whose inputs
 * contradict each other. The saturation records hold their values at PSEUDO
 * for pressures above it up to 11 MPa (code 0), and report 302 above that.
 *
 * Special results of the two-input states, evaluated like any state and
 * told apart by err: 777777777.0 in p (and x, for some pairs) where no state
 * is found (406, 407); 999999999.0 in p where several states fit or any
 * pressure does, as for zero superheat inside the two-phase band (405);
 * 88888888.0 in p where superheat and quality have opposite signs (407). */

/* Records at (p, x), list B: the state (p, x) is input only, then the
 * general record T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide and
 * err. The Dx and Dp forms give the derivatives in x and in p; rho holds the
 * derivative of the density. */
R717_API void computeGenValues_px(const double* p, const double* x, double* T, double* Ts,
                                  double* h, double* rho, double* s, double* Cp, double* mu,
                                  double* lambda, double* CpCv, double* n_is, double* c,
                                  double* dTglide, int* err);
R717_API void computeGenDxValues_px(const double* p, const double* x, double* T, double* Ts,
                                    double* h, double* rho, double* s, double* Cp, double* mu,
                                    double* lambda, double* CpCv, double* n_is, double* c,
                                    double* dTglide, int* err);
R717_API void computeGenDpValues_px(const double* p, const double* x, double* T, double* Ts,
                                    double* h, double* rho, double* s, double* Cp, double* mu,
                                    double* lambda, double* CpCv, double* n_is, double* c,
                                    double* dTglide, int* err);

/* T, Ts, h, v (not inverted), dTsh = T - Ts, s: the five state fields of
 * the record and their difference. Always bilinear, whatever Use_bilinear
 * says; the range code is dropped. */
R717_API void computeGenValues2_px(const double* p, const double* x, double* T, double* Ts,
                                   double* h, double* v, double* dTsh, double* s);

/* The thermal and the transport part of the general record at (p, x). */
R717_API void computeGenThermalValues_px(const double* p, const double* x, double* T, double* Ts,
                                         double* h, double* rho, double* s, double* dTsh, int* err);
R717_API void computeGenTransportValues_px(const double* p, const double* x, double* Cp, double* mu,
                                           double* lambda, double* CpCv, double* n_is, double* c,
                                           double* dTglide, int* err);

/* Saturation records at (p, x), list S: the two inputs, then the saturation
 * record rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl,
 * lambdasv, sigma, csl, csv (densities) and err. The Dx and Dp forms give the
 * derivatives in x and in p; rhosl, rhosv hold the density derivatives. */
R717_API void computeSatValues_px(const double* p, const double* x, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
R717_API void computeSatDxValues_px(const double* p, const double* x, double* rhosl, double* rhosv,
                                    double* hsl, double* hsv, double* ssl, double* ssv,
                                    double* Cpsl, double* Cpsv, double* musl, double* musv,
                                    double* lambdasl, double* lambdasv, double* sigma, double* csl,
                                    double* csv, int* err);
R717_API void computeSatDpValues_px(const double* p, const double* x, double* rhosl, double* rhosv,
                                    double* hsl, double* hsv, double* ssl, double* ssv,
                                    double* Cpsl, double* Cpsv, double* musl, double* musv,
                                    double* lambdasl, double* lambdasv, double* sigma, double* csl,
                                    double* csv, int* err);

/* The thermal part of the saturation record at (p, x). */
R717_API void computeSatThermalValues_px(const double* p, const double* x, double* rhosl,
                                         double* rhosv, double* hsl, double* hsv, double* ssl,
                                         double* ssv, int* err);

/* List S of which only the transport part is written: the six arguments from
 * rhosl to ssv are neither read nor written (and may be null). */
R717_API void computeSatTransportValues_px(const double* p, const double* x, double* rhosl,
                                           double* rhosv, double* hsl, double* hsv, double* ssl,
                                           double* ssv, double* Cpsl, double* Cpsv, double* musl,
                                           double* musv, double* lambdasl, double* lambdasv,
                                           double* sigma, double* csl, double* csv, int* err);

/* Liquid and vapour concentration of the component (1 for this fluid). */
R717_API void computeConcentration_px(const double* p, const double* x, double* cliq, double* cvap);

/* The general record of a two-input state, list A: p, x, T, Ts, h, rho, s,
 * Cp, mu, lambda, CpCv, n_is, c, dTglide, then err. The two inputs named by
 * the function are read from their own places and overwritten with the
 * solved state's values. Where a pair has v as an input, the list has v in
 * the place of rho: a specific volume, read and written as is. The pairs with
 * a superheat input read dTsh (never written) from its own argument before
 * err. */
R717_API void computeGenValues_pT(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void computeGenValues_ph(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void computeGenValues_pv(double* p, double* x, double* T, double* Ts, double* h, double* v,
                                  double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                                  double* n_is, double* c, double* dTglide, int* err);
R717_API void computeGenValues_pdTsh(double* p, double* x, double* T, double* Ts, double* h,
                                     double* rho, double* s, double* Cp, double* mu, double* lambda,
                                     double* CpCv, double* n_is, double* c, double* dTglide,
                                     const double* dTsh, int* err);
R717_API void computeGenValues_ps(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void computeGenValues_Tx(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void computeGenValues_Tsx(double* p, double* x, double* T, double* Ts, double* h,
                                   double* rho, double* s, double* Cp, double* mu, double* lambda,
                                   double* CpCv, double* n_is, double* c, double* dTglide,
                                   int* err);
R717_API void computeGenValues_hx(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void computeGenValues_vx(double* p, double* x, double* T, double* Ts, double* h, double* v,
                                  double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                                  double* n_is, double* c, double* dTglide, int* err);
R717_API void computeGenValues_dTshx(double* p, double* x, double* T, double* Ts, double* h,
                                     double* rho, double* s, double* Cp, double* mu, double* lambda,
                                     double* CpCv, double* n_is, double* c, double* dTglide,
                                     const double* dTsh, int* err);
R717_API void computeGenValues_sx(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void computeGenValues_TTs(double* p, double* x, double* T, double* Ts, double* h,
                                   double* rho, double* s, double* Cp, double* mu, double* lambda,
                                   double* CpCv, double* n_is, double* c, double* dTglide,
                                   int* err);
R717_API void computeGenValues_Th(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void computeGenValues_TdTsh(double* p, double* x, double* T, double* Ts, double* h,
                                     double* rho, double* s, double* Cp, double* mu, double* lambda,
                                     double* CpCv, double* n_is, double* c, double* dTglide,
                                     const double* dTsh, int* err);
R717_API void computeGenValues_Ts(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void computeGenValues_Tsh(double* p, double* x, double* T, double* Ts, double* h,
                                   double* rho, double* s, double* Cp, double* mu, double* lambda,
                                   double* CpCv, double* n_is, double* c, double* dTglide,
                                   int* err);
R717_API void computeGenValues_Tsv(double* p, double* x, double* T, double* Ts, double* h,
                                   double* v, double* s, double* Cp, double* mu, double* lambda,
                                   double* CpCv, double* n_is, double* c, double* dTglide,
                                   int* err);
R717_API void computeGenValues_Tv(double* p, double* x, double* T, double* Ts, double* h, double* v,
                                  double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                                  double* n_is, double* c, double* dTglide, int* err);
R717_API void computeGenValues_TsdTsh(double* p, double* x, double* T, double* Ts, double* h,
                                      double* rho, double* s, double* Cp, double* mu,
                                      double* lambda, double* CpCv, double* n_is, double* c,
                                      double* dTglide, const double* dTsh, int* err);
R717_API void computeGenValues_Tss(double* p, double* x, double* T, double* Ts, double* h,
                                   double* rho, double* s, double* Cp, double* mu, double* lambda,
                                   double* CpCv, double* n_is, double* c, double* dTglide,
                                   int* err);
R717_API void computeGenValues_hv(double* p, double* x, double* T, double* Ts, double* h, double* v,
                                  double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                                  double* n_is, double* c, double* dTglide, int* err);
R717_API void computeGenValues_hdTsh(double* p, double* x, double* T, double* Ts, double* h,
                                     double* rho, double* s, double* Cp, double* mu, double* lambda,
                                     double* CpCv, double* n_is, double* c, double* dTglide,
                                     const double* dTsh, int* err);
R717_API void computeGenValues_hs(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
R717_API void computeGenValues_vdTsh(double* p, double* x, double* T, double* Ts, double* h,
                                     double* v, double* s, double* Cp, double* mu, double* lambda,
                                     double* CpCv, double* n_is, double* c, double* dTglide,
                                     const double* dTsh, int* err);
R717_API void computeGenValues_vs(double* p, double* x, double* T, double* Ts, double* h, double* v,
                                  double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                                  double* n_is, double* c, double* dTglide, int* err);
R717_API void computeGenValues_sdTsh(double* p, double* x, double* T, double* Ts, double* h,
                                     double* rho, double* s, double* Cp, double* mu, double* lambda,
                                     double* CpCv, double* n_is, double* c, double* dTglide,
                                     const double* dTsh, int* err);

/* The pairs with a superheat input, without the saturation temperature in
 * the list (T without Ts; for computeGenValues_TsdTsh2, Ts without T). */
R717_API void computeGenValues_pdTsh2(double* p, double* x, double* T, double* h, double* rho,
                                      double* s, double* Cp, double* mu, double* lambda,
                                      double* CpCv, double* n_is, double* c, double* dTglide,
                                      const double* dTsh, int* err);
R717_API void computeGenValues_dTshx2(double* p, double* x, double* T, double* h, double* rho,
                                      double* s, double* Cp, double* mu, double* lambda,
                                      double* CpCv, double* n_is, double* c, double* dTglide,
                                      const double* dTsh, int* err);
R717_API void computeGenValues_TdTsh2(double* p, double* x, double* T, double* h, double* rho,
                                      double* s, double* Cp, double* mu, double* lambda,
                                      double* CpCv, double* n_is, double* c, double* dTglide,
                                      const double* dTsh, int* err);
R717_API void computeGenValues_TsdTsh2(double* p, double* x, double* Ts, double* h, double* rho,
                                       double* s, double* Cp, double* mu, double* lambda,
                                       double* CpCv, double* n_is, double* c, double* dTglide,
                                       const double* dTsh, int* err);
R717_API void computeGenValues_hdTsh2(double* p, double* x, double* T, double* h, double* rho,
                                      double* s, double* Cp, double* mu, double* lambda,
                                      double* CpCv, double* n_is, double* c, double* dTglide,
                                      const double* dTsh, int* err);
R717_API void computeGenValues_vdTsh2(double* p, double* x, double* T, double* h, double* v,
                                      double* s, double* Cp, double* mu, double* lambda,
                                      double* CpCv, double* n_is, double* c, double* dTglide,
                                      const double* dTsh, int* err);
R717_API void computeGenValues_sdTsh2(double* p, double* x, double* T, double* h, double* rho,
                                      double* s, double* Cp, double* mu, double* lambda,
                                      double* CpCv, double* n_is, double* c, double* dTglide,
                                      const double* dTsh, int* err);

/* The saturation record at a two-input state: list S with the two inputs
 * first, in the order of the name; they are input only. */
R717_API void computeSatValues_pT(const double* p, const double* T, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
R717_API void computeSatValues_ph(const double* p, const double* h, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
R717_API void computeSatValues_pv(const double* p, const double* v, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
R717_API void computeSatValues_pdTsh(const double* p, const double* dTsh, double* rhosl,
                                     double* rhosv, double* hsl, double* hsv, double* ssl,
                                     double* ssv, double* Cpsl, double* Cpsv, double* musl,
                                     double* musv, double* lambdasl, double* lambdasv,
                                     double* sigma, double* csl, double* csv, int* err);
R717_API void computeSatValues_ps(const double* p, const double* s, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
R717_API void computeSatValues_Tx(const double* T, const double* x, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
R717_API void computeSatValues_Tsx(const double* Ts, const double* x, double* rhosl, double* rhosv,
                                   double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                   double* Cpsv, double* musl, double* musv, double* lambdasl,
                                   double* lambdasv, double* sigma, double* csl, double* csv,
                                   int* err);
R717_API void computeSatValues_hx(const double* h, const double* x, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
R717_API void computeSatValues_vx(const double* v, const double* x, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
R717_API void computeSatValues_dTshx(const double* dTsh, const double* x, double* rhosl,
                                     double* rhosv, double* hsl, double* hsv, double* ssl,
                                     double* ssv, double* Cpsl, double* Cpsv, double* musl,
                                     double* musv, double* lambdasl, double* lambdasv,
                                     double* sigma, double* csl, double* csv, int* err);
R717_API void computeSatValues_sx(const double* s, const double* x, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
R717_API void computeSatValues_TTs(const double* T, const double* Ts, double* rhosl, double* rhosv,
                                   double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                   double* Cpsv, double* musl, double* musv, double* lambdasl,
                                   double* lambdasv, double* sigma, double* csl, double* csv,
                                   int* err);
R717_API void computeSatValues_Th(const double* T, const double* h, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
R717_API void computeSatValues_TdTsh(const double* T, const double* dTsh, double* rhosl,
                                     double* rhosv, double* hsl, double* hsv, double* ssl,
                                     double* ssv, double* Cpsl, double* Cpsv, double* musl,
                                     double* musv, double* lambdasl, double* lambdasv,
                                     double* sigma, double* csl, double* csv, int* err);
R717_API void computeSatValues_Ts(const double* T, const double* s, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
R717_API void computeSatValues_Tsh(const double* Ts, const double* h, double* rhosl, double* rhosv,
                                   double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                   double* Cpsv, double* musl, double* musv, double* lambdasl,
                                   double* lambdasv, double* sigma, double* csl, double* csv,
                                   int* err);
R717_API void computeSatValues_Tsv(const double* Ts, const double* v, double* rhosl, double* rhosv,
                                   double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                   double* Cpsv, double* musl, double* musv, double* lambdasl,
                                   double* lambdasv, double* sigma, double* csl, double* csv,
                                   int* err);
R717_API void computeSatValues_Tv(const double* T, const double* v, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
R717_API void computeSatValues_TsdTsh(const double* Ts, const double* dTsh, double* rhosl,
                                      double* rhosv, double* hsl, double* hsv, double* ssl,
                                      double* ssv, double* Cpsl, double* Cpsv, double* musl,
                                      double* musv, double* lambdasl, double* lambdasv,
                                      double* sigma, double* csl, double* csv, int* err);
R717_API void computeSatValues_Tss(const double* Ts, const double* s, double* rhosl, double* rhosv,
                                   double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                   double* Cpsv, double* musl, double* musv, double* lambdasl,
                                   double* lambdasv, double* sigma, double* csl, double* csv,
                                   int* err);
R717_API void computeSatValues_hv(const double* h, const double* v, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
R717_API void computeSatValues_hdTsh(const double* h, const double* dTsh, double* rhosl,
                                     double* rhosv, double* hsl, double* hsv, double* ssl,
                                     double* ssv, double* Cpsl, double* Cpsv, double* musl,
                                     double* musv, double* lambdasl, double* lambdasv,
                                     double* sigma, double* csl, double* csv, int* err);
R717_API void computeSatValues_hs(const double* h, const double* s, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
R717_API void computeSatValues_vdTsh(const double* v, const double* dTsh, double* rhosl,
                                     double* rhosv, double* hsl, double* hsv, double* ssl,
                                     double* ssv, double* Cpsl, double* Cpsv, double* musl,
                                     double* musv, double* lambdasl, double* lambdasv,
                                     double* sigma, double* csl, double* csv, int* err);
R717_API void computeSatValues_vs(const double* v, const double* s, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
R717_API void computeSatValues_sdTsh(const double* s, const double* dTsh, double* rhosl,
                                     double* rhosv, double* hsl, double* hsv, double* ssl,
                                     double* ssv, double* Cpsl, double* Cpsv, double* musl,
                                     double* musv, double* lambdasl, double* lambdasv,
                                     double* sigma, double* csl, double* csv, int* err);

/* ---- Pipe records: fields copied as the record holds them -------------- */
/* The value records set err to their range code. The change records make no
 * range check: the general ones (computeDpGenValuesPipev2_px,
 * computeDxGenValuesPipev2_px, ComputeDFGenValuesPipev2_px) always set
 * *err = 1, the saturation ones leave *err as it was. */

/* General: (p, x), then T, Ts, rho, Cp, mu, lambda, err; the Dp and Dx
 * forms hold the derivatives in p and in x. */
R717_API void computeGenValuesPipev2_px(const double* p, const double* x, double* T, double* Ts,
                                        double* rho, double* Cp, double* mu, double* lambda,
                                        int* err);
R717_API void computeDpGenValuesPipev2_px(const double* p, const double* x, double* T, double* Ts,
                                          double* rho, double* Cp, double* mu, double* lambda,
                                          int* err);
R717_API void computeDxGenValuesPipev2_px(const double* p, const double* x, double* T, double* Ts,
                                          double* rho, double* Cp, double* mu, double* lambda,
                                          int* err);
/* Saturation: (p, x), then rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv,
 * lambdasl, lambdasv, sigma, err. */
R717_API void computeSatValuesPipe_px(const double* p, const double* x, double* rhosl,
                                      double* rhosv, double* hsl, double* hsv, double* Cpsl,
                                      double* Cpsv, double* musl, double* musv, double* lambdasl,
                                      double* lambdasv, double* sigma, int* err);
R717_API void computeDpSatValuesPipe_px(const double* p, const double* x, double* rhosl,
                                        double* rhosv, double* hsl, double* hsv, double* Cpsl,
                                        double* Cpsv, double* musl, double* musv, double* lambdasl,
                                        double* lambdasv, double* sigma, int* err);
R717_API void computeDxSatValuesPipe_px(const double* p, const double* x, double* rhosl,
                                        double* rhosv, double* hsl, double* hsv, double* Cpsl,
                                        double* Cpsv, double* musl, double* musv, double* lambdasl,
                                        double* lambdasv, double* sigma, int* err);
/* First-order changes for the step (dp, dx) at the state (p, x). */
R717_API void ComputeDFGenValuesPipev2_px(const double* p, const double* x, const double* dp,
                                          const double* dx, double* T, double* Ts, double* rho,
                                          double* Cp, double* mu, double* lambda, int* err);
R717_API void ComputeDFSatValuesPipe_px(const double* p, const double* x, const double* dp,
                                        const double* dx, double* rhosl, double* rhosv, double* hsl,
                                        double* hsv, double* Cpsl, double* Cpsv, double* musl,
                                        double* musv, double* lambdasl, double* lambdasv,
                                        double* sigma, int* err);

/* ---- Unit conversions: double f(const double* x[, const double* M]) ----- */
/* M is a molar mass in g/mol. Return 0 while no conversion instance exists. */

R717_API double F_to_K(const double* x);
R717_API double K_to_F(const double* x);
R717_API double F_to_C(const double* x);
R717_API double C_to_F(const double* x);
R717_API double K_to_C(const double* x);
R717_API double C_to_K(const double* x);
R717_API double FK_to_R(const double* x);
R717_API double FkPa_to_Pa(const double* x);
R717_API double FPa_to_kPa(const double* x);
R717_API double Mol_to_kg(const double* x, const double* M);
R717_API double Rho_Mol_to_kg(const double* x, const double* M);
R717_API double FuPas_to_Pas(const double* x);
R717_API double kPa_to_psi(const double* x);
R717_API double psi_to_kPa(const double* x);
R717_API double JPerMol_to_BtuPerlbm(const double* x, const double* M);
R717_API double Rho_Mol_to_Btu(const double* x, const double* M);
R717_API double JPerMolK_to_BtuPerlbmK(const double* x, const double* M);
R717_API double FWPermK_to_BtuPerhrftR(const double* x);
R717_API double FkgPerms_to_lbmPerfthr(const double* x);
R717_API double NPerm_to_lbfPerft(const double* x);
R717_API double FNPerm_to_dynPercm(const double* x);
R717_API double mPers_to_ftPers(const double* x);

/* ---- Batches: many states in one call ---------------------------------- */
/* n states from the input arrays a and b into n records and n codes. The
 * interpolation is an argument of the call (Use_bilinear is not read), no
 * global instance is needed, and any number of threads may call at once.
 * Each record and code equals the single call's for the same state. */

/* The general record of a state, as GenRefPropertiesAll. */
typedef struct r717_gen_record {
    double p, x, T, Ts, v, h, s, Cp, mu, lambda, CpCv, n_is, c, dTglide;
} r717_gen_record;

/* The saturation record at a state, as SatRefProperties (volumes). */
typedef struct r717_sat_record {
    double vsl, vsv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma,
        csl, csv;
} r717_sat_record;

/* The inputs (a, b) of a batch: (p, x), then the input pairs of the record
 * functions, named by their inputs in order. */
enum r717_pair {
    R717_PAIR_PX = 0,
    R717_PAIR_PH, R717_PAIR_PT, R717_PAIR_TTS, R717_PAIR_TH, R717_PAIR_TX,
    R717_PAIR_TSX, R717_PAIR_HX, R717_PAIR_VX, R717_PAIR_DTSHX, R717_PAIR_SX,
    R717_PAIR_TDTSH, R717_PAIR_TS, R717_PAIR_HS, R717_PAIR_HDTSH, R717_PAIR_SDTSH,
    R717_PAIR_TV, R717_PAIR_PV, R717_PAIR_PDTSH, R717_PAIR_PS, R717_PAIR_TSH,
    R717_PAIR_TSV, R717_PAIR_TSDTSH, R717_PAIR_TSS, R717_PAIR_VDTSH, R717_PAIR_VS,
    R717_PAIR_HV,
    R717_PAIR_COUNT
};

enum r717_interpolation { R717_BILINEAR = 0, R717_BICUBIC = 1 };

/* computeGenValues_px (with p and x in front) or computeGenValues_<pair>
 * for every state. Returns 0, or -1 with nothing written for an unknown
 * pair or interpolation or a null array when n > 0. */
R717_API int r717_gen_values(int pair, size_t n, const double* a, const double* b,
                    r717_gen_record* records, int* codes, int interpolation);
/* computeSatValues_px or computeSatValues_<pair> for every state. */
R717_API int r717_sat_values(int pair, size_t n, const double* a, const double* b,
                    r717_sat_record* records, int* codes, int interpolation);

/* The meaning of an error code, as a static string ("unknown code" for a
 * code the library never reports). */
R717_API const char* r717_error_message(int code);

/* ---- Table sets -------------------------------------------------------- */
/* The library holds the same tables generated from two sets of models:
 * R717_TR1993 (Tillner-Roth 1993 EOS, Fenghour 1995 viscosity, Tufeu 1984
 * conductivity), the default of every function above, and R717_GAO2023
 * (Gao 2023 EOS, Monogenidou 2018 viscosity and conductivity), which a build
 * may leave out. A function given a set it cannot use refuses the call
 * (NULL or -1) and r717_last_error() says why; no set is ever chosen in its
 * place. */

enum r717_table_set { R717_TR1993 = 0, R717_GAO2023 = 1 };

/* A new refrigerant object on the tables of the set, freed by r717_destroy
 * (or by ReleaseDll once stored in pgRefrigerant, which makes the plain
 * functions use it). NULL for a set the library does not hold. */
R717_API r717_refrigerant* r717_create(int table_set);
/* Frees an object of r717_create or createRefrigerant; NULL is harmless. */
R717_API void r717_destroy(r717_refrigerant* r);
/* The set of a short name ("tr1993", "gao2023"), or -1. */
R717_API int r717_table_set_named(const char* name);
/* The short name of a set, as a static string, or NULL. */
R717_API const char* r717_table_set_name(int table_set);
/* The set of an object of this library, or -1. */
R717_API int r717_table_set_of(r717_refrigerant* r);
/* r717_gen_values and r717_sat_values on the tables of the set; -1 as they
 * do, and for a set the library does not hold. */
R717_API int r717_gen_values_in(int table_set, int pair, size_t n, const double* a,
                    const double* b, r717_gen_record* records, int* codes, int interpolation);
R717_API int r717_sat_values_in(int table_set, int pair, size_t n, const double* a,
                    const double* b, r717_sat_record* records, int* codes, int interpolation);
/* The same on the set of an object of this library (-1 for anything else). */
R717_API int r717_gen_values_of(r717_refrigerant* r, int pair, size_t n, const double* a,
                    const double* b, r717_gen_record* records, int* codes, int interpolation);
R717_API int r717_sat_values_of(r717_refrigerant* r, int pair, size_t n, const double* a,
                    const double* b, r717_sat_record* records, int* codes, int interpolation);
/* Why the calling thread's latest refused call of the r717_ functions was
 * refused, as a static string ("" before any). */
R717_API const char* r717_last_error(void);

#ifdef __cplusplus
}
#endif

#endif /* R717_R717_H */
