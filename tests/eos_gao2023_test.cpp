// The Gao et al. (2023) equation of state against its published check
// values (the paper's Table 7, in its own reference state) and against an
// independent evaluation in this project's reference state, held to every
// digit printed; the reference state itself.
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

constexpr const char* kFile = "gao2023_check.tsv";

// The independent evaluation prints twelve or more digits; where a formula
// cancels (cp at the critical point, the pressure of the dense phase in
// equilibrium, second delta derivatives of thin vapour) the last of them is
// rounding noise of either evaluation, so those tables are held to the
// printed digits or to this relative bound, whichever is wider.
constexpr double kRoundingFloor = 2e-10;

struct Check {
    const char* column;
    double actual;
};

void expect_digits(const Row& r, std::initializer_list<Check> checks, const std::string& where,
                   double floor = 0.0) {
    for (const Check& c : checks) {
        const std::string& printed = r.at(c.column);
        const double expected = number(r, c.column);
        EXPECT_NEAR(c.actual, expected, std::max(half_unit(printed), floor * std::fabs(expected)))
            << where << " " << c.column << " printed " << printed;
    }
}

// The paper's values are molar and in its own reference state: the
// published model without this project's shift.
TEST(Gao2023, PaperTable7IsReproducedToEveryPrintedDigit) {
    const eos::Gao2023 published;
    const double M = published.M;
    const std::vector<Row> rows = check_tables::load(kFile, "T7");
    ASSERT_EQ(rows.size(), 17u);
    for (const Row& r : rows) {
        const double T = number(r, "T_K");
        const double rho_molar = number(r, "rho_mol_dm3") * 1e3;
        // The ideal-gas row: a density so low that the residual part is far
        // below the printed digits (the formulas need delta > 0).
        const double rho = rho_molar > 0.0 ? rho_molar * M : 1e-12;
        const eos::ThermoState st = eos::thermo_state(published, T, rho);
        const std::string where = "T=" + r.at("T_K") + " rho=" + r.at("rho_mol_dm3");
        expect_digits(r,
                      {{"p_MPa_paper", st.p * 1e-6},
                       {"cv_paper", st.cv * M},
                       {"cp_paper", st.cp * M},
                       {"w_paper", st.w},
                       {"h_kJ_mol_paper", st.h * M * 1e-3}},
                      where);
        if (rho_molar > 0.0) expect_digits(r, {{"s_paper", st.s * M}}, where);
    }
}

TEST(Gao2023, SinglePhaseStatesMatchAnIndependentEvaluation) {
    const eos::Gao2023& m = eos::gao2023();
    const std::vector<Row> rows = check_tables::load(kFile, "single_phase");
    ASSERT_EQ(rows.size(), 17u);
    for (const Row& r : rows) {
        const double T = number(r, "T_K"), rho = number(r, "rho_kg_m3");
        const eos::ThermoState st = eos::thermo_state(m, T, rho);
        const eos::Reduced red = eos::reduce(m, T, rho);
        const eos::HelmholtzDerivatives ar = m.residual(red.delta, red.tau);
        expect_digits(r,
                      {{"p_Pa", st.p},
                       {"h_r717_J_kg", st.h},
                       {"s_r717_J_kgK", st.s},
                       {"cv_J_kgK", st.cv},
                       {"cp_J_kgK", st.cp},
                       {"w_m_s", st.w},
                       {"cp0_J_kgK", eos::ideal_gas_cv(m, T) + m.R},
                       {"alphar", ar.a},
                       {"dar_ddelta", ar.a_d},
                       {"dar_dtau", ar.a_t},
                       {"d2ar_ddelta2", ar.a_dd},
                       {"d2ar_ddelta_dtau", ar.a_dt},
                       {"d2ar_dtau2", ar.a_tt}},
                      "T=" + r.at("T_K") + " rho=" + r.at("rho_kg_m3"), kRoundingFloor);
    }
}

TEST(Gao2023, SaturationMatchesAnIndependentEvaluation) {
    const eos::Gao2023& m = eos::gao2023();
    const std::vector<Row> rows = check_tables::load(kFile, "saturation");
    ASSERT_EQ(rows.size(), 19u);
    for (const Row& r : rows) {
        const double T = number(r, "T_K");
        const std::optional<eos::Saturation> sat = eos::saturation_at_T(m, T);
        ASSERT_TRUE(sat) << "T=" << T;
        const eos::ThermoState L = eos::thermo_state(m, T, sat->rho_liquid);
        const eos::ThermoState V = eos::thermo_state(m, T, sat->rho_vapour);
        expect_digits(r,
                      {{"p_Pa", sat->p},
                       {"rho_l_kg_m3", sat->rho_liquid},
                       {"rho_v_kg_m3", sat->rho_vapour},
                       {"h_l_r717_J_kg", L.h},
                       {"h_v_r717_J_kg", V.h},
                       {"s_l_r717_J_kgK", L.s},
                       {"s_v_r717_J_kgK", V.s},
                       {"cp_l_J_kgK", L.cp},
                       {"cp_v_J_kgK", V.cp},
                       {"w_l_m_s", L.w},
                       {"w_v_m_s", V.w}},
                      "T=" + r.at("T_K"), kRoundingFloor);
    }
}

// h = 0 and s = 0 for saturated liquid at 233.15 K; the shift leaves every
// other property alone and moves the paper's a1, a2 to the values the
// reference state implies.
TEST(Gao2023, ReferenceStateIsSaturatedLiquidAt233K) {
    const eos::Gao2023& m = eos::gao2023();
    const std::optional<eos::Saturation> sat = eos::saturation_at_T(m, eos::kReferenceTemperature);
    ASSERT_TRUE(sat);
    const eos::ThermoState L = eos::thermo_state(m, eos::kReferenceTemperature, sat->rho_liquid);
    EXPECT_NEAR(L.h, 0.0, 1e-7);
    EXPECT_NEAR(L.s, 0.0, 1e-10);
    EXPECT_NEAR(m.ideal_part.constant, -5.018401131273997, 1e-12);
    EXPECT_NEAR(m.ideal_part.linear, 4.769603105272987, 1e-12);

    const eos::ThermoState published = eos::thermo_state(eos::Gao2023{}, 273.15, 638.6382);
    const eos::ThermoState shifted = eos::thermo_state(m, 273.15, 638.6382);
    EXPECT_NEAR(published.h - shifted.h, 164617.425908, 1e-6);
    EXPECT_NEAR(published.s - shifted.s, 769.252176309, 1e-9);
    EXPECT_EQ(published.p, shifted.p);
    EXPECT_EQ(published.cp, shifted.cp);
    EXPECT_EQ(published.w, shifted.w);
}

}  // namespace
