// Saturation grid and concentration grid: cells, codes, values, derivatives.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "grid/grid.hpp"
#include "tests/grid_test_support.hpp"

namespace {

using namespace r717_test::grid;

double satP(int r) { return R717::SAT[r][0][0]; }

TEST(SatGrid, Cells) {
    struct Case {
        double p, x;
        int row, col;
    };
    const Case cases[] = {
        {47520.0, 0.0, 0, 0},
        {40000.0, -0.3, 0, 0},
        {kNaN, kNaN, 0, 0},
        {-kInf, -kInf, 0, 0},
        {R717::PSEUDO, 0.98, 860, 49},
        {2 * R717::PSEUDO, 1.5, 860, 49},
        {kInf, kInf, 860, 49},
        {R717::PUSAT / R717::PINCSAT, 0.97, 860, 48},
        {std::nextafter(R717::PUSAT / R717::PINCSAT, 0.0), 0.5, 859, 25},
        {1e6, std::nextafter(0.98, 0.0), 0, 48},
        {1e6, 0.02, 0, 1},
        {1e6, -0.0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto [row, col] = engine::satCell<R717>(c.p, c.x);
        if (c.p == 1e6) {
            EXPECT_EQ(col, c.col) << c.x;
            continue;
        }
        EXPECT_EQ(row, c.row) << c.p;
        EXPECT_EQ(col, c.col) << c.x;
    }
    // Every stored row pressure lands in its own cell or, at fp = 1, below it.
    for (int r = 0; r < R717::NPSAT - 1; ++r) {
        const auto [row, col] = engine::satCell<R717>(satP(r), 0.5);
        EXPECT_TRUE(row == r || row == r - 1) << r;
    }
}

TEST(SatGrid, ErrorFlag) {
    struct Case {
        double p;
        int code;
    };
    const Case cases[] = {{40000.0, 302},
                          {47520.0, 0},
                          {1e6, 0},
                          {R717::PSEUDO, 0},
                          {std::nextafter(R717::PSEUDO, kInf), 302},
                          {kInf, 302},
                          {-kInf, 302},
                          {kNaN, 302}};
    for (const Case& c : cases)
        for (const double x : {-5.0, 0.5, 7.0, kNaN})
            EXPECT_EQ(engine::satRangeCode<R717>(c.p), c.code) << c.p << ", " << x;
}

// The record pieces: coordinates of the cell, fractions with fx limited to
// [0, 1] and fp free (p above PSEUDO taken at PSEUDO).
TEST(SatGrid, RecordPieces) {
    struct Case {
        double p, x, fx, fp;
    };
    const Case cases[] = {{47520.0, 0.01, 0.5, 0.0},      {40000.0, -0.2, 0.0, kNaN},
                          {2 * R717::PSEUDO, 1.7, 1.0, 1.0}, {R717::PSEUDO, 0.99, 0.5, kNaN}};
    for (const Case& c : cases) {
        const auto [row, col] = engine::satCell<R717>(c.p, c.x);
        const engine::CellFrame frame = engine::cellFrame(R717::SAT, row, col);
        EXPECT_EQ(frame.pSouth, satP(row));
        EXPECT_EQ(frame.xWest, double(R717::SAT[row][col][1]));
        EXPECT_EQ(frame.pNorth, satP(row + 1));
        const engine::Fractions f = engine::satFractions<R717>(frame, c.p, c.x);
        EXPECT_NEAR(f.fx, c.fx, 1e-6) << c.x;
        const double pe = std::fmin(c.p, R717::PSEUDO);
        if (!std::isnan(c.fp)) {
            EXPECT_NEAR(f.fp, c.fp, 1e-6) << c.p;  // PSEUDO lies 0.05 Pa below its stored row
        }
        EXPECT_NEAR(frame.pSouth + f.fp * (frame.pNorth - frame.pSouth), pe, 1e-9 * pe);
        for (int k = 0; k < R717::NSAT_PROPS; ++k) {
            const engine::Corners v = engine::cornersOf(R717::SAT, k, row, col);
            EXPECT_EQ(v.sw, double(R717::SAT[row][col][k]));
            EXPECT_EQ(v.se, double(R717::SAT[row][col + 1][k]));
            EXPECT_EQ(v.nw, double(R717::SAT[row + 1][col][k]));
            EXPECT_EQ(v.ne, double(R717::SAT[row + 1][col + 1][k]));
        }
    }
}

// At a stored row pressure the single-property value is the stored float,
// for any x; above PSEUDO the value at PSEUDO; below PLSAT the straight-line
// continuation of rows 0 and 1.
TEST(SatGrid, Values) {
    // (The stored row 861 lies 0.05 Pa above PSEUDO, where pressures are cut.)
    for (const int r : {0, 1, 2, 300, 859, 860})
        for (int k = 0; k < R717::NSAT_PROPS; ++k)
            for (const double x : {-1.0, 0.0, 0.37, 1.0, 3.0})
                EXPECT_EQ(engine::satValue<R717>(k, satP(r), x, true), double(R717::SAT[r][0][k]))
                    << "row " << r << " k " << k;
    for (int k = 0; k < R717::NSAT_PROPS; ++k) {
        EXPECT_EQ(engine::satValue<R717>(k, 2 * R717::PSEUDO, 0.5, true),
                  engine::satValue<R717>(k, R717::PSEUDO, 0.5, true));
        const double p0 = satP(0), p1 = satP(1);
        const double v0 = R717::SAT[0][0][k], v1 = R717::SAT[1][0][k];
        const double line = v0 + (v1 - v0) * (40000.0 - p0) / (p1 - p0);
        EXPECT_NEAR(engine::satValue<R717>(k, 40000.0, 0.5, true), line,
                    1e-9 * (std::fabs(v0) + std::fabs(v1)) + 1e-300);
    }
    EXPECT_NEAR(engine::satValue<R717>(0, 40000.0, 0.5, true), 40000.0, 1e-6);
}

TEST(SatGrid, SinglePropertyReadsColumnZero) {
    for (const double p : {47520.0, 3e5, R717::PSEUDO, 40000.0})
        for (int k = 0; k < R717::NSAT_PROPS; ++k) {
            const auto [row, col] = engine::satCell<R717>(p, 0.5);
            const engine::RowPair r = engine::rowPairOf(R717::SAT, k, engine::satRow<R717>(p));
            EXPECT_EQ(r.south, double(R717::SAT[row][0][k]));
            EXPECT_EQ(r.north, double(R717::SAT[row + 1][0][k]));
            EXPECT_EQ(r.pSouth, satP(row));
            EXPECT_EQ(r.pNorth, satP(row + 1));
        }
}

TEST(SatGrid, Derivatives) {
    // Bilinear x-derivative: 0 inside the range, 1e-6 outside it.
    EXPECT_EQ(engine::satDx<R717>(4, 3e5, 0.5, true), 0.0);
    EXPECT_EQ(engine::satDx<R717>(4, 3e5, 1.0, true), 0.0);
    EXPECT_EQ(engine::satDx<R717>(4, 40000.0, 0.5, true), 1e-6);
    EXPECT_EQ(engine::satDx<R717>(4, kNaN, 0.5, true), 1e-6);
    EXPECT_EQ(engine::satDx<R717>(4, 3e5, kNaN, true), 1e-6);
    // Bilinear p-derivative: the slope of the cell's rows, also above PSEUDO
    // (the last cell).
    for (const double p : {47520.0, 3e5, 2.2e6, 1.02e7, R717::PSEUDO, 1.5e7})
        for (int k = 0; k < R717::NSAT_PROPS; ++k) {
            const auto [row, col] = engine::satCell<R717>(std::fmin(p, R717::PSEUDO), 0.5);
            const double slope = (double(R717::SAT[row + 1][0][k]) - double(R717::SAT[row][0][k])) /
                                 (satP(row + 1) - satP(row));
            if (slope == 0.0 && p > R717::PSEUDO) continue;  // flat data is guarded at the edge
            EXPECT_EQ(engine::satDp<R717>(k, p, 0.5, true), slope) << p << " k " << k;
        }
    EXPECT_NEAR(engine::satDp<R717>(0, 3e5, 0.5, true), 1.0, 1e-12);
    // Below the table the slope of the first cell is at least the edge bound.
    EXPECT_NEAR(engine::satDp<R717>(0, 40000.0, 0.5, true), 1.0, 1e-12);
    // Linear change: x-derivative times dx plus p-derivative times dp.
    for (const double p : {3e5, 40000.0})
        for (int k = 0; k < R717::NSAT_PROPS; ++k) {
            const double dp = engine::satDp<R717>(k, p, 0.5, true);
            const double dx = engine::satDx<R717>(k, p, 0.5, true);
            EXPECT_EQ(engine::satChange<R717>(k, p, 0.5, 120.0, 0.0, true), dp * 120.0);
            EXPECT_EQ(engine::satChange<R717>(k, p, 0.5, 120.0, 0.3, true), dx * 0.3 + dp * 120.0);
        }
}

// The saturation enthalpies of the (p, h) quality, taken on the grid's
// first and last columns together, are the single-property bicubic values
// bit for bit: at node rows, between them, in the border cells, outside the
// table and for NaN.
TEST(SatGrid, BicubicLineValuesAreTheSingleValues) {
    const double pressures[] = {satP(0), 0.5 * (satP(0) + satP(1)), satP(1), 2.1e5, 1.234567e6,
                                satP(859), 0.5 * (satP(859) + satP(860)), R717::PSEUDO, 40000.0,
                                kNaN};
    namespace si = RefrigerantProperties::satIndex;
    const int pairs[][2] = {{si::hsl, si::hsv}, {si::ssl, si::ssv}, {si::vsl, si::vsv}};
    for (const double p : pressures)
        for (const auto& k : pairs) {
            const auto v = RefrigerantProperties::grid::satBicubicLineValues<R717>(k[0], k[1], p);
            const double liquid = engine::satValue<R717>(k[0], p, 0.0, false);
            const double vapour = engine::satValue<R717>(k[1], p, 1.0, false);
            if (std::isnan(p)) {
                EXPECT_TRUE(std::isnan(v.liquid) && std::isnan(v.vapour));
                continue;
            }
            EXPECT_EQ(v.liquid, liquid) << p << " k " << k[0];
            EXPECT_EQ(v.vapour, vapour) << p << " k " << k[1];
        }
}

TEST(SatGrid, SwitchReadingFormsFollowTheSwitch) {
    ASSERT_TRUE(Use_bilinear);
    EXPECT_EQ(engine::satValue<R717>(4, 3.1e5, 0.2, engine::bilinearSwitch()),
              engine::satValue<R717>(4, 3.1e5, 0.2, true));
    EXPECT_EQ(engine::satDp<R717>(4, 3.1e5, 0.2, engine::bilinearSwitch()),
              engine::satDp<R717>(4, 3.1e5, 0.2, true));
    EXPECT_EQ(engine::satDx<R717>(4, 40000.0, 0.2, engine::bilinearSwitch()),
              engine::satDx<R717>(4, 40000.0, 0.2, true));
    EXPECT_EQ(engine::satChange<R717>(4, 3.1e5, 0.2, 5.0, 0.1, engine::bilinearSwitch()),
              engine::satChange<R717>(4, 3.1e5, 0.2, 5.0, 0.1, true));
}

TEST(SatGridData, EnthalpiesAtTheRows) {
    if (!realTables()) GTEST_SKIP() << "stand-in tables";
    EXPECT_NEAR(engine::satValue<R717>(4, 47520.0, 0.3, true), -32554.4, 0.1);
    EXPECT_NEAR(engine::satValue<R717>(5, 47520.0, 0.3, true), 1376410.0, 10.0);
    EXPECT_NEAR(engine::satValue<R717>(4, 3 * R717::PSEUDO, 0.3, true), R717::HLPSEUDO, 0.1);
    // hsl rises with pressure: positive slope, kept below the table.
    EXPECT_GT(engine::satDp<R717>(4, 40000.0, 0.5, true), 0.0);
}

// ---- Concentration grid ----

TEST(ConGrid, ColumnZeroAndCells) {
    for (const double p : {47520.0, 40000.0, 3e5, R717::PSEUDO, kNaN})
        for (const double x : {-0.5, 0.0, 0.5, 1.0, 2.0}) {
            const auto [row, col] = engine::satCell<R717>(p, x);
            const engine::RowPair r = engine::rowPairOf(R717::CON, 2, engine::satRow<R717>(p));
            EXPECT_EQ(r.south, 1.0);
            EXPECT_EQ(r.north, 1.0);
            EXPECT_EQ(r.pSouth, double(R717::CON[row][0][0]));
            EXPECT_EQ(r.pNorth, double(R717::CON[row + 1][0][0]));
            EXPECT_EQ(R717::CON[row][0][1], 0.0);
            for (int k = 2; k < R717::NCON_PROPS; ++k) {
                const engine::Corners v = engine::cornersOf(R717::CON, k, row, col);
                for (double c : {v.sw, v.se, v.nw, v.ne}) EXPECT_EQ(c, 1.0);
                EXPECT_EQ(engine::conValue<R717>(k, std::fmin(p, R717::PSEUDO), x, true), 1.0);
            }
        }
}

}  // namespace
