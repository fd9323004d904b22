// The shared iteration shapes on closed-form functions: pass limits,
// restarts, flat slopes, brackets and the push out of the two-phase band.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "solvers/iteration.hpp"

namespace {

using namespace RefrigerantProperties::search;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Records every pressure a search evaluates.
struct Recorder {
    std::vector<double> at;
    double (*f)(double);
    double operator()(double p) {
        at.push_back(p);
        return f(p);
    }
};

double linearInP(double p) { return 200.0 + 1e-5 * p; }
double flat(double) { return 300.0; }
double nanEverywhere(double) { return kNaN; }

TEST(PressureNewton, LinearPropertyConvergesInTwoPasses) {
    Recorder r{{}, linearInP};
    const PressureSearch s{.start = 1e6, .step = 1000.0, .passLimit = 30};
    const double p = newtonPressure(s, 250.0, r);
    EXPECT_NEAR(p, 5e6, 1e-3);
    // Two evaluations per pass; the second pass confirms the first step.
    EXPECT_EQ(r.at.size(), 4u);
    EXPECT_DOUBLE_EQ(r.at[1] - r.at[0], 1000.0);
}

TEST(PressureNewton, ExactZeroSlopeStopsWithTheInitialIterate) {
    Recorder r{{}, flat};
    const PressureSearch plain{.start = 1e6, .step = 1000.0, .passLimit = 30};
    EXPECT_EQ(newtonPressure(plain, 250.0, r), 0.0);
    EXPECT_EQ(r.at.size(), 2u);
    // With restarts the first pass has already replaced the iterate.
    const PressureSearch restarting{.start = 1e6, .step = 1000.0, .passLimit = 30,
                                    .restarts = true, .restartLo = 5e4, .restartHi = 1e7,
                                    .restartBase = 5e4, .restartStep = 1000.0};
    EXPECT_EQ(newtonPressure(restarting, 250.0, flat), 5e4);
}

TEST(PressureNewton, RestartsStepAwayFromTheirBase) {
    // A root below the band: every Newton step leaves it, so each pass after
    // the first restarts at base + k * step, k = 1, 2, ...
    Recorder r{{}, linearInP};
    const PressureSearch s{.start = 5e6, .step = 1000.0, .passLimit = 5, .restarts = true,
                           .restartLo = 4e6, .restartHi = 1e7, .restartBase = 1e7,
                           .restartStep = -1000.0};
    newtonPressure(s, 210.0, r);
    ASSERT_EQ(r.at.size(), 10u);
    EXPECT_EQ(r.at[0], 5e6);
    for (int k = 1; k < 5; ++k) EXPECT_EQ(r.at[2 * k], 1e7 - k * 1000.0) << k;
}

TEST(PressureNewton, FlatSlopeShiftsUpUntilItMatches) {
    // Flat at 300 up to 2e6, then rising: the search climbs 50000 Pa per pass.
    Recorder r{{}, [](double p) { return p < 2e6 ? 300.0 : 300.0 + 1e-5 * (p - 2e6); }};
    const PressureSearch s{.start = 1.8e6, .step = 1000.0, .passLimit = 50, .flatSlope = 1e-7};
    const double p = newtonPressure(s, 301.0, r, shiftUpUnlessMatched(301.0, 5e-5, 50000.0)).p;
    EXPECT_NEAR(p, 2.1e6, 1e-3);
    EXPECT_EQ(r.at[2], 1.85e6);
    // A flat point that matches is kept.
    EXPECT_EQ(newtonPressure(s, 300.0, flat, shiftUpUnlessMatched(300.0, 5e-5, 50000.0)).p, 1.8e6);
}

TEST(PressureNewton, SlopeBelowThresholdStops) {
    const PressureSearch s{.start = 1e6, .step = 1000.0, .passLimit = 30, .flatSlope = 1e-6,
                           .slopeByReciprocal = true};
    // 1e-7 K/Pa is flat for this search: the result is the initial iterate 0.
    EXPECT_EQ(newtonPressure(s, 400.0, [](double p) { return 1e-7 * p; }), 0.0);
    EXPECT_NEAR(newtonPressure(s, 400.0, [](double p) { return 1e-4 * p; }), 4e6, 1e-3);
}

TEST(PressureNewton, NonNumbersRunToThePassLimit) {
    for (double target : {kNaN, kInf, -kInf}) {
        Recorder r{{}, linearInP};
        const PressureSearch s{.start = 1e6, .step = 1000.0, .passLimit = 30, .restarts = true,
                               .restartLo = 5e4, .restartHi = 1e7, .restartBase = 5e4,
                               .restartStep = 1000.0};
        newtonPressure(s, target, r);
        EXPECT_LE(r.at.size(), 60u);
    }
    Recorder r{{}, nanEverywhere};
    const PressureSearch s{.start = 1e6, .step = 1000.0, .passLimit = 20};
    EXPECT_TRUE(std::isnan(newtonPressure(s, 1.0, r)));
    EXPECT_EQ(r.at.size(), 40u);
}

TEST(QualityNewton, ConvergesAndReportsNothing) {
    int err = 0;
    const double x = newtonQuality(0.2, kUnbracketed, 49, err, [](double q) { return q * q - 2.0; });
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-8);
    EXPECT_EQ(err, 0);
}

TEST(QualityNewton, PassLimitGives406AfterNUpdates) {
    struct Case {
        int passLimit;
    };
    for (const Case c : {Case{49}, Case{29}}) {
        int err = 0;
        int calls = 0;
        // Newton on a signed square root never settles: x -> about -x.
        newtonQuality(0.5, kUnbracketed, c.passLimit, err, [&](double q) {
            ++calls;
            return std::copysign(std::sqrt(std::fabs(q)), q);
        });
        EXPECT_EQ(err, 406);
        EXPECT_EQ(calls, 2 * c.passLimit);
    }
}

TEST(QualityNewton, BracketHoldsTheTrials) {
    int err = 0;
    // The root at -3 is outside [0, 1]: the trial sticks at the bound.
    const double x = newtonQuality(0.5, Bracket{0.0, 1.0}, 29, err, [](double q) { return q + 3.0; });
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(err, 0);
}

TEST(QualityNewton, ZeroFirstSlopeReturnsStartPlusStep) {
    int err = 0;
    EXPECT_DOUBLE_EQ(newtonQuality(0.3, kUnbracketed, 29, err, [](double) { return 1.0; }), 0.301);
    EXPECT_EQ(err, 0);
}

TEST(QualityNewton, NonNumbersEndWith406) {
    for (double x0 : {kNaN, kInf, -kInf}) {
        int err = 0;
        int calls = 0;
        newtonQuality(x0, Bracket{-10.0, 10.0}, 29, err, [&](double q) {
            ++calls;
            return q - 1.0;
        });
        EXPECT_LE(calls, 58);
        EXPECT_EQ(err, 406);
    }
    int err = 0;
    newtonQuality(0.5, kUnbracketed, 29, err, nanEverywhere);
    EXPECT_EQ(err, 406);
}

BandNewton bandRule(Side side, bool push) {
    return {.passLimit = 40, .tolerance = 1e-8, .relativeTolerance = false,
            .pushOutOfBand = push, .side = side, .subcooledStep = 0.04,
            .superheatedStep = 0.02, .flatSlope = 1e-7, .flatKeepsPoint = true};
}

TEST(BandNewton, TrialsInsideTheBandAreMovedOut) {
    // Newton on T(x) = x always lands on 0.5: the subcooled side moves it to
    // -0.04, -0.08, ... (the first pass already used restart 0 on the start
    // trial 1 + x0), the superheated side to 1, 1.02, 1.04, ...
    struct Case {
        Side side;
        double x0;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {Side::Subcooled, -0.04, {-0.04, -0.04, -0.08, -0.12}},
        {Side::Superheated, 1.01, {1.01, 1.0, 1.02, 1.04}},
    };
    for (const Case& c : cases) {
        std::vector<double> at;
        newtonAcrossBand(bandRule(c.side, true), c.x0, 0.5,
                         [&](double x) {
                             at.push_back(x);
                             return x;
                         },
                         [](double, double) { return 1.0; });
        ASSERT_GE(at.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(at[i], c.expected[i], 1e-15) << i;
    }
}

TEST(BandNewton, WithoutPushTheBandIsReached) {
    const BandNewtonResult r = newtonAcrossBand(bandRule(Side::Neither, false), 0.5, 0.3,
                                                [](double x) { return x; },
                                                [](double, double) { return 1.0; });
    EXPECT_TRUE(r.converged);
    EXPECT_NEAR(r.x, 0.3, 1e-12);
}

TEST(BandNewton, FlatFirstPassKeepsTheStartPoint) {
    const BandNewtonResult r = newtonAcrossBand(bandRule(Side::Superheated, true), 1.01, 400.0,
                                                [](double) { return 300.0; },
                                                [](double, double) { return 0.0; });
    EXPECT_TRUE(r.flat);
    EXPECT_FALSE(r.converged);
    EXPECT_EQ(r.x, 1.01);
}

TEST(BandNewton, ConvergingInTheLastPassCountsAsConverged) {
    // Each pass halves the distance to the root; with a tolerance reached in
    // exactly the 40th update the result is converged, not out of passes.
    BandNewton rule = bandRule(Side::Neither, false);
    int passes = 0;
    const auto T = [](double x) { return x * x; };
    const auto dT = [&](double x, double) {
        ++passes;
        return 2.0 * x;
    };
    BandNewtonResult r = newtonAcrossBand(rule, 3.0, 4.0, T, dT);
    EXPECT_TRUE(r.converged);
    const int needed = passes;
    rule.passLimit = needed;
    passes = 0;
    r = newtonAcrossBand(rule, 3.0, 4.0, T, dT);
    EXPECT_TRUE(r.converged);
    rule.passLimit = needed - 1;
    r = newtonAcrossBand(rule, 3.0, 4.0, T, dT);
    EXPECT_FALSE(r.converged);
    EXPECT_FALSE(r.flat);
}

TEST(BandNewton, NonNumbersRunOutOfPasses) {
    int calls = 0;
    const BandNewtonResult r = newtonAcrossBand(bandRule(Side::Superheated, true), 1.01, kNaN,
                                                [&](double x) {
                                                    ++calls;
                                                    return x;
                                                },
                                                [](double, double) { return 1.0; });
    EXPECT_FALSE(r.converged);
    EXPECT_FALSE(r.flat);
    EXPECT_EQ(calls, 40);
}

TEST(Acceptance, RelativeTestsHaveAnAbsoluteFloor) {
    EXPECT_TRUE(withinRelative(5e-4, 0.0, 1e-6, 1e-3));
    EXPECT_FALSE(withinRelative(2e-3, 0.0, 1e-6, 1e-3));
    EXPECT_TRUE(withinRelative(1e6 + 0.5, 1e6, 1e-6, 1e-3));
    EXPECT_FALSE(withinRelative(1e6 + 1.0, 1e6, 1e-6, 1e-3));
    EXPECT_TRUE(withinRelativeOrOn(1.0 + 1e-6, 1.0, 1e-6, 0.0));
    EXPECT_FALSE(withinRelative(kNaN, 1.0, 1e-6, 1e-3));
    // Without a floor the bound is relative to the magnitude of a negative
    // target, and it counts as inside.
    EXPECT_TRUE(withinRelativeOrOn(-1e6 - 1.0, -1e6, 1e-6));
    EXPECT_FALSE(withinRelativeOrOn(-1e6 - 1.5, -1e6, 1e-6));
    EXPECT_FALSE(withinRelativeOrOn(1.0, kNaN, 1e-6));
}

}  // namespace
