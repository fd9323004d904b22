// States from (v, s), (h, v) and (v, dTsh) as the crossing of two curves in
// the (x, p) plane: one on which the first property has its target, given as
// x(p), and one for the second, given as p(x). A four-point step walks along
// both curves and replaces each by its chord; the crossing of the chords is
// the next estimate. When the first pair of curves does not lead to a state
// that reproduces both targets, the search is repeated with the roles of the
// two properties exchanged. The step also serves the (T, v) solver.
#pragma once

#include <cmath>

#include "properties/refrigerant.hpp"
#include "solvers/in_mode.hpp"
#include "solvers/state_solver_support.hpp"

namespace RefrigerantProperties {

// Crossing, in the plane of x (abscissa) and p (ordinate), of the straight
// line through A and C with the straight line through B and D; A when the two
// are parallel. Callers never pass C.x == A.x (the slopes would not be
// numbers, which also yields A).
inline void px_4px(pxProperties* out, pxProperties A, pxProperties B, pxProperties C,
                   pxProperties D) {
    constexpr double kParallelSlopes = 1e-10;
    const double k1 = (C.p - A.p) / (C.x - A.x);
    const double b1 = A.p - A.x * k1;
    const double k2 = (D.p - B.p) / (D.x - B.x);
    const double b2 = B.p - B.x * k2;
    if (std::fabs(k1 - k2) > kParallelSlopes) {
        out->x = (b2 - b1) / (k1 - k2);
        out->p = out->x * k1 + b1;
    } else {
        *out = A;
    }
}

template <class F>
void Refrigerant<F>::px_4px(pxProperties* out, pxProperties A, pxProperties B, pxProperties C,
                            pxProperties D) const {
    RefrigerantProperties::px_4px(out, A, B, C, D);
}

namespace state_solvers {

inline constexpr double kChordStepTolerance = 1e-6;    // relative |B.p - A.p|
inline constexpr double kChordTargetTolerance = 1e-6;  // relative to each target
inline constexpr int kChordPasses = 30;

// A: current estimate (on the first curve); B: on the second curve at A.x.
struct ChordSearch {
    pxProperties A;
    pxProperties B;
    int pass;
};

enum class ChordEnd {
    Moved,               // convergence or pass limit
    DegenerateAccepted,  // C.x == A.x and B reproduces both targets: A <- B
    DegenerateRejected,  // C.x == A.x and B does not
};

// The search with the four-point step: xc is the first curve x(p), pc the
// second p(x), accepts the two-target test of a point.
template <class FirstCurve, class SecondCurve, class Accepts>
ChordEnd runChordSearch(ChordSearch& s, int passLimit, FirstCurve xc, SecondCurve pc,
                        Accepts accepts) {
    while (std::fabs(s.B.p - s.A.p) > kChordStepTolerance * s.A.p && s.pass < passLimit) {
        ++s.pass;
        s.A.x = xc(s.A.p);
        s.B = {pc(s.A.x), s.A.x};
        const pxProperties C{s.B.p, xc(s.B.p)};
        const pxProperties D{pc(C.x), C.x};
        if (C.x == s.A.x) {
            if (!accepts(s.B)) return ChordEnd::DegenerateRejected;
            s.A.p = s.B.p;
            return ChordEnd::DegenerateAccepted;
        }
        px_4px(&s.A, s.A, s.B, C, D);
    }
    return ChordEnd::Moved;
}

// Two-target test: Q1 = first(p, x) against y1, the general-grid volume
// against v.
template <class Fluid, class FirstProperty>
auto chordTargets(const InMode<Fluid>& m, FirstProperty first, double y1, double v) {
    return [m, first, y1, v](const pxProperties& pt) {
        return withinRelativeOrOn(first(pt.p, pt.x), y1, kChordTargetTolerance) &&
               withinRelativeOrOn(m.v_px(pt.p, pt.x), v, kChordTargetTolerance);
    };
}

// The frame of the three chord solvers: first search, the exchanged search
// when the first fails, final checks. Every test is made at the state that
// is returned, (A.p, A.x), not at (B.p, A.x): a state reported as found is
// then the one that reproduces the targets.
template <class Fluid, class Accepts, class X1, class P1, class X2, class P2>
void chordState(ChordSearch s, Accepts accepts, X1 x1, P1 p1, X2 x2, P2 p2, bool liquidTest,
                pxProperties* out, int& err) {
    bool exchange = false;
    if (runChordSearch(s, kChordPasses, x1, p1, accepts) == ChordEnd::DegenerateRejected) {
        err = kMultiPhaseCode;
        exchange = true;
    }
    if (s.pass >= kChordPasses && !accepts(s.A)) exchange = true;
    if (exchange) {
        s.A.p = Fluid::PLGEN;
        s.pass = 0;
        if (runChordSearch(s, kChordPasses, x2, p2, accepts) == ChordEnd::DegenerateRejected)
            err = kMultiPhaseCode;
    }
    const bool reproduced = accepts(s.A);
    if (s.pass >= kChordPasses && !reproduced) err = kIterationCode;
    if (liquidTest && s.A.x < 0 && !reproduced) err = kMultiPhaseCode;
    *out = s.A;
    settleFailureCode(*out, err);
}

// The three chord solvers pair a property y with the volume v: the first
// search walks the curve of y, x = firstCurve(p), and the isochore
// p = p_vx(v, x); the exchanged one the isochore x = x_pv(p, v) and the
// curve of y, p = exchangedCurve(x). property(p, x) is the one compared with y.
template <class Fluid, class Property, class FirstCurve, class ExchangedCurve>
void volumeChordState(const InMode<Fluid>& self, ChordSearch start, double v, double y,
                      Property property, FirstCurve firstCurve, ExchangedCurve exchangedCurve,
                      bool liquidTest, pxProperties* out, int& err) {
    chordState<Fluid>(
        start, chordTargets(self, property, y, v), firstCurve,
        [&self, v](double x) { return self.p_vx(v, x); },
        [&self, v, &err](double p) { return self.x_pv(p, v, err); }, exchangedCurve, liquidTest,
        out, err);
}

// Start of (v, s) and (h, v): A.p at PLGEN, B.p only making the first loop
// test pass.
template <class Fluid>
inline constexpr ChordSearch kChordFromBottom{{Fluid::PLGEN, 0.0}, {kChordStartB, 0.0}, 0};

}  // namespace state_solvers

template <class Fluid>
void InMode<Fluid>::px_vs(double v, double s, pxProperties* out, int& err) const {
    err = 0;
    state_solvers::volumeChordState(
        *this, state_solvers::kChordFromBottom<Fluid>, v, s,
        [this](double p, double x) { return this->s_px(p, x); },
        [this, s, &err](double p) { return this->x_ps(p, s, err); },
        [this, s](double x) { return this->p_sx(s, x); }, true, out, err);
}

template <class Fluid>
void InMode<Fluid>::px_hv(double h, double v, pxProperties* out, int& err) const {
    err = 0;
    state_solvers::volumeChordState(
        *this, state_solvers::kChordFromBottom<Fluid>, v, h,
        [this](double p, double x) { return this->h_px(p, x); },
        [this, h](double p) { return this->x_ph(p, h); },
        [this, h](double x) { return this->p_hx(h, x); }, true, out, err);
}

template <class Fluid>
void InMode<Fluid>::px_vdTsh(double v, double dTsh, pxProperties* out, int& err) const {
    using namespace state_solvers;
    // No solution where the volume cannot have the sign of the superheat at
    // the top of the saturation line; zero superheat fixes no state.
    const double vV = this->v_px(Fluid::PSEUDO, 1.0);
    const double vL = this->v_px(Fluid::PSEUDO, 0.0);
    if (dTsh > 0 && v < vV) {
        *out = {Fluid::PSEUDO, 1.0};
        err = kNoSolutionCode;
        return;
    }
    if (dTsh == 0) {
        *out = {Fluid::PSEUDO, 1.0};
        err = kTwoPhaseCode;
        return;
    }
    if (dTsh < 0 && v > vL) {
        *out = {Fluid::PSEUDO, 0.0};
        err = kNoSolutionCode;
        return;
    }
    const ChordSearch start = dTsh > 0
        ? ChordSearch{{Fluid::PUGEN, 0.0}, {kChordStartB, 0.0}, 0}
        : ChordSearch{{Fluid::PLGEN, 0.0}, {Fluid::PSEUDO, 0.0}, 0};
    volumeChordState(
        *this, start, v, dTsh, [this](double p, double x) { return this->dTsh_px(p, x); },
        [this, dTsh, &err](double p) { return this->x_pdTsh(p, dTsh, err); },
        [this, dTsh](double x) { return this->p_dTshx(dTsh, x); }, false, out, err);
}

R717_IN_SWITCHED_MODE(px_vs, SOLVER_MUTABLE)
R717_IN_SWITCHED_MODE(px_hv, SOLVER_MUTABLE)
R717_IN_SWITCHED_MODE(px_vdTsh, SOLVER_MUTABLE)

}  // namespace RefrigerantProperties
