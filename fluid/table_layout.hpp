// Layout of the stored tables: the float slot of each property within a node
// of the GEN, SAT, CON and ERR tables. The table generator writes the nodes
// and the library reads them through these same constants. The dimensions
// (rows, columns, slots per node) are the fluid traits' NPGEN, NXGEN,
// NGEN_PROPS and so on.
#pragma once

#include <array>

#include <r717/fluid_r717.hpp>

namespace RefrigerantProperties {

// Float slot of a property within a GEN node.
namespace genIndex {
inline constexpr int p = 0;
inline constexpr int x = 1;
inline constexpr int T = 2;
inline constexpr int Ts = 3;
inline constexpr int v = 4;
inline constexpr int h = 5;
inline constexpr int s = 6;
inline constexpr int dTglide = 7;
inline constexpr int Cp = 8;
inline constexpr int mu = 9;
inline constexpr int lambda = 10;
inline constexpr int CpCv = 11;
inline constexpr int n_is = 12;
inline constexpr int c = 13;
inline constexpr int hp = 14;  // stored slope dh/dp at constant x
inline constexpr int hx = 15;  // stored slope dh/dx at constant p
inline constexpr int vp = 16;  // stored slope dv/dp at constant x
inline constexpr int vx = 17;  // stored slope dv/dx at constant p
inline constexpr int count = 18;
}  // namespace genIndex

// Float slot of a property within a SAT node.
namespace satIndex {
inline constexpr int p = 0;
inline constexpr int x = 1;
inline constexpr int vsl = 2;
inline constexpr int vsv = 3;
inline constexpr int hsl = 4;
inline constexpr int hsv = 5;
inline constexpr int ssl = 6;
inline constexpr int ssv = 7;
inline constexpr int Cpsl = 8;
inline constexpr int Cpsv = 9;
inline constexpr int musl = 10;
inline constexpr int musv = 11;
inline constexpr int lambdasl = 12;
inline constexpr int lambdasv = 13;
inline constexpr int csl = 14;
inline constexpr int csv = 15;
inline constexpr int sigma = 16;
inline constexpr int count = 17;
}  // namespace satIndex

// Float slot within a CON node: p, x, then the NC liquid and the NC vapour
// concentrations.
namespace conIndex {
inline constexpr int p = 0;
inline constexpr int x = 1;
inline constexpr int liquid = 2;
inline constexpr int vapour = liquid + R717::NC;
inline constexpr int count = vapour + R717::NC;
}  // namespace conIndex

// Float slot within an ERR row: the row pressure and the valid x range.
namespace errIndex {
inline constexpr int p = 0;
inline constexpr int xmin = 1;
inline constexpr int xmax = 2;
inline constexpr int count = 3;
}  // namespace errIndex

static_assert(genIndex::count == R717::NGEN_PROPS);
static_assert(satIndex::count == R717::NSAT_PROPS);
static_assert(conIndex::count == R717::NCON_PROPS);
static_assert(errIndex::count == R717::NERR_PROPS);

// A liquid/vapour pair of SAT slots and the GEN slot both copy at x = 0 and 1.
struct SatSlotPair {
    int liquid;
    int vapour;
    int gen;
};
inline constexpr std::array<SatSlotPair, 7> kSatSlotPairs{{
    {satIndex::vsl, satIndex::vsv, genIndex::v},
    {satIndex::hsl, satIndex::hsv, genIndex::h},
    {satIndex::ssl, satIndex::ssv, genIndex::s},
    {satIndex::Cpsl, satIndex::Cpsv, genIndex::Cp},
    {satIndex::musl, satIndex::musv, genIndex::mu},
    {satIndex::lambdasl, satIndex::lambdasv, genIndex::lambda},
    {satIndex::csl, satIndex::csv, genIndex::c},
}};

}  // namespace RefrigerantProperties
