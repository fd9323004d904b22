// The critical enhancement of the 1984 conductivity across the critical
// isotherm: along five vapour isobars it reproduces an independent
// implementation of the published model outside the bridge, and inside it
// follows the straight line between that implementation's smooth values at
// 404.4 and 406.5 K instead of dipping and diverging; the bridge joins the
// published term with a continuous value and stays positive at every density.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "eos/ammonia.hpp"
#include "tests/check_tables.hpp"

namespace {

using check_tables::number;
using check_tables::Row;

constexpr double kLineStart = 404.4, kLineEnd = 406.5;  // K
constexpr double kLineTolerance = 0.08;                 // relative

std::vector<Row> isobars() { return check_tables::load("tufeu_critical_isotherm.tsv", "isobars"); }

bool inside_bridge(double T) {
    return T > eos::kConductivityBridgeLow && T < eos::kConductivityBridgeHigh;
}

// The densities are printed to nine digits; near the critical pressure
// their last digit moves the conductivity by up to about 3e-9 of itself.
TEST(ConductivityBridge, OutsideTheBridgeThePublishedModelIsReproduced) {
    constexpr double kDensityRounding = 1e-8;  // relative
    int outside = 0;
    for (const Row& r : isobars()) {
        const double T = number(r, "T_K");
        if (inside_bridge(T)) continue;
        ++outside;
        const double expected = number(r, "lambda_W_mK");
        EXPECT_NEAR(eos::thermal_conductivity(T, number(r, "rho_kg_m3")), expected,
                    std::max(check_tables::half_unit(r.at("lambda_W_mK")), kDensityRounding * expected))
            << "p=" << r.at("p_Pa") << " T=" << r.at("T_K");
    }
    EXPECT_EQ(outside, 25);  // 400, 403, 406.5, 408 and 412 K
}

// Every state of the reference inside the bridge, and a fine sweep along
// each isobar with the model's own densities.
TEST(ConductivityBridge, InsideTheBridgeTheConductivityFollowsTheSmoothCourse) {
    struct Line {
        double start = NAN, end = NAN;
        double at(double T) const { return start + (end - start) * (T - kLineStart) / (kLineEnd - kLineStart); }
    };
    std::map<double, Line> lines;
    std::map<double, double> vapour_density_at_start;
    for (const Row& r : isobars()) {
        const double p = number(r, "p_Pa"), T = number(r, "T_K");
        if (T == kLineStart) {
            lines[p].start = number(r, "lambda_W_mK");
            vapour_density_at_start[p] = number(r, "rho_kg_m3");
        }
        if (T == kLineEnd) lines[p].end = number(r, "lambda_W_mK");
    }
    ASSERT_EQ(lines.size(), 5u);
    for (const Row& r : isobars()) {
        const double p = number(r, "p_Pa"), T = number(r, "T_K");
        if (!inside_bridge(T)) continue;
        const double lambda = eos::thermal_conductivity(T, number(r, "rho_kg_m3"));
        EXPECT_NEAR(lambda, lines[p].at(T), kLineTolerance * lines[p].at(T)) << "p=" << p << " T=" << T;
    }
    for (const auto& [p, line] : lines) {
        double rho = vapour_density_at_start[p];
        for (double T = kLineStart; T <= kLineEnd; T += 0.01) {
            const std::optional<double> r = eos::density_at_Tp(eos::ammonia(), T, p, rho);
            ASSERT_TRUE(r) << p << " " << T;
            rho = *r;
            const double lambda = eos::thermal_conductivity(T, rho);
            ASSERT_TRUE(std::isfinite(lambda)) << p << " " << T;
            EXPECT_NEAR(lambda, line.at(T), kLineTolerance * line.at(T)) << "p=" << p << " T=" << T;
        }
    }
}

// Continuous at both ends of the bridge and on the isotherm itself, positive
// at every density, the centre density included.
TEST(ConductivityBridge, JoinsThePublishedTermAndStaysPositive) {
    for (double rho : {1.0, 50.0, 141.0, 180.0, 225.6, 270.0, 400.0, 650.0}) {
        for (double T : {eos::kConductivityBridgeLow, eos::kConductivityBridgeHigh}) {
            const double published = eos::conductivity_critical_enhancement_published(T, rho);
            for (double side : {std::nextafter(T, 0.0), std::nextafter(T, 1e4)})
                EXPECT_NEAR(eos::conductivity_critical_enhancement(side, rho), published, 1e-9 * published)
                    << "rho=" << rho << " T=" << side;
        }
        for (double T = eos::kConductivityBridgeLow; T <= eos::kConductivityBridgeHigh; T += 0.05) {
            const double e = eos::conductivity_critical_enhancement(T, rho);
            EXPECT_TRUE(std::isfinite(e) && e > 0.0) << "rho=" << rho << " T=" << T;
        }
        EXPECT_TRUE(std::isfinite(eos::thermal_conductivity(405.4, rho))) << rho;
    }
}

}  // namespace
