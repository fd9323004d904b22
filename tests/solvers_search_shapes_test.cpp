// The iteration shapes of the entropy, superheat and chord solvers on
// synthetic curves, where every pass can be followed by hand: the replacing
// pressure Newton search, the superheat search with its flat-step rules, the
// chord crossing and the four-point chord search.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "solvers/chord_intersection.hpp"
#include "solvers/pressure_newton.hpp"
#include "solvers/superheat_states.hpp"

namespace {

using namespace RefrigerantProperties;
using namespace RefrigerantProperties::state_solvers;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------- px_4px

TEST(ChordCrossing, CrossesTheTwoLinesOrKeepsAWhenParallel) {
    struct Case {
        const char* what;
        pxProperties A, B, C, D;  // (p, x)
        pxProperties expected;
    };
    // AC: p = 1000 x + 1000; BD: p = 3000 - 1000 x; they cross at (2000, 1).
    const Case cases[] = {
        {"crossing", {1000, 0}, {3000, 0}, {1500, 0.5}, {2500, 0.5}, {2000, 1}},
        {"crossing beyond the points", {1000, 0}, {3000, 0}, {1100, 0.1}, {2900, 0.1}, {2000, 1}},
        {"parallel", {1000, 0}, {3000, 0}, {2000, 1}, {4000, 1}, {1000, 0}},
        {"identical lines", {1000, 0}, {1000, 0}, {2000, 1}, {2000, 1}, {1000, 0}},
        {"slopes closer than 1e-10", {0, 0}, {1, 0}, {1, 1e10}, {2, 1e10}, {0, 0}},
    };
    for (const Case& c : cases) {
        pxProperties out{-1, -1};
        px_4px(&out, c.A, c.B, c.C, c.D);
        EXPECT_NEAR(out.p, c.expected.p, 1e-9) << c.what;
        EXPECT_NEAR(out.x, c.expected.x, 1e-12) << c.what;
    }
}

TEST(ChordCrossing, AGeneralCrossing) {
    // AC: p = 2e5 + 1e6 x; BD: p = 9e5 - 4e5 x; crossing x = 0.5, p = 7e5.
    pxProperties out{};
    px_4px(&out, {2e5, 0.0}, {9e5, 0.0}, {1.2e6, 1.0}, {5e5, 1.0});
    EXPECT_NEAR(out.x, 0.5, 1e-12);
    EXPECT_NEAR(out.p, 7e5, 1e-6);
}

TEST(ChordCrossing, EqualQualitiesGiveA) {
    // The caller's guard: C.x == A.x makes both slopes undefined.
    pxProperties out{};
    px_4px(&out, {3e5, 0.4}, {5e5, 0.4}, {5e5, 0.4}, {6e5, 0.4});
    EXPECT_EQ(out.p, 3e5);
    EXPECT_EQ(out.x, 0.4);
}

// ------------------------------------- pressure Newton with replacements

constexpr double kPL = R717::PLGEN;
constexpr double kPU = R717::PUGEN;

TEST(ReplacingPressureNewton, LinearCurveConvergesOnItsRoot) {
    std::vector<double> seen;
    const auto F = [&](double p) {
        seen.push_back(p);
        return 2.0 * p + 5.0;
    };
    const double target = 2.0 * 3e6 + 5.0;
    const double p = upwardPressureNewton<R717>(F, target, kTsTolerances);
    EXPECT_NEAR(p, 3e6, 1e-6);
    // Pass 1 at PLGEN (the far trial is replaced but not used), pass 2 at the
    // root, then the step test holds.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0], kPL);
    EXPECT_NEAR(seen[2], 3e6, 1e-6);
    EXPECT_EQ(seen.size(), 4u);
}

TEST(ReplacingPressureNewton, TrialsOutsideTheGridAreReplacedStepwise) {
    // The Newton step always lands far below the grid: every later pass takes
    // the next replacement pressure PUGEN - 1000 n, n = 1, 2, ...
    std::vector<double> at;
    const auto F = [&](double p) {
        at.push_back(p);
        return p;  // slope 1, target far below
    };
    const double p = upwardPressureNewton<R717>(F, -1e9, kTsTolerances);
    ASSERT_EQ(at.size(), 2u * kUpwardNewtonPasses);
    EXPECT_EQ(at[0], kPL);
    for (int pass = 2; pass <= kUpwardNewtonPasses; ++pass)
        EXPECT_EQ(at[2 * (pass - 1)], kPU - R717::DELTAP * (pass - 1)) << pass;
    EXPECT_LT(p, kPL);  // the last trial, outside, is returned as it is
}

TEST(ReplacingPressureNewton, FlatFirstQuotientEndsWithTheReplacedTrial) {
    int calls = 0;
    const auto F = [&](double) {
        ++calls;
        return 42.0;
    };
    EXPECT_EQ(upwardPressureNewton<R717>(F, 7.0, kHsTolerances), kPU);
    EXPECT_EQ(calls, 2);
}

TEST(ReplacingPressureNewton, NotANumberEndsWithinThePassLimit) {
    int calls = 0;
    const auto F = [&](double) {
        ++calls;
        return kNaN;
    };
    EXPECT_TRUE(std::isnan(upwardPressureNewton<R717>(F, 1.0, kTsTolerances)));
    EXPECT_LE(calls, 2 * kUpwardNewtonPasses);
}

TEST(ReplacingPressureNewton, FlatStepRules) {
    const PressureSearch s{.start = 2e6,
                                 .step = R717::DELTAP,
                                 .passLimit = 10,
                                 .tolerance = 1e-6,
                                 .initialTrial = 0.0,
                                 .flatSlope = 1e-6};
    const auto flat = [](double) { return 1.0; };
    // Stop keeps the trial (here the initial 0), StopHere returns the point.
    EXPECT_EQ(search::newtonPressure(s, 0.0, flat, [](double, double) { return FlatStep{FlatStep::Stop}; }).p, 0.0);
    const PressureSearchEnd here =
        search::newtonPressure(s, 0.0, flat, [](double, double) { return FlatStep{FlatStep::StopHere}; });
    EXPECT_EQ(here.p, 2e6);
    EXPECT_TRUE(here.stoppedFlat);
    // Restart moves to the given pressure; a restart onto the point itself
    // ends the search there.
    std::vector<double> at;
    const auto curve = [&](double p) {
        at.push_back(p);
        return p < 1e6 ? p : 1.0;  // flat above 1 MPa, slope 1 below
    };
    const PressureSearchEnd r = search::newtonPressure(
        s, 5e5, curve, [](double, double) { return FlatStep{FlatStep::Restart, 4e5}; });
    EXPECT_FALSE(r.stoppedFlat);
    EXPECT_NEAR(r.p, 5e5, 1e-6);
    ASSERT_GE(at.size(), 3u);
    EXPECT_EQ(at[2], 4e5);
}

// ------------------------------------------------------- superheat search

TEST(SuperheatSearch, FlatStepAtTheTargetStopsWith405) {
    const auto D = [](double) { return 5.0; };  // flat and already at the target
    int restarts = 0;
    int err = 0;
    const auto setup = superheatSearchSetup<R717>(1e6, kFarTrial, 20, false);
    const SuperheatSearchResult r = superheatSearch(D, 5.0, setup, [&] { return ++restarts, 1.0; }, err);
    EXPECT_EQ(err, kMultiPhaseCode);
    EXPECT_EQ(r.p, 1e6);
    EXPECT_EQ(r.superheat, 5.0);
    EXPECT_EQ(restarts, 0);
}

TEST(SuperheatSearch, FlatStepAwayFromTheTargetRestartsOnce) {
    // Zero superheat (two-phase) above 2 MPa, superheated below.
    const auto D = [](double p) { return p < 2e6 ? (2e6 - p) * 1e-5 : 0.0; };
    int restarts = 0;
    int err = 0;
    const auto setup = superheatSearchSetup<R717>(5e6, kFarTrial, 50, false);
    const SuperheatSearchResult r =
        superheatSearch(D, 10.0, setup, [&] { return ++restarts, 1.5e6; }, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(restarts, 1);
    EXPECT_NEAR(r.p, 1e6, 1e-3);
    EXPECT_TRUE(superheatConverged(r.superheat, 10.0));
}

TEST(SuperheatSearch, DownwardReplacementStartsAtPseudoWithoutUsingIt) {
    // Every Newton step leaves [PLGEN, PSEUDO]; the downward search of (h,
    // dTsh) replaces trial n by PSEUDO - 1000 n, the initial 0 by PSEUDO.
    std::vector<double> at;
    const auto D = [&](double p) {
        at.push_back(p);
        return p * 1e-6;
    };
    int err = 0;
    const double start = R717::PSEUDO - R717::DELTAP;
    const auto setup = superheatSearchSetup<R717>(start, 0.0, 5, true);
    superheatSearch(D, -1e9, setup, [] { return 0.0; }, err);
    ASSERT_GE(at.size(), 7u);
    EXPECT_EQ(at[0], start);
    EXPECT_EQ(at[2], R717::PSEUDO - R717::DELTAP);
    EXPECT_EQ(at[4], R717::PSEUDO - 2 * R717::DELTAP);
    EXPECT_EQ(at[6], R717::PSEUDO - 3 * R717::DELTAP);
}

// ---------------------------------------------------------- chord search

// First curve x = (p - 1e5) / 1e6, second p = 9e5 - 4e5 x: they cross at
// x = 0.5714..., p = 6.714e5.
const auto kFirst = [](double p) { return (p - 1e5) / 1e6; };
const auto kSecond = [](double x) { return 9e5 - 4e5 * x; };
const auto kAlways = [](const pxProperties&) { return true; };
const auto kNever = [](const pxProperties&) { return false; };

TEST(ChordSearch, StraightCurvesMeetAtTheirCrossing) {
    ChordSearch s{{R717::PLGEN, 0.0}, {kChordStartB, 0.0}, 0};
    EXPECT_EQ(runChordSearch(s, kChordPasses, kFirst, kSecond, kNever), ChordEnd::Moved);
    const double x = 8e5 / 1.4e6;
    EXPECT_NEAR(s.A.x, x, 1e-12);
    EXPECT_NEAR(s.A.p, 1e5 + 1e6 * x, 1e-6);
    EXPECT_LE(s.pass, 3);
}

TEST(ChordSearch, DegenerateChordTakesBOrFails) {
    const auto constantX = [](double) { return 0.3; };
    ChordSearch accepted{{R717::PLGEN, 0.0}, {kChordStartB, 0.0}, 0};
    EXPECT_EQ(runChordSearch(accepted, kChordPasses, constantX, kSecond, kAlways),
              ChordEnd::DegenerateAccepted);
    EXPECT_EQ(accepted.A.p, kSecond(0.3));
    EXPECT_EQ(accepted.A.x, 0.3);
    EXPECT_EQ(accepted.pass, 1);

    ChordSearch rejected{{R717::PLGEN, 0.0}, {kChordStartB, 0.0}, 0};
    EXPECT_EQ(runChordSearch(rejected, kChordPasses, constantX, kSecond, kNever),
              ChordEnd::DegenerateRejected);
    EXPECT_EQ(rejected.A.p, R717::PLGEN);
}

TEST(ChordSearch, NoPassWhenBAlreadyMeetsA) {
    ChordSearch s{{R717::PLGEN, 0.25}, {R717::PLGEN * (1 + 1e-7), 0.25}, 0};
    EXPECT_EQ(runChordSearch(s, kChordPasses, kFirst, kSecond, kNever), ChordEnd::Moved);
    EXPECT_EQ(s.pass, 0);
    EXPECT_EQ(s.A.x, 0.25);
}

TEST(ChordSearch, PassLimitBoundsEveryCurve) {
    int calls = 0;
    const auto wild = [&](double) {
        ++calls;
        return kNaN;
    };
    ChordSearch s{{R717::PLGEN, 0.0}, {kChordStartB, 0.0}, 0};
    runChordSearch(s, kChordPasses, wild, kSecond, kNever);
    EXPECT_LE(calls, 2 * kChordPasses);
}

}  // namespace
