// Hostile inputs and border cells through every grid-engine function, in
// both interpolation modes. Nothing may crash, leave the tables or report a
// cell outside a grid; in the sanitizer build the poisoned guard blocks
// around the tables turn any read past a table into an abort.
//
// This file calls the library's own instantiations and never names a table,
// so that the library reads its guarded tables (see tests/table_guards.hpp).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "properties/refrigerant.hpp"
#include "tests/grid_test_support.hpp"
#include "tests/table_guards.hpp"

namespace {

using namespace r717_test::grid;

volatile double gSink;  // keeps every result alive

std::vector<double> hostilePressures() {
    return {kNaN, -kNaN, kInf, -kInf, 1e300, -1e300, DBL_MAX, 0.0, -0.0, kDenorm, -kDenorm,
            DBL_MIN, 1e-300, 1.0, 40000.0, std::nextafter(R717::PLGEN, 0.0), R717::PLGEN,
            std::nextafter(R717::PSEUDO, 0.0), R717::PSEUDO, double(float(R717::PSEUDO)),
            R717::PUSAT / R717::PINCSAT, std::nextafter(R717::PUGEN, 0.0), R717::PUGEN,
            std::nextafter(R717::PUGEN, kInf), 1.2e7, 1e9};
}

std::vector<double> hostileQualities() {
    return {kNaN, -kNaN, kInf, -kInf, 1e300, -1e300, 0.0, -0.0, kDenorm, -kDenorm, -1.0, 0.5,
            1.0, 0.98, std::nextafter(0.98, 0.0), R717::XLGEN, std::nextafter(R717::XLGEN, -kInf),
            std::nextafter(R717::XUGEN, 0.0), R717::XUGEN, std::nextafter(3.16, 0.0), 3.16,
            R717::XUGEN_EXTEND, std::nextafter(R717::XUGEN_EXTEND, kInf), -2.24, 2.15, 5.0, -3.0};
}

bool isCode(int e) { return e == 0 || e == 302 || e == 303 || e == 501; }

// Everything of the general grid at one state and mode.
void exerciseGeneral(double p, double x, bool mode) {
    const engine::GenCell cell = engine::genCell<R717>(p, x);
    const int ip = cell.ip, ix = cell.ix;
    ASSERT_GE(ip, 0);
    ASSERT_LE(ip, R717::NPGEN - 2);
    ASSERT_GE(ix, 0);
    ASSERT_LE(ix, R717::NXGEN - 2);
    const engine::Fractions f =
        engine::cellFractions(engine::cellFrame(R717::GEN, ip, ix), p, x, cell.xre);
    double acc = 0;
    for (int k = 0; k < R717::NGEN_PROPS; ++k) {
        acc += engine::bilinear(engine::cornersOf(R717::GEN, k, ip, ix), f);
        const engine::PointCell c = engine::genPointCell<R717>(k, cell);
        acc += c.v.sw + c.pNorth + engine::genValue<R717>(k, p, x, mode);
        acc += engine::genDx<R717>(k, p, x, mode) + engine::genDp<R717>(k, p, x, mode);
        acc += engine::genChange<R717>(k, p, x, 10.0, 0.01, mode);
    }
    acc += engine::genDensity<R717>(p, x, mode) + engine::genHp<R717>(p, x, mode) +
           engine::genVp<R717>(p, x, mode);
    acc += engine::genHx<R717>(p, x, mode) + engine::genVx<R717>(p, x, mode);
    acc += engine::genDrhodp<R717>(p, x, mode) + engine::genDrhodh<R717>(p, x, mode);
    EXPECT_TRUE(isCode(engine::genRecordCode<R717>(p, x, ip, ix)));
    EXPECT_TRUE(isCode(engine::genStencilCode<R717>(p, x, ip, ix)));
    double pm = p, xm = x;
    EXPECT_TRUE(isCode(engine::genRangeUpdate<R717>(pm, xm, ip, ix)));
    gSink = acc;
}

// Everything of the saturation and concentration grids.
void exerciseSaturation(double p, double x, bool mode) {
    const auto [row, col] = engine::satCell<R717>(p, x);
    ASSERT_GE(row, 0);
    ASSERT_LE(row, R717::NPSAT - 2);
    ASSERT_GE(col, 0);
    ASSERT_LE(col, R717::NXSAT - 2);
    const int e = engine::satRangeCode<R717>(p);
    EXPECT_TRUE(e == 0 || e == 302);
    const engine::Fractions f =
        engine::satFractions<R717>(engine::cellFrame(R717::SAT, row, col), p, x);
    EXPECT_TRUE(std::isnan(f.fx) || (f.fx >= 0 && f.fx <= 1)) << f.fx;
    double acc = 0;
    for (int k = 0; k < R717::NSAT_PROPS; ++k) {
        acc += engine::bilinear(engine::cornersOf(R717::SAT, k, row, col), f);
        const engine::RowPair r = engine::rowPairOf(R717::SAT, k, engine::satRow<R717>(p));
        acc += r.south + r.pNorth + engine::satValue<R717>(k, p, x, mode);
        acc += engine::satDp<R717>(k, p, x, mode) + engine::satDx<R717>(k, p, x, mode);
        acc += engine::satChange<R717>(k, p, x, 10.0, 0.01, mode);
    }
    for (int k = 0; k < R717::NCON_PROPS; ++k) {
        acc += engine::bilinear(engine::cornersOf(R717::CON, k, row, col), f);
        const engine::RowPair r = engine::rowPairOf(R717::CON, k, engine::satRow<R717>(p));
        acc += r.south + r.north + r.pSouth + r.pNorth + engine::conValue<R717>(k, p, x, mode);
    }
    gSink = acc;
}

class GridHostile : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { r717_test::poisonTableGuards(); }
};

TEST(GridGuards, LibraryReadsItsOwnTables) {
    EXPECT_TRUE(r717_test::tablesAreTheLibrarys());
}

TEST(GridGuards, ArmedUnderTheSanitizer) {
    if (!r717_test::tableGuardsActive()) GTEST_SKIP() << "not a sanitizer build";
    r717_test::poisonTableGuards();
    EXPECT_TRUE(r717_test::tableGuardsPoisoned());
    // A read one row past GEN, and one node before it, must abort.
    // The indices are opaque, so that the compiler cannot see the reads.
    volatile int lastRow = R717::NPGEN - 1, beforeFirst = -1;
    EXPECT_DEATH(gSink = engine::cornersOf(R717::GEN, 2, lastRow, 0).nw,
                 "AddressSanitizer|out of bounds");
    EXPECT_DEATH(gSink = engine::cornersOf(R717::GEN, 2, 0, beforeFirst).sw,
                 "AddressSanitizer|out of bounds");
}

TEST_P(GridHostile, EveryInputPairEveryFunction) {
    const bool mode = GetParam();
    for (const double p : hostilePressures())
        for (const double x : hostileQualities()) {
            SCOPED_TRACE(::testing::Message() << "p = " << p << ", x = " << x);
            exerciseGeneral(p, x, mode);
            exerciseSaturation(p, x, mode);
        }
}

// States in and just beyond the border cells of every grid: the first and
// last row pair, the first and last column pair, and their corners.
TEST_P(GridHostile, BorderCells) {
    const bool mode = GetParam();
    const auto rowP = genRowP;
    const auto colX = genColX;
    const auto satP = satRowP;
    const double fr[] = {-0.5, 0.0, 0.3, 0.999, 1.0, 1.5};
    std::vector<double> gp, gx, sp, sx;
    for (const double f : fr) {
        gp.push_back(rowP(0) + f * (rowP(1) - rowP(0)));
        gp.push_back(rowP(871) + f * (rowP(872) - rowP(871)));
        gp.push_back(rowP(860) + f * (rowP(861) - rowP(860)));
        gx.push_back(colX(0) + f * (colX(1) - colX(0)));
        gx.push_back(colX(245) + f * (colX(246) - colX(245)));
        gx.push_back(colX(244) + f * (colX(245) - colX(244)));
        gx.push_back(colX(135) + f * (colX(137) - colX(135)));
        gx.push_back(colX(185) + f * (colX(187) - colX(185)));
        sp.push_back(satP(0) + f * (satP(1) - satP(0)));
        sp.push_back(satP(860) + f * (satP(861) - satP(860)));
        sx.push_back(0.02 * f);
        sx.push_back(0.98 + 0.02 * f);
    }
    for (const double p : gp)
        for (const double x : gx) {
            SCOPED_TRACE(::testing::Message() << "general p = " << p << ", x = " << x);
            exerciseGeneral(p, x, mode);
        }
    for (const double p : sp)
        for (const double x : sx) {
            SCOPED_TRACE(::testing::Message() << "saturation p = " << p << ", x = " << x);
            exerciseSaturation(p, x, mode);
        }
}

// The cell passed in may come from anywhere (the saturation grid, a caller's
// arithmetic): no index makes a check read outside GEN or ERR.
TEST(GridRangeChecks, ForeignCellIndicesStayInsideTheTables) {
    r717_test::poisonTableGuards();
    const int rows[] = {-1000, -1, 0, 860, 861, 862, 871, 872, 5000};
    const int cols[] = {-1000, -1, 0, 49, 245, 246, 247, 5000};
    for (int ip : rows)
        for (int ix : cols)
            for (const double p : {5e4, 1e6, 1.02e7, 10.7e6})
                for (const double x : {-2.0, 0.5, 3.0}) {
                    double pm = p, xm = x;
                    const int a = engine::genRecordCode<R717>(p, x, ip, ix);
                    const int b = engine::genStencilCode<R717>(p, x, ip, ix);
                    const int c = engine::genRangeUpdate<R717>(pm, xm, ip, ix);
                    for (int e : {a, b, c}) EXPECT_TRUE(e == 0 || e == 303 || e == 501) << e;
                }
}

INSTANTIATE_TEST_SUITE_P(BothModes, GridHostile, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Bilinear") : std::string("Bicubic");
                         });

}  // namespace
