// The iteration shapes every state solver is built from, written once each:
//
// - newtonPressure: Newton's method in pressure on a property at fixed
//   quality, with a forward difference quotient, a pass limit and optionally
//   restarts at fixed pressures when an iterate leaves a pressure band;
// - newtonQuality: Newton's method in quality on one isobar, with a forward
//   difference quotient in x and an optional bracket for the trial values;
// - newtonAcrossBand: Newton's method in quality for a temperature, which
//   moves its trial out of the two-phase band (0, 1), where the temperature
//   does not depend on x below the pseudo-critical pressure.
//
// Every loop stops after its pass limit; the convergence tests are written
// so that a NaN iterate counts as not converged, which runs the loop to its
// limit instead of stopping it early with a result that looks converged.
#pragma once

#include <cmath>
#include <limits>

#include <r717/error_codes.hpp>
#include <r717/special_values.hpp>

#include "grid/range_checks.hpp"
#include "solvers/iteration_tolerances.hpp"

namespace RefrigerantProperties::search {

using special_values::kNoSolution;
using special_values::kSeveralSolutions;
using special_values::kSignMismatch;

// A superheat this small (K) fixes no quality in the two-phase band.
inline constexpr double kZeroSuperheat = 1e-6;

// p, or PSEUDO above it, where the saturation line ends (NaN passes).
template <class F>
constexpr double cappedAtPseudo(double p) {
    return p > F::PSEUDO ? F::PSEUDO : p;
}

// ---------------------------------------------------------------------------
// Pressure Newton search

// What a search does at a flat step, at the pressure p where it was taken:
// stop with its last Newton result, stop at p itself, or go on from another
// trial pressure.
struct FlatStep {
    enum Action { Stop, StopHere, Restart } action;
    double restart = 0.0;  // the next trial, for Restart
};

struct PressureSearch {
    double start;                           // first pressure, Pa
    double step;                            // pressure step of the difference quotient, Pa
    int passLimit;                          // Newton passes at most
    double tolerance = iterationTol::tolP;  // ends when |pnew - p| <= tolerance * |p|
    double initialTrial = 0.0;              // pnew before the first pass
    double flatSlope = 0.0;                 // |d| < flatSlope is flat; 0 means only d == 0
    bool slopeByReciprocal = false;         // d = rise * (1 / step) rather than rise / step
    // An iterate outside [restartLo, restartHi] is replaced by
    // restartBase + restarts * restartStep when `restarts` is set.
    bool restarts = false;
    double restartLo = 0.0;
    double restartHi = 0.0;
    double restartBase = 0.0;
    double restartStep = 0.0;

    constexpr bool isFlat(double d) const {
        return flatSlope > 0.0 ? std::fabs(d) < flatSlope : d == 0.0;
    }
};

struct PressureSearchEnd {
    double p;          // the last iterate, not limited to any range
    bool stoppedFlat;  // ended at a flat step (Stop or StopHere)
};

// Solves F(p) = target; onFlat(p, F(p)) decides what a flat step does. The
// iterate pnew starts at initialTrial, so with restarts a start outside the
// band is replaced in the first pass and then overwritten by its Newton step.
template <class Property, class OnFlat>
PressureSearchEnd newtonPressure(const PressureSearch& s, double target, Property&& F,
                                 OnFlat&& onFlat) {
    double p = s.start;
    double pnew = s.initialTrial;
    int restarts = 0;
    for (int pass = 1;
         pass <= s.passLimit && !(std::fabs(pnew - p) <= std::fabs(p) * s.tolerance); ++pass) {
        if (s.restarts && !(pnew >= s.restartLo && pnew <= s.restartHi)) {
            pnew = s.restartBase + restarts * s.restartStep;
            ++restarts;
        }
        if (pass > 1) p = pnew;
        const double f = F(p);
        const double rise = F(p + s.step) - f;
        const double d = s.slopeByReciprocal ? rise * (1.0 / s.step) : rise / s.step;
        if (s.isFlat(d)) {
            const FlatStep next = onFlat(p, f);
            if (next.action == FlatStep::Stop) return {pnew, true};
            if (next.action == FlatStep::StopHere) return {p, true};
            pnew = next.restart;
            continue;
        }
        pnew = p - (f - target) / d;
    }
    return {pnew, false};
}

// The plain form: a flat step ends the search with its last Newton result.
template <class Property>
double newtonPressure(const PressureSearch& s, double target, Property&& F) {
    return newtonPressure(s, target, F, [](double, double) { return FlatStep{FlatStep::Stop}; })
        .p;
}

// A flat step that already matches the target within `match` ends there;
// one that misses moves the search up by `shift`.
inline auto shiftUpUnlessMatched(double target, double match, double shift) {
    return [=](double p, double f) {
        if (std::fabs(f - target) < match) return FlatStep{FlatStep::StopHere};
        return FlatStep{FlatStep::Restart, p + shift};
    };
}

// Two searched pressures in search order and whether each is accepted.
struct Candidates {
    double p1;
    double p2;
    bool ok1;
    bool ok2;
};

struct Pick {
    double p;
    bool found;
};

// The first accepted candidate in search order (the first one if none is).
inline Pick firstAccepted(const Candidates& c) {
    if (c.ok1) return {c.p1, true};
    if (c.ok2) return {c.p2, true};
    return {c.p1, false};
}

// The chosen pressure, or the no-solution marker when neither is accepted.
inline double chosenPressure(const Candidates& c) {
    const Pick k = firstAccepted(c);
    return k.found ? k.p : kNoSolution;
}

// The choice of a record stage: 406 with the marker when neither search is
// accepted; otherwise the code `several` (when it is not 0) where both are
// accepted at pressures that differ by more than the pressure tolerance.
inline Pick chooseWithCodes(const Candidates& c, int several, int& err) {
    const Pick k = firstAccepted(c);
    if (!k.found) {
        err = ErrorFlagNum::NonConvergence::maximumIterations;
        return {kNoSolution, false};
    }
    if (several != 0 && c.ok1 && c.ok2 &&
        std::fabs(c.p1 - c.p2) > std::fabs(c.p1 * iterationTol::tolP))
        err = several;
    return k;
}

// Two searches for the same target, in order; `finish` maps each result
// (a limit to the grid, say) and `accept` judges the mapped pressure.
template <class Property, class Finish, class Accept>
Candidates searchTwice(const PressureSearch& first, const PressureSearch& second, double target,
                       Property&& F, Finish&& finish, Accept&& accept) {
    Candidates c{};
    c.p1 = finish(newtonPressure(first, target, F));
    c.ok1 = accept(c.p1);
    c.p2 = finish(newtonPressure(second, target, F));
    c.ok2 = accept(c.p2);
    return c;
}

inline double unchanged(double p) { return p; }

// ---------------------------------------------------------------------------
// Quality Newton iteration with a bracket

struct Bracket {
    double lo;
    double hi;
};
inline constexpr Bracket kUnbracketed{-std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::infinity()};

// Solves residual(x) = 0 from x0. At most passLimit Newton updates; the pass
// after the last one sets err to 406 without evaluating. A zero difference
// quotient stops the iteration without a code. Returns the last trial.
template <class Residual>
double newtonQuality(double x0, Bracket bracket, int passLimit, int& err, Residual&& residual) {
    double x = x0;
    double trial = x0 + iteration::xstep;
    for (int pass = 1; !(std::fabs(trial - x) <= iterationTol::tolX); ++pass) {
        if (pass > passLimit) {
            err = ErrorFlagNum::NonConvergence::maximumIterations;
            break;
        }
        if (pass > 1) x = trial;
        const double f0 = residual(x);
        const double d = (residual(x + iteration::xstep) - f0) * iteration::xstep_re;
        if (d == 0.0) break;
        trial = limit(x - f0 / d, bracket.lo, bracket.hi);
    }
    return trial;
}

// ---------------------------------------------------------------------------
// Quality Newton iteration for a temperature, out of the two-phase band

enum class Side { Subcooled, Superheated, Neither };

struct BandNewton {
    int passLimit;
    double tolerance;          // on |trial - x|
    bool relativeTolerance;    // tolerance is relative to |x|
    bool pushOutOfBand;        // trials strictly inside (0, 1) are moved out
    Side side;                 // where pushed trials go
    double subcooledStep;      // restart k goes to -k * subcooledStep ...
    double superheatedStep;    // ... or to 1 + k * superheatedStep
    double flatSlope;          // |slope| < flatSlope is flat; 0 means only slope == 0
    bool flatKeepsPoint;       // a flat first pass returns the start point
};

struct BandNewtonResult {
    double x;        // the last trial
    bool converged;  // the step test passed
    bool flat;       // stopped at a flat slope
};

// Solves temperature(x) = target from x0; the trial starts at 1 + x0 so that
// the first step test fails. slope(x, temperature(x)) gives dT/dx.
template <class Temperature, class Slope>
BandNewtonResult newtonAcrossBand(const BandNewton& r, double x0, double target,
                                  Temperature&& temperature, Slope&& slope) {
    double x = x0;
    double trial = 1.0 + x0;
    int restarts = 0;
    const auto converged = [&] {
        const double tol = r.relativeTolerance ? std::fabs(x) * r.tolerance : r.tolerance;
        return std::fabs(trial - x) <= tol;
    };
    for (int pass = 1; pass <= r.passLimit && !converged(); ++pass) {
        if (r.pushOutOfBand && trial > 0.0 && trial < 1.0) {
            if (r.side == Side::Subcooled)
                trial = -restarts * r.subcooledStep;
            else if (r.side == Side::Superheated)
                trial = 1.0 + restarts * r.superheatedStep;
            ++restarts;
        }
        if (pass > 1) x = trial;
        const double f = temperature(x);
        const double d = slope(x, f);
        if (r.flatSlope > 0.0 ? std::fabs(d) < r.flatSlope : d == 0.0) {
            if (pass == 1 && r.flatKeepsPoint) trial = x;
            return {trial, false, true};
        }
        trial = x + (target - f) / d;
    }
    return {trial, converged(), false};
}

// ---------------------------------------------------------------------------
// Regula falsi with the Illinois halving

// Closes in on the root of f in the bracket of a and b (fa = f(a) and
// fb = f(b) of opposite signs): each pass takes the chord's root c, and
// done(c, f(c), b) ends the search there; where c stays on b's side the
// other end's value is halved. NaN when the passes run out.
template <class Function, class Done>
double illinois(double a, double fa, double b, double fb, int passes, Function&& f, Done&& done) {
    for (int pass = 0; pass < passes; ++pass) {
        const double c = b - fb * (b - a) / (fb - fa);
        const double fc = f(c);
        if (done(c, fc, b)) return c;
        if (fc * fb < 0.0) {
            a = b;
            fa = fb;
        } else {
            fa *= 0.5;
        }
        b = c;
        fb = fc;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// ---------------------------------------------------------------------------
// Acceptance tests

// A search that runs below zero pressure can still meet its target on the
// grid's linear extension there; such a pressure is no state.
inline bool isPressure(double p) { return p > 0.0; }

// |value - target| < max(|target| * rel, floor): a relative test that still
// accepts a target of exactly zero.
inline bool withinRelative(double value, double target, double rel, double floor) {
    return std::fabs(value - target) < std::fmax(std::fabs(target * rel), floor);
}

// The same test with the bound itself counting as inside.
inline bool withinRelativeOrOn(double value, double target, double rel, double floor) {
    return std::fabs(value - target) <= std::fmax(std::fabs(target * rel), floor);
}

// ... and without a floor: the targets of the subcooled part of the tables
// (enthalpy, entropy, superheat) may be negative, so the bound is taken on
// their magnitude.
inline bool withinRelativeOrOn(double value, double target, double rel) {
    return withinRelativeOrOn(value, target, rel, 0.0);
}

}  // namespace RefrigerantProperties::search
