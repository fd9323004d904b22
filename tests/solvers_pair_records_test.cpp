// The record operations of the 26 input pairs: which code wins when the
// solver stage fails and when only the evaluation reports, the (Ts, dTsh)
// reduction, the record pattern, round trips on the real tables (the
// fraction of states that come back is printed per pair), and one object
// used from 8 threads at once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <r717/r717.hpp>

#include "properties/refrigerant.hpp"
#include "solvers/iteration_tolerances.hpp"
#include "tests/solvers_test_support.hpp"

namespace {

using namespace RefrigerantProperties;
using Obj = Refrigerant<R717>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int k302 = ErrorFlagNum::outRange::outUpper::pout;
constexpr int k303 = ErrorFlagNum::outRange::outUpper::xout;
constexpr int k304 = ErrorFlagNum::outRange::outUpper::Tsout;
constexpr int k406 = ErrorFlagNum::NonConvergence::maximumIterations;
constexpr int k407 = ErrorFlagNum::NonConvergence::noSolution;
constexpr int k501 = ErrorFlagNum::NoDefinition::twoPhaseNoDefinition;

using solvers_test::Inputs;
using solvers_test::inputsOf;

Inputs inputsOf(const GenRefPropertiesAll& o) {
    return {o.p, o.x, o.T, o.Ts, o.T - o.Ts, o.h, o.s, o.v};
}

using GenOp = void (Obj::*)(double, double, GenRefPropertiesAll*, int&);
using SatOp = void (Obj::*)(double, double, SatRefProperties*, int&);
using Quantity = double Inputs::*;

struct Pair {
    const char* name;
    GenOp gen;
    SatOp sat;
    Quantity a, b;  // the two inputs, in argument order
};

// The 26 pairs in interface order, with their inputs.
#define R717_TEST_PAIR_ENTRY(pair, qa, qb) \
    {#pair, &Obj::computeGenValues_##pair, &Obj::computeSatValues_##pair, &Inputs::qa, &Inputs::qb},

const std::vector<Pair>& pairs() {
    static const std::vector<Pair> all = {R717_INPUT_PAIRS(R717_TEST_PAIR_ENTRY)};
    return all;
}

const Pair& pair(const std::string& name) {
    for (const Pair& p : pairs())
        if (name == p.name) return p;
    ADD_FAILURE() << "no pair " << name;
    return pairs().front();
}

struct Result {
    GenRefPropertiesAll gen;
    int genErr;
    SatRefProperties sat;
    int satErr;
};

Result run(Obj& r, const Pair& pr, double a, double b, int entryErr = 0) {
    Result res{};
    res.genErr = entryErr;
    (r.*pr.gen)(a, b, &res.gen, res.genErr);
    res.satErr = entryErr;
    (r.*pr.sat)(a, b, &res.sat, res.satErr);
    return res;
}

// Bit for bit (NaN fields included).
bool identical(const Result& a, const Result& b) {
    return std::memcmp(&a.gen, &b.gen, sizeof a.gen) == 0 && a.genErr == b.genErr &&
           std::memcmp(&a.sat, &b.sat, sizeof a.sat) == 0 && a.satErr == b.satErr;
}

int evaluationCode(Obj& r, double p, double x) {
    GenRefProperties rec{};
    int e = 0;
    r.computeGenValues_px(p, x, &rec, e);
    return e;
}

// ------------------------------------------------------------ merge order

// An input per pair that makes the solver stage fail, with the stage's
// code; the evaluation at the failure state would report something else
// (mostly 302 at the marker pressure), and the stage's code wins. (p, h)
// has no stage code: the evaluation overwrites what the caller passed in.
TEST(TwoInputRecords, SolverFailureCodeWins) {
    Obj r;
    struct Case {
        const char* pair;
        double a, b;
        int code;      // the stage's code, which the record reports
        int evalCode;  // what the evaluation alone says at the returned state
        int entryErr;
    };
    const Case cases[] = {
        {"ph", 1e6, 8e5, k501, k501, k406},  // two-phase; the 406 passed in is overwritten
        {"pT", 1e6, kNaN, k406, 0, 0},       // quality iteration exhausted: x = 1, 406
        {"TTs", 300.0, 600.0, k407, 0, 0},   // Ts above the saturation line
        {"Th", 300.0, 1e8, k407, k302, 0},
        {"Tx", 2000.0, 1.5, k406, k302, 0},
        {"Tsx", 2000.0, 0.5, k406, k302, 0},
        {"hx", 1e8, 0.5, k406, k302, 0},
        {"vx", kNaN, 0.5, k406, k302, 0},
        {"dTshx", 5.0, -0.2, k407, k302, 0},  // superheat and quality of opposite sign
        {"sx", kNaN, 1.5, k406, k302, 0},
        {"TdTsh", 300.0, -500.0, k407, 0, 0},
        {"Ts", 300.0, 1e6, k406, k302, 0},
        {"hs", 1e6, 1e6, k406, k302, 0},
        {"hdTsh", 1e6, -300.0, k406, k302, 0},
        {"sdTsh", -1e5, 5.0, k406, k302, 0},
        {"Tv", 2000.0, 1e-5, k407, k302, 0},
        {"pv", 1e6, kNaN, k406, k303, 0},
        {"pdTsh", 1e6, kNaN, k406, k303, 0},
        {"ps", 1e6, kNaN, k406, k303, 0},
        {"Tsh", 1000.0, 1e6, k304, k501, 0},  // Ts above the saturation line
        {"Tsv", 1000.0, 0.1, k304, k303, 0},
        {"TsdTsh", 1000.0, 5.0, k304, 0, 0},
        {"Tss", 1000.0, 5000.0, k304, 0, 0},
        {"vdTsh", 1e-4, 5.0, k407, 0, 0},
        {"vs", -1.0, 5000.0, k406, k302, 0},
        {"hv", 1.4e6, kNaN, k406, k302, 0},
    };
    ASSERT_EQ(std::size(cases), pairs().size());
    for (const Case& c : cases) {
        const Result res = run(r, pair(c.pair), c.a, c.b, c.entryErr);
        EXPECT_EQ(res.genErr, c.code) << c.pair;
        EXPECT_EQ(evaluationCode(r, res.gen.p, res.gen.x), c.evalCode) << c.pair;
        if (std::string(c.pair) != "ph") {
            EXPECT_EQ(res.satErr, c.code) << c.pair;
        }
    }
}

// A valid but out-of-range superheated state (x above the quality range of
// its pressure) that every pair solves without a code of its own: the
// general record reports the evaluation's 303, the saturation record 0.
// Not (T, h): on that nearly ideal-gas isotherm the enthalpy comes back
// at 4.5 MPa inside the valid region, and the record answers that state;
// the bilinear surfaces cross it at 3.75 MPa as well, which 403 (several
// states, vapour) tells.
TEST(TwoInputRecords, EvaluationCodeReachesTheCallerWhenTheSolverSucceeds) {
    Obj r;
    const double p = 3e5, x = 2.0;
    ASSERT_EQ(evaluationCode(r, p, x), k303);
    const Inputs in = inputsOf(r, p, x);
    for (const Pair& pr : pairs()) {
        const Result res = run(r, pr, in.*pr.a, in.*pr.b);
        if (std::string(pr.name) == "Th") {
            EXPECT_EQ(res.genErr, Use_bilinear ? ErrorFlagNum::NonConvergence::multipleSolution_Vapor : 0);
            EXPECT_EQ(evaluationCode(r, res.gen.p, res.gen.x), 0);
            EXPECT_NEAR(res.gen.T, in.T, 1e-3);
            EXPECT_NEAR(res.gen.h, in.h, 1e-5 * std::fabs(in.h));
            continue;
        }
        EXPECT_EQ(res.genErr, k303) << pr.name;
        EXPECT_EQ(res.satErr, 0) << pr.name;
        EXPECT_NEAR(res.gen.p, p, 1e-4 * p) << pr.name;
        EXPECT_NEAR(res.gen.x, x, 1e-5) << pr.name;
    }
}

// ------------------------------------------------------ record pattern

bool sameGeneral(const GenRefProperties& a, const GenRefPropertiesAll& b) {
    return std::memcmp(&a, &b.T, sizeof a) == 0;
}

// The general record holds the solved state and exactly the properties of
// computeGenValues_px there; the saturation record is computeSatValues_px
// at the state's pressure limited to PSEUDO.
TEST(TwoInputRecords, RecordsAreTheRecordsAtTheSolvedState) {
    Obj r;
    const double states[][2] = {{2e5, 1.3}, {3e6, -0.1}, {10.5e6, 1.3}, {1e6, 0.4}};
    for (const auto& st : states) {
        const Inputs in = inputsOf(r, st[0], st[1]);
        for (const Pair& pr : pairs()) {
            const Result res = run(r, pr, in.*pr.a, in.*pr.b);
            GenRefProperties g{};
            int eg = 0;
            r.computeGenValues_px(res.gen.p, res.gen.x, &g, eg);
            EXPECT_TRUE(sameGeneral(g, res.gen)) << pr.name << " at " << st[0] << " " << st[1];
            // The saturation stage solves the same state, except where the
            // pair takes the quality at the pressure the record uses, or
            // classifies the state with an iteration of its own.
            const std::string name = pr.name;
            if (name == "ph" || name == "pv" || name == "pT") continue;
            SatRefProperties s{};
            int es = 0;
            r.computeSatValues_px(std::min(res.gen.p, R717::PSEUDO), res.gen.x, &s, es);
            EXPECT_EQ(std::memcmp(&s, &res.sat, sizeof s), 0) << pr.name << " at " << st[0];
        }
    }
}

TEST(TwoInputRecords, PressureInputsStayAsGiven) {
    Obj r;
    const Inputs in = inputsOf(r, 1e6, 1.3);
    for (const char* name : {"ph", "pT", "pv", "pdTsh", "ps"}) {
        const Pair& pr = pair(name);
        for (double p : {1e4, 12e6}) {
            Inputs at = in;
            at.p = p;
            const Result res = run(r, pr, at.*pr.a, at.*pr.b);
            EXPECT_EQ(res.gen.p, p) << name;
            EXPECT_EQ(res.genErr, k302) << name << " " << p;
        }
    }
}

TEST(TwoInputRecords, SaturationRecordsAbovePseudo) {
    Obj r;
    const Inputs in = inputsOf(r, 10.5e6, 1.3);
    SatRefProperties atPseudo{};
    int e = 0;
    r.computeSatValues_px(R717::PSEUDO, 1.3, &atPseudo, e);
    // (p, h): the record at PSEUDO, with x solved there.
    Result res = run(r, pair("ph"), in.p, in.h);
    EXPECT_EQ(std::memcmp(&res.sat, &atPseudo, sizeof atPseudo), 0);
    EXPECT_EQ(res.satErr, 0);
    // (p, v): solved at PSEUDO, reported with 302.
    res = run(r, pair("pv"), in.p, in.v);
    EXPECT_EQ(res.satErr, k302);
    EXPECT_EQ(res.genErr, 0);
}

TEST(TwoInputRecords, SaturationTemperatureAndQualityUseTheBandEdges) {
    Obj r;
    const double Ts = 280.0;
    struct Case {
        double x, edge;
    };
    for (const Case& c : {Case{1.5, 1.0}, Case{1.0, 1.0}, Case{-0.3, 0.0}, Case{0.4, 0.4}}) {
        GenRefPropertiesAll tx{}, tsx{};
        int etx = 0, etsx = 0;
        r.computeGenValues_Tx(Ts, c.edge, &tx, etx);
        r.computeGenValues_Tsx(Ts, c.x, &tsx, etsx);
        EXPECT_EQ(tsx.p, tx.p) << c.x;
        EXPECT_EQ(tsx.x, c.x);
        EXPECT_EQ(etsx, iteration::GetErrorCode(etx, evaluationCode(r, tsx.p, c.x))) << c.x;
    }
}

// ------------------------------------------------- (Ts, dTsh) reduction

TEST(TwoInputRecords, SaturationTemperatureAndSuperheatIsTheTemperaturePair) {
    Obj r;
    const double Tv = r.Ts_px(R717::PSEUDO, 1.0);
    struct Case {
        double Ts, dTsh;
    };
    const Case cases[] = {{250.0, 10.0}, {300.0, -20.0}, {300.0, 0.0}, {Tv, 5.0},
                          {Tv + 5.0, 10.0}, {Tv + 50.0, -30.0}, {600.0, 0.0}};
    for (const Case& c : cases) {
        const bool above = c.Ts > Tv;
        const double T = above ? Tv + c.dTsh : c.Ts + c.dTsh;
        const double Ts = above ? Tv : c.Ts;
        GenRefPropertiesAll g{}, gRef{};
        SatRefProperties s{}, sRef{};
        int eg = 0, es = 0, egRef = 0, esRef = 0;
        r.computeGenValues_TsdTsh(c.Ts, c.dTsh, &g, eg);
        r.computeSatValues_TsdTsh(c.Ts, c.dTsh, &s, es);
        r.computeGenValues_TTs(T, Ts, &gRef, egRef);
        r.computeSatValues_TTs(T, Ts, &sRef, esRef);
        EXPECT_EQ(std::memcmp(&g, &gRef, sizeof g), 0) << c.Ts << " " << c.dTsh;
        EXPECT_EQ(std::memcmp(&s, &sRef, sizeof s), 0) << c.Ts << " " << c.dTsh;
        EXPECT_EQ(eg, above ? k304 : egRef) << c.Ts << " " << c.dTsh;
        EXPECT_EQ(es, above ? k304 : esRef) << c.Ts << " " << c.dTsh;
    }
}

// ----------------------------------------------------------- round trips

// Tolerances of "the inputs are reproduced" per quantity: relative to the
// value, with a floor for quantities that may be near zero.
double floorOf(Quantity q) {
    if (q == &Inputs::T || q == &Inputs::Ts || q == &Inputs::dTsh) return 0.01;  // K
    if (q == &Inputs::h) return 10.0;                                             // J/kg
    if (q == &Inputs::s) return 0.01;                                             // J/(kg K)
    if (q == &Inputs::x) return 1e-4;
    return 0.0;
}

bool reproduces(Quantity q, const Inputs& got, const Inputs& want) {
    return std::fabs(got.*q - want.*q) <= std::max(1e-3 * std::fabs(want.*q), floorOf(q));
}

// Random valid single-phase states below PUGEN (pressure log-uniform, x in
// the subcooled and superheated parts of the mid range) that the general
// record at (p, x) reports as valid.
std::vector<std::pair<double, double>> randomStates(Obj& r, int count) {
    std::mt19937 gen(20240611);
    std::uniform_real_distribution<double> lnp(std::log(R717::PLGEN), std::log(R717::PUGEN));
    std::uniform_real_distribution<double> ux(-0.5, 2.0);
    std::vector<std::pair<double, double>> states;
    while (static_cast<int>(states.size()) < count) {
        const double p = std::exp(lnp(gen));
        const double x = ux(gen);
        if (x >= -0.005 && x <= 1.005) continue;
        if (evaluationCode(r, p, x) != 0) continue;
        states.emplace_back(p, x);
    }
    return states;
}

TEST(TwoInputRecords, RoundTripsOnTheRealTables) {
    Obj r;
    const std::vector<std::pair<double, double>> states = randomStates(r, 1000);
    std::printf("pair    round trip  other state, inputs kept  code reported\n");
    for (const Pair& pr : pairs()) {
        int back = 0, elsewhere = 0, reported = 0;
        for (const auto& [p, x] : states) {
            const Inputs in = inputsOf(r, p, x);
            GenRefPropertiesAll out{};
            int err = 0;
            (r.*pr.gen)(in.*pr.a, in.*pr.b, &out, err);
            const bool same = std::fabs(out.p - p) <= 1e-4 * p && std::fabs(out.x - x) <= 1e-4;
            const Inputs got = inputsOf(out);
            const bool kept = reproduces(pr.a, got, in) && reproduces(pr.b, got, in);
            if (err == 0 && same)
                ++back;
            else if (err == 0)
                ++elsewhere;
            else
                ++reported;
            // A state reported without a code holds the inputs it was asked for.
            if (err == 0) {
                EXPECT_TRUE(kept) << pr.name << " p=" << p << " x=" << x << " -> " << out.p
                                  << " " << out.x;
            }
        }
        std::printf("%-7s %6.1f %%     %6.1f %%                  %6.1f %%\n", pr.name,
                    0.1 * back, 0.1 * elsewhere, 0.1 * reported);
        ::testing::Test::RecordProperty(std::string("roundtrip_") + pr.name, back);
        EXPECT_GE(back, 500) << pr.name;
    }
}

// ------------------------------------------------------------ threads

TEST(TwoInputRecords, EightThreadsOnOneObjectAgreeWithSerialCalls) {
    Obj r;
    std::vector<std::pair<const Pair*, std::pair<double, double>>> inputs;
    const double states[][2] = {{1e5, 1.3}, {2e6, -0.2}, {6e6, 1.8}, {1e6, 0.5}, {10.5e6, 1.2}};
    for (const auto& st : states) {
        const Inputs in = inputsOf(r, st[0], st[1]);
        for (const Pair& pr : pairs()) inputs.push_back({&pr, {in.*pr.a, in.*pr.b}});
    }
    std::vector<Result> serial;
    for (const auto& [pr, ab] : inputs) serial.push_back(run(r, *pr, ab.first, ab.second));

    constexpr int kThreads = 8;
    constexpr int kRounds = 3;
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                // Each thread walks the table from its own starting point.
                for (size_t k = 0; k < inputs.size(); ++k) {
                    const size_t i = (k + t * 17) % inputs.size();
                    const auto& [pr, ab] = inputs[i];
                    const Result res = run(r, *pr, ab.first, ab.second);
                    if (!identical(res, serial[i])) ++mismatches[t];
                }
            }
        });
    }
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
