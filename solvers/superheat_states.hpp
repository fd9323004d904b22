// States from (h, dTsh) and from (s, dTsh). Along the isenthalp or the
// isentrope the superheat depends on the pressure alone, but it is zero
// across the whole two-phase region and may be reached at more than one
// pressure: two independent Newton searches (upward from the bottom of the
// grid, downward from just below the top of the saturation line) are
// compared, and the target is finally checked against the values that the
// given superheat produces at the two ends of the pressure range.
#pragma once

#include <cmath>

#include "properties/refrigerant.hpp"
#include "solvers/in_mode.hpp"
#include "solvers/pressure_newton.hpp"
#include "solvers/state_solver_support.hpp"

namespace RefrigerantProperties {
namespace state_solvers {

inline constexpr double kSuperheatStepTolerance = 1e-6;   // relative change of p
inline constexpr double kSuperheatFlatSlope = 1e-6;       // K per Pa
inline constexpr double kSuperheatAcceptance = 1e-3;      // relative to dTsh
inline constexpr double kSamePressure = 1e-6;             // relative
inline constexpr double kDegenerateBracket = 1e-6;        // relative to yA

// Top of the pressure range of both searches.
template <class Fluid>
constexpr double superheatRangeTop() {
    return Fluid::PUGEN < Fluid::PSEUDO ? Fluid::PUGEN : Fluid::PSEUDO;
}

struct SuperheatSearchResult {
    double p;
    double superheat;  // superheat at p
};

inline bool superheatConverged(double D, double dTsh) {
    return std::fabs(D - dTsh) < std::fabs(dTsh * kSuperheatAcceptance);
}

// Newton search in p for D(p) = dTsh. A flat step either ends the search at
// a converged pressure (405) or jumps to the restart pressure, computed once
// on first need.
template <class Superheat, class Restart>
SuperheatSearchResult superheatSearch(Superheat D, double dTsh, const PressureSearch& setup,
                                      Restart restart, int& err) {
    double restartPressure = 0.0;
    bool haveRestart = false;
    const auto onFlat = [&](double, double f) {
        if (superheatConverged(f, dTsh)) return FlatStep{FlatStep::StopHere};
        if (!haveRestart) {
            restartPressure = restart();
            haveRestart = true;
        }
        return FlatStep{FlatStep::Restart, restartPressure};
    };
    const PressureSearchEnd end = search::newtonPressure(setup, dTsh, D, onFlat);
    const double superheat = D(end.p);
    if (end.stoppedFlat) err = kMultiPhaseCode;
    return {end.p, superheat};
}

// Upward from plow, or downward from 1000 Pa below phigh; only the downward
// search of (h, dTsh) replaces trials outside [PLGEN, PSEUDO].
template <class Fluid>
constexpr PressureSearch superheatSearchSetup(double start, double initialTrial, int passLimit,
                                              bool replaceOutside) {
    return {.start = start,
            .step = Fluid::DELTAP,
            .passLimit = passLimit,
            .tolerance = kSuperheatStepTolerance,
            .initialTrial = initialTrial,
            .flatSlope = kSuperheatFlatSlope,
            .restarts = replaceOutside,
            .restartLo = Fluid::PLGEN,
            .restartHi = Fluid::PSEUDO,
            .restartBase = Fluid::PSEUDO,
            .restartStep = -Fluid::DELTAP};
}

// One member of the pair: its superheat curve, the property on a curve of
// given superheat (bracket test), the quality of the result, the pass limits
// and the restart pressures.
template <class Fluid, class Superheat, class Property, class Quality, class UpRestart,
          class DownRestart>
void twoSidedSuperheatState(const InMode<Fluid>& self, double y, double dTsh, Superheat D,
                            Property Y, Quality X, const PressureSearch& up,
                            const PressureSearch& down, UpRestart upRestart,
                            DownRestart downRestart, pxProperties* out, int& err) {
    const double plow = Fluid::PLGEN;
    const double phigh = superheatRangeTop<Fluid>();
    if (std::fabs(dTsh) < search::kZeroSuperheat) {
        out->p = Fluid::PLGEN;
        out->x = 1.0;
        err = kTwoPhaseCode;
        return;
    }
    const SuperheatSearchResult r1 = superheatSearch(D, dTsh, up, upRestart, err);
    const SuperheatSearchResult r2 = superheatSearch(D, dTsh, down, downRestart, err);

    const bool c1 = superheatConverged(r1.superheat, dTsh);
    const bool c2 = superheatConverged(r2.superheat, dTsh);
    double result = kNoSolution;
    if (c1) {
        result = r1.p;
        if (c2 && std::fabs(r1.p - r2.p) > std::fabs(r1.p * kSamePressure)) err = kMultiPhaseCode;
    } else if (c2) {
        result = r2.p;
    } else {
        err = kIterationCode;
    }

    // Bracket test; it cannot turn the failure of the searches into a warning.
    if (result != kNoSolution) {
        int scratch = 0;
        const double yA = Y(phigh, self.x_pdTsh(phigh, dTsh, scratch));
        const double yB = Y(plow, self.x_pdTsh(plow, dTsh, scratch));
        const double product = (y - yA) * (y - yB);
        const double degenerate = std::fabs(yA * kDegenerateBracket);
        if (product > 0)
            err = kMultiPhaseCode;
        else if (std::fabs(yB - yA) < degenerate && std::fabs(product) < degenerate)
            err = kMultiPhaseCode;
    }
    out->p = result;
    out->x = X(result);
    settleFailureCode(*out, err);
}

inline constexpr int kHdTshUpPasses = 20;
inline constexpr int kHdTshDownPasses = 100;
inline constexpr int kSdTshPasses = 50;

}  // namespace state_solvers

template <class Fluid>
void InMode<Fluid>::px_hdTsh(double h, double dTsh, pxProperties* out, int& err) const {
    using namespace state_solvers;
    err = 0;
    const double phigh = superheatRangeTop<Fluid>();
    const auto D = [this, h](double p) {
        const double x = this->x_ph(p, h);
        return this->T_px(p, x) - this->Ts_px(p, x);
    };
    const auto Y = [this](double p, double x) { return this->h_px(p, x); };
    const auto X = [this, h](double p) { return this->x_ph(p, h); };
    // With a positive target the upward search restarts at the dew pressure
    // of h (h = saturated-vapour enthalpy), just below the two-phase stretch
    // where its flat step landed; the downward one just below PSEUDO.
    const auto saturated = [this, h, dTsh] { return this->p_hx(h, dTsh > 0 ? 1.0 : 0.0); };
    const auto downRestart = [dTsh, &saturated] {
        return dTsh > 0 ? Fluid::PSEUDO - Fluid::DELTAP : saturated();
    };
    const auto up = superheatSearchSetup<Fluid>(Fluid::PLGEN, kFarTrial, kHdTshUpPasses, false);
    const auto down =
        superheatSearchSetup<Fluid>(phigh - Fluid::DELTAP, 0.0, kHdTshDownPasses, true);
    twoSidedSuperheatState(*this, h, dTsh, D, Y, X, up, down, saturated, downRestart, out, err);
}

template <class Fluid>
void InMode<Fluid>::px_sdTsh(double s, double dTsh, pxProperties* out, int& err) const {
    using namespace state_solvers;
    // Every x_ps of the searches reports into err (and clears it first), so
    // err needs no clearing here.
    const double phigh = superheatRangeTop<Fluid>();
    const auto D = [this, s, &err](double p) {
        const double x = this->x_ps(p, s, err);
        return this->T_px(p, x) - this->Ts_px(p, x);
    };
    const auto Y = [this](double p, double x) { return this->s_px(p, x); };
    const auto X = [this, s](double p) {
        int scratch = 0;
        return this->x_ps(p, s, scratch);
    };
    const auto restart = [this, s, dTsh] { return this->p_sx(s, dTsh > 0 ? 1.0 : 0.0); };
    const auto up = superheatSearchSetup<Fluid>(Fluid::PLGEN, kFarTrial, kSdTshPasses, false);
    const auto down =
        superheatSearchSetup<Fluid>(phigh - Fluid::DELTAP, kFarTrial, kSdTshPasses, false);
    twoSidedSuperheatState(*this, s, dTsh, D, Y, X, up, down, restart, restart, out, err);
}

R717_IN_SWITCHED_MODE(px_hdTsh, SOLVER)
R717_IN_SWITCHED_MODE(px_sdTsh, SOLVER)

}  // namespace RefrigerantProperties
