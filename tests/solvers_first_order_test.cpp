// First-order property changes against finite differences of the accessors
// for small steps, over a table of states and steps; and the identities
// between the changes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "properties/refrigerant.hpp"

namespace {

using namespace RefrigerantProperties;
using Engine = Refrigerant<R717>;
using Change = double (Engine::*)(double, double, double, double) const;
using Value = std::function<double(const Engine&, double, double)>;

enum class Coordinates { px, ph, ps, pT, Tx };

struct ChangeCase {
    const char* name;
    Change change;
    Value value;        // the property at (a, b), for the finite difference
    Coordinates coords;
    // Tolerance relative to the finite difference: second-order terms for
    // the interpolated properties; more where the change uses the stored
    // volume slopes (v, rho) or a solved pressure (p_Tx converges to 1e-6).
    double rel;
    bool twoPhase;      // also checked at two-phase states
    // The saturation accessors hold p at PSEUDO above it, while their
    // derivatives keep the slope at PSEUDO: compared below PSEUDO only.
    bool belowPseudo = false;
};

struct State {
    double p, x;
};

// Single-phase and two-phase states away from the saturation lines and off
// the grid's columns, so that small steps stay inside one cell.
constexpr State kSinglePhase[] = {{2e5, -0.053}, {1e6, 1.413}, {5e5, 1.087}, {4e6, -0.207},
                                  {8e6, 1.317},  {1.06e7, 1.251}};
constexpr State kTwoPhase[] = {{3e5, 0.307}, {2e6, 0.713}};

// Steps in the units of each coordinate pair: (da, db).
struct Step {
    double da, db;
};
const std::vector<Step>& steps(Coordinates c) {
    static const std::vector<Step> px = {{40.0, 0.0}, {0.0, 2e-4}, {-60.0, 1e-4}};
    static const std::vector<Step> ph = {{40.0, 0.0}, {0.0, 60.0}, {-60.0, 40.0}};
    static const std::vector<Step> ps = {{40.0, 0.0}, {0.0, 0.2}, {-60.0, 0.1}};
    static const std::vector<Step> pT = {{40.0, 0.0}, {0.0, 0.02}, {-60.0, 0.01}};
    static const std::vector<Step> Tx = {{0.002, 0.0}, {0.0, 2e-4}, {0.002, -1e-4}};
    switch (c) {
        case Coordinates::px: return px;
        case Coordinates::ph: return ph;
        case Coordinates::ps: return ps;
        case Coordinates::pT: return pT;
        default: return Tx;
    }
}

// The coordinates (a, b) of a state in the operation's pair.
void coordinatesOf(const Engine& r, Coordinates c, const State& s, double& a, double& b) {
    switch (c) {
        case Coordinates::px: a = s.p; b = s.x; break;
        case Coordinates::ph: a = s.p; b = r.h_px(s.p, s.x); break;
        case Coordinates::ps: a = s.p; b = r.s_px(s.p, s.x); break;
        case Coordinates::pT: a = s.p; b = r.T_px(s.p, s.x); break;
        case Coordinates::Tx: a = r.T_px(s.p, s.x); b = s.x; break;
    }
}

#define R717_VALUE(op) [](const Engine& e, double a, double b) { return e.op(a, b); }
#define R717_GRID(k)                                                  \
    [](const Engine&, double a, double b) {                           \
        return grid::genValue<R717>(k, a, b, grid::bilinearSwitch()); \
    }

std::vector<ChangeCase> cases() {
    using C = Coordinates;
    return {
        {"dT_px", &Engine::dT_px, R717_VALUE(T_px), C::px, 1e-3, true},
        {"dTs_px", &Engine::dTs_px, R717_VALUE(Ts_px), C::px, 1e-3, true},
        {"dh_px", &Engine::dh_px, R717_VALUE(h_px), C::px, 1e-3, true},
        {"ds_px", &Engine::ds_px, R717_VALUE(s_px), C::px, 1e-3, true},
        {"dmu_px", &Engine::dmu_px, R717_VALUE(mu_px), C::px, 1e-3, true},
        {"dhp_px", &Engine::dhp_px, R717_GRID(14), C::px, 1e-3, true},
        {"dhx_px", &Engine::dhx_px, R717_GRID(15), C::px, 1e-3, true},
        {"dvp_px", &Engine::dvp_px, R717_GRID(16), C::px, 1e-3, true},
        {"dvx_px", &Engine::dvx_px, R717_GRID(17), C::px, 1e-3, true},
        {"dv_px", &Engine::dv_px, R717_VALUE(v_px), C::px, 2e-2, true},
        {"drho_px", &Engine::drho_px, R717_VALUE(rho_px), C::px, 2e-2, true},
        {"dhsl_px", &Engine::dhsl_px, R717_VALUE(hsl_px), C::px, 1e-3, true, true},
        {"dhsv_px", &Engine::dhsv_px, R717_VALUE(hsv_px), C::px, 1e-3, true, true},
        {"drhosl_px", &Engine::drhosl_px, R717_VALUE(rhosl_px), C::px, 1e-3, true, true},
        {"drhosv_px", &Engine::drhosv_px, R717_VALUE(rhosv_px), C::px, 1e-3, true, true},
        {"dx_ph", &Engine::dx_ph, R717_VALUE(x_ph), C::ph, 1e-3, true},
        {"dc_ph", &Engine::dc_ph, R717_VALUE(c_ph), C::ph, 1e-3, false},
        {"dmu_ph", &Engine::dmu_ph, R717_VALUE(mu_ph), C::ph, 1e-3, false},
        {"dCpCv_ph", &Engine::dCpCv_ph, R717_VALUE(CpCv_ph), C::ph, 1e-3, false},
        {"dlambda_ph", &Engine::dlambda_ph, R717_VALUE(lambda_ph), C::ph, 1e-3, false},
        {"dCp_ph", &Engine::dCp_ph, R717_VALUE(Cp_ph), C::ph, 1e-3, false},
        {"drho_ph", &Engine::drho_ph, R717_VALUE(rho_ph), C::ph, 2e-2, true},
        {"dh_ps", &Engine::dh_ps, R717_VALUE(h_ps), C::ps, 1e-3, true},
        {"dh_pT", &Engine::dh_pT, R717_VALUE(h_pT), C::pT, 1e-3, false},
        {"dp_Tx", &Engine::dp_Tx, R717_VALUE(p_Tx), C::Tx, 5e-2, true},
    };
}

TEST(FirstOrderChanges, AgreeWithFiniteDifferences) {
    const Engine r;
    for (const ChangeCase& c : cases())
        for (bool twoPhase : {false, true}) {
            if (twoPhase && !c.twoPhase) continue;
            const State* begin = twoPhase ? std::begin(kTwoPhase) : std::begin(kSinglePhase);
            const State* end = twoPhase ? std::end(kTwoPhase) : std::end(kSinglePhase);
            for (const State* s = begin; s != end; ++s)
                for (const Step& d : steps(c.coords)) {
                    if (c.belowPseudo && s->p >= R717::PSEUDO) continue;
                    double a, b;
                    coordinatesOf(r, c.coords, *s, a, b);
                    const double linear = (r.*c.change)(a, b, d.da, d.db);
                    const double fd = c.value(r, a + d.da, b + d.db) - c.value(r, a, b);
                    // Floor: what the single-precision tables resolve.
                    const double floor = 1e-6 * std::fabs(c.value(r, a, b)) + 1e-12;
                    EXPECT_NEAR(linear, fd, c.rel * std::fabs(fd) + floor)
                        << c.name << " at (" << s->p << ", " << s->x << ") step (" << d.da
                        << ", " << d.db << ")";
                }
        }
}

TEST(FirstOrderChanges, ZeroStepsGiveZero) {
    const Engine r;
    for (const ChangeCase& c : cases())
        for (const State& s : kSinglePhase) {
            double a, b;
            coordinatesOf(r, c.coords, s, a, b);
            EXPECT_EQ((r.*c.change)(a, b, 0.0, 0.0), 0.0) << c.name;
        }
}

TEST(FirstOrderChanges, Identities) {
    const Engine r;
    for (const State& s : kSinglePhase) {
        const double h = r.h_px(s.p, s.x);
        // The quality changes with h alone through the latent heat.
        EXPECT_DOUBLE_EQ(r.dx_ph(s.p, h, 0.0, 50.0), 50.0 / (r.hsv_px(s.p, s.x) - r.hsl_px(s.p, s.x)));
        const double x = r.x_ph(s.p, h);
        EXPECT_DOUBLE_EQ(r.dx_ph(s.p, h, 70.0, 0.0),
                         -70.0 * r.dhdp_px(s.p, x) / r.dhdx_px(s.p, x));
        // Density and volume changes: drho = -rho^2 dv.
        const double rho = r.rho_px(s.p, s.x);
        EXPECT_NEAR(r.drho_px(s.p, s.x, 90.0, 3e-4), -rho * rho * r.dv_px(s.p, s.x, 90.0, 3e-4),
                    1e-12 * std::fabs(rho * rho * r.dv_px(s.p, s.x, 90.0, 3e-4)));
        // Pressure change at constant quality.
        const double T = r.T_px(s.p, s.x);
        const double p = r.p_Tx(T, s.x);
        EXPECT_DOUBLE_EQ(r.dp_Tx(T, s.x, 0.01, 0.0), 0.01 / r.dTdp_px(p, s.x));
    }
}

}  // namespace
