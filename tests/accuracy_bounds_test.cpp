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
    {Region::superheated, kT, Method::bicubic, Statistic::p99, 3.2e-3},
    {Region::superheated, kT, Method::bicubic, Statistic::max, 0.09},
    {Region::subcooled, kT, Method::bicubic, Statistic::p99, 3.9e-3},
    {Region::twoPhase, kT, Method::bicubic, Statistic::p99, 2.1e-5},
    {Region::twoPhase, kV, Method::bicubic, Statistic::p99, 1.3e-7},
    {Region::nearSaturation, kV, Method::bicubic, Statistic::max, 8.5e-3},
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

}  // namespace
