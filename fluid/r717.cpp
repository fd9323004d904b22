// Out-of-line definitions of the R717 identification strings, and the
// emission of every numeric constant as an exported symbol of the library.
#include <r717/fluid_r717.hpp>

namespace RefrigerantProperties {

const char* const R717::description = "R717";
const char* const R717::Refprop_Version = "Refprop.9.1";
const char* const R717::FluidFile_Version = "Lorn_20210102";
const char* const R717::CompilerTool_Version = "VS2010";
const char* const R717::Compiler_Configuration = "release";
const char* const R717::Unit_Version = "SI";
const char* const R717::File_Version = "2.1.15.949";
const char* const R717::PT_Range = "P(kPa): 47.52-11000; T(K): 220.75-459.26";
const char* const R717::Precision_Version = "SinglePrecision";
const char* const R717::REF_COMPOSITION[R717::NC] = {"ammonia"};

namespace {
// Taking each constant's address makes the compiler emit it, so that
// callers linking the library find every member as a symbol.
[[gnu::used]] const void* const exported_constants[] = {
    &R717::NC, &R717::M, &R717::TC, &R717::PC, &R717::TLOW, &R717::THIGH,
    &R717::TLGEN, &R717::TUGEN, &R717::TINC, &R717::MAXLIQFRAC, &R717::MAXMMID,
    &R717::PSEUDO, &R717::HLPSEUDO, &R717::HVPSEUDO, &R717::PC_NEAR, &R717::DELTAP,
    &R717::PLGEN, &R717::PUGEN, &R717::PINCGEN, &R717::PINCGENSUB, &R717::PINCGENSUP,
    &R717::logP, &R717::logP_SUB, &R717::logP_SUP, &R717::logPs, &R717::logPLGEN,
    &R717::logPSEUDO, &R717::logPC_NEAR, &R717::logP_RE, &R717::logPSUB_RE,
    &R717::logPSUP_RE, &R717::DELTAP_RE, &R717::N_SUB_LOW, &R717::N_SUB,
    &R717::N_SUP_NEAR, &R717::N_SUP_FAR, &R717::NPGEN, &R717::XLGEN, &R717::XUGEN,
    &R717::XINCGEN, &R717::XINCGEN_RE, &R717::XLGEN_EXTEND, &R717::XINCGEN_EXTENDSUB,
    &R717::XINCGEN_EXTENDSUB_RE, &R717::NX_SUB_EXTEND, &R717::NX_NORMAL,
    &R717::XUGEN_EXTEND, &R717::XINCGEN_EXTENDSUP, &R717::XINCGEN_EXTENDSUP_RE,
    &R717::NXGEN, &R717::XLSAT, &R717::XUSAT, &R717::XINCSAT, &R717::XINCSAT_RE,
    &R717::PLSAT, &R717::PUSAT, &R717::PINCSAT, &R717::logPsat, &R717::logPLSAT,
    &R717::logPsat_RE, &R717::NXSAT, &R717::NPSAT};
}  // namespace

}  // namespace RefrigerantProperties
