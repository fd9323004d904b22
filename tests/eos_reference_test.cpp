// The equation of state and the transport models against independently
// computed states of the published ammonia models (tests/data), and the
// reference state of enthalpy and entropy.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <r717/fluid_r717.hpp>

#include "eos/ammonia.hpp"

namespace {

using RefrigerantProperties::R717;

constexpr double kRelativeTolerance = 1e-6;
constexpr double kAbsoluteTolerance = 1e-3;  // J/kg or J/(kg K) for values near zero

// One line of reference_states.tsv: kind, T, rho, p, h, s, cv, cp, w, mu,
// lambda, sigma ("-" for single-phase states).
struct ReferenceState {
    std::string kind;
    double T, rho, p, h, s, cv, cp, w, mu, lambda;
    std::string sigma;
};

std::vector<ReferenceState> load_reference_states() {
    std::ifstream in(std::string(R717_TEST_DATA_DIR) + "/reference_states.tsv");
    std::vector<ReferenceState> states;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("kind", 0) == 0) continue;
        std::istringstream fields(line);
        ReferenceState r;
        fields >> r.kind >> r.T >> r.rho >> r.p >> r.h >> r.s >> r.cv >> r.cp >> r.w >> r.mu >>
            r.lambda >> r.sigma;
        if (fields) states.push_back(r);
    }
    return states;
}

void expect_close(double actual, double expected, const std::string& what) {
    const double tol = std::max(kRelativeTolerance * std::fabs(expected), kAbsoluteTolerance *
                                (std::fabs(expected) < 1.0 ? 1.0 : 0.0));
    EXPECT_NEAR(actual, expected, tol) << what;
}

TEST(EosReference, EveryReferenceStateIsReproduced) {
    const std::vector<ReferenceState> states = load_reference_states();
    ASSERT_EQ(states.size(), 107u);  // 40 saturated, 67 single-phase
    for (const ReferenceState& r : states) {
        const std::string where = r.kind + " T=" + std::to_string(r.T) + " rho=" + std::to_string(r.rho);
        double rho = r.rho;
        if (r.kind != "single") {
            const std::optional<eos::Saturation> sat = eos::saturation_at_T(eos::ammonia(), r.T);
            ASSERT_TRUE(sat) << where;
            rho = r.kind == "sat_liquid" ? sat->rho_liquid : sat->rho_vapour;
            expect_close(rho, r.rho, where + " rho");
            expect_close(sat->p, r.p, where + " p_sat");
            expect_close(eos::surface_tension(r.T), std::stod(r.sigma), where + " sigma");
        }
        const eos::FullState st = eos::full_state(r.T, rho);
        // The states are the published models'; across the critical
        // isotherm (the saturated states at 405 K, 11.26 MPa, above the
        // tables) the conductivity bridges the published enhancement, which
        // is checked there instead.
        const bool bridged = r.T > eos::kConductivityBridgeLow && r.T < eos::kConductivityBridgeHigh;
        const double published_lambda =
            bridged ? eos::conductivity_background(r.T, rho) +
                          eos::conductivity_critical_enhancement_published(r.T, rho)
                    : st.lambda;
        const struct {
            double actual, expected;
            const char* name;
        } cases[] = {
            {st.thermo.p, r.p, "p"},   {st.thermo.h, r.h, "h"},   {st.thermo.s, r.s, "s"},
            {st.thermo.cv, r.cv, "cv"}, {st.thermo.cp, r.cp, "cp"}, {st.thermo.w, r.w, "w"},
            {st.mu, r.mu, "mu"},       {published_lambda, r.lambda, "lambda"},
        };
        for (const auto& c : cases) expect_close(c.actual, c.expected, where + " " + c.name);
    }
}

TEST(EosReference, SaturatedLiquidAt233KIsTheZeroOfEnthalpyAndEntropy) {
    const std::optional<eos::Saturation> sat = eos::saturation_at_T(eos::ammonia(), 233.15);
    ASSERT_TRUE(sat);
    const eos::ThermoState L = eos::thermo_state(eos::ammonia(), 233.15, sat->rho_liquid);
    EXPECT_NEAR(L.h, 0.0, 1e-6);
    EXPECT_NEAR(L.s, 0.0, 1e-9);
}

// The fixed enthalpies above PSEUDO are the model's own saturated enthalpies
// at PSEUDO: proof of the reference state.
TEST(EosReference, SaturationAtPseudoMatchesTheFixedEnthalpies) {
    const std::optional<eos::Saturation> sat = eos::saturation_at_p(eos::ammonia(), R717::PSEUDO);
    ASSERT_TRUE(sat);
    EXPECT_NEAR(sat->p, R717::PSEUDO, 1e-6 * R717::PSEUDO);
    EXPECT_NEAR(sat->T, 399.7843, 5e-5);
    const eos::ThermoState L = eos::thermo_state(eos::ammonia(), sat->T, sat->rho_liquid);
    const eos::ThermoState V = eos::thermo_state(eos::ammonia(), sat->T, sat->rho_vapour);
    EXPECT_NEAR(L.h, R717::HLPSEUDO, 1.0);
    EXPECT_NEAR(V.h, R717::HVPSEUDO, 1.0);
}

}  // namespace
