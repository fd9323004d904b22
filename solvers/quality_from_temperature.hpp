// Quality from pressure and temperature. Below PSEUDO the temperature is
// constant across the two-phase band, so the search runs only in the
// subcooled or the superheated branch and pushes its trial out of the band;
// above PSEUDO the temperature rises with x everywhere, and a bisection over
// [0, 1] takes over where Newton's method meets a flat slope.
#pragma once

#include <cmath>

#include "properties/refrigerant.hpp"
#include "solvers/in_mode.hpp"
#include "solvers/iteration.hpp"

namespace RefrigerantProperties {
namespace search {

inline constexpr double kXpTFailed = -10.0;  // Newton used up its passes
inline constexpr double kXpTFlat = 10.0;     // flat slope outside the band temperatures
inline constexpr int kXpTPasses = 40;
inline constexpr double kXpTFlatSlope = 1e-7;   // K per unit x
inline constexpr int kXpTBisections = 20;
inline constexpr double kXpTStartVapour = 1.01;
inline constexpr double kXpTStartPseudo = 0.5;
// The saturation record's own iteration: relative step test, a forward
// difference with this x step, and the temperature it must reach, K.
inline constexpr double kSatPTRelTol = 1e-6;
inline constexpr double kSatPTSlopeStep = 1e-6;
inline constexpr double kSatPTTemperatureAccept = 0.001;

}  // namespace search

template <class F>
double InMode<F>::x_pT(double p, double T) const {
    using namespace search;
    const double Tl = this->T_px(p, 0.0);
    const double Tv = this->T_px(p, 1.0);
    if (p < F::PC && std::fabs(T - Tl) < iterationTol::tolT) return 0.0;

    const bool belowPseudo = p < F::PSEUDO;
    const double x0 = T < Tl ? -2.0 * F::XINCGEN
                     : (belowPseudo || T > Tv) ? kXpTStartVapour
                                               : kXpTStartPseudo;
    const BandNewton rule{.passLimit = kXpTPasses,
                          .tolerance = iterationTol::tolX,
                          .relativeTolerance = false,
                          .pushOutOfBand = belowPseudo,
                          .side = T < Tl ? Side::Subcooled
                                  : T > Tv ? Side::Superheated
                                           : Side::Neither,
                          .subcooledStep = 2.0 * F::XINCGEN,
                          .superheatedStep = F::XINCGEN,
                          .flatSlope = kXpTFlatSlope,
                          .flatKeepsPoint = true};
    const BandNewtonResult r = newtonAcrossBand(
        rule, x0, T, [&](double x) { return this->T_px(p, x); },
        [&](double x, double) { return this->dTdx_px(p, x); });

    // Out of passes (a NaN iterate included) is the failure value.
    if (!r.converged && !r.flat) return kXpTFailed;
    if (std::fabs(this->T_px(p, r.x) - T) < iterationTol::tolT) return r.x;
    if (!r.flat) return r.x;
    if (!(Tl <= T && T <= Tv)) return kXpTFlat;

    // Flat inside the band temperatures: bisection over [0, 1].
    double lo = 0.0;
    double hi = 1.0;
    double mid = 0.5 * (lo + hi);
    double Tm = this->T_px(p, mid);
    for (int i = 0; i < kXpTBisections && !(std::fabs(Tm - T) <= iterationTol::tolT); ++i) {
        if (Tm > T)
            hi = mid;
        else
            lo = mid;
        mid = 0.5 * (lo + hi);
        Tm = this->T_px(p, mid);
    }
    return mid;
}

namespace solver_cores {

// Search stage of computeSatValues_pT: clears err; works at
// p' = min(p, PSEUDO); 402 with x = 1 at the saturation temperature of p',
// 406 when the state it ends at is 0.001 K or more away from T.
// Returns (p', x).
template <class F>
pxProperties pTSat(const InMode<F>& r, double p, double T, int& err) {
    using namespace search;
    const double pp = cappedAtPseudo<F>(p);
    const double Tl = r.T_px(pp, 0.0);
    err = 0;
    if (std::fabs(T - Tl) < kSatPTRelTol * Tl) {
        err = ErrorFlagNum::NonConvergence::multipleSolution_2ph;
        return {pp, 1.0};
    }
    const bool subcooled = T < Tl;
    const BandNewton rule{.passLimit = kXpTPasses,
                          .tolerance = kSatPTRelTol,
                          .relativeTolerance = true,
                          .pushOutOfBand = true,
                          .side = subcooled ? Side::Subcooled : Side::Superheated,
                          .subcooledStep = 2.0 * F::XINCGEN,
                          .superheatedStep = F::XINCGEN,
                          .flatSlope = 0.0,
                          .flatKeepsPoint = false};
    const BandNewtonResult res = newtonAcrossBand(
        rule, subcooled ? -2.0 * F::XINCGEN : 1.0, T, [&](double x) { return r.T_px(pp, x); },
        [&](double x, double f) { return (r.T_px(pp, x + kSatPTSlopeStep) - f) / kSatPTSlopeStep; });
    // Judged at the state returned: after a zero first slope that is the
    // start trial 1 + x, not the start point whose temperature was taken.
    // A temperature that is not a number is never reached.
    if (!(std::fabs(r.T_px(pp, res.x) - T) < kSatPTTemperatureAccept))
        err = ErrorFlagNum::NonConvergence::maximumIterations;
    return {pp, res.x};
}

}  // namespace solver_cores
R717_IN_SWITCHED_MODE(x_pT, VALUE2)

}  // namespace RefrigerantProperties
