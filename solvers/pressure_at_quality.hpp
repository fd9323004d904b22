// Pressure at a given quality from an enthalpy, a specific volume, a
// superheat or an entropy. None of these properties need be monotonic in p
// along a line of constant x, so the enthalpy and volume solvers run two
// Newton searches (three for the entropy) from different start pressures and
// take the first that lands on the target; the superheat solver runs one
// search behind a sign test.
#pragma once

#include <cmath>

#include "properties/px_common.hpp"
#include "properties/refrigerant.hpp"
#include "solvers/fixed_quality_roots.hpp"
#include "solvers/in_mode.hpp"
#include "solvers/iteration.hpp"

namespace RefrigerantProperties {
namespace search {

inline constexpr int kHxPasses = 30;
inline constexpr double kHxPseudoRel = 0.001;  // h this close to h(PSEUDO, x) is PSEUDO
inline constexpr double kHxAcceptRel = 1e-6;
inline constexpr double kHxAcceptFloor = 1e-3;  // J/kg, so that h = 0 can be met

inline constexpr int kVxPassesValue = 20;
inline constexpr int kVxPassesGen = 50;
inline constexpr int kVxPassesSat = 30;
inline constexpr double kVxRel = 1e-6;          // acceptance and the PSEUDO test
inline constexpr double kVxAcceptFloor = 1e-12;  // m3/kg
inline constexpr double kVxTwoPhaseWarn = 0.2;  // 0 < x <= this: several pressures

inline constexpr int kDTshxPasses = 20;
inline constexpr double kDTshxRel = 1e-6;

inline constexpr int kSxPasses = 50;
inline constexpr double kSxLowStepValue = 5000.0;     // Pa, first search of p_sx
inline constexpr double kSxLowStepRecords = 20000.0;  // Pa, first search of the records
inline constexpr double kSxAltStartOffset = 100000.0;  // Pa above PLGEN
inline constexpr double kSxAcceptRel = 0.001;
inline constexpr double kSxAcceptFloor = 1e-3;  // J/(kg K), so that s = 0 can be met
inline constexpr double kSxAgreeRel = 0.001;

// Plain Newton search at fixed x: no restarts, no limits, stops at d == 0.
constexpr PressureSearch atQuality(double start, double step, int passLimit) {
    return {.start = start, .step = step, .passLimit = passLimit};
}

// ---- (h, x) ----

template <class F>
Candidates hxSearches(const InMode<F>& r, double h, double x) {
    constexpr double upperStart =
        F::PUGEN > F::PSEUDO ? F::PSEUDO - F::DELTAP : F::PUGEN - F::DELTAP;
    return searchTwice(
        atQuality(F::PLGEN, F::DELTAP, kHxPasses), atQuality(upperStart, F::DELTAP, kHxPasses), h,
        [&](double p) { return r.h_px(p, x); }, unchanged, [&](double p) {
            return isPressure(p) && withinRelative(r.h_px(p, x), h, kHxAcceptRel, kHxAcceptFloor);
        });
}

template <class F>
bool hxAtPseudo(const InMode<F>& r, double h, double x) {
    const double yP = r.h_px(F::PSEUDO, x);
    return std::fabs(h - yP) < std::fabs(yP * kHxPseudoRel);
}

// ---- (v, x) ----

template <class F>
Candidates vxSearches(const InMode<F>& r, double v, double x, int passLimit) {
    const auto volume = [&](double p) { return r.v_px(p, x); };
    constexpr bool above = F::PUGEN > F::PSEUDO;
    constexpr double lowerStart = above ? F::PSEUDO - F::DELTAP : F::PLGEN;
    constexpr double upperStart = above ? F::PSEUDO + F::DELTAP : F::PUGEN - F::DELTAP;
    return searchTwice(
        atQuality(lowerStart, F::DELTAP, passLimit), atQuality(upperStart, F::DELTAP, passLimit),
        v, volume, unchanged, [&](double p) {
            return isPressure(p) && withinRelativeOrOn(volume(p), v, kVxRel, kVxAcceptFloor);
        });
}

template <class F>
bool vxAtPseudo(const InMode<F>& r, double v, double x) {
    const double yP = 1.0 / r.rho_px(F::PSEUDO, x);
    return std::fabs(v - yP) < std::fabs(yP * kVxRel);
}

// ---- (dTsh, x) ----

struct SuperheatStage {
    double p;
    int code;       // 405 or 407 from the sign test, else 0
    bool searched;  // a Newton search produced p
};

template <class F>
inline constexpr double kDTshxStart = F::PUGEN > F::PSEUDO ? F::PSEUDO - F::DELTAP : F::PUGEN - F::DELTAP;

template <class F>
double superheatAt(const InMode<F>& r, double p, double x) {
    return r.T_px(p, x) - r.Ts_px(p, x);
}

// Zero superheat inside the two-phase band holds at every pressure; a
// superheat and a quality of opposite sign never meet.
template <class F>
SuperheatStage dTshxSearch(const InMode<F>& r, double dTsh, double x) {
    using namespace ErrorFlagNum::NonConvergence;
    if (dTsh * x <= 0.0) {
        if (std::fabs(dTsh) <= kZeroSuperheat && 0.0 <= x && x <= 1.0)
            return {kSeveralSolutions, multipleSolution_MulPhase, false};
        return {kSignMismatch, noSolution, false};
    }
    const double p = newtonPressure(atQuality(kDTshxStart<F>, F::DELTAP, kDTshxPasses), dTsh,
                                    [&](double q) { return superheatAt(r, q, x); });
    return {p, 0, true};
}

// ---- (s, x) ----

struct EntropySearches {
    PressureSearch first;
    PressureSearch second;
    PressureSearch third;
};

constexpr bool sameSearch(const PressureSearch& a, const PressureSearch& b) {
    return a.start == b.start && a.step == b.step && a.passLimit == b.passLimit;
}

template <class F>
constexpr PressureSearch sxSecondSearch() {
    return atQuality(F::PSEUDO <= F::PUGEN ? F::PSEUDO - F::DELTAP : F::PLGEN + kSxAltStartOffset,
                     F::DELTAP, kSxPasses);
}

// p_sx and computeSatValues_sx: the third search starts where the second
// does for this fluid; computeGenValues_sx searches above PSEUDO instead.
template <class F>
constexpr EntropySearches sxSearchesFor(double firstStep, bool thirdAbovePseudo) {
    const double belowTop = (F::PSEUDO < F::PUGEN ? F::PSEUDO : F::PUGEN) - F::DELTAP;
    const double aboveTop = F::PSEUDO <= F::PUGEN ? F::PSEUDO + F::DELTAP : F::PUGEN - F::DELTAP;
    return {atQuality(F::PLGEN, firstStep, kSxPasses), sxSecondSearch<F>(),
            atQuality(thirdAbovePseudo ? aboveTop : belowTop, F::DELTAP, kSxPasses)};
}

struct EntropyPick {
    double p;    // the first accepted pressure in search order
    bool found;  // some search was accepted
    bool agree;  // every accepted pressure agrees with the others
};

template <class F>
EntropyPick sxSearch(const InMode<F>& r, double s, double x, const EntropySearches& rules) {
    const auto entropy = [&](double p) { return r.s_px(p, x); };
    const auto accepted = [&](double p) {
        return isPressure(p) && withinRelative(entropy(p), s, kSxAcceptRel, kSxAcceptFloor);
    };
    double p[3];
    bool ok[3];
    p[0] = newtonPressure(rules.first, s, entropy);
    ok[0] = accepted(p[0]);
    p[1] = newtonPressure(rules.second, s, entropy);
    ok[1] = accepted(p[1]);
    // A search identical to the second gives the same pressure.
    if (sameSearch(rules.third, rules.second)) {
        p[2] = p[1];
        ok[2] = ok[1];
    } else {
        p[2] = newtonPressure(rules.third, s, entropy);
        ok[2] = accepted(p[2]);
    }

    double hit[3];
    int n = 0;
    for (int i = 0; i < 3; ++i)
        if (ok[i]) hit[n++] = p[i];
    if (n == 0) return {kNoSolution, false, false};
    const auto close = [](double a, double b) {
        return std::fabs(a - b) < std::fabs(a) * kSxAgreeRel;
    };
    const auto closeOrOn = [](double a, double b) {
        return std::fabs(a - b) <= std::fabs(a) * kSxAgreeRel;
    };
    bool agree = true;
    if (n == 2) agree = close(hit[0], hit[1]);
    if (n == 3)
        agree = closeOrOn(hit[0], hit[1]) && closeOrOn(hit[0], hit[2]) && closeOrOn(hit[1], hit[2]);
    return {hit[0], true, agree};
}

// ---- The crossings the searches land on ----
// Where the line of constant x crosses the target inside the table, the
// crossing that the searches would reach (solvers/fixed_quality_roots.hpp);
// false where they decide.

// The lower search starts at PLGEN and lands on the lowest crossing.
template <class F>
bool hxCrossing(const InMode<F>& r, double h, double x, column::Choice& c) {
    return column::choose<F>(column::Along::h, x, h, r.bilinear, iterationTol::tolP,
                             column::Pick::lowest, c);
}

// The lower search starts just below PSEUDO, the upper one just above.
template <class F>
bool vxCrossing(const InMode<F>& r, double v, double x, column::Choice& c) {
    return column::choose<F>(column::Along::v, x, v, r.bilinear, iterationTol::tolP,
                             column::Pick::belowThenAbove, c);
}

// Behind the sign test, one search from just below PSEUDO: the crossing
// nearest below it, where the superheat is measured from the saturation
// line, else the lowest above.
template <class F>
bool dTshxCrossing(const InMode<F>& r, double dTsh, double x, column::Choice& c) {
    return dTsh * x > 0.0 && column::choose<F>(column::Along::dTsh, x, dTsh, r.bilinear,
                                               iterationTol::tolP, column::Pick::belowThenAbove, c);
}

// The first search starts at PLGEN: the lowest crossing; crossings apart by
// more than the searches' agreement are several.
template <class F>
bool sxCrossing(const InMode<F>& r, double s, double x, column::Choice& c) {
    return column::choose<F>(column::Along::s, x, s, r.bilinear, kSxAgreeRel, column::Pick::lowest, c);
}

}  // namespace search

template <class F>
double InMode<F>::p_hx(double h, double x) const {
    if (search::hxAtPseudo(*this, h, x)) return F::PSEUDO;
    column::Choice c;
    if (search::hxCrossing(*this, h, x, c)) return c.p;
    return search::chosenPressure(search::hxSearches(*this, h, x));
}

template <class F>
double InMode<F>::p_vx(double v, double x) const {
    // The PSEUDO test overrides the searches, so they need not run.
    if (search::vxAtPseudo(*this, v, x)) return F::PSEUDO;
    column::Choice c;
    if (search::vxCrossing(*this, v, x, c)) return c.p;
    return search::chosenPressure(search::vxSearches(*this, v, x, search::kVxPassesValue));
}

template <class F>
double InMode<F>::p_dTshx(double dTsh, double x) const {
    column::Choice c;
    if (search::dTshxCrossing(*this, dTsh, x, c)) return c.p;
    return search::dTshxSearch(*this, dTsh, x).p;
}

template <class F>
double InMode<F>::p_sx(double s, double x) const {
    column::Choice c;
    if (search::sxCrossing(*this, s, x, c)) return c.distinct > 1 ? search::kSeveralSolutions : c.p;
    const search::EntropyPick e =
        search::sxSearch(*this, s, x, search::sxSearchesFor<F>(search::kSxLowStepValue, false));
    if (!e.found) return search::kNoSolution;
    return e.agree ? e.p : search::kSeveralSolutions;
}

namespace solver_cores {

// Search stage of the (h, x) records: clears err; 404 at PSEUDO without
// searching; 406 with 777777777.0 when neither search lands on h; for x > 0
// two different accepted pressures give 402 (x < 1) or 403 (x >= 1).
template <class F>
pxProperties hx(const InMode<F>& r, double h, double x, int& err) {
    using namespace ErrorFlagNum::NonConvergence;
    err = 0;
    if (search::hxAtPseudo(r, h, x)) {
        err = multipleSolution_Sup;
        return {F::PSEUDO, x};
    }
    const int several = !(x > 0.0) ? 0 : x < 1.0 ? multipleSolution_2ph : multipleSolution_Vapor;
    column::Choice c;
    if (search::hxCrossing(r, h, x, c)) {
        err = column::severalCode(c, several);
        return {c.p, x};
    }
    return {search::chooseWithCodes(search::hxSearches(r, h, x), several, err).p, x};
}

// Search stage of the (v, x) records, in this order: the searches; the
// choice (406 with 777777777.0 when neither lands on v); the several-
// solution codes (401 for x <= 0 and two different pressures, 402 for
// 0 < x <= 0.2); then the PSEUDO test, which sets p = PSEUDO and clears a
// 406 (that is a solution) but keeps 401 / 402. Clears err.
template <class F>
pxProperties vx(const InMode<F>& r, double v, double x, int passLimit, int& err) {
    using namespace ErrorFlagNum::NonConvergence;
    err = 0;
    column::Choice c;
    const bool crossed = search::vxCrossing(r, v, x, c);
    const search::Pick pick =
        crossed ? search::Pick{c.p, true}
                : search::chooseWithCodes(search::vxSearches(r, v, x, passLimit),
                                          x <= 0.0 ? multipleSolution_Liquid : 0, err);
    if (crossed && x <= 0.0) err = column::severalCode(c, multipleSolution_Liquid);
    double p = pick.p;
    if (pick.found && x > 0.0 && x <= search::kVxTwoPhaseWarn) err = multipleSolution_2ph;
    if (search::vxAtPseudo(r, v, x)) {
        p = F::PSEUDO;
        if (err == maximumIterations) err = 0;
    }
    return {p, x};
}

template <class F>
pxProperties vxGen(const InMode<F>& r, double v, double x, int& err) {
    return vx(r, v, x, search::kVxPassesGen, err);
}

template <class F>
pxProperties vxSat(const InMode<F>& r, double v, double x, int& err) {
    return vx(r, v, x, search::kVxPassesSat, err);
}

// Search stage of the (dTsh, x) records; err keeps the caller's value
// unless a code is set: 405 with 999999999.0 for zero superheat in the
// two-phase band, 407 with 88888888.0 for opposite signs, 406 when the
// search ends away from dTsh or at no positive pressure.
template <class F>
pxProperties dTshx(const InMode<F>& r, double dTsh, double x, int& err) {
    column::Choice c;
    if (search::dTshxCrossing(r, dTsh, x, c)) return {c.p, x};
    const search::SuperheatStage st = search::dTshxSearch(r, dTsh, x);
    if (st.code != 0) err = st.code;
    if (st.searched &&
        !(search::isPressure(st.p) &&
          std::fabs(search::superheatAt(r, st.p, x) - dTsh) <= std::fabs(dTsh * search::kDTshxRel)))
        err = ErrorFlagNum::NonConvergence::maximumIterations;
    return {st.p, x};
}

// Search stage shared by the (s, x) records: 405 when accepted pressures
// disagree (the first in search order is kept), 406 with 777777777.0 when
// none is accepted; err is otherwise left as it is.
template <class F>
pxProperties sx(const InMode<F>& r, double s, double x, const search::EntropySearches& rules,
                int& err) {
    using namespace ErrorFlagNum::NonConvergence;
    column::Choice c;
    if (search::sxCrossing(r, s, x, c)) {
        if (c.distinct > 1) err = multipleSolution_MulPhase;
        return {c.p, x};
    }
    const search::EntropyPick e = search::sxSearch(r, s, x, rules);
    if (!e.found) {
        err = maximumIterations;
        return {search::kNoSolution, x};
    }
    if (!e.agree) err = multipleSolution_MulPhase;
    return {e.p, x};
}

// computeGenValues_sx clears err and searches above PSEUDO as well.
template <class F>
pxProperties sxGen(const InMode<F>& r, double s, double x, int& err) {
    err = 0;
    return sx(r, s, x, search::sxSearchesFor<F>(search::kSxLowStepRecords, true), err);
}

// computeSatValues_sx keeps the caller's err.
template <class F>
pxProperties sxSat(const InMode<F>& r, double s, double x, int& err) {
    return sx(r, s, x, search::sxSearchesFor<F>(search::kSxLowStepRecords, false), err);
}

}  // namespace solver_cores
R717_IN_SWITCHED_MODE(p_hx, VALUE2)
R717_IN_SWITCHED_MODE(p_vx, VALUE2)
R717_IN_SWITCHED_MODE(p_dTshx, VALUE2)
R717_IN_SWITCHED_MODE(p_sx, VALUE2)

}  // namespace RefrigerantProperties
