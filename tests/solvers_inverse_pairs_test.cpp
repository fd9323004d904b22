// The fast stage of the pairs without p or x: the exact inverse of two
// bilinear quantities in a cell, the share of answers the stage settles by
// itself, the states of the reported faults by name, the codes where a pair
// has several states, and the codes of the two modes side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "solvers/cell_inversion.hpp"
#include "solvers/inverse_stage.hpp"
#include "tests/fast_pairs.hpp"
#include "tests/roundtrip_support.hpp"

namespace {

using namespace roundtrip;
namespace inv = RefrigerantProperties::inverse;
using ErrorFlagNum::NonConvergence::multipleSolution_Liquid;
using ErrorFlagNum::NonConvergence::multipleSolution_MulPhase;
using ErrorFlagNum::NonConvergence::multipleSolution_Vapor;
using ErrorFlagNum::outRange::outUpper::pout;
using ErrorFlagNum::outRange::outUpper::xout;

// ---- The inverse in one cell ----

struct CellCase {
    const char* what;
    inv::CellCorners a, b;
    double fx, fp;  // a root: the targets are the forms' values there
    int roots;      // roots in the cell
};

double at(const inv::CellCorners& c, double fx, double fp) {
    return c.sw * (1 - fx) * (1 - fp) + c.se * fx * (1 - fp) + c.nw * (1 - fx) * fp +
           c.ne * fx * fp;
}

constexpr CellCase kCells[] = {
    {"general", {300, 310, 302, 313}, {1e5, 2.5e5, 1.2e5, 2.9e5}, 0.3, 0.7, 1},
    // T of a two-phase cell: constant along the rows.
    {"one form constant along x",
     {256.57, 256.57, 256.72, 256.72},
     {2e5, 1.4e6, 2.1e5, 1.41e6},
     0.4,
     0.2,
     1},
    {"both forms plane", {1, 2, 3, 4}, {5, 3, 4, 2}, 0.25, 0.5, 1},
    {"on the north-east corner", {300, 310, 302, 313}, {1e5, 2.5e5, 1.2e5, 2.9e5}, 1.0, 1.0, 1},
    // fx fp and fx + fp: (0.3, 0.4) and (0.4, 0.3).
    {"two roots", {0, 0, 0, 1}, {0, 1, 1, 2}, 0.3, 0.4, 2},
};

TEST(CellInversion, FindsTheRootsOfTwoBilinearForms) {
    for (const CellCase& c : kCells) {
        const double ta = at(c.a, c.fx, c.fp), tb = at(c.b, c.fx, c.fp);
        const inv::CellRoots r = inv::cellRoots(inv::formOf(c.a, ta), inv::formOf(c.b, tb));
        ASSERT_EQ(r.count, c.roots) << c.what;
        bool hit = false;
        for (int i = 0; i < r.count; ++i) {
            EXPECT_NEAR(at(c.a, r.root[i].fx, r.root[i].fp), ta, 1e-9 * std::fabs(ta) + 1e-12)
                << c.what;
            EXPECT_NEAR(at(c.b, r.root[i].fx, r.root[i].fp), tb, 1e-9 * std::fabs(tb) + 1e-12)
                << c.what;
            hit = hit ||
                  (std::fabs(r.root[i].fx - c.fx) < 1e-9 && std::fabs(r.root[i].fp - c.fp) < 1e-9);
        }
        EXPECT_TRUE(hit) << c.what;
    }
}

TEST(CellInversion, RootsOutsideTheCellAreLeftToItsNeighbours) {
    const inv::CellCorners a{300, 310, 302, 313}, b{1e5, 2.5e5, 1.2e5, 2.9e5};
    for (const double fx : {-0.2, 1.3}) {
        const inv::CellRoots r =
            inv::cellRoots(inv::formOf(a, at(a, fx, 0.5)), inv::formOf(b, at(b, fx, 0.5)));
        EXPECT_EQ(r.count, 0) << fx;
    }
}

// The hull test never turns away a cell that holds the point: random cells
// (twisted and folded ones among them) and points of their images, and
// where it does turn a cell away, the roots agree that the point has none.
TEST(CellInversion, HullTestKeepsEveryCellThatHoldsThePoint) {
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const auto corners = [&](double scale) {
        return inv::CellCorners{scale * u(rng), scale * u(rng), scale * u(rng), scale * u(rng)};
    };
    int turnedAway = 0;
    for (int i = 0; i < 20000; ++i) {
        const inv::CellCorners a = corners(300.0), b = corners(2e6);
        const double fx = u(rng), fp = u(rng);
        EXPECT_FALSE(inv::outsideHull(a, b, at(a, fx, fp), at(b, fx, fp))) << i;
        // A point anywhere near the cell.
        const double ta = at(a, 1.6 * u(rng) - 0.3, 1.6 * u(rng) - 0.3);
        const double tb = at(b, 1.6 * u(rng) - 0.3, 1.6 * u(rng) - 0.3);
        if (!inv::outsideHull(a, b, ta, tb)) continue;
        ++turnedAway;
        EXPECT_EQ(inv::cellRoots(inv::formOf(a, ta), inv::formOf(b, tb)).count, 0) << i;
    }
    EXPECT_GT(turnedAway, 1000);
}

struct HullCase {
    const char* what;
    inv::CellCorners a, b;
    double ta, tb;
    bool outside;
};

// A long thin cell along the line b = a, as the liquid's cells lie in most
// pairs' planes: the corner ranges hold points off the cell that the hull
// does not.
const HullCase kHulls[] = {
    {"inside the sliver", {0, 10, 0, 10}, {0, 10, 0.1, 10.1}, 5.0, 5.05, false},
    {"beside the sliver", {0, 10, 0, 10}, {0, 10, 0.1, 10.1}, 5.0, 7.0, true},
    {"on its corner", {0, 10, 0, 10}, {0, 10, 0.1, 10.1}, 10.0, 10.1, false},
    {"on its edge", {0, 10, 0, 10}, {0, 10, 0.1, 10.1}, 5.0, 5.0, false},
    // All four corners on one line: no side to tell, the roots decide.
    {"collinear corners", {0, 1, 2, 3}, {0, 1, 2, 3}, 1.0, 2.0, false},
};

TEST(CellInversion, HullTestTurnsAwayPointsBesideThinCells) {
    for (const HullCase& c : kHulls)
        EXPECT_EQ(inv::outsideHull(c.a, c.b, c.ta, c.tb), c.outside) << c.what;
}

// ---- The seed index's bin lookup ----

// The search without branches gives std::upper_bound's answer: repeated
// edges (bins squeezed to nothing), values on an edge, below and above all.
TEST(SeedIndex, BinSearchAgreesWithUpperBound) {
    const float edges[] = {-3.0f, -1.0f, -1.0f, 0.0f, 0.5f, 0.5f, 0.5f, 2.0f, 7.0f};
    const float values[] = {-5.0f, -3.0f, -2.0f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 2.0f, 7.0f, 9.0f};
    for (int n = 1; n <= int(std::size(edges)); ++n)
        for (const float v : values)
            EXPECT_EQ(inv::edgesAtOrBelow(edges, n, v),
                      int(std::upper_bound(edges, edges + n, v) - edges))
                << "n=" << n << " v=" << v;
}

// ---- The choice among several states ----

struct ChoiceCase {
    const char* what;
    std::vector<inv::FoundState> states;
    int code;          // of several states; 0 for one
    double p, x;       // the chosen state
};

const ChoiceCase kChoices[] = {
    {"liquid and two-phase: the two-phase one",
     {{5.27e6, -0.4, true}, {3.92e5, 0.3, true}}, multipleSolution_MulPhase, 3.92e5, 0.3},
    {"two-phase first, liquid at lower pressure",
     {{2e5, 0.001, true}, {1e5, -0.01, true}}, multipleSolution_MulPhase, 2e5, 0.001},
    {"three phases", {{2e5, 1.3, true}, {3e5, 0.5, true}, {1e5, -0.2, true}},
     multipleSolution_MulPhase, 3e5, 0.5},
    {"liquid and vapour: the lower pressure", {{4e5, 1.2, true}, {1e5, -0.2, true}},
     multipleSolution_MulPhase, 1e5, -0.2},
    {"two two-phase: the lower pressure", {{5e5, 0.4, true}, {2e5, 0.6, true}},
     ErrorFlagNum::NonConvergence::multipleSolution_2ph, 2e5, 0.6},
    {"liquid twice: the lower pressure", {{3e5, -0.1, true}, {1e5, -0.1, true}},
     multipleSolution_Liquid, 1e5, -0.1},
    {"vapour twice", {{1e6, 1.5, true}, {5e5, 1.4, true}}, multipleSolution_Vapor, 5e5, 1.4},
    {"one valid, one beyond the region", {{2e5, -0.1, true}, {1e5, 0.5, false}}, 0, 2e5, -0.1},
};

inv::FoundStates foundOf(const std::vector<inv::FoundState>& states) {
    inv::FoundStates found;
    for (const inv::FoundState& s : states) inv::addState(found, s.p, s.x, s.valid);
    return found;
}

TEST(InverseStage, ChoosesTheTwoPhaseStateElseTheLowestPressure) {
    for (const ChoiceCase& c : kChoices) {
        const inv::FoundStates found = foundOf(c.states);
        if (c.code != 0) {
            EXPECT_EQ(inv::severalStatesCode(found), c.code) << c.what;
        }
        const pxProperties chosen = inv::chosenState(found);
        EXPECT_EQ(chosen.p, c.p) << c.what;
        EXPECT_EQ(chosen.x, c.x) << c.what;
    }
}

// ---- The pairs of the fast stage ----

using fast_pairs::FastPair;
using fast_pairs::kFastPairs;
using fast_pairs::pairNamed;

// The stage answers by itself wherever it finds a state; the pair's own
// solver is left the rest (in bicubic mode the few roots whose Newton steps
// do not settle). Measured: 99.4 % ((v, s), bicubic) to 100 %.
constexpr double kLeastFastShare = 0.99;
constexpr int kShareStates = 4000;

TEST(InverseStage, SettlesMostAnswersByItself) {
    std::printf("%-7s %10s %10s\n", "pair", "bilinear", "bicubic");
    for (const FastPair& fp : kFastPairs) {
        const PairCase& c = pairNamed(fp.name);
        double share[2];
        for (int m = 0; m < 2; ++m) {
            const bool bilinear = m == 0;
            const ModeScope scope(bilinear);
            int settled = 0, n = 0;
            for (const State& s : validStates(kShareStates, Columns::normal, 31)) {
                if (!determines(c, s)) continue;
                const double a = robust::valueOf<R717>(c.inputs.a, s.p, s.x, bilinear);
                const double b = robust::valueOf<R717>(c.inputs.b, s.p, s.x, bilinear);
                inv::FoundStates found = fp.find(a, b, bilinear);
                if (found.valid > 1) inv::mergeConnected<R717>(found, c.inputs, a, b, bilinear);
                settled += inv::answersAlone(found);
                ++n;
            }
            share[m] = double(settled) / n;
            EXPECT_GE(share[m], kLeastFastShare)
                << fp.name << (bilinear ? " bilinear" : " bicubic");
        }
        std::printf("%-7s %9.1f%% %9.1f%%\n", fp.name, 100 * share[0], 100 * share[1]);
    }
}

// ---- Named states ----

struct Named {
    const char* what;
    const char* pair;
    double a, b;
    int bilinearCode, bicubicCode;
};

// Read at (p, x) on the surfaces of the mode.
struct AtState {
    const char* what;
    const char* pair;
    double p, x;
};

const Named kNamed[] = {
    // Compressed liquid at 5.27 MPa and two-phase at 392 kPa.
    {"liquid and two-phase", "Th", 270.74352466685747, 172980.88561508106,
     multipleSolution_MulPhase, multipleSolution_MulPhase},
    // On the top row; the bicubic surfaces meet the inputs just above it.
    {"top row", "Tv", 477.55394909049789, 0.016401697406779041, 0, pout},
    // At the liquid edge of 2.2 MPa: the bicubic record's range check (its
    // stencil reaches past the edge) refuses the cell that holds it.
    {"liquid at the edge", "Tv", 197.2, 1.0 / 731.8, 0, xout},
    // Several states within one phase: the liquid surfaces cross (T, h)
    // and (T, s) again a few hundred kPa away.
    {"liquid, twice", "Th", 323.61324220247991, 423779.27531611652, multipleSolution_Liquid,
     multipleSolution_Liquid},
    {"liquid, twice", "Ts", 234.98310264106357, 8.8851727138718744, multipleSolution_Liquid,
     multipleSolution_Liquid},
    {"liquid, twice", "hs", 9519.4140206427637, 40.389994846500315, multipleSolution_Liquid,
     multipleSolution_Liquid},
};

int recordCode(const PairCase& c, double a, double b, GenRefPropertiesAll& out) {
    Engine r;
    int err = 0;
    (r.*c.record)(a, b, &out, err);
    return err;
}

TEST(InverseStage, NamedStatesGetTheirCodes) {
    for (const Named& n : kNamed) {
        const PairCase& c = pairNamed(n.pair);
        for (const bool bilinear : {true, false}) {
            const ModeScope scope(bilinear);
            GenRefPropertiesAll out{};
            const int code = recordCode(c, n.a, n.b, out);
            EXPECT_EQ(code, bilinear ? n.bilinearCode : n.bicubicCode)
                << n.what << " " << n.pair << (bilinear ? " bilinear" : " bicubic");
            EXPECT_TRUE(robust::reproduces<R717>(c.inputs, n.a, n.b, out.p, out.x, bilinear))
                << n.what << " " << n.pair << " p=" << out.p << " x=" << out.x;
        }
    }
}

// Near the bubble line the compressed liquid's nearly flat surfaces cross
// the inputs of a two-phase state again a little higher up: several states
// in two phases, 405 in both modes, and the answer is the two-phase one
// (where the pairs' own searches end).
const AtState kAcrossPhases[] = {
    {"bubble side of the band", "Th", 68800.0, 0.003},
    {"bubble side of the band", "Th", 90500.0, 0.003},
    {"on the bubble line", "vs", 196700.0, 1e-7},
    {"on the bubble line", "vs", 211800.0, 1e-7},
};

TEST(InverseStage, AnswersTheTwoPhaseStateOfSeveralAcrossPhases) {
    for (const AtState& e : kAcrossPhases) {
        const PairCase& c = pairNamed(e.pair);
        for (const bool bilinear : {true, false}) {
            const ModeScope scope(bilinear);
            const double a = robust::valueOf<R717>(c.inputs.a, e.p, e.x, bilinear);
            const double b = robust::valueOf<R717>(c.inputs.b, e.p, e.x, bilinear);
            GenRefPropertiesAll out{};
            const std::string what = std::string(e.pair) + (bilinear ? " bilinear" : " bicubic") +
                                     " p=" + std::to_string(e.p);
            EXPECT_EQ(recordCode(c, a, b, out), multipleSolution_MulPhase) << what;
            EXPECT_TRUE(out.x > 0.0 && out.x < 1.0) << what << " x=" << out.x;
            EXPECT_TRUE(robust::reproduces<R717>(c.inputs, a, b, out.p, out.x, bilinear)) << what;
        }
    }
}

// The edges of the grid: the top row, the first and the last column (both
// inside the valid region only at and above PSEUDO).
const AtState kEdges[] = {
    {"top row, vapour", "Ts", R717::PUGEN, 2.3},
    {"top row, vapour", "Tv", R717::PUGEN, 1.5},
    {"top row, liquid", "Th", R717::PUGEN, -1.0},
    {"top row, liquid", "hv", R717::PUGEN, -1.0},
    {"last column", "Th", 1.05e7, R717::XUGEN_EXTEND},
    {"last column", "vs", 1.05e7, R717::XUGEN_EXTEND},
    {"first column", "Tv", 1.05e7, R717::XLGEN},
    {"first column", "hs", 1.05e7, R717::XLGEN},
};

TEST(InverseStage, FindsStatesOnTheEdgesOfTheGrid) {
    for (const AtState& e : kEdges) {
        const PairCase& c = pairNamed(e.pair);
        for (const bool bilinear : {true, false}) {
            const ModeScope scope(bilinear);
            ASSERT_TRUE(isValidCode(robust::rangeCode<R717>(e.p, e.x, true)) &&
                        isValidCode(robust::rangeCode<R717>(e.p, e.x, false)))
                << e.what;
            const double a = robust::valueOf<R717>(c.inputs.a, e.p, e.x, bilinear);
            const double b = robust::valueOf<R717>(c.inputs.b, e.p, e.x, bilinear);
            GenRefPropertiesAll out{};
            const int code = recordCode(c, a, b, out);
            EXPECT_TRUE(isValidCode(code) || isSeveralSolutionsCode(code))
                << e.what << " " << e.pair << (bilinear ? " bilinear" : " bicubic") << ": " << code;
            EXPECT_TRUE(robust::reproduces<R717>(c.inputs, a, b, out.p, out.x, bilinear))
                << e.what << " " << e.pair;
        }
    }
}

// ---- Both modes ----
// The same state (the inputs read on each mode's own surfaces) gets the
// same code in both modes, except where the surfaces differ: the range
// checks of the two records disagree at the state, or one mode's surfaces
// cross the inputs a different number of times (several states in one
// mode, one in the other).

constexpr int kModeStates = 20000;
// Of the states a pair fixes; measured: at most 4.6 % ((v, s)), nearly
// all of them range checks or crossings.
constexpr double kMostDisagreeing = 0.06;

int settledCount(const FastPair& fp, const PairCase& c, double a, double b, bool bilinear) {
    inv::FoundStates found = fp.find(a, b, bilinear);
    if (found.valid > 1) inv::mergeConnected<R717>(found, c.inputs, a, b, bilinear);
    return found.valid;
}

TEST(InverseStage, BothModesGiveTheSameCodesExceptWhereTheSurfacesDiffer) {
    const std::vector<State> states = validStates(kModeStates, Columns::normal, 47);
    std::printf("%-7s %8s %8s %10s %10s %6s\n", "pair", "states", "same", "range", "crossings",
                "other");
    for (const FastPair& fp : kFastPairs) {
        const PairCase& c = pairNamed(fp.name);
        int n = 0, same = 0, range = 0, crossings = 0, other = 0;
        for (const State& s : states) {
            if (!determines(c, s)) continue;
            ++n;
            int code[2], valid[2];
            for (int m = 0; m < 2; ++m) {
                const bool bilinear = m == 0;
                const ModeScope scope(bilinear);
                const double a = robust::valueOf<R717>(c.inputs.a, s.p, s.x, bilinear);
                const double b = robust::valueOf<R717>(c.inputs.b, s.p, s.x, bilinear);
                GenRefPropertiesAll out{};
                code[m] = recordCode(c, a, b, out);
                valid[m] = settledCount(fp, c, a, b, bilinear);
            }
            if (code[0] == code[1]) {
                ++same;
            } else if (robust::rangeCode<R717>(s.p, s.x, true) !=
                       robust::rangeCode<R717>(s.p, s.x, false)) {
                ++range;
            } else if (valid[0] != valid[1]) {
                ++crossings;
            } else {
                ++other;
                ADD_FAILURE() << fp.name << " p=" << s.p << " x=" << s.x << ": " << code[0] << " / "
                              << code[1];
            }
        }
        std::printf("%-7s %8d %8d %10d %10d %6d\n", fp.name, n, same, range, crossings, other);
        EXPECT_LE(n - same, kMostDisagreeing * n) << fp.name;
    }
}

// ---- The bicubic (p, h) record's range code ----

TEST(BicubicPhRecord, AnswersWhereverTheBilinearOneDoes) {
    const PairCase& c = pairNamed("ph");
    int refused = 0, n = 0;
    for (const State& s : validStates(kModeStates, Columns::normal, 53)) {
        int code[2];
        for (int m = 0; m < 2; ++m) {
            const bool bilinear = m == 0;
            const ModeScope scope(bilinear);
            GenRefPropertiesAll out{};
            code[m] =
                recordCode(c, s.p, robust::valueOf<R717>(Quantity::h, s.p, s.x, bilinear), out);
        }
        if (!isValidCode(code[0])) continue;
        ++n;
        if (!isValidCode(code[1])) ++refused;
    }
    EXPECT_EQ(refused, 0) << "of " << n;
}

}  // namespace
