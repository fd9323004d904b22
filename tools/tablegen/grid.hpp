// Geometry of the generated tables: row pressures, column qualities and the
// property slots of a node, all taken from the fluid's traits class.
#pragma once

#include <array>
#include <cmath>

#include <r717/fluid_r717.hpp>

namespace tablegen {

using Fluid = RefrigerantProperties::R717;

inline constexpr int kRows = Fluid::NPGEN;
inline constexpr int kColumns = Fluid::NXGEN;
inline constexpr int kSatRows = Fluid::NPSAT;
inline constexpr int kSatColumns = Fluid::NXSAT;
inline constexpr int kPseudoRow = Fluid::N_SUB_LOW;  // the row at PSEUDO
inline constexpr int kLastNormalColumn = Fluid::NX_SUB_EXTEND + Fluid::NX_NORMAL;
// Columns of x = 0 and x = 1, counted in normal-column steps from XLGEN.
inline constexpr int kLiquidColumn =
    Fluid::NX_SUB_EXTEND + static_cast<int>(-Fluid::XLGEN * Fluid::XINCGEN_RE + 0.5);
inline constexpr int kVapourColumn = kLiquidColumn + static_cast<int>(Fluid::XINCGEN_RE + 0.5);
inline constexpr int kHighExtensionColumns = static_cast<int>(
    (Fluid::XUGEN_EXTEND - Fluid::XUGEN) * Fluid::XINCGEN_EXTENDSUP_RE + 0.5);

static_assert(kColumns == kLastNormalColumn + 1 + kHighExtensionColumns);
static_assert(kRows == Fluid::N_SUB_LOW + Fluid::N_SUB + Fluid::N_SUP_NEAR + Fluid::N_SUP_FAR + 1);
static_assert(kSatRows == kPseudoRow + 1);
static_assert(Fluid::N_SUP_NEAR == 0 && Fluid::N_SUP_FAR == 0,
              "the generator covers the sub-ranges below the critical pressure only");

// Property slots of a GEN node.
enum GenProperty {
    kP, kX, kT, kTs, kV, kH, kS, kGlide, kCp, kMu, kLambda, kCpCv, kNis, kC,
    kHp, kHx, kVp, kVx, kGenProperties
};
static_assert(kGenProperties == Fluid::NGEN_PROPS);

// Property slots of a SAT node.
enum SatProperty {
    kSatP, kSatX, kVsl, kVsv, kHsl, kHsv, kSsl, kSsv, kCpsl, kCpsv, kMusl, kMusv,
    kLambdasl, kLambdasv, kCsl, kCsv, kSigma, kSatProperties
};
static_assert(kSatProperties == Fluid::NSAT_PROPS);

// The liquid/vapour pairs of SAT and the GEN property each copies.
struct SatPair {
    int liquid;
    int vapour;
    int gen;
};
inline constexpr std::array<SatPair, 7> kSatPairs{{
    {kVsl, kVsv, kV}, {kHsl, kHsv, kH}, {kSsl, kSsv, kS}, {kCpsl, kCpsv, kCp},
    {kMusl, kMusv, kMu}, {kLambdasl, kLambdasv, kLambda}, {kCsl, kCsv, kC},
}};

inline constexpr int kConLiquid = 2;  // CON slots of the ammonia concentrations
inline constexpr int kConVapour = 2 + Fluid::NC;
inline constexpr int kErrP = 0, kErrXmin = 1, kErrXmax = 2;

// Pressure of GEN row i: geometric sub-ranges from PLGEN to PSEUDO and from
// PSEUDO to PUGEN; the end rows take the bounds themselves.
inline double row_pressure(int i) {
    if (i < kPseudoRow) return Fluid::PLGEN * std::pow(Fluid::PINCGEN, i);
    if (i == kPseudoRow) return Fluid::PSEUDO;
    if (i == kRows - 1) return Fluid::PUGEN;
    return Fluid::PSEUDO * std::pow(Fluid::PINCGENSUB, i - kPseudoRow);
}

// Quality of GEN column j. Normal columns are counted from x = 0 so that
// columns 136 and 186 are exactly 0 and 1.
inline double column_quality(int j) {
    if (j < Fluid::NX_SUB_EXTEND) return Fluid::XLGEN_EXTEND + j * Fluid::XINCGEN_EXTENDSUB;
    if (j <= kLastNormalColumn) return (j - kLiquidColumn) / Fluid::XINCGEN_RE;
    return Fluid::XUGEN + (j - kLastNormalColumn) * Fluid::XINCGEN_EXTENDSUP;
}

inline double sat_column_quality(int c) { return Fluid::XLSAT + c / Fluid::XINCSAT_RE; }

}  // namespace tablegen
