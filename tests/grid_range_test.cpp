// Range checks of the general grid, the clamp `limit` and code merging.
#include <gtest/gtest.h>

#include <cmath>

#include "grid/grid.hpp"
#include "solvers/iteration_tolerances.hpp"
#include "tests/grid_test_support.hpp"

namespace {

using namespace r717_test::grid;

constexpr int kP = ErrorFlagNum::outRange::outUpper::pout;
constexpr int kX = ErrorFlagNum::outRange::outUpper::xout;
constexpr int k2ph = ErrorFlagNum::NoDefinition::twoPhaseNoDefinition;
const double kAbovePseudo = R717::PSEUDO * 1.003;
constexpr double kKeep = 12345.0;  // marker: the update must leave x alone

struct Case {
    double p, x;
    int flag, bicubic, update;
    double pMoved, xMoved;  // after genRangeUpdate; NaN: unchanged
};

void expectSame(double got, double want, const char* what, const Case& c) {
    if (std::isnan(want))
        EXPECT_TRUE(std::isnan(got)) << what << " at " << c.p << ", " << c.x;
    else
        EXPECT_NEAR(got, want, 1e-7 * std::fmax(1.0, std::fabs(want)))
            << what << " at " << c.p << ", " << c.x;
}

TEST(GenRange, ChecksOnTheDocumentedStates) {
    const Case cases[] = {
        // pressure limits are inclusive; outside them 302 below and above
        {47520.0, 0.0, 0, 0, 0, 47520.0, 0.0},
        {11e6, 0.0, 0, 0, 0, 11e6, 0.0},
        {47519.9, 0.5, kP, kP, kP, 47520.0, 0.5},
        {11000001.0, 0.5, kP, kP, kP, 11e6, 0.5},
        {40000.0, -5.0, kP, kP, kP, 47520.0, -5.0},
        {kInf, 0.5, kP, kP, kP, 11e6, 0.5},
        {-kInf, 0.5, kP, kP, kP, 47520.0, 0.5},
        {kNaN, 0.5, kP, kP, kP, kNaN, 0.5},
        {kNaN, kNaN, kP, kP, kP, kNaN, kNaN},
        // the saturation lines themselves are not two-phase
        {47520.0, 1.0, 0, 0, 0, 47520.0, 1.0},
        {47520.0, 0.5, k2ph, k2ph, k2ph, 47520.0, 0.5},
        {kAbovePseudo, 0.5, k2ph, k2ph, k2ph, kAbovePseudo, 0.5},
        // row 0: xmin -0.1, xmax 1.84
        {47520.0, -0.05, 0, 0, 0, 47520.0, -0.05},
        {47520.0, -0.2, kX, kX, kX, 47520.0, -0.1},
        {47520.0, 1.9, kX, kX, kX, 47520.0, 1.84},
        // above PSEUDO only the updating check bounds the quality by the
        // normal columns, inside the table's columns
        {kAbovePseudo, 3.0, 0, 0, kX, kAbovePseudo, 2.16},
        {kAbovePseudo, -2.72, 0, 0, 0, kAbovePseudo, -2.72},
        {kAbovePseudo, 4.16, 0, 0, kX, kAbovePseudo, 2.16},
        // beyond the table's columns, or not a number: 303 from all three
        {kAbovePseudo, 5.0, kX, kX, kX, kAbovePseudo, 2.16},
        {kAbovePseudo, -3.0, kX, kX, kX, kAbovePseudo, -2.72},
        {kAbovePseudo, kInf, kX, kX, kX, kAbovePseudo, 2.16},
        {kAbovePseudo, kNaN, kX, kX, kX, kAbovePseudo, kNaN},
        {1e6, kNaN, kX, kX, kX, 1e6, kNaN},
        {1e6, 4.5, kX, kX, kX, 1e6, kKeep},
        {1e6, -kInf, kX, kX, kX, 1e6, kKeep},
    };
    for (const Case& c : cases) {
        const auto [ip, ix, xre] = engine::genCell<R717>(c.p, c.x);
        EXPECT_EQ(engine::genRecordCode<R717>(c.p, c.x, ip, ix), c.flag) << c.p << ", " << c.x;
        EXPECT_EQ(engine::genStencilCode<R717>(c.p, c.x, ip, ix), c.bicubic) << c.p << ", " << c.x;
        double p = c.p, x = c.x;
        EXPECT_EQ(engine::genRangeUpdate<R717>(p, x, ip, ix), c.update) << c.p << ", " << c.x;
        expectSame(p, c.pMoved, "moved p", c);
        if (c.xMoved == kKeep) {
            // moved onto the row's interpolated bound, inside the columns
            EXPECT_GE(x, R717::XLGEN_EXTEND);
            EXPECT_LE(x, R717::XUGEN_EXTEND);
        } else {
            expectSame(x, c.xMoved, "moved x", c);
        }
    }
}

// At a stored row pressure the moved quality is that row's ERR bound; between
// two rows it lies between their bounds.
TEST(GenRange, UpdateInterpolatesTheBounds) {
    const int rows[] = {0, 1, 250, 400, 699, 700, 856, 857, 859};
    for (int i : rows) {
        const double pRow = R717::GEN[i][0][0];
        const double pMid = 0.5 * (pRow + R717::GEN[i + 1][0][0]);
        for (const double p : {pRow, pMid}) {
            for (const double x0 : {-100.0, 100.0}) {
                const auto [ip, ix, xre] = engine::genCell<R717>(p, x0);
                double pm = p, xm = x0;
                ASSERT_EQ(engine::genRangeUpdate<R717>(pm, xm, ip, ix), kX);
                EXPECT_EQ(pm, p);
                const int f = x0 < 0 ? 1 : 2;
                const double b0 = R717::ERR[ip][f], b1 = R717::ERR[ip + 1][f];
                EXPECT_GE(xm, std::fmin(b0, b1) - 1e-12) << i;
                EXPECT_LE(xm, std::fmax(b0, b1) + 1e-12) << i;
                if (p == R717::GEN[ip][0][0]) {
                    EXPECT_NEAR(xm, b0, 1e-12) << i;
                }
                if (p == R717::GEN[ip + 1][0][0]) {
                    EXPECT_NEAR(xm, b1, 1e-12) << i;
                }
            }
        }
    }
}

TEST(GenRange, SaturationCellServesTheUpdate) {
    // The saturation derivatives pass their own cell; its rows are the
    // general rows, so the result equals that of the general cell.
    const double states[][2] = {{47520.0, -0.5}, {2e5, 1.95}, {3e6, 0.4}, {1.02e7, 5.0}};
    for (const auto& s : states) {
        const auto [ip, ix, xre] = engine::genCell<R717>(s[0], s[1]);
        const auto [row, col] = engine::satCell<R717>(s[0], s[1]);
        double p1 = s[0], x1 = s[1], p2 = s[0], x2 = s[1];
        EXPECT_EQ(engine::genRangeUpdate<R717>(p1, x1, ip, ix),
                  engine::genRangeUpdate<R717>(p2, x2, row, col));
        EXPECT_EQ(p1, p2);
        EXPECT_DOUBLE_EQ(x1, x2);
    }
}

TEST(GenRange, Limit) {
    using RefrigerantProperties::limit;
    EXPECT_EQ(limit(2, 0, 1), 1);
    EXPECT_EQ(limit(-1, 0, 1), 0);
    EXPECT_EQ(limit(0.3, 0, 1), 0.3);
    EXPECT_EQ(limit(0, 0, 1), 0);
    EXPECT_EQ(limit(kInf, 0, 1), 1);
    EXPECT_EQ(limit(-kInf, 0, 1), 0);
    EXPECT_TRUE(std::isnan(limit(kNaN, 0, 1)));
}

TEST(GenRange, ErrorCodeMerge) {
    EXPECT_EQ(iteration::GetErrorCode(0, 501), 501);
    EXPECT_EQ(iteration::GetErrorCode(406, 501), 406);
    EXPECT_EQ(iteration::GetErrorCode(0, 0), 0);
}

}  // namespace
