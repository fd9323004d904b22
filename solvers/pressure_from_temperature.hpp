// Pressure from temperature and quality. Along a line of constant x the
// temperature is not monotonic in p (in the superheated region it rises to a
// maximum, falls towards PSEUDO and rises again above it), so two Newton
// searches run, one from just below PSEUDO and one from just above, each
// restarting near its end of the range when it leaves its band.
#pragma once

#include <cmath>

#include "properties/refrigerant.hpp"
#include "solvers/in_mode.hpp"
#include "solvers/fixed_quality_roots.hpp"
#include "solvers/iteration.hpp"
#include "solvers/saturation_pressure.hpp"

namespace RefrigerantProperties {
namespace search {

// A (T, x) search is accepted within this temperature of T, K.
inline constexpr double kTxTemperatureAccept = 0.001;
// x this close to x_pT(PSEUDO, T) puts the state at PSEUDO.
inline constexpr double kTxPseudoQuality = 0.001;
// Slope below which the one-sided start search gives up, K/Pa.
inline constexpr double kInitialVFlatSlope = 1e-6;

// Searches from just below PSEUDO over the whole range, restarting upwards
// from PLGEN.
template <class F>
constexpr PressureSearch txLowerSearch() {
    return {.start = F::PUGEN > F::PSEUDO ? F::PSEUDO - F::DELTAP : F::PLGEN,
            .step = F::DELTAP,
            .passLimit = iterationTol::iterNumber,
            .restarts = true,
            .restartLo = F::PLGEN,
            .restartHi = F::PUGEN,
            .restartBase = F::PLGEN,
            .restartStep = F::DELTAP};
}

// Searches from just above PSEUDO, restarting downwards from PUGEN. Its band
// is [PSEUDO, PUGEN], where its restart points lie: a band ending at PSEUDO
// would reset every iterate of its own region.
template <class F>
constexpr PressureSearch txUpperSearch() {
    return {.start = F::PUGEN > F::PSEUDO ? F::PSEUDO + F::DELTAP : F::PUGEN - F::DELTAP,
            .step = F::DELTAP,
            .passLimit = iterationTol::iterNumber,
            .restarts = true,
            .restartLo = F::PUGEN > F::PSEUDO ? F::PSEUDO : F::PLGEN,
            .restartHi = F::PUGEN,
            .restartBase = F::PUGEN,
            .restartStep = -F::DELTAP};
}

// The test at PSEUDO compares x with x_pT(PSEUDO, T), which is costly where
// T lies far from the PSEUDO isobar. It can only pass where x_pT(PSEUDO, T)
// lies within [lo, hi] (a little wider than the test's own reach); T never
// falls as x rises along that isobar, so then T lies between the isobar's
// temperatures at lo and hi (with a margin for the bicubic surface).
inline constexpr double kPseudoTestWidening = 1.1;
inline constexpr double kPseudoIsobarMargin = 0.05;  // K

template <class F>
bool nearPseudoIsobar(const InMode<F>& r, double T, double x, double reach) {
    const double d = kPseudoTestWidening * reach;
    const double tlo = r.T_px(F::PSEUDO, x - d), thi = r.T_px(F::PSEUDO, x + d);
    return T >= std::fmin(tlo, thi) - kPseudoIsobarMargin && T <= std::fmax(tlo, thi) + kPseudoIsobarMargin;
}

// A saturation temperature below the lowest one of the grid by more than the
// searches' acceptance, or one that is not a number: no pressure has it.
template <class F>
bool belowSaturationRange(const InMode<F>& r, double Ts) {
    return !(Ts >= r.T_px(F::PLGEN, 0.0) - kTxTemperatureAccept);
}

// Off the band: the crossing of T along x that the lower search lands on
// (the nearest below its start), else the upper one's above PSEUDO.
template <class F>
bool txCrossing(const InMode<F>& r, double T, double x, column::Choice& c) {
    const bool singlePhase = x < 0.0 || x > 1.0;
    return singlePhase && column::choose<F>(column::Along::T, x, T, r.bilinear, iterationTol::tolP,
                                            column::Pick::belowThenAbove, c);
}

// Both searches, each limited to the grid's pressure range and accepted by
// the temperature at the pressure it returns.
template <class F>
Candidates txSearches(const InMode<F>& r, double T, double x) {
    return searchTwice(
        txLowerSearch<F>(), txUpperSearch<F>(), T, [&](double p) { return r.T_px(p, x); },
        [](double p) { return limit(p, F::PLGEN, F::PUGEN); },
        [&](double p) { return std::fabs(r.T_px(p, x) - T) < kTxTemperatureAccept; });
}

}  // namespace search

// In the two-phase band, below the reach of the test at PSEUDO, the lower
// search's root is the saturation pressure of T, read off the line.
template <class F>
double InMode<F>::p_Tx(double T, double x) const {
    const double band = saturation::searchedBandPressure<F>(T, x, bilinear);
    if (!std::isnan(band)) return band;
    // The PSEUDO test decides alone, so it runs before the searches.
    if (search::nearPseudoIsobar(*this, T, x, search::kTxPseudoQuality)) {
        const double xref = this->x_pT(F::PSEUDO, T);
        if (std::fabs(x - xref) < search::kTxPseudoQuality) return F::PSEUDO;
    }
    column::Choice c;
    if (search::txCrossing(*this, T, x, c)) return c.p;
    return search::firstAccepted(search::txSearches(*this, T, x)).p;
}

// The saturation temperature is the temperature on the saturation boundary,
// so the pressure is searched there.
template <class F>
double InMode<F>::p_Tsx(double Ts, double x) const {
    return this->p_Tx(Ts, limit(x, 0.0, 1.0));
}

namespace solver_cores {

// Search stage of the (T, x) records: clears err; 404 at PSEUDO, 401 / 403
// for two different single-phase pressures, 406 with 777777777.0 when no
// search lands on T. Returns (p, the given x).
template <class F>
pxProperties Tx(const InMode<F>& r, double T, double x, int& err) {
    using namespace ErrorFlagNum::NonConvergence;
    err = 0;
    const double band = saturation::searchedBandPressure<F>(T, x, r.bilinear);
    if (!std::isnan(band)) return {band, x};
    if (search::nearPseudoIsobar(r, T, x, std::fabs(x) * search::kTxPseudoQuality)) {
        const double xref = r.x_pT(F::PSEUDO, T);
        if (std::fabs(x - xref) < std::fabs(xref * search::kTxPseudoQuality)) {
            err = multipleSolution_Sup;
            return {F::PSEUDO, x};
        }
    }
    const bool singlePhase = x < 0.0 || x > 1.0;
    const int several = !singlePhase ? 0 : x < 0.0 ? multipleSolution_Liquid : multipleSolution_Vapor;
    column::Choice c;
    if (search::txCrossing(r, T, x, c)) {
        err = column::severalCode(c, several);
        return {c.p, x};
    }
    return {search::chooseWithCodes(search::txSearches(r, T, x), several, err).p, x};
}

}  // namespace solver_cores

// One-sided Newton search for T_px(p, x) = T without restarts or limits,
// from PLGEN when p0 is below PSEUDO and from just above PSEUDO otherwise.
// Gives 0 when the very first slope is flat.
template <class F>
double InMode<F>::p_Tx_InitialV(double p0, double T, double x) const {
    const search::PressureSearch s{.start = p0 < F::PSEUDO ? F::PLGEN : F::PSEUDO + F::DELTAP,
                                   .step = F::DELTAP,
                                   .passLimit = iterationTol::iterNumber,
                                   .flatSlope = search::kInitialVFlatSlope,
                                   .slopeByReciprocal = true};
    return search::newtonPressure(s, T, [&](double p) { return this->T_px(p, x); });
}

template <class F>
double Refrigerant<F>::p_Tx_InitialV(double p0, double T, double x) const {
    return inSwitchedMode(*this).p_Tx_InitialV(p0, T, x);
}

R717_IN_SWITCHED_MODE(p_Tx, VALUE2)
R717_IN_SWITCHED_MODE(p_Tsx, VALUE2)

}  // namespace RefrigerantProperties
