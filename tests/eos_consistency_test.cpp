// Internal consistency of the equations of state (each test runs over both
// models): analytic derivatives of alpha against difference quotients,
// thermodynamic identities, the solvers as inverses of the property
// formulas; and the piecewise conductivity of the 1984 model.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "eos/ammonia.hpp"

namespace {

using eos::HelmholtzDerivatives;

struct ReducedPoint {
    double delta, tau;
};

// Liquid, vapour, near-critical and hot dilute points.
constexpr ReducedPoint kPoints[] = {
    {3.2, 2.0}, {0.002, 1.8}, {1.0, 1.0}, {1.2, 1.01}, {0.7, 0.58}, {2.5, 0.6}, {0.05, 0.9},
};

// Fourth-order central difference of f at x with a relative step: the
// narrow Gaussian terms of the 2023 model (beta near 1000) curve too fast for
// a second-order quotient near the critical point.
double derivative(const std::function<double(double)>& f, double x, double step = 1e-5) {
    const double h = step * x;
    return (8.0 * (f(x + h) - f(x - h)) - (f(x + 2.0 * h) - f(x - 2.0 * h))) / (12.0 * h);
}

void expect_derivatives(const std::function<HelmholtzDerivatives(double, double)>& part,
                        const char* name) {
    for (const ReducedPoint& pt : kPoints) {
        const HelmholtzDerivatives a = part(pt.delta, pt.tau);
        const auto at_delta = [&](auto field) {
            return [&, field](double d) { return part(d, pt.tau).*field; };
        };
        const auto at_tau = [&](auto field) {
            return [&, field](double t) { return part(pt.delta, t).*field; };
        };
        const struct {
            double analytic, numeric;
            const char* what;
        } cases[] = {
            {a.a_d, derivative(at_delta(&HelmholtzDerivatives::a), pt.delta), "a_d"},
            {a.a_dd, derivative(at_delta(&HelmholtzDerivatives::a_d), pt.delta), "a_dd"},
            {a.a_t, derivative(at_tau(&HelmholtzDerivatives::a), pt.tau), "a_t"},
            {a.a_tt, derivative(at_tau(&HelmholtzDerivatives::a_t), pt.tau), "a_tt"},
            {a.a_dt, derivative(at_tau(&HelmholtzDerivatives::a_d), pt.tau), "a_dt"},
        };
        for (const auto& c : cases)
            EXPECT_NEAR(c.analytic, c.numeric, 1e-7 * (1.0 + std::fabs(c.numeric)))
                << name << " " << c.what << " at delta=" << pt.delta << " tau=" << pt.tau;
    }
}

struct TillnerRoth1993 {
    static const eos::TillnerRoth& model() { return eos::ammonia(); }
};
struct Gao2023 {
    static const eos::Gao2023& model() { return eos::gao2023(); }
};

template <class Set>
class EosConsistency : public ::testing::Test {};
using Models = ::testing::Types<TillnerRoth1993, Gao2023>;
TYPED_TEST_SUITE(EosConsistency, Models);

TYPED_TEST(EosConsistency, ResidualDerivativesMatchDifferenceQuotients) {
    expect_derivatives([](double d, double t) { return TypeParam::model().residual(d, t); },
                       "residual");
}

TYPED_TEST(EosConsistency, IdealDerivativesMatchDifferenceQuotients) {
    expect_derivatives([](double d, double t) { return TypeParam::model().ideal(d, t); }, "ideal");
}

struct StatePoint {
    double T, rho;
};

constexpr StatePoint kStates[] = {
    {200.0, 720.0}, {250.0, 0.5}, {300.0, 600.0}, {380.0, 67.0}, {404.0, 320.0}, {406.0, 225.0}, {420.0, 150.0},
    {600.0, 50.0},  {1000.0, 5.0},
};

// cp = (dh/dT)_p and s, h, p from one Helmholtz energy: check them against
// difference quotients along an isobar.
TYPED_TEST(EosConsistency, HeatCapacityIsTheIsobaricSlopeOfEnthalpy) {
    const auto& m = TypeParam::model();
    for (const StatePoint& sp : kStates) {
        const eos::ThermoState st = eos::thermo_state(m, sp.T, sp.rho);
        const auto h_on_isobar = [&](double T) {
            const std::optional<double> rho = eos::density_at_Tp(m, T, st.p, sp.rho);
            return rho ? eos::thermo_state(m, T, *rho).h : NAN;
        };
        // A small step: near the critical point cp varies by percent per kelvin.
        EXPECT_NEAR(derivative(h_on_isobar, sp.T, 1e-7), st.cp, 1e-5 * st.cp) << "T=" << sp.T;
        const auto s_on_isobar = [&](double T) {
            const std::optional<double> rho = eos::density_at_Tp(m, T, st.p, sp.rho);
            return rho ? eos::thermo_state(m, T, *rho).s : NAN;
        };
        EXPECT_NEAR(derivative(s_on_isobar, sp.T, 1e-7) * sp.T, st.cp, 1e-5 * st.cp) << "T=" << sp.T;
    }
}

TYPED_TEST(EosConsistency, DensityAndPhSolversInvertThePropertyFormulas) {
    const auto& m = TypeParam::model();
    for (const StatePoint& sp : kStates) {
        const eos::ThermoState st = eos::thermo_state(m, sp.T, sp.rho);
        const std::optional<double> rho = eos::density_at_Tp(m, sp.T, st.p, sp.rho * 1.01);
        ASSERT_TRUE(rho) << "T=" << sp.T;
        EXPECT_NEAR(*rho, sp.rho, 1e-9 * sp.rho);
        // Start the (p, h) solver half a kelvin off.
        const std::optional<eos::ThermoState> back =
            eos::state_at_ph(m, st.p, st.h, sp.T + 0.5, sp.rho, 0.0, 1e4);
        ASSERT_TRUE(back) << "T=" << sp.T;
        EXPECT_NEAR(back->T, sp.T, 1e-8 * sp.T);
        EXPECT_NEAR(back->rho, sp.rho, 1e-7 * sp.rho);
    }
}

TYPED_TEST(EosConsistency, SaturationAtPressureInvertsSaturationAtTemperature) {
    const auto& m = TypeParam::model();
    for (double T : {195.5, 225.0, 300.0, 380.0, 400.0, 403.5, 405.0}) {
        const std::optional<eos::Saturation> at_T = eos::saturation_at_T(m, T);
        ASSERT_TRUE(at_T) << "T=" << T;
        const std::optional<eos::Saturation> at_p = eos::saturation_at_p(m, at_T->p);
        ASSERT_TRUE(at_p) << "T=" << T;
        EXPECT_NEAR(at_p->T, T, 1e-8 * T);
        EXPECT_NEAR(at_p->rho_liquid, at_T->rho_liquid, 1e-6 * at_T->rho_liquid);
        EXPECT_NEAR(at_p->rho_vapour, at_T->rho_vapour, 1e-6 * at_T->rho_vapour);
        // Equal pressure and equal Gibbs energy of the two phases.
        const eos::ThermoState L = eos::thermo_state(m, T, at_T->rho_liquid);
        const eos::ThermoState V = eos::thermo_state(m, T, at_T->rho_vapour);
        EXPECT_NEAR(L.p, V.p, 1e-9 * V.p);
        EXPECT_NEAR(L.g, V.g, 1e-9 * std::fabs(V.h - L.h));
    }
}

TYPED_TEST(EosConsistency, SaturationSolversRejectSupercriticalInput) {
    EXPECT_FALSE(eos::saturation_at_T(TypeParam::model(), 420.0));
    EXPECT_FALSE(eos::saturation_at_p(TypeParam::model(), 12e6));
}

// The critical term switches formula at 0.6 rho_c; both branches meet there.
TEST(TufeuConductivity, EnhancementIsContinuousAndPositive) {
    constexpr double kSwitchDensity = 0.6 * 235.0;
    for (double T : {300.0, 390.0, 404.0, 407.0, 450.0}) {
        const double below = eos::conductivity_critical_enhancement(T, kSwitchDensity * (1 - 1e-12));
        const double at = eos::conductivity_critical_enhancement(T, kSwitchDensity);
        EXPECT_NEAR(below, at, 1e-9 * at) << "T=" << T;
        for (double rho : {0.1, 50.0, 225.0, 400.0, 700.0})
            EXPECT_GE(eos::conductivity_critical_enhancement(T, rho), 0.0) << T << " " << rho;
    }
    // Without the critical term the conductivity at PSEUDO would be far low.
    const std::optional<eos::Saturation> sat = eos::saturation_at_p(eos::ammonia(), 10265252.9513394);
    ASSERT_TRUE(sat);
    const double full = eos::thermal_conductivity(sat->T, sat->rho_vapour);
    EXPECT_LT(eos::conductivity_background(sat->T, sat->rho_vapour), 0.75 * full);
}

}  // namespace
