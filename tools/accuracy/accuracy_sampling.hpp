// Accuracy of the tables of a table set against the equation of state they
// were made from: states sampled over the valid region, the exact properties
// of each state, the library's interpolated ones, and error statistics per
// region. Shared by the report generator and the test that pins the
// headline bounds.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <r717/r717.hpp>

#include "eos/ammonia.hpp"
#include "eos/model_sets.hpp"
#include "fluid/table_sets.hpp"

namespace accuracy {

using RefrigerantProperties::R717;

// ---------------------------------------------------------------- sets

// A table set and the models its tables were generated from.
struct SetUnderTest {
    RefrigerantProperties::TableSet set;
    const char* id;
    const eos::ModelFunctions* model;
    double hlPseudo, hvPseudo;  // the set's fixed enthalpies at and above PSEUDO
    const float (*err)[R717::NERR_PROPS];  // the set's range rows
    const float (*gen)[R717::NXGEN][R717::NGEN_PROPS];  // and general table
};

template <class Fluid>
SetUnderTest setUnderTest(RefrigerantProperties::TableSet set, const char* id) {
    return {set, id, eos::find_model_set(id)->functions, Fluid::HLPSEUDO, Fluid::HVPSEUDO,
            Fluid::ERR, Fluid::GEN};
}

// Every set built into the library, the default first.
inline std::vector<SetUnderTest> setsUnderTest() {
    using RefrigerantProperties::TableSet;
    std::vector<SetUnderTest> v{setUnderTest<R717>(TableSet::TillnerRoth1993, "tr1993")};
#if R717_WITH_GAO2023
    v.push_back(setUnderTest<RefrigerantProperties::R717Gao2023>(TableSet::Gao2023, "gao2023"));
#endif
    return v;
}

// ---------------------------------------------------------------- regions

// Disjoint regions of the valid range. The phases below PSEUDO leave out the
// cells next to the saturation lines, which are a region of their own, and
// the superheated states beyond the normal columns (x > XUGEN), where the
// two high extension columns are a whole unit of x apart.
enum class Region {
    subcooled,
    twoPhase,
    superheated,
    extension,
    nearSaturation,
    abovePseudo
};
constexpr int kRegions = 6;
constexpr std::array<const char*, kRegions> kRegionNames{
    "subcooled liquid",
    "two-phase",
    "superheated vapour (normal columns, x <= 2.16)",
    "superheated vapour in the extension columns (x > 2.16)",
    "next to the saturation lines (x within 0.02 of 0 or 1)",
    "at and above PSEUDO"};

inline Region regionOf(double p, double x) {
    if (p >= R717::PSEUDO) return Region::abovePseudo;
    const double band = R717::XINCGEN;  // one column either side of x = 0 and x = 1
    if (std::fabs(x) <= band || std::fabs(x - 1.0) <= band) return Region::nearSaturation;
    if (x < 0.0) return Region::subcooled;
    if (x < 1.0) return Region::twoPhase;
    return x <= R717::XUGEN ? Region::superheated : Region::extension;
}

// ------------------------------------------------------------------ states

struct Sample {
    double p, x;
    Region region;
};

// Pressure of row i (fractional rows lie between the nodes, evenly in ln p).
inline double rowPressure(double i) {
    if (i <= R717::N_SUB_LOW) return R717::PLGEN * std::pow(R717::PINCGEN, i);
    return R717::PSEUDO * std::pow(R717::PINCGENSUB, i - R717::N_SUB_LOW);
}

// Valid qualities of the cells between rows i and i + 1: the range-table
// bounds of row i below PSEUDO (the tighter of the two rows, as the bounds
// widen with pressure), the normal columns above it.
inline void validQualities(const SetUnderTest& set, int i, double& xmin, double& xmax) {
    if (i >= R717::N_SUB_LOW) {
        xmin = R717::XLGEN;
        xmax = R717::XUGEN;
        return;
    }
    xmin = set.err[i][1];
    xmax = set.err[i][2];
}

// perRow states in every pressure cell of the grid: the pressure random
// within the cell (uniform in ln p), the qualities uniform over the cell's
// valid range (one at a random place in each of perRow equal strata).
inline std::vector<Sample> sampleStates(const SetUnderTest& set, int perRow, std::uint64_t seed) {
    std::vector<Sample> out;
    out.reserve(std::size_t(perRow) * (R717::NPGEN - 1));
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 0; i + 1 < R717::NPGEN; ++i) {
        double xmin, xmax;
        validQualities(set, i, xmin, xmax);
        for (int j = 0; j < perRow; ++j) {
            const double p = rowPressure(i + u(rng));
            const double x = xmin + (xmax - xmin) * (j + u(rng)) / perRow;
            out.push_back({p, x, regionOf(p, x)});
        }
    }
    return out;
}

// --------------------------------------------------------------- properties

// The properties compared; T is compared as an absolute error in K, the
// others relative to the exact value (entropy and enthalpy relative to at
// least a scale of their own, as they pass through zero at the reference
// state).
enum Property { kT, kV, kS, kCp, kMu, kLambda, kC, kH, kProperties };
constexpr std::array<const char*, kProperties> kPropertyNames{"T",  "v",      "s", "Cp",
                                                              "mu", "lambda", "c", "h"};
constexpr double kEntropyScale = 488.2101;  // J/(kg K), R/M of ammonia
constexpr double kEnthalpyScale = 1e5;      // J/kg

using Values = std::array<double, kProperties>;

inline double errorOf(int k, double library, double exact) {
    if (k == kT) return std::fabs(library - exact);
    const double floor = k == kS ? kEntropyScale : k == kH ? kEnthalpyScale : 0.0;
    return std::fabs(library - exact) / std::max(std::fabs(exact), floor);
}

// ------------------------------------------------------------ exact model

// Saturation at a pressure, with the generalised-quality enthalpies: the
// saturated enthalpies below PSEUDO, the two fixed ones at and above it.
struct Saturation {
    eos::Saturation sat;
    eos::FullState liquid, vapour;
    double hl, hv;
};

inline std::optional<Saturation> saturationAt(const SetUnderTest& set, double p) {
    const eos::ModelFunctions& m = *set.model;
    const std::optional<eos::Saturation> sat = m.saturation_at_p(p);
    if (!sat) return std::nullopt;
    Saturation s{*sat, m.with_transport(m.thermo_state(sat->T, sat->rho_liquid)),
                 m.with_transport(m.thermo_state(sat->T, sat->rho_vapour)), 0.0, 0.0};
    const bool fixed = p >= R717::PSEUDO;
    s.hl = fixed ? set.hlPseudo : s.liquid.thermo.h;
    s.hv = fixed ? set.hvPseudo : s.vapour.thermo.h;
    return s;
}

inline Values valuesOf(const eos::FullState& st) {
    return {st.thermo.T, st.thermo.v(), st.thermo.s, st.thermo.cp,
            st.mu,       st.lambda,     st.thermo.w, st.thermo.h};
}

// The exact state at (p, h): between the saturated enthalpies the
// two-phase mixture of real quality q (T the saturation temperature, the
// other properties the q-weighted blend of the saturated phases, as the
// tables define them), otherwise the single-phase state of the equation of
// state, solved from the given guess on the side of the dome it lies on.
inline std::optional<Values> exactAt(const SetUnderTest& set, const Saturation& s, double p,
                                     double h, double Tguess, double rhoGuess) {
    const double hlr = s.liquid.thermo.h, hvr = s.vapour.thermo.h;
    if (h >= hlr && h <= hvr) {
        const double q = (h - hlr) / (hvr - hlr);
        const Values l = valuesOf(s.liquid), v = valuesOf(s.vapour);
        Values out;
        for (int k = 0; k < kProperties; ++k) out[k] = (1.0 - q) * l[k] + q * v[k];
        out[kT] = s.sat.T;
        return out;
    }
    const bool liquid = h < hlr;
    const double Tmin = liquid ? 0.0 : s.sat.T;
    const double Tmax = liquid ? s.sat.T : 1e4;
    const eos::ModelFunctions& m = *set.model;
    // The guess from the table, or the saturated state of the same side.
    const eos::ThermoState& edge = liquid ? s.liquid.thermo : s.vapour.thermo;
    const bool usable = std::isfinite(Tguess) && Tguess > Tmin && Tguess < Tmax &&
                        std::isfinite(rhoGuess) && rhoGuess > 0.0;
    std::optional<eos::ThermoState> st =
        usable ? m.state_at_ph(p, h, Tguess, rhoGuess, Tmin, Tmax) : std::nullopt;
    if (!st) st = m.state_at_ph(p, h, edge.T, edge.rho, Tmin, Tmax);
    if (!st) return std::nullopt;
    return valuesOf(m.with_transport(*st));
}

// ---------------------------------------------------------------- library

// The library's properties at (p, x) from the general record, in the
// interpolation mode that Use_bilinear selects.
inline Values libraryAt(RefrigerantProperties::RefrigerantInterface& r, double p, double x) {
    RefrigerantProperties::GenRefProperties g;
    int err = 0;
    r.computeGenValues_px(p, x, &g, err);
    return {g.T, g.v, g.s, g.Cp, g.mu, g.lambda, g.c, g.h};
}

// --------------------------------------------------------------- evaluation

struct Evaluated {
    Sample state;
    double h;
    Values exact, bilinear, bicubic;
};

// The exact and the bilinear properties of one state (Use_bilinear must be
// true); nullopt when the equation of state finds no state.
inline std::optional<Evaluated> evaluateBilinear(const SetUnderTest& set,
                                                 RefrigerantProperties::RefrigerantInterface& r,
                                                 const Sample& st) {
    const std::optional<Saturation> s = saturationAt(set, st.p);
    if (!s) return std::nullopt;
    const double h = s->hl + st.x * (s->hv - s->hl);
    Evaluated e{st, h, {}, libraryAt(r, st.p, st.x), {}};
    const std::optional<Values> exact =
        exactAt(set, *s, st.p, h, e.bilinear[kT], 1.0 / e.bilinear[kV]);
    if (!exact) return std::nullopt;
    e.exact = *exact;
    return e;
}

// Runs body(r, i) for every i < n on the given number of threads (stride
// partition), each thread with its own object of the set.
template <class Body>
void forEachParallel(const SetUnderTest& set, std::size_t n, unsigned threads, Body body) {
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            RefrigerantProperties::RefrigerantInterface* r =
                RefrigerantProperties::createRefrigerant(set.set);
            for (std::size_t i = t; i < n; i += threads) body(*r, i);
            destroyRefrigerant(r);
        });
    for (std::thread& th : pool) th.join();
}

// Evaluates every state, exactly and in both interpolation modes: one pass
// per mode, since the switch is process-wide. The states the equation of
// state cannot solve are left out; the order is the sampling order.
inline std::vector<Evaluated> evaluateAll(const SetUnderTest& set, const std::vector<Sample>& samples,
                                          unsigned threads) {
    const bool saved = Use_bilinear;
    std::vector<std::optional<Evaluated>> slots(samples.size());
    Use_bilinear = true;
    forEachParallel(set, samples.size(), threads,
                    [&](RefrigerantProperties::RefrigerantInterface& r, std::size_t i) {
                        slots[i] = evaluateBilinear(set, r, samples[i]);
                    });
    Use_bilinear = false;
    forEachParallel(set, samples.size(), threads,
                    [&](RefrigerantProperties::RefrigerantInterface& r, std::size_t i) {
                        if (slots[i]) slots[i]->bicubic = libraryAt(r, samples[i].p, samples[i].x);
                    });
    Use_bilinear = saved;
    std::vector<Evaluated> out;
    out.reserve(samples.size());
    for (std::optional<Evaluated>& e : slots)
        if (e) out.push_back(*e);
    return out;
}

// Max, 99th percentile and mean of a set of errors.
struct Stats {
    double max = 0.0, p99 = 0.0, mean = 0.0;
    std::size_t n = 0;
};

inline Stats statsOf(std::vector<double> e) {
    Stats s;
    s.n = e.size();
    if (e.empty()) return s;
    std::sort(e.begin(), e.end());
    s.max = e.back();
    s.p99 = e[std::min(e.size() - 1, std::size_t(std::ceil(0.99 * double(e.size()))) - 1)];
    double sum = 0.0;
    for (double v : e) sum += v;
    s.mean = sum / double(e.size());
    return s;
}

// Errors of one method, by region (kRegions) and over all states (index
// kRegions), for every property.
struct Table {
    std::array<std::array<Stats, kProperties>, kRegions + 1> stats;
};

inline Table tableOf(const std::vector<Evaluated>& evaluated, bool bilinear) {
    std::array<std::array<std::vector<double>, kProperties>, kRegions + 1> errors;
    for (const Evaluated& e : evaluated) {
        const Values& lib = bilinear ? e.bilinear : e.bicubic;
        for (int k = 0; k < kProperties; ++k) {
            const double err = errorOf(k, lib[k], e.exact[k]);
            errors[int(e.state.region)][k].push_back(err);
            errors[kRegions][k].push_back(err);
        }
    }
    Table t;
    for (int g = 0; g <= kRegions; ++g)
        for (int k = 0; k < kProperties; ++k) t.stats[g][k] = statsOf(std::move(errors[g][k]));
    return t;
}

// ------------------------------------------------------------------ phases

// The phases in which the two methods are compared property by property:
// below PSEUDO each phase with its cells next to the saturation lines (the
// superheated vapour up to x = XUGEN, without the extension columns), and
// the states at and above PSEUDO.
enum class Phase { subcooled, twoPhase, superheated, abovePseudo };
constexpr int kPhases = 4;
constexpr std::array<const char*, kPhases> kPhaseNames{
    "subcooled", "two-phase", "superheated to x = 2.16", "at and above PSEUDO"};

inline std::optional<Phase> phaseOf(double p, double x) {
    if (p >= R717::PSEUDO) return Phase::abovePseudo;
    if (x < 0.0) return Phase::subcooled;
    if (x <= 1.0) return Phase::twoPhase;
    if (x <= R717::XUGEN) return Phase::superheated;
    return std::nullopt;
}

// The conductivity of hot dilute vapour is still being revised in the
// generator; the phase comparison takes it up to this temperature.
constexpr double kConductivityTop = 650.0;  // K

// Maximum error of each property by phase, for both methods.
struct PhaseMaxima {
    std::array<std::array<double, kProperties>, kPhases> bilinear{}, bicubic{};
};

// Leaves out the states whose exact temperature lies within `band` of Tc
// (none when band is 0).
struct Exclusion {
    double Tc = 0.0, band = 0.0;
    bool excludes(const Evaluated& e) const { return std::fabs(e.exact[kT] - Tc) < band; }
};

inline PhaseMaxima phaseMaxima(const std::vector<Evaluated>& evaluated, Exclusion away = {}) {
    PhaseMaxima m;
    for (const Evaluated& e : evaluated) {
        const std::optional<Phase> ph = phaseOf(e.state.p, e.state.x);
        if (!ph || away.excludes(e)) continue;
        for (int k = 0; k < kProperties; ++k) {
            if (k == kLambda && e.exact[kT] > kConductivityTop) continue;
            double& a = m.bilinear[int(*ph)][k];
            double& b = m.bicubic[int(*ph)][k];
            a = std::max(a, errorOf(k, e.bilinear[k], e.exact[k]));
            b = std::max(b, errorOf(k, e.bicubic[k], e.exact[k]));
        }
    }
    return m;
}

}  // namespace accuracy
