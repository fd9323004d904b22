// Fluid traits of ammonia: identification strings, constants, the geometry
// of the general and saturation grids, and the four property tables.
#pragma once

#include <r717/export.h>

namespace RefrigerantProperties {

// Lays out a pressure-quality lattice for tabulated properties, on which a state's row and column
// can be computed without a search. Rows are evenly spaced in ln p within each pressure section,
// columns evenly in x within each quality section, and the *_RE constants are the reciprocals of
// the steps. Limits, steps, logarithms and counts depend on each other but are written out
// separately, so a change to one must be carried through to the others and to the table data. All
// data is static; an object holds no state.
class R717_API R717 {
public:
    R717() = default;

    // Identification
    static const char* const description;
    static const char* const Refprop_Version;
    static const char* const FluidFile_Version;
    static const char* const CompilerTool_Version;
    static const char* const Compiler_Configuration;
    static const char* const Unit_Version;
    static const char* const File_Version;
    static const char* const PT_Range;
    static const char* const Precision_Version;

    // Fluid constants (SI)
    static constexpr int NC = 1;
    static const char* const REF_COMPOSITION[NC];
    static constexpr double M = 0.01703026;
    static constexpr double TC = 405.4;
    static constexpr double PC = 11333000.0;
    static constexpr double TLOW = 195.5;
    static constexpr double THIGH = 700.0;
    static constexpr double TLGEN = 220.75;
    static constexpr double TUGEN = 459.26;
    static constexpr double TINC = 0.35;
    static constexpr double MAXLIQFRAC = 1.0;
    static constexpr int MAXMMID = 1;
    static constexpr double PSEUDO = 10265252.9513394;
    static constexpr double HLPSEUDO = 919937.118516786;
    static constexpr double HVPSEUDO = 1272178.20639055;
    // 1.14 times PC, which lies above PUGEN, the last pressure of the general grid.
    static constexpr double PC_NEAR = 12919620.0;
    static constexpr double DELTAP = 1000.0;

    // General-grid geometry
    static constexpr double PLGEN = 47520.0;
    static constexpr double PUGEN = 11000000.0;
    static constexpr double PINCGEN = 1.00626269911982;
    static constexpr double PINCGENSUB = 1.0063043877506;
    static constexpr double PINCGENSUP = 1.00626269911982;
    static constexpr double logP = 0.00624316991430066;
    static constexpr double logP_SUB = 0.00628459822847894;
    static constexpr double logP_SUP = 0.00624316991430066;
    // ln(PSEUDO / PLGEN), that is logPSEUDO - logPLGEN; divided by logP it gives the 861 intervals
    // of N_SUB_LOW.
    static constexpr double logPs = 5.37536929621285;
    static constexpr double logPLGEN = 10.7689059540365;
    static constexpr double logPSEUDO = 16.1442752502494;
    static constexpr double logPC_NEAR = 16.3742576441215;
    static constexpr double logP_RE = 160.175041481634;
    static constexpr double logPSUB_RE = 159.11916142363;
    static constexpr double logPSUP_RE = 160.175041481634;
    static constexpr double DELTAP_RE = 0.001;
    static constexpr int N_SUB_LOW = 861;
    // Intervals from PSEUDO up to PUGEN at the slightly larger ratio PINCGENSUB: 10265252.95 *
    // exp(11 * 0.0062846) is about 11000000.
    static constexpr int N_SUB = 11;
    static constexpr int N_SUP_NEAR = 0;
    static constexpr int N_SUP_FAR = 0;
    // Nodes are one more than intervals: 861 + 11 + 0 + 0 + 1 = 873.
    static constexpr int NPGEN = 873;
    static constexpr double XLGEN = -2.72;
    static constexpr double XUGEN = 2.16;
    static constexpr double XINCGEN = 0.02;
    static constexpr double XINCGEN_RE = 50.0;
    static constexpr double XLGEN_EXTEND = -2.72;
    static constexpr double XINCGEN_EXTENDSUB = 0.02;
    static constexpr double XINCGEN_EXTENDSUB_RE = 50.0;
    static constexpr int NX_SUB_EXTEND = 0;
    // (2.16 + 2.72) / 0.02 = 244 intervals; x = 0 falls on column 136 and x = 1 on column 186.
    static constexpr int NX_NORMAL = 244;
    static constexpr double XUGEN_EXTEND = 4.16;
    static constexpr double XINCGEN_EXTENDSUP = 1.0;
    static constexpr double XINCGEN_EXTENDSUP_RE = 1.0;
    // Two steps of 1.0 lead from XUGEN to 4.16, so 0 + 244 + 2 + 1 = 247 nodes.
    static constexpr int NXGEN = 247;

    // Saturation-grid geometry
    static constexpr double XLSAT = 0.0;
    static constexpr double XUSAT = 1.0;
    static constexpr double XINCSAT = 0.02;
    static constexpr double XINCSAT_RE = 50.0;
    static constexpr double PLSAT = 47520.0;
    static constexpr double PUSAT = 10265252.9513394;
    static constexpr double PINCSAT = 1.00626269911982;
    static constexpr double logPsat = 0.00624316991430066;
    static constexpr double logPLSAT = 10.7689059540365;
    static constexpr double logPsat_RE = 160.175041481634;
    static constexpr int NXSAT = 51;
    // 861 intervals plus one; start and ratio equal the general grid's, so row i has the same
    // pressure in both, up to PSEUDO at row 861.
    static constexpr int NPSAT = 862;

    // Floats per node of each table
    static constexpr int NGEN_PROPS = 18;
    static constexpr int NSAT_PROPS = 17;
    static constexpr int NCON_PROPS = 2 + 2 * NC;
    static constexpr int NERR_PROPS = 3;

    // Tables, generated at build time and linked in as read-only data.
    static const float GEN[NPGEN][NXGEN][NGEN_PROPS];
    static const float SAT[NPSAT][NXSAT][NSAT_PROPS];
    static const float CON[NPSAT][NXSAT][NCON_PROPS];
    // Has no quality axis: one group of NERR_PROPS floats per saturation pressure row.
    static const float ERR[NPSAT][NERR_PROPS];
};

}  // namespace RefrigerantProperties
