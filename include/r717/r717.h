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
 * The declarations are generated from the lists below; each list says the
 * argument order of its functions. Compiles as C99 and as C++.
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

/* ---- Values at (p, x): double f(const double* p, const double* x) ------- */

#define R717_C_VALUES_PX(X)                                                   \
    X(T_px) X(Ts_px) X(dTsh_px) X(h_px) X(rho_px) X(s_px) X(Cp_px)            \
    X(lambda_px) X(mu_px) X(nu_px) X(Pr_px) X(CpCv_px) X(n_is_px) X(c_px)     \
    X(v_px) X(hp_px) X(hx_px) X(vp_px) X(vx_px) X(drhodp_px) X(drhodh_px)     \
    X(cliq_px)

/* Partial derivatives in x (at constant p) and in p (at constant x). */
#define R717_C_DERIVATIVES_PX(X)                                              \
    X(dTdp_px) X(dTdx_px) X(dTsdx_px) X(dTsdp_px) X(dhdx_px) X(dhdp_px)       \
    X(dsdp_px) X(dsdx_px) X(dCpdp_px) X(dCpdx_px) X(dCpCvdx_px)               \
    X(dCpCvdp_px) X(dmudp_px) X(dmudx_px) X(dlambdadp_px) X(dlambdadx_px)     \
    X(dcdp_px) X(dcdx_px) X(dhpdp_px) X(dhpdx_px) X(dhxdp_px) X(dhxdx_px)     \
    X(dvpdp_px) X(dvpdx_px) X(dvxdp_px) X(dvxdx_px)

/* Saturated liquid (sl) and vapour (sv) at the pressure, and derivatives. */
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

/* Values at other inputs, in the order of the name: (p, h), or (T, x) for
 * p_Tx, (Ts, x) for p_Tsx, (p, T) for h_pT, (p, s) for h_ps. */
#define R717_C_VALUES_OTHER(X)                                                \
    X(x_ph) X(T_ph) X(Ts_ph) X(dTsh_ph) X(rho_ph) X(s_ph) X(Cp_ph)            \
    X(lambda_ph) X(mu_ph) X(nu_ph) X(Pr_ph) X(CpCv_ph) X(n_is_ph) X(c_ph)     \
    X(drhodp_ph) X(drhodh_ph) X(dxdp_ph) X(dxdh_ph) X(p_Tx) X(p_Tsx)          \
    X(h_pT) X(h_ps)

/* First-order changes: f(a, b, da, db) for the state (a, b) and the step
 * (da, db); (p, x) for *_px, (p, h) for *_ph, (p, s), (p, T), (T, x). */
#define R717_C_CHANGES(X)                                                     \
    X(dh_px) X(dhsl_px) X(dhsv_px) X(ds_px) X(dmu_px) X(dhp_px) X(dhx_px)     \
    X(dvp_px) X(dvx_px) X(drho_px) X(drhosl_px) X(drhosv_px) X(dv_px)         \
    X(dT_px) X(dTs_px) X(drho_ph) X(dCp_ph) X(dCpCv_ph) X(dmu_ph) X(dc_ph)    \
    X(dlambda_ph) X(dx_ph) X(dh_ps) X(dh_pT) X(dp_Tx)

/* Fluid and grid constants: double f(void). */
#define R717_C_CONSTANTS(X)                                                   \
    X(pc) X(pcPseudo) X(pchlPseudo) X(pchvPseudo) X(Tc) X(xilMax)             \
    X(MolarMass) X(qbegin) X(qend) X(pbegin) X(pend) X(qinc) X(deltap)        \
    X(Tlow) X(Thigh) X(Tbeg) X(Tend) X(Tinc) X(dpc) X(FPercentPseudo)

#define R717_C_DECLARE_VALUE2(name) R717_API double name(const double* a, const double* b);
#define R717_C_DECLARE_VALUE4(name) \
    R717_API double name(const double* a, const double* b, const double* da, const double* db);
#define R717_C_DECLARE_CONSTANT(name) R717_API double name(void);

R717_C_VALUES_PX(R717_C_DECLARE_VALUE2)
R717_C_DERIVATIVES_PX(R717_C_DECLARE_VALUE2)
R717_C_SATURATION_PX(R717_C_DECLARE_VALUE2)
R717_C_VALUES_OTHER(R717_C_DECLARE_VALUE2)
R717_C_CHANGES(R717_C_DECLARE_VALUE4)
R717_C_CONSTANTS(R717_C_DECLARE_CONSTANT)

/* The glide at p; x is never read and may be null. */
R717_API double dTglide_p(const double* p, const double* x);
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

/* List B: the state (p, x) is input only. */
#define R717_C_PARAMS_B                                                       \
    const double *p, const double *x, double *T, double *Ts, double *h,       \
        double *rho, double *s, double *Cp, double *mu, double *lambda,       \
        double *CpCv, double *n_is, double *c, double *dTglide, int *err

/* List S: two inputs, then the saturation record with densities. */
#define R717_C_PARAMS_S(IN1, IN2)                                             \
    const double *IN1, const double *IN2, double *rhosl, double *rhosv,       \
        double *hsl, double *hsv, double *ssl, double *ssv, double *Cpsl,     \
        double *Cpsv, double *musl, double *musv, double *lambdasl,           \
        double *lambdasv, double *sigma, double *csl, double *csv, int *err

/* List A: the general record of a two-input state. The two inputs are read
 * from their own places and overwritten with the solved state's values. VOL
 * is rho (density written) or v (specific volume read and written as is). */
#define R717_C_LIST_A(VOL)                                                    \
    double *p, double *x, double *T, double *Ts, double *h, double *VOL,      \
        double *s, double *Cp, double *mu, double *lambda, double *CpCv,      \
        double *n_is, double *c, double *dTglide
#define R717_C_PARAMS_A R717_C_LIST_A(rho), int *err
#define R717_C_PARAMS_AV R717_C_LIST_A(v), int *err
/* With a superheat input, which is read only. */
#define R717_C_PARAMS_AD R717_C_LIST_A(rho), const double *dTsh, int *err
#define R717_C_PARAMS_ADV R717_C_LIST_A(v), const double *dTsh, int *err
/* The lists without a saturation temperature (functions ending in 2); TEMP
 * is T, or Ts for computeGenValues_TsdTsh2. */
#define R717_C_LIST_D2(TEMP, VOL)                                             \
    double *p, double *x, double *TEMP, double *h, double *VOL, double *s,    \
        double *Cp, double *mu, double *lambda, double *CpCv, double *n_is,   \
        double *c, double *dTglide, const double *dTsh, int *err
#define R717_C_PARAMS_D2 R717_C_LIST_D2(T, rho)
#define R717_C_PARAMS_D2S R717_C_LIST_D2(Ts, rho)
#define R717_C_PARAMS_D2V R717_C_LIST_D2(T, v)

/* Records at (p, x). */
R717_API void computeGenValues_px(R717_C_PARAMS_B);
/* Derivatives in x and in p; rho holds the derivative of the density. */
R717_API void computeGenDxValues_px(R717_C_PARAMS_B);
R717_API void computeGenDpValues_px(R717_C_PARAMS_B);
/* T, Ts, h, v (not inverted), dTsh = T - Ts, s: the five state fields of
 * the record and their difference. Always bilinear, whatever Use_bilinear
 * says; the range code is dropped. */
R717_API void computeGenValues2_px(const double* p, const double* x, double* T, double* Ts, double* h,
                          double* v, double* dTsh, double* s);
R717_API void computeSatValues_px(R717_C_PARAMS_S(p, x));
/* Derivatives in x and in p; rhosl, rhosv hold the density derivatives. */
R717_API void computeSatDxValues_px(R717_C_PARAMS_S(p, x));
R717_API void computeSatDpValues_px(R717_C_PARAMS_S(p, x));
R717_API void computeGenThermalValues_px(const double* p, const double* x, double* T, double* Ts,
                                double* h, double* rho, double* s, double* dTsh, int* err);
R717_API void computeGenTransportValues_px(const double* p, const double* x, double* Cp, double* mu,
                                  double* lambda, double* CpCv, double* n_is, double* c,
                                  double* dTglide, int* err);
R717_API void computeSatThermalValues_px(const double* p, const double* x, double* rhosl,
                                double* rhosv, double* hsl, double* hsv, double* ssl,
                                double* ssv, int* err);
/* List S of which only the transport part is written: the six arguments from
 * rhosl to ssv are neither read nor written (and may be null). */
R717_API void computeSatTransportValues_px(R717_C_PARAMS_S(p, x));
/* Liquid and vapour concentration of the component (1 for this fluid). */
R717_API void computeConcentration_px(const double* p, const double* x, double* cliq, double* cvap);

/* The two-input states: X(pair, list, first input, second input). Each pair
 * has computeGenValues_<pair>(list) and computeSatValues_<pair>(list S, the
 * inputs first in the order of the name). */
#define R717_C_INPUT_PAIRS(X)                                                 \
    X(pT, A, p, T) X(ph, A, p, h) X(pv, AV, p, v) X(pdTsh, AD, p, dTsh)       \
    X(ps, A, p, s) X(Tx, A, T, x) X(Tsx, A, Ts, x) X(hx, A, h, x)             \
    X(vx, AV, v, x) X(dTshx, AD, dTsh, x) X(sx, A, s, x) X(TTs, A, T, Ts)     \
    X(Th, A, T, h) X(TdTsh, AD, T, dTsh) X(Ts, A, T, s) X(Tsh, A, Ts, h)      \
    X(Tsv, AV, Ts, v) X(Tv, AV, T, v) X(TsdTsh, AD, Ts, dTsh)                 \
    X(Tss, A, Ts, s) X(hv, AV, h, v) X(hdTsh, AD, h, dTsh) X(hs, A, h, s)     \
    X(vdTsh, ADV, v, dTsh) X(vs, AV, v, s) X(sdTsh, AD, s, dTsh)

/* The pairs with a superheat input, also for lists without Ts:
 * computeGenValues_<pair>2. */
#define R717_C_INPUT_PAIRS2(X)                                                \
    X(pdTsh, D2, p, dTsh) X(dTshx, D2, dTsh, x) X(TdTsh, D2, T, dTsh)         \
    X(TsdTsh, D2S, Ts, dTsh) X(hdTsh, D2, h, dTsh) X(vdTsh, D2V, v, dTsh)     \
    X(sdTsh, D2, s, dTsh)

#define R717_C_DECLARE_PAIR(pair, LIST, IN1, IN2)                             \
    R717_API void computeGenValues_##pair(R717_C_PARAMS_##LIST);              \
    R717_API void computeSatValues_##pair(R717_C_PARAMS_S(IN1, IN2));
#define R717_C_DECLARE_PAIR2(pair, LIST, IN1, IN2) \
    R717_API void computeGenValues_##pair##2(R717_C_PARAMS_##LIST);

R717_C_INPUT_PAIRS(R717_C_DECLARE_PAIR)
R717_C_INPUT_PAIRS2(R717_C_DECLARE_PAIR2)

/* ---- Pipe records: fields copied as the record holds them -------------- */
/* The value records set err to their range code. The change records make no
 * range check: the general ones (computeDpGenValuesPipev2_px,
 * computeDxGenValuesPipev2_px, ComputeDFGenValuesPipev2_px) always set
 * *err = 1, the saturation ones leave *err as it was. */

#define R717_C_PARAMS_PIPE_GEN                                                \
    double *T, double *Ts, double *rho, double *Cp, double *mu,               \
        double *lambda, int *err
#define R717_C_PARAMS_PIPE_SAT                                                \
    double *rhosl, double *rhosv, double *hsl, double *hsv, double *Cpsl,     \
        double *Cpsv, double *musl, double *musv, double *lambdasl,           \
        double *lambdasv, double *sigma, int *err

R717_API void computeGenValuesPipev2_px(const double* p, const double* x, R717_C_PARAMS_PIPE_GEN);
R717_API void computeDpGenValuesPipev2_px(const double* p, const double* x, R717_C_PARAMS_PIPE_GEN);
R717_API void computeDxGenValuesPipev2_px(const double* p, const double* x, R717_C_PARAMS_PIPE_GEN);
R717_API void computeSatValuesPipe_px(const double* p, const double* x, R717_C_PARAMS_PIPE_SAT);
R717_API void computeDpSatValuesPipe_px(const double* p, const double* x, R717_C_PARAMS_PIPE_SAT);
R717_API void computeDxSatValuesPipe_px(const double* p, const double* x, R717_C_PARAMS_PIPE_SAT);
/* First-order changes for the step (dp, dx) at the state (p, x). */
R717_API void ComputeDFGenValuesPipev2_px(const double* p, const double* x, const double* dp,
                                 const double* dx, R717_C_PARAMS_PIPE_GEN);
R717_API void ComputeDFSatValuesPipe_px(const double* p, const double* x, const double* dp,
                               const double* dx, R717_C_PARAMS_PIPE_SAT);

/* ---- Unit conversions: double f(const double* x[, const double* M]) ----- */
/* M is a molar mass in g/mol. Return 0 while no conversion instance exists. */

#define R717_C_UNIT_CONVERSIONS(X)                                            \
    X(F_to_K, 1) X(K_to_F, 1) X(F_to_C, 1) X(C_to_F, 1) X(K_to_C, 1)          \
    X(C_to_K, 1) X(FK_to_R, 1) X(FkPa_to_Pa, 1) X(FPa_to_kPa, 1)              \
    X(Mol_to_kg, 2) X(Rho_Mol_to_kg, 2) X(FuPas_to_Pas, 1) X(kPa_to_psi, 1)   \
    X(psi_to_kPa, 1) X(JPerMol_to_BtuPerlbm, 2) X(Rho_Mol_to_Btu, 2)          \
    X(JPerMolK_to_BtuPerlbmK, 2) X(FWPermK_to_BtuPerhrftR, 1)                 \
    X(FkgPerms_to_lbmPerfthr, 1) X(NPerm_to_lbfPerft, 1)                      \
    X(FNPerm_to_dynPercm, 1) X(mPers_to_ftPers, 1)

#define R717_C_UNIT_PARAMS_1 const double *x
#define R717_C_UNIT_PARAMS_2 const double *x, const double *M
#define R717_C_DECLARE_UNIT(name, ARITY) R717_API double name(R717_C_UNIT_PARAMS_##ARITY);

R717_C_UNIT_CONVERSIONS(R717_C_DECLARE_UNIT)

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

#ifdef __cplusplus
}
#endif

#endif /* R717_R717_H */
