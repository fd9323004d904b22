// Accuracy of the interpolated properties against the equation of state the
// tables come from: 2,000 random single-phase states inside the valid
// region, placed inside grid cells (never on nodes), bilinear and bicubic.
// The exact state of (p, x) is the model's state at (p, h) with
// h = hl + x (hv - hl). The bounds are the measured errors rounded up; the
// test prints the measured statistics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>

#include <r717/r717.hpp>

#include "eos/ammonia.hpp"
#include "grid/grid.hpp"
#include "properties/refrigerant.hpp"

namespace {

using namespace RefrigerantProperties;
using R = Refrigerant<R717>;

constexpr int kStates = 2000;
constexpr int kMaxDraws = 200000;
constexpr unsigned kSeed = 717;
// States are placed at these fractions of a cell, away from its nodes.
constexpr double kFractionLow = 0.2;
constexpr double kFractionHigh = 0.8;

enum Property { kT, kV, kH, kS, kCp, kMu, kLambda, kC, kProperties };
const char* const kNames[kProperties] = {"T", "v", "h", "s", "Cp", "mu", "lambda", "c"};
// h and s pass through zero at the reference state (saturated liquid at
// 233.15 K): their errors are taken relative to at least these magnitudes.
const double kFloor[kProperties] = {0, 0, 1e5, 500.0, 0, 0, 0, 0};

struct Sample {
    double p, x;
    double exact[kProperties];
};

double rowPressure(int i) { return R717::GEN[i][0][0]; }
double columnQuality(int j) { return R717::GEN[0][j][1]; }

// The exact properties of (p, x) in a single-phase state.
std::optional<Sample> exactState(double p, double x) {
    const eos::TillnerRoth& model = eos::ammonia();
    const std::optional<eos::Saturation> sat = eos::saturation_at_p(model, p);
    if (!sat) return std::nullopt;
    double hl = R717::HLPSEUDO, hv = R717::HVPSEUDO;
    if (p < R717::PSEUDO) {
        hl = eos::thermo_state(model, sat->T, sat->rho_liquid).h;
        hv = eos::thermo_state(model, sat->T, sat->rho_vapour).h;
    }
    const double h = hl + x * (hv - hl);
    const bool liquid = x < 0;
    const double T0 = sat->T, rho0 = liquid ? sat->rho_liquid : sat->rho_vapour;
    const std::optional<eos::ThermoState> st =
        liquid ? eos::state_at_ph(model, p, h, T0, rho0, 0.0, sat->T)
               : eos::state_at_ph(model, p, h, T0, rho0, sat->T, INFINITY);
    if (!st) return std::nullopt;
    const eos::FullState f = eos::full_state(*st);
    return Sample{p, x, {f.thermo.T, f.thermo.v(), h, f.thermo.s, f.thermo.cp, f.mu, f.lambda,
                         f.thermo.w}};
}

// Random states inside cells of the valid single-phase region.
const std::vector<Sample>& samples() {
    static const std::vector<Sample> s = [] {
        std::vector<Sample> out;
        std::mt19937_64 rng(kSeed);
        std::uniform_int_distribution<int> row(0, R717::NPGEN - 2), column(0, R717::NXGEN - 2);
        std::uniform_real_distribution<double> fraction(kFractionLow, kFractionHigh);
        for (int draw = 0; draw < kMaxDraws && static_cast<int>(out.size()) < kStates; ++draw) {
            const int i = row(rng), j = column(rng);
            const double p = rowPressure(i) + fraction(rng) * (rowPressure(i + 1) - rowPressure(i));
            const double x =
                columnQuality(j) + fraction(rng) * (columnQuality(j + 1) - columnQuality(j));
            if (x >= 0 && x <= 1) continue;  // two-phase: no single exact state
            const RefrigerantProperties::grid::GenCell cell =
                RefrigerantProperties::grid::genCell<R717>(p, x);
            if (RefrigerantProperties::grid::genRecordCode<R717>(p, x, cell.ip, cell.ix) != 0)
                continue;
            const std::optional<Sample> e = exactState(p, x);
            // Past the temperature limits the tables continue the model
            // linearly and the transport models leave their range.
            if (e && e->exact[kT] >= R717::TLOW && e->exact[kT] <= R717::THIGH) out.push_back(*e);
        }
        return out;
    }();
    return s;
}

struct Stats {
    double max, p99;
};

// Error statistics of every property for one interpolation mode.
std::vector<Stats> measure(bool bilinear) {
    const bool saved = Use_bilinear;
    Use_bilinear = bilinear;
    RefrigerantInterface* o = createRefrigerant();
    std::vector<std::vector<double>> errors(kProperties);
    for (const Sample& s : samples()) {
        const double got[kProperties] = {o->T_px(s.p, s.x),      o->v_px(s.p, s.x),
                                         o->h_px(s.p, s.x),      o->s_px(s.p, s.x),
                                         o->Cp_px(s.p, s.x),     o->mu_px(s.p, s.x),
                                         o->lambda_px(s.p, s.x), o->c_px(s.p, s.x)};
        for (int k = 0; k < kProperties; ++k)
            errors[k].push_back(std::fabs(got[k] - s.exact[k]) /
                                std::max(std::fabs(s.exact[k]), kFloor[k]));
    }
    destroyRefrigerant(o);
    Use_bilinear = saved;
    std::vector<Stats> stats;
    for (std::vector<double>& e : errors) {
        std::sort(e.begin(), e.end());
        stats.push_back({e.back(), e[static_cast<size_t>(0.99 * (e.size() - 1))]});
    }
    return stats;
}

// Measured errors rounded up by about 30 %: {max, 99th percentile} of the
// relative error. The largest errors sit in the one-unit-wide extension
// columns (x > 2.16), in compressed liquid near the critical pressure (h at
// large negative x), and for the transport properties near the critical
// point.
struct Bound {
    double max, p99;
};
const Bound kBilinear[kProperties] = {
    {2.7e-3, 1.8e-4},   // T     measured 2.07e-3, 1.40e-4
    {1.1e-2, 1.0e-4},   // v     8.55e-3, 7.74e-5
    {8.0e-4, 1.4e-4},   // h     6.15e-4, 1.09e-4
    {7.2e-3, 1.15e-3},  // s     5.52e-3, 8.76e-4
    {2.3e-2, 2.2e-3},   // Cp    1.79e-2, 1.67e-3
    {5.3e-3, 3.8e-3},   // mu    4.11e-3, 2.91e-3
    {6.2e-2, 1.75e-3},  // lambda 4.73e-2, 1.35e-3
    {1.1e-2, 3.7e-4},   // c     8.53e-3, 2.82e-4
};
const Bound kBicubic[kProperties] = {
    {2.7e-3, 6.5e-5},   // T     measured 2.07e-3, 4.72e-5
    {1.1e-2, 3.7e-5},   // v     8.56e-3, 2.74e-5
    {3.9e-4, 1.2e-6},   // h     3.00e-4, 8.81e-7
    {7.2e-3, 2.1e-4},   // s     5.52e-3, 1.64e-4
    {2.3e-2, 1.1e-3},   // Cp    1.79e-2, 8.21e-4
    {5.3e-3, 7.3e-4},   // mu    4.11e-3, 5.61e-4
    {6.2e-2, 1.9e-3},   // lambda 4.73e-2, 1.43e-3
    {1.1e-2, 6.3e-5},   // c     8.52e-3, 4.78e-5
};

TEST(Accuracy, SampleCoversTheValidRegion) {
    ASSERT_EQ(samples().size(), static_cast<size_t>(kStates));
    int liquid = 0, abovePseudo = 0;
    for (const Sample& s : samples()) {
        liquid += s.x < 0;
        abovePseudo += s.p >= R717::PSEUDO;
    }
    EXPECT_GT(liquid, kStates / 10);
    EXPECT_LT(liquid, kStates * 9 / 10);
    EXPECT_GT(abovePseudo, 0);
}

void checkMode(bool bilinear, const Bound* bounds) {
    const std::vector<Stats> stats = measure(bilinear);
    std::printf("%s over %zu states: relative error max / 99th percentile\n",
                bilinear ? "bilinear" : "bicubic", samples().size());
    for (int k = 0; k < kProperties; ++k) {
        std::printf("  %-7s %.3e  %.3e\n", kNames[k], stats[k].max, stats[k].p99);
        EXPECT_LE(stats[k].max, bounds[k].max) << kNames[k];
        EXPECT_LE(stats[k].p99, bounds[k].p99) << kNames[k];
    }
}

TEST(Accuracy, Bilinear) { checkMode(true, kBilinear); }
TEST(Accuracy, Bicubic) { checkMode(false, kBicubic); }

}  // namespace
