// States from a temperature and a saturation temperature, or a temperature
// and an enthalpy.
#pragma once

#include <cmath>

#include "properties/refrigerant.hpp"
#include "solvers/in_mode.hpp"
#include "solvers/iteration.hpp"
#include "solvers/pressure_from_temperature.hpp"
#include "solvers/saturation_pressure.hpp"
#include "solvers/state_solver_support.hpp"

namespace RefrigerantProperties {
namespace search {

inline constexpr double kTTsRelTol = 1e-6;   // T and Ts relative tolerance
inline constexpr double kThRelTol = 5e-5;    // enthalpy matches, relative
inline constexpr double kThTemperatureTol = 5e-5;  // K
inline constexpr double kThStartRelTol = 1e-6;
inline constexpr int kThPasses = 50;
inline constexpr double kThFlatSlope = 1e-7;  // K/Pa
inline constexpr double kThFlatShift = 50000.0;  // Pa, fifty pressure steps

// Newton search in pressure along an isotherm at fixed enthalpy. A flat
// stretch that misses T moves the search fifty steps up.
template <class F>
constexpr PressureSearch thSearch(double start) {
    return {.start = start,
            .step = F::DELTAP,
            .passLimit = kThPasses,
            .flatSlope = kThFlatSlope,
            .restarts = true,
            .restartLo = F::PLGEN,
            .restartHi = F::PUGEN,
            .restartBase = F::PLGEN,
            .restartStep = F::DELTAP};
}

}  // namespace search

template <class F>
void InMode<F>::px_TTs(double T, double Ts, pxProperties* out, int& err) const {
    using namespace ErrorFlagNum::NonConvergence;
    const double tol = std::fabs(T * search::kTTsRelTol);
    const saturation::LineEnds& ends = saturation::lineEnds<F>(bilinear);
    err = 0;
    if (Ts > ends.topT) {
        err = noSolution;
        *out = {F::PSEUDO, 1.0};
        return;
    }
    // Below the saturation range no pressure has this saturation
    // temperature; a temperature that is not a number lies on no side.
    if (!(Ts >= ends.bubbleBottomT - search::kTxTemperatureAccept) || std::isnan(T)) {
        err = noSolution;
        *out = state_solvers::kFailedState;
        return;
    }
    // The boundary |T - Ts| = tol belongs to the two-phase case.
    if (std::fabs(T - Ts) <= tol) {
        err = multipleSolution_2ph;
        *out = {this->p_Tx(Ts, 1.0), 1.0};
        return;
    }
    // Superheated at the dew pressure of Ts, or subcooled at its bubble
    // pressure; a quality on the other side of the line is no solution. The
    // quality is the (p, T) one (x_ph of h_pT gives it back to rounding).
    const bool superheated = T > Ts;
    const double p = this->p_Tx(Ts, superheated ? 1.0 : 0.0);
    const double x = saturation::onTableColumns<F>(this->x_pT(p, T));
    const bool onItsSide = superheated ? x >= 1.0 : x <= 0.0;
    if (!onItsSide) {
        err = noSolution;
        *out = state_solvers::kFailedState;
        return;
    }
    *out = {p, x};
}

template <class F>
void InMode<F>::px_Th(double T, double h, pxProperties* out, int& err) const {
    using namespace ErrorFlagNum::NonConvergence;
    using search::kThRelTol;
    err = 0;
    const double hlP = this->h_px(F::PSEUDO, 0.0);
    const double hvP = this->h_px(F::PSEUDO, 1.0);
    const double hU = this->h_pT(F::PUGEN, T);
    const double hL = this->h_pT(F::PLGEN, T);

    const double pl = this->p_Tx(T, 0.0);
    const double pv = this->p_Tx(T, 1.0);
    double hl = this->h_px(pl, 0.0);
    double hv = this->h_px(pv, 1.0);
    if (pl > F::PSEUDO) {
        hl = hlP;
        hv = hvP;
    }

    if (std::fabs(h - hl) < std::fabs(hl * kThRelTol)) {
        *out = {pl, 0.0};
        err = multipleSolution_Liquid;
    } else if (std::fabs(h - hL) < std::fabs(hL * kThRelTol)) {
        *out = {F::PLGEN, this->x_ph(F::PLGEN, h)};
        err = multipleSolution_Vapor;
    } else {
        const double start =
            h - hv < std::fabs(hv * search::kThStartRelTol) ? pl : pl - F::DELTAP;
        const double pnew =
            search::newtonPressure(search::thSearch<F>(start), T,
                                   [&](double p) { return this->T_ph(p, h); },
                                   search::shiftUpUnlessMatched(T, search::kThTemperatureTol,
                                                                search::kThFlatShift))
                .p;
        const double p = limit(pnew, F::PLGEN, F::PUGEN);
        const double x = this->x_ph(p, h);
        *out = {p, x};
        if (!(std::fabs(this->T_px(p, x) - T) <= search::kThTemperatureTol)) {
            *out = state_solvers::kFailedState;
            err = noSolution;
        }
    }

    // Up to the isotherm's enthalpy at PUGEN the same (T, h) can lie on both
    // sides of the pressure range; a failed search keeps its 407.
    if (hU > hl && h - hU < std::fabs(hU * kThRelTol) && err != noSolution)
        err = multipleSolution_Sup;
}

R717_IN_SWITCHED_MODE(px_TTs, SOLVER)
R717_IN_SWITCHED_MODE(px_Th, SOLVER)

}  // namespace RefrigerantProperties
