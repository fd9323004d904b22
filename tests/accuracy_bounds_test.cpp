// The headline accuracy of the tables of each table set against the models
// they were generated from, pinned: an accidental change to the tables or to
// the interpolation that makes the library less accurate fails here. The
// bounds are the errors measured on this fixed sample, rounded up by about a
// third; docs/accuracy.md has the full statistics over 111,616 states.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>

#include "tools/accuracy/accuracy_sampling.hpp"

namespace {

using namespace accuracy;

constexpr int kPerRow = 32;  // 27,904 states
constexpr std::uint64_t kSeed = 3;

// The evaluated sample of each set, computed once.
const std::vector<Evaluated>& evaluated(const SetUnderTest& set) {
    static std::map<std::string, std::vector<Evaluated>> cache;
    auto it = cache.find(set.id);
    if (it == cache.end())
        it = cache.emplace(set.id, evaluateAll(set, sampleStates(set, kPerRow, kSeed), 1)).first;
    return it->second;
}

enum class Method { bilinear, bicubic };
enum class Statistic { max, p99 };

struct Bound {
    Region region;
    Property property;
    Method method;
    Statistic statistic;
    double bound;  // K for T, relative for the others
};

constexpr Bound kBoundsTr1993[] = {
    // Bilinear, the default.
    {Region::superheated, kT, Method::bilinear, Statistic::max, 0.06},
    {Region::superheated, kT, Method::bilinear, Statistic::p99, 0.042},
    {Region::superheated, kV, Method::bilinear, Statistic::max, 6e-5},
    {Region::superheated, kCp, Method::bilinear, Statistic::max, 3e-3},
    {Region::superheated, kMu, Method::bilinear, Statistic::max, 4e-4},
    {Region::superheated, kC, Method::bilinear, Statistic::max, 1.8e-4},
    {Region::subcooled, kT, Method::bilinear, Statistic::max, 0.017},
    {Region::subcooled, kV, Method::bilinear, Statistic::max, 1.6e-4},
    {Region::subcooled, kMu, Method::bilinear, Statistic::max, 6e-3},
    {Region::twoPhase, kT, Method::bilinear, Statistic::max, 3.2e-4},
    {Region::twoPhase, kV, Method::bilinear, Statistic::max, 4e-5},
    {Region::nearSaturation, kT, Method::bilinear, Statistic::max, 0.075},
    {Region::nearSaturation, kV, Method::bilinear, Statistic::max, 1.6e-4},
    {Region::abovePseudo, kT, Method::bilinear, Statistic::max, 0.01},
    {Region::abovePseudo, kV, Method::bilinear, Statistic::max, 4.4e-4},
    {Region::extension, kT, Method::bilinear, Statistic::max, 46.0},
    // Bicubic.
    {Region::superheated, kT, Method::bicubic, Statistic::p99, 4e-3},
    {Region::superheated, kT, Method::bicubic, Statistic::max, 0.019},
    {Region::superheated, kV, Method::bicubic, Statistic::max, 2.6e-5},
    {Region::subcooled, kT, Method::bicubic, Statistic::p99, 3.9e-3},
    {Region::twoPhase, kT, Method::bicubic, Statistic::p99, 2.1e-5},
    {Region::twoPhase, kV, Method::bicubic, Statistic::p99, 1.3e-7},
    {Region::nearSaturation, kT, Method::bicubic, Statistic::max, 0.048},
    {Region::nearSaturation, kV, Method::bicubic, Statistic::max, 9.6e-5},
    {Region::nearSaturation, kC, Method::bicubic, Statistic::max, 1.2e-4},
    {Region::abovePseudo, kT, Method::bicubic, Statistic::max, 0.01},
};

// The second set, measured on the same sample of its own valid region.
constexpr Bound kBoundsGao2023[] = {
    // Bilinear, the default.
    {Region::superheated, kT, Method::bilinear, Statistic::max, 0.063},
    {Region::superheated, kT, Method::bilinear, Statistic::p99, 0.043},
    {Region::superheated, kV, Method::bilinear, Statistic::max, 6.7e-5},
    {Region::superheated, kCp, Method::bilinear, Statistic::max, 4.2e-3},
    {Region::superheated, kMu, Method::bilinear, Statistic::max, 3.6e-4},
    {Region::superheated, kC, Method::bilinear, Statistic::max, 1.8e-4},
    {Region::subcooled, kT, Method::bilinear, Statistic::max, 0.018},
    {Region::subcooled, kV, Method::bilinear, Statistic::max, 1.5e-4},
    {Region::subcooled, kMu, Method::bilinear, Statistic::max, 5.4e-3},
    {Region::twoPhase, kT, Method::bilinear, Statistic::max, 3.2e-4},
    {Region::twoPhase, kV, Method::bilinear, Statistic::max, 3.6e-5},
    {Region::nearSaturation, kT, Method::bilinear, Statistic::max, 0.074},
    {Region::nearSaturation, kV, Method::bilinear, Statistic::max, 1.6e-4},
    {Region::abovePseudo, kT, Method::bilinear, Statistic::max, 0.017},
    {Region::abovePseudo, kV, Method::bilinear, Statistic::max, 9.2e-4},
    {Region::extension, kT, Method::bilinear, Statistic::max, 40.0},
    // Bicubic.
    {Region::superheated, kT, Method::bicubic, Statistic::p99, 3.2e-3},
    {Region::superheated, kT, Method::bicubic, Statistic::max, 0.02},
    {Region::superheated, kV, Method::bicubic, Statistic::max, 2.3e-5},
    {Region::subcooled, kT, Method::bicubic, Statistic::p99, 1.5e-3},
    {Region::twoPhase, kT, Method::bicubic, Statistic::p99, 2.1e-5},
    {Region::twoPhase, kV, Method::bicubic, Statistic::p99, 1.3e-7},
    {Region::nearSaturation, kT, Method::bicubic, Statistic::max, 0.047},
    {Region::nearSaturation, kV, Method::bicubic, Statistic::max, 9.5e-5},
    {Region::nearSaturation, kC, Method::bicubic, Statistic::max, 1.2e-4},
    {Region::abovePseudo, kT, Method::bicubic, Statistic::max, 0.017},
};

// Maximum errors measured on this sample (K for T, relative for the
// others), bilinear then bicubic, rounded up by about a third.
struct MaximumBound {
    Phase phase;
    Property property;
    double bilinear, bicubic;
};
extern const MaximumBound kMaximumBoundsTr1993[32];
extern const MaximumBound kMaximumBoundsGao2023[32];

struct SetBounds {
    const char* id;
    std::span<const Bound> headline;
    std::span<const MaximumBound> maxima;
};

const SetBounds* boundsOf(const SetUnderTest& set) {
    static const SetBounds kSets[] = {{"tr1993", kBoundsTr1993, kMaximumBoundsTr1993},
                                      {"gao2023", kBoundsGao2023, kMaximumBoundsGao2023}};
    for (const SetBounds& b : kSets)
        if (std::string(b.id) == set.id) return &b;
    return nullptr;
}

class AccuracyBounds : public ::testing::TestWithParam<SetUnderTest> {
protected:
    const std::vector<Evaluated>& sample() const { return evaluated(GetParam()); }
    const SetBounds& bounds() const { return *boundsOf(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Sets, AccuracyBounds, ::testing::ValuesIn(setsUnderTest()),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_P(AccuracyBounds, EveryStateHasAnExactCounterpart) {
    ASSERT_NE(boundsOf(GetParam()), nullptr) << GetParam().id << " has no bounds";
    EXPECT_EQ(sample().size(), std::size_t(kPerRow) * (R717::NPGEN - 1));
}

TEST_P(AccuracyBounds, HeadlineErrorsStayWithinTheirBounds) {
    const Table bilinear = tableOf(sample(), true);
    const Table bicubic = tableOf(sample(), false);
    for (const Bound& b : bounds().headline) {
        const Table& t = b.method == Method::bilinear ? bilinear : bicubic;
        const Stats& s = t.stats[int(b.region)][b.property];
        const double measured = b.statistic == Statistic::max ? s.max : s.p99;
        ASSERT_GT(s.n, 0u) << kRegionNames[int(b.region)];
        EXPECT_LE(measured, b.bound)
            << kPropertyNames[b.property] << " in " << kRegionNames[int(b.region)] << ", "
            << (b.method == Method::bilinear ? "bilinear" : "bicubic") << ", "
            << (b.statistic == Statistic::max ? "max" : "p99");
    }
}

// Two results within the rounding of the stored single-precision values
// count as equally accurate: four units in the last place, relative (for T,
// at 400 K).
constexpr double kStoredRounding = 4.8e-7;
constexpr double kStoredRoundingT = 1.2e-4;  // K

constexpr MaximumBound kMaximumBoundsTr1993[32] = {
    // phase, property, bounds: bilinear, bicubic     measured: bilinear, bicubic
    {Phase::subcooled, kT, 0.017, 0.0097},          // 0.0127, 0.00724
    {Phase::subcooled, kV, 0.00017, 9.7e-05},       // 0.000124, 7.22e-05
    {Phase::subcooled, kH, 0.001, 0.0002},          // 0.000747, 0.000143
    {Phase::subcooled, kS, 0.0015, 0.00084},        // 0.00106, 0.000631
    {Phase::subcooled, kCp, 0.0041, 0.0027},        // 0.00302, 0.00196
    {Phase::subcooled, kMu, 0.0061, 0.0053},        // 0.00455, 0.00391
    {Phase::subcooled, kLambda, 0.00011, 6.4e-05},  // 8.03e-05, 4.76e-05
    {Phase::subcooled, kC, 0.0009, 0.00081},        // 0.000673, 0.000605
    {Phase::twoPhase, kT, 0.00033, 0.00018},        // 0.000245, 0.000135
    {Phase::twoPhase, kV, 4e-05, 2.1e-05},          // 2.99e-05, 1.54e-05
    {Phase::twoPhase, kH, 1.8e-05, 9.9e-06},        // 1.3e-05, 7.43e-06
    {Phase::twoPhase, kS, 1.4e-05, 7.8e-06},        // 1.01e-05, 5.83e-06
    {Phase::twoPhase, kCp, 0.0011, 0.00059},        // 0.000816, 0.000437
    {Phase::twoPhase, kMu, 5.6e-05, 3.2e-05},       // 4.16e-05, 2.39e-05
    {Phase::twoPhase, kLambda, 0.00027, 0.00016},   // 0.000201, 0.000117
    {Phase::twoPhase, kC, 1.6e-05, 8.3e-06},        // 1.2e-05, 6.18e-06
    {Phase::superheated, kT, 0.076, 0.049},         // 0.0568, 0.0361
    {Phase::superheated, kV, 6.1e-05, 3.4e-05},     // 4.58e-05, 2.51e-05
    {Phase::superheated, kH, 3e-05, 1.6e-05},       // 2.25e-05, 1.18e-05
    {Phase::superheated, kS, 0.00019, 0.00012},     // 0.000137, 8.31e-05
    {Phase::superheated, kCp, 0.0031, 0.0017},      // 0.00228, 0.00127
    {Phase::superheated, kMu, 0.00055, 0.00035},    // 0.000411, 0.000261
    {Phase::superheated, kLambda, 0.13, 0.13},      // 0.0923, 0.0923
    {Phase::superheated, kC, 0.0002, 0.00012},      // 0.000148, 8.72e-05
    {Phase::abovePseudo, kT, 0.011, 0.011},         // 0.00761, 0.00761
    {Phase::abovePseudo, kV, 0.00045, 0.00045},     // 0.000336, 0.000336
    {Phase::abovePseudo, kH, 5.4e-07, 5.9e-07},     // 4.03e-07, 4.37e-07
    {Phase::abovePseudo, kS, 7.8e-05, 4.7e-05},     // 5.79e-05, 3.5e-05
    {Phase::abovePseudo, kCp, 0.012, 0.012},        // 0.00844, 0.00844
    {Phase::abovePseudo, kMu, 0.00087, 0.00087},    // 0.000652, 0.000652
    {Phase::abovePseudo, kLambda, 0.35, 0.35},      // 0.257, 0.257
    {Phase::abovePseudo, kC, 0.0009, 0.0009},       // 0.000675, 0.000675
};

constexpr MaximumBound kMaximumBoundsGao2023[32] = {
    // phase, property, bounds: bilinear, bicubic     measured: bilinear, bicubic
    {Phase::subcooled, kT, 0.019, 0.0091},            // 0.0137, 0.00676
    {Phase::subcooled, kV, 0.00017, 9.6e-05},         // 0.000122, 7.13e-05
    {Phase::subcooled, kS, 0.0015, 0.0007},           // 0.00106, 0.000525
    {Phase::subcooled, kCp, 0.0034, 0.002},           // 0.0025, 0.00149
    {Phase::subcooled, kMu, 0.0055, 0.004},           // 0.00409, 0.00299
    {Phase::subcooled, kLambda, 0.00037, 0.00027},    // 0.000277, 0.000199
    {Phase::subcooled, kC, 0.00016, 7.3e-05},         // 0.000117, 5.45e-05
    {Phase::subcooled, kH, 0.00097, 0.00018},         // 0.000727, 0.000135
    {Phase::twoPhase, kT, 0.00033, 0.00018},          // 0.000244, 0.000133
    {Phase::twoPhase, kV, 3.6e-05, 1.9e-05},          // 2.69e-05, 1.38e-05
    {Phase::twoPhase, kS, 1.5e-05, 8.5e-06},          // 1.11e-05, 6.37e-06
    {Phase::twoPhase, kCp, 0.0013, 0.00076},          // 0.000961, 0.000569
    {Phase::twoPhase, kMu, 4.6e-05, 2.7e-05},         // 3.44e-05, 1.97e-05
    {Phase::twoPhase, kLambda, 0.00034, 0.0002},      // 0.000255, 0.000149
    {Phase::twoPhase, kC, 7e-05, 3.7e-05},            // 5.22e-05, 2.73e-05
    {Phase::twoPhase, kH, 1.9e-05, 1.1e-05},          // 1.41e-05, 8.08e-06
    {Phase::superheated, kT, 0.075, 0.047},           // 0.0556, 0.035
    {Phase::superheated, kV, 6.7e-05, 3e-05},         // 5.02e-05, 2.24e-05
    {Phase::superheated, kS, 0.00019, 0.00012},       // 0.000137, 8.43e-05
    {Phase::superheated, kCp, 0.0043, 0.0023},        // 0.00317, 0.0017
    {Phase::superheated, kMu, 0.00049, 0.00032},      // 0.000365, 0.000235
    {Phase::superheated, kLambda, 0.0011, 0.00059},   // 0.000805, 0.000436
    {Phase::superheated, kC, 0.0002, 0.00013},        // 0.00015, 9.12e-05
    {Phase::superheated, kH, 3.1e-05, 1.7e-05},       // 2.32e-05, 1.24e-05
    {Phase::abovePseudo, kT, 0.018, 0.018},           // 0.0129, 0.0129
    {Phase::abovePseudo, kV, 0.00093, 0.00093},       // 0.000694, 0.000694
    {Phase::abovePseudo, kS, 7.5e-05, 4.6e-05},       // 5.59e-05, 3.38e-05
    {Phase::abovePseudo, kCp, 0.016, 0.016},          // 0.012, 0.012
    {Phase::abovePseudo, kMu, 0.00062, 0.00062},      // 0.000462, 0.000462
    {Phase::abovePseudo, kLambda, 0.0038, 0.0038},    // 0.00285, 0.00285
    {Phase::abovePseudo, kC, 0.0026, 0.0026},         // 0.00191, 0.00191
    {Phase::abovePseudo, kH, 5.4e-07, 5.9e-07},       // 4.01e-07, 4.36e-07
};

TEST_P(AccuracyBounds, BicubicIsAtLeastAsAccurateAsBilinearInEveryPhase) {
    const PhaseMaxima m = phaseMaxima(sample());
    for (int g = 0; g < kPhases; ++g)
        for (int k = 0; k < kProperties; ++k) {
            const double rounding = k == kT ? kStoredRoundingT : kStoredRounding;
            EXPECT_LE(m.bicubic[g][k], m.bilinear[g][k] + rounding)
                << kPropertyNames[k] << " in " << kPhaseNames[g] << ": bicubic "
                << m.bicubic[g][k] << ", bilinear " << m.bilinear[g][k];
        }
}

TEST_P(AccuracyBounds, MaximumErrorsByPhaseStayWithinTheirBounds) {
    const PhaseMaxima m = phaseMaxima(sample());
    for (const MaximumBound& b : bounds().maxima) {
        const int g = int(b.phase), k = b.property;
        EXPECT_LE(m.bilinear[g][k], b.bilinear) << kPropertyNames[k] << " in " << kPhaseNames[g];
        EXPECT_LE(m.bicubic[g][k], b.bicubic) << kPropertyNames[k] << " in " << kPhaseNames[g];
    }
}

#if R717_WITH_GAO2023
// Away from the critical isotherm (10 K either side of each set's own
// critical temperature) the second set's maximum error by phase is within
// twice the default set's, but where its models themselves are less smooth
// on the same grid: those phases and properties are listed with the ratio
// measured.
constexpr double kCriticalBand = 10.0;  // K
constexpr double kLooserFactor = 2.0;
// Errors below this (relative; about 20 units in the last place of the
// stored floats, or 4 mK for T) count as equal.
constexpr double kNegligible = 1e-5;
constexpr double kNegligibleT = 4e-3;  // K

struct Looser {
    Phase phase;
    Property property;
    double factor;  // the bound of the ratio, measured rounded up
};
constexpr Looser kLooser[] = {
    // The Monogenidou liquid conductivity bends more near the triple point
    // (the largest errors are at 192 to 196 K).
    {Phase::subcooled, kLambda, 4.5},
};

TEST(AccuracyOfTheSecondSet, WithinTwiceTheDefaultSetsAwayFromTheCriticalIsotherm) {
    const std::vector<SetUnderTest> sets = setsUnderTest();
    ASSERT_EQ(sets.size(), 2u);
    const PhaseMaxima first = phaseMaxima(evaluated(sets[0]), {sets[0].model->Tc, kCriticalBand});
    const PhaseMaxima second = phaseMaxima(evaluated(sets[1]), {sets[1].model->Tc, kCriticalBand});
    for (int g = 0; g < kPhases; ++g)
        for (int k = 0; k < kProperties; ++k) {
            double factor = kLooserFactor;
            for (const Looser& l : kLooser)
                if (int(l.phase) == g && l.property == k) factor = l.factor;
            const double floor = k == kT ? kNegligibleT : kNegligible;
            EXPECT_LE(second.bilinear[g][k], std::max(factor * first.bilinear[g][k], floor))
                << kPropertyNames[k] << " in " << kPhaseNames[g] << ", bilinear";
            EXPECT_LE(second.bicubic[g][k], std::max(factor * first.bicubic[g][k], floor))
                << kPropertyNames[k] << " in " << kPhaseNames[g] << ", bicubic";
        }
}
#endif

}  // namespace
