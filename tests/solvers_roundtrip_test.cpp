// Round trips on the real tables: for random valid states (p, x), the inputs
// of each pair are read with the (p, x) accessors and solved back. Each
// result is classified:
//   exact           the original state within the solver's tolerance
//   other, reported another state that meets the inputs, with a several-
//                   solutions code (401 to 405)
//   other, silent   another state that meets the inputs, without a code
//   warned          a state that misses the inputs, flagged by a several-
//                   solutions code (the shortcuts at PSEUDO, PLGEN and the
//                   bubble point answer a state near the inputs)
//   failure         the solver says it failed: 406 / 407, a failure value,
//                   or a state outside the grid (the record's range code)
//   wrong           a state inside the grid that misses the inputs, passed
//                   off as a solution
// The test prints the fractions per pair. Along the line the solver searches
// (a line of constant x, an isobar or an isotherm) the number of crossings
// of the target is counted on a fine scan, so that unique solutions can be
// told from multiple ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "properties/refrigerant.hpp"
#include "solvers/solver_cores.hpp"
#include "tests/solvers_test_support.hpp"

namespace {

using namespace RefrigerantProperties;
using solvers_test::Engine;
namespace cores = solver_cores;

constexpr double PLGEN = R717::PLGEN, PUGEN = R717::PUGEN, PSEUDO = R717::PSEUDO;
constexpr int kStates = 1000;
constexpr int kScanPoints = 1500;

// A state and every input quantity of it.
using Sample = solvers_test::Inputs;

struct Result {
    double p, x;
    int code;
    bool coded;  // the solver reports codes
};

enum Outcome { kExact, kOtherReported, kOtherSilent, kWarned, kFailure, kWrong, kOutcomes };
const char* const kOutcomeNames[kOutcomes] = {"exact", "other+code", "other", "warned",
                                              "failure", "wrong"};

enum class Line { ConstantX, Isobar, Isotherm, None };

struct PairSpec {
    const char* name;
    bool singlePhase;  // single-phase states fix the state
    bool twoPhase;     // two-phase states do
    bool belowPseudo;  // only states below PSEUDO
    std::function<Result(Engine&, const Sample&)> solve;
    // The inputs are met at (p, x) within the solver's own tolerance.
    std::function<bool(Engine&, const Sample&, double, double)> meets;
    double pTol;  // relative, for "exact"
    double xTol;  // absolute, for "exact"
    Line line;
    // The quantity whose crossings of the sample's value are counted.
    std::function<double(Engine&, const Sample&, double)> along;
};

Engine& engine() {
    static Engine e;
    return e;
}

int genCode(Engine& r, double p, double x) {
    GenRefProperties rec{};
    int err = 0;
    r.computeGenValues_px(p, x, &rec, err);
    return err;
}

// Random states inside the valid region: single phase (code 0) or two-phase
// (code 501).
std::vector<Sample> randomStates(bool twoPhase, unsigned seed) {
    Engine& r = engine();
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> lnp(std::log(PLGEN), std::log(PUGEN));
    std::uniform_real_distribution<double> xs(twoPhase ? 0.0 : -0.6, twoPhase ? 1.0 : 2.2);
    std::vector<Sample> out;
    while (out.size() < std::size_t(kStates)) {
        const double p = std::exp(lnp(rng)), x = xs(rng);
        if (genCode(r, p, x) == (twoPhase ? 501 : 0)) out.push_back(solvers_test::inputsOf(r, p, x));
    }
    return out;
}

const std::vector<Sample>& states(bool twoPhase) {
    static const std::vector<Sample> single = randomStates(false, 717);
    static const std::vector<Sample> two = randomStates(true, 4711);
    return twoPhase ? two : single;
}

bool near(double a, double b, double tol) { return std::fabs(a - b) <= tol; }
bool nearRel(double a, double b, double rel, double floor = 0.0) {
    return std::fabs(a - b) <= std::fmax(rel * std::fabs(b), floor);
}

// Crossings of value along the solver's line through the sample.
int crossings(Engine& r, const PairSpec& pairCase, const Sample& st, double value) {
    double lo, hi;
    bool logScale = true;
    switch (pairCase.line) {
        case Line::ConstantX:
        case Line::Isotherm:
            lo = PLGEN;
            hi = PUGEN;
            break;
        case Line::Isobar:
            lo = R717::XLGEN;
            hi = R717::XUGEN;
            logScale = false;
            break;
        default:
            return 1;
    }
    int n = 0;
    double prev = 0.0;
    for (int i = 0; i <= kScanPoints; ++i) {
        const double t = double(i) / kScanPoints;
        const double q = logScale ? lo * std::pow(hi / lo, t) : lo + (hi - lo) * t;
        const double d = pairCase.along(r, st, q) - value;
        if (i > 0 && ((prev < 0.0 && d >= 0.0) || (prev > 0.0 && d <= 0.0))) ++n;
        prev = d;
    }
    return n;
}

Outcome classify(Engine& r, const PairSpec& pairCase, const Sample& st, const Result& res) {
    const bool exact = nearRel(res.p, st.p, pairCase.pTol) && near(res.x, st.x, pairCase.xTol);
    if (exact) return kExact;
    using namespace RefrigerantProperties::special_values;
    const bool marker = res.p == kNoSolution || res.x == kNoSolution ||
                        res.p == kSeveralSolutions || res.p == kSignMismatch;
    const bool finite = std::isfinite(res.p) && std::isfinite(res.x);
    const int range = finite && !marker ? genCode(r, res.p, res.x) : 302;
    const bool outside = range == 302 || range == 303;
    const bool failCode = res.code == 406 || res.code == 407;
    if ((res.coded && failCode) || marker || outside) return kFailure;
    const bool warning = res.coded && res.code >= 401 && res.code <= 405;
    if (pairCase.meets(r, st, res.p, res.x)) return warning ? kOtherReported : kOtherSilent;
    return warning ? kWarned : kWrong;
}

struct Tally {
    int n = 0;
    int count[kOutcomes] = {};
    int unique = 0;
    int uniqueExact = 0;
    bool coded = false;
};

Tally runPair(const PairSpec& pairCase) {
    Engine& r = engine();
    Tally t;
    for (bool twoPhase : {false, true}) {
        if (twoPhase ? !pairCase.twoPhase : !pairCase.singlePhase) continue;
        for (const Sample& st : states(twoPhase)) {
            if (pairCase.belowPseudo && st.p >= PSEUDO) continue;
            const Result res = pairCase.solve(r, st);
            const Outcome o = classify(r, pairCase, st, res);
            if (o != kExact && std::getenv("R717_ROUNDTRIP_VERBOSE"))
                std::printf("  %s %s: (%.9g, %.9g) -> (%.9g, %.9g) code %d\n", pairCase.name,
                            kOutcomeNames[o], st.p, st.x, res.p, res.x, res.code);
            t.coded = t.coded || res.coded;
            ++t.n;
            ++t.count[o];
            // The scan value is the sample's own coordinate on the line.
            const bool unique =
                pairCase.line == Line::None ||
                crossings(r, pairCase, st, pairCase.along(r, st, pairCase.line == Line::Isobar ? st.x : st.p)) == 1;
            if (unique) {
                ++t.unique;
                if (o == kExact) ++t.uniqueExact;
            }
        }
    }
    return t;
}

void report(const char* name, const Tally& t) {
    std::printf("%-22s n=%4d", name, t.n);
    for (int o = 0; o < kOutcomes; ++o)
        std::printf("  %s %5.1f%%", kOutcomeNames[o], 100.0 * t.count[o] / std::max(t.n, 1));
    std::printf("  | unique %4d, exact among unique %5.1f%%\n", t.unique,
                100.0 * t.uniqueExact / std::max(t.unique, 1));
}

double fraction(int k, int n) { return n ? double(k) / n : 1.0; }

// ---------------------------------------------------------------- pairs

Result coded(pxProperties s, int err) { return {s.p, s.x, err, true}; }
Result plainP(double p, double x) { return {p, x, 0, false}; }

using Solve = std::function<Result(Engine&, const Sample&)>;
using Quantity = double Sample::*;

// A record stage on two quantities of the sample.
Solve stage(pxProperties (*fn)(const InMode<R717>&, double, double, int&), Quantity a,
            Quantity b) {
    return [=](Engine& r, const Sample& s) {
        int e = 0;
        const pxProperties st = fn(inSwitchedMode(r), s.*a, s.*b, e);
        return coded(st, e);
    };
}

// A state solver on two quantities of the sample.
Solve solver(void (Engine::*fn)(double, double, pxProperties*, int&) const, Quantity a, Quantity b) {
    return [=](Engine& r, const Sample& s) {
        pxProperties st{};
        int e = 0;
        (r.*fn)(s.*a, s.*b, &st, e);
        return coded(st, e);
    };
}

// A single-value pressure solver at the sample's quality.
Solve pressureAtX(double (Engine::*fn)(double, double) const, Quantity a) {
    return [=](Engine& r, const Sample& s) { return plainP((r.*fn)(s.*a, s.x), s.x); };
}

// A quality solver on the sample's isobar.
Solve qualityAtP(double (Engine::*fn)(double, double, int&) const, Quantity b) {
    return [=](Engine& r, const Sample& s) {
        int e = 0;
        const double x = (r.*fn)(s.p, s.*b, e);
        return Result{s.p, x, e, true};
    };
}

double vAt(Engine& r, double p, double x) { return r.v_px(p, x); }

std::vector<PairSpec> pairSpecs() {
    using S = const Sample&;
    const auto meetsT = [](Engine& r, S s, double p, double) { return near(r.T_px(p, s.x), s.T, 1e-3); };
    const auto meetsH = [](Engine& r, S s, double p, double) {
        return nearRel(r.h_px(p, s.x), s.h, 1e-6, 1e-3);
    };
    const auto meetsV = [](Engine& r, S s, double p, double) { return nearRel(vAt(r, p, s.x), s.v, 1e-6); };
    const auto meetsDTsh = [](Engine& r, S s, double p, double) {
        return nearRel(r.dTsh_px(p, s.x), s.dTsh, 1e-6);
    };
    const auto meetsS = [](Engine& r, S s, double p, double) { return nearRel(r.s_px(p, s.x), s.s, 1e-3, 1e-3); };
    const auto alongT = [](Engine& r, S s, double p) { return r.T_px(p, s.x); };
    const auto alongH = [](Engine& r, S s, double p) { return r.h_px(p, s.x); };
    const auto alongV = [](Engine& r, S s, double p) { return vAt(r, p, s.x); };
    const auto alongDTsh = [](Engine& r, S s, double p) { return r.dTsh_px(p, s.x); };
    const auto alongS = [](Engine& r, S s, double p) { return r.s_px(p, s.x); };

    std::vector<PairSpec> v;
    v.push_back({"ph x_ph", true, true, false,
                 [](Engine& r, S s) { return plainP(s.p, r.x_ph(s.p, s.h)); },
                 // The saturation grid's enthalpies and the general grid's agree to
                 // their single-precision rounding.
                 [](Engine& r, S s, double p, double x) { return nearRel(r.h_px(p, x), s.h, 1e-6, 1.0); },
                 1e-12, 1e-6, Line::None, nullptr});
    v.push_back({"pT x_pT", true, false, false,
                 [](Engine& r, S s) { return plainP(s.p, r.x_pT(s.p, s.T)); },
                 [](Engine& r, S s, double p, double x) { return near(r.T_px(p, x), s.T, 1e-4); },
                 1e-12, 1e-6, Line::Isobar, [](Engine& r, S s, double x) { return r.T_px(s.p, x); }});
    v.push_back({"pT saturation stage", true, false, true,
                 stage(&cores::pTSat<R717>, &Sample::p, &Sample::T),
                 [](Engine& r, S s, double p, double x) { return near(r.T_px(p, x), s.T, 1e-3); },
                 1e-12, 1e-5, Line::Isobar, [](Engine& r, S s, double x) { return r.T_px(s.p, x); }});
    v.push_back({"Tx p_Tx", true, true, false,
                 pressureAtX(&Engine::p_Tx, &Sample::T), meetsT, 1e-5, 0.0,
                 Line::ConstantX, alongT});
    v.push_back({"Tx record stage", true, true, false,
                 stage(&cores::Tx<R717>, &Sample::T, &Sample::x), meetsT, 1e-5, 0.0, Line::ConstantX, alongT});
    v.push_back({"Tsx p_Tsx", true, true, true,
                 pressureAtX(&Engine::p_Tsx, &Sample::Ts),
                 [](Engine& r, S s, double p, double) { return near(r.Ts_px(p, s.x), s.Ts, 1e-3); },
                 1e-5, 0.0, Line::ConstantX, [](Engine& r, S s, double p) { return r.Ts_px(p, s.x); }});
    v.push_back({"TTs px_TTs", true, false, true,
                 solver(&Engine::px_TTs, &Sample::T, &Sample::Ts),
                 [](Engine& r, S s, double p, double x) {
                     return near(r.Ts_px(p, x), s.Ts, 1e-3) && near(r.T_px(p, x), s.T, 1e-4);
                 },
                 1e-5, 1e-5, Line::None, nullptr});
    v.push_back({"Th px_Th", true, true, false,
                 solver(&Engine::px_Th, &Sample::T, &Sample::h),
                 [](Engine& r, S s, double p, double x) {
                     return near(r.T_px(p, x), s.T, 5e-5) && nearRel(r.h_px(p, x), s.h, 1e-6, 1e-3);
                 },
                 1e-4, 1e-4, Line::Isotherm, [](Engine& r, S s, double p) { return r.T_ph(p, s.h); }});
    v.push_back({"hx p_hx", true, true, false,
                 pressureAtX(&Engine::p_hx, &Sample::h), meetsH, 1e-5, 0.0,
                 Line::ConstantX, alongH});
    v.push_back({"hx record stage", true, true, false,
                 stage(&cores::hx<R717>, &Sample::h, &Sample::x), meetsH, 1e-5, 0.0, Line::ConstantX, alongH});
    v.push_back({"vx p_vx", true, true, false,
                 pressureAtX(&Engine::p_vx, &Sample::v), meetsV, 1e-5, 0.0,
                 Line::ConstantX, alongV});
    v.push_back({"vx general stage", true, true, false,
                 stage(&cores::vxGen<R717>, &Sample::v, &Sample::x), meetsV, 1e-5, 0.0, Line::ConstantX, alongV});
    v.push_back({"vx saturation stage", true, true, false,
                 stage(&cores::vxSat<R717>, &Sample::v, &Sample::x), meetsV, 1e-5, 0.0, Line::ConstantX, alongV});
    v.push_back({"dTshx p_dTshx", true, false, false,
                 pressureAtX(&Engine::p_dTshx, &Sample::dTsh), meetsDTsh, 1e-5,
                 0.0, Line::ConstantX, alongDTsh});
    v.push_back({"dTshx record stage", true, false, false,
                 stage(&cores::dTshx<R717>, &Sample::dTsh, &Sample::x), meetsDTsh, 1e-5, 0.0, Line::ConstantX, alongDTsh});
    v.push_back({"sx p_sx", true, true, false,
                 pressureAtX(&Engine::p_sx, &Sample::s), meetsS, 1e-5, 0.0,
                 Line::ConstantX, alongS});
    v.push_back({"sx general stage", true, true, false,
                 stage(&cores::sxGen<R717>, &Sample::s, &Sample::x), meetsS, 1e-5, 0.0, Line::ConstantX, alongS});
    v.push_back({"sx saturation stage", true, true, false,
                 stage(&cores::sxSat<R717>, &Sample::s, &Sample::x), meetsS, 1e-5, 0.0, Line::ConstantX, alongS});
    v.push_back({"pv x_pv", true, true, false,
                 qualityAtP(&Engine::x_pv, &Sample::v),
                 [](Engine& r, S s, double p, double x) { return nearRel(vAt(r, p, x), s.v, 1e-6); },
                 1e-12, 1e-6, Line::Isobar, [](Engine& r, S s, double x) { return vAt(r, s.p, x); }});
    v.push_back({"pdTsh x_pdTsh", true, false, true,
                 qualityAtP(&Engine::x_pdTsh, &Sample::dTsh),
                 [](Engine& r, S s, double p, double x) { return near(r.dTsh_px(p, x), s.dTsh, 1e-5); },
                 1e-12, 1e-6, Line::Isobar, [](Engine& r, S s, double x) { return r.dTsh_px(s.p, x); }});
    v.push_back({"ps x_ps", true, true, false,
                 qualityAtP(&Engine::x_ps, &Sample::s),
                 [](Engine& r, S s, double p, double x) { return nearRel(r.s_px(p, x), s.s, 1e-6, 1e-6); },
                 1e-12, 1e-6, Line::Isobar, [](Engine& r, S s, double x) { return r.s_px(s.p, x); }});
    return v;
}

// Where the solution is unique, at least this fraction of the states comes
// back exactly. The rest are the searches' own limits: Newton steps from the
// fixed start points that leave the grid and restart on the wrong branch
// (the (T, x) searches on superheated lines with a temperature maximum), the
// loose PSEUDO test of the (h, x) solvers, the 0.001 entropy acceptance that
// lets searches on the flat two-phase entropy disagree, the forward
// difference of x_pv across the liquid kink at x = 0.
struct Floor {
    const char* name;
    double exactAmongUnique;
};
constexpr Floor kFloors[] = {
    {"ph x_ph", 0.99},        {"pT x_pT", 0.99},         {"pT saturation stage", 0.99},
    {"Tx p_Tx", 0.95},        {"Tx record stage", 0.95}, {"Tsx p_Tsx", 0.99},
    {"TTs px_TTs", 0.99},     {"Th px_Th", 0.95},        {"hx p_hx", 0.96},
    {"hx record stage", 0.96}, {"vx p_vx", 0.99},        {"vx general stage", 0.99},
    {"vx saturation stage", 0.99}, {"dTshx p_dTshx", 0.99}, {"dTshx record stage", 0.99},
    {"sx p_sx", 0.96},        {"sx general stage", 0.96}, {"sx saturation stage", 0.96},
    {"pv x_pv", 0.98},        {"pdTsh x_pdTsh", 0.99},   {"ps x_ps", 0.99},
};

double floorOf(const std::string& name) {
    for (const Floor& f : kFloors)
        if (name == f.name) return f.exactAmongUnique;
    return 1.0;
}

TEST(RoundTrip, EveryPairOnRandomStates) {
    std::printf("Round trips over %d random single-phase and %d two-phase states\n", kStates, kStates);
    for (const PairSpec& pairCase : pairSpecs()) {
        const Tally t = runPair(pairCase);
        report(pairCase.name, t);
        // A solver with codes never passes off a state that misses its inputs.
        if (t.coded) {
            EXPECT_EQ(t.count[kWrong], 0) << pairCase.name;
        }
        EXPECT_GE(fraction(t.uniqueExact, t.unique), floorOf(pairCase.name)) << pairCase.name;
        ::testing::Test::RecordProperty(std::string(pairCase.name) + " exact",
                                        std::to_string(fraction(t.count[kExact], t.n)));
    }
}

}  // namespace
