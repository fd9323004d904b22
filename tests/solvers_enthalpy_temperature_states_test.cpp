// Behaviour of the state solvers on the real tables: (p, h), (p, T), (T, x),
// enthalpy at a pressure, (T, Ts), (T, h), pressure at a given quality and
// quality at a given pressure, with the search stages of their records.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "properties/refrigerant.hpp"
#include "solvers/solver_cores.hpp"

namespace {

using namespace RefrigerantProperties;
using Engine = Refrigerant<R717>;
namespace cores = solver_cores;

constexpr double kFail = special_values::kNoSolution;
constexpr double kSeveral = special_values::kSeveralSolutions;
constexpr double kSigns = special_values::kSignMismatch;
constexpr double PSEUDO = R717::PSEUDO;
constexpr double PLGEN = R717::PLGEN;
constexpr double PUGEN = R717::PUGEN;

class States : public ::testing::Test {
protected:
    Engine r;
    double Tsat(double p) { return r.T_px(p, 0.5); }
};

// ---------------------------------------------------------------- (p, h)

TEST_F(States, QualityFromEnthalpyIsExactOnTheSaturationLines) {
    for (double p : {PLGEN, 2e5, 1e6, 5e6, PSEUDO, 1.05e7, PUGEN}) {
        EXPECT_EQ(r.x_ph(p, r.hsl_px(p, 0.0)), 0.0) << p;
        EXPECT_EQ(r.x_ph(p, r.hsv_px(p, 1.0)), 1.0) << p;
    }
}

TEST_F(States, QualityFromEnthalpyAbovePseudoUsesPseudo) {
    for (double p : {1.03e7, 1.07e7, PUGEN, 2e7})
        for (double h : {-2e5, 9e5, 1.1e6, 3e6}) EXPECT_EQ(r.x_ph(p, h), r.x_ph(PSEUDO, h));
    // Far outside [0, 1] without complaint.
    EXPECT_LT(r.x_ph(1e6, -3e6), -2.0);
    EXPECT_GT(r.x_ph(1e6, 5e6), 4.0);
}

using PhAccessor = double (Engine::*)(double, double) const;
struct PhPair {
    const char* name;
    PhAccessor ph;
    double (*px)(const Engine&, double, double);
};

#define R717_PH_CASE(name, pxOperation) \
    PhPair{#name, &Engine::name, [](const Engine& e, double p, double x) { return e.pxOperation(p, x); }},

TEST_F(States, EveryEnthalpyAccessorIsItsQualityAccessorAtXph) {
    const PhPair pairs[] = {
        R717_PH_CASE(T_ph, T_px) R717_PH_CASE(Ts_ph, Ts_px) R717_PH_CASE(dTsh_ph, dTsh_px)
            R717_PH_CASE(rho_ph, rho_px) R717_PH_CASE(s_ph, s_px) R717_PH_CASE(Cp_ph, Cp_px)
                R717_PH_CASE(lambda_ph, lambda_px) R717_PH_CASE(mu_ph, mu_px) R717_PH_CASE(
                    nu_ph, nu_px) R717_PH_CASE(Pr_ph, Pr_px) R717_PH_CASE(CpCv_ph, CpCv_px)
                    R717_PH_CASE(n_is_ph, n_is_px) R717_PH_CASE(c_ph, c_px)
                        R717_PH_CASE(drhodp_ph, drhodp_px) R717_PH_CASE(drhodh_ph, drhodh_px)};
    for (const PhPair& c : pairs)
        for (double p : {1e5, 1e6, 8e6, 1.06e7})
            for (double h : {-1e5, 4e5, 1.2e6, 1.9e6}) {
                const double x = r.x_ph(p, h);
                const double a = (r.*c.ph)(p, h);
                const double b = c.px(r, p, x);
                EXPECT_TRUE(a == b || (std::isnan(a) && std::isnan(b))) << c.name << " " << p << " " << h;
            }
}

TEST_F(States, QualityDerivativesAtConstantEnthalpyAndPressure) {
    for (double p : {2e5, 3e6}) {
        const double d = r.dxdh_ph(p, 1e5);
        for (double h : {-2e5, 7e5, 1.6e6}) {
            EXPECT_EQ(r.dxdh_ph(p, h), d);
            const double x = r.x_ph(p, h);
            EXPECT_EQ(r.dxdp_ph(p, h), -r.dhdp_px(p, x) / r.dhdx_px(p, x));
        }
        EXPECT_NEAR(d, 1.0 / (r.hsv_px(p, 0.5) - r.hsl_px(p, 0.5)), 1e-15);
    }
}

// ---------------------------------------------------------------- (p, T)

TEST_F(States, QualityFromTemperatureOnBothSidesOfTheDome) {
    const double p = 1e6;
    const double Ts = r.T_px(p, 0.0);
    EXPECT_EQ(r.x_pT(p, Ts), 0.0);
    struct Case {
        double dT;
        bool liquid;
    };
    for (const Case c : {Case{-10.0, true}, Case{-40.0, true}, Case{10.0, false}, Case{150.0, false}}) {
        const double x = r.x_pT(p, Ts + c.dT);
        EXPECT_EQ(x < 0.0, c.liquid) << c.dT;
        EXPECT_EQ(x > 1.0, !c.liquid) << c.dT;
        EXPECT_NEAR(r.T_px(p, x), Ts + c.dT, 1e-6) << c.dT;
    }
}

TEST_F(States, QualityFromTemperatureAbovePseudoCrossesTheBand) {
    // Up to the critical pressure the isobar still has a flat two-phase part,
    // where the slope vanishes and the bisection decides (20 halvings).
    for (double p : {1.04e7, 1.08e7}) {
        const double Tl = r.T_px(p, 0.0);
        const double Tv = r.T_px(p, 1.0);
        for (double f : {0.1, 0.5, 0.9}) {
            const double T = Tl + f * (Tv - Tl);
            const double x = r.x_pT(p, T);
            EXPECT_GE(x, 0.0);
            EXPECT_LE(x, 1.0);
            EXPECT_NEAR(r.T_px(p, x), T, 1e-4);
        }
    }
}

TEST_F(States, BicubicIsobarNearPseudoFindsTheVapourTemperature) {
    // In bicubic mode a Newton step from the vapour side on the 9.65 MPa
    // isobar used to meet a flat slope for 540 K, far above its saturation
    // temperature, and the record reported 407 at x = 10. Started from the
    // root of the bilinear isobar it reaches the state.
    const bool saved = Use_bilinear;
    Use_bilinear = false;
    const double p = 9649171.64, T = 540.0;
    const double x = r.x_pT(p, T);
    EXPECT_GT(x, 1.0);
    EXPECT_LT(x, R717::XUGEN_EXTEND);
    EXPECT_NEAR(r.T_px(p, x), T, 1e-6);
    GenRefPropertiesAll g{};
    int err = 0;
    r.computeGenValues_pT(p, T, &g, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(g.p, p);
    EXPECT_EQ(g.x, x);
    EXPECT_NEAR(g.T, T, 1e-3);
    Use_bilinear = saved;
}

TEST_F(States, SaturationRecordStageOfPressureAndTemperature) {
    int err = -1;
    const double p = 1e6;
    const double Ts = r.T_px(p, 0.0);
    pxProperties s = cores::pTSat(inSwitchedMode(r), p, Ts, err);
    EXPECT_EQ(err, 402);
    EXPECT_EQ(s.p, p);
    EXPECT_EQ(s.x, 1.0);
    // Above PSEUDO the stage works at PSEUDO.
    s = cores::pTSat(inSwitchedMode(r), 1.08e7, r.T_px(PSEUDO, 1.5), err);
    EXPECT_EQ(s.p, PSEUDO);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(s.x, 1.5, 1e-4);
    for (double dT : {-20.0, 30.0}) {
        s = cores::pTSat(inSwitchedMode(r), p, Ts + dT, err);
        EXPECT_EQ(err, 0) << dT;
        EXPECT_NEAR(r.T_px(p, s.x), Ts + dT, 1e-3) << dT;
    }
    // A temperature no quality of the isobar reaches.
    s = cores::pTSat(inSwitchedMode(r), p, 5000.0, err);
    EXPECT_NE(std::fabs(r.T_px(p, s.x) - 5000.0) < 1e-3, err == 406);
}

// ---------------------------------------------------------------- (T, x)

TEST_F(States, PressureFromTemperatureInTheTwoPhaseBand) {
    const double T = Tsat(1e6);
    EXPECT_NEAR(r.p_Tx(T, 0.5), 1e6, 1e-6 * 1e6);
    int err = -1;
    const pxProperties s = cores::Tx(inSwitchedMode(r), T, 0.5, err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(s.p, 1e6, 1.0);
    EXPECT_EQ(s.x, 0.5);
}

TEST_F(States, PressureFromTemperatureAtThePseudoQuality) {
    for (double T : {395.0, 405.0, 430.0}) {
        const double xref = r.x_pT(PSEUDO, T);
        // The absolute test of p_Tx and the relative one of the records.
        EXPECT_EQ(r.p_Tx(T, xref + 0.0009), PSEUDO) << T;
        int err = 0;
        const pxProperties s = cores::Tx(inSwitchedMode(r), T, xref + 0.0009 * std::fabs(xref), err);
        EXPECT_EQ(s.p, PSEUDO) << T;
        EXPECT_EQ(err, 404) << T;
    }
}

TEST_F(States, PressureFromTemperatureWithTwoCrossings) {
    // Along x = 1.28 the temperature 408 K is met between the temperature
    // maximum and PSEUDO, and again above PSEUDO.
    const search::Candidates c = search::txSearches(inSwitchedMode(r), 408.0, 1.28);
    ASSERT_TRUE(c.ok1 && c.ok2);
    EXPECT_LT(c.p1, PSEUDO);
    EXPECT_GT(c.p2, PSEUDO);
    int err = 0;
    const pxProperties s = cores::Tx(inSwitchedMode(r), 408.0, 1.28, err);
    EXPECT_EQ(err, 403);
    // The crossing itself, which the lower search meets within its tolerance.
    EXPECT_NEAR(s.p, c.p1, 1e-6 * c.p1);
    EXPECT_EQ(r.p_Tx(408.0, 1.28), s.p);
    // The subcooled side reports 401 for the same situation.
    struct Case {
        double x;
        int code;
    };
    for (const Case k : {Case{1.28, 403}, Case{1.5, 403}}) {
        const double T = r.T_px(1.06e7, k.x);
        const search::Candidates d = search::txSearches(inSwitchedMode(r), T, k.x);
        if (!(d.ok1 && d.ok2)) continue;
        cores::Tx(inSwitchedMode(r), T, k.x, err);
        EXPECT_EQ(err, k.code) << k.x;
    }
}

TEST_F(States, UpperSearchStaysAbovePseudoAndIsJudgedWhereItEnds) {
    // 416 K on x = 1.5 is met above PSEUDO (below 418.7 K at PUGEN).
    search::Candidates c = search::txSearches(inSwitchedMode(r), 416.0, 1.5);
    ASSERT_TRUE(c.ok2);
    EXPECT_GT(c.p2, PSEUDO);
    EXPECT_NEAR(r.T_px(c.p2, 1.5), 416.0, 1e-3);
    // 420 K is beyond the top of the grid on that branch: the upper search
    // ends limited to PUGEN, where the temperature misses.
    c = search::txSearches(inSwitchedMode(r), 420.0, 1.5);
    EXPECT_FALSE(c.ok2);
    EXPECT_EQ(c.p2, PUGEN);
}

TEST_F(States, PressureFromTemperatureWithoutSolution) {
    // 700 K is never reached in the two-phase band.
    const search::Candidates c = search::txSearches(inSwitchedMode(r), 700.0, 0.5);
    ASSERT_FALSE(c.ok1 || c.ok2);
    const double p = r.p_Tx(700.0, 0.5);
    EXPECT_EQ(p, c.p1);
    EXPECT_GE(p, PLGEN);
    EXPECT_LE(p, PUGEN);
    int err = 0;
    const pxProperties s = cores::Tx(inSwitchedMode(r), 700.0, 0.5, err);
    EXPECT_EQ(s.p, kFail);
    EXPECT_EQ(s.x, 0.5);
    EXPECT_EQ(err, 406);
}

TEST_F(States, PressureFromSaturationTemperatureClampsTheQuality) {
    for (double Ts : {240.0, 300.0, 380.0}) {
        EXPECT_EQ(r.p_Tsx(Ts, 1.7), r.p_Tsx(Ts, 1.0));
        EXPECT_EQ(r.p_Tsx(Ts, -0.4), r.p_Tsx(Ts, 0.0));
        EXPECT_EQ(r.p_Tsx(Ts, 0.3), r.p_Tx(Ts, 0.3));
        EXPECT_NEAR(r.T_px(r.p_Tsx(Ts, 1.7), 1.0), Ts, 1e-3);
    }
}

TEST_F(States, OneSidedStartSearch) {
    const double T = Tsat(2e6);
    EXPECT_NEAR(r.p_Tx_InitialV(1e6, T, 0.5), 2e6, 10.0);
    // From above PSEUDO on the rising branch of x = 1.5.
    EXPECT_NEAR(r.T_px(r.p_Tx_InitialV(1.05e7, 416.0, 1.5), 1.5), 416.0, 1e-4);
}

// ---------------------------------------------------------------- enthalpy at p

TEST_F(States, EnthalpyFromTemperatureAndEntropy) {
    const double p = 1e6;
    EXPECT_EQ(r.h_pT(p, r.T_px(p, 0.0)), r.h_px(p, 0.0));
    EXPECT_NEAR(r.h_pT(p, r.T_px(p, 1.4)), r.h_px(p, 1.4), 1e-2);
    EXPECT_NEAR(r.h_ps(p, r.s_px(p, 1.4)), r.h_px(p, 1.4), 1e-2);
    EXPECT_NEAR(r.h_ps(p, r.s_px(p, -0.05)), r.h_px(p, -0.05), 1e-2);
    // The ends of the extended range take the inner branch.
    const double xu = R717::XUGEN_EXTEND, xl = R717::XLGEN_EXTEND;
    int e = 0;
    EXPECT_EQ(r.h_ps(p, r.s_px(p, xu)), r.h_px(p, r.x_ps(p, r.s_px(p, xu), e)));
    EXPECT_EQ(r.h_ps(p, r.s_px(p, xl)), r.h_px(p, r.x_ps(p, r.s_px(p, xl), e)));
}

TEST_F(States, EnthalpyFromEntropyBeyondTheRangeIsAStraightLine) {
    const double p = 5e5;
    struct End {
        double xEnd, xNext, sign;
    };
    const double xu = R717::XUGEN_EXTEND, xl = R717::XLGEN_EXTEND;
    for (const End e : {End{xu, xu - R717::XINCGEN_EXTENDSUP, 1.0},
                        End{xl, xl + R717::XINCGEN_EXTENDSUB, -1.0}}) {
        const double sEnd = r.s_px(p, e.xEnd);
        const double slope = (r.h_px(p, e.xNext) - r.h_px(p, e.xEnd)) / (r.s_px(p, e.xNext) - sEnd);
        const double s1 = sEnd + e.sign * 100.0, s2 = sEnd + e.sign * 700.0;
        EXPECT_NEAR(r.h_ps(p, s1), r.h_px(p, e.xEnd) + (s1 - sEnd) * slope, 1e-6 * std::fabs(slope) * 700);
        EXPECT_NEAR((r.h_ps(p, s2) - r.h_ps(p, s1)) / (s2 - s1), slope, 1e-6 * std::fabs(slope));
    }
}

// ---------------------------------------------------------------- (T, Ts)

TEST_F(States, StateFromTemperatureAndSaturationTemperature) {
    pxProperties s{};
    int err = -1;
    const double Ts = 280.0;
    r.px_TTs(Ts, Ts, &s, err);
    EXPECT_EQ(err, 402);
    EXPECT_EQ(s.p, r.p_Tx(Ts, 1.0));
    EXPECT_EQ(s.x, 1.0);

    r.px_TTs(Ts + 5.0, Ts, &s, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(s.p, r.p_Tx(Ts, 1.0));
    EXPECT_GT(s.x, 1.0);
    EXPECT_NEAR(r.T_px(s.p, s.x), Ts + 5.0, 1e-5);

    r.px_TTs(Ts - 5.0, Ts, &s, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(s.p, r.p_Tx(Ts, 0.0));
    EXPECT_LT(s.x, 0.0);
    EXPECT_NEAR(r.T_px(s.p, s.x), Ts - 5.0, 1e-5);
}

TEST_F(States, SaturationTemperatureOutsideTheSaturationRange) {
    const double Tmax = r.T_px(PSEUDO, 1.0);
    pxProperties s{};
    int err = 0;
    for (double T : {200.0, 400.0, 600.0}) {
        r.px_TTs(T, Tmax + 0.5, &s, err);
        EXPECT_EQ(err, 407);
        EXPECT_EQ(s.p, PSEUDO);
        EXPECT_EQ(s.x, 1.0);
    }
    // Below the lowest saturation temperature of the grid no pressure fits.
    r.px_TTs(215.0, 210.0, &s, err);
    EXPECT_EQ(err, 407);
    EXPECT_EQ(s.p, kFail);
    EXPECT_EQ(s.x, kFail);
}

TEST_F(States, TemperatureDifferenceEqualToTheToleranceIsTwoPhase) {
    // T * 1e-6 rounds to 2^-12 here, so T - tol is exact.
    const double T = 244.140625;
    const double tol = std::fabs(T * 1e-6);
    const double Ts = T - tol;
    ASSERT_EQ(std::fabs(T - Ts), tol);
    pxProperties s{-1.0, -1.0};
    int err = 0;
    r.px_TTs(T, Ts, &s, err);
    EXPECT_EQ(err, 402);
    EXPECT_EQ(s.x, 1.0);
    EXPECT_EQ(s.p, r.p_Tx(Ts, 1.0));
}

// ---------------------------------------------------------------- (T, h)

TEST_F(States, StateFromTemperatureAndEnthalpy) {
    struct Case {
        double p, x;
    };
    for (const Case c : {Case{2e5, 1.3}, Case{1e6, 1.5}, Case{3e6, 0.4}, Case{5e6, 1.1}}) {
        const double T = r.T_px(c.p, c.x), h = r.h_px(c.p, c.x);
        pxProperties s{};
        int err = -1;
        r.px_Th(T, h, &s, err);
        EXPECT_TRUE(err == 0 || err == 404) << c.p << " " << c.x << " " << err;
        EXPECT_NEAR(r.T_px(s.p, s.x), T, 5e-5);
        EXPECT_NEAR(s.p, c.p, 1e-4 * c.p);
    }
}

TEST_F(States, TemperatureAndEnthalpyShortcutsAndWarnings) {
    pxProperties s{};
    int err = 0;
    // At the bubble point of T: (bubble pressure, 0) with 401 unless the
    // isotherm's enthalpy at PUGEN lies above it.
    for (double T : {240.0, 300.0, 360.0}) {
        const double pl = r.p_Tx(T, 0.0);
        const double hl = r.h_px(pl, 0.0);
        const double hU = r.h_pT(PUGEN, T);
        r.px_Th(T, hl, &s, err);
        EXPECT_EQ(s.p, pl);
        EXPECT_EQ(s.x, 0.0);
        EXPECT_EQ(err, hU > hl && hl - hU < std::fabs(hU * 5e-5) ? 404 : 401) << T;
    }
    // At the isotherm's enthalpy at PLGEN: (PLGEN, x) with 403.
    const double T = 330.0;
    const double hL = r.h_pT(PLGEN, T);
    r.px_Th(T, hL, &s, err);
    EXPECT_EQ(s.p, PLGEN);
    EXPECT_EQ(s.x, r.x_ph(PLGEN, hL));
    EXPECT_EQ(err, 403);
}

TEST_F(States, CompressedLiquidBelowTheIsothermsTopEnthalpyWarns) {
    // At 300 K the enthalpy at PUGEN lies above the bubble-point enthalpy:
    // every enthalpy between them warns 404 after a successful search, and
    // a failed search keeps its 407.
    const double T = 300.0;
    const double hl = r.h_px(r.p_Tx(T, 0.0), 0.0);
    const double hU = r.h_pT(PUGEN, T);
    ASSERT_GT(hU, hl);
    pxProperties s{};
    int err = 0;
    r.px_Th(T, 0.5 * (hl + hU), &s, err);
    EXPECT_EQ(err, 404);
    EXPECT_NE(s.p, kFail);
    for (double h : {0.0, -1e6}) {
        r.px_Th(T, h, &s, err);
        EXPECT_EQ(err, 407) << h;
        EXPECT_EQ(s.p, kFail);
        EXPECT_EQ(s.x, kFail);
    }
}

// ---------------------------------------------------------------- (h, x), (v, x)

TEST_F(States, EnthalpyAtPseudoIsPseudo) {
    for (double x : {0.2, 0.8, 1.6}) {
        const double h = r.h_px(PSEUDO, x) * (1.0 + 0.0009);
        EXPECT_EQ(r.p_hx(h, x), PSEUDO);
        int err = 0;
        const pxProperties s = cores::hx(inSwitchedMode(r), h, x, err);
        EXPECT_EQ(s.p, PSEUDO);
        EXPECT_EQ(s.x, x);
        EXPECT_EQ(err, 404);
    }
}

TEST_F(States, PressureFromEnthalpyAtQuality) {
    struct Case {
        double p, x;
        int code;  // of the record stage
    };
    // Along x = 1.28 the enthalpy has a maximum: a second, lower pressure.
    for (const Case c : {Case{1e6, 0.5, 0}, Case{1e6, -0.3, 0}, Case{3e6, 0.1, 0},
                         Case{1e6, 1.28, 403}}) {
        const double h = r.h_px(c.p, c.x);
        int err = -1;
        const pxProperties s = cores::hx(inSwitchedMode(r), h, c.x, err);
        EXPECT_EQ(err, c.code) << c.p << " " << c.x;
        EXPECT_EQ(r.p_hx(h, c.x), s.p);
        EXPECT_NEAR(r.h_px(s.p, c.x), h, 1e-6 * std::fabs(h));
        if (c.code == 0) {
            EXPECT_NEAR(s.p, c.p, 1e-5 * c.p);
        }
    }
}

TEST_F(States, ZeroEnthalpyAndEntropyTargetsSolve) {
    // h = 0 and s = 0 hold for saturated liquid at 233.15 K.
    const double p = r.p_hx(0.0, 0.0);
    EXPECT_NEAR(r.T_px(p, 0.0), 233.15, 0.02);
    EXPECT_NEAR(r.p_sx(0.0, 0.0), p, 1e-3 * p);
    int err = -1;
    EXPECT_NEAR(cores::sxGen(inSwitchedMode(r), 0.0, 0.0, err).p, p, 1e-3 * p);
    EXPECT_NE(err, 406);
    EXPECT_NEAR(cores::hx(inSwitchedMode(r), 0.0, 0.0, err).p, p, 1.0);
    EXPECT_EQ(err, 0);
}

TEST_F(States, PressureFromVolumeAtQuality) {
    struct Case {
        double p, x;
        int code;
    };
    for (const Case c : {Case{1e6, 0.5, 0}, Case{1e6, 1.28, 0}, Case{1e6, 0.1, 402},
                         Case{2e6, 0.2, 402}, Case{1e6, 0.21, 0}}) {
        const double v = r.v_px(c.p, c.x);
        for (auto stage : {&cores::vxGen<R717>, &cores::vxSat<R717>}) {
            int err = -1;
            const pxProperties s = stage(inSwitchedMode(r), v, c.x, err);
            EXPECT_EQ(err, c.code) << c.p << " " << c.x;
            EXPECT_NEAR(s.p, c.p, 1e-5 * c.p);
        }
        EXPECT_NEAR(r.p_vx(v, c.x), c.p, 1e-5 * c.p);
    }
}

TEST_F(States, VolumeAtPseudoIsPseudoWithoutACode) {
    for (double x : {0.5, 1.3}) {
        const double v = 1.0 / r.rho_px(PSEUDO, x);
        EXPECT_EQ(r.p_vx(v, x), PSEUDO);
        int err = -1;
        const pxProperties s = cores::vxGen(inSwitchedMode(r), v, x, err);
        EXPECT_EQ(s.p, PSEUDO);
        EXPECT_EQ(err, 0);
    }
    // Low qualities keep their several-solution warning.
    int err = 0;
    cores::vxGen(inSwitchedMode(r), 1.0 / r.rho_px(PSEUDO, 0.1), 0.1, err);
    EXPECT_EQ(err, 402);
}

TEST_F(States, UnreachableTargetsAtQuality) {
    // No positive pressure of the line x = 0.5 has a volume of 1000 m3/kg
    // or an enthalpy of 100 MJ/kg, not even on the grid's extension.
    EXPECT_EQ(r.p_vx(1000.0, 0.5), kFail);
    EXPECT_EQ(r.p_hx(1e8, 0.5), kFail);
    int err = 0;
    pxProperties s = cores::vxGen(inSwitchedMode(r), 1000.0, 0.5, err);
    EXPECT_EQ(s.p, kFail);
    EXPECT_EQ(err, 406);
    s = cores::vxGen(inSwitchedMode(r), 1000.0, 0.1, err);  // 406 replaces 402
    EXPECT_EQ(err, 406);
    s = cores::hx(inSwitchedMode(r), 1e8, 0.5, err);
    EXPECT_EQ(s.p, kFail);
    EXPECT_EQ(err, 406);
}

// ---------------------------------------------------------------- (dTsh, x), (s, x)

TEST_F(States, SuperheatSignCases) {
    struct Case {
        double dTsh, x, p;
        int code;
    };
    const Case cases[] = {
        {0.0, 0.5, kSeveral, 405}, {0.0, 0.0, kSeveral, 405}, {0.0, 1.0, kSeveral, 405},
        {5.0, -0.2, kSigns, 407},  {-5.0, 1.5, kSigns, 407},  {0.0, 1.3, kSigns, 407},
        {0.0, -0.3, kSigns, 407},  {5.0, 0.0, kSigns, 407},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.p_dTshx(c.dTsh, c.x), c.p) << c.dTsh << " " << c.x;
        int err = 0;
        const pxProperties s = cores::dTshx(inSwitchedMode(r), c.dTsh, c.x, err);
        EXPECT_EQ(s.p, c.p);
        EXPECT_EQ(err, c.code);
    }
}

TEST_F(States, SuperheatAtQualitySearch) {
    struct Case {
        double p, x;
    };
    for (const Case c : {Case{1e6, 1.3}, Case{5e5, 1.1}, Case{3e6, -0.2}}) {
        const double dTsh = r.dTsh_px(c.p, c.x);
        int err = 123;  // the stage keeps what it is given when it succeeds
        const pxProperties s = cores::dTshx(inSwitchedMode(r), dTsh, c.x, err);
        EXPECT_EQ(err, 123);
        EXPECT_EQ(r.p_dTshx(dTsh, c.x), s.p);
        EXPECT_NEAR(r.T_px(s.p, c.x) - r.Ts_px(s.p, c.x), dTsh, 1e-6 * std::fabs(dTsh));
    }
    // Far beyond every superheat of the line.
    int err = 0;
    cores::dTshx(inSwitchedMode(r), 5000.0, 1.2, err);
    EXPECT_EQ(err, 406);
}

TEST_F(States, PressureFromEntropyAtQuality) {
    struct Case {
        double p, x;
    };
    for (const Case c : {Case{1e6, 1.3}, Case{2e5, -0.05}, Case{4e6, 1.8}}) {
        const double s = r.s_px(c.p, c.x);
        EXPECT_NEAR(r.p_sx(s, c.x), c.p, 1e-3 * c.p);
        int err = -1;
        EXPECT_NEAR(cores::sxGen(inSwitchedMode(r), s, c.x, err).p, c.p, 1e-3 * c.p);
        // The liquid entropy hardly depends on p: a search above PSEUDO
        // meets it again only far beyond the grid, which is no state, so
        // the line's one crossing comes without a code.
        EXPECT_EQ(err, 0);
        err = 55;  // the saturation stage keeps the caller's code
        EXPECT_NEAR(cores::sxSat(inSwitchedMode(r), s, c.x, err).p, c.p, 1e-3 * c.p);
        EXPECT_EQ(err, 55);
    }
}

TEST_F(States, EntropyWithSeveralPressures) {
    // Along x = 0.5 the entropy peaks near 10 MPa: 3269 J/(kg K) is met on
    // both sides of PSEUDO. Only the record stage searches above PSEUDO.
    const double s = 3269.0;
    int err = 0;
    const pxProperties g = cores::sxGen(inSwitchedMode(r), s, 0.5, err);
    const double single = r.p_sx(s, 0.5);
    if (err == 405) {
        EXPECT_NE(single, g.p);
    } else {
        EXPECT_EQ(err, 0);
    }
    EXPECT_NEAR(r.s_px(g.p, 0.5), s, 1e-3 * s);
    // No pressure of the line has this entropy.
    EXPECT_EQ(r.p_sx(20000.0, 0.5), kFail);
    cores::sxGen(inSwitchedMode(r), 20000.0, 0.5, err);
    EXPECT_EQ(err, 406);
    err = 0;
    cores::sxSat(inSwitchedMode(r), 20000.0, 0.5, err);
    EXPECT_EQ(err, 406);
}

// ---------------------------------------------------------------- quality at p

TEST_F(States, QualityFromEntropySnapsToTheSaturationLines) {
    for (double p : {1e5, 2e6}) {
        int err = -1;
        EXPECT_EQ(r.x_ps(p, r.s_px(p, 0.0), err), 0.0);
        EXPECT_EQ(err, 0);
        EXPECT_EQ(r.x_ps(p, r.s_px(p, 1.0), err), 1.0);
        for (double x : {-0.07, 0.4, 1.7}) {
            EXPECT_NEAR(r.x_ps(p, r.s_px(p, x), err), x, 1e-7);
            EXPECT_EQ(err, 0);
        }
    }
}

TEST_F(States, QualityFromVolumeKeepsItsBracket) {
    int err = 0;
    const double p = 1e6;
    const double vl = r.v_px(p, 0.0), vv = r.v_px(p, 1.0);
    for (double v : {vv * 1.01, vv * 3.0, vv * 100.0}) {
        const double x = r.x_pv(p, v, err);
        EXPECT_GE(x, 1.0);
        EXPECT_LE(x, 10.0);
    }
    for (double f : {0.01, 0.5, 0.99}) {
        const double x = r.x_pv(p, vl + f * (vv - vl), err);
        EXPECT_GE(x, 0.0);
        EXPECT_LE(x, 1.0);
    }
    EXPECT_EQ(r.x_pv(p, vv, err), 1.0);
    EXPECT_NEAR(r.x_pv(p, r.v_px(p, -0.08), err), -0.08, 1e-6);
    // Above PSEUDO: no snapping, any quality in [-10, 10].
    for (double x : {-0.05, 0.0, 0.6, 1.0, 1.9}) {
        const double q = r.x_pv(1.08e7, r.v_px(1.08e7, x), err);
        EXPECT_NEAR(q, x, 1e-6);
        EXPECT_EQ(err, 0);
    }
}

TEST_F(States, QualityFromSuperheat) {
    int err = 0;
    EXPECT_EQ(r.x_pdTsh(1e6, 0.0, err), 1.0);
    EXPECT_EQ(err, 402);
    struct Case {
        double p, x;
    };
    for (const Case c : {Case{1e6, 1.3}, Case{1e6, -0.2}, Case{4e5, 1.02}}) {
        const double x = r.x_pdTsh(c.p, r.dTsh_px(c.p, c.x), err);
        EXPECT_EQ(err, 0);
        EXPECT_NEAR(x, c.x, 1e-6);
    }
    EXPECT_GE(r.x_pdTsh(1e6, 1e-3, err), 1.0);
    EXPECT_LE(r.x_pdTsh(1e6, -1e-3, err), 0.0);
    // Above PSEUDO: 302, the quality solved at p against the dew temperature
    // at PSEUDO.
    const double p = 1.08e7;
    const double x = r.x_pdTsh(p, 20.0, err);
    EXPECT_EQ(err, 302);
    EXPECT_NEAR(r.T_px(p, x) - r.T_px(PSEUDO, 1.0), 20.0, 1e-6);
    EXPECT_EQ(r.x_pdTsh(p, 0.0, err), 1.0);
    EXPECT_EQ(err, 402);
}

}  // namespace
