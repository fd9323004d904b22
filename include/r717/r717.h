/** \file
 * r717: the plain C interface.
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
 * (C: `__atomic_store_n(&Use_bilinear, false, __ATOMIC_RELAXED)`; C++:
 * `std::atomic_ref(Use_bilinear).store(false)`); a plain assignment then is a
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
/// A refrigerant object (RefrigerantProperties::RefrigerantInterface in C++).
typedef struct r717_refrigerant r717_refrigerant;
/// A unit-conversion object (kvo::unitInterface in C++).
typedef struct r717_units r717_units;
#endif

/* ---- Globals ------------------------------------------------------------ */

/// The refrigerant instance of the plain functions: null until InitialDll, null again after
/// ReleaseDll.
extern R717_API r717_refrigerant* pgRefrigerant;
/// Interpolation switch, process-wide: true (the default) bilinear, false bicubic.
extern R717_API bool Use_bilinear;
/// The unit-conversion instance of the conversion functions: null until InitialDll2.
extern R717_API r717_units* unitRefrigerant;

/* ---- Lifecycle and factories -------------------------------------------- */

/** Publishes the static instance in pgRefrigerant; a pointer already stored
 * there is kept. Allocates nothing. */
R717_API void InitialDll(void);
/** Sets pgRefrigerant to null; frees an object the caller stored there from
 * createRefrigerant, never the static instance. Twice in a row is harmless. */
R717_API void ReleaseDll(void);
/// Publishes the static unit-conversion instance in unitRefrigerant; an object already stored
/// there is kept. Allocates nothing.
R717_API void InitialDll2(void);
/// Sets unitRefrigerant to null; frees an object the caller stored there from createUnit, never
/// the static instance. Twice in a row is harmless.
R717_API void ReleaseDll2(void);

/// A new refrigerant object, independent of pgRefrigerant.
/// \return the object, to be freed with destroyRefrigerant or deleteRefrigerant
R717_API r717_refrigerant* createRefrigerant(void);
/// Frees an object from createRefrigerant.
/// \param p the object
R717_API void destroyRefrigerant(r717_refrigerant* p);
/// Frees an object from createRefrigerant; null does nothing.
/// \param p the object, or null
R717_API void deleteRefrigerant(r717_refrigerant* p);
/// A new unit-conversion object, independent of unitRefrigerant.
/// \return the object, to be freed with deleteUnit
R717_API r717_units* createUnit(void);
/// Frees an object from createUnit; null does nothing.
/// \param p the object, or null
R717_API void deleteUnit(r717_units* p);

/* BEGIN generated [functions] by tools/surface/generate.py from tools/surface/manifest.py */
/* ---- Values at (p, x) -------------------------------------------------- */
/** \name Values at (p, x)
 * double f(const double* p, const double* x): the property at the state
 * (p, x). */
///@{


/// \c_forward{T_px}
R717_API double T_px(const double* p, const double* x);
/// \c_forward{Ts_px}
R717_API double Ts_px(const double* p, const double* x);
/// \c_forward{dTsh_px}
R717_API double dTsh_px(const double* p, const double* x);
/// \c_forward{h_px}
R717_API double h_px(const double* p, const double* x);
/// \c_forward{rho_px}
R717_API double rho_px(const double* p, const double* x);
/// \c_forward{s_px}
R717_API double s_px(const double* p, const double* x);
/// \c_forward{Cp_px}
R717_API double Cp_px(const double* p, const double* x);
/// \c_forward{lambda_px}
R717_API double lambda_px(const double* p, const double* x);
/// \c_forward{mu_px}
R717_API double mu_px(const double* p, const double* x);
/// \c_forward{nu_px}
R717_API double nu_px(const double* p, const double* x);
/// \c_forward{Pr_px}
R717_API double Pr_px(const double* p, const double* x);
/// \c_forward{CpCv_px}
R717_API double CpCv_px(const double* p, const double* x);
/// \c_forward{n_is_px}
R717_API double n_is_px(const double* p, const double* x);
/// \c_forward{c_px}
R717_API double c_px(const double* p, const double* x);
/// \c_forward{v_px}
R717_API double v_px(const double* p, const double* x);
/// \c_forward{hp_px}
R717_API double hp_px(const double* p, const double* x);
/// \c_forward{hx_px}
R717_API double hx_px(const double* p, const double* x);
/// \c_forward{vp_px}
R717_API double vp_px(const double* p, const double* x);
/// \c_forward{vx_px}
R717_API double vx_px(const double* p, const double* x);
/// \c_forward{drhodp_px}
R717_API double drhodp_px(const double* p, const double* x);
/// \c_forward{drhodh_px}
R717_API double drhodh_px(const double* p, const double* x);
/// \c_forward{cliq_px}
R717_API double cliq_px(const double* p, const double* x);

/* Partial derivatives in x (at constant p) and in p (at constant x). */
/// \c_forward{dTdp_px}
R717_API double dTdp_px(const double* p, const double* x);
/// \c_forward{dTdx_px}
R717_API double dTdx_px(const double* p, const double* x);
/// \c_forward{dTsdx_px}
R717_API double dTsdx_px(const double* p, const double* x);
/// \c_forward{dTsdp_px}
R717_API double dTsdp_px(const double* p, const double* x);
/// \c_forward{dhdx_px}
R717_API double dhdx_px(const double* p, const double* x);
/// \c_forward{dhdp_px}
R717_API double dhdp_px(const double* p, const double* x);
/// \c_forward{dsdp_px}
R717_API double dsdp_px(const double* p, const double* x);
/// \c_forward{dsdx_px}
R717_API double dsdx_px(const double* p, const double* x);
/// \c_forward{dCpdp_px}
R717_API double dCpdp_px(const double* p, const double* x);
/// \c_forward{dCpdx_px}
R717_API double dCpdx_px(const double* p, const double* x);
/// \c_forward{dCpCvdx_px}
R717_API double dCpCvdx_px(const double* p, const double* x);
/// \c_forward{dCpCvdp_px}
R717_API double dCpCvdp_px(const double* p, const double* x);
/// \c_forward{dmudp_px}
R717_API double dmudp_px(const double* p, const double* x);
/// \c_forward{dmudx_px}
R717_API double dmudx_px(const double* p, const double* x);
/// \c_forward{dlambdadp_px}
R717_API double dlambdadp_px(const double* p, const double* x);
/// \c_forward{dlambdadx_px}
R717_API double dlambdadx_px(const double* p, const double* x);
/// \c_forward{dcdp_px}
R717_API double dcdp_px(const double* p, const double* x);
/// \c_forward{dcdx_px}
R717_API double dcdx_px(const double* p, const double* x);
/// \c_forward{dhpdp_px}
R717_API double dhpdp_px(const double* p, const double* x);
/// \c_forward{dhpdx_px}
R717_API double dhpdx_px(const double* p, const double* x);
/// \c_forward{dhxdp_px}
R717_API double dhxdp_px(const double* p, const double* x);
/// \c_forward{dhxdx_px}
R717_API double dhxdx_px(const double* p, const double* x);
/// \c_forward{dvpdp_px}
R717_API double dvpdp_px(const double* p, const double* x);
/// \c_forward{dvpdx_px}
R717_API double dvpdx_px(const double* p, const double* x);
/// \c_forward{dvxdp_px}
R717_API double dvxdp_px(const double* p, const double* x);
/// \c_forward{dvxdx_px}
R717_API double dvxdx_px(const double* p, const double* x);

/* Saturated liquid (sl) and vapour (sv) at the pressure, and derivatives. */
/// \c_forward{hsl_px}
R717_API double hsl_px(const double* p, const double* x);
/// \c_forward{hsv_px}
R717_API double hsv_px(const double* p, const double* x);
/// \c_forward{rhosl_px}
R717_API double rhosl_px(const double* p, const double* x);
/// \c_forward{rhosv_px}
R717_API double rhosv_px(const double* p, const double* x);
/// \c_forward{ssl_px}
R717_API double ssl_px(const double* p, const double* x);
/// \c_forward{ssv_px}
R717_API double ssv_px(const double* p, const double* x);
/// \c_forward{Cpsl_px}
R717_API double Cpsl_px(const double* p, const double* x);
/// \c_forward{Cpsv_px}
R717_API double Cpsv_px(const double* p, const double* x);
/// \c_forward{musl_px}
R717_API double musl_px(const double* p, const double* x);
/// \c_forward{musv_px}
R717_API double musv_px(const double* p, const double* x);
/// \c_forward{csl_px}
R717_API double csl_px(const double* p, const double* x);
/// \c_forward{csv_px}
R717_API double csv_px(const double* p, const double* x);
/// \c_forward{lambdasl_px}
R717_API double lambdasl_px(const double* p, const double* x);
/// \c_forward{lambdasv_px}
R717_API double lambdasv_px(const double* p, const double* x);
/// \c_forward{sigma_px}
R717_API double sigma_px(const double* p, const double* x);
/// \c_forward{dhsldp_px}
R717_API double dhsldp_px(const double* p, const double* x);
/// \c_forward{dhsldx_px}
R717_API double dhsldx_px(const double* p, const double* x);
/// \c_forward{dhsvdp_px}
R717_API double dhsvdp_px(const double* p, const double* x);
/// \c_forward{dhsvdx_px}
R717_API double dhsvdx_px(const double* p, const double* x);
/// \c_forward{dssldp_px}
R717_API double dssldp_px(const double* p, const double* x);
/// \c_forward{dssldx_px}
R717_API double dssldx_px(const double* p, const double* x);
/// \c_forward{dssvdp_px}
R717_API double dssvdp_px(const double* p, const double* x);
/// \c_forward{dssvdx_px}
R717_API double dssvdx_px(const double* p, const double* x);
/// \c_forward{dCpsldp_px}
R717_API double dCpsldp_px(const double* p, const double* x);
/// \c_forward{dCpsldx_px}
R717_API double dCpsldx_px(const double* p, const double* x);
/// \c_forward{dCpsvdp_px}
R717_API double dCpsvdp_px(const double* p, const double* x);
/// \c_forward{dCpsvdx_px}
R717_API double dCpsvdx_px(const double* p, const double* x);
/// \c_forward{dmusldp_px}
R717_API double dmusldp_px(const double* p, const double* x);
/// \c_forward{dmusldx_px}
R717_API double dmusldx_px(const double* p, const double* x);
/// \c_forward{dmusvdp_px}
R717_API double dmusvdp_px(const double* p, const double* x);
/// \c_forward{dmusvdx_px}
R717_API double dmusvdx_px(const double* p, const double* x);
/// \c_forward{dlambdasldp_px}
R717_API double dlambdasldp_px(const double* p, const double* x);
/// \c_forward{dlambdasldx_px}
R717_API double dlambdasldx_px(const double* p, const double* x);
/// \c_forward{dlambdasvdp_px}
R717_API double dlambdasvdp_px(const double* p, const double* x);
/// \c_forward{dlambdasvdx_px}
R717_API double dlambdasvdx_px(const double* p, const double* x);
/// \c_forward{dcsldp_px}
R717_API double dcsldp_px(const double* p, const double* x);
/// \c_forward{dcsldx_px}
R717_API double dcsldx_px(const double* p, const double* x);
/// \c_forward{dcsvdp_px}
R717_API double dcsvdp_px(const double* p, const double* x);
/// \c_forward{dcsvdx_px}
R717_API double dcsvdx_px(const double* p, const double* x);
/// \c_forward{dsigmadp_px}
R717_API double dsigmadp_px(const double* p, const double* x);
/// \c_forward{dsigmadx_px}
R717_API double dsigmadx_px(const double* p, const double* x);
/// \c_forward{drhosldp_px}
R717_API double drhosldp_px(const double* p, const double* x);
/// \c_forward{drhosldx_px}
R717_API double drhosldx_px(const double* p, const double* x);
/// \c_forward{drhosvdp_px}
R717_API double drhosvdp_px(const double* p, const double* x);
/// \c_forward{drhosvdx_px}
R717_API double drhosvdx_px(const double* p, const double* x);

/* The glide at p; x is never read and may be null. */
/// \c_forward{dTglide_p}
/// \param x not read; may be null
R717_API double dTglide_p(const double* p, const double* x);

///@}

/* ---- Values at other inputs --------------------------------------------- */
/** \name Values at other inputs
 * double f(const double* a, const double* b) with the inputs in the order of
 * the name: (p, h) for *_ph, (T, x) for p_Tx, (Ts, x) for p_Tsx, (p, T) for
 * h_pT, (p, s) for h_ps. */
///@{


/// \c_forward{x_ph}
R717_API double x_ph(const double* p, const double* h);
/// \c_forward{T_ph}
R717_API double T_ph(const double* p, const double* h);
/// \c_forward{Ts_ph}
R717_API double Ts_ph(const double* p, const double* h);
/// \c_forward{dTsh_ph}
R717_API double dTsh_ph(const double* p, const double* h);
/// \c_forward{rho_ph}
R717_API double rho_ph(const double* p, const double* h);
/// \c_forward{s_ph}
R717_API double s_ph(const double* p, const double* h);
/// \c_forward{Cp_ph}
R717_API double Cp_ph(const double* p, const double* h);
/// \c_forward{lambda_ph}
R717_API double lambda_ph(const double* p, const double* h);
/// \c_forward{mu_ph}
R717_API double mu_ph(const double* p, const double* h);
/// \c_forward{nu_ph}
R717_API double nu_ph(const double* p, const double* h);
/// \c_forward{Pr_ph}
R717_API double Pr_ph(const double* p, const double* h);
/// \c_forward{CpCv_ph}
R717_API double CpCv_ph(const double* p, const double* h);
/// \c_forward{n_is_ph}
R717_API double n_is_ph(const double* p, const double* h);
/// \c_forward{c_ph}
R717_API double c_ph(const double* p, const double* h);
/// \c_forward{drhodp_ph}
R717_API double drhodp_ph(const double* p, const double* h);
/// \c_forward{drhodh_ph}
R717_API double drhodh_ph(const double* p, const double* h);
/// \c_forward{dxdp_ph}
R717_API double dxdp_ph(const double* p, const double* h);
/// \c_forward{dxdh_ph}
R717_API double dxdh_ph(const double* p, const double* h);
/// \c_forward{p_Tx}
R717_API double p_Tx(const double* T, const double* x);
/// \c_forward{p_Tsx}
R717_API double p_Tsx(const double* Ts, const double* x);
/// \c_forward{h_pT}
R717_API double h_pT(const double* p, const double* T);
/// \c_forward{h_ps}
R717_API double h_ps(const double* p, const double* s);

///@}

/* ---- First-order changes ------------------------------------------------ */
/** \name First-order changes
 * double f(a, b, da, db): the change of the property for the step (da, db)
 * from the state (a, b), the inputs in the order of the name: (p, x) for
 * *_px, (p, h) for *_ph, (p, s) for dh_ps, (p, T) for dh_pT, (T, x) for
 * dp_Tx. */
///@{


/// \c_forward{dh_px}
R717_API double dh_px(const double* p, const double* x, const double* dp, const double* dx);
/// \c_forward{dhsl_px}
R717_API double dhsl_px(const double* p, const double* x, const double* dp, const double* dx);
/// \c_forward{dhsv_px}
R717_API double dhsv_px(const double* p, const double* x, const double* dp, const double* dx);
/// \c_forward{ds_px}
R717_API double ds_px(const double* p, const double* x, const double* dp, const double* dx);
/// \c_forward{dmu_px}
R717_API double dmu_px(const double* p, const double* x, const double* dp, const double* dx);
/// \c_forward{dhp_px}
R717_API double dhp_px(const double* p, const double* x, const double* dp, const double* dx);
/// \c_forward{dhx_px}
R717_API double dhx_px(const double* p, const double* x, const double* dp, const double* dx);
/// \c_forward{dvp_px}
R717_API double dvp_px(const double* p, const double* x, const double* dp, const double* dx);
/// \c_forward{dvx_px}
R717_API double dvx_px(const double* p, const double* x, const double* dp, const double* dx);
/// \c_forward{drho_px}
R717_API double drho_px(const double* p, const double* x, const double* dp, const double* dx);
/// \c_forward{drhosl_px}
R717_API double drhosl_px(const double* p, const double* x, const double* dp, const double* dx);
/// \c_forward{drhosv_px}
R717_API double drhosv_px(const double* p, const double* x, const double* dp, const double* dx);
/// \c_forward{dv_px}
R717_API double dv_px(const double* p, const double* x, const double* dp, const double* dx);
/// \c_forward{dT_px}
R717_API double dT_px(const double* p, const double* x, const double* dp, const double* dx);
/// \c_forward{dTs_px}
R717_API double dTs_px(const double* p, const double* x, const double* dp, const double* dx);
/// \c_forward{drho_ph}
R717_API double drho_ph(const double* p, const double* h, const double* dp, const double* dh);
/// \c_forward{dCp_ph}
R717_API double dCp_ph(const double* p, const double* h, const double* dp, const double* dh);
/// \c_forward{dCpCv_ph}
R717_API double dCpCv_ph(const double* p, const double* h, const double* dp, const double* dh);
/// \c_forward{dmu_ph}
R717_API double dmu_ph(const double* p, const double* h, const double* dp, const double* dh);
/// \c_forward{dc_ph}
R717_API double dc_ph(const double* p, const double* h, const double* dp, const double* dh);
/// \c_forward{dlambda_ph}
R717_API double dlambda_ph(const double* p, const double* h, const double* dp, const double* dh);
/// \c_forward{dx_ph}
R717_API double dx_ph(const double* p, const double* h, const double* dp, const double* dh);
/// \c_forward{dh_ps}
R717_API double dh_ps(const double* p, const double* s, const double* dp, const double* ds);
/// \c_forward{dh_pT}
R717_API double dh_pT(const double* p, const double* T, const double* dp, const double* dT);
/// \c_forward{dp_Tx}
R717_API double dp_Tx(const double* T, const double* x, const double* dT, const double* dx);

///@}

/* ---- Fluid and grid constants: double f(void) --------------------------- */
/** \name Fluid and grid constants
 * SI like the values: pressures (pc, pcPseudo, pbegin, pend, deltap, dpc) in
 * Pa, temperatures (Tc, Tlow, Thigh, Tbeg, Tend, Tinc) in K, pchlPseudo and
 * pchvPseudo (saturated liquid and vapour at pcPseudo) in J/kg, MolarMass in
 * kg/mol; qbegin, qend, qinc span the quality grid; xilMax and
 * FPercentPseudo are fractions. */
///@{


/// \c_forward{pc}
R717_API double pc(void);
/// \c_forward{pcPseudo}
R717_API double pcPseudo(void);
/// \c_forward{pchlPseudo}
R717_API double pchlPseudo(void);
/// \c_forward{pchvPseudo}
R717_API double pchvPseudo(void);
/// \c_forward{Tc}
R717_API double Tc(void);
/// \c_forward{xilMax}
R717_API double xilMax(void);
/// \c_forward{MolarMass}
R717_API double MolarMass(void);
/// \c_forward{qbegin}
R717_API double qbegin(void);
/// \c_forward{qend}
R717_API double qend(void);
/// \c_forward{pbegin}
R717_API double pbegin(void);
/// \c_forward{pend}
R717_API double pend(void);
/// \c_forward{qinc}
R717_API double qinc(void);
/// \c_forward{deltap}
R717_API double deltap(void);
/// \c_forward{Tlow}
R717_API double Tlow(void);
/// \c_forward{Thigh}
R717_API double Thigh(void);
/// \c_forward{Tbeg}
R717_API double Tbeg(void);
/// \c_forward{Tend}
R717_API double Tend(void);
/// \c_forward{Tinc}
R717_API double Tinc(void);
/// \c_forward{dpc}
R717_API double dpc(void);
/// \c_forward{FPercentPseudo}
R717_API double FPercentPseudo(void);
/* Number of components of the fluid (1). */
/// \c_forward{getRefComNum}
R717_API int getRefComNum(void);

///@}

/* ---- Identification strings --------------------------------------------- */
/** \name Identification strings
 * Zero-terminated strings copied into caller buffers. getName, getVersionInfo,
 * getUnitInfo and getFldFileInfo need at most 14 bytes; each getVersion
 * buffer 200 bytes; getRefComposition 100 bytes per component, name i at
 * offset 100 * i. */
///@{


/// Copies the name of the fluid, "R717".
/// \param[out] name a buffer of at least 5 bytes
R717_API void getName(char* name);
/// Copies the version of the library, "2.1.15.949".
/// \param[out] text a buffer of at least 11 bytes
R717_API void getVersionInfo(char* text);
/// Copies the unit system, "SI".
/// \param[out] text a buffer of at least 3 bytes
R717_API void getUnitInfo(char* text);
/// Copies the version of the fluid data, "Lorn_20210102".
/// \param[out] text a buffer of at least 14 bytes
R717_API void getFldFileInfo(char* text);
/* Reference database, fluid file, two reserved (always empty), compiler,
 * configuration, unit system. */
/// Copies the version strings, each into a buffer of 200 bytes.
/// \param[out] database reference database of the tables, "Refprop.9.1"
/// \param[out] fluid_file version of the fluid data, "Lorn_20210102"
/// \param[out] reserved_1 always an empty string
/// \param[out] reserved_2 always an empty string
/// \param[out] compiler compiler tool, "VS2010"
/// \param[out] configuration build configuration, "release"
/// \param[out] units unit system, "SI"
R717_API void getVersion(char* database, char* fluid_file, char* reserved_1, char* reserved_2,
                         char* compiler, char* configuration, char* units);
/// Copies the names of the components, name i at byte offset 100 i ("ammonia" at 0).
/// \param[out] names a buffer of 100 bytes per component (getRefComNum())
R717_API void getRefComposition(char* names);

///@}

/* ---- Records ------------------------------------------------------------ */
/** \name Records
 * A record function reads its inputs, evaluates one record of the instance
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
///@{


/* Records at (p, x), list B: the state (p, x) is input only, then the
 * general record T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide and
 * err. The Dx and Dp forms give the derivatives in x and in p; rho holds the
 * derivative of the density. */
/// General record at (p, x) (RefrigerantProperties::RefrigerantInterface::computeGenValues_px).
/// \at_px
/// \c_gen_fields
/// \c_err
R717_API void computeGenValues_px(const double* p, const double* x, double* T, double* Ts,
                                  double* h, double* rho, double* s, double* Cp, double* mu,
                                  double* lambda, double* CpCv, double* n_is, double* c,
                                  double* dTglide, int* err);
/// Partial derivatives in x at constant p of the general record at (p, x), field by field; rho
/// receives the derivative of the density.
/// \at_px
/// \c_gen_fields
/// \c_err
R717_API void computeGenDxValues_px(const double* p, const double* x, double* T, double* Ts,
                                    double* h, double* rho, double* s, double* Cp, double* mu,
                                    double* lambda, double* CpCv, double* n_is, double* c,
                                    double* dTglide, int* err);
/// Partial derivatives in p at constant x of the general record at (p, x), field by field; rho
/// receives the derivative of the density.
/// \at_px
/// \c_gen_fields
/// \c_err
R717_API void computeGenDpValues_px(const double* p, const double* x, double* T, double* Ts,
                                    double* h, double* rho, double* s, double* Cp, double* mu,
                                    double* lambda, double* CpCv, double* n_is, double* c,
                                    double* dTglide, int* err);

/* T, Ts, h, v (not inverted), dTsh = T - Ts, s: the five state fields of
 * the record and their difference. Always bilinear, whatever Use_bilinear
 * says; the range code is dropped. */
/// The five state fields at (p, x) and the superheat, always bilinear.
/// \at_px
/// \param[out] T temperature, K
/// \param[out] Ts saturation temperature, K
/// \param[out] h specific enthalpy, J/kg
/// \param[out] v specific volume, m3/kg
/// \param[out] dTsh superheat T - Ts, K
/// \param[out] s specific entropy, J/(kg K)
R717_API void computeGenValues2_px(const double* p, const double* x, double* T, double* Ts,
                                   double* h, double* v, double* dTsh, double* s);

/* The thermal and the transport part of the general record at (p, x). */
/// Thermal part of the general record at (p, x).
/// \at_px
/// \param[out] T temperature, K
/// \param[out] Ts saturation temperature, K
/// \param[out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[out] s specific entropy, J/(kg K)
/// \param[out] dTsh superheat T - Ts, K
/// \c_err
R717_API void computeGenThermalValues_px(const double* p, const double* x, double* T, double* Ts,
                                         double* h, double* rho, double* s, double* dTsh, int* err);
/// Transport part of the general record at (p, x).
/// \at_px
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenTransportValues_px(const double* p, const double* x, double* Cp, double* mu,
                                           double* lambda, double* CpCv, double* n_is, double* c,
                                           double* dTglide, int* err);

/* Saturation records at (p, x), list S: the two inputs, then the saturation
 * record rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl,
 * lambdasv, sigma, csl, csv (densities) and err. The Dx and Dp forms give the
 * derivatives in x and in p; rhosl, rhosv hold the density derivatives.
 * Between PSEUDO and 11 MPa they give the record at PSEUDO with code 0 (the
 * tables' saturation line ends there); for range codes and NaN beyond the
 * line use r717_saturation_at_p. */
/// Saturation record at the pressure, with densities
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_px).
/// \at_px
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_px(const double* p, const double* x, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
/// Partial derivatives in x of the saturation record; rhosl and rhosv receive the derivatives of
/// the densities.
/// \at_px
/// \c_sat_fields
/// \c_err
R717_API void computeSatDxValues_px(const double* p, const double* x, double* rhosl, double* rhosv,
                                    double* hsl, double* hsv, double* ssl, double* ssv,
                                    double* Cpsl, double* Cpsv, double* musl, double* musv,
                                    double* lambdasl, double* lambdasv, double* sigma, double* csl,
                                    double* csv, int* err);
/// Partial derivatives in p of the saturation record; rhosl and rhosv receive the derivatives of
/// the densities.
/// \at_px
/// \c_sat_fields
/// \c_err
R717_API void computeSatDpValues_px(const double* p, const double* x, double* rhosl, double* rhosv,
                                    double* hsl, double* hsv, double* ssl, double* ssv,
                                    double* Cpsl, double* Cpsv, double* musl, double* musv,
                                    double* lambdasl, double* lambdasv, double* sigma, double* csl,
                                    double* csv, int* err);

/* The thermal part of the saturation record at (p, x). */
/// Thermal part of the saturation record, with densities.
/// \at_px
/// \param[out] rhosl density of saturated liquid, kg/m3
/// \param[out] rhosv density of saturated vapour, kg/m3
/// \param[out] hsl specific enthalpy of saturated liquid, J/kg
/// \param[out] hsv specific enthalpy of saturated vapour, J/kg
/// \param[out] ssl specific entropy of saturated liquid, J/(kg K)
/// \param[out] ssv specific entropy of saturated vapour, J/(kg K)
/// \c_err
R717_API void computeSatThermalValues_px(const double* p, const double* x, double* rhosl,
                                         double* rhosv, double* hsl, double* hsv, double* ssl,
                                         double* ssv, int* err);

/* List S of which only the transport part is written: the six arguments from
 * rhosl to ssv are neither read nor written (and may be null). */
/// Transport part of the saturation record, in the places of the whole list.
/// \at_px
/// \param rhosl not used (may be null)
/// \param rhosv not used (may be null)
/// \param hsl not used (may be null)
/// \param hsv not used (may be null)
/// \param ssl not used (may be null)
/// \param ssv not used (may be null)
/// \param[out] Cpsl isobaric heat capacity of saturated liquid, J/(kg K)
/// \param[out] Cpsv isobaric heat capacity of saturated vapour, J/(kg K)
/// \param[out] musl dynamic viscosity of saturated liquid, Pa s
/// \param[out] musv dynamic viscosity of saturated vapour, Pa s
/// \param[out] lambdasl thermal conductivity of saturated liquid, W/(m K)
/// \param[out] lambdasv thermal conductivity of saturated vapour, W/(m K)
/// \param[out] sigma surface tension, N/m
/// \param[out] csl speed of sound in saturated liquid, m/s
/// \param[out] csv speed of sound in saturated vapour, m/s
/// \c_err
R717_API void computeSatTransportValues_px(const double* p, const double* x, double* rhosl,
                                           double* rhosv, double* hsl, double* hsv, double* ssl,
                                           double* ssv, double* Cpsl, double* Cpsv, double* musl,
                                           double* musv, double* lambdasl, double* lambdasv,
                                           double* sigma, double* csl, double* csv, int* err);

/* Liquid and vapour concentration of the component (1 for this fluid). */
/// Concentration of the component in the liquid and in the vapour (1 for ammonia).
/// \at_px
/// \param[out] cliq concentration in the liquid phase, dimensionless
/// \param[out] cvap concentration in the vapour phase, dimensionless
R717_API void computeConcentration_px(const double* p, const double* x, double* cliq, double* cvap);

/* The general record of a two-input state, list A: p, x, T, Ts, h, rho, s,
 * Cp, mu, lambda, CpCv, n_is, c, dTglide, then err. The two inputs named by
 * the function are read from their own places and overwritten with the
 * solved state's values. Where a pair has v as an input, the list has v in
 * the place of rho: a specific volume, read and written as is. The pairs with
 * a superheat input read dTsh (never written) from its own argument before
 * err. */
/// General record of the state from pressure and temperature, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_pT: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_pT(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
/// General record of the state from pressure and specific enthalpy, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_ph: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_ph(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
/// General record of the state from pressure and specific volume, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_pv: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[in,out] v specific volume, m3/kg
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_pv(double* p, double* x, double* T, double* Ts, double* h, double* v,
                                  double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                                  double* n_is, double* c, double* dTglide, int* err);
/// General record of the state from pressure and superheat, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_pdTsh: the two inputs are read
/// from their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \param[in] dTsh superheat T - Ts, K (read, never written)
/// \c_err
R717_API void computeGenValues_pdTsh(double* p, double* x, double* T, double* Ts, double* h,
                                     double* rho, double* s, double* Cp, double* mu, double* lambda,
                                     double* CpCv, double* n_is, double* c, double* dTglide,
                                     const double* dTsh, int* err);
/// General record of the state from pressure and specific entropy, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_ps: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_ps(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
/// General record of the state from temperature and generalised quality, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_Tx: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_Tx(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
/// General record of the state from saturation temperature and generalised quality, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_Tsx: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_Tsx(double* p, double* x, double* T, double* Ts, double* h,
                                   double* rho, double* s, double* Cp, double* mu, double* lambda,
                                   double* CpCv, double* n_is, double* c, double* dTglide,
                                   int* err);
/// General record of the state from specific enthalpy and generalised quality, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_hx: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_hx(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
/// General record of the state from specific volume and generalised quality, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_vx: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[in,out] v specific volume, m3/kg
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_vx(double* p, double* x, double* T, double* Ts, double* h, double* v,
                                  double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                                  double* n_is, double* c, double* dTglide, int* err);
/// General record of the state from superheat and generalised quality, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_dTshx: the two inputs are read
/// from their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \param[in] dTsh superheat T - Ts, K (read, never written)
/// \c_err
R717_API void computeGenValues_dTshx(double* p, double* x, double* T, double* Ts, double* h,
                                     double* rho, double* s, double* Cp, double* mu, double* lambda,
                                     double* CpCv, double* n_is, double* c, double* dTglide,
                                     const double* dTsh, int* err);
/// General record of the state from specific entropy and generalised quality, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_sx: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_sx(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
/// General record of the state from temperature and saturation temperature, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_TTs: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_TTs(double* p, double* x, double* T, double* Ts, double* h,
                                   double* rho, double* s, double* Cp, double* mu, double* lambda,
                                   double* CpCv, double* n_is, double* c, double* dTglide,
                                   int* err);
/// General record of the state from temperature and specific enthalpy, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_Th: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_Th(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
/// General record of the state from temperature and superheat, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_TdTsh: the two inputs are read
/// from their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \param[in] dTsh superheat T - Ts, K (read, never written)
/// \c_err
R717_API void computeGenValues_TdTsh(double* p, double* x, double* T, double* Ts, double* h,
                                     double* rho, double* s, double* Cp, double* mu, double* lambda,
                                     double* CpCv, double* n_is, double* c, double* dTglide,
                                     const double* dTsh, int* err);
/// General record of the state from temperature and specific entropy, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_Ts: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_Ts(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
/// General record of the state from saturation temperature and specific enthalpy, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_Tsh: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_Tsh(double* p, double* x, double* T, double* Ts, double* h,
                                   double* rho, double* s, double* Cp, double* mu, double* lambda,
                                   double* CpCv, double* n_is, double* c, double* dTglide,
                                   int* err);
/// General record of the state from saturation temperature and specific volume, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_Tsv: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[in,out] v specific volume, m3/kg
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_Tsv(double* p, double* x, double* T, double* Ts, double* h,
                                   double* v, double* s, double* Cp, double* mu, double* lambda,
                                   double* CpCv, double* n_is, double* c, double* dTglide,
                                   int* err);
/// General record of the state from temperature and specific volume, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_Tv: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[in,out] v specific volume, m3/kg
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_Tv(double* p, double* x, double* T, double* Ts, double* h, double* v,
                                  double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                                  double* n_is, double* c, double* dTglide, int* err);
/// General record of the state from saturation temperature and superheat, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_TsdTsh: the two inputs are read
/// from their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \param[in] dTsh superheat T - Ts, K (read, never written)
/// \c_err
R717_API void computeGenValues_TsdTsh(double* p, double* x, double* T, double* Ts, double* h,
                                      double* rho, double* s, double* Cp, double* mu,
                                      double* lambda, double* CpCv, double* n_is, double* c,
                                      double* dTglide, const double* dTsh, int* err);
/// General record of the state from saturation temperature and specific entropy, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_Tss: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_Tss(double* p, double* x, double* T, double* Ts, double* h,
                                   double* rho, double* s, double* Cp, double* mu, double* lambda,
                                   double* CpCv, double* n_is, double* c, double* dTglide,
                                   int* err);
/// General record of the state from specific enthalpy and specific volume, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_hv: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[in,out] v specific volume, m3/kg
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_hv(double* p, double* x, double* T, double* Ts, double* h, double* v,
                                  double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                                  double* n_is, double* c, double* dTglide, int* err);
/// General record of the state from specific enthalpy and superheat, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_hdTsh: the two inputs are read
/// from their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \param[in] dTsh superheat T - Ts, K (read, never written)
/// \c_err
R717_API void computeGenValues_hdTsh(double* p, double* x, double* T, double* Ts, double* h,
                                     double* rho, double* s, double* Cp, double* mu, double* lambda,
                                     double* CpCv, double* n_is, double* c, double* dTglide,
                                     const double* dTsh, int* err);
/// General record of the state from specific enthalpy and specific entropy, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_hs: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_hs(double* p, double* x, double* T, double* Ts, double* h,
                                  double* rho, double* s, double* Cp, double* mu, double* lambda,
                                  double* CpCv, double* n_is, double* c, double* dTglide, int* err);
/// General record of the state from specific volume and superheat, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_vdTsh: the two inputs are read
/// from their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[in,out] v specific volume, m3/kg
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \param[in] dTsh superheat T - Ts, K (read, never written)
/// \c_err
R717_API void computeGenValues_vdTsh(double* p, double* x, double* T, double* Ts, double* h,
                                     double* v, double* s, double* Cp, double* mu, double* lambda,
                                     double* CpCv, double* n_is, double* c, double* dTglide,
                                     const double* dTsh, int* err);
/// General record of the state from specific volume and specific entropy, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_vs: the two inputs are read from
/// their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[in,out] v specific volume, m3/kg
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \c_err
R717_API void computeGenValues_vs(double* p, double* x, double* T, double* Ts, double* h, double* v,
                                  double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                                  double* n_is, double* c, double* dTglide, int* err);
/// General record of the state from specific entropy and superheat, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_sdTsh: the two inputs are read
/// from their own places; every place but dTsh receives the solved state's value.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \param[in] dTsh superheat T - Ts, K (read, never written)
/// \c_err
R717_API void computeGenValues_sdTsh(double* p, double* x, double* T, double* Ts, double* h,
                                     double* rho, double* s, double* Cp, double* mu, double* lambda,
                                     double* CpCv, double* n_is, double* c, double* dTglide,
                                     const double* dTsh, int* err);

/* The pairs with a superheat input, without the saturation temperature in
 * the list (T without Ts; for computeGenValues_TsdTsh2, Ts without T). */
/// General record of the state from pressure and superheat, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_pdTsh: the two inputs are read
/// from their own places; every place but dTsh receives the solved state's value.
/// The list without the saturation temperature.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \param[in] dTsh superheat T - Ts, K (read, never written)
/// \c_err
R717_API void computeGenValues_pdTsh2(double* p, double* x, double* T, double* h, double* rho,
                                      double* s, double* Cp, double* mu, double* lambda,
                                      double* CpCv, double* n_is, double* c, double* dTglide,
                                      const double* dTsh, int* err);
/// General record of the state from superheat and generalised quality, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_dTshx: the two inputs are read
/// from their own places; every place but dTsh receives the solved state's value.
/// The list without the saturation temperature.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \param[in] dTsh superheat T - Ts, K (read, never written)
/// \c_err
R717_API void computeGenValues_dTshx2(double* p, double* x, double* T, double* h, double* rho,
                                      double* s, double* Cp, double* mu, double* lambda,
                                      double* CpCv, double* n_is, double* c, double* dTglide,
                                      const double* dTsh, int* err);
/// General record of the state from temperature and superheat, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_TdTsh: the two inputs are read
/// from their own places; every place but dTsh receives the solved state's value.
/// The list without the saturation temperature.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \param[in] dTsh superheat T - Ts, K (read, never written)
/// \c_err
R717_API void computeGenValues_TdTsh2(double* p, double* x, double* T, double* h, double* rho,
                                      double* s, double* Cp, double* mu, double* lambda,
                                      double* CpCv, double* n_is, double* c, double* dTglide,
                                      const double* dTsh, int* err);
/// General record of the state from saturation temperature and superheat, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_TsdTsh: the two inputs are read
/// from their own places; every place but dTsh receives the solved state's value.
/// The list without the saturation temperature (Ts stands in the place of T).
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] Ts saturation temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \param[in] dTsh superheat T - Ts, K (read, never written)
/// \c_err
R717_API void computeGenValues_TsdTsh2(double* p, double* x, double* Ts, double* h, double* rho,
                                       double* s, double* Cp, double* mu, double* lambda,
                                       double* CpCv, double* n_is, double* c, double* dTglide,
                                       const double* dTsh, int* err);
/// General record of the state from specific enthalpy and superheat, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_hdTsh: the two inputs are read
/// from their own places; every place but dTsh receives the solved state's value.
/// The list without the saturation temperature.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \param[in] dTsh superheat T - Ts, K (read, never written)
/// \c_err
R717_API void computeGenValues_hdTsh2(double* p, double* x, double* T, double* h, double* rho,
                                      double* s, double* Cp, double* mu, double* lambda,
                                      double* CpCv, double* n_is, double* c, double* dTglide,
                                      const double* dTsh, int* err);
/// General record of the state from specific volume and superheat, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_vdTsh: the two inputs are read
/// from their own places; every place but dTsh receives the solved state's value.
/// The list without the saturation temperature.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[in,out] v specific volume, m3/kg
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \param[in] dTsh superheat T - Ts, K (read, never written)
/// \c_err
R717_API void computeGenValues_vdTsh2(double* p, double* x, double* T, double* h, double* v,
                                      double* s, double* Cp, double* mu, double* lambda,
                                      double* CpCv, double* n_is, double* c, double* dTglide,
                                      const double* dTsh, int* err);
/// General record of the state from specific entropy and superheat, solved by
/// RefrigerantProperties::RefrigerantInterface::computeGenValues_sdTsh: the two inputs are read
/// from their own places; every place but dTsh receives the solved state's value.
/// The list without the saturation temperature.
/// \param[in,out] p pressure, Pa
/// \param[in,out] x generalised quality, dimensionless
/// \param[in,out] T temperature, K
/// \param[in,out] h specific enthalpy, J/kg
/// \param[out] rho density, kg/m3
/// \param[in,out] s specific entropy, J/(kg K)
/// \param[out] Cp isobaric heat capacity, J/(kg K)
/// \param[out] mu dynamic viscosity, Pa s
/// \param[out] lambda thermal conductivity, W/(m K)
/// \param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
/// \param[out] n_is isentropic exponent, dimensionless
/// \param[out] c speed of sound, m/s
/// \param[out] dTglide temperature glide, K
/// \param[in] dTsh superheat T - Ts, K (read, never written)
/// \c_err
R717_API void computeGenValues_sdTsh2(double* p, double* x, double* T, double* h, double* rho,
                                      double* s, double* Cp, double* mu, double* lambda,
                                      double* CpCv, double* n_is, double* c, double* dTglide,
                                      const double* dTsh, int* err);

/* The saturation record at a two-input state: list S with the two inputs
 * first, in the order of the name; they are input only. Where the state lies
 * above PSEUDO (computeSatValues_Tx at 401 K, say) the record is the one at
 * PSEUDO, with the code of the state's own search; r717_saturation_at_T and
 * r717_saturation_at_p below give range codes and NaN there instead. */
/// Saturation record at the pressure of the state from pressure and temperature
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_pT), with densities.
/// \at_pT
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_pT(const double* p, const double* T, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
/// Saturation record at the pressure of the state from pressure and specific enthalpy
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_ph), with densities.
/// \at_ph
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_ph(const double* p, const double* h, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
/// Saturation record at the pressure of the state from pressure and specific volume
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_pv), with densities.
/// \at_pv
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_pv(const double* p, const double* v, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
/// Saturation record at the pressure of the state from pressure and superheat
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_pdTsh), with densities.
/// \at_pdTsh
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_pdTsh(const double* p, const double* dTsh, double* rhosl,
                                     double* rhosv, double* hsl, double* hsv, double* ssl,
                                     double* ssv, double* Cpsl, double* Cpsv, double* musl,
                                     double* musv, double* lambdasl, double* lambdasv,
                                     double* sigma, double* csl, double* csv, int* err);
/// Saturation record at the pressure of the state from pressure and specific entropy
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_ps), with densities.
/// \at_ps
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_ps(const double* p, const double* s, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
/// Saturation record at the pressure of the state from temperature and generalised quality
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_Tx), with densities.
/// Saturation at a temperature: T and x = 0. Above 399.78 K and below 225.75 K the record
/// is that of PSEUDO, with code 0 or 406: the tables have no saturation line there.
/// \at_Tx
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_Tx(const double* T, const double* x, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
/// Saturation record at the pressure of the state from saturation temperature and generalised
/// quality (RefrigerantProperties::RefrigerantInterface::computeSatValues_Tsx), with densities.
/// \at_Tsx
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_Tsx(const double* Ts, const double* x, double* rhosl, double* rhosv,
                                   double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                   double* Cpsv, double* musl, double* musv, double* lambdasl,
                                   double* lambdasv, double* sigma, double* csl, double* csv,
                                   int* err);
/// Saturation record at the pressure of the state from specific enthalpy and generalised quality
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_hx), with densities.
/// \at_hx
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_hx(const double* h, const double* x, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
/// Saturation record at the pressure of the state from specific volume and generalised quality
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_vx), with densities.
/// \at_vx
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_vx(const double* v, const double* x, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
/// Saturation record at the pressure of the state from superheat and generalised quality
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_dTshx), with densities.
/// \at_dTshx
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_dTshx(const double* dTsh, const double* x, double* rhosl,
                                     double* rhosv, double* hsl, double* hsv, double* ssl,
                                     double* ssv, double* Cpsl, double* Cpsv, double* musl,
                                     double* musv, double* lambdasl, double* lambdasv,
                                     double* sigma, double* csl, double* csv, int* err);
/// Saturation record at the pressure of the state from specific entropy and generalised quality
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_sx), with densities.
/// \at_sx
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_sx(const double* s, const double* x, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
/// Saturation record at the pressure of the state from temperature and saturation temperature
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_TTs), with densities.
/// \at_TTs
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_TTs(const double* T, const double* Ts, double* rhosl, double* rhosv,
                                   double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                   double* Cpsv, double* musl, double* musv, double* lambdasl,
                                   double* lambdasv, double* sigma, double* csl, double* csv,
                                   int* err);
/// Saturation record at the pressure of the state from temperature and specific enthalpy
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_Th), with densities.
/// \at_Th
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_Th(const double* T, const double* h, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
/// Saturation record at the pressure of the state from temperature and superheat
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_TdTsh), with densities.
/// \at_TdTsh
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_TdTsh(const double* T, const double* dTsh, double* rhosl,
                                     double* rhosv, double* hsl, double* hsv, double* ssl,
                                     double* ssv, double* Cpsl, double* Cpsv, double* musl,
                                     double* musv, double* lambdasl, double* lambdasv,
                                     double* sigma, double* csl, double* csv, int* err);
/// Saturation record at the pressure of the state from temperature and specific entropy
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_Ts), with densities.
/// \at_Ts
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_Ts(const double* T, const double* s, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
/// Saturation record at the pressure of the state from saturation temperature and specific
/// enthalpy (RefrigerantProperties::RefrigerantInterface::computeSatValues_Tsh), with densities.
/// \at_Tsh
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_Tsh(const double* Ts, const double* h, double* rhosl, double* rhosv,
                                   double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                   double* Cpsv, double* musl, double* musv, double* lambdasl,
                                   double* lambdasv, double* sigma, double* csl, double* csv,
                                   int* err);
/// Saturation record at the pressure of the state from saturation temperature and specific volume
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_Tsv), with densities.
/// \at_Tsv
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_Tsv(const double* Ts, const double* v, double* rhosl, double* rhosv,
                                   double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                   double* Cpsv, double* musl, double* musv, double* lambdasl,
                                   double* lambdasv, double* sigma, double* csl, double* csv,
                                   int* err);
/// Saturation record at the pressure of the state from temperature and specific volume
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_Tv), with densities.
/// \at_Tv
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_Tv(const double* T, const double* v, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
/// Saturation record at the pressure of the state from saturation temperature and superheat
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_TsdTsh), with densities.
/// \at_TsdTsh
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_TsdTsh(const double* Ts, const double* dTsh, double* rhosl,
                                      double* rhosv, double* hsl, double* hsv, double* ssl,
                                      double* ssv, double* Cpsl, double* Cpsv, double* musl,
                                      double* musv, double* lambdasl, double* lambdasv,
                                      double* sigma, double* csl, double* csv, int* err);
/// Saturation record at the pressure of the state from saturation temperature and specific entropy
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_Tss), with densities.
/// \at_Tss
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_Tss(const double* Ts, const double* s, double* rhosl, double* rhosv,
                                   double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                   double* Cpsv, double* musl, double* musv, double* lambdasl,
                                   double* lambdasv, double* sigma, double* csl, double* csv,
                                   int* err);
/// Saturation record at the pressure of the state from specific enthalpy and specific volume
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_hv), with densities.
/// \at_hv
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_hv(const double* h, const double* v, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
/// Saturation record at the pressure of the state from specific enthalpy and superheat
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_hdTsh), with densities.
/// \at_hdTsh
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_hdTsh(const double* h, const double* dTsh, double* rhosl,
                                     double* rhosv, double* hsl, double* hsv, double* ssl,
                                     double* ssv, double* Cpsl, double* Cpsv, double* musl,
                                     double* musv, double* lambdasl, double* lambdasv,
                                     double* sigma, double* csl, double* csv, int* err);
/// Saturation record at the pressure of the state from specific enthalpy and specific entropy
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_hs), with densities.
/// \at_hs
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_hs(const double* h, const double* s, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
/// Saturation record at the pressure of the state from specific volume and superheat
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_vdTsh), with densities.
/// \at_vdTsh
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_vdTsh(const double* v, const double* dTsh, double* rhosl,
                                     double* rhosv, double* hsl, double* hsv, double* ssl,
                                     double* ssv, double* Cpsl, double* Cpsv, double* musl,
                                     double* musv, double* lambdasl, double* lambdasv,
                                     double* sigma, double* csl, double* csv, int* err);
/// Saturation record at the pressure of the state from specific volume and specific entropy
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_vs), with densities.
/// \at_vs
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_vs(const double* v, const double* s, double* rhosl, double* rhosv,
                                  double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                                  double* Cpsv, double* musl, double* musv, double* lambdasl,
                                  double* lambdasv, double* sigma, double* csl, double* csv,
                                  int* err);
/// Saturation record at the pressure of the state from specific entropy and superheat
/// (RefrigerantProperties::RefrigerantInterface::computeSatValues_sdTsh), with densities.
/// \at_sdTsh
/// \c_sat_fields
/// \c_err
R717_API void computeSatValues_sdTsh(const double* s, const double* dTsh, double* rhosl,
                                     double* rhosv, double* hsl, double* hsv, double* ssl,
                                     double* ssv, double* Cpsl, double* Cpsv, double* musl,
                                     double* musv, double* lambdasl, double* lambdasv,
                                     double* sigma, double* csl, double* csv, int* err);

///@}

/* ---- Pipe records: fields copied as the record holds them -------------- */
/** \name Pipe records
 * The value records set err to their range code. The change records make no
 * range check: the general ones (computeDpGenValuesPipev2_px,
 * computeDxGenValuesPipev2_px, ComputeDFGenValuesPipev2_px) always set
 * *err = 1, the saturation ones leave *err as it was. */
///@{


/* General: (p, x), then T, Ts, rho, Cp, mu, lambda, err; the Dp and Dx
 * forms hold the derivatives in p and in x. */
/// Pipe record at (p, x).
/// \at_px
/// \c_pipe_gen_fields
/// \c_err
R717_API void computeGenValuesPipev2_px(const double* p, const double* x, double* T, double* Ts,
                                        double* rho, double* Cp, double* mu, double* lambda,
                                        int* err);
/// Partial derivatives in p of the pipe record; rho receives the derivative of the density.
/// \at_px
/// \c_pipe_gen_fields
/// \param[out] err always set to 1
R717_API void computeDpGenValuesPipev2_px(const double* p, const double* x, double* T, double* Ts,
                                          double* rho, double* Cp, double* mu, double* lambda,
                                          int* err);
/// Partial derivatives in x of the pipe record; rho receives the derivative of the density.
/// \at_px
/// \c_pipe_gen_fields
/// \param[out] err always set to 1
R717_API void computeDxGenValuesPipev2_px(const double* p, const double* x, double* T, double* Ts,
                                          double* rho, double* Cp, double* mu, double* lambda,
                                          int* err);
/* Saturation: (p, x), then rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv,
 * lambdasl, lambdasv, sigma, err. */
/// Saturation pipe record at the pressure.
/// \at_px
/// \c_pipe_sat_fields
/// \c_err
R717_API void computeSatValuesPipe_px(const double* p, const double* x, double* rhosl,
                                      double* rhosv, double* hsl, double* hsv, double* Cpsl,
                                      double* Cpsv, double* musl, double* musv, double* lambdasl,
                                      double* lambdasv, double* sigma, int* err);
/// Partial derivatives in p of the saturation pipe record.
/// \at_px
/// \c_pipe_sat_fields
/// \param[in,out] err left as it was
R717_API void computeDpSatValuesPipe_px(const double* p, const double* x, double* rhosl,
                                        double* rhosv, double* hsl, double* hsv, double* Cpsl,
                                        double* Cpsv, double* musl, double* musv, double* lambdasl,
                                        double* lambdasv, double* sigma, int* err);
/// Partial derivatives in x of the saturation pipe record.
/// \at_px
/// \c_pipe_sat_fields
/// \param[in,out] err left as it was
R717_API void computeDxSatValuesPipe_px(const double* p, const double* x, double* rhosl,
                                        double* rhosv, double* hsl, double* hsv, double* Cpsl,
                                        double* Cpsv, double* musl, double* musv, double* lambdasl,
                                        double* lambdasv, double* sigma, int* err);
/* First-order changes for the step (dp, dx) at the state (p, x). */
/// First-order changes of the pipe record for the step (dp, dx).
/// \step_px
/// \c_pipe_gen_fields
/// \param[out] err always set to 1
R717_API void ComputeDFGenValuesPipev2_px(const double* p, const double* x, const double* dp,
                                          const double* dx, double* T, double* Ts, double* rho,
                                          double* Cp, double* mu, double* lambda, int* err);
/// First-order changes of the saturation pipe record for the step (dp, dx).
/// \step_px
/// \c_pipe_sat_fields
/// \param[in,out] err left as it was
R717_API void ComputeDFSatValuesPipe_px(const double* p, const double* x, const double* dp,
                                        const double* dx, double* rhosl, double* rhosv, double* hsl,
                                        double* hsv, double* Cpsl, double* Cpsv, double* musl,
                                        double* musv, double* lambdasl, double* lambdasv,
                                        double* sigma, int* err);

///@}

/* ---- Unit conversions: double f(const double* x[, const double* M]) ----- */
/* M is a molar mass in g/mol. Return 0 while no conversion instance exists. */

/// \c_unit{F_to_K}
R717_API double F_to_K(const double* x);
/// \c_unit{K_to_F}
R717_API double K_to_F(const double* x);
/// \c_unit{F_to_C}
R717_API double F_to_C(const double* x);
/// \c_unit{C_to_F}
R717_API double C_to_F(const double* x);
/// \c_unit{K_to_C}
R717_API double K_to_C(const double* x);
/// \c_unit{C_to_K}
R717_API double C_to_K(const double* x);
/// \c_unit{FK_to_R}
R717_API double FK_to_R(const double* x);
/// \c_unit{FkPa_to_Pa}
R717_API double FkPa_to_Pa(const double* x);
/// \c_unit{FPa_to_kPa}
R717_API double FPa_to_kPa(const double* x);
/// \c_unit{Mol_to_kg}
R717_API double Mol_to_kg(const double* x, const double* M);
/// \c_unit{Rho_Mol_to_kg}
R717_API double Rho_Mol_to_kg(const double* x, const double* M);
/// \c_unit{FuPas_to_Pas}
R717_API double FuPas_to_Pas(const double* x);
/// \c_unit{kPa_to_psi}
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
/* END generated [functions] */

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
/* BEGIN generated [batch_pairs] by tools/surface/generate.py from tools/surface/manifest.py */
enum r717_pair {
    R717_PAIR_PX = 0,
    R717_PAIR_PH, R717_PAIR_PT, R717_PAIR_TTS, R717_PAIR_TH, R717_PAIR_TX,
    R717_PAIR_TSX, R717_PAIR_HX, R717_PAIR_VX, R717_PAIR_DTSHX, R717_PAIR_SX,
    R717_PAIR_TDTSH, R717_PAIR_TS, R717_PAIR_HS, R717_PAIR_HDTSH,
    R717_PAIR_SDTSH, R717_PAIR_TV, R717_PAIR_PV, R717_PAIR_PDTSH, R717_PAIR_PS,
    R717_PAIR_TSH, R717_PAIR_TSV, R717_PAIR_TSDTSH, R717_PAIR_TSS,
    R717_PAIR_VDTSH, R717_PAIR_VS, R717_PAIR_HV,
    R717_PAIR_COUNT
};
/* END generated [batch_pairs] */

enum r717_interpolation { R717_BILINEAR = 0, R717_BICUBIC = 1 };

/* computeGenValues_px (with p and x in front) or computeGenValues_<pair>
 * for every state. Returns 0, or -1 with nothing written for an unknown
 * pair or interpolation or a null array when n > 0. */
R717_API int r717_gen_values(int pair, size_t n, const double* a, const double* b,
                    r717_gen_record* records, int* codes, int interpolation);
/* computeSatValues_px or computeSatValues_<pair> for every state, with
 * their records at PSEUDO above it (r717_saturation_at_T, _at_p do not). */
R717_API int r717_sat_values(int pair, size_t n, const double* a, const double* b,
                    r717_sat_record* records, int* codes, int interpolation);

/* The saturated state at a temperature or a pressure: the saturation
 * temperature (K) and pressure (Pa), then the fields of r717_sat_record. */
typedef struct r717_saturation_record {
    double T, p, vsl, vsv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv,
        sigma, csl, csv;
} r717_saturation_record;

/* The saturated states at the temperatures T (K) or the pressures p (Pa),
 * along the tables' saturation line from PLSAT (Ts about 225.75 K) to PSEUDO
 * (Ts about 399.78 K), which ends short of the critical point. On the line
 * the code is 0; off it every field of the record is NaN and the code says
 * why: 304 for a temperature above the top, 302 for a pressure above PSEUDO,
 * -302 for a temperature between the triple point (195.495 K) and the lowest
 * row or a pressure below PLSAT, -305 below the triple point, 407 for an
 * input that is not a number. Returns 0, or -1 with nothing written for an
 * unknown interpolation or a null array when n > 0. */
R717_API int r717_saturation_at_T(size_t n, const double* T, r717_saturation_record* records,
                    int* codes, int interpolation);
R717_API int r717_saturation_at_p(size_t n, const double* p, r717_saturation_record* records,
                    int* codes, int interpolation);

/* The meaning of an error code, as a static string ("unknown code" for a
 * code the library never reports). */
R717_API const char* r717_error_message(int code);

/* ---- Batches of records at (p, x): values, derivatives, pipe records ---- */
/* n states (p[i], x[i]) into n records and n codes, each equal to the
 * single call of the record function named beside it (C++ fields: v is a
 * specific volume, or its derivative; the pipe records hold densities as
 * their single calls do). Derivatives are per Pa along p (x held) and per
 * unit of x along x (p held). Each returns 0, or -1 with nothing written for
 * an unknown along or interpolation or a null array when n > 0. */

/* The fields of computeGenValues_px (GenRefProperties). */
typedef struct r717_px_record {
    double T, Ts, v, h, s, Cp, mu, lambda, CpCv, n_is, c, dTglide;
} r717_px_record;

/* computeGenValuesPipev2_px and its derivative and change forms. */
typedef struct r717_pipe_record {
    double T, Ts, rho, Cp, mu, lambda;
} r717_pipe_record;

/* computeSatValuesPipe_px and its derivative and change forms. */
typedef struct r717_pipe_sat_record {
    double rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma;
} r717_pipe_sat_record;

/* The pipe record of (p, h): with drhodp (h held) and drhodh (p held). */
typedef struct r717_pipe_ph_record {
    double T, Ts, rho, Cp, mu, lambda, drhodp, drhodh;
} r717_pipe_ph_record;

/* The pipe record of (p, x): with the slopes hp, hx, vp, vx of h and v. */
typedef struct r717_pipe_px_record {
    double T, Ts, rho, h, Cp, mu, lambda, hp, hx, vp, vx;
} r717_pipe_px_record;

/* drhodp_ph, drhodh_ph, dxdp_ph and dxdh_ph at (p, h). */
typedef struct r717_ph_slope_record {
    double drhodp, drhodh, dxdp, dxdh;
} r717_ph_slope_record;

/** Which record of a family: the values (R717_VALUES), or their partial
 * derivatives along p (R717_ALONG_P, per Pa, x held) or x (R717_ALONG_X, per
 * unit x, p held). */
enum r717_along { R717_VALUES = 0, R717_ALONG_P = 1, R717_ALONG_X = 2 };

/* computeGenValues_px, computeGenDpValues_px or computeGenDxValues_px. */
R717_API int r717_px_records(int along, size_t n, const double* p, const double* x,
                    r717_px_record* records, int* codes, int interpolation);
/* computeSatValues_px, computeSatDpValues_px or computeSatDxValues_px
 * (volumes: vsl, vsv or their derivatives). */
R717_API int r717_sat_px_records(int along, size_t n, const double* p, const double* x,
                    r717_sat_record* records, int* codes, int interpolation);
/* computeGenValuesPipev2_px, computeDpGenValuesPipev2_px or
 * computeDxGenValuesPipev2_px (the derivative forms set the code 1). */
R717_API int r717_pipe_records(int along, size_t n, const double* p, const double* x,
                    r717_pipe_record* records, int* codes, int interpolation);
/* computeSatValuesPipe_px, computeDpSatValuesPipe_px or
 * computeDxSatValuesPipe_px. */
R717_API int r717_pipe_sat_records(int along, size_t n, const double* p, const double* x,
                    r717_pipe_sat_record* records, int* codes, int interpolation);
/* computeGenValuesPipePH_px and computeGenValuesPipePX_px. */
R717_API int r717_pipe_ph_records(size_t n, const double* p, const double* x,
                    r717_pipe_ph_record* records, int* codes, int interpolation);
R717_API int r717_pipe_px_records(size_t n, const double* p, const double* x,
                    r717_pipe_px_record* records, int* codes, int interpolation);
/* ComputeDFGenValuesPipev2_px (code 1) and ComputeDFSatValuesPipe_px (code
 * 0): the changes for the steps (dp[i], dx[i]). */
R717_API int r717_pipe_changes(size_t n, const double* p, const double* x, const double* dp,
                    const double* dx, r717_pipe_record* records, int* codes,
                    int interpolation);
R717_API int r717_pipe_sat_changes(size_t n, const double* p, const double* x, const double* dp,
                    const double* dx, r717_pipe_sat_record* records, int* codes,
                    int interpolation);
/* v_px at the states (p[i], x[i]), m3/kg: the volume the plain derivative
 * records divide by for their density derivative (-dv / (v * v)). */
R717_API int r717_px_volumes(size_t n, const double* p, const double* x, double* v,
                    int interpolation);
/* The slopes at the states (p[i], h[i]); single values have no codes. */
R717_API int r717_ph_slopes(size_t n, const double* p, const double* h, r717_ph_slope_record* slopes,
                    int interpolation);

/* ---- Table sets -------------------------------------------------------- */
/* The library holds the same tables generated from two sets of models:
 * R717_TR1993 (Tillner-Roth 1993 EOS, Fenghour 1995 viscosity, Tufeu 1984
 * conductivity), the default of every function above, and R717_GAO2023
 * (Gao 2023 EOS, Monogenidou 2018 viscosity and conductivity), which a build
 * may leave out. A function given a set it cannot use refuses the call
 * (NULL or -1) and r717_last_error() says why; no set is ever chosen in its
 * place. */

/** The table sets, as RefrigerantProperties::TableSet: R717_TR1993
 * ("tr1993", the default of every function that takes no set) and
 * R717_GAO2023 ("gao2023", which a build may leave out). */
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

/* ---- The batches on a given table set ---- */

/** @name Batches on a given table set
 * Each equals the function of the same name without `_in` (which uses
 * R717_TR1993), bit for bit, when given that set, and uses the tables of
 * @p table_set otherwise. Each returns 0, or -1 with nothing written as the
 * function without `_in` does, and for a set the library does not hold
 * (r717_last_error() says why).
 * @{ */

/** r717_saturation_at_T on the set's tables (its own line and PSEUDO).
 * @param table_set an r717_table_set
 * @param n number of states
 * @param T temperatures, K
 * @param records n records out
 * @param codes n codes out
 * @param interpolation an r717_interpolation
 * @return 0, or -1 */
R717_API int r717_saturation_at_T_in(int table_set, size_t n, const double* T,
                    r717_saturation_record* records, int* codes, int interpolation);
/** r717_saturation_at_p on the set's tables.
 * @param table_set an r717_table_set
 * @param n number of states
 * @param p pressures, Pa
 * @param records n records out
 * @param codes n codes out
 * @param interpolation an r717_interpolation
 * @return 0, or -1 */
R717_API int r717_saturation_at_p_in(int table_set, size_t n, const double* p,
                    r717_saturation_record* records, int* codes, int interpolation);
/** r717_px_records on the set's tables.
 * @param table_set an r717_table_set
 * @param along an r717_along
 * @param n number of states
 * @param p pressures, Pa
 * @param x generalised qualities
 * @param records n records out
 * @param codes n codes out
 * @param interpolation an r717_interpolation
 * @return 0, or -1 */
R717_API int r717_px_records_in(int table_set, int along, size_t n, const double* p,
                    const double* x, r717_px_record* records, int* codes, int interpolation);
/** r717_sat_px_records on the set's tables.
 * @param table_set an r717_table_set
 * @param along an r717_along
 * @param n number of states
 * @param p pressures, Pa
 * @param x generalised qualities
 * @param records n records out
 * @param codes n codes out
 * @param interpolation an r717_interpolation
 * @return 0, or -1 */
R717_API int r717_sat_px_records_in(int table_set, int along, size_t n, const double* p,
                    const double* x, r717_sat_record* records, int* codes, int interpolation);
/** r717_pipe_records on the set's tables.
 * @param table_set an r717_table_set
 * @param along an r717_along
 * @param n number of states
 * @param p pressures, Pa
 * @param x generalised qualities
 * @param records n records out (densities in kg/m3)
 * @param codes n codes out
 * @param interpolation an r717_interpolation
 * @return 0, or -1 */
R717_API int r717_pipe_records_in(int table_set, int along, size_t n, const double* p,
                    const double* x, r717_pipe_record* records, int* codes, int interpolation);
/** r717_pipe_sat_records on the set's tables.
 * @param table_set an r717_table_set
 * @param along an r717_along
 * @param n number of states
 * @param p pressures, Pa
 * @param x generalised qualities
 * @param records n records out (densities in kg/m3)
 * @param codes n codes out
 * @param interpolation an r717_interpolation
 * @return 0, or -1 */
R717_API int r717_pipe_sat_records_in(int table_set, int along, size_t n, const double* p,
                    const double* x, r717_pipe_sat_record* records, int* codes,
                    int interpolation);
/** r717_pipe_ph_records on the set's tables.
 * @param table_set an r717_table_set
 * @param n number of states
 * @param p pressures, Pa
 * @param x generalised qualities
 * @param records n records out
 * @param codes n codes out
 * @param interpolation an r717_interpolation
 * @return 0, or -1 */
R717_API int r717_pipe_ph_records_in(int table_set, size_t n, const double* p, const double* x,
                    r717_pipe_ph_record* records, int* codes, int interpolation);
/** r717_pipe_px_records on the set's tables.
 * @param table_set an r717_table_set
 * @param n number of states
 * @param p pressures, Pa
 * @param x generalised qualities
 * @param records n records out
 * @param codes n codes out
 * @param interpolation an r717_interpolation
 * @return 0, or -1 */
R717_API int r717_pipe_px_records_in(int table_set, size_t n, const double* p, const double* x,
                    r717_pipe_px_record* records, int* codes, int interpolation);
/** r717_pipe_changes on the set's tables.
 * @param table_set an r717_table_set
 * @param n number of states
 * @param p pressures, Pa
 * @param x generalised qualities
 * @param dp pressure steps, Pa
 * @param dx quality steps
 * @param records n records out
 * @param codes n codes out
 * @param interpolation an r717_interpolation
 * @return 0, or -1 */
R717_API int r717_pipe_changes_in(int table_set, size_t n, const double* p, const double* x,
                    const double* dp, const double* dx, r717_pipe_record* records, int* codes,
                    int interpolation);
/** r717_pipe_sat_changes on the set's tables.
 * @param table_set an r717_table_set
 * @param n number of states
 * @param p pressures, Pa
 * @param x generalised qualities
 * @param dp pressure steps, Pa
 * @param dx quality steps
 * @param records n records out
 * @param codes n codes out
 * @param interpolation an r717_interpolation
 * @return 0, or -1 */
R717_API int r717_pipe_sat_changes_in(int table_set, size_t n, const double* p, const double* x,
                    const double* dp, const double* dx, r717_pipe_sat_record* records, int* codes,
                    int interpolation);
/** r717_px_volumes on the set's tables.
 * @param table_set an r717_table_set
 * @param n number of states
 * @param p pressures, Pa
 * @param x generalised qualities
 * @param v n specific volumes out, m3/kg
 * @param interpolation an r717_interpolation
 * @return 0, or -1 */
R717_API int r717_px_volumes_in(int table_set, size_t n, const double* p, const double* x,
                    double* v, int interpolation);
/** r717_ph_slopes on the set's tables.
 * @param table_set an r717_table_set
 * @param n number of states
 * @param p pressures, Pa
 * @param h specific enthalpies, J/kg
 * @param slopes n slope records out
 * @param interpolation an r717_interpolation
 * @return 0, or -1 */
R717_API int r717_ph_slopes_in(int table_set, size_t n, const double* p, const double* h,
                    r717_ph_slope_record* slopes, int interpolation);
/** @} */

#ifdef __cplusplus
}
#endif

#endif /* R717_R717_H */
