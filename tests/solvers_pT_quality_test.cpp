// The quality at (p, T). In bilinear mode T is linear in x within each cell
// of an isobar, so outside the bands where T is flat in x the quality is the
// exact root of the cell whose end temperatures bracket T; in bicubic mode
// Newton's method starts there. States in every region, including the high
// pressures and the extension columns where the bicubic iteration used to
// fail, must come back, and the (p, T) record must be the (p, x) record at
// the quality found.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include "properties/refrigerant.hpp"
#include "solvers/iteration_tolerances.hpp"
#include "tests/records_support.hpp"

namespace {

using namespace RefrigerantProperties;
using Obj = Refrigerant<R717>;
using r717_test::kModes;

struct State {
    const char* region;
    double p, x;
};

// Single-phase states: the quality fixes T there, so it must come back.
constexpr State kSinglePhase[] = {
    {"subcooled", 5e5, -0.4},
    {"just subcooled", 2e6, -0.01},
    {"far liquid", 1e5, -2.5},
    {"compressed liquid at 9.6 MPa", 9.6e6, -0.8},
    {"compressed liquid at 10 MPa", 1e7, -1.5},
    {"just superheated", 8e5, 1.015},
    {"superheated", 3e5, 1.7},
    {"far vapour, extension columns", 2e6, 3.4},
    {"last evenly spaced vapour cell", 1e6, 2.155},
    {"on the first extension column", 1e6, R717::XUGEN},
    {"first extension cell", 1e6, 2.2},
    {"vapour at 9.65 MPa", 9.65e6, 2.5},
    {"above PSEUDO, liquid side", 1.05e7, -0.7},
    {"above PSEUDO, vapour side", 1.08e7, 1.6},
};

class PressureTemperature : public r717_test::ObjectTest {
protected:
    Obj r;
};

// The bilinear root is exact up to rounding; the bicubic one meets T within
// the iteration's temperature tolerance.
TEST_F(PressureTemperature, SinglePhaseQualitiesComeBack) {
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        const double xTolerance = mode ? 1e-12 : 1e-7;
        for (const State& s : kSinglePhase) {
            const double T = r.T_px(s.p, s.x);
            const double x = r.x_pT(s.p, T);
            EXPECT_NEAR(x, s.x, xTolerance) << s.region << ", bilinear " << mode;
            EXPECT_NEAR(r.T_px(s.p, x), T, iterationTol::tolT) << s.region << ", bilinear " << mode;
        }
    }
}

// States on the lines and in the flat bands, where the quality comes from
// the line or the iteration rather than a refined root.
constexpr State kLinesAndBands[] = {
    {"bubble line", 2e6, 0.0},
    {"dew line", 2e6, 1.0},
    {"two-phase", 5e5, 0.5},
    {"pseudo band", 1.04e7, 0.5},
    {"just beside the dew line", 8e5, 1.0005},
};

// The record finds the same quality and evaluates the (p, x) record there,
// bit for bit, with its code (the stage adds none; the caller's 0 is kept).
TEST_F(PressureTemperature, RecordIsThePxRecordAtTheQuality) {
    std::vector<State> states(std::begin(kSinglePhase), std::end(kSinglePhase));
    states.insert(states.end(), std::begin(kLinesAndBands), std::end(kLinesAndBands));
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        for (const State& s : states) {
            const double T = r.T_px(s.p, s.x);
            const double x = r.x_pT(s.p, T);
            GenRefProperties px{};
            int pxErr = 0;
            r.computeGenValues_px(s.p, x, &px, pxErr);
            GenRefPropertiesAll rec{};
            int err = 0;
            r.computeGenValues_pT(s.p, T, &rec, err);
            EXPECT_EQ(rec.x, x) << s.region << ", bilinear " << mode;
            EXPECT_EQ(std::memcmp(&rec.T, &px, sizeof px), 0) << s.region << ", bilinear " << mode;
            EXPECT_EQ(err, pxErr) << s.region << ", bilinear " << mode;
        }
    }
}

// Where T is flat in x the answer is the iteration's: the bubble point below
// the critical pressure, and a state of the band that has the temperature.
TEST_F(PressureTemperature, FlatBandsKeepTheIterationsAnswer) {
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        const double p = 5e5;
        EXPECT_EQ(r.x_pT(p, r.T_px(p, 0.0)), 0.0) << "bilinear " << mode;
        EXPECT_EQ(r.x_pT(p, r.T_px(p, 0.5)), 0.0) << "bilinear " << mode;
        const double pAbove = 1.04e7;
        const double T = r.T_px(pAbove, 0.5);
        EXPECT_NEAR(r.T_px(pAbove, r.x_pT(pAbove, T)), T, iterationTol::tolT) << "bilinear " << mode;
    }
}

// Beyond the row's node temperatures there is no bracket; the iteration
// answers there as it always has (a state that is not a number included).
TEST_F(PressureTemperature, TemperaturesBeyondTheRowAreLeftToTheIteration) {
    Use_bilinear = true;
    const double p = 1e6;
    const double Tmax = r.T_px(p, R717::XUGEN_EXTEND);
    const double x = r.x_pT(p, Tmax + 50.0);
    EXPECT_GT(x, R717::XUGEN_EXTEND);
    EXPECT_NEAR(r.T_px(p, x), Tmax + 50.0, 1e-6);
    GenRefPropertiesAll rec{};
    int err = 0;
    r.computeGenValues_pT(p, std::nan(""), &rec, err);
    EXPECT_EQ(err, ErrorFlagNum::NonConvergence::maximumIterations);
    EXPECT_EQ(rec.x, 1.0);
}

}  // namespace
