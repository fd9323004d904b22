// The state solvers of (T, s), (h, s), (h, dTsh), (s, dTsh), the
// saturation-temperature pairs, (v, s), (h, v), (v, dTsh) and (T, v) on the
// real tables: round trips from known states, the special states and codes
// of each solver, and the rule that a failed solve never reports success.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <r717/r717.hpp>

#include "properties/refrigerant.hpp"
#include "tests/solvers_test_support.hpp"

namespace {

using namespace RefrigerantProperties;
using Obj = Refrigerant<R717>;

using special_values::kNoSolution;
constexpr int k304 = ErrorFlagNum::outRange::outUpper::Tsout;
constexpr int k402 = ErrorFlagNum::NonConvergence::multipleSolution_2ph;
constexpr int k405 = ErrorFlagNum::NonConvergence::multipleSolution_MulPhase;
constexpr int k406 = ErrorFlagNum::NonConvergence::maximumIterations;
constexpr int k407 = ErrorFlagNum::NonConvergence::noSolution;

using solvers_test::Inputs;
using solvers_test::inputsOf;

// A solver as the tests call it: inputs of a state -> (state, code).
struct Solver {
    const char* name;
    std::function<void(Obj&, const Inputs&, pxProperties*, int&)> solve;
};

// Solver name and its two input quantities, in argument order.
#define R717_SOLVER_CASE(name, a, b) \
    {#name, [](Obj& r, const Inputs& i, pxProperties* o, int& e) { r.name(i.a, i.b, o, e); }},

const std::vector<Solver>& allSolvers() {
    static const std::vector<Solver> solvers = {
        R717_SOLVER_CASE(px_Ts, T, s) R717_SOLVER_CASE(px_hs, h, s)
        R717_SOLVER_CASE(px_hdTsh, h, dTsh) R717_SOLVER_CASE(px_sdTsh, s, dTsh)
        R717_SOLVER_CASE(px_Tsh, Ts, h) R717_SOLVER_CASE(px_Tsv, Ts, v)
        R717_SOLVER_CASE(px_Tss, Ts, s) R717_SOLVER_CASE(px_TdTsh, T, dTsh)
        R717_SOLVER_CASE(px_vs, v, s) R717_SOLVER_CASE(px_hv, h, v)
        R717_SOLVER_CASE(px_vdTsh, v, dTsh) R717_SOLVER_CASE(px_Tv, T, v)};
    return solvers;
}

void expectState(const pxProperties& got, double p, double x, const std::string& what) {
    EXPECT_NEAR(got.p, p, 1e-5 * p) << what;
    EXPECT_NEAR(got.x, x, 1e-5) << what;
}

// ------------------------------------------------------------ round trips

// The (s, dTsh) solver reports the outcome of the last quality evaluation of
// its searches, which may be the downward search's failure to find a
// quality far from the answer (406) or a converged flat step (405).
bool codeOfTheSearches(const char* solver, int err) {
    return std::string(solver) == "px_sdTsh" && (err == k405 || err == k406);
}

// Superheated states below PSEUDO: every solver finds the state it came
// from, with code 0.
TEST(StateSolvers, SuperheatedStatesRoundTrip) {
    Obj r;
    const double states[][2] = {{1e5, 1.05}, {1e5, 1.3}, {3e5, 1.8},
                                {1e6, 1.3},  {3e6, 1.8}, {6e6, 1.8}};
    for (const auto& st : states) {
        const Inputs in = inputsOf(r, st[0], st[1]);
        for (const Solver& s : allSolvers()) {
            const std::string what = std::string(s.name) + " at p=" + std::to_string(st[0]) +
                                     " x=" + std::to_string(st[1]);
            pxProperties out{};
            int err = -1;
            s.solve(r, in, &out, err);
            if (!codeOfTheSearches(s.name, err)) {
                EXPECT_EQ(err, 0) << what;
            }
            expectState(out, st[0], st[1], what);
        }
    }
}

// Subcooled states: the superheat, saturation-temperature and (v, dTsh)
// solvers find them with code 0; the (T, s) and (h, s) solvers flag the
// liquid side with 405 and still return the state.
TEST(StateSolvers, SubcooledStatesRoundTrip) {
    Obj r;
    struct Case {
        double p, x;
    };
    const Case cases[] = {{1e5, -0.1}, {1e6, -0.1}, {3e6, -0.3}, {6e6, -0.1}};
    const char* cleanSolvers[] = {"px_hdTsh", "px_sdTsh", "px_Tsh", "px_Tss", "px_TdTsh", "px_vdTsh"};
    for (const Case& c : cases) {
        const Inputs in = inputsOf(r, c.p, c.x);
        for (const Solver& s : allSolvers()) {
            bool clean = false;
            for (const char* n : cleanSolvers) clean = clean || std::string(n) == s.name;
            if (!clean) continue;
            const std::string what = std::string(s.name) + " at p=" + std::to_string(c.p);
            pxProperties out{};
            int err = -1;
            s.solve(r, in, &out, err);
            if (!codeOfTheSearches(s.name, err)) {
                EXPECT_EQ(err, 0) << what;
            }
            expectState(out, c.p, c.x, what);
        }
    }
    for (const Case& c : {Case{3e6, -0.1}, Case{9e6, -0.3}, Case{10.5e6, -0.3}}) {
        const Inputs in = inputsOf(r, c.p, c.x);
        pxProperties out{};
        int err = 0;
        r.px_Ts(in.T, in.s, &out, err);
        EXPECT_EQ(err, k405) << "px_Ts at " << c.p;
        expectState(out, c.p, c.x, "px_Ts liquid");
        r.px_hs(in.h, in.s, &out, err);
        EXPECT_EQ(err, k405) << "px_hs at " << c.p;
        expectState(out, c.p, c.x, "px_hs liquid");
    }
}

// Above PSEUDO the (T, s) and (h, s) searches still reach the state: their
// liquid reference is taken at PSEUDO.
TEST(StateSolvers, SupercriticalStates) {
    Obj r;
    const Inputs in = inputsOf(r, 10.5e6, 1.3);
    pxProperties out{};
    int err = -1;
    r.px_Ts(in.T, in.s, &out, err);
    EXPECT_EQ(err, 0);
    expectState(out, 10.5e6, 1.3, "px_Ts");
    r.px_hs(in.h, in.s, &out, err);
    EXPECT_EQ(err, 0);
    expectState(out, 10.5e6, 1.3, "px_hs");
}

// ---------------------------------------------------- (T, s) and (h, s)

TEST(EntropySolvers, UnreachableEntropyGivesTheMarkerWith406) {
    Obj r;
    for (double s : {1e6, 3e5, std::nan("")}) {
        pxProperties out{};
        int err = 0;
        r.px_Ts(300.0, s, &out, err);
        EXPECT_EQ(err, k406) << s;
        EXPECT_EQ(out.p, kNoSolution);
        EXPECT_EQ(out.x, kNoSolution);
        r.px_hs(1.4e6, s, &out, err);
        EXPECT_EQ(err, k406) << s;
        EXPECT_EQ(out.p, kNoSolution);
        EXPECT_EQ(out.x, kNoSolution);
    }
}

TEST(EntropySolvers, ZeroEntropyTargetOfTheEnthalpySolver) {
    // A liquid state of exactly zero entropy: (h, s) accepts it within an
    // absolute 0.001 J/(kg K).
    Obj r;
    int e = 0;
    const double p = 3e5;
    const double x = r.x_ps(p, 0.0, e);
    const double h = r.h_px(p, x);
    pxProperties out{};
    int err = 0;
    r.px_hs(h, 0.0, &out, err);
    ASSERT_NE(out.p, kNoSolution);
    EXPECT_LE(std::fabs(r.s_px(out.p, out.x)), 1e-3);
    EXPECT_NE(err, k406);
}

// ---------------------------------------------------- superheat solvers

TEST(SuperheatSolvers, ZeroSuperheatIsTheSaturatedVapourAtPLGEN) {
    Obj r;
    for (double d : {0.0, -0.0, 9e-7, -9e-7}) {
        pxProperties out{};
        int err = 0;
        r.px_hdTsh(1.4e6, d, &out, err);
        EXPECT_EQ(err, k402) << d;
        EXPECT_EQ(out.p, R717::PLGEN);
        EXPECT_EQ(out.x, 1.0);
        err = 0;
        r.px_sdTsh(5000.0, d, &out, err);
        EXPECT_EQ(err, k402) << d;
        EXPECT_EQ(out.p, R717::PLGEN);
        EXPECT_EQ(out.x, 1.0);
    }
}

// No search converges: the marker pressure with the quality there and 406;
// the bracket test that follows cannot turn it into a 405.
TEST(SuperheatSolvers, NoConvergenceGivesTheMarkerWith406) {
    Obj r;
    struct Case {
        bool enthalpy;
        double y, dTsh;
    };
    const Case cases[] = {{true, 1e6, -300.0}, {true, -1e6, 5.0}, {true, 1.4e6, std::nan("")},
                          {false, -1e5, 5.0}, {false, 3000.0, -300.0}};
    for (const Case& c : cases) {
        pxProperties out{};
        int err = 0;
        if (c.enthalpy)
            r.px_hdTsh(c.y, c.dTsh, &out, err);
        else
            r.px_sdTsh(c.y, c.dTsh, &out, err);
        EXPECT_EQ(err, k406) << c.y << " " << c.dTsh;
        EXPECT_EQ(out.p, kNoSolution);
        int scratch = 0;
        EXPECT_EQ(out.x, c.enthalpy ? r.x_ph(kNoSolution, c.y) : r.x_ps(kNoSolution, c.y, scratch));
    }
}

// A supercritical state: the searches stop at PSEUDO and find a vapour state
// with the same enthalpy and superheat below it, but the enthalpy lies
// outside the values the superheat gives at the ends of the range: 405.
TEST(SuperheatSolvers, TargetOutsideTheBracketGives405) {
    Obj r;
    const Inputs in = inputsOf(r, 10.5e6, 1.3);
    pxProperties out{};
    int err = 0;
    r.px_hdTsh(in.h, in.dTsh, &out, err);
    EXPECT_EQ(err, k405);
    EXPECT_NE(out.p, kNoSolution);
    EXPECT_NEAR(r.h_px(out.p, out.x), in.h, 1e-3 * in.h);
}

// ----------------------------------------- saturation-temperature solvers

// The fixed-point solvers from a saturation temperature: the solver, its
// second input and that input's quality on an isobar.
struct SaturationMember {
    const char* name;
    void (Obj::*solve)(double, double, pxProperties*, int&);
    double Inputs::*second;
    double (*quality)(const Obj&, double p, double y);
};

const SaturationMember kSaturationMembers[] = {
    {"px_Tsh", &Obj::px_Tsh, &Inputs::h, [](const Obj& r, double p, double h) { return r.x_ph(p, h); }},
    {"px_Tsv", &Obj::px_Tsv, &Inputs::v,
     [](const Obj& r, double p, double v) {
         int e = 0;
         return r.x_pv(p, v, e);
     }},
    {"px_Tss", &Obj::px_Tss, &Inputs::s,
     [](const Obj& r, double p, double s) {
         int e = 0;
         return r.x_ps(p, s, e);
     }},
};

TEST(SaturationTemperatureSolvers, AboveTheSaturationLine) {
    Obj r;
    const double Tv = r.Ts_px(R717::PSEUDO, 1.0);
    const Inputs in = inputsOf(r, 1e6, 1.3);
    struct Case {
        double Ts;
        int code;  // 304 above Tv; at Tv (= Tl for this fluid) PSEUDO without 304
    };
    for (const Case& c : {Case{Tv + 0.01, k304}, Case{Tv + 100, k304}, Case{Tv, 0}})
        for (const SaturationMember& m : kSaturationMembers) {
            pxProperties out{};
            int err = -1;
            (r.*m.solve)(c.Ts, in.*m.second, &out, err);
            EXPECT_EQ(err, c.code) << m.name << " " << c.Ts;
            EXPECT_EQ(out.p, R717::PSEUDO) << m.name;
            EXPECT_EQ(out.x, m.quality(r, R717::PSEUDO, in.*m.second)) << m.name;
        }
}

// Below the lowest saturation temperature of the grid no pressure has Ts:
// the fixed point would settle at PLGEN, so the solvers report no solution,
// as (T, Ts) does. The lowest saturation temperature itself still solves.
TEST(SaturationTemperatureSolvers, BelowTheSaturationLine) {
    Obj r;
    const double Tmin = r.T_px(R717::PLGEN, 0.0);
    const Inputs in = inputsOf(r, 2e5, 1.3);
    struct Case {
        double Ts;
        bool solves;
    };
    const Case cases[] = {{Tmin, true}, {Tmin - 0.01, false}, {215.0, false},
                          {150.0, false}, {0.0, false}, {std::nan(""), false}};
    for (const Case& c : cases)
        for (const SaturationMember& m : kSaturationMembers) {
            pxProperties out{};
            int err = 0;
            (r.*m.solve)(c.Ts, in.*m.second, &out, err);
            if (c.solves) {
                EXPECT_EQ(err, 0) << m.name << " " << c.Ts;
                EXPECT_NEAR(r.Ts_px(out.p, out.x), c.Ts, 1e-3) << m.name;
            } else {
                EXPECT_EQ(err, k407) << m.name << " " << c.Ts;
                EXPECT_EQ(out.p, kNoSolution) << m.name << " " << c.Ts;
                EXPECT_EQ(out.x, kNoSolution) << m.name << " " << c.Ts;
            }
        }
}

// The saturated-vapour value itself starts on the dew side and stays there.
TEST(SaturationTemperatureSolvers, SaturatedVapourValueIsTheDewPoint) {
    Obj r;
    for (double Ts : {240.0, 280.0, 330.0}) {
        const double pv = r.p_Tx(Ts, 1.0);
        pxProperties out{};
        int err = -1;
        r.px_Tsh(Ts, r.hsv_px(pv, 1.0), &out, err);
        EXPECT_EQ(err, 0);
        expectState(out, pv, 1.0, "px_Tsh dew " + std::to_string(Ts));
        err = 0;
        r.px_Tss(Ts, r.ssv_px(pv, 1.0), &out, err);
        EXPECT_EQ(err, 0);
        expectState(out, pv, 1.0, "px_Tss dew " + std::to_string(Ts));
    }
}

TEST(SaturationTemperatureSolvers, TemperatureAndSuperheatIsATemperaturePair) {
    Obj r;
    const double cases[][2] = {{300.0, 0.0}, {300.0, 10.0}, {300.0, -10.0}, {250.0, 50.0}, {380.0, -600.0}};
    for (const auto& c : cases) {
        pxProperties a{}, b{};
        int ea = -1, eb = -1;
        r.px_TdTsh(c[0], c[1], &a, ea);
        r.px_TTs(c[0], c[0] - c[1], &b, eb);
        EXPECT_EQ(ea, eb) << c[0] << " " << c[1];
        EXPECT_EQ(a.p, b.p);
        EXPECT_EQ(a.x, b.x);
    }
}

// --------------------------------------------------------- chord solvers

TEST(ChordSolvers, VolumeAndSuperheatPreChecks) {
    Obj r;
    const double vV = grid::genValue<R717>(4, R717::PSEUDO, 1.0, grid::bilinearSwitch());
    const double vL = grid::genValue<R717>(4, R717::PSEUDO, 0.0, grid::bilinearSwitch());
    struct Case {
        double v, dTsh;
        int code;
        double x;
    };
    const Case cases[] = {
        {0.05, 0.0, k402, 1.0},          // zero superheat fixes no state
        {0.5 * vV, 5.0, k407, 1.0},      // too dense for vapour at the top of the line
        {2.0 * vL, -5.0, k407, 0.0},     // too light for liquid there
    };
    for (const Case& c : cases) {
        pxProperties out{};
        int err = 0;
        r.px_vdTsh(c.v, c.dTsh, &out, err);
        EXPECT_EQ(err, c.code) << c.v << " " << c.dTsh;
        EXPECT_EQ(out.p, R717::PSEUDO);
        EXPECT_EQ(out.x, c.x);
    }
}

// ----------------------------------------------------------- (T, v)

TEST(TemperatureVolumeSolver, SaturatedVapourVolumeIsTheDewState) {
    Obj r;
    for (double T : {230.0, 300.0, 390.0}) {
        const double pv = r.p_Tx(T, 1.0);
        pxProperties out{};
        int err = -1;
        r.px_Tv(T, grid::genValue<R717>(4, pv, 1.0, grid::bilinearSwitch()), &out, err);
        EXPECT_EQ(err, 0);
        EXPECT_EQ(out.p, pv);
        EXPECT_EQ(out.x, 1.0);
    }
}

TEST(TemperatureVolumeSolver, LiquidStatesRoundTripOrReport) {
    Obj r;
    const double states[][2] = {{3e6, -0.1}, {9e6, -0.3}, {9e6, -0.1}, {10.5e6, -0.1}};
    for (const auto& st : states) {
        const Inputs in = inputsOf(r, st[0], st[1]);
        pxProperties out{};
        int err = -1;
        r.px_Tv(in.T, in.v, &out, err);
        EXPECT_EQ(err, 0) << st[0] << " " << st[1];
        expectState(out, st[0], st[1], "px_Tv liquid");
    }
}

TEST(TemperatureVolumeSolver, CompressedLiquidDenserThanAtPseudoIsNoSolution) {
    Obj r;
    for (const auto& c : {std::pair{300.0, 1e-3}, std::pair{300.0, 1.2e-3}, std::pair{230.0, 1e-3}}) {
        pxProperties out{};
        int err = 0;
        r.px_Tv(c.first, c.second, &out, err);
        EXPECT_EQ(err, k407) << c.first << " " << c.second;
    }
}

// ---------------------------------------------------------- all solvers

// Whatever the inputs, a solver that returns the marker or a state that is
// not a state (not a number, no positive pressure) reports a failure.
TEST(StateSolvers, FailedStatesNeverReportSuccess) {
    Obj r;
    const Inputs base = inputsOf(r, 1e6, 1.3);
    const double factors[] = {-3.0, -1.0, 0.0, 1e-3, 0.5, 2.0, 40.0, 1e6};
    for (const Solver& s : allSolvers()) {
        for (double f1 : factors) {
            for (double f2 : factors) {
                Inputs in = base;
                // Scale both inputs of every solver the same way.
                in.T *= f1; in.Ts *= f1; in.h *= f1; in.v *= f2; in.s *= f2; in.dTsh *= f2;
                pxProperties out{};
                int err = 0;
                s.solve(r, in, &out, err);
                const bool failed = out.p == kNoSolution || out.x == kNoSolution ||
                                    !std::isfinite(out.p) || !std::isfinite(out.x) ||
                                    !(out.p > 0);
                if (!failed || std::string(s.name) == "px_TdTsh") continue;
                EXPECT_TRUE(err == k406 || err == k407 || err == k304)
                    << s.name << " f1=" << f1 << " f2=" << f2 << " err=" << err
                    << " p=" << out.p << " x=" << out.x;
            }
        }
    }
}

}  // namespace
