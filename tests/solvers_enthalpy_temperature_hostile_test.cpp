// Hostile inputs through every solver of (p, h), (p, T), (T, x), (T, Ts),
// (T, h), the pressure and quality searches, their record stages and the
// first-order changes: every call ends (each loop has its pass limit), never
// crashes or reads past a table, and a solver that cannot answer says so
// with its failure value and code. In the sanitizer build the guard blocks
// around the tables are poisoned, so a read past a table aborts.
//
// Only declarations and the library's own instantiations are used here (see
// tests/table_guards.hpp); the record stages are header templates that call
// the library's member functions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "properties/refrigerant.hpp"
#include "solvers/solver_cores.hpp"
#include "tests/solvers_test_support.hpp"
#include "tests/table_guards.hpp"

namespace {

using namespace RefrigerantProperties;
using solvers_test::Engine;
using solvers_test::hostileValues;
namespace cores = solver_cores;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kFail = solvers_test::kNoSolution;
constexpr double kSeveral = solvers_test::kSeveralSolutions;
constexpr double kSigns = solvers_test::kSignMismatch;

volatile double gSink;

// A usable value of each input quantity, to pair with a hostile one.
struct Quantity {
    const char* name;
    double valid;
};
constexpr Quantity kP{"p", 1e6}, kT{"T", 330.0}, kTs{"Ts", 300.0}, kH{"h", 1.2e6},
    kS{"s", 5000.0}, kV{"v", 0.1}, kX{"x", 1.3}, kDTsh{"dTsh", 10.0};

// Every (a, b) of a pair with at least one hostile value.
template <class Call>
void forHostilePairs(Quantity a, Quantity b, Call&& call) {
    for (double h : hostileValues()) {
        call(h, b.valid);
        call(a.valid, h);
        for (double g : hostileValues()) call(h, g);
    }
}

// An operation of one form and the usable values of its two inputs.
template <class Op>
struct Case {
    const char* name;
    Op op;
    Quantity a, b;
};

bool finite(const pxProperties& s) { return std::isfinite(s.p) && std::isfinite(s.x); }

// A state the stage hands back is usable, or its code says it is not. The
// stages of the (., x) pairs hand back the caller's x as it is, the marker
// value included, which is no failure of theirs.
void expectHonest(const char* name, double a, double b, const pxProperties& s, int err) {
    const bool marker = s.p == kFail || (s.x == kFail && b != kFail);
    if (marker) {
        EXPECT_TRUE(err == 406 || err == 407) << name << "(" << a << ", " << b << ") " << err;
    }
    if (s.p == kSeveral) {
        EXPECT_EQ(err, 405) << name;
    }
    if (s.p == kSigns) {
        EXPECT_EQ(err, 407) << name;
    }
    if (!finite(s) && !marker) {
        EXPECT_TRUE(err == 406 || err == 407)
            << name << "(" << a << ", " << b << ") -> (" << s.p << ", " << s.x << ") " << err;
    }
}

class Hostile : public ::testing::Test {
protected:
    static void SetUpTestSuite() { r717_test::poisonTableGuards(); }
    Engine r;
};

TEST_F(Hostile, TheLibraryReadsItsGuardedTables) {
    EXPECT_TRUE(r717_test::tablesAreTheLibrarys());
    EXPECT_EQ(r717_test::tableGuardsPoisoned(), r717_test::tableGuardsActive());
}

using ValueCase = Case<double (Engine::*)(double, double) const>;

TEST_F(Hostile, SingleValueSolversEnd) {
    const ValueCase cases[] = {
        {"x_ph", &Engine::x_ph, kP, kH},         {"T_ph", &Engine::T_ph, kP, kH},
        {"Ts_ph", &Engine::Ts_ph, kP, kH},       {"dTsh_ph", &Engine::dTsh_ph, kP, kH},
        {"rho_ph", &Engine::rho_ph, kP, kH},     {"s_ph", &Engine::s_ph, kP, kH},
        {"Cp_ph", &Engine::Cp_ph, kP, kH},       {"lambda_ph", &Engine::lambda_ph, kP, kH},
        {"mu_ph", &Engine::mu_ph, kP, kH},       {"nu_ph", &Engine::nu_ph, kP, kH},
        {"Pr_ph", &Engine::Pr_ph, kP, kH},       {"CpCv_ph", &Engine::CpCv_ph, kP, kH},
        {"n_is_ph", &Engine::n_is_ph, kP, kH},   {"c_ph", &Engine::c_ph, kP, kH},
        {"drhodp_ph", &Engine::drhodp_ph, kP, kH}, {"drhodh_ph", &Engine::drhodh_ph, kP, kH},
        {"dxdp_ph", &Engine::dxdp_ph, kP, kH},   {"dxdh_ph", &Engine::dxdh_ph, kP, kH},
        {"p_Tx", &Engine::p_Tx, kT, kX},         {"p_Tsx", &Engine::p_Tsx, kTs, kX},
        {"h_pT", &Engine::h_pT, kP, kT},         {"h_ps", &Engine::h_ps, kP, kS},
        {"x_pT", &Engine::x_pT, kP, kT},         {"p_hx", &Engine::p_hx, kH, kX},
        {"p_vx", &Engine::p_vx, kV, kX},         {"p_dTshx", &Engine::p_dTshx, kDTsh, kX},
        {"p_sx", &Engine::p_sx, kS, kX},
    };
    for (const ValueCase& c : cases)
        forHostilePairs(c.a, c.b, [&](double a, double b) { gSink = (r.*c.op)(a, b); });
    // A target that is not a number is met by no search.
    for (double nan : {kNaN, -kNaN}) {
        EXPECT_EQ(r.p_hx(nan, kX.valid), kFail);
        EXPECT_EQ(r.p_vx(nan, kX.valid), kFail);
        EXPECT_EQ(r.p_sx(nan, kX.valid), kFail);
        // x_pT reports its iteration failure rather than a NaN quality.
        EXPECT_EQ(r.x_pT(kP.valid, nan), -10.0);
    }
}

using QualityCase = Case<double (Engine::*)(double, double, int&) const>;

TEST_F(Hostile, QualitySolversReportWhatTheyCannotSolve) {
    const QualityCase cases[] = {{"x_ps", &Engine::x_ps, kP, kS},
                                 {"x_pv", &Engine::x_pv, kP, kV},
                                 {"x_pdTsh", &Engine::x_pdTsh, kP, kDTsh}};
    for (const QualityCase& c : cases)
        forHostilePairs(c.a, c.b, [&](double a, double b) {
            int err = -1;
            const double x = (r.*c.op)(a, b, err);
            gSink = x;
            EXPECT_TRUE(err == 0 || err == 302 || err == 402 || err == 406) << c.name << err;
            if (!std::isfinite(x)) {
                EXPECT_EQ(err, 406) << c.name << "(" << a << ", " << b << ")";
            }
        });
}

using SolverCase = Case<void (Engine::*)(double, double, pxProperties*, int&) const>;

TEST_F(Hostile, StateSolversFailWithTheirCodes) {
    const SolverCase cases[] = {{"px_TTs", &Engine::px_TTs, kT, kTs},
                                {"px_Th", &Engine::px_Th, kT, kH}};
    for (const SolverCase& c : cases)
        forHostilePairs(c.a, c.b, [&](double a, double b) {
            pxProperties s{-1.0, -1.0};
            int err = -1;
            (r.*c.op)(a, b, &s, err);
            EXPECT_NE(err, -1) << c.name;
            EXPECT_FALSE(s.p == -1.0 && s.x == -1.0) << c.name << " left the state unwritten";
            expectHonest(c.name, a, b, s, err);
        });
    // A temperature that is not a number gives the failure state.
    pxProperties s{};
    int err = 0;
    r.px_TTs(kNaN, 300.0, &s, err);
    EXPECT_EQ(err, 407);
    EXPECT_EQ(s.p, kFail);
    r.px_Th(kNaN, 1e6, &s, err);
    EXPECT_EQ(err, 407);
    EXPECT_EQ(s.p, kFail);
}

using StageCase = Case<pxProperties (*)(const InMode<R717>&, double, double, int&)>;

TEST_F(Hostile, RecordStagesFailWithTheirCodes) {
    const StageCase cases[] = {
        {"Tx", &cores::Tx<R717>, kT, kX},          {"hx", &cores::hx<R717>, kH, kX},
        {"vxGen", &cores::vxGen<R717>, kV, kX},    {"vxSat", &cores::vxSat<R717>, kV, kX},
        {"dTshx", &cores::dTshx<R717>, kDTsh, kX}, {"sxGen", &cores::sxGen<R717>, kS, kX},
        {"sxSat", &cores::sxSat<R717>, kS, kX},    {"pTSat", &cores::pTSat<R717>, kP, kT},
    };
    for (const StageCase& c : cases)
        forHostilePairs(c.a, c.b, [&](double a, double b) {
            int err = 0;
            const pxProperties s = c.op(inSwitchedMode(r), a, b, err);
            expectHonest(c.name, a, b, s, err);
        });
    // A target that is not a number: no solution, reported.
    for (const StageCase& c : cases) {
        if (c.op == &cores::pTSat<R717>) continue;
        int err = 0;
        const pxProperties s = c.op(inSwitchedMode(r), kNaN, kX.valid, err);
        EXPECT_EQ(err, 406) << c.name;
        if (c.op != &cores::dTshx<R717>) {
            EXPECT_EQ(s.p, kFail) << c.name;
        }
    }
    int err = 0;
    cores::pTSat(inSwitchedMode(r), kP.valid, kNaN, err);
    EXPECT_EQ(err, 406);
    forHostilePairs(kP, kT, [&](double p0, double T) {
        gSink = r.p_Tx_InitialV(p0, T, kX.valid);
        gSink = r.p_Tx_InitialV(kP.valid, T, p0);
    });
}

// The chord crossing of the (v, s), (h, v), (v, dTsh) and (T, v) solvers
// with a hostile coordinate in any of its four points: parallel or undefined
// slopes give A, otherwise the crossing; the result is always written.
TEST_F(Hostile, ChordCrossingOfAnyPoints) {
    const pxProperties base[4] = {{1e6, 0.2}, {2e6, 0.2}, {2e6, 0.5}, {1.5e6, 0.5}};
    for (double h : hostileValues())
        for (int slot = 0; slot < 8; ++slot) {
            pxProperties pts[4] = {base[0], base[1], base[2], base[3]};
            (slot % 2 ? pts[slot / 2].x : pts[slot / 2].p) = h;
            pxProperties out{-1.0, -1.0};
            r.px_4px(&out, pts[0], pts[1], pts[2], pts[3]);
            EXPECT_FALSE(out.p == -1.0 && out.x == -1.0) << h << " in slot " << slot;
            if (std::isnan(h) && slot / 2 != 0) {
                EXPECT_EQ(out.p, pts[0].p);
                EXPECT_EQ(out.x, pts[0].x);
            }
        }
}

using Change = double (Engine::*)(double, double, double, double) const;

TEST_F(Hostile, FirstOrderChangesEnd) {
    const Change changes[] = {
        &Engine::dT_px,    &Engine::dTs_px,    &Engine::dh_px,    &Engine::ds_px,
        &Engine::dmu_px,   &Engine::dhp_px,    &Engine::dhx_px,   &Engine::dvp_px,
        &Engine::dvx_px,   &Engine::dv_px,     &Engine::drho_px,  &Engine::dhsl_px,
        &Engine::dhsv_px,  &Engine::drhosl_px, &Engine::drhosv_px, &Engine::dx_ph,
        &Engine::dc_ph,    &Engine::dmu_ph,    &Engine::dCpCv_ph, &Engine::dlambda_ph,
        &Engine::dCp_ph,   &Engine::drho_ph,   &Engine::dh_ps,    &Engine::dh_pT,
        &Engine::dp_Tx,
    };
    for (Change op : changes)
        for (double h : hostileValues()) {
            gSink = (r.*op)(h, 0.5, 1.0, 0.01);
            gSink = (r.*op)(1e6, h, 1.0, 0.01);
            gSink = (r.*op)(1e6, 0.5, h, h);
            gSink = (r.*op)(h, h, h, h);
        }
}

}  // namespace
