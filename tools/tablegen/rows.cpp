#include "tablegen/rows.hpp"

#include <cmath>
#include <limits>

namespace tablegen {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The properties that a node takes from the model and that the
// extrapolation beyond the valid range continues linearly in x.
constexpr std::array<int, 9> kModelProperties{
    genIndex::T,  genIndex::v,    genIndex::s,    genIndex::Cp, genIndex::mu,
    genIndex::lambda, genIndex::CpCv, genIndex::n_is, genIndex::c};

struct SaturatedPhases {
    eos::Saturation sat;
    eos::FullState liquid;
    eos::FullState vapour;
};

double model_value(const eos::FullState& st, int k) {
    switch (k) {
        case genIndex::T: return st.thermo.T;
        case genIndex::v: return st.thermo.v();
        case genIndex::s: return st.thermo.s;
        case genIndex::Cp: return st.thermo.cp;
        case genIndex::mu: return st.mu;
        case genIndex::lambda: return st.lambda;
        case genIndex::CpCv: return st.thermo.cp_cv();
        case genIndex::n_is: return st.thermo.isentropic_exponent();
        case genIndex::c: return st.thermo.w;
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

void set_single_phase(Node& n, const eos::FullState& st) {
    for (int k : kModelProperties) n[k] = model_value(st, k);
}

// Two-phase node of real quality q: T is the saturation temperature, every
// other property the q-weighted blend of the saturated phases.
void set_two_phase(Node& n, const SaturatedPhases& s, double q) {
    for (int k : kModelProperties)
        n[k] = (1.0 - q) * model_value(s.liquid, k) + q * model_value(s.vapour, k);
    n[genIndex::T] = s.sat.T;
}

bool all_finite(const Node& n) {
    for (double v : n)
        if (!std::isfinite(v)) return false;
    return true;
}

// One side of the saturation dome, walked outward column by column.
struct Side {
    int step;       // -1 towards subcooled liquid, +1 towards superheated vapour
    double T_min;   // temperatures the (p, h) solver may visit
    double T_max;
    const char* name;
    bool beyond(double T) const { return step < 0 ? T < Fluid::TLOW : T > Fluid::THIGH; }
};

struct RowFrame {
    int row;
    double p;
    std::array<double, kColumns> h;  // node enthalpies
};

Failure fail(const RowFrame& f, int j, std::string what) {
    return {f.row, j, f.p, column_quality(j), std::move(what)};
}

// Outcome of a walk: the last column computed from the model and whether
// it is the first one past the temperature limit.
struct Walk {
    int last;
    bool crossed;
};

// Solves the columns first, first + step, ... from the saturated state
// outward, each started from its neighbour, up to and including the first
// column past the temperature limit.
std::optional<Walk> walk(const RowFrame& f, Side side, int first, eos::ThermoState prev,
                         const ModelFunctions& model, RowResult& out) {
    int last = first - side.step;
    for (int j = first; j >= 0 && j < kColumns; j += side.step) {
        double T = prev.T + (f.h[j] - prev.h) / prev.cp;
        if (!(T > side.T_min && T < side.T_max)) T = prev.T;
        const double rho_guess = prev.rho - prev.dpdT / prev.dpdrho * (T - prev.T);
        const double rho = rho_guess > 0.0 ? rho_guess : 0.5 * prev.rho;
        const std::optional<eos::ThermoState> st =
            model.state_at_ph(f.p, f.h[j], T, rho, side.T_min, side.T_max);
        if (!st) {
            out.failure = fail(f, j, std::string("no convergence of the ") + side.name +
                                         " state from (p, h)");
            return std::nullopt;
        }
        set_single_phase(out.nodes[j], model.with_transport(*st));
        if (!all_finite(out.nodes[j])) {
            out.failure = fail(f, j, std::string("non-finite ") + side.name + " property");
            return std::nullopt;
        }
        prev = *st;
        last = j;
        if (side.beyond(st->T)) return Walk{j, true};
    }
    return Walk{last, false};
}

// Columns past the last computed one continue each model property linearly
// in x through the last two computed columns.
void extrapolate(RowResult& out, Side side, int last) {
    const int inner = last - side.step;
    const Node& a = out.nodes[inner];
    const Node& b = out.nodes[last];
    const double xa = column_quality(inner), xb = column_quality(last);
    for (int j = last + side.step; j >= 0 && j < kColumns; j += side.step) {
        const double w = (column_quality(j) - xb) / (xb - xa);
        for (int k : kModelProperties) out.nodes[j][k] = b[k] + (b[k] - a[k]) * w;
    }
}

// The first and last column that lie in the real two-phase range at p.
struct TwoPhaseColumns {
    int first;
    int last;
};

TwoPhaseColumns two_phase_columns(const RowFrame& f, const SaturatedPhases& s) {
    // Up to PSEUDO the columns 0 <= x <= 1 are saturated by construction
    // (at PSEUDO the fixed enthalpies equal the model's to within 1 J/kg).
    if (f.row <= kPseudoRow) return {kLiquidColumn, kVapourColumn};
    int first = kColumns, last = -1;
    for (int j = 0; j < kColumns; ++j) {
        if (f.h[j] < s.liquid.thermo.h || f.h[j] > s.vapour.thermo.h) continue;
        if (first == kColumns) first = j;
        last = j;
    }
    if (last < 0) {  // no column inside: the band falls between two columns
        first = 0;
        while (first < kColumns && f.h[first] < s.liquid.thermo.h) ++first;
        last = first - 1;
    }
    return {first, last};
}

double real_quality(const RowFrame& f, const SaturatedPhases& s, int j) {
    if (f.row <= kPseudoRow) return column_quality(j);
    return (f.h[j] - s.liquid.thermo.h) / (s.vapour.thermo.h - s.liquid.thermo.h);
}

}  // namespace

RowResult compute_row(int i, const RowContext& ctx) {
    RowResult out;
    RowFrame f{i, row_pressure(i), {}};
    const ModelFunctions& model = *ctx.model;
    const std::optional<eos::Saturation> sat = model.saturation_at_p(f.p);
    if (!sat) {
        out.failure = fail(f, kLiquidColumn, "no convergence of the saturation state");
        return out;
    }
    const SaturatedPhases s{*sat, model.with_transport(model.thermo_state(sat->T, sat->rho_liquid)),
                            model.with_transport(model.thermo_state(sat->T, sat->rho_vapour))};
    out.hl_model = s.liquid.thermo.h;
    out.hv_model = s.vapour.thermo.h;
    out.sigma = model.surface_tension(sat->T);

    const bool fixed = i >= kPseudoRow;  // x measured against fixed enthalpies
    const double hl = fixed ? ctx.hl_pseudo : out.hl_model;
    const double hv = fixed ? ctx.hv_pseudo : out.hv_model;
    const double Ts = fixed ? ctx.pseudo_Ts : sat->T;
    for (int j = 0; j < kColumns; ++j) {
        const double x = column_quality(j);
        f.h[j] = hl + x * (hv - hl);
        Node& n = out.nodes[j];
        n[genIndex::p] = f.p;
        n[genIndex::x] = x;
        n[genIndex::Ts] = Ts;
        n[genIndex::h] = f.h[j];
        n[genIndex::dTglide] = 0.0;
        n[genIndex::hx] = hv - hl;
    }

    const TwoPhaseColumns tp = two_phase_columns(f, s);
    for (int j = tp.first; j <= tp.last; ++j) set_two_phase(out.nodes[j], s, real_quality(f, s, j));

    const Side liquid{-1, 0.0, sat->T, "liquid"};
    const Side vapour{+1, sat->T, kInfinity, "vapour"};
    const std::optional<Walk> low = walk(f, liquid, tp.first - 1, s.liquid.thermo, model, out);
    if (!low) return out;
    const std::optional<Walk> high = walk(f, vapour, tp.last + 1, s.vapour.thermo, model, out);
    if (!high) return out;

    if (low->crossed) {
        extrapolate(out, liquid, low->last);
        out.xmin = column_quality(low->last);
    }
    if (high->crossed) {
        extrapolate(out, vapour, high->last);
        if (high->last <= kLastNormalColumn) out.xmax = column_quality(high->last);
    }
    return out;
}

}  // namespace tablegen
