// The bicubic mode of the single-property functions, the switch, and
// concurrent use of the engine.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "grid/grid.hpp"
#include "tests/grid_test_support.hpp"

namespace {

using namespace r717_test::grid;

constexpr bool kBilinear = true;
constexpr bool kBicubic = false;

// Columns next to the saturation lines and rows next to the seam, where the
// bicubic cell is split or narrowed.
bool nearSpecialLines(int row, int col) {
    return (col >= 134 && col <= 137) || (col >= 184 && col <= 187) || (row >= 858 && row <= 862);
}

TEST(BicubicMode, NodesAreReproduced) {
    if (!realTables()) GTEST_SKIP() << "stand-in tables";
    const int rows[] = {0, 1, 200, 500, 859, 860, 861, 862, 871, 872};
    const int cols[] = {0, 1, 60, 135, 136, 137, 160, 185, 186, 187, 243, 244, 245, 246};
    for (int i : rows)
        for (int j : cols)
            for (int k = 2; k < R717::NGEN_PROPS; ++k) {
                const double stored = R717::GEN[i][j][k];
                // decimal quality of the column, as a caller writes it
                const double x = j <= 244 ? std::round(colX(j) * 100.0) / 100.0 : colX(j);
                const double got = engine::genValue<R717>(k, rowP(i), x, kBicubic);
                // The bicubic cell takes its corner qualities from the stored
                // floats, so a decimal x sits |x - float(x)| off the node; on a
                // steep row (vx next to x = 0) that offset times the local
                // slope shows.
                double slope = 0;
                for (int n : {j - 1, j + 1})
                    if (n >= 0 && n < R717::NXGEN)
                        slope = std::fmax(slope, std::fabs(double(R717::GEN[i][n][k]) - stored) /
                                                     std::fabs(colX(n) - colX(j)));
                const double offset = std::fabs(x - colX(j));
                EXPECT_NEAR(got, stored, 1e-6 * std::fabs(stored) + 1e-9 + 3 * slope * offset)
                    << "row " << i << " column " << j << " k " << k;
            }
}

TEST(BicubicMode, DiffersFromBilinearBetweenNodes) {
    if (!realTables()) GTEST_SKIP() << "stand-in tables";
    int differ = 0;
    for (int i = 10; i < 850; i += 40)
        for (int j = 10; j < 240; j += 20) {
            const double p = 0.5 * (rowP(i) + rowP(i + 1)), x = 0.5 * (colX(j) + colX(j + 1));
            if (engine::genValue<R717>(4, p, x, kBicubic) !=
                engine::genValue<R717>(4, p, x, kBilinear))
                ++differ;
        }
    EXPECT_GT(differ, 100);
}

// The derivatives differentiate the same bicubic surface that gives the
// values: they match central difference quotients inside a cell.
TEST(BicubicMode, DerivativesDifferentiateTheSurface) {
    if (!realTables()) GTEST_SKIP() << "stand-in tables";
    std::mt19937_64 rng(3);
    std::uniform_int_distribution<int> row(1, R717::NPGEN - 3), col(1, R717::NXGEN - 3);
    std::uniform_real_distribution<double> f(0.25, 0.75);
    int checked = 0;
    for (int n = 0; n < 600; ++n) {
        const int i = row(rng), j = col(rng);
        if (nearSpecialLines(i, j)) continue;
        const double p0 = rowP(i), p1 = rowP(i + 1), x0 = colX(j), x1 = colX(j + 1);
        const double p = p0 + f(rng) * (p1 - p0), x = x0 + f(rng) * (x1 - x0);
        if (!inRange(p, x)) continue;
        ++checked;
        const double dp = 1e-4 * (p1 - p0), dx = 1e-4 * (x1 - x0);
        for (int k = 2; k < R717::NGEN_PROPS; ++k) {
            const double a = engine::genValue<R717>(k, p, x + dx, kBicubic);
            const double b = engine::genValue<R717>(k, p, x - dx, kBicubic);
            const double c = engine::genValue<R717>(k, p + dp, x, kBicubic);
            const double d = engine::genValue<R717>(k, p - dp, x, kBicubic);
            const double scale = std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d);
            EXPECT_NEAR(engine::genDx<R717>(k, p, x, kBicubic), (a - b) / (2 * dx),
                        1e-9 * scale / dx + 1e-6 * std::fabs((a - b) / (2 * dx)))
                << p << ", " << x << ", k " << k;
            EXPECT_NEAR(engine::genDp<R717>(k, p, x, kBicubic), (c - d) / (2 * dp),
                        1e-9 * scale / dp + 1e-6 * std::fabs((c - d) / (2 * dp)))
                << p << ", " << x << ", k " << k;
        }
    }
    EXPECT_GT(checked, 100);
}

// Outside the range the bicubic derivatives are guarded as the bilinear ones.
TEST(BicubicMode, GuardFollowsTheEdgeDerivative) {
    std::mt19937_64 rng(9);
    std::uniform_real_distribution<double> lp(std::log(2e4), std::log(1.3e7)), ux(-4.0, 6.0);
    for (int n = 0; n < 600; ++n) {
        const double p = std::exp(lp(rng)), x = ux(rng);
        const MovedState m = movedState(p, x);
        if (m.code == 0 || m.code == 501 || !inRange(m.p, m.x)) continue;
        for (int k : {2, 4, 5, 6, 8, 9, 13}) {
            const double d = engine::genDp<R717>(k, p, x, kBicubic);
            const double l = engine::genDp<R717>(k, m.p, m.x, kBicubic);
            EXPECT_TRUE(keepsTheEdgeBound(d, l))
                << d << " against " << l << " at " << p << ", " << x << ", k " << k;
        }
    }
}

TEST(BicubicMode, SaturationGrid) {
    if (!realTables()) GTEST_SKIP() << "stand-in tables";
    for (const int r : {0, 1, 300, 859, 860})
        for (int k = 2; k < R717::NSAT_PROPS; ++k) {
            const double stored = R717::SAT[r][0][k];
            for (const double x : {-0.5, 0.0, 0.33, 1.0, 2.0})
                EXPECT_NEAR(engine::satValue<R717>(k, double(R717::SAT[r][0][0]), x, kBicubic),
                            stored, 1e-9 * std::fabs(stored))
                    << "row " << r << " k " << k;
        }
    for (int k = 2; k < R717::NSAT_PROPS; ++k) {
        EXPECT_EQ(engine::satValue<R717>(k, 3 * R717::PSEUDO, 0.4, kBicubic),
                  engine::satValue<R717>(k, R717::PSEUDO, 0.4, kBicubic));
        // The surface does not vary in x: 0 up to rounding inside the range.
        const double v = engine::satValue<R717>(k, 2e6, 0.4, kBicubic);
        EXPECT_LE(std::fabs(engine::satDx<R717>(k, 2e6, 0.4, kBicubic)), 1e-9 * std::fabs(v)) << k;
        const double dp = 1.0;
        const double q = (engine::satValue<R717>(k, 2e6 + dp, 0.4, kBicubic) -
                          engine::satValue<R717>(k, 2e6 - dp, 0.4, kBicubic)) /
                         (2 * dp);
        EXPECT_NEAR(engine::satDp<R717>(k, 2e6, 0.4, kBicubic), q, 1e-5 * std::fabs(q) + 1e-12)
            << k;
    }
}

// The bicubic single-property values and (inside the range, unguarded)
// derivatives are the lookup, coefficients and evaluators composed as the
// member functions offer them, to rounding (the single property is a dot
// product of node weights), also in border, seam and line cells.
TEST(BicubicMode, ValuesComposeTheLookupAndEvaluators) {
    const double pressures[] = {R717::PLGEN, 5e4, 3e5, kSeamPressure - 20.0, kSeamPressure + 20.0,
                                R717::PSEUDO, 1.05e7, R717::PUGEN, 4e4, 1.2e7};
    const double qualities[] = {-2.72, -2.7,    -0.01,  -5e-5, 0.0,  5e-5, 0.01, 0.5,
                                0.99,  1.00005, 1.01,   2.15,  2.5,  4.0,  -3.0, 5.0};
    for (const double p : pressures)
        for (const double x : qualities)
            for (int k = 2; k < R717::NGEN_PROPS; ++k) {
                Stencil s = singleStencil(k, p, x);
                const Stencil::Surface f = s.at(p, x), e = roundingOf(s, p, x);
                EXPECT_NEAR(engine::genValue<R717>(k, p, x, kBicubic), f.value, e.value)
                    << p << ", " << x << ", k " << k;
                if (!inRange(p, x)) continue;
                EXPECT_NEAR(engine::genDx<R717>(k, p, x, kBicubic), f.dx, e.dx)
                    << p << ", " << x << ", k " << k;
                EXPECT_NEAR(engine::genDp<R717>(k, p, x, kBicubic), f.dp, e.dp)
                    << p << ", " << x << ", k " << k;
            }
    for (const double p : {4e4, R717::PLSAT, 3e5, 1e7, R717::PSEUDO})
        for (const double x : {-0.5, 0.0, 0.37, 0.99, 1.0, 1.5})
            for (int k = 2; k < R717::NSAT_PROPS; ++k) {
                const Stencil s{engine::bicubic::satStyleStencilAt<R717>(R717::SAT, k, p, x)};
                const double xc = std::fmin(std::fmax(x, R717::XLSAT), R717::XUSAT);
                EXPECT_NEAR(engine::satValue<R717>(k, p, x, kBicubic), s.at(p, xc).value,
                            roundingOf(s, p, xc).value)
                    << p << ", " << x << ", k " << k;
            }
}

// The engine takes the mode as an argument; the operations read the switch
// once and pass it down, so they follow it.
TEST(InterpolationSwitch, OperationsFollowTheSwitch) {
    const R r;
    const double p = 4.4e5, x = 0.61;
    for (const bool mode : {kBicubic, kBilinear}) {
        Use_bilinear = mode;
        EXPECT_EQ(engine::bilinearSwitch(), mode);
        EXPECT_EQ(r.Cp_px(p, x), engine::genValue<R717>(8, p, x, mode));
        EXPECT_EQ(r.dCpdx_px(p, x), engine::genDx<R717>(8, p, x, mode));
        EXPECT_EQ(r.dCpdp_px(p, x), engine::genDp<R717>(8, p, x, mode));
        EXPECT_EQ(r.rho_px(p, x), engine::genDensity<R717>(p, x, mode));
        EXPECT_EQ(r.drhodp_px(p, x), engine::genDrhodp<R717>(p, x, mode));
        EXPECT_EQ(r.drhodh_px(p, x), engine::genDrhodh<R717>(p, x, mode));
        EXPECT_EQ(r.hsv_px(p, x), engine::satValue<R717>(5, p, x, mode));
        EXPECT_EQ(r.dhsvdp_px(p, x), engine::satDp<R717>(5, p, x, mode));
        EXPECT_EQ(r.dhsvdx_px(p, x), engine::satDx<R717>(5, p, x, mode));
    }
    ASSERT_TRUE(Use_bilinear);
}

// The engine keeps nothing between calls: eight threads at once give the
// serial results bit for bit.
TEST(GridConcurrency, EightThreadsMatchSerial) {
    std::mt19937_64 rng(21);
    std::uniform_real_distribution<double> lp(std::log(4e4), std::log(1.15e7)), ux(-3.0, 5.0);
    struct State {
        double p, x;
    };
    std::vector<State> states(400);
    for (State& s : states) s = {std::exp(lp(rng)), ux(rng)};
    auto evaluate = [&](std::vector<double>& out) {
        out.clear();
        for (const State& s : states)
            for (const bool mode : {kBilinear, kBicubic}) {
                out.push_back(engine::genValue<R717>(2, s.p, s.x, mode));
                out.push_back(engine::genDx<R717>(5, s.p, s.x, mode));
                out.push_back(engine::genDp<R717>(4, s.p, s.x, mode));
                out.push_back(engine::satValue<R717>(4, s.p, s.x, mode));
                out.push_back(engine::satDp<R717>(3, s.p, s.x, mode));
            }
    };
    std::vector<double> serial;
    evaluate(serial);
    std::vector<std::vector<double>> results(8);
    std::vector<std::thread> threads;
    for (auto& r : results) threads.emplace_back([&evaluate, &r] { evaluate(r); });
    for (auto& t : threads) t.join();
    for (const auto& r : results) {
        ASSERT_EQ(r.size(), serial.size());
        for (std::size_t i = 0; i < r.size(); ++i)
            if (!(std::isnan(r[i]) && std::isnan(serial[i]))) {
                ASSERT_EQ(r[i], serial[i]) << i;
            }
    }
}

}  // namespace
