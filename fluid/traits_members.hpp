// The members of a fluid traits class, by kind, as lists of names: the
// table generator writes a table set's descriptor from them, and the tests
// compare two descriptors member by member. The order is that of
// RefrigerantProperties::R717.
#pragma once

// Identification strings (REF_COMPOSITION, an array, is listed apart).
#define R717_TRAITS_STRINGS(X)                                                            \
    X(description) X(Refprop_Version) X(FluidFile_Version) X(CompilerTool_Version)        \
    X(Compiler_Configuration) X(Unit_Version) X(File_Version) X(PT_Range)                 \
    X(Precision_Version)

// Integer constants.
#define R717_TRAITS_INTS(X)                                                               \
    X(NC) X(MAXMMID) X(N_SUB_LOW) X(N_SUB) X(N_SUP_NEAR) X(N_SUP_FAR) X(NPGEN)            \
    X(NX_SUB_EXTEND) X(NX_NORMAL) X(NXGEN) X(NXSAT) X(NPSAT) X(NGEN_PROPS) X(NSAT_PROPS)  \
    X(NCON_PROPS) X(NERR_PROPS)

// Constants in double precision: the fluid's, then the grids' geometry.
#define R717_TRAITS_DOUBLES(X)                                                            \
    X(M) X(TC) X(PC) X(TLOW) X(THIGH) X(TLGEN) X(TUGEN) X(TINC) X(MAXLIQFRAC) X(PSEUDO)   \
    X(HLPSEUDO) X(HVPSEUDO) X(PC_NEAR) X(DELTAP)                                          \
    X(PLGEN) X(PUGEN) X(PINCGEN) X(PINCGENSUB) X(PINCGENSUP) X(logP) X(logP_SUB)          \
    X(logP_SUP) X(logPs) X(logPLGEN) X(logPSEUDO) X(logPC_NEAR) X(logP_RE) X(logPSUB_RE)  \
    X(logPSUP_RE) X(DELTAP_RE) X(XLGEN) X(XUGEN) X(XINCGEN) X(XINCGEN_RE) X(XLGEN_EXTEND) \
    X(XINCGEN_EXTENDSUB) X(XINCGEN_EXTENDSUB_RE) X(XUGEN_EXTEND) X(XINCGEN_EXTENDSUP)     \
    X(XINCGEN_EXTENDSUP_RE) X(XLSAT) X(XUSAT) X(XINCSAT) X(XINCSAT_RE) X(PLSAT) X(PUSAT)  \
    X(PINCSAT) X(logPsat) X(logPLSAT) X(logPsat_RE)
