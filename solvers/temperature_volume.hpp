// The state from (T, v): the four-point chord step on the isotherm and the
// isochore, in one of two formulations chosen by where the state lies
// relative to the saturation line, with the other as the fallback.
#pragma once

#include <cmath>

#include "properties/refrigerant.hpp"
#include "solvers/in_mode.hpp"
#include "solvers/chord_intersection.hpp"
#include "solvers/state_solver_support.hpp"

namespace RefrigerantProperties {
namespace state_solvers {

inline constexpr int kTvFallbackPasses = 200;
// A start quality above this at PSEUDO starts the volume curve at PLGEN.
inline constexpr double kTvFarVapourQuality = 5.0;
// The vapour-side search hands over when its last crossing moved x by more.
inline constexpr double kTvQualityMove = 1e-3;

}  // namespace state_solvers

template <class Fluid>
void InMode<Fluid>::px_Tv(double T, double v, pxProperties* out, int& err) const {
    using namespace state_solvers;
    err = 0;
    const double Tv = this->Ts_px(Fluid::PSEUDO, 1.0);
    const double vV = this->v_px(Fluid::PSEUDO, 1.0);
    const double vL = this->v_px(Fluid::PSEUDO, 0.0);
    const double pl = this->p_Tx(T, 0.0);
    const double pv = this->p_Tx(T, 1.0);
    const double vv = this->v_px(pv, 1.0);
    const auto volumeStart = [this, v, &err] {
        return this->x_pv(Fluid::PSEUDO, v, err) > kTvFarVapourQuality ? Fluid::PLGEN
                                                                       : Fluid::PSEUDO;
    };

    ChordSearch s{{0.0, 0.0}, {kChordStartB, 0.0}, 0};
    bool vapourFirst = false;
    if (T > Tv) {
        vapourFirst = !(v < vV);
        s.A.p = vapourFirst ? volumeStart() : Fluid::PSEUDO;
    } else if (v == vv) {
        *out = {pv, 1.0};  // saturated vapour
        return;
    } else if (v > vv) {
        vapourFirst = true;
        s.A.p = pv;
    } else {
        s.A.p = pl < Fluid::PLGEN ? Fluid::PLGEN : pl;
    }
    double p0 = s.A.p;  // selects the start of the isotherm search

    const auto accepts = chordTargets(
        *this, [this](double p, double x) { return this->T_px(p, x); }, T, v);
    const auto vapourSearch = [&](int passes) {
        return runChordSearch(
            s, passes, [this, T](double p) { return this->x_pT(p, T); },
            [this, v](double x) { return this->p_vx(v, x); }, accepts);
    };
    const auto liquidSearch = [&](int passes) {
        return runChordSearch(
            s, passes, [this, v, &err](double p) { return this->x_pv(p, v, err); },
            [this, T, &p0](double x) { return this->p_Tx_InitialV(p0, T, x); }, accepts);
    };
    const auto restart = [&s](double p) {
        s.A.p = p;
        s.B.p = kChordStartB;
        s.pass = 0;
    };

    bool exchange = false;
    if (vapourFirst) {
        if (vapourSearch(kChordPasses) == ChordEnd::DegenerateRejected) {
            err = kMultiPhaseCode;
            exchange = true;
        }
        if (std::fabs(s.A.x - s.B.x) > kTvQualityMove) exchange = true;
        if (exchange) {
            const double start = volumeStart();
            if (start == Fluid::PLGEN) p0 = Fluid::PLGEN;
            restart(start);
            if (liquidSearch(kTvFallbackPasses) == ChordEnd::DegenerateRejected)
                err = kMultiPhaseCode;
        }
    } else {
        if (liquidSearch(kChordPasses) == ChordEnd::DegenerateRejected) {
            err = kMultiPhaseCode;
            exchange = true;
        }
        if (exchange) {
            restart(Fluid::PLGEN);
            if (vapourSearch(kTvFallbackPasses) == ChordEnd::DegenerateRejected)
                err = kMultiPhaseCode;
        }
    }

    // The final checks judge (B.p, A.x), the last point on the second curve
    // at the returned quality.
    const bool reproduced = accepts(pxProperties{s.B.p, s.A.x});
    if (s.pass >= kChordPasses && !reproduced) err = kIterationCode;
    if (v < vL) {
        if (!reproduced)
            err = kNoSolutionCode;
        else if (pl < Fluid::PLGEN)  // p_Tx limits its result: never true here
            err = kMultiPhaseCode;
    }
    *out = s.A;
    settleFailureCode(*out, err);
}

R717_IN_SWITCHED_MODE(px_Tv, SOLVER_MUTABLE)

}  // namespace RefrigerantProperties
