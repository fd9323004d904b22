/// \file
/// Fluid traits of ammonia: identification strings, constants, the geometry
/// of the general and saturation grids, and the four property tables.
#pragma once

#include <r717/export.h>

namespace RefrigerantProperties {

/// The traits of ammonia: every member static, constant and exported.
class R717_API R717 {
public:
    R717() = default;  ///< an empty object: all members are static

    // Identification
    static const char* const description;  ///< name of the fluid, "R717"
    static const char* const Refprop_Version;  ///< reference database of the tables
    static const char* const FluidFile_Version;  ///< version of the fluid data
    static const char* const CompilerTool_Version;  ///< compiler tool
    static const char* const Compiler_Configuration;  ///< build configuration
    static const char* const Unit_Version;  ///< unit system, "SI"
    static const char* const File_Version;  ///< version of the library
    static const char* const PT_Range;  ///< range of the tables in kPa and K, as reported
    static const char* const Precision_Version;  ///< precision of the tables

    // Fluid constants (SI)
    static constexpr int NC = 1;  ///< number of components
    static const char* const REF_COMPOSITION[NC];  ///< names of the components
    static constexpr double M = 0.01703026;  ///< molar mass, kg/mol
    static constexpr double TC = 405.4;  ///< critical temperature, K
    static constexpr double PC = 11333000.0;  ///< critical pressure, Pa (above the tables)
    static constexpr double TLOW = 195.5;  ///< lowest temperature of the valid region, K
    static constexpr double THIGH = 700.0;  ///< highest temperature of the valid region, K
    static constexpr double TLGEN = 220.75;  ///< lowest temperature of the range as reported, K
    static constexpr double TUGEN = 459.26;  ///< highest temperature of the range as reported, K
    static constexpr double TINC = 0.35;  ///< temperature step of the range description, K
    static constexpr double MAXLIQFRAC = 1.0;  ///< largest liquid fraction, dimensionless
    static constexpr int MAXMMID = 1;  ///< component whose liquid concentration cliq_px returns
    /// Pseudo-critical pressure, Pa: the top of the saturation tables; at and above it x = 0 and x
    /// = 1 are the enthalpies HLPSEUDO and HVPSEUDO.
    static constexpr double PSEUDO = 10265252.9513394;
    /// Enthalpy of saturated liquid at PSEUDO, J/kg.
    static constexpr double HLPSEUDO = 919937.118516786;
    /// Enthalpy of saturated vapour at PSEUDO, J/kg.
    static constexpr double HVPSEUDO = 1272178.20639055;
    /// End of the linearly spaced rows above PC, Pa (none for this fluid).
    static constexpr double PC_NEAR = 12919620.0;
    static constexpr double DELTAP = 1000.0;  ///< pressure step of the solvers, Pa

    // General-grid geometry
    static constexpr double PLGEN = 47520.0;  ///< lowest pressure row, Pa
    static constexpr double PUGEN = 11000000.0;  ///< highest pressure row, Pa
    static constexpr double PINCGEN = 1.00626269911982;  ///< ratio of successive rows below PSEUDO
    /// Ratio of successive rows from PSEUDO to PUGEN.
    static constexpr double PINCGENSUB = 1.0063043877506;
    /// Ratio of successive rows above PC_NEAR.
    static constexpr double PINCGENSUP = 1.00626269911982;
    static constexpr double logP = 0.00624316991430066;  ///< ln PINCGEN
    static constexpr double logP_SUB = 0.00628459822847894;  ///< ln PINCGENSUB
    static constexpr double logP_SUP = 0.00624316991430066;  ///< ln PINCGENSUP
    static constexpr double logPs = 5.37536929621285;  ///< ln(PSEUDO / PLGEN)
    static constexpr double logPLGEN = 10.7689059540365;  ///< ln PLGEN (PLGEN in Pa)
    static constexpr double logPSEUDO = 16.1442752502494;  ///< ln PSEUDO (PSEUDO in Pa)
    static constexpr double logPC_NEAR = 16.3742576441215;  ///< ln PC_NEAR (PC_NEAR in Pa)
    static constexpr double logP_RE = 160.175041481634;  ///< 1 / logP
    static constexpr double logPSUB_RE = 159.11916142363;  ///< 1 / logP_SUB
    static constexpr double logPSUP_RE = 160.175041481634;  ///< 1 / logP_SUP
    static constexpr double DELTAP_RE = 0.001;  ///< 1 / DELTAP, 1/Pa
    /// Row of PSEUDO: rows 0 to N_SUB_LOW are the saturation rows.
    static constexpr int N_SUB_LOW = 861;
    static constexpr int N_SUB = 11;  ///< rows from PSEUDO to PUGEN
    static constexpr int N_SUP_NEAR = 0;  ///< linearly spaced rows above PC
    static constexpr int N_SUP_FAR = 0;  ///< logarithmically spaced rows above PC_NEAR
    static constexpr int NPGEN = 873;  ///< pressure rows of GEN
    static constexpr double XLGEN = -2.72;  ///< quality of the first normal column
    static constexpr double XUGEN = 2.16;  ///< quality of the last normal column
    static constexpr double XINCGEN = 0.02;  ///< spacing of the normal columns
    static constexpr double XINCGEN_RE = 50.0;  ///< 1 / XINCGEN
    /// Quality of the first column, extensions included.
    static constexpr double XLGEN_EXTEND = -2.72;
    static constexpr double XINCGEN_EXTENDSUB = 0.02;  ///< spacing of the low extension columns
    static constexpr double XINCGEN_EXTENDSUB_RE = 50.0;  ///< 1 / XINCGEN_EXTENDSUB
    static constexpr int NX_SUB_EXTEND = 0;  ///< low extension columns
    static constexpr int NX_NORMAL = 244;  ///< normal column spacings, from XLGEN to XUGEN
    /// Quality of the last column, extensions included.
    static constexpr double XUGEN_EXTEND = 4.16;
    static constexpr double XINCGEN_EXTENDSUP = 1.0;  ///< spacing of the high extension columns
    static constexpr double XINCGEN_EXTENDSUP_RE = 1.0;  ///< 1 / XINCGEN_EXTENDSUP
    static constexpr int NXGEN = 247;  ///< quality columns of GEN

    // Saturation-grid geometry
    static constexpr double XLSAT = 0.0;  ///< quality of the first saturation column
    static constexpr double XUSAT = 1.0;  ///< quality of the last saturation column
    static constexpr double XINCSAT = 0.02;  ///< spacing of the saturation columns
    static constexpr double XINCSAT_RE = 50.0;  ///< 1 / XINCSAT
    static constexpr double PLSAT = 47520.0;  ///< lowest saturation row, Pa
    static constexpr double PUSAT = 10265252.9513394;  ///< highest saturation row (PSEUDO), Pa
    static constexpr double PINCSAT = 1.00626269911982;  ///< ratio of successive saturation rows
    static constexpr double logPsat = 0.00624316991430066;  ///< ln PINCSAT
    static constexpr double logPLSAT = 10.7689059540365;  ///< ln PLSAT (PLSAT in Pa)
    static constexpr double logPsat_RE = 160.175041481634;  ///< 1 / logPsat
    static constexpr int NXSAT = 51;  ///< quality columns of SAT and CON
    static constexpr int NPSAT = 862;  ///< pressure rows of SAT, CON and ERR

    // Floats per node of each table
    static constexpr int NGEN_PROPS = 18;  ///< floats per node of GEN
    static constexpr int NSAT_PROPS = 17;  ///< floats per node of SAT
    static constexpr int NCON_PROPS = 2 + 2 * NC;  ///< floats per node of CON
    static constexpr int NERR_PROPS = 3;  ///< floats per row of ERR

    // Tables, generated at build time and linked in as read-only data.
    /// General grid: per node p, x, T, Ts, v, h, s, dTglide, Cp, mu, lambda, CpCv, n_is, c, hp, hx,
    /// vp, vx (SI).
    static const float GEN[NPGEN][NXGEN][NGEN_PROPS];
    /// Saturation grid: per node p, x, vsl, vsv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv,
    /// lambdasl, lambdasv, csl, csv, sigma (SI).
    static const float SAT[NPSAT][NXSAT][NSAT_PROPS];
    /// Concentration grid: per node p, x, the liquid and the vapour concentration of each
    /// component.
    static const float CON[NPSAT][NXSAT][NCON_PROPS];
    /// Valid region: per saturation row its pressure and the lowest and highest valid x.
    static const float ERR[NPSAT][NERR_PROPS];
};

}  // namespace RefrigerantProperties
