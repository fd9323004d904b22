// The operations of RefrigerantInterface in slot order, as one X-macro
// table, for code that must produce one declaration or one call per slot:
// the explicit instantiations of the class template's operations
// (R717_INSTANTIATE_OPERATION in properties/refrigerant.hpp, one line per
// operation in the .cpp that defines it) and the tests that go over every
// slot (slots, exports, sweeps, allocations, fuzzing). The class template's
// overrides are written out by hand. Each entry is X(name, FORM, RECORD):
// FORM names the signature (R717_SIGNATURE_* below) and RECORD is the record
// type for record forms (or `_` where there is none). The order is that of
// the declarations in <r717/refrigerant_interface.hpp>: the slot test checks
// it, and the test stand-ins that override every slot from this table check
// each signature against the interface.
#pragma once

// Signature of each operation form. KIND is `virtual` in class bodies and
// `template` in explicit instantiations; SUFFIX is `override` in
// implementations and empty in instantiations.
#define R717_SIGNATURE_VALUE2(KIND, name, R, SUFFIX) \
    KIND double name(double a, double b) const SUFFIX;
// A property of one argument: dTglide_p is the only entry with this form, since it depends on
// pressure alone. R is accepted but not used in the expansion, which is why the table can pass `_`
// there although no such type exists. The same holds for the other forms whose RECORD is `_`.
#define R717_SIGNATURE_VALUE1(KIND, name, R, SUFFIX) \
    KIND double name(double p) const SUFFIX;
// A state pair followed by the step of each of its two values, in the same order: dp_Tx takes (T,
// x, dT, dx) and dx_ph takes (p, h, dp, dh). All four are doubles, so the compiler accepts swapped
// arguments silently. For dx_ph with dp = 0, dh = 10 and a saturation enthalpy difference of 1000,
// the result is 10 / 1000 = 0.01; with the two steps exchanged it would be 10 times the pressure
// slope instead.
#define R717_SIGNATURE_VALUE4(KIND, name, R, SUFFIX) \
    KIND double name(double a, double b, double da, double db) const SUFFIX;
// The form fixes the signature, not where the value comes from: pc returns a member of the fluid
// traits, while dpc returns a constant zero shared by all fluids. None of these forms writes
// noexcept. An explicit instantiation may leave it out even where the definition has it, but an
// override may not be looser than the function it overrides, so a noexcept added to the interface
// would break overrides declared from this table.
#define R717_SIGNATURE_CONSTANT(KIND, name, R, SUFFIX) \
    KIND double name() const SUFFIX;
// Kept apart from CONSTANT because the return type must match exactly: an override or
// instantiation of getRefComNum that returned double would not compile.
#define R717_SIGNATURE_COUNT(KIND, name, R, SUFFIX) \
    KIND int name() const SUFFIX;
// The pointer returned is the traits member itself, not a copy, so the caller must not free it or
// write through it.
#define R717_SIGNATURE_STRING(KIND, name, R, SUFFIX) \
    KIND const char* name() const SUFFIX;
// There is no const after the parameter list because getRefComposition is declared without it;
// adding it would name a different function, and neither the instantiation nor the override would
// find a match. No length is passed either: the function writes Fluid::NC pointers, so a caller
// asks getRefComNum first, which returns the same NC, and sizes the array from it.
#define R717_SIGNATURE_COMPOSITION(KIND, name, R, SUFFIX) \
    KIND void name(const char** names) SUFFIX;
// Here R is used, and must be the exact record type: getVersion gets `versionControl* record`.
// There is no error argument, because the operation only copies constant strings into fixed fields
// and cuts those that do not fit.
#define R717_SIGNATURE_VERSION(KIND, name, R, SUFFIX) \
    KIND void name(R* record) SUFFIX;
// The two inputs are neutral a and b because one form serves many input pairs; the suffix of the
// operation's name tells which pair is meant. The status comes back through a reference, so a
// caller must supply an int variable and cannot pass a null pointer or a literal. The operation is
// not const, so it cannot be called through a pointer to a const interface.
#define R717_SIGNATURE_RECORD(KIND, name, R, SUFFIX) \
    KIND void name(double a, double b, R* record, int& error) SUFFIX;
// The record counterpart of VALUE4: state first, then its steps in the same order, then the
// outputs. The parameters carry real names because both entries with this form work at (p, x).
#define R717_SIGNATURE_STEP_RECORD(KIND, name, R, SUFFIX) \
    KIND void name(double p, double x, double dp, double dx, R* record, int& error) SUFFIX;
// Differs from RECORD by the missing error argument, so the caller receives no status. Using
// RECORD for computeConcentration_px would ask for an overload that the class template does not
// define, and the instantiation would fail to compile.
#define R717_SIGNATURE_CONCENTRATION(KIND, name, R, SUFFIX) \
    KIND void name(double p, double x, R* record) SUFFIX;
// For input pairs that contain neither p nor x, so that two unknowns must be returned; they go
// into one pxProperties, with the status beside them. The state type is the same for each solver
// and is written out here, which leaves RECORD as `_`.
#define R717_SIGNATURE_SOLVER(KIND, name, R, SUFFIX) \
    KIND void name(double a, double b, pxProperties* state, int& error) const SUFFIX;
// Differs from SOLVER only in the missing const. Const is part of a member function's type, so the
// two forms are not interchangeable: moving px_Tv to SOLVER would make its override match nothing
// in the interface. Change the form of an entry only together with the declaration and the
// definition.
#define R717_SIGNATURE_SOLVER_MUTABLE(KIND, name, R, SUFFIX) \
    KIND void name(double a, double b, pxProperties* state, int& error) SUFFIX;
// Pressure is one of the inputs, so x is the single unknown and can be the return value, leaving
// only the status as an output argument. x_pT also yields x from a pair with p, but it has no
// status and therefore stands in the table as VALUE2.
#define R717_SIGNATURE_QUALITY_SOLVER(KIND, name, R, SUFFIX) \
    KIND double name(double a, double b, int& error) const SUFFIX;

// Pastes FORM onto the prefix to select a signature macro, which is then expanded in turn. X(T_px,
// VALUE2, _) becomes `virtual double T_px(double a, double b) const override;`. The signature
// macros supply the semicolon, so the entries follow one another without separators. A FORM
// without a matching macro is left as an unknown name and stops the compilation.
#define R717_DECLARE_OVERRIDE(name, FORM, R) R717_SIGNATURE_##FORM(virtual, name, R, override)

// Slots 129-143: the pipe records (129-132) and the property records
// (133-143) at (p, x). These three lists also give the records that come
// with a mode-explicit form (R717_RECORDS_IN_MODE).
#define R717_PX_RECORDS(X) \
    X(computeGenValuesPipePH_px, RECORD, GenRefPropertiesPipeph) \
    X(computeGenValuesPipePX_px, RECORD, GenRefPropertiesPipepx) \
    X(computeGenValuesPipev2_px, RECORD, GenRefPropertiesPipev2) \
    X(computeSatValuesPipe_px, RECORD, SatRefPropertiesPipe) \
    X(computeGenValues_px, RECORD, GenRefProperties) \
    X(computeGenValues2_px, RECORD, GenRefProperties) \
    X(computeSatValues_px, RECORD, SatRefProperties) \
    X(computeGenDxValues_px, RECORD, GenRefProperties) \
    X(computeSatDxValues_px, RECORD, SatRefProperties) \
    X(computeGenDpValues_px, RECORD, GenRefProperties) \
    X(computeSatDpValues_px, RECORD, SatRefProperties) \
    X(computeGenThermalValues_px, RECORD, GenThermalPro) \
    X(computeGenTransportValues_px, RECORD, GenTransportPro) \
    X(computeSatThermalValues_px, RECORD, SatThermalPro) \
    X(computeSatTransportValues_px, RECORD, SatTransportPro)

// Slots 232-235: the pipe records of the derivatives in p and in x.
#define R717_PIPE_DERIVATIVE_RECORDS(X) \
    X(computeDpGenValuesPipev2_px, RECORD, GenRefPropertiesPipev2) \
    X(computeDxGenValuesPipev2_px, RECORD, GenRefPropertiesPipev2) \
    X(computeDpSatValuesPipe_px, RECORD, SatRefPropertiesPipe) \
    X(computeDxSatValuesPipe_px, RECORD, SatRefPropertiesPipe)

// Slots 249-250: the pipe records of first-order changes.
#define R717_PIPE_STEP_RECORDS(X) \
    X(ComputeDFGenValuesPipev2_px, STEP_RECORD, GenRefPropertiesPipev2) \
    X(ComputeDFSatValuesPipe_px, STEP_RECORD, SatRefPropertiesPipe)

// Two record operations of one input pair: general, then saturation.
#define R717_RECORD_PAIR(X, inputs)                                  \
    X(computeGenValues_##inputs, RECORD, GenRefPropertiesAll)        \
    X(computeSatValues_##inputs, RECORD, SatRefProperties)

// An entry's position is its slot, so inserting or moving one shifts those behind it, and callers
// compiled against the former order would reach the wrong function. Nested lists count by their
// entries: R717_RECORD_PAIR(X, ph) fills 145 and 146, x_pT is 147, and the pT pair fills 148 and
// 149. Irregular places must stay, such as dcsvdp_px before dcsvdx_px, or the TsdTsh pair without
// a solver. The slot numbers need block comments: after line splicing, a // comment would swallow
// the rest of the macro.
#define R717_INTERFACE_OPERATIONS(X)                                 \
    /* 0-13 */                                                       \
    X(T_px, VALUE2, _) X(Ts_px, VALUE2, _) X(dTsh_px, VALUE2, _)     \
    X(h_px, VALUE2, _) X(rho_px, VALUE2, _) X(s_px, VALUE2, _)       \
    X(Cp_px, VALUE2, _) X(lambda_px, VALUE2, _) X(mu_px, VALUE2, _)  \
    X(nu_px, VALUE2, _) X(Pr_px, VALUE2, _) X(CpCv_px, VALUE2, _)    \
    X(n_is_px, VALUE2, _) X(c_px, VALUE2, _)                         \
    /* 14-15 */                                                      \
    X(dTglide_p, VALUE1, _) X(v_px, VALUE2, _)                       \
    /* 16-69 */                                                      \
    X(dTdx_px, VALUE2, _) X(dTdp_px, VALUE2, _)                      \
    X(dTsdx_px, VALUE2, _) X(dTsdp_px, VALUE2, _)                    \
    X(dCpdx_px, VALUE2, _) X(dCpdp_px, VALUE2, _)                    \
    X(drhodx2_px, VALUE2, _) X(drhodp2_px, VALUE2, _)                \
    X(dhdx_px, VALUE2, _) X(dhdp_px, VALUE2, _)                      \
    X(dsdx_px, VALUE2, _) X(dsdp_px, VALUE2, _)                      \
    X(dmudx_px, VALUE2, _) X(dmudp_px, VALUE2, _)                    \
    X(dlambdadx_px, VALUE2, _) X(dlambdadp_px, VALUE2, _)            \
    X(dCpCvdx_px, VALUE2, _) X(dCpCvdp_px, VALUE2, _)                \
    X(dcdx_px, VALUE2, _) X(dcdp_px, VALUE2, _)                      \
    X(dn_isdx_px, VALUE2, _) X(dn_isdp_px, VALUE2, _)                \
    X(ddTglidedx_px, VALUE2, _) X(ddTglidedp_px, VALUE2, _)          \
    X(dsigmadx_px, VALUE2, _) X(dsigmadp_px, VALUE2, _)              \
    X(drhosldx_px, VALUE2, _) X(drhosldp_px, VALUE2, _)              \
    X(drhosvdx_px, VALUE2, _) X(drhosvdp_px, VALUE2, _)              \
    X(dhsldx_px, VALUE2, _) X(dhsldp_px, VALUE2, _)                  \
    X(dhsvdx_px, VALUE2, _) X(dhsvdp_px, VALUE2, _)                  \
    X(dssldx_px, VALUE2, _) X(dssldp_px, VALUE2, _)                  \
    X(dssvdx_px, VALUE2, _) X(dssvdp_px, VALUE2, _)                  \
    X(dCpsldx_px, VALUE2, _) X(dCpsldp_px, VALUE2, _)                \
    X(dCpsvdx_px, VALUE2, _) X(dCpsvdp_px, VALUE2, _)                \
    X(dmusldx_px, VALUE2, _) X(dmusldp_px, VALUE2, _)                \
    X(dmusvdx_px, VALUE2, _) X(dmusvdp_px, VALUE2, _)                \
    X(dlambdasldx_px, VALUE2, _) X(dlambdasldp_px, VALUE2, _)        \
    X(dlambdasvdx_px, VALUE2, _) X(dlambdasvdp_px, VALUE2, _)        \
    X(dcsldx_px, VALUE2, _) X(dcsldp_px, VALUE2, _)                  \
    X(dcsvdp_px, VALUE2, _) X(dcsvdx_px, VALUE2, _)                  \
    /* 70-85 */                                                      \
    X(x_ph, VALUE2, _) X(T_ph, VALUE2, _) X(Ts_ph, VALUE2, _)        \
    X(dTsh_ph, VALUE2, _) X(rho_ph, VALUE2, _) X(s_ph, VALUE2, _)    \
    X(Cp_ph, VALUE2, _) X(lambda_ph, VALUE2, _) X(mu_ph, VALUE2, _)  \
    X(nu_ph, VALUE2, _) X(Pr_ph, VALUE2, _) X(CpCv_ph, VALUE2, _)    \
    X(n_is_ph, VALUE2, _) X(c_ph, VALUE2, _)                         \
    X(drhodp_ph, VALUE2, _) X(drhodh_ph, VALUE2, _)                  \
    /* 86-100 */                                                     \
    X(hsl_px, VALUE2, _) X(hsv_px, VALUE2, _)                        \
    X(rhosl_px, VALUE2, _) X(rhosv_px, VALUE2, _)                    \
    X(ssl_px, VALUE2, _) X(ssv_px, VALUE2, _)                        \
    X(Cpsl_px, VALUE2, _) X(Cpsv_px, VALUE2, _)                      \
    X(musl_px, VALUE2, _) X(musv_px, VALUE2, _)                      \
    X(csl_px, VALUE2, _) X(csv_px, VALUE2, _)                        \
    X(lambdasl_px, VALUE2, _) X(lambdasv_px, VALUE2, _)              \
    X(sigma_px, VALUE2, _)                                           \
    /* 101-103 */                                                    \
    X(p_Tx, VALUE2, _) X(h_pT, VALUE2, _) X(h_ps, VALUE2, _)         \
    /* 104-121 */                                                    \
    X(pc, CONSTANT, _) X(pcPseudo, CONSTANT, _)                      \
    X(pchlPseudo, CONSTANT, _) X(pchvPseudo, CONSTANT, _)            \
    X(Tc, CONSTANT, _) X(xilMax, CONSTANT, _)                        \
    X(MolarMass, CONSTANT, _) X(qbegin, CONSTANT, _)                 \
    X(qend, CONSTANT, _) X(pbegin, CONSTANT, _) X(pend, CONSTANT, _) \
    X(qinc, CONSTANT, _) X(deltap, CONSTANT, _) X(Tlow, CONSTANT, _) \
    X(Thigh, CONSTANT, _) X(Tbeg, CONSTANT, _) X(Tend, CONSTANT, _)  \
    X(Tinc, CONSTANT, _)                                             \
    /* 122 */                                                        \
    X(getRefComposition, COMPOSITION, _)                             \
    /* 123-128 */                                                    \
    X(hp_px, VALUE2, _) X(hx_px, VALUE2, _) X(vp_px, VALUE2, _)      \
    X(vx_px, VALUE2, _) X(drhodh_px, VALUE2, _)                      \
    X(drhodp_px, VALUE2, _)                                          \
    /* 129-143 */                                                    \
    R717_PX_RECORDS(X)                                               \
    /* 144 */                                                        \
    X(computeConcentration_px, CONCENTRATION, Concentration)         \
    /* 145-149 */                                                    \
    R717_RECORD_PAIR(X, ph)                                          \
    X(x_pT, VALUE2, _)                                               \
    R717_RECORD_PAIR(X, pT)                                          \
    /* 150-155 */                                                    \
    X(px_TTs, SOLVER, _) R717_RECORD_PAIR(X, TTs)                    \
    X(px_Th, SOLVER, _) R717_RECORD_PAIR(X, Th)                      \
    /* 156-160 */                                                    \
    R717_RECORD_PAIR(X, Tx)                                          \
    X(p_Tsx, VALUE2, _) R717_RECORD_PAIR(X, Tsx)                     \
    /* 161-172 */                                                    \
    X(p_hx, VALUE2, _) R717_RECORD_PAIR(X, hx)                       \
    X(p_vx, VALUE2, _) R717_RECORD_PAIR(X, vx)                       \
    X(p_dTshx, VALUE2, _) R717_RECORD_PAIR(X, dTshx)                 \
    X(p_sx, VALUE2, _) R717_RECORD_PAIR(X, sx)                       \
    /* 173-190 */                                                    \
    X(px_TdTsh, SOLVER, _) R717_RECORD_PAIR(X, TdTsh)                \
    X(px_Ts, SOLVER, _) R717_RECORD_PAIR(X, Ts)                      \
    X(px_hs, SOLVER, _) R717_RECORD_PAIR(X, hs)                      \
    X(px_hdTsh, SOLVER, _) R717_RECORD_PAIR(X, hdTsh)                \
    X(px_sdTsh, SOLVER, _) R717_RECORD_PAIR(X, sdTsh)                \
    X(px_Tv, SOLVER_MUTABLE, _) R717_RECORD_PAIR(X, Tv)              \
    /* 191-199 */                                                    \
    X(x_pv, QUALITY_SOLVER, _) R717_RECORD_PAIR(X, pv)               \
    X(x_pdTsh, QUALITY_SOLVER, _) R717_RECORD_PAIR(X, pdTsh)         \
    X(x_ps, QUALITY_SOLVER, _) R717_RECORD_PAIR(X, ps)               \
    /* 200-219 */                                                    \
    X(px_Tsh, SOLVER_MUTABLE, _) R717_RECORD_PAIR(X, Tsh)            \
    X(px_Tsv, SOLVER_MUTABLE, _) R717_RECORD_PAIR(X, Tsv)            \
    R717_RECORD_PAIR(X, TsdTsh)                                      \
    X(px_Tss, SOLVER_MUTABLE, _) R717_RECORD_PAIR(X, Tss)            \
    X(px_vdTsh, SOLVER_MUTABLE, _) R717_RECORD_PAIR(X, vdTsh)        \
    X(px_vs, SOLVER_MUTABLE, _) R717_RECORD_PAIR(X, vs)              \
    X(px_hv, SOLVER_MUTABLE, _) R717_RECORD_PAIR(X, hv)              \
    /* 220-223 */                                                    \
    X(getName, STRING, _) X(getVersion, VERSION, versionControl)     \
    X(FPercentPseudo, CONSTANT, _) X(getRefComNum, COUNT, _)         \
    /* 224-231 */                                                    \
    X(dvpdx_px, VALUE2, _) X(dvpdp_px, VALUE2, _)                    \
    X(dvxdx_px, VALUE2, _) X(dvxdp_px, VALUE2, _)                    \
    X(dhpdx_px, VALUE2, _) X(dhpdp_px, VALUE2, _)                    \
    X(dhxdx_px, VALUE2, _) X(dhxdp_px, VALUE2, _)                    \
    /* 232-235 */                                                    \
    R717_PIPE_DERIVATIVE_RECORDS(X)                                  \
    /* 236-239 */                                                    \
    X(cliq_px, VALUE2, _)                                            \
    X(getVersionInfo, STRING, _) X(getUnitInfo, STRING, _)           \
    X(getFldFileInfo, STRING, _)                                     \
    /* 240-248 */                                                    \
    X(dT_px, VALUE4, _) X(dTs_px, VALUE4, _) X(dh_px, VALUE4, _)     \
    X(ds_px, VALUE4, _) X(drho_px, VALUE4, _) X(dx_ph, VALUE4, _)    \
    X(dc_ph, VALUE4, _) X(dmu_ph, VALUE4, _) X(dh_ps, VALUE4, _)     \
    /* 249-250 */                                                    \
    R717_PIPE_STEP_RECORDS(X)                                        \
    /* 251-265 */                                                    \
    X(dhsl_px, VALUE4, _) X(dvp_px, VALUE4, _) X(dmu_px, VALUE4, _)  \
    X(dvx_px, VALUE4, _) X(dhx_px, VALUE4, _) X(dhp_px, VALUE4, _)   \
    X(drhosl_px, VALUE4, _) X(drhosv_px, VALUE4, _)                  \
    X(dv_px, VALUE4, _) X(dCpCv_ph, VALUE4, _) X(drho_ph, VALUE4, _) \
    X(dlambda_ph, VALUE4, _) X(dCp_ph, VALUE4, _)                    \
    X(dh_pT, VALUE4, _) X(dp_Tx, VALUE4, _)                          \
    /* 266-269 */                                                    \
    X(dxdp_ph, VALUE2, _) X(dxdh_ph, VALUE2, _)                      \
    X(dhsv_px, VALUE4, _) X(dpc, CONSTANT, _)
