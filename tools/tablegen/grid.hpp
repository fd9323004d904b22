// Geometry of the generated tables: row pressures and column qualities taken
// from the fluid's traits class, and the slots of a node from the table layout.
#pragma once

#include <array>
#include <cmath>

#include <r717/fluid_r717.hpp>

#include "fluid/table_layout.hpp"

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

// The slots of a node, shared with the library's readers.
namespace genIndex = RefrigerantProperties::genIndex;
namespace satIndex = RefrigerantProperties::satIndex;
namespace conIndex = RefrigerantProperties::conIndex;
namespace errIndex = RefrigerantProperties::errIndex;
using RefrigerantProperties::kSatSlotPairs;
using RefrigerantProperties::SatSlotPair;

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
