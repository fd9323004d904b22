// The headline accuracy of the tables against the equation of state they
// were generated from, pinned: an accidental change to the tables or to the
// interpolation that makes the library less accurate fails here. The bounds
// are the errors measured on this fixed sample, rounded up by about a third;
// docs/accuracy.md has the full statistics over 111,616 states.
#include <gtest/gtest.h>

#include "tools/accuracy/accuracy_sampling.hpp"

namespace {

using namespace accuracy;

constexpr int kPerRow = 32;  // 27,904 states
constexpr std::uint64_t kSeed = 3;

const std::vector<Evaluated>& evaluated() {
    static const std::vector<Evaluated> e = evaluateAll(sampleStates(kPerRow, kSeed), 1);
    return e;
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

constexpr Bound kBounds[] = {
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
    {Region::superheated, kT, Method::bicubic, Statistic::p99, 2.9e-3},
    {Region::superheated, kT, Method::bicubic, Statistic::max, 7e-3},
    {Region::superheated, kV, Method::bicubic, Statistic::max, 1.2e-5},
    {Region::subcooled, kT, Method::bicubic, Statistic::p99, 3.9e-3},
    {Region::twoPhase, kT, Method::bicubic, Statistic::p99, 2.1e-5},
    {Region::twoPhase, kV, Method::bicubic, Statistic::p99, 1.3e-7},
    {Region::nearSaturation, kT, Method::bicubic, Statistic::max, 0.048},
    {Region::nearSaturation, kV, Method::bicubic, Statistic::max, 9.6e-5},
    {Region::nearSaturation, kC, Method::bicubic, Statistic::max, 1.2e-4},
    {Region::abovePseudo, kT, Method::bicubic, Statistic::max, 0.01},
};

TEST(AccuracyBounds, EveryStateHasAnExactCounterpart) {
    EXPECT_EQ(evaluated().size(), std::size_t(kPerRow) * (R717::NPGEN - 1));
}

TEST(AccuracyBounds, HeadlineErrorsStayWithinTheirBounds) {
    const Table bilinear = tableOf(evaluated(), true);
    const Table bicubic = tableOf(evaluated(), false);
    for (const Bound& b : kBounds) {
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

// Maximum errors measured on this sample (K for T, relative for the
// others), bilinear then bicubic, rounded up by about a third.
struct MaximumBound {
    Phase phase;
    Property property;
    double bilinear, bicubic;
};

constexpr MaximumBound kMaximumBounds[] = {
    // measured       bilinear  bicubic
    {Phase::subcooled, kT, 0.017, 9.7e-3},          // 0.0127    7.24e-3
    {Phase::subcooled, kV, 1.65e-4, 9.6e-5},        // 1.24e-4   7.22e-5
    {Phase::subcooled, kH, 1.0e-3, 1.9e-4},         // 7.47e-4   1.43e-4
    {Phase::subcooled, kS, 1.4e-3, 8.4e-4},         // 1.06e-3   6.31e-4
    {Phase::subcooled, kCp, 4.0e-3, 2.6e-3},        // 3.02e-3   1.96e-3
    {Phase::subcooled, kMu, 6.1e-3, 5.2e-3},        // 4.55e-3   3.91e-3
    {Phase::subcooled, kLambda, 1.1e-4, 6.4e-5},    // 8.03e-5   4.76e-5
    {Phase::subcooled, kC, 9.0e-4, 8.1e-4},         // 6.73e-4   6.05e-4
    {Phase::twoPhase, kT, 3.3e-4, 1.8e-4},          // 2.45e-4   1.35e-4
    {Phase::twoPhase, kV, 4.0e-5, 2.1e-5},          // 2.99e-5   1.54e-5
    {Phase::twoPhase, kH, 1.75e-5, 1.0e-5},         // 1.30e-5   7.43e-6
    {Phase::twoPhase, kS, 1.35e-5, 7.8e-6},         // 1.01e-5   5.83e-6
    {Phase::twoPhase, kCp, 1.1e-3, 5.8e-4},         // 8.16e-4   4.37e-4
    {Phase::twoPhase, kMu, 5.5e-5, 3.2e-5},         // 4.16e-5   2.39e-5
    {Phase::twoPhase, kLambda, 2.7e-4, 1.6e-4},     // 2.01e-4   1.17e-4
    {Phase::twoPhase, kC, 1.6e-5, 8.2e-6},          // 1.20e-5   6.18e-6
    {Phase::superheated, kT, 0.076, 0.048},         // 0.0568    0.0361
    {Phase::superheated, kV, 6.1e-5, 3.4e-5},       // 4.58e-5   2.51e-5
    {Phase::superheated, kH, 3.0e-5, 1.25e-5},      // 2.25e-5   9.35e-6
    {Phase::superheated, kS, 1.8e-4, 1.1e-4},       // 1.37e-4   8.31e-5
    {Phase::superheated, kCp, 3.0e-3, 1.7e-3},      // 2.28e-3   1.27e-3
    {Phase::superheated, kMu, 5.5e-4, 3.5e-4},      // 4.11e-4   2.61e-4
    {Phase::superheated, kLambda, 0.123, 0.123},    // 0.0923    0.0918
    {Phase::superheated, kC, 2.0e-4, 1.2e-4},       // 1.48e-4   8.72e-5
    {Phase::abovePseudo, kT, 0.0101, 0.0101},       // 7.61e-3   7.61e-3
    {Phase::abovePseudo, kV, 4.5e-4, 4.5e-4},       // 3.36e-4   3.36e-4
    {Phase::abovePseudo, kH, 5.4e-7, 5.8e-7},       // 4.03e-7   4.37e-7
    {Phase::abovePseudo, kS, 7.7e-5, 4.7e-5},       // 5.79e-5   3.50e-5
    {Phase::abovePseudo, kCp, 0.0112, 0.0112},      // 8.44e-3   8.44e-3
    {Phase::abovePseudo, kMu, 8.7e-4, 8.7e-4},      // 6.52e-4   6.52e-4
    {Phase::abovePseudo, kLambda, 0.34, 0.27},      // 0.257     0.204
    {Phase::abovePseudo, kC, 9.0e-4, 9.0e-4},       // 6.75e-4   6.75e-4
};

TEST(AccuracyBounds, BicubicIsAtLeastAsAccurateAsBilinearInEveryPhase) {
    const PhaseMaxima m = phaseMaxima(evaluated());
    for (int g = 0; g < kPhases; ++g)
        for (int k = 0; k < kProperties; ++k) {
            const double rounding = k == kT ? kStoredRoundingT : kStoredRounding;
            EXPECT_LE(m.bicubic[g][k], m.bilinear[g][k] + rounding)
                << kPropertyNames[k] << " in " << kPhaseNames[g] << ": bicubic "
                << m.bicubic[g][k] << ", bilinear " << m.bilinear[g][k];
        }
}

TEST(AccuracyBounds, MaximumErrorsByPhaseStayWithinTheirBounds) {
    const PhaseMaxima m = phaseMaxima(evaluated());
    for (const MaximumBound& b : kMaximumBounds) {
        const int g = int(b.phase), k = b.property;
        EXPECT_LE(m.bilinear[g][k], b.bilinear) << kPropertyNames[k] << " in " << kPhaseNames[g];
        EXPECT_LE(m.bicubic[g][k], b.bicubic) << kPropertyNames[k] << " in " << kPhaseNames[g];
    }
}

}  // namespace
