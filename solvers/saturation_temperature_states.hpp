// States from a saturation temperature and a second property (h, v or s):
// a fixed-point iteration that takes the quality at the current pressure
// from the second property, then the pressure at which that quality has the
// saturation temperature Ts, until the pressure stops moving. Also the
// (T, dTsh) state, a temperature pair with Ts = T - dTsh.
#pragma once

#include <cmath>
#include <limits>

#include "properties/refrigerant.hpp"
#include "solvers/in_mode.hpp"
#include "solvers/pressure_from_temperature.hpp"
#include "solvers/saturation_pressure.hpp"
#include "solvers/state_solver_support.hpp"

namespace RefrigerantProperties {
namespace state_solvers {

inline constexpr int kFixedPointPasses = 30;
inline constexpr double kFixedPointTolerance = 1e-6;  // relative change of p
inline constexpr double kFixedPointStartTrial = 1.0;  // fails the first test

// X(p, err) is the member's quality at p reporting into err; Yv(p) its
// saturated-vapour value; y the second input.
template <class Fluid, class Quality, class VapourValue>
void saturationTemperatureState(const InMode<Fluid>& self, double Ts, double y, Quality X,
                                VapourValue Yv, pxProperties* out, int& err) {
    const saturation::LineEnds& ends = saturation::lineEnds<Fluid>(self.bilinear);
    const double Tv = ends.topTs;
    const double Tl = ends.bubbleTopTs;
    if (Ts > Tv) {
        int scratch = 0;
        err = ErrorFlagNum::outRange::outUpper::Tsout;
        *out = {Fluid::PSEUDO, X(Fluid::PSEUDO, scratch)};
        return;
    }
    if (Ts >= Tl) {
        *out = {Fluid::PSEUDO, X(Fluid::PSEUDO, err)};
        settleFailureCode(*out, err);
        return;
    }
    // Below the saturation range (or not a number) no pressure has this
    // saturation temperature: the iteration would settle at PLGEN and pass
    // that state off as a solution.
    if (!(Ts >= ends.bubbleBottomT - search::kTxTemperatureAccept)) {
        err = kNoSolutionCode;
        *out = kFailedState;
        return;
    }
    // On the line the fixed point settles in its first pass, at the
    // saturation pressure of Ts and the quality there.
    const double ps = saturation::searchedBandPressure<Fluid>(Ts, saturation::kDewQuality, self.bilinear);
    if (!std::isnan(ps)) {
        *out = {ps, saturation::onTableColumns<Fluid>(X(ps, err))};
        settleFailureCode(*out, err);
        return;
    }
    const double pv = self.p_Tx(Ts, 1.0);
    double p = y >= Yv(pv) ? pv : self.p_Tx(Ts, 0.0);
    double trial = kFixedPointStartTrial;
    double x = std::numeric_limits<double>::quiet_NaN();
    int pass = 0;
    const auto settled = [&] { return !(std::fabs(trial - p) > kFixedPointTolerance * p); };
    while (!settled() && pass < kFixedPointPasses) {
        ++pass;
        if (pass > 1) p = trial;
        x = X(p, err);
        trial = self.p_Tsx(Ts, x);
    }
    // A last pass that settled the point is a success, also the 30th.
    if (pass >= kFixedPointPasses && !settled()) err = kIterationCode;
    out->p = trial;
    out->x = x;
    settleFailureCode(*out, err);
}

}  // namespace state_solvers

template <class Fluid>
void InMode<Fluid>::px_Tsh(double Ts, double h, pxProperties* out, int& err) const {
    using namespace state_solvers;
    err = 0;
    const auto X = [this, h](double p, int&) { return this->x_ph(p, h); };
    const auto Yv = [this](double p) { return this->hsv_px(p, 1.0); };
    saturationTemperatureState(*this, Ts, h, X, Yv, out, err);
}

template <class Fluid>
void InMode<Fluid>::px_Tsv(double Ts, double v, pxProperties* out, int& err) const {
    using namespace state_solvers;
    const auto X = [this, v](double p, int& e) { return this->x_pv(p, v, e); };
    const auto Yv = [this](double p) { return this->v_px(p, 1.0); };
    saturationTemperatureState(*this, Ts, v, X, Yv, out, err);
}

template <class Fluid>
void InMode<Fluid>::px_Tss(double Ts, double s, pxProperties* out, int& err) const {
    using namespace state_solvers;
    const auto X = [this, s](double p, int& e) { return this->x_ps(p, s, e); };
    const auto Yv = [this](double p) { return this->ssv_px(p, 1.0); };
    saturationTemperatureState(*this, Ts, s, X, Yv, out, err);
}

template <class Fluid>
void InMode<Fluid>::px_TdTsh(double T, double dTsh, pxProperties* out, int& err) const {
    pxProperties state{};
    this->px_TTs(T, T - dTsh, &state, err);
    *out = state;
}

R717_IN_SWITCHED_MODE(px_Tsh, SOLVER_MUTABLE)
R717_IN_SWITCHED_MODE(px_Tsv, SOLVER_MUTABLE)
R717_IN_SWITCHED_MODE(px_Tss, SOLVER_MUTABLE)
R717_IN_SWITCHED_MODE(px_TdTsh, SOLVER)

}  // namespace RefrigerantProperties
