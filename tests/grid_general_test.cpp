// General grid: cell location, fractions, node values, the record path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "grid/grid.hpp"
#include "tests/grid_test_support.hpp"

namespace {

using namespace r717_test::grid;

// The decimal quality of column j as a caller writes it (-2.72 + 0.02 j).
double decimalColumn(int j) {
    if (j > R717::NX_SUB_EXTEND + R717::NX_NORMAL)
        return R717::XUGEN + (j - R717::NX_NORMAL - R717::NX_SUB_EXTEND);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", R717::XLGEN + R717::XINCGEN * j);
    return std::atof(text);
}

TEST(GenGrid, PressureRows) {
    struct Case {
        double p;
        int ip;
    };
    const Case cases[] = {
        {47520.0, 0},
        {40000.0, 0},
        {R717::PSEUDO, 861},
        {std::nextafter(R717::PSEUDO, 0.0), 860},
        {11e6, 871},
        {std::nextafter(11e6, 0.0), 871},
        {12e6, 871},
        {1e300, 871},
        {kInf, 871},
        {-kInf, 0},
        {kNaN, 0},
        {0.0, 0},
        {-0.0, 0},
        {kDenorm, 0},
        {-1e300, 0},
    };
    for (const Case& c : cases) {
        const auto [ip, ix, xre] = engine::genCell<R717>(c.p, 0.5);
        EXPECT_EQ(ip, c.ip) << "p = " << c.p;
    }
}

TEST(GenGrid, QualityColumns) {
    struct Case {
        double x;
        int ix;
        double xre;
    };
    const Case cases[] = {
        {-2.72, 0, 50.0},
        {-3.0, 0, 50.0},
        {0.0, 136, 50.0},
        {-0.0, 136, 50.0},
        {1.0, 186, 50.0},
        {2.14, 243, 50.0},
        {2.15, 243, 50.0},
        {std::nextafter(2.16, 0.0), 243, 50.0},
        {2.16, 244, 1.0},
        {2.5, 244, 1.0},
        {std::nextafter(3.16, 0.0), 244, 1.0},
        {3.16, 245, 1.0},
        {4.0, 245, 1.0},
        {4.16, 245, 1.0},
        {5.0, 245, 1.0},
        {1e300, 245, 1.0},
        {kInf, 245, 1.0},
        {-kInf, 0, 50.0},
        {kNaN, 0, 50.0},
        {kDenorm, 136, 50.0},
    };
    for (const Case& c : cases) {
        const auto [ip, ix, xre] = engine::genCell<R717>(1e6, c.x);
        EXPECT_EQ(ix, c.ix) << "x = " << c.x;
        EXPECT_EQ(xre, c.xre) << "x = " << c.x;
    }
}

// The single-property cell holds the corners of the cell of genCell; its
// quality coordinate comes in whole hundredths.
TEST(GenGrid, IndexBufferMatchesCell) {
    const double states[][2] = {{47520.0, -2.72}, {1e6, 2.15}, {R717::PSEUDO, 0.0},
                                {11e6, 4.16},     {5e6, -0.37}, {40000.0, 5.0}};
    for (const auto& s : states) {
        const engine::GenCell cell = engine::genCell<R717>(s[0], s[1]);
        const int ip = cell.ip, ix = cell.ix;
        for (int k = 0; k < R717::NGEN_PROPS; ++k) {
            const engine::PointCell c = engine::genPointCell<R717>(k, cell);
            EXPECT_EQ(c.v.sw, double(R717::GEN[ip][ix][k]));
            EXPECT_EQ(c.v.se, double(R717::GEN[ip][ix + 1][k]));
            EXPECT_EQ(c.v.nw, double(R717::GEN[ip + 1][ix][k]));
            EXPECT_EQ(c.v.ne, double(R717::GEN[ip + 1][ix + 1][k]));
            EXPECT_EQ(c.pSouth, rowP(ip));
            EXPECT_EQ(c.pNorth, rowP(ip + 1));
            EXPECT_EQ(c.xWestHundredths, std::round(colX(ix) * 100.0));
        }
    }
}

// That coordinate is the stored quality of the cell's west column in whole
// hundredths (product in single precision, rounded half away from zero), in
// every column and row.
TEST(GenGrid, QualityCoordinateInHundredths) {
    for (const int i : {0, 431, 861, 871})
        for (int j = 0; j < R717::NXGEN - 1; ++j) {
            const float xnode = R717::GEN[i][j][1];
            const double n =
                xnode == 0.0f ? 0.0
                              : std::copysign(std::trunc(double(std::fabs(xnode) * 100.0f) + 0.5),
                                              double(xnode));
            // a state inside cell (i, j)
            const double p = 0.5 * (rowP(i) + rowP(i + 1));
            const double x = 0.5 * (colX(j) + colX(j + 1));
            const engine::PointCell c = engine::genPointCell<R717>(2, engine::genCell<R717>(p, x));
            ASSERT_EQ(c.xWestHundredths, n) << "row " << i << " column " << j;
        }
}

// The coordinates interpolate to the state itself, inside the grid and when
// the edge cell is extrapolated: this pins both fractions, with their sign.
TEST(GenGrid, CoordinatesInterpolateToTheState) {
    const double states[][2] = {
        {47520.0, 0.5},  {40000.0, 0.5},    {11e6, 0.5},     {11.5e6, 0.5},
        {3e5, 2.15},     {3e5, 2.16},       {3e5, 3.16},     {3e5, 4.16},
        {3e5, 5.0},      {3e5, -3.0},       {R717::PSEUDO, 1.0}, {1.05e7, -1.234},
        {123456.7, 0.013}, {7.5e6, 2.7},
    };
    for (const auto& s : states) {
        const double p = s[0], x = s[1];
        EXPECT_NEAR(engine::genValue<R717>(0, p, x, true), p, 1e-9 * p) << p << ", " << x;
        EXPECT_NEAR(engine::genValue<R717>(1, p, x, true), x, 1e-6) << p << ", " << x;
    }
}

// Fractions at the documented qualities, read back through the quality
// coordinate of the located cell: fx = (interpolated x - x_west) / spacing.
TEST(GenGrid, QualityFractions) {
    struct Case {
        double x;
        double fx;
    };
    const Case cases[] = {{2.15, 0.5}, {2.16, 0.0}, {3.16, 0.0}, {4.16, 1.0},
                          {5.0, 1.84}, {-3.0, -14.0}, {std::nextafter(2.16, 0.0), 1.0}};
    for (const Case& c : cases) {
        const auto [ip, ix, xre] = engine::genCell<R717>(2e5, c.x);
        const double xw = std::round(colX(ix) * 100.0) / 100.0;
        const double xe = std::round(colX(ix + 1) * 100.0) / 100.0;
        const double fx =
            (engine::genValue<R717>(1, 2e5, c.x, true) - colX(ix)) / (colX(ix + 1) - colX(ix));
        EXPECT_NEAR(fx, c.fx, 1e-6) << c.x;
        EXPECT_NEAR((c.x - xw) / (xe - xw), c.fx, 1e-12) << c.x;
    }
}

// At a node genValue returns the stored float, for every property. Row
// pressures are exact (the stored float); decimal column qualities that do
// not land exactly in hundredths agree to rounding.
TEST(GenGrid, NodeValuesAreReturned) {
    const int rows[] = {0, 1, 2, 100, 431, 859, 860, 861, 862, 870, 871, 872};
    for (int i : rows) {
        for (int j = 0; j < R717::NXGEN; ++j) {
            const double p = rowP(i), x = decimalColumn(j);
            for (int k = 0; k < R717::NGEN_PROPS; ++k) {
                const double stored = R717::GEN[i][j][k];
                const double got = engine::genValue<R717>(k, p, x, true);
                if (got != stored) {
                    ASSERT_NEAR(got, stored, 1e-12 * std::fabs(stored) + 1e-300)
                        << "row " << i << " column " << j << " k " << k;
                }
            }
        }
    }
}

TEST(GenGrid, BilinearFormulaWeightsCorners) {
    const engine::Corners v{1.0, 2.0, 3.0, 4.0};
    struct Case {
        double fx, fp, expected;
    };
    const Case cases[] = {{0, 0, 1.0},  {1, 0, 2.0},      {0, 1, 3.0}, {1, 1, 4.0},
                          {0.5, 0.5, 2.5}, {0.25, 0.0, 1.25}, {2.0, 0.0, 3.0}, {0.0, -1.0, -1.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(engine::bilinear(v, {c.fx, c.fp}), c.expected);
}

// The record path takes its frame from the stored coordinates and agrees
// with the single-property path to rounding.
TEST(GenGrid, RecordPathAgreesWithSingleProperty) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> lp(std::log(3e4), std::log(1.2e7));
    std::uniform_real_distribution<double> ux(-3.0, 5.0);
    for (int n = 0; n < 2000; ++n) {
        const double p = std::exp(lp(rng)), x = ux(rng);
        const auto [ip, ix, xre] = engine::genCell<R717>(p, x);
        const engine::CellFrame frame = engine::cellFrame(R717::GEN, ip, ix);
        EXPECT_EQ(frame.pSouth, rowP(ip));
        EXPECT_EQ(frame.xWest, colX(ix));
        EXPECT_EQ(frame.pNorth, rowP(ip + 1));
        const engine::Fractions f = engine::cellFractions(frame, p, x, xre);
        for (int k = 0; k < R717::NGEN_PROPS; ++k) {
            const engine::Corners v = engine::cornersOf(R717::GEN, k, ip, ix);
            const double rec = engine::bilinear(v, f);
            const double one = engine::genValue<R717>(k, p, x, true);
            const double scale =
                std::fabs(v.sw) + std::fabs(v.se) + std::fabs(v.nw) + std::fabs(v.ne);
            // fx differs by the single-precision rounding of the stored
            // quality, up to half an ulp of x times the column reciprocal
            ASSERT_NEAR(rec, one, 1e-5 * scale * (1 + std::fabs(f.fx)) + 1e-300)
                << p << ", " << x << ", k " << k;
        }
    }
}

// The record fraction uses the stored float quality: at x = 2.15 it is 0.5
// up to the single-precision rounding of the node's coordinate.
TEST(GenGrid, RecordFractionAtDocumentedStates) {
    struct Case {
        double p, x, fx, fp;
    };
    const Case cases[] = {{47520.0, 2.15, 0.5, 0.0}, {11e6, 2.16, 0.0, 1.0}, {11e6, 5.0, 1.84, 1.0}};
    for (const Case& c : cases) {
        const auto [ip, ix, xre] = engine::genCell<R717>(c.p, c.x);
        const engine::Fractions f =
            engine::cellFractions(engine::cellFrame(R717::GEN, ip, ix), c.p, c.x, xre);
        EXPECT_NEAR(f.fx, c.fx, 1e-5) << c.x;
        EXPECT_EQ(f.fp, c.fp) << c.p;
    }
}

TEST(GenGrid, TheSwitchStartsBilinear) {
    ASSERT_TRUE(engine::bilinearSwitch());
    EXPECT_EQ(engine::genValue<R717>(1, 2e5, 0.37, engine::bilinearSwitch()),
              engine::genValue<R717>(1, 2e5, 0.37, true));
}

}  // namespace
