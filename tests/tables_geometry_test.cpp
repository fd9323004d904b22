// Geometry and invariants of the generated tables GEN, SAT, CON and ERR, read
// through the static members of the R717 traits class.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

#include <r717/fluid_r717.hpp>

#include "fluid/table_layout.hpp"
#include "tests/tables_test_support.hpp"

namespace {

using RefrigerantProperties::R717;

using namespace tables_test;
// With the first column at x = -2.72 and a step of 0.02, column 136 lies at -2.72 + 136 * 0.02 = 0
// and column 186 at 1.
constexpr int kLiquidColumn = 136;  // x = 0
constexpr int kVapourColumn = 186;  // x = 1

// Pressures form two geometric series that meet at kPseudoRow: PINCGEN is the ratio from row 0 up
// to it, PINCGENSUB the ratio above it. The caller rounds the double result to float before
// comparing.
double row_pressure(int i) {
    if (i <= kPseudoRow) return R717::PLGEN * std::pow(R717::PINCGEN, i);
    return R717::PSEUDO * std::pow(R717::PINCGENSUB, i - kPseudoRow);
}

// The grid is uniform up to NX_NORMAL, and the columns after it take the wider step
// XINCGEN_EXTENDSUP. Column 244 gives 2.16, column 245 gives 3.16 and column 246 gives 4.16.
double column_quality(int j) {
    if (j <= R717::NX_NORMAL) return R717::XLGEN + j * R717::XINCGEN;
    return R717::XUGEN + (j - R717::NX_NORMAL) * R717::XINCGEN_EXTENDSUP;
}

// Distance of two floats in units in the last place.
long ulps(float a, float b) {
    // The bit patterns of two floats of equal sign, read as integers, are ordered by magnitude, so
    // neighbouring floats differ by 1. That does not hold across a change of sign; the pressures
    // compared here are positive. memcpy reads the bits without breaking the aliasing rules.
    std::int32_t ia, ib;
    std::memcpy(&ia, &a, sizeof ia);
    std::memcpy(&ib, &b, sizeof ib);
    return std::labs(static_cast<long>(ia) - static_cast<long>(ib));
}

// The slots the generator writes and the library reads come from one layout;
// here it is checked against the slots written out above.
TEST(TablesLayout, SharedSlotsAreTheWrittenOutSlots) {
    namespace gen = RefrigerantProperties::genIndex;
    namespace sat = RefrigerantProperties::satIndex;
    struct Slot {
        const char* name;
        int layout, expected;
    };
    // The two count entries tie the enums to the array dimensions, so a slot added to a layout
    // without widening the table shows up here. In CON the concentrations follow p and x: liquid
    // starts at slot 2, vapour NC slots later.
    const Slot slots[] = {
        {"gen p", gen::p, kP},           {"gen x", gen::x, kX},
        {"gen T", gen::T, kT},           {"gen Ts", gen::Ts, kTs},
        {"gen v", gen::v, kV},           {"gen h", gen::h, kH},
        {"gen s", gen::s, kS},           {"gen glide", gen::dTglide, kGlide},
        {"gen Cp", gen::Cp, kCp},        {"gen mu", gen::mu, kMu},
        {"gen lambda", gen::lambda, kLambda}, {"gen CpCv", gen::CpCv, kCpCv},
        {"gen n_is", gen::n_is, kNis},   {"gen c", gen::c, kC},
        {"gen hp", gen::hp, kHp},        {"gen hx", gen::hx, kHx},
        {"gen vp", gen::vp, kVp},        {"gen vx", gen::vx, kVx},
        {"gen count", gen::count, R717::NGEN_PROPS},
        {"sat p", sat::p, kSatP},        {"sat x", sat::x, kSatX},
        {"sat vsl", sat::vsl, kVsl},     {"sat vsv", sat::vsv, kVsv},
        {"sat hsl", sat::hsl, kHsl},     {"sat hsv", sat::hsv, kHsv},
        {"sat ssl", sat::ssl, kSsl},     {"sat ssv", sat::ssv, kSsv},
        {"sat Cpsl", sat::Cpsl, kCpsl},  {"sat Cpsv", sat::Cpsv, kCpsv},
        {"sat musl", sat::musl, kMusl},  {"sat musv", sat::musv, kMusv},
        {"sat lambdasl", sat::lambdasl, kLambdasl},
        {"sat lambdasv", sat::lambdasv, kLambdasv},
        {"sat csl", sat::csl, kCsl},     {"sat csv", sat::csv, kCsv},
        {"sat sigma", sat::sigma, kSigma},
        {"sat count", sat::count, R717::NSAT_PROPS},
        {"con liquid", RefrigerantProperties::conIndex::liquid, 2},
        {"con vapour", RefrigerantProperties::conIndex::vapour, 2 + R717::NC},
        {"err p", RefrigerantProperties::errIndex::p, 0},
        {"err xmin", RefrigerantProperties::errIndex::xmin, 1},
        {"err xmax", RefrigerantProperties::errIndex::xmax, 2},
    };
    for (const Slot& s : slots) EXPECT_EQ(s.layout, s.expected) << s.name;
}

// The formula is held to one unit in the last place, because the power may round differently.
// Copies of a pressure along a row and in SAT and CON must be identical.
TEST(TablesGeometry, RowPressuresAreTheSinglePrecisionRowFormula) {
    for (int i = 0; i < R717::NPGEN; ++i) {
        const float p = R717::GEN[i][0][kP];
        EXPECT_LE(ulps(p, static_cast<float>(row_pressure(i))), 1) << "row " << i;
        for (int j = 1; j < R717::NXGEN; ++j) ASSERT_EQ(R717::GEN[i][j][kP], p) << i << "," << j;
    }
    // These landmark pressures are whole numbers below 2^24 = 16777216, so the float literals hold
    // them exactly and equality is a fair demand.
    EXPECT_EQ(R717::GEN[0][0][kP], 47520.0f);
    EXPECT_EQ(R717::GEN[kPseudoRow][0][kP], 10265253.0f);
    EXPECT_EQ(R717::GEN[kLastRow][0][kP], 11000000.0f);
    // Row r of SAT, CON and ERR belongs to row r of GEN. They stop at kPseudoRow, so the rows
    // above it have no partner here. ERR is allowed one unit of difference, SAT and CON none.
    for (int r = 0; r < R717::NPSAT; ++r) {
        EXPECT_LE(ulps(R717::ERR[r][0], R717::GEN[r][0][kP]), 1) << "row " << r;
        for (int c = 0; c < R717::NXSAT; ++c) {
            ASSERT_EQ(R717::SAT[r][c][kSatP], R717::GEN[r][0][kP]) << r << "," << c;
            ASSERT_EQ(R717::CON[r][c][0], R717::GEN[r][0][kP]) << r << "," << c;
        }
    }
}

TEST(TablesGeometry, ColumnQualitiesAreTheSinglePrecisionColumnValues) {
    for (int j = 0; j < R717::NXGEN; ++j)
        for (int i = 0; i < R717::NPGEN; ++i)
            ASSERT_EQ(R717::GEN[i][j][kX], static_cast<float>(column_quality(j))) << i << "," << j;
    // The cases take both ends of the axis, the two saturation columns and the change of step
    // after column 244.
    const struct {
        int column;
        float x;
    } cases[] = {{0, -2.72f}, {kLiquidColumn, 0.0f}, {kVapourColumn, 1.0f},
                 {244, 2.16f}, {245, 3.16f}, {246, 4.16f}};
    for (const auto& c : cases) EXPECT_EQ(R717::GEN[0][c.column][kX], c.x) << c.column;
    // The equality above cannot see the sign of a zero, since -0 == +0, so the sign bit is tested
    // on its own.
    EXPECT_FALSE(std::signbit(R717::GEN[0][kLiquidColumn][kX]));  // +0, not -0
    for (int r = 0; r < R717::NPSAT; ++r)
        for (int c = 0; c < R717::NXSAT; ++c) {
            const float x = static_cast<float>(c * R717::XINCSAT);
            ASSERT_EQ(R717::SAT[r][c][kSatX], x) << r << "," << c;
            ASSERT_EQ(R717::CON[r][c][1], x) << r << "," << c;
        }
}

// The compared block starts at slot kVsl and runs to the last slot: 17 - 2 = 15 floats, vsl to
// sigma. Slots p and x come before it and are left out because x changes with the column. Other
// tests rely on this when they read column 0 only.
TEST(TablesGeometry, SaturationRowsAreConstantAlongTheQualityAxis) {
    for (int r = 0; r < R717::NPSAT; ++r)
        for (int c = 1; c < R717::NXSAT; ++c)
            ASSERT_EQ(std::memcmp(&R717::SAT[r][c][kVsl], &R717::SAT[r][0][kVsl],
                                  (R717::NSAT_PROPS - 2) * sizeof(float)),
                      0)
                << "row " << r << " column " << c;
}

TEST(TablesGeometry, ConcentrationsAreAllOne) {
    // Slots 0 and 1 hold p and x, so the concentrations begin at slot 2.
    for (int r = 0; r < R717::NPSAT; ++r)
        for (int c = 0; c < R717::NXSAT; ++c)
            for (int k = 2; k < R717::NCON_PROPS; ++k) ASSERT_EQ(R717::CON[r][c][k], 1.0f) << r << "," << c;
}

TEST(TablesGeometry, SaturationEntriesEqualTheGeneralGridAtQualityZeroAndOne) {
    // Each entry pairs the liquid and vapour slots of SAT with the one GEN slot for the same
    // property. Sigma has no GEN slot and so no pair. Equality is exact: both tables must carry
    // the same rounded number.
    const struct {
        int liquid, vapour, gen;
    } pairs[] = {{kVsl, kVsv, kV},       {kHsl, kHsv, kH},     {kSsl, kSsv, kS},
                 {kCpsl, kCpsv, kCp},    {kMusl, kMusv, kMu},  {kLambdasl, kLambdasv, kLambda},
                 {kCsl, kCsv, kC}};
    for (int r = 0; r < R717::NPSAT; ++r)
        for (const auto& pr : pairs) {
            ASSERT_EQ(R717::SAT[r][0][pr.liquid], R717::GEN[r][kLiquidColumn][pr.gen]) << r;
            ASSERT_EQ(R717::SAT[r][0][pr.vapour], R717::GEN[r][kVapourColumn][pr.gen]) << r;
        }
}

TEST(TablesGeometry, EnthalpyIsLinearInQualityWithConstantSlope) {
    for (int i = 0; i < R717::NPGEN; ++i) {
        // The slope hx is the enthalpy difference between x = 1 and x = 0, so h(x) = h0 + x * hx
        // should hold over the whole row, including columns outside the valid range.
        const double hx = R717::GEN[i][0][kHx], h0 = R717::GEN[i][kLiquidColumn][kH];
        for (int j = 0; j < R717::NXGEN; ++j) {
            ASSERT_EQ(R717::GEN[i][j][kHx], R717::GEN[i][0][kHx]) << i << "," << j;
            ASSERT_EQ(R717::GEN[i][j][kTs], R717::GEN[i][0][kTs]) << i << "," << j;
            // Glide must be exactly zero, in line with the single saturation temperature Ts that
            // the row repeats in every column.
            ASSERT_EQ(R717::GEN[i][j][kGlide], 0.0f) << i << "," << j;
            const double h = R717::GEN[i][j][kH];
            const double expected = h0 + R717::GEN[i][j][kX] * hx;
            // 1.2e-7 is about the relative spacing of floats (2^-23). It is scaled by the sizes of
            // the terms and not by h alone, because h0 and x * hx can nearly cancel and leave a
            // small h with the rounding of large ones.
            ASSERT_NEAR(h, expected, 1.2e-7 * (std::fabs(h) + std::fabs(h0) + hx)) << i << "," << j;
        }
    }
}

TEST(TablesGeometry, EnthalpySlopeValuesOfTheEndRows) {
    EXPECT_NEAR(R717::GEN[0][0][kHx], 1408964.0, 0.5);
    // Floats near 1.4 million are 0.125 apart, so 0.25 allows two steps of rounding between the
    // stored slope and the difference of the stored enthalpies.
    EXPECT_NEAR(R717::GEN[0][kVapourColumn][kH] - R717::GEN[0][kLiquidColumn][kH],
                R717::GEN[0][0][kHx], 0.25);
    // From kPseudoRow upward the saturation enthalpies are constants, so these rows share one
    // slope.
    for (int i = kPseudoRow; i <= kLastRow; ++i) EXPECT_NEAR(R717::GEN[i][0][kHx], 352241.1, 0.05) << i;
}

TEST(TablesGeometry, TwoPhaseBandIsAtTheSaturationTemperatureUpToPseudo) {
    // The loop stops at kPseudoRow on purpose: above it the fixed enthalpies at x = 0 and 1 no
    // longer mark the model's phase boundary, so T may leave Ts inside the band.
    for (int i = 0; i <= kPseudoRow; ++i)
        for (int j = kLiquidColumn; j <= kVapourColumn; ++j)
            ASSERT_EQ(R717::GEN[i][j][kT], R717::GEN[i][j][kTs]) << i << "," << j;
}

TEST(TablesGeometry, RowsFromPseudoUseTheFixedEnthalpies) {
    for (int i = kPseudoRow; i <= kLastRow; ++i) {
        EXPECT_EQ(R717::GEN[i][kLiquidColumn][kH], static_cast<float>(R717::HLPSEUDO)) << i;
        EXPECT_EQ(R717::GEN[i][kVapourColumn][kH], static_cast<float>(R717::HVPSEUDO)) << i;
        EXPECT_NEAR(R717::GEN[i][0][kTs], 399.7843, 5e-5) << i;
        // Above PSEUDO the enthalpy at a given x does not change with pressure, so its pressure
        // derivative is exactly zero. The PSEUDO row itself borders on rows where it does change
        // and is left out.
        if (i == kPseudoRow) continue;
        for (int j = 0; j < R717::NXGEN; ++j) ASSERT_EQ(R717::GEN[i][j][kHp], 0.0f) << i << "," << j;
    }
    EXPECT_EQ(R717::SAT[kPseudoRow][0][kHsl], static_cast<float>(R717::HLPSEUDO));
    EXPECT_EQ(R717::SAT[kPseudoRow][0][kHsv], static_cast<float>(R717::HVPSEUDO));
}

TEST(TablesRange, BoundsAreMonotoneColumnCoordinates) {
    std::set<float> columns;
    // Row 0 stands for all rows, since the column qualities are the same in each. The lookup in
    // the set is exact, so a bound must be the very float stored in GEN.
    for (int j = 0; j < R717::NXGEN; ++j) columns.insert(R717::GEN[0][j][kX]);
    for (int r = 0; r < R717::NPSAT; ++r) {
        EXPECT_TRUE(columns.count(R717::ERR[r][1])) << "xmin of row " << r;
        EXPECT_TRUE(columns.count(R717::ERR[r][2])) << "xmax of row " << r;
        // Row 0 has no row before it to compare with. From there on the valid range may widen or
        // stay as pressure rises, but never narrow.
        if (r == 0) continue;
        EXPECT_LE(R717::ERR[r][1], R717::ERR[r - 1][1]) << "xmin rises at row " << r;
        EXPECT_GE(R717::ERR[r][2], R717::ERR[r - 1][2]) << "xmax falls at row " << r;
    }
}

TEST(TablesRange, PublishedBounds) {
    const struct {
        int row;
        float xmin, xmax;
    } cases[] = {{0, -0.1f, 1.84f}, {400, -0.32f, 1.88f}};
    for (const auto& c : cases) {
        EXPECT_EQ(R717::ERR[c.row][1], c.xmin) << c.row;
        EXPECT_EQ(R717::ERR[c.row][2], c.xmax) << c.row;
    }
    // Checking the row just before each plateau pins where it starts: xmax first reaches 2.16 at
    // row 692 and jumps to 4.16 at row 700, and xmin first reaches -2.72 at row 857.
    EXPECT_LT(R717::ERR[691][2], 2.16f);
    for (int r = 692; r < 700; ++r) EXPECT_EQ(R717::ERR[r][2], 2.16f) << r;
    for (int r = 700; r < R717::NPSAT; ++r) EXPECT_EQ(R717::ERR[r][2], 4.16f) << r;
    EXPECT_GT(R717::ERR[856][1], -2.72f);
    for (int r = 857; r < R717::NPSAT; ++r) EXPECT_EQ(R717::ERR[r][1], -2.72f) << r;
}

// Where the bounds are a row's own, they are the first columns past the
// temperature limits.
TEST(TablesRange, BoundsSitAtTheTemperatureLimitsOfTheirRow) {
    // A bound is turned back into its column by dividing out the 0.02 step: for row 0, (-0.1 +
    // 2.72) * 50 = 131 and (1.84 + 2.72) * 50 = 228. Rounding absorbs the float error of the
    // bound. This holds only up to x = 2.16, where the step is uniform, so rows bounded at 4.16
    // cannot be used.
    for (int r : {0, 400}) {
        const int jmin = static_cast<int>(std::lround((R717::ERR[r][1] - R717::XLGEN) * R717::XINCGEN_RE));
        const int jmax = static_cast<int>(std::lround((R717::ERR[r][2] - R717::XLGEN) * R717::XINCGEN_RE));
        // The bound column itself lies just outside the temperature limit and its inner neighbour
        // inside, so the valid range includes one node beyond each limit.
        EXPECT_LT(R717::GEN[r][jmin][kT], R717::TLOW) << r;
        EXPECT_GE(R717::GEN[r][jmin + 1][kT], R717::TLOW) << r;
        EXPECT_GT(R717::GEN[r][jmax][kT], R717::THIGH) << r;
        EXPECT_LE(R717::GEN[r][jmax - 1][kT], R717::THIGH) << r;
    }
}

// Beyond the bounds every property continues linearly in x from the last
// two columns computed from the model.
TEST(TablesRange, ColumnsBeyondTheValidRangeAreLinearExtrapolations) {
    constexpr int kRow = 0;
    const int jmin = static_cast<int>(std::lround((R717::ERR[kRow][1] - R717::XLGEN) * R717::XINCGEN_RE));
    const int jmax = static_cast<int>(std::lround((R717::ERR[kRow][2] - R717::XLGEN) * R717::XINCGEN_RE));
    // Each line is fixed by the bound column (last) and its neighbour towards the valid range
    // (inner), then followed out to target. The upper line is tried at both x = 2.16 and x = 4.16,
    // so the wider end columns are covered too.
    const struct {
        int last, inner, target;
    } lines[] = {{jmin, jmin + 1, 0}, {jmax, jmax - 1, R717::NX_NORMAL}, {jmax, jmax - 1, R717::NXGEN - 1}};
    for (const auto& l : lines)
        for (int k : {kT, kV, kS, kCp, kMu, kLambda, kCpCv, kNis, kC}) {
            const double a = R717::GEN[kRow][l.inner][k], b = R717::GEN[kRow][l.last][k];
            const double xa = R717::GEN[kRow][l.inner][kX], xb = R717::GEN[kRow][l.last][kX];
            const double x = R717::GEN[kRow][l.target][kX];
            // The same expression serves both ends, because on the liquid side x - xb and xb - xa
            // are both negative. For row 0 and column 0 the factor is -2.62 / -0.02 = 131, which
            // gives an amplification of 132.
            const double expected = b + (b - a) * (x - xb) / (xb - xa);
            // The end columns are many steps away: allow the float rounding
            // of a and b amplified by the distance.
            const double amplification = std::fabs((x - xb) / (xb - xa)) + 1.0;
            EXPECT_NEAR(R717::GEN[kRow][l.target][k], expected,
                        2e-7 * amplification * (std::fabs(a) + std::fabs(b)))
                << "property " << k << " column " << l.target;
        }
}

}  // namespace
