// Derivatives on the general grid: the bilinear slopes, the range guard, the
// stored node slopes and the density derivatives.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "grid/grid.hpp"
#include "tests/grid_test_support.hpp"

namespace {

using namespace r717_test::grid;

// A state strictly inside a random cell, away from its edges.
struct CellState {
    double p, x, dp, dx;
};
CellState randomCellState(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> row(0, R717::NPGEN - 2), col(0, R717::NXGEN - 2);
    std::uniform_real_distribution<double> f(0.25, 0.75);
    const int i = row(rng), j = col(rng);
    const double p0 = rowP(i), p1 = rowP(i + 1), x0 = colX(j), x1 = colX(j + 1);
    return {p0 + f(rng) * (p1 - p0), x0 + f(rng) * (x1 - x0), 1e-3 * (p1 - p0), 1e-3 * (x1 - x0)};
}

// Inside a cell the bilinear surface is linear in x at fixed p and linear in
// p at fixed x, so the derivatives equal central difference quotients.
TEST(GenDerivatives, BilinearSlopesAreTheCellSlopes) {
    std::mt19937_64 rng(11);
    int checked = 0;
    for (int n = 0; n < 3000; ++n) {
        const CellState s = randomCellState(rng);
        if (!inRange(s.p, s.x)) continue;
        ++checked;
        for (int k = 0; k < R717::NGEN_PROPS; ++k) {
            const double fxp = engine::genValue<R717>(k, s.p, s.x + s.dx, true);
            const double fxm = engine::genValue<R717>(k, s.p, s.x - s.dx, true);
            const double fpp = engine::genValue<R717>(k, s.p + s.dp, s.x, true);
            const double fpm = engine::genValue<R717>(k, s.p - s.dp, s.x, true);
            const double qx = (fxp - fxm) / (2 * s.dx), qp = (fpp - fpm) / (2 * s.dp);
            const double scale = std::fabs(fxp) + std::fabs(fxm) + std::fabs(fpp) + std::fabs(fpm);
            ASSERT_NEAR(engine::genDx<R717>(k, s.p, s.x, true), qx, 1e-6 * scale / s.dx + 1e-300)
                << s.p << ", " << s.x << ", k " << k;
            ASSERT_NEAR(engine::genDp<R717>(k, s.p, s.x, true), qp, 1e-6 * scale / s.dp + 1e-300)
                << s.p << ", " << s.x << ", k " << k;
        }
    }
    EXPECT_GT(checked, 100);
}

// The coordinates have unit slopes, also where the edge cell is extrapolated
// and the guard keeps the (positive) raw slope; a flat coordinate outside the
// range becomes 1e-6.
TEST(GenDerivatives, GuardOnCoordinateSlopes) {
    struct Case {
        double p, x;
        int k;
        bool dx;
        double expected;
    };
    const Case cases[] = {
        {2e5, 0.5, 1, true, 1.0},          // inside: d x / d x
        {2e5, 0.5, 0, false, 1.0},         // inside: d p / d p
        {2e5, 0.5, 0, true, 0.0},          // inside, flat: stays 0
        {40000.0, 0.5, 0, false, 1.0},     // below the grid: moved to PLGEN, slope kept
        {40000.0, 0.5, 0, true, 1e-6},     // flat at the edge too
        {47520.0, -2.0, 3, true, 1e-6},    // saturation temperature is flat in x
        {47520.0, -2.0, 1, true, 1.0},
        {1.2e7, 0.5, 1, false, 1e-6},
        {kNaN, 0.5, 1, true, 1e-6},        // no number: 302, no edge slope
        {2e5, kNaN, 0, false, 1e-6},       // 303, no edge slope
    };
    for (const Case& c : cases) {
        const double d = c.dx ? engine::genDx<R717>(c.k, c.p, c.x, true)
                              : engine::genDp<R717>(c.k, c.p, c.x, true);
        EXPECT_NEAR(d, c.expected, 1e-5 * c.expected) << c.p << ", " << c.x << ", k " << c.k;
    }
}

// Outside the range a derivative has the sign of the derivative at the
// moved state and at least a thousandth of its size (1e-6 where it is 0).
TEST(GenDerivatives, GuardFollowsTheEdgeDerivative) {
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> lp(std::log(2e4), std::log(1.3e7)), ux(-4.0, 6.0);
    int outside = 0;
    for (int n = 0; n < 4000; ++n) {
        const double p = std::exp(lp(rng)), x = ux(rng);
        const MovedState m = movedState(p, x);
        if (m.code == 0 || m.code == 501) continue;
        if (!inRange(m.p, m.x)) continue;  // both out: the moved state is not on the edge
        ++outside;
        for (int k = 2; k < R717::NGEN_PROPS; ++k) {
            for (const bool dx : {true, false}) {
                const double d =
                    dx ? engine::genDx<R717>(k, p, x, true) : engine::genDp<R717>(k, p, x, true);
                const double l = dx ? engine::genDx<R717>(k, m.p, m.x, true)
                                    : engine::genDp<R717>(k, m.p, m.x, true);
                EXPECT_TRUE(keepsTheEdgeBound(d, l))
                    << d << " against " << l << " at " << p << ", " << x << ", k " << k;
            }
        }
    }
    EXPECT_GT(outside, 500);
}

TEST(GenDerivatives, LinearChange) {
    const double states[][2] = {{2e5, 0.3}, {47520.0, -2.0}, {9e6, 1.7}, {40000.0, 0.5}};
    for (const auto& s : states)
        for (int k = 0; k < R717::NGEN_PROPS; ++k) {
            const double dp = engine::genDp<R717>(k, s[0], s[1], true);
            const double dx = engine::genDx<R717>(k, s[0], s[1], true);
            EXPECT_EQ(engine::genChange<R717>(k, s[0], s[1], 0.0, 0.0, true), 0.0);
            EXPECT_EQ(engine::genChange<R717>(k, s[0], s[1], 1.0, 0.0, true), dp);
            EXPECT_EQ(engine::genChange<R717>(k, s[0], s[1], 0.0, 1.0, true), dx);
            EXPECT_EQ(engine::genChange<R717>(k, s[0], s[1], 250.0, -0.01, true),
                      dp * 250.0 + dx * -0.01);
        }
}

TEST(GenDerivatives, SwitchReadingFormsFollowTheSwitch) {
    ASSERT_TRUE(Use_bilinear);
    const double p = 3.3e5, x = 1.4;
    EXPECT_EQ(engine::genDx<R717>(5, p, x, engine::bilinearSwitch()),
              engine::genDx<R717>(5, p, x, true));
    EXPECT_EQ(engine::genDp<R717>(5, p, x, engine::bilinearSwitch()),
              engine::genDp<R717>(5, p, x, true));
    EXPECT_EQ(engine::genChange<R717>(5, p, x, 3.0, 0.1, engine::bilinearSwitch()),
              engine::genChange<R717>(5, p, x, 3.0, 0.1, true));
    EXPECT_EQ(engine::genHx<R717>(p, x, engine::bilinearSwitch()), engine::genHx<R717>(p, x, true));
    EXPECT_EQ(engine::genVx<R717>(p, x, engine::bilinearSwitch()), engine::genVx<R717>(p, x, true));
    EXPECT_EQ(engine::genHp<R717>(p, x, engine::bilinearSwitch()),
              engine::genValue<R717>(14, p, x, true));
    EXPECT_EQ(engine::genVp<R717>(p, x, engine::bilinearSwitch()),
              engine::genValue<R717>(16, p, x, true));
}

// genHx / genVx read the stored slope away from the saturation lines and
// take a central difference within XINCGEN of them, band edges included.
TEST(GenDerivatives, XSlopeBands) {
    struct Case {
        double x;
        bool difference;
    };
    const Case cases[] = {{0.01, true},  {1.02, true},  {1.03, false}, {-0.03, false},
                          {-0.02, true}, {0.02, true},  {0.98, true},  {0.5, false},
                          {0.021, false}, {0.0, true},  {1.0, true},   {2.5, false}};
    const double p = 3e5;
    for (const Case& c : cases) {
        const struct {
            int slope, value;
            double got;
        } forms[] = {{15, 5, engine::genHx<R717>(p, c.x, true)},
                     {17, 4, engine::genVx<R717>(p, c.x, true)}};
        for (const auto& f : forms) {
            const double want = c.difference
                                    ? (engine::genValue<R717>(f.value, p, c.x + 0.005, true) -
                                       engine::genValue<R717>(f.value, p, c.x - 0.005, true)) *
                                          100.0
                                    : engine::genValue<R717>(f.slope, p, c.x, true);
            EXPECT_EQ(f.got, want) << "x " << c.x << " slope k " << f.slope;
        }
    }
}

TEST(GenDerivatives, DensityDerivativesOutsideTheBoxUseGuardedSlopes) {
    const double states[][2] = {{40000.0, 0.5}, {1.2e7, 1.5}, {2e5, 4.5}, {2e5, -3.0}};
    for (const auto& s : states) {
        const double p = s[0], x = s[1];
        const double rho = 1.0 / engine::genValue<R717>(4, p, x, true);
        const double vx = engine::genDx<R717>(4, p, x, true),
                     hx = engine::genDx<R717>(5, p, x, true);
        const double vp = engine::genDp<R717>(4, p, x, true),
                     hp = engine::genDp<R717>(5, p, x, true);
        EXPECT_EQ(engine::genDensity<R717>(p, x, true), rho);
        const double drhodp = engine::genDrhodp<R717>(p, x, true),
                     drhodh = engine::genDrhodh<R717>(p, x, true);
        if (!std::isfinite(rho)) continue;  // stand-in tables hold no volumes
        EXPECT_EQ(drhodp, (vp - vx / hx * hp) * (-rho * rho));
        EXPECT_EQ(drhodh, (-rho * rho) * vx / hx);
    }
}

// ---- Against the tabulated data (skipped until the real tables are built) ----

TEST(GenDerivativesData, EnthalpySlopeOnRowZero) {
    if (!realTables()) GTEST_SKIP() << "stand-in tables";
    // h is stored in single precision: a slope over one column carries a
    // few ulps of h divided by the spacing.
    for (const double x : {-0.05, 0.0, 0.3, 0.77, 1.0, 1.5})
        EXPECT_NEAR(engine::genDx<R717>(5, 47520.0, x, true), 1408964.0, 1e-5 * 1408964.0) << x;
}

TEST(GenDerivativesData, SaturationTemperatureIsFlatInX) {
    if (!realTables()) GTEST_SKIP() << "stand-in tables";
    EXPECT_EQ(engine::genDx<R717>(3, 47520.0, 0.5, true), 0.0);
    EXPECT_EQ(engine::genDx<R717>(3, 2e6, 1.5, true), 0.0);
    EXPECT_EQ(engine::genDx<R717>(3, 47520.0, -2.0, true), 1e-6);
    for (const double p : {6e4, 5e5, 3e6, 9e6})
        EXPECT_NEAR(engine::genDp<R717>(2, p, 0.5, true), engine::genDp<R717>(3, p, 0.5, true),
                    1e-9 * std::fabs(engine::genDp<R717>(3, p, 0.5, true)))
            << p;
}

TEST(GenDerivativesData, BelowTheGridKeepsTheEdgeSign) {
    if (!realTables()) GTEST_SKIP() << "stand-in tables";
    for (int k : {2, 4, 5, 6, 8}) {
        const double l = engine::genDp<R717>(k, 47520.0, 0.5, true);
        const double d = engine::genDp<R717>(k, 40000.0, 0.5, true);
        if (l > 0) {
            EXPECT_GE(d, 0.001 * l) << k;
        } else if (l < 0) {
            EXPECT_LE(d, 0.001 * l) << k;
        }
    }
}

TEST(GenDerivativesData, VolumeSlopeNextToTheLiquidLine) {
    if (!realTables()) GTEST_SKIP() << "stand-in tables";
    // In the two-phase band v is linear in x: the difference quotient gives
    // vsv - vsl, while the stored node slope at x = 0 averages in the liquid.
    const int row = 300;
    const double p = rowP(row);
    const double vsl = R717::GEN[row][136][4], vsv = R717::GEN[row][186][4];
    EXPECT_NEAR(engine::genVx<R717>(p, 0.01, true), vsv - vsl, 1e-5 * (vsv - vsl));
    EXPECT_NE(engine::genVx<R717>(p, 0.01, true), engine::genValue<R717>(17, p, 0.01, true));
}

TEST(GenDerivativesData, DensityByEnthalpyInTheTwoPhaseBand) {
    if (!realTables()) GTEST_SKIP() << "stand-in tables";
    const double p = 47520.0;
    const double vsl = R717::SAT[0][0][2], vsv = R717::SAT[0][0][3];
    const double hsl = R717::SAT[0][0][4], hsv = R717::SAT[0][0][5];
    const double rho = engine::genDensity<R717>(p, 0.5, true);
    EXPECT_NEAR(engine::genDrhodh<R717>(p, 0.5, true), -rho * rho * (vsv - vsl) / (hsv - hsl),
                1e-6 * std::fabs(rho * rho * (vsv - vsl) / (hsv - hsl)));
}

}  // namespace
