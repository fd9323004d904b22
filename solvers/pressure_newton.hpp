// States from (T, s) and from (h, s): along the isotherm (x from x_pT) or the
// isenthalp (x from x_ph) the entropy depends on the pressure alone, so one
// Newton search in p, started at the bottom of the grid, drives it to the
// target.
#pragma once

#include <cmath>

#include "properties/refrigerant.hpp"
#include "solvers/in_mode.hpp"
#include "solvers/state_solver_support.hpp"

namespace RefrigerantProperties {
namespace state_solvers {

// At most this many Newton passes in the upward entropy search.
inline constexpr int kUpwardNewtonPasses = 20;

struct UpwardNewtonTolerances {
    double relativeStep;  // convergence: |trial - p| <= relativeStep * |p|
    double flatSlope;     // |dS/dp| below this ends the search
};

inline constexpr UpwardNewtonTolerances kTsTolerances{1e-6, 1e-6};
inline constexpr UpwardNewtonTolerances kHsTolerances{1e-8, 1e-8};
inline constexpr double kTsEntropyAcceptance = 1e-3;  // relative
inline constexpr double kHsEntropyAcceptance = 1e-8;  // relative
// Below this |s| the (h, s) acceptance is absolute, J/(kg K).
inline constexpr double kHsZeroEntropy = 1e-8;
inline constexpr double kHsAbsoluteAcceptance = 1e-3;

// Upward from PLGEN; a trial outside [PLGEN, PUGEN] is replaced by PUGEN,
// PUGEN - 1000, ... (the far initial trial takes the first of them); a flat
// step ends the search with the trial it has.
template <class Fluid, class Curve>
double upwardPressureNewton(Curve S, double target, UpwardNewtonTolerances tol) {
    const PressureSearch rule{.start = Fluid::PLGEN,
                              .step = Fluid::DELTAP,
                              .passLimit = kUpwardNewtonPasses,
                              .tolerance = tol.relativeStep,
                              .initialTrial = kFarTrial,
                              .flatSlope = tol.flatSlope,
                              .restarts = true,
                              .restartLo = Fluid::PLGEN,
                              .restartHi = Fluid::PUGEN,
                              .restartBase = Fluid::PUGEN,
                              .restartStep = -Fluid::DELTAP};
    return search::newtonPressure(rule, target, S);
}

// The common frame of px_Ts and px_hs: search, state at the last trial,
// liquid-side flag (405), then the entropy test at the returned state, which
// replaces the state by the marker with 406 when it fails (for both members:
// the marker never comes with a warning code).
template <class Fluid, class Curve, class Quality, class LiquidAbove, class Accepted>
void entropyPressureState(const InMode<Fluid>& self, Curve S, Quality X,
                          LiquidAbove liquidAbove, Accepted accepted, double s,
                          UpwardNewtonTolerances tol, pxProperties* out, int& err) {
    err = 0;
    const double p = upwardPressureNewton<Fluid>(S, s, tol);
    out->p = p;
    out->x = X(p);
    if (liquidAbove(search::cappedAtPseudo<Fluid>(p))) err = kMultiPhaseCode;
    if (!accepted(self.s_px(out->p, out->x))) {
        out->p = kNoSolution;
        out->x = kNoSolution;
        err = kIterationCode;
    }
    settleFailureCode(*out, err);
}

}  // namespace state_solvers

template <class Fluid>
void InMode<Fluid>::px_Ts(double T, double s, pxProperties* out, int& err) const {
    using namespace state_solvers;
    const auto quality = [this, T](double p) { return this->x_pT(p, T); };
    const auto entropy = [this, &quality](double p) { return this->s_px(p, quality(p)); };
    const auto liquidAbove = [this, T](double ps) { return this->T_px(ps, 0.0) > T; };
    const auto accepted = [s](double sres) { return withinRelativeOrOn(sres, s, kTsEntropyAcceptance); };
    entropyPressureState<Fluid>(*this, entropy, quality, liquidAbove, accepted, s, kTsTolerances,
                                out, err);
}

template <class Fluid>
void InMode<Fluid>::px_hs(double h, double s, pxProperties* out, int& err) const {
    using namespace state_solvers;
    const auto quality = [this, h](double p) { return this->x_ph(p, h); };
    const auto entropy = [this, h](double p) { return this->s_ph(p, h); };
    const auto liquidAbove = [this, h](double ps) { return this->h_px(ps, 0.0) > h; };
    const auto accepted = [s](double sres) {
        if (std::fabs(s) < kHsZeroEntropy) return std::fabs(sres - s) <= kHsAbsoluteAcceptance;
        return withinRelativeOrOn(sres, s, kHsEntropyAcceptance);
    };
    entropyPressureState<Fluid>(*this, entropy, quality, liquidAbove, accepted, s, kHsTolerances,
                                out, err);
}

R717_IN_SWITCHED_MODE(px_Ts, SOLVER)
R717_IN_SWITCHED_MODE(px_hs, SOLVER)

}  // namespace RefrigerantProperties
