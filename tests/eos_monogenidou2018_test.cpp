// The Monogenidou et al. (2018) viscosity and thermal conductivity with the
// Gao et al. (2023) equation of state: the papers' check values and an
// independent evaluation (term by term, along the saturation line, on a
// (T, p) grid), held to the digits printed; no spike of the critical
// enhancement across the critical isotherm; a sound continuation beyond
// the correlations' ranges; the surface tension of the set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "eos/ammonia.hpp"
#include "tests/check_tables.hpp"

namespace {

using check_tables::half_unit;
using check_tables::number;
using check_tables::Row;

constexpr const char* kFile = "monogenidou2018_check.tsv";
constexpr double kMicro = 1e6;  // Pa s to uPa s
constexpr double kMilli = 1e3;  // W/(m K) to mW/(m K)

void expect_printed(double actual, const Row& r, const std::string& column, const std::string& where,
                    double relative = 0.0, double absolute = 0.0) {
    const double expected = number(r, column);
    const double tolerance = std::max({half_unit(r.at(column)), relative * std::fabs(expected), absolute});
    EXPECT_NEAR(actual, expected, tolerance)
        << where << " " << column << " printed " << r.at(column);
}

double quantity(const std::string& name, double T, double rho) {
    if (name == "eta_uPa_s") return eos::monogenidou_viscosity(T, rho) * kMicro;
    if (name == "lambda_mW_mK") return eos::monogenidou_conductivity(T, rho) * kMilli;
    if (name == "dlambda_c_mW_mK")
        return eos::monogenidou_conductivity_critical_enhancement(T, rho) * kMilli;
    return NAN;
}

// The papers' program used older constants (Boltzmann, gas constant,
// critical pressure); they move its conductivity at 390 K and 415 kg/m3 in
// the last printed digits, by up to 2.8e-8 of the total and 7e-7 of the
// enhancement. Every other published value is reproduced to its last digit,
// and every independently computed one to all ten.
TEST(Monogenidou2018, PublishedValuesAreReproduced) {
    const std::vector<Row> rows = check_tables::load(kFile, "published");
    ASSERT_EQ(rows.size(), 7u);
    for (const Row& r : rows) {
        const double T = number(r, "T_K");
        double rho = number(r, "rho_kg_m3");
        if (r.at("source").rfind("published saturated", 0) == 0) {
            const std::optional<eos::Saturation> sat = eos::saturation_at_T(eos::gao2023(), T);
            ASSERT_TRUE(sat);
            rho = sat->rho_liquid;
        }
        const std::string& q = r.at("quantity");
        const double value = quantity(q, T, rho);
        const std::string where = r.at("source") + " T=" + r.at("T_K") + " rho=" + r.at("rho_kg_m3");
        const bool older_constants = T == 390.0 && rho > 0.0;
        expect_printed(value, r, "published", where,
                       older_constants ? (q == "lambda_mW_mK" ? 1e-7 : 1e-6) : 0.0);
        expect_printed(value, r, "own", where);
    }
}

TEST(Monogenidou2018, EveryTermMatchesAnIndependentEvaluation) {
    const std::vector<Row> rows = check_tables::load(kFile, "components");
    ASSERT_EQ(rows.size(), 12u);
    for (const Row& r : rows) {
        const double T = number(r, "T_K"), rho = number(r, "rho_kg_m3");
        const eos::ThermoState st = eos::thermo_state(eos::gao2023(), T, rho);
        const std::string where = "T=" + r.at("T_K") + " rho=" + r.at("rho_kg_m3");
        const struct {
            const char* column;
            double actual;
        } cases[] = {
            {"eta0", eos::monogenidou_viscosity_dilute_gas(T) * kMicro},
            {"eta", eos::monogenidou_viscosity(T, rho) * kMicro},
            {"lambda0", eos::monogenidou_conductivity_dilute_gas(T) * kMilli},
            {"dlambda_b", eos::monogenidou_conductivity_background(T, rho) * kMilli},
            {"dlambda_c", eos::monogenidou_conductivity_critical_enhancement(T, rho) * kMilli},
            {"lambda", eos::monogenidou_conductivity(T, rho) * kMilli},
            {"cp_J_kgK", st.cp},
            {"cv_J_kgK", st.cv},
        };
        for (const auto& c : cases) expect_printed(c.actual, r, c.column, where);
    }
}

TEST(Monogenidou2018, SaturatedStatesMatchAnIndependentEvaluation) {
    const std::vector<Row> rows = check_tables::load(kFile, "saturation");
    ASSERT_EQ(rows.size(), 14u);
    for (const Row& r : rows) {
        const double T = number(r, "T_K");
        const std::optional<eos::Saturation> sat = eos::saturation_at_T(eos::gao2023(), T);
        ASSERT_TRUE(sat) << T;
        const std::string where = "T=" + r.at("T_K");
        const struct {
            const char* column;
            double actual;
        } cases[] = {
            {"eta_l", eos::monogenidou_viscosity(T, sat->rho_liquid) * kMicro},
            {"eta_v", eos::monogenidou_viscosity(T, sat->rho_vapour) * kMicro},
            {"lambda_l", eos::monogenidou_conductivity(T, sat->rho_liquid) * kMilli},
            {"lambda_v", eos::monogenidou_conductivity(T, sat->rho_vapour) * kMilli},
            {"dlambda_c_l", eos::monogenidou_conductivity_critical_enhancement(T, sat->rho_liquid) * kMilli},
            {"dlambda_c_v", eos::monogenidou_conductivity_critical_enhancement(T, sat->rho_vapour) * kMilli},
            {"sigma_mN_m", eos::surface_tension_gao2023(T) * kMilli},
        };
        for (const auto& c : cases) expect_printed(c.actual, r, c.column, where);
    }
}

TEST(Monogenidou2018, StatesAtTemperatureAndPressureMatchAnIndependentEvaluation) {
    constexpr double kThinGasNoise = 1e-12;
    const std::vector<Row> rows = check_tables::load(kFile, "pT_grid");
    ASSERT_EQ(rows.size(), 27u);
    for (const Row& r : rows) {
        const double T = number(r, "T_K"), p = number(r, "p_Pa");
        const std::optional<double> rho =
            eos::density_at_Tp(eos::gao2023(), T, p, number(r, "rho_kg_m3") * 1.001);
        const std::string where = "T=" + r.at("T_K") + " p=" + r.at("p_Pa");
        ASSERT_TRUE(rho) << where;
        expect_printed(*rho, r, "rho_kg_m3", where);
        expect_printed(eos::monogenidou_viscosity(T, *rho) * kMicro, r, "eta", where);
        const double lambda = eos::monogenidou_conductivity(T, *rho) * kMilli;
        expect_printed(lambda, r, "lambda", where);
        // In thin gas the enhancement is a difference of two nearly equal
        // susceptibilities: its last digits are rounding noise, far below
        // those of the conductivity.
        expect_printed(eos::monogenidou_conductivity_critical_enhancement(T, *rho) * kMilli, r,
                       "dlambda_c", where, 0.0, kThinGasNoise * lambda);
    }
}

// The fault of the 1984 conductivity: its enhancement diverges on the
// critical isotherm at every density. Here, along isobars through the
// critical temperature and along the critical isotherm itself, the
// conductivity stays finite and each value lies close to the mean of its
// neighbours.
TEST(Monogenidou2018, ConductivityHasNoSpikeAtTheCriticalTemperature) {
    const eos::Gao2023& m = eos::gao2023();
    constexpr double kStep = 0.01;         // K
    constexpr double kSmoothness = 2e-3;   // of the value, for a kelvin-wide sweep
    for (double p : {4e6, 6.736e6, 9e6, 10.5e6}) {
        std::optional<double> rho = m.rho_vapour_estimate(400.0);
        for (double T = 404.0; T <= 407.0; T += kStep) {
            rho = eos::density_at_Tp(m, T, p, *rho);
            ASSERT_TRUE(rho) << p << " " << T;
            const std::optional<double> below = eos::density_at_Tp(m, T - kStep, p, *rho);
            const std::optional<double> above = eos::density_at_Tp(m, T + kStep, p, *rho);
            ASSERT_TRUE(below && above);
            const double here = eos::monogenidou_conductivity(T, *rho);
            const double mean = 0.5 * (eos::monogenidou_conductivity(T - kStep, *below) +
                                       eos::monogenidou_conductivity(T + kStep, *above));
            ASSERT_TRUE(std::isfinite(here)) << p << " " << T;
            EXPECT_NEAR(here, mean, kSmoothness * here) << "p=" << p << " T=" << T;
        }
    }
    const double Tc = m.Tc;
    for (double rho = 20.0; rho <= 700.0; rho += 5.0) {
        if (std::fabs(rho - m.rhoc) < 30.0) continue;  // the critical point itself
        const double here = eos::monogenidou_conductivity(Tc, rho);
        const double mean = 0.5 * (eos::monogenidou_conductivity(Tc, rho - 1.0) +
                                   eos::monogenidou_conductivity(Tc, rho + 1.0));
        ASSERT_TRUE(std::isfinite(here) && here > 0.0) << rho;
        EXPECT_NEAR(here, mean, 1e-2 * here) << "rho=" << rho;
    }
}

// Beyond the ranges (viscosity 725 K, conductivity 680 K) up to past the
// hottest tabulated states: positive, rising with temperature at gas
// densities, the dilute-gas viscosity with the logarithmic slope of a
// dilute gas, and the conductivity of the size of ammonia's.
TEST(Monogenidou2018, ContinuesSoundlyBeyondTheFittedRange) {
    for (double rho : {0.5, 5.0, 20.0, 60.0}) {
        double eta_before = eos::monogenidou_viscosity(650.0, rho);
        double lambda_before = eos::monogenidou_conductivity(650.0, rho);
        for (double T = 660.0; T <= 1400.0; T += 10.0) {
            const double eta = eos::monogenidou_viscosity(T, rho);
            const double lambda = eos::monogenidou_conductivity(T, rho);
            ASSERT_GT(eta, eta_before) << rho << " " << T;
            ASSERT_GT(lambda, lambda_before) << rho << " " << T;
            EXPECT_GT(eos::monogenidou_conductivity_background(T, rho), 0.0) << rho << " " << T;
            eta_before = eta;
            lambda_before = lambda;
        }
    }
    for (double T = 700.0; T <= 1400.0; T += 50.0) {
        const double slope = std::log(eos::monogenidou_viscosity_dilute_gas(T * 1.01) /
                                      eos::monogenidou_viscosity_dilute_gas(T)) /
                             std::log(1.01);
        EXPECT_GT(slope, 0.6) << T;
        EXPECT_LT(slope, 1.0) << T;
    }
    const struct {
        double T, low, high;  // K, W/(m K)
    } sizes[] = {{900.0, 0.09, 0.14}, {1100.0, 0.12, 0.19}, {1250.0, 0.14, 0.23}};
    for (const auto& c : sizes) {
        EXPECT_GT(eos::monogenidou_conductivity_dilute_gas(c.T), c.low) << c.T;
        EXPECT_LT(eos::monogenidou_conductivity_dilute_gas(c.T), c.high) << c.T;
    }
}

// The published correlation with its own critical temperature, 405.4 K: it
// reaches zero there, below the 405.56 K of the equation of state, and
// stays zero up to it.
TEST(Monogenidou2018, SurfaceTensionVanishesAtItsOwnCriticalTemperature) {
    EXPECT_EQ(eos::surface_tension_gao2023(300.0), eos::surface_tension(300.0));
    EXPECT_GT(eos::surface_tension_gao2023(405.39), 0.0);
    for (double T : {405.4, 405.5, 405.56}) EXPECT_EQ(eos::surface_tension_gao2023(T), 0.0) << T;
}

}  // namespace
