// The dilute-gas thermal conductivity beyond its fit: the published fit
// unchanged up to the switch, a smooth join there and at the end of the
// handover, and a conductivity that keeps rising with temperature at a
// physical size.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "eos/ammonia.hpp"

namespace {

using Conductivity = std::function<double(double)>;

constexpr double kStep = 1e-3;  // K, for the one-sided slopes

// Second-order one-sided slopes: from the left only points at or below T,
// from the right only points at or above it.
double left_slope(const Conductivity& f, double T) {
    return (3.0 * f(T) - 4.0 * f(T - kStep) + f(T - 2.0 * kStep)) / (2.0 * kStep);
}
double right_slope(const Conductivity& f, double T) {
    return (-3.0 * f(T) + 4.0 * f(T + kStep) - f(T + 2.0 * kStep)) / (2.0 * kStep);
}

TEST(ConductivityContinuation, FitIsUnchangedUpToTheSwitch) {
    for (double T = 200.0; T <= eos::kConductivityFitLimit; T += 0.5)
        EXPECT_EQ(eos::conductivity_dilute_gas(T), eos::conductivity_dilute_gas_fit(T)) << T;
}

// Left of each join the function that holds below it, right of it the
// continuation; the continuation itself is evaluated just past the switch so
// that its own branch is the one tested.
TEST(ConductivityContinuation, JoinsWithContinuousValueAndSlope) {
    const Conductivity fit = eos::conductivity_dilute_gas_fit;
    const Conductivity continued = eos::conductivity_dilute_gas;
    const struct {
        const char* name;
        double T;
        Conductivity below;
    } joins[] = {{"switch", eos::kConductivityFitLimit, fit},
                 {"end of the handover", eos::kConductivityEuckenFrom, continued}};
    for (const auto& j : joins) {
        const double just_past = std::nextafter(j.T, 2.0 * j.T);
        const double value = j.below(j.T);
        EXPECT_NEAR(continued(just_past), value, 1e-9 * value) << j.name;
        const double slope = left_slope(j.below, j.T);
        EXPECT_GT(slope, 0.0) << j.name;
        EXPECT_NEAR(right_slope(continued, just_past), slope, 1e-6 * slope) << j.name;
    }
}

TEST(ConductivityContinuation, RisesWithTemperatureBeyondTheFit) {
    double previous = eos::conductivity_dilute_gas(eos::kConductivityFitLimit);
    for (double T = eos::kConductivityFitLimit + 1.0; T <= 1500.0; T += 1.0) {
        const double lambda = eos::conductivity_dilute_gas(T);
        ASSERT_GT(lambda, previous) << T;
        previous = lambda;
    }
}

// Of the size of ammonia's measured dilute-gas conductivity (about 0.15
// W/(m K) near 1100 K), where the fit alone would be negative.
TEST(ConductivityContinuation, HasAPhysicalSizeWhereTheFitFails) {
    const struct {
        double T, low, high;  // K, W/(m K)
    } cases[] = {{900.0, 0.09, 0.14}, {1100.0, 0.12, 0.19}, {1250.0, 0.14, 0.23}};
    for (const auto& c : cases) {
        const double lambda = eos::conductivity_dilute_gas(c.T);
        EXPECT_GT(lambda, c.low) << c.T;
        EXPECT_LT(lambda, c.high) << c.T;
    }
    EXPECT_LT(eos::conductivity_dilute_gas_fit(1100.0), 0.0);  // the fault being mended
}

// The whole conductivity of a thin hot vapour carries the continuation: at
// fixed low density it rises with temperature across the handover.
TEST(ConductivityContinuation, ThinVapourConductivityRisesAcrossTheHandover) {
    for (double rho : {0.5, 5.0, 20.0}) {
        double previous = eos::thermal_conductivity(650.0, rho);
        for (double T = 660.0; T <= 1300.0; T += 10.0) {
            const double lambda = eos::thermal_conductivity(T, rho);
            ASSERT_GT(lambda, previous) << "rho " << rho << " T " << T;
            previous = lambda;
        }
    }
}

}  // namespace
