// The bicubic path's shortcuts against the direct forms they replace: the
// per-cell classifications found once (line rules, range bounds), the
// stencil lines of a clamped cell, and the weights of a neighbouring cell
// formed from those of the cell beside it. Each must give the same bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "grid/bicubic.hpp"
#include "grid/cell_bits.hpp"
#include "grid/general_bicubic.hpp"
#include "grid/range_checks.hpp"

namespace {

using RefrigerantProperties::R717;
namespace grid = RefrigerantProperties::grid;
namespace bc = grid::bicubic;

constexpr int kCellRows = R717::NPGEN - 1, kCellColumns = R717::NXGEN - 1;

TEST(BicubicCachedCells, CellBitsHoldThePredicateAcrossWordBoundaries) {
    auto predicate = [](int r, int c) { return (7 * r + c) % 3 == 0 || c == 69; };
    const grid::CellBits<5, 70> bits(predicate);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 70; ++c) EXPECT_EQ(bits(r, c), predicate(r, c)) << r << "," << c;
}

// Every cell of the table, with a count of the cells flagged so that an
// empty classification cannot pass unnoticed.
TEST(BicubicCachedCells, LineRulesOfEveryCellAreTheDirectOnes) {
    int own = 0;
    for (int r = 0; r < kCellRows; ++r)
        for (int c = 0; c < kCellColumns; ++c) {
            const bool direct = bc::ownNodesOnly<R717>(R717::GEN, r, c);
            ASSERT_EQ(bc::ownNodesOnlyCell<R717>(r, c), direct) << r << "," << c;
            const bc::CellSides cached = bc::genSides<R717>(r, c);
            const bc::CellSides sides = bc::genSides<R717>(R717::GEN, r, c);
            ASSERT_EQ(cached.rows, sides.rows) << r << "," << c;
            ASSERT_EQ(cached.columns, sides.columns) << r << "," << c;
            own += direct;
        }
    EXPECT_GT(own, 100);
}

TEST(BicubicCachedCells, RangeBoundsOfEveryCellAreTheDirectOnes) {
    int outside = 0;
    for (int r = 0; r < kCellRows; ++r)
        for (int c = 0; c < kCellColumns; ++c) {
            const bool direct = grid::stencilOutsideBounds<R717>(r, c);
            ASSERT_EQ(grid::stencilOutsideBoundsCell<R717>(r, c), direct) << r << "," << c;
            outside += direct;
        }
    EXPECT_GT(outside, 1000);
}

TEST(BicubicCachedCells, NodeLinesAreTheStencilLinesOfAClampedCell) {
    for (const int count : {2, 3, 4, 5, R717::NXSAT, R717::NXGEN, R717::NPGEN})
        for (int first = 0; first <= count - 2; ++first) {
            const bc::NodeLines lines = bc::nodeLines(first, count);
            const bc::StencilLines stencil = bc::stencilLines(first, count);
            for (int i = 0; i < bc::kLines; ++i)
                EXPECT_EQ(lines.index[i], stencil.index[i]) << count << " " << first << " " << i;
        }
}

bool sameWeights(const bc::NodeWeights& a, const bc::NodeWeights& b) {
    return std::memcmp(a.node, b.node, sizeof a.node) == 0 &&
           std::memcmp(a.w, b.w, sizeof a.w) == 0 && std::memcmp(a.a, b.a, sizeof a.a) == 0 &&
           std::memcmp(a.X, b.X, sizeof a.X) == 0 && a.columnSide == b.columnSide &&
           a.column == b.column;
}

// A point inside the cell (r, c): fractions 0.37 in p and 0.41 in x.
struct Point {
    double p, x;
};
Point inside(int r, int c) {
    const double p0 = R717::GEN[r][c][0], p1 = R717::GEN[r + 1][c][0];
    const double x0 = R717::GEN[r][c][1], x1 = R717::GEN[r][c + 1][1];
    return {p0 + 0.37 * (p1 - p0), x0 + 0.41 * (x1 - x0)};
}

template <bc::Surface S>
void expectNeighboursAsGenWeights() {
    for (int r = 0; r < kCellRows; ++r)
        for (int c = 0; c < kCellColumns; ++c) {
            const double p = inside(r, c).p;
            bc::NodeWeights beside;
            bc::genWeights<R717, S>(p, inside(r, c).x, r, c, beside);
            for (const int next : {c - 1, c + 1}) {
                if (next < 0 || next >= kCellColumns) continue;
                const double x = inside(r, next).x;
                bc::NodeWeights direct, shifted;
                bc::genWeights<R717, S>(p, x, r, next, direct);
                bc::genNeighbourWeights<R717, S>(beside, p, x, r, next, shifted);
                ASSERT_TRUE(sameWeights(direct, shifted)) << "cell " << r << "," << next;
            }
        }
}

TEST(BicubicCachedCells, NeighbourWeightsAreGenWeightsBitForBit) {
    expectNeighboursAsGenWeights<bc::Surface::Value>();
    expectNeighboursAsGenWeights<bc::Surface::Dx>();
    expectNeighboursAsGenWeights<bc::Surface::Dp>();
}

// A cell that is not next to the given one gets its own weights.
TEST(BicubicCachedCells, NeighbourWeightsOfAFarCellAreItsOwn) {
    const int r = 400, c = 100;
    bc::NodeWeights beside, direct, shifted;
    const Point at = inside(r, c), far = inside(r, c + 3);
    bc::genWeights<R717, bc::Surface::Value>(at.p, at.x, r, c, beside);
    bc::genWeights<R717, bc::Surface::Value>(at.p, far.x, r, c + 3, direct);
    bc::genNeighbourWeights<R717, bc::Surface::Value>(beside, at.p, far.x, r, c + 3, shifted);
    EXPECT_TRUE(sameWeights(direct, shifted));
}

// Property k of the nodes weighted by w.
double dot(const float* const* node, const double* w, int n, int k) {
    double sum = 0.0;
    for (int s = 0; s < n; ++s) sum += w[s] * node[s][k];
    return sum;
}

// A central difference over x +- 0.005 that crosses into the next column
// equals the difference of the two cells' values to rounding, on every
// column of rows below, at and above the seam, for every property.
TEST(BicubicCachedCells, DifferenceAcrossTwoColumnsIsTheDifferenceOfTheValues) {
    constexpr double kHalfStep = 0.005;
    int formed = 0;
    for (const int r : {0, 1, 400, 800, 859, 860, 861, 862, 870, kCellRows - 1})
        for (int c = 0; c < kCellColumns; ++c)
            for (const bool rightEdge : {true, false}) {
                const double x0 = R717::GEN[r][c][1], x1 = R717::GEN[r][c + 1][1];
                const double x = rightEdge ? x1 - 0.3 * kHalfStep : x0 + 0.3 * kHalfStep;
                const double p = inside(r, c).p;
                const int other = rightEdge ? c + 1 : c - 1;
                if (other < 0 || other >= kCellColumns) continue;
                const int upCell = rightEdge ? other : c, downCell = rightEdge ? c : other;
                bc::NodeWeights here, up, down;
                bc::genWeights<R717, bc::Surface::Value>(p, x, r, c, here);
                bc::genWeights<R717, bc::Surface::Value>(p, x + kHalfStep, r, upCell, up);
                bc::genWeights<R717, bc::Surface::Value>(p, x - kHalfStep, r, downCell, down);
                double w[bc::kSlots];
                bc::ColumnWeights extra;
                const bool ok = bc::neighbourDifferenceWeights<R717>(
                    here, r, other, x + kHalfStep, x - kHalfStep, !rightEdge, w, extra);
                const bool sameRows = bc::ownNodesOnlyCell<R717>(r, c) ==
                                      bc::ownNodesOnlyCell<R717>(r, other);
                ASSERT_EQ(ok, sameRows) << r << "," << c;
                if (!ok) continue;
                ++formed;
                for (int k = 2; k < R717::NGEN_PROPS; ++k) {
                    const double vUp = up.dot(k), vDown = down.dot(k);
                    const double d = dot(here.node, w, bc::kSlots, k) +
                                     dot(extra.node, extra.w, bc::kLines, k);
                    ASSERT_NEAR(d, vUp - vDown, 1e-13 * (std::fabs(vUp) + std::fabs(vDown)))
                        << "cell " << r << "," << c << " k " << k << " right " << rightEdge;
                }
            }
    EXPECT_GT(formed, 4000);
}

}  // namespace
