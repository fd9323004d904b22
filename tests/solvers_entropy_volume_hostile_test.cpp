// Hostile inputs for the state solvers of (T, s) to (T, v) and for the
// records of all 26 input pairs: not-a-number, infinities, absurd values,
// zero of both signs, denormals and the special failure results fed back
// as inputs. Every call returns (every loop has its pass limit), writes its
// whole record, reports a known code, and never reports a state that is no
// state as valid. In the sanitizer build the tables' guard blocks are
// poisoned, so a read past a table aborts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <r717/r717.hpp>

#include "properties/refrigerant.hpp"
#include "tests/solvers_test_support.hpp"
#include "tests/table_guards.hpp"

namespace {

using namespace RefrigerantProperties;
using Obj = Refrigerant<R717>;
using solvers_test::isNoState;
using special_values::kNoSolution;

constexpr double kInf = std::numeric_limits<double>::infinity();
// Serves two roles: a hostile input, and in the case table of the last test the mark for an
// expected p or x that is not checked.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// A finite value is needed here, because a NaN fill would never compare equal and an unwritten
// field would go unnoticed.
constexpr double kSentinel = -4.25e123;

// Zero counts as known, so this check alone does not show that a failure was reported. A new code
// in the solvers must be added to the list, or the grid tests fail.
bool knownCode(int e) {
    static const int codes[] = {0, 302, 303, 304, 401, 402, 403, 404, 405, 406, 407, 501};
    for (int c : codes)
        if (e == c) return true;
    return false;
}

// Fills the record as a plain array of doubles, so Record must hold nothing but doubles. A member
// of another type would be overwritten with part of a double's bytes.
template <class Record>
Record sentinel() {
    Record r;
    double* d = reinterpret_cast<double*>(&r);
    for (size_t i = 0; i < sizeof(Record) / sizeof(double); ++i) d[i] = kSentinel;
    return r;
}

// One double still equal to the sentinel means the call skipped that field. A NaN or infinity
// written by the call differs from the sentinel and so counts as written.
template <class Record>
bool allWritten(const Record& r) {
    const double* d = reinterpret_cast<const double*>(&r);
    for (size_t i = 0; i < sizeof(Record) / sizeof(double); ++i)
        if (d[i] == kSentinel) return false;
    return true;
}

struct Solver {
    const char* name;
    std::function<void(Obj&, double, double, pxProperties*, int&)> call;
    // The tables below use one round number per quantity: T 320, Ts 300, dTsh 20, h 1.5e6, s 5200,
    // v 0.15.
    double a, b;  // ordinary inputs of a superheated state
};

// Passes a and b in the solver's own argument order, so the numbers in each row must follow the
// order in the method's name.
#define R717_SOLVER(name) [](Obj& r, double a, double b, pxProperties* o, int& e) { r.name(a, b, o, e); }

std::vector<Solver> solvers() {
    return {{"px_Ts", R717_SOLVER(px_Ts), 320.0, 5200.0},
            {"px_hs", R717_SOLVER(px_hs), 1.5e6, 5200.0},
            {"px_hdTsh", R717_SOLVER(px_hdTsh), 1.5e6, 20.0},
            {"px_sdTsh", R717_SOLVER(px_sdTsh), 5200.0, 20.0},
            {"px_TdTsh", R717_SOLVER(px_TdTsh), 320.0, 20.0},
            {"px_Tv", R717_SOLVER(px_Tv), 320.0, 0.15},
            {"px_Tsh", R717_SOLVER(px_Tsh), 300.0, 1.5e6},
            {"px_Tsv", R717_SOLVER(px_Tsv), 300.0, 0.15},
            {"px_Tss", R717_SOLVER(px_Tss), 300.0, 5200.0},
            {"px_vdTsh", R717_SOLVER(px_vdTsh), 0.15, 20.0},
            {"px_vs", R717_SOLVER(px_vs), 0.15, 5200.0},
            {"px_hv", R717_SOLVER(px_hv), 1.5e6, 0.15}};
}

using GenOp = void (Obj::*)(double, double, GenRefPropertiesAll*, int&);
using SatOp = void (Obj::*)(double, double, SatRefProperties*, int&);

// Holds both record operations of one input pair, so a single grid point drives the two through
// the same inputs.
struct Pair {
    const char* name;
    GenOp gen;
    SatOp sat;
    double a, b;
};

// Each X(pair, a, b) becomes one table row. The pair name must match the suffix of the engine's
// methods exactly, since it is pasted into them.
#define R717_TEST_PAIRS(X)                                                                     \
    X(ph, 1e6, 1.5e6) X(pT, 1e6, 320.0) X(TTs, 320.0, 300.0) X(Th, 320.0, 1.5e6)               \
    X(Tx, 320.0, 1.2) X(Tsx, 300.0, 1.2) X(hx, 1.5e6, 1.2) X(vx, 0.15, 1.2)                    \
    X(dTshx, 20.0, 1.2) X(sx, 5200.0, 1.2) X(TdTsh, 320.0, 20.0) X(Ts, 320.0, 5200.0)          \
    X(hs, 1.5e6, 5200.0) X(hdTsh, 1.5e6, 20.0) X(sdTsh, 5200.0, 20.0) X(Tv, 320.0, 0.15)       \
    X(pv, 1e6, 0.15) X(pdTsh, 1e6, 20.0) X(ps, 1e6, 5200.0) X(Tsh, 300.0, 1.5e6)               \
    X(Tsv, 300.0, 0.15) X(TsdTsh, 300.0, 20.0) X(Tss, 300.0, 5200.0) X(vdTsh, 0.15, 20.0)      \
    X(vs, 0.15, 5200.0) X(hv, 1.5e6, 0.15)
// For example, X(ph, 1e6, 1.5e6) gives the name "ph", computeGenValues_ph, computeSatValues_ph and
// the two inputs. A pair lacking either method does not compile.
#define R717_TEST_PAIR_ENTRY(pair, a, b) \
    {#pair, &Obj::computeGenValues_##pair, &Obj::computeSatValues_##pair, a, b},

std::vector<Pair> pairs() { return {R717_TEST_PAIRS(R717_TEST_PAIR_ENTRY)}; }

// Each input slot takes every hostile value and its ordinary value.
std::vector<std::pair<double, double>> inputGrid(double a, double b) {
    // With n hostile values the grid has (n + 1) squared points: hostile with hostile, hostile
    // with ordinary both ways round, and one fully ordinary point.
    std::vector<double> as = solvers_test::hostileValues();
    std::vector<double> bs = as;
    as.push_back(a);
    bs.push_back(b);
    std::vector<std::pair<double, double>> grid;
    for (double x : as)
        for (double y : bs) grid.emplace_back(x, y);
    return grid;
}

class HostileInputs : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so a test run alone through a filter has the guards in
    // place too.
    void SetUp() override { r717_test::poisonTableGuards(); }
};

TEST_F(HostileInputs, TablesAreGuarded) {
    EXPECT_TRUE(r717_test::tablesAreTheLibrarys());
    // Without active guards there is nothing poisoned to check, and the test then rests on the
    // table identity alone.
    if (r717_test::tableGuardsActive()) {
        EXPECT_TRUE(r717_test::tableGuardsPoisoned());
    }
}

TEST_F(HostileInputs, SolversEndWithAKnownCodeAndNeverPassANonStateAsFound) {
    Obj r;
    for (const Solver& s : solvers()) {
        for (const auto& [a, b] : inputGrid(s.a, s.b)) {
            pxProperties out = sentinel<pxProperties>();
            // Starts at success, so a solver that returns a non-state without setting a code fails
            // the check below.
            int err = 0;
            s.call(r, a, b, &out, err);
            // std::to_string prints six decimals, so a denormal appears as 0.000000 in a failure
            // message.
            const std::string what = std::string(s.name) + "(" + std::to_string(a) + ", " +
                                     std::to_string(b) + ")";
            EXPECT_TRUE(allWritten(out)) << what;
            EXPECT_TRUE(knownCode(err)) << what << " err " << err;
            // The (T, dTsh) state is the (T, Ts) solver's, with its codes.
            if (std::string(s.name) != "px_TdTsh" && isNoState(out.p, out.x)) {
                // 406 is the iteration limit, 407 no solution and 304 a saturation temperature
                // above the line. The multiple-solution codes 402 and 405 are not accepted for a
                // non-state.
                EXPECT_TRUE(err == 406 || err == 407 || err == 304)
                    << what << " -> " << out.p << " " << out.x << " err " << err;
            }
        }
    }
}

TEST_F(HostileInputs, RecordsEndWithAKnownCodeAndNeverPassANonStateAsValid) {
    Obj r;
    for (const Pair& pr : pairs()) {
        for (const auto& [a, b] : inputGrid(pr.a, pr.b)) {
            const std::string what = std::string(pr.name) + "(" + std::to_string(a) + ", " +
                                     std::to_string(b) + ")";
            GenRefPropertiesAll gen = sentinel<GenRefPropertiesAll>();
            int genErr = 0;
            (r.*pr.gen)(a, b, &gen, genErr);
            EXPECT_TRUE(allWritten(gen)) << what;
            EXPECT_TRUE(knownCode(genErr)) << what << " err " << genErr;
            // Only p and x decide whether the state is finite; the other fields need only be
            // written. Neither 0 nor 501 may accompany a non-finite p or x.
            if (!std::isfinite(gen.p) || !std::isfinite(gen.x)) {
                EXPECT_NE(genErr, 0) << what;
                EXPECT_NE(genErr, 501) << what;
            }
            SatRefProperties sat = sentinel<SatRefProperties>();
            // A separate code keeps the general record's result from standing in for this one.
            // Here the code need only be known, whatever the state.
            int satErr = 0;
            (r.*pr.sat)(a, b, &sat, satErr);
            EXPECT_TRUE(allWritten(sat)) << what;
            EXPECT_TRUE(knownCode(satErr)) << what << " err " << satErr;
        }
    }
}

// Hostile values where the solver's rules name the result.
TEST_F(HostileInputs, RulesThatNameTheResult) {
    Obj r;
    struct Case {
        const char* what;
        std::function<void(pxProperties*, int&)> call;
        int code;
        double p, x;  // NaN: not checked
    };
    const double PSEUDO = R717::PSEUDO;
    // A superheat of -0 or 5e-324 counts as zero and gives 402, at PLGEN for h and s but at PSEUDO
    // for v. An infinite superheat still meets the volume limits at PSEUDO: 1e-6 is too dense for
    // vapour (x = 1), 1e300 too light for liquid (x = 0).
    const Case cases[] = {
        {"(h, dTsh) with -0", [&](pxProperties* o, int& e) { r.px_hdTsh(1.5e6, -0.0, o, e); }, 402, R717::PLGEN, 1.0},
        {"(s, dTsh) with a denormal", [&](pxProperties* o, int& e) { r.px_sdTsh(5200.0, 5e-324, o, e); }, 402, R717::PLGEN, 1.0},
        {"(h, dTsh) with NaN h", [&](pxProperties* o, int& e) { r.px_hdTsh(kNaN, 20.0, o, e); }, 406, kNoSolution, kNaN},
        {"(v, dTsh) with -0", [&](pxProperties* o, int& e) { r.px_vdTsh(0.15, -0.0, o, e); }, 402, PSEUDO, 1.0},
        {"(v, dTsh) with +inf dTsh and a dense v", [&](pxProperties* o, int& e) { r.px_vdTsh(1e-6, kInf, o, e); }, 407, PSEUDO, 1.0},
        {"(v, dTsh) with -inf dTsh and a light v", [&](pxProperties* o, int& e) { r.px_vdTsh(1e300, -kInf, o, e); }, 407, PSEUDO, 0.0},
        {"(Ts, h) with Ts = +inf", [&](pxProperties* o, int& e) { r.px_Tsh(kInf, 1.5e6, o, e); }, 304, PSEUDO, kNaN},
        {"(Ts, v) with Ts = 1e300", [&](pxProperties* o, int& e) { r.px_Tsv(1e300, 0.15, o, e); }, 304, PSEUDO, kNaN},
        {"(Ts, s) with the marker", [&](pxProperties* o, int& e) { r.px_Tss(kNoSolution, 5200.0, o, e); }, 304, PSEUDO, kNaN},
        {"(T, s) with NaN s", [&](pxProperties* o, int& e) { r.px_Ts(320.0, kNaN, o, e); }, 406, kNoSolution, kNoSolution},
        {"(h, s) with the marker fed back", [&](pxProperties* o, int& e) { r.px_hs(kNoSolution, kNoSolution, o, e); }, 406, kNoSolution, kNoSolution},
    };
    for (const Case& c : cases) {
        pxProperties out{};
        int err = 0;
        c.call(&out, err);
        EXPECT_EQ(err, c.code) << c.what;
        // NaN equals nothing, itself included, so comparing with it would always fail. The other
        // values are compared exactly because they are fixed constants, not results of an
        // iteration.
        if (!std::isnan(c.p)) {
            EXPECT_EQ(out.p, c.p) << c.what;
        }
        if (!std::isnan(c.x)) {
            EXPECT_EQ(out.x, c.x) << c.what;
        }
    }
    // (Ts, dTsh) records above the saturation line keep 304.
    GenRefPropertiesAll g{};
    int e = 0;
    r.computeGenValues_TsdTsh(kInf, 5.0, &g, e);
    EXPECT_EQ(e, 304);
    SatRefProperties s{};
    // Cleared so that the 304 of the call above cannot satisfy the next check.
    e = 0;
    // With superheat being T - Ts, the temperature here is 1e300 - 1e300 = 0, yet 304 is still
    // expected because Ts alone lies above the line.
    r.computeSatValues_TsdTsh(1e300, -1e300, &s, e);
    EXPECT_EQ(e, 304);
}

}  // namespace
