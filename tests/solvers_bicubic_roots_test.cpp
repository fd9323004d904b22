// The bicubic part of the fast inverse stage: one cell's surfaces with
// their slopes against the single-property lookup, every state the stage
// finds against the inputs it was given, and named states where the bilinear
// roots lead it astray (a long curved valley, no bilinear root at all, a
// state only beyond the valid region, dozens of crossings of the flat
// liquid).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "grid/bicubic_cell.hpp"
#include "solvers/inverse_stage.hpp"
#include "tests/fast_pairs.hpp"
#include "tests/roundtrip_support.hpp"

namespace {

using namespace roundtrip;
namespace inv = RefrigerantProperties::inverse;
namespace bicubic = RefrigerantProperties::grid::bicubic;

// ---- One cell's surfaces ----

struct Point {
    const char* where;
    double p, x;
};

const Point kPoints[] = {
    {"compressed liquid", 3.1e6, -0.6},
    {"two-phase", 4.2e5, 0.37},
    {"vapour", 8.0e4, 1.6},
    {"just above PSEUDO", R717::PSEUDO * 1.001, 0.5},
    {"first extension column", 2.0e6, R717::XUGEN + 0.3},
    {"top row", R717::PUGEN * 0.9999, 1.2},
    {"on a node", 1.0e6, 0.0},
};

constexpr int kProperties[] = {genIndex::T, genIndex::Ts, genIndex::v, genIndex::h, genIndex::s};

// The slopes against forward differences of the lookup within the cell
// (the guarded derivatives of genDp and genDx differ by design): the change
// over a step of kStep of the cell, to kSlopeTolerance of it and the
// rounding of the value.
constexpr double kStep = 1e-6;
constexpr double kSlopeTolerance = 1e-4;
constexpr double kRounding = 1e-12;

TEST(BicubicCell, GivesTheLookupsValuesBitForBitAndItsSlopes) {
    for (const Point& pt : kPoints) {
        const grid::GenCell at = grid::genCell<R717>(pt.p, pt.x);
        bicubic::BicubicCell<R717> cell;
        cell.moveTo(at.ip, at.ix);
        bicubic::PointWeights w;
        cell.weightsAt(pt.p, pt.x, w);
        const double hp = kStep * (cell.pNorth() - cell.pSouth());
        const double hx = kStep * (cell.xEast() - cell.xWest());
        for (const int k : kProperties) {
            const bicubic::Slopes s = cell.slopes(w, k);
            const double value = grid::genValue<R717>(k, pt.p, pt.x, false);
            EXPECT_EQ(std::memcmp(&s.value, &value, sizeof value), 0) << pt.where << " k=" << k;
            const double alongP = grid::genValue<R717>(k, pt.p + hp, pt.x, false) - value;
            const double alongX = grid::genValue<R717>(k, pt.p, pt.x + hx, false) - value;
            const double rounding = kRounding * (std::fabs(value) + 1.0);
            EXPECT_NEAR(s.dp * hp, alongP, kSlopeTolerance * std::fabs(alongP) + rounding)
                << pt.where << " k=" << k;
            EXPECT_NEAR(s.dx * hx, alongX, kSlopeTolerance * std::fabs(alongX) + rounding)
                << pt.where << " k=" << k;
        }
    }
}

// ---- Every state found gives back the inputs ----

using fast_pairs::FastPair;
using fast_pairs::kFastPairs;
using fast_pairs::pairNamed;

constexpr int kFoundStates = 2000;

TEST(BicubicStates, EveryStateFoundGivesBackBothInputs) {
    const ModeScope scope(false);
    const std::vector<State> states = validStates(kFoundStates, Columns::normal, 61);
    for (const FastPair& fp : kFastPairs) {
        const PairCase& c = pairNamed(fp.name);
        int wrong = 0, found = 0;
        for (const State& s : states) {
            if (!determines(c, s)) continue;
            const double a = robust::valueOf<R717>(c.inputs.a, s.p, s.x, false);
            const double b = robust::valueOf<R717>(c.inputs.b, s.p, s.x, false);
            const inv::FoundStates f = fp.find(a, b, false);
            for (int i = 0; i < f.count; ++i) {
                ++found;
                const bool valid = robust::isValidState<R717>(f.state[i].p, f.state[i].x, false);
                if (!robust::reproduces<R717>(c.inputs, a, b, f.state[i].p, f.state[i].x, false) ||
                    valid != f.state[i].valid)
                    ++wrong;
            }
        }
        EXPECT_GT(found, 0) << fp.name;
        EXPECT_EQ(wrong, 0) << fp.name;
    }
}

// ---- Named states, read on the surfaces of each mode ----

struct Named {
    const char* what;
    const char* pair;
    double p, x;
    int bilinearCode, bicubicCode;
};

using ErrorFlagNum::NonConvergence::multipleSolution_Liquid;
using ErrorFlagNum::outRange::outUpper::xout;

const Named kNamed[] = {
    // The bicubic state lies 10 % in p from the bilinear root, along a
    // curved valley of the liquid's nearly dependent h and v.
    {"long curved valley", "hv", 232165.80506403861, -0.088578840388246954, 0, 0},
    // Its bicubic inputs lie off every bilinear surface of their strip
    // (the strip's bins hold no cell for them).
    {"no bilinear root", "hdTsh", 2733729.2544407872, 1.0495294910539859, 0, 0},
    // The bicubic range check refuses the state's cell and every crossing
    // of the surfaces: the range code, at a state that gives back both.
    {"only beyond the valid region", "Ts", 87195.348492581979, -0.13187438781350685,
     multipleSolution_Liquid, xout},
    {"only beyond the valid region", "hs", 87195.348492581979, -0.13187438781350685,
     multipleSolution_Liquid, xout},
    {"only beyond the valid region", "Tv", 54140.703980355924, -0.090366164695918294, 0, xout},
    // 32 bilinear roots along the flat liquid at 8 to 10 MPa: two states.
    {"dozens of crossings", "Th", 8441452.6192655265, -0.66233118105750943,
     multipleSolution_Liquid, multipleSolution_Liquid},
};

TEST(BicubicStates, NamedStatesGetTheirCodes) {
    for (const Named& n : kNamed) {
        const PairCase& c = pairNamed(n.pair);
        for (const bool bilinear : {true, false}) {
            const ModeScope scope(bilinear);
            const double a = robust::valueOf<R717>(c.inputs.a, n.p, n.x, bilinear);
            const double b = robust::valueOf<R717>(c.inputs.b, n.p, n.x, bilinear);
            Engine r;
            GenRefPropertiesAll out{};
            int err = 0;
            (r.*c.record)(a, b, &out, err);
            const std::string what = std::string(n.what) + " " + n.pair +
                                     (bilinear ? " bilinear" : " bicubic");
            EXPECT_EQ(err, bilinear ? n.bilinearCode : n.bicubicCode) << what;
            EXPECT_TRUE(robust::reproduces<R717>(c.inputs, a, b, out.p, out.x, bilinear)) << what;
        }
    }
}

// A state found only beyond the valid region, with no valid one next to
// it, is the record's answer with its range code: the record's searches do
// not replace it.
TEST(BicubicStates, AStateOnlyBeyondTheRegionIsTheFastStagesAnswer) {
    for (const Named& n : kNamed) {
        if (n.bicubicCode != xout) continue;
        const PairCase& c = pairNamed(n.pair);
        const ModeScope scope(false);
        const double a = robust::valueOf<R717>(c.inputs.a, n.p, n.x, false);
        const double b = robust::valueOf<R717>(c.inputs.b, n.p, n.x, false);
        const Stage stage = stageOf(n.pair);
        ASSERT_NE(stage, nullptr) << n.pair;
        Engine r;
        int stageErr = 0;
        const pxProperties st = stage(InMode<R717>{r, false}, a, b, stageErr);
        EXPECT_EQ(stageErr, 0) << n.pair;
        GenRefPropertiesAll out{};
        int err = 0;
        (r.*c.record)(a, b, &out, err);
        EXPECT_EQ(err, xout) << n.pair;
        EXPECT_EQ(std::memcmp(&out.p, &st.p, sizeof st.p), 0) << n.pair;
        EXPECT_EQ(std::memcmp(&out.x, &st.x, sizeof st.x), 0) << n.pair;
    }
}

}  // namespace
