// The robust stage of the input pairs: a state (p, x) of the valid region
// whose two quantities equal the inputs, for when a pair's own stage gives
// up or misses them. Each step runs only where the one before finds nothing:
//   1. a pair with a temperature below PSEUDO: the saturation pressure of
//      that temperature and the lever rule on the saturation lines;
//   2. the best starts from a coarse scan of the table's own nodes;
//   3. from each, Newton's method in (ln p, x) with the grid's analytic
//      derivatives, bounded to the valid region, with backtracking;
//   4. where that creeps along a valley, a search along the curve on which
//      one input is met;
//   5. row by row, a bracket of the state between neighbouring rows.
// Every loop has a pass limit; nothing is allocated; every function takes
// the interpolation mode.
#pragma once

#include <cmath>

#include <r717/error_codes.hpp>
#include <r717/records.hpp>
#include <r717/special_values.hpp>

#include "grid/range_checks.hpp"
#include "solvers/libm.hpp"
#include "solvers/node_index.hpp"
#include "solvers/pair_quantities.hpp"
#include "solvers/saturation_pressure.hpp"

namespace RefrigerantProperties::robust {

// ---- The valid region ----

struct QualityBounds {
    double lo, hi;
};

// The quality range of the valid region at p (p inside [PLGEN, PUGEN]).
template <class F>
QualityBounds qualityBounds(double p) {
    const grid::GenCell cell = grid::genCell<F>(p, 0.0);
    double lo = F::XLGEN_EXTEND, hi = F::XUGEN_EXTEND;
    grid::genRangeUpdate<F>(p, lo, cell.ip, cell.ix);
    grid::genRangeUpdate<F>(p, hi, cell.ip, cell.ix);
    return {lo, hi};
}

// The general record's range code at (p, x) in the given mode.
template <class F>
int rangeCode(double p, double x, bool bilinear) {
    const grid::GenCell cell = grid::genCell<F>(p, x);
    return bilinear ? grid::genRecordCode<F>(p, x, cell.ip, cell.ix)
                    : grid::genStencilCode<F>(p, x, cell.ip, cell.ix);
}

template <class F>
bool isValidState(double p, double x, bool bilinear) {
    const int code = rangeCode<F>(p, x, bilinear);
    return code == 0 || code == ErrorFlagNum::NoDefinition::twoPhaseNoDefinition;
}

template <class F>
bool isSolution(PairQuantities q, double a, double b, double p, double x, bool bilinear) {
    return std::isfinite(p) && std::isfinite(x) && isValidState<F>(p, x, bilinear) &&
           reproduces<F>(q, a, b, p, x, bilinear);
}

// ---- Scaled residuals ----

// The unit in which a quantity's miss counts in the searches: a few times
// its tolerance, relative for p and v, which span decades.
inline constexpr double kTemperatureUnit = 1.0;  // K
inline constexpr double kEnthalpyUnit = 1e3;     // J/kg
inline constexpr double kEntropyUnit = 10.0;     // J/(kg K)
inline constexpr double kQualityUnit = 1e-2;
inline constexpr double kRelativeUnit = 1e-2;  // p and v

inline double unitOf(Quantity q, double target) {
    switch (q) {
        case Quantity::p:
        case Quantity::v: return kRelativeUnit * std::fabs(target);
        case Quantity::x: return kQualityUnit;
        case Quantity::h: return kEnthalpyUnit;
        case Quantity::s: return kEntropyUnit;
        default: return kTemperatureUnit;
    }
}

struct Target {
    Quantity q;
    double value, unit;
};

inline Target targetOf(Quantity q, double value) { return {q, value, unitOf(q, value)}; }

template <class F>
bool isSolutionOf(const Target& ta, const Target& tb, const pxProperties& s, bool bilinear) {
    return isSolution<F>({ta.q, tb.q}, ta.value, tb.value, s.p, s.x, bilinear);
}

// ---- 1. Two-phase by the lever rule ----

inline bool isTemperature(Quantity q) { return q == Quantity::T || q == Quantity::Ts; }

// A column in the middle of the two-phase band, where Ts depends on p only.
inline constexpr double kBandMiddle = 0.5;
inline constexpr int kSaturationPasses = 60;
inline constexpr double kSaturationTolerance = 1e-9;  // K

// The pressure below PSEUDO whose saturation temperature is T: read off the
// saturation line, or else by Newton's method in ln p kept inside a
// shrinking bracket; NaN where there is none.
template <class F>
double saturationPressure(double T, bool bilinear) {
    const double line = saturation::bandPressure<F>(T, kBandMiddle, bilinear);
    if (!std::isnan(line)) return line;
    double lo = std::log(F::PLGEN), hi = std::log(F::PSEUDO);
    const auto ts = [&](double u) { return sensitivityOf<F>(Quantity::Ts, libm::exp(u), kBandMiddle, bilinear); };
    const double tLo = ts(lo).value, tHi = ts(hi).value;
    if (!(T >= tLo && T <= tHi)) return NAN;
    double u = lo + (hi - lo) * (T - tLo) / (tHi - tLo);
    for (int pass = 0; pass < kSaturationPasses; ++pass) {
        const Sensitivity s = ts(u);
        const double miss = s.value - T;
        if (std::fabs(miss) <= kSaturationTolerance) return libm::exp(u);
        (miss > 0 ? hi : lo) = u;
        const double slope = s.dp * libm::exp(u);
        double next = slope > 0 ? u - miss / slope : NAN;
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        u = next;
    }
    return libm::exp(u);
}

inline constexpr int kLeverPasses = 8;

// At p, the quality between the saturation lines where q takes value: the
// lever rule, then a few secant corrections for surfaces that are not
// exactly linear in x.
template <class F>
double leverQuality(Quantity q, double value, double p, bool bilinear) {
    if (q == Quantity::x) return value;
    double x0 = 0.0, x1 = 1.0;
    double f0 = valueOf<F>(q, p, x0, bilinear) - value;
    double f1 = valueOf<F>(q, p, x1, bilinear) - value;
    if (!(f0 * f1 < 0)) return NAN;
    double x = x0;
    for (int pass = 0; pass < kLeverPasses; ++pass) {
        x = x0 - f0 * (x1 - x0) / (f1 - f0);
        const double f = valueOf<F>(q, p, x, bilinear) - value;
        if (f == 0) break;
        x0 = x1;
        f0 = f1;
        x1 = x;
        f1 = f;
        if (f1 == f0) break;
    }
    return x;
}

template <class F>
bool twoPhaseState(PairQuantities q, double a, double b, bool bilinear, pxProperties& out) {
    const bool aIsT = isTemperature(q.a), bIsT = isTemperature(q.b);
    if (aIsT == bIsT) return false;
    const double T = aIsT ? a : b;
    const Quantity other = aIsT ? q.b : q.a;
    const double value = aIsT ? b : a;
    if (other == Quantity::dTsh) return false;
    const double p = saturationPressure<F>(T, bilinear);
    if (!std::isfinite(p)) return false;
    const double x = leverQuality<F>(other, value, p, bilinear);
    if (!(x > 0 && x < 1) || !isSolution<F>(q, a, b, p, x, bilinear)) return false;
    out = {p, x};
    return true;
}

// ---- 2. Coarse scan of the nodes ----

inline constexpr int kStarts = 4;

inline double scaledMiss(const Target& t, double value) { return (value - t.value) / t.unit; }

struct Start {
    double merit;
    pxProperties state;
};

// Keeps the kStarts best nodes, best first.
inline void keepBest(Start (&best)[kStarts], int& count, const Start& s) {
    int at = count < kStarts ? count : kStarts;
    if (at == kStarts && !(s.merit < best[kStarts - 1].merit)) return;
    if (at == kStarts) --at;
    while (at > 0 && s.merit < best[at - 1].merit) {
        best[at] = best[at - 1];
        --at;
    }
    best[at] = s;
    if (count < kStarts) ++count;
}

// The best nodes of the coarse lattice.
template <class F>
int scanStarts(const Target& ta, const Target& tb, Start (&best)[kStarts]) {
    const NodeIndex<F>& index = nodeIndex<F>();
    const float* qa = index.lattice[int(ta.q)].data();
    const float* qb = index.lattice[int(tb.q)].data();
    const float* p = index.lattice[int(Quantity::p)].data();
    const float* x = index.lattice[int(Quantity::x)].data();
    const double ra = 1.0 / ta.unit, rb = 1.0 / tb.unit;
    int count = 0;
    for (int i = 0; i < index.latticeSize; ++i) {
        const double ma = (qa[i] - ta.value) * ra, mb = (qb[i] - tb.value) * rb;
        const double merit = ma * ma + mb * mb;
        if (count == kStarts && !(merit < best[kStarts - 1].merit)) continue;
        keepBest(best, count, {merit, {p[i], x[i]}});
    }
    return count;
}

// ---- 3. Bounded Newton in (ln p, x) ----

inline constexpr int kNewtonPasses = 40;
inline constexpr int kBacktracks = 12;
inline constexpr double kMaxLogStep = 0.5;
inline constexpr double kMaxQualityStep = 0.5;
inline constexpr double kConvergedMerit = 1e-16;
inline constexpr double kShortStep = 0.3;  // a step cut to less than this share is short
inline constexpr int kShortStepPasses = 4;

struct Residual {
    double ra, rb;
    double merit() const { return ra * ra + rb * rb; }
};

template <class F>
Residual residualAt(const Target& ta, const Target& tb, double p, double x, bool bilinear) {
    return {scaledMiss(ta, valueOf<F>(ta.q, p, x, bilinear)),
            scaledMiss(tb, valueOf<F>(tb.q, p, x, bilinear))};
}

// (p, x) moved onto the valid region.
template <class F>
pxProperties bounded(double p, double x) {
    p = limit(p, F::PLGEN, F::PUGEN);
    const QualityBounds b = qualityBounds<F>(p);
    return {p, limit(x, b.lo, b.hi)};
}

inline double clampMagnitude(double v, double m) { return v > m ? m : (v < -m ? -m : v); }

template <class F>
bool newtonFrom(const Target& ta, const Target& tb, pxProperties s, bool bilinear, pxProperties& out) {
    Residual r = residualAt<F>(ta, tb, s.p, s.x, bilinear);
    int shortSteps = 0;
    for (int pass = 0; pass < kNewtonPasses; ++pass) {
        if (!(r.merit() > kConvergedMerit)) break;
        const Sensitivity a = sensitivityOf<F>(ta.q, s.p, s.x, bilinear);
        const Sensitivity b = sensitivityOf<F>(tb.q, s.p, s.x, bilinear);
        // Jacobian of the scaled residuals in (ln p, x).
        const double j11 = a.dp * s.p / ta.unit, j12 = a.dx / ta.unit;
        const double j21 = b.dp * s.p / tb.unit, j22 = b.dx / tb.unit;
        const double det = j11 * j22 - j12 * j21;
        if (!(std::fabs(det) > 0) || !std::isfinite(det)) return false;
        const double du = clampMagnitude((-r.ra * j22 + r.rb * j12) / det, kMaxLogStep);
        const double dx = clampMagnitude((-r.rb * j11 + r.ra * j21) / det, kMaxQualityStep);
        double taken = 0.0;  // share of the Newton step taken
        double t = 1.0;
        for (int back = 0; back < kBacktracks && taken == 0.0; ++back, t *= 0.5) {
            const pxProperties trial = bounded<F>(s.p * libm::exp(t * du), s.x + t * dx);
            const Residual rt = residualAt<F>(ta, tb, trial.p, trial.x, bilinear);
            if (rt.merit() < r.merit()) {
                taken = t;
                s = trial;
                r = rt;
            }
        }
        // Short steps pass after pass: a narrow valley, left to the curve search.
        if (taken == 0.0 || (taken < kShortStep && ++shortSteps > kShortStepPasses)) break;
    }
    out = s;
    return true;
}

// ---- 4. Along the curve of one input ----
// Where the two inputs hardly differ in what they say about the state (the
// compressed liquid, whose T, h, s and v follow mostly from one another),
// the plane Newton creeps along a narrow valley. Instead x is kept on the
// curve where the first input is met, x_a(p), and the second is solved for
// along it: Newton's method in ln p with the slope along the curve, inside
// a bracket once the miss has changed sign.

inline constexpr int kCurvePasses = 60;
inline constexpr int kOnCurvePasses = 12;
inline constexpr double kCurveTolerance = 1e-7;  // scaled miss
inline constexpr int kCurveLoosePasses = 20;
inline constexpr double kBracketShrink = 0.5;   // per two passes at least
inline constexpr double kBracketWidth = 1e-13;  // in ln p

// On the isobar p, the quality near x where t is met (Newton in x, bounded
// to the valid range); NaN where the isobar does not meet it nearby.
template <class F>
double onCurve(const Target& t, double p, double x, bool bilinear) {
    const QualityBounds qb = qualityBounds<F>(p);
    x = limit(x, qb.lo, qb.hi);
    for (int pass = 0; pass < kOnCurvePasses; ++pass) {
        const Sensitivity s = sensitivityOf<F>(t.q, p, x, bilinear);
        const double miss = scaledMiss(t, s.value);
        if (std::fabs(miss) <= kCurveTolerance) return x;
        const double slope = s.dx / t.unit;
        if (!(std::fabs(slope) > 0)) return NAN;
        const double next = limit(x - clampMagnitude(miss / slope, kMaxQualityStep), qb.lo, qb.hi);
        if (next == x) return NAN;
        x = next;
    }
    return NAN;
}

struct CurvePoint {
    double u, x, miss, slope, dxdu;
};

// The second input's miss along the curve and its slope in ln p there.
template <class F>
CurvePoint curvePoint(const Target& ta, const Target& tb, double u, double x, bool bilinear) {
    const double p = libm::exp(u);
    const Sensitivity a = sensitivityOf<F>(ta.q, p, x, bilinear);
    const Sensitivity b = sensitivityOf<F>(tb.q, p, x, bilinear);
    const double dxdu = -a.dp * p / a.dx;
    return {u, x, scaledMiss(tb, b.value), (b.dp * p + b.dx * dxdu) / tb.unit, dxdu};
}

// The next trial in ln p: the Newton step, limited, or halfway to the end
// of [lo, hi] it points at when it leaves that range (the bracket, once
// there is one, has the last point at one end), or the middle of the
// bracket when bisect says the steps no longer shrink it fast enough.
inline double nextTrial(const CurvePoint& c, double slope, double lo, double hi, bool bisect) {
    if (bisect) return 0.5 * (lo + hi);
    double du = -c.miss / slope;
    if (!std::isfinite(du)) du = c.miss > 0 ? -kMaxLogStep : kMaxLogStep;
    const double u = c.u + clampMagnitude(du, kMaxLogStep);
    if (u > lo && u < hi) return u;
    return 0.5 * (c.u + (u >= hi ? hi : lo));
}

// The slope of the miss for the next step: the local one, or over a long
// last step the secant, which the kinks of the surfaces between their
// nodes do not throw off.
inline constexpr double kSecantSpan = 0.02;  // in ln p

inline double slopeFrom(const CurvePoint& c, const CurvePoint& previous, bool hasPrevious) {
    if (!hasPrevious || !(std::fabs(c.u - previous.u) > kSecantSpan)) return c.slope;
    return (c.miss - previous.miss) / (c.u - previous.u);
}

// The curve point on the isobar of s, or else on the nearest isobar that
// has one, looked for in widening steps of ln p both ways (where the curve
// meets the edge of the valid region, it ends).
inline constexpr double kCurveProbeStep = 0.05;
inline constexpr int kCurveProbes = 40;

template <class F>
pxProperties firstCurvePoint(const Target& ta, pxProperties s, bool bilinear) {
    const double lo = std::log(F::PLGEN), hi = std::log(F::PUGEN);
    const double u0 = limit(std::log(s.p), lo, hi);
    for (int probe = 0; probe <= kCurveProbes; ++probe) {
        const double offset = kCurveProbeStep * ((probe + 1) / 2) * (probe % 2 ? 1.0 : -1.0);
        const double u = u0 + offset;
        if (!(u >= lo && u <= hi)) continue;
        const double x = onCurve<F>(ta, libm::exp(u), s.x, bilinear);
        if (std::isfinite(x)) return {libm::exp(u), x};
    }
    return {s.p, NAN};
}

template <class F>
bool alongCurve(const Target& ta, const Target& tb, pxProperties s, bool bilinear, pxProperties& out) {
    double lo = std::log(F::PLGEN), hi = std::log(F::PUGEN);
    const pxProperties first = firstCurvePoint<F>(ta, s, bilinear);
    if (!std::isfinite(first.x)) return false;
    CurvePoint c = curvePoint<F>(ta, tb, std::log(first.p), first.x, bilinear);
    bool bracketed = false;
    double width = hi - lo;  // of the bracket two passes ago
    CurvePoint previous{};
    bool hasPrevious = false;
    for (int pass = 0; pass < kCurvePasses; ++pass) {
        if (std::fabs(c.miss) <= kCurveTolerance) {
            out = {libm::exp(c.u), c.x};
            return true;
        }
        // A nearly flat miss along the curve: any point that gives back
        // both inputs will do once the search has had its first passes.
        if (pass >= kCurveLoosePasses && isSolutionOf<F>(ta, tb, {libm::exp(c.u), c.x}, bilinear)) break;
        const bool bisect = bracketed && pass % 2 == 0 && hi - lo > kBracketShrink * width;
        if (bracketed && pass % 2 == 0) width = hi - lo;
        if (bracketed && hi - lo < kBracketWidth) break;
        const double u = nextTrial(c, slopeFrom(c, previous, hasPrevious), lo, hi, bisect);
        if (u == c.u) break;
        const double du = u - c.u;
        const double guess = std::isfinite(c.dxdu) ? c.x + c.dxdu * du : c.x;
        const double x = onCurve<F>(ta, libm::exp(u), guess, bilinear);
        if (!std::isfinite(x)) {
            // No curve point there: look closer to the last one.
            (du > 0 ? hi : lo) = u;
            continue;
        }
        const CurvePoint n = curvePoint<F>(ta, tb, u, x, bilinear);
        previous = c;
        hasPrevious = true;
        // The bracket keeps the root with the last point at one of its ends.
        if ((n.miss > 0) != (c.miss > 0)) {
            bracketed = true;
            lo = std::fmin(c.u, u);
            hi = std::fmax(c.u, u);
        } else if (bracketed) {
            (c.u == lo ? lo : hi) = u;
        }
        c = n;
    }
    // Not converged: the last point still serves if it gives back both
    // inputs (on a nearly flat miss, as in the compressed liquid).
    out = {libm::exp(c.u), c.x};
    return isSolutionOf<F>(ta, tb, out, bilinear);
}

// ---- 5. Row by row ----
// The last resort, for states that the starts miss (the narrow teeth of the
// jagged liquid edge, where T, h, s and v hardly tell p apart): on every
// row, the node-level crossing of the input that grows with x, and there
// the miss of the other input; a change of sign between neighbouring rows
// brackets a state, which Newton's method and the curve search refine.

inline bool growsWithQuality(Quantity q) {
    return q == Quantity::h || q == Quantity::s || q == Quantity::v || q == Quantity::T ||
           q == Quantity::dTsh || q == Quantity::x;
}

struct ColumnRange {
    int first, last;
};

// The columns of the row inside its valid region.
template <class F>
ColumnRange validColumns(int row) {
    int first = 0, last = F::NX_NORMAL - 1;
    if (row < F::NPSAT && F::GEN[row][0][0] < F::PSEUDO) {
        first = columnAtOrAbove<F>(F::ERR[row][grid::kErrXmin]);
        last = F::NXGEN - 1;
        while (last > first && !nodeIsValid<F>(row, F::GEN[row][last][1])) --last;
    }
    return {first, last};
}

struct RowCrossing {
    bool found;
    double p, x, miss;  // miss: the other input's scaled miss there
};

// Where the growing input crosses its value between the nodes n0 and n1 of
// one row (linearly, as on the row itself), and the other's miss there.
template <class F>
RowCrossing crossingInCell(const Target& grow, const Target& other, const float* n0, const float* n1) {
    const double a0 = nodeValue(grow.q, n0), a1 = nodeValue(grow.q, n1);
    if (!(a0 <= grow.value && grow.value <= a1)) return {false, 0, 0, 0};
    const double t = a1 > a0 ? (grow.value - a0) / (a1 - a0) : 0.0;
    const double b0 = nodeValue(other.q, n0), b1 = nodeValue(other.q, n1);
    return {true, double(n0[0]), n0[1] + t * (double(n1[1]) - n0[1]), scaledMiss(other, b0 + t * (b1 - b0))};
}

template <class F>
RowCrossing rowCrossing(const Target& grow, const Target& other, int row) {
    const ColumnRange c = validColumns<F>(row);
    const auto at = [&](int col) { return nodeValue(grow.q, F::GEN[row][col]); };
    if (c.last <= c.first || !(at(c.first) <= grow.value && grow.value <= at(c.last))) return {false, 0, 0, 0};
    int lo = c.first, hi = c.last;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (at(mid) <= grow.value ? lo : hi) = mid;
    }
    return crossingInCell<F>(grow, other, F::GEN[row][lo], F::GEN[row][hi]);
}

// The edge cells of the index, row by row.
template <class F>
RowCrossing edgeCrossing(const Target& grow, const Target& other, int row) {
    const auto& cell = nodeIndex<F>().edge[row];
    return crossingInCell<F>(grow, other, cell[0].f, cell[1].f);
}

template <class F>
bool refineFrom(const Target& ta, const Target& tb, pxProperties s, bool bilinear, pxProperties& out) {
    pxProperties n{};
    if (newtonFrom<F>(ta, tb, s, bilinear, n) && isSolutionOf<F>(ta, tb, n, bilinear)) {
        out = n;
        return true;
    }
    for (const Target* curve : {&ta, &tb}) {
        const Target& other = curve == &ta ? tb : ta;
        if (alongCurve<F>(*curve, other, s, bilinear, out) && isSolutionOf<F>(ta, tb, out, bilinear))
            return true;
    }
    return false;
}

// Rows in order, each with its crossing; a change of sign of the miss
// between neighbouring rows is refined into a state.
template <class F, class Crossing>
bool acrossRows(const Target& ta, const Target& tb, int rows, bool bilinear, Crossing crossing,
                pxProperties& out) {
    const bool aGrows = growsWithQuality(ta.q);
    if (!aGrows && !growsWithQuality(tb.q)) return false;
    const Target& grow = aGrows ? ta : tb;
    const Target& other = aGrows ? tb : ta;
    RowCrossing last{false, 0, 0, 0};
    for (int row = 0; row < rows; ++row) {
        const RowCrossing c = crossing(grow, other, row);
        if (c.found && last.found && (c.miss > 0) != (last.miss > 0)) {
            const double t = last.miss / (last.miss - c.miss);
            const pxProperties s = bounded<F>(last.p + t * (c.p - last.p), last.x + t * (c.x - last.x));
            if (refineFrom<F>(ta, tb, s, bilinear, out)) return true;
        }
        last = c;
    }
    return false;
}

// The edge cells first (from the index), then every row of the table.
template <class F>
bool rowByRow(const Target& ta, const Target& tb, bool bilinear, pxProperties& out) {
    return acrossRows<F>(ta, tb, nodeIndex<F>().edgeRows, bilinear, edgeCrossing<F>, out) ||
           acrossRows<F>(ta, tb, F::NPGEN, bilinear, rowCrossing<F>, out);
}

// ---- The stage ----

// Steps 2 to 5 on the surfaces of one mode.
template <class F>
bool searchState(const Target& ta, const Target& tb, bool bilinear, pxProperties& out) {
    Start starts[kStarts];
    const int n = scanStarts<F>(ta, tb, starts);
    for (int i = 0; i < n; ++i)
        if (refineFrom<F>(ta, tb, starts[i].state, bilinear, out)) return true;
    return rowByRow<F>(ta, tb, bilinear, out);
}

// The state of the valid region that reproduces the inputs (a, b) of the
// pair q, or false. The bicubic surfaces lie close to the bilinear ones and
// cost several times as much to evaluate: the state of the bilinear search
// is the start of the bicubic refinement, and only where that fails does
// the whole search run on the bicubic surfaces.
template <class F>
bool findState(PairQuantities q, double a, double b, bool bilinear, pxProperties& out) {
    if (!withinTableRange<F>(q.a, a) || !withinTableRange<F>(q.b, b)) return false;
    if (twoPhaseState<F>(q, a, b, bilinear, out)) return true;
    const Target ta = targetOf(q.a, a), tb = targetOf(q.b, b);
    if (!(ta.unit > 0) || !(tb.unit > 0)) return false;
    pxProperties near{};
    if (!bilinear && searchState<F>(ta, tb, kBilinear, near) && refineFrom<F>(ta, tb, near, kBicubic, out))
        return true;
    return searchState<F>(ta, tb, bilinear, out);
}

// ---- Where a pair's own stage hands over ----

constexpr bool isStageFailure(int err) {
    return err == ErrorFlagNum::NonConvergence::maximumIterations ||
           err == ErrorFlagNum::NonConvergence::noSolution;
}

constexpr bool isRangeCode(int err) {
    const int e = err < 0 ? -err : err;
    return e >= ErrorFlagNum::outRange::outUpper::Tout && e <= -ErrorFlagNum::outRange::outLower::Ttriple;
}

constexpr bool isSeveralSolutionsCode(int err) {
    return err >= ErrorFlagNum::NonConvergence::multipleSolution_Liquid &&
           err <= ErrorFlagNum::NonConvergence::multipleSolution_MulPhase;
}

constexpr bool claimsState(int err) {
    return err == 0 || err == ErrorFlagNum::NoDefinition::twoPhaseNoDefinition;
}

// After a pair's own stage (with wholeCheck, which a saturation stage with
// a state of its own design does not get): a failure, or a state claimed
// (0, 501), flagged as one of several (401 to 405) or given with a range
// code, for which solves() (the state is valid and gives back the inputs)
// is false. Without wholeCheck: a failure only.
template <class Solves>
bool needsRobustStage(int err, bool wholeCheck, Solves solves) {
    if (isStageFailure(err)) return true;
    if (!wholeCheck) return false;
    if (isRangeCode(err) || isSeveralSolutionsCode(err) || claimsState(err)) return !solves();
    return false;
}

// Zero superheat holds all across the two-phase band, so it fixes no state:
// a stage that answers it with one of the several-solutions codes (and its
// special state) has given the answer, and no search should replace it.
inline constexpr double kZeroSuperheat = 1e-6;  // K

constexpr bool answersZeroSuperheat(PairQuantities q, double a, double b, int stageErr) {
    const bool zeroA = q.a == Quantity::dTsh && std::fabs(a) <= kZeroSuperheat;
    const bool zeroB = q.b == Quantity::dTsh && std::fabs(b) <= kZeroSuperheat;
    return (zeroA || zeroB) && isSeveralSolutionsCode(stageErr);
}

// A superheat and a quality of opposite sign (a positive superheat with a
// subcooled quality, zero superheat off the band, ...) belong to no state:
// the stage's no-solution answer stands, and no search should replace it
// with a state that merely meets the superheat within its tolerance.
constexpr bool answersBySign(const pxProperties& state, int stageErr) {
    return state.p == special_values::kSignMismatch &&
           stageErr == ErrorFlagNum::NonConvergence::noSolution;
}

// The superheat is 0 all across the two-phase band: a two-phase state found
// for a pair with the superheat is one of a whole line of them.
inline int codeOfFound(PairQuantities q, const pxProperties& found) {
    const bool superheat = q.a == Quantity::dTsh || q.b == Quantity::dTsh;
    const bool twoPhase = found.x > 0 && found.x < 1;
    return superheat && twoPhase ? ErrorFlagNum::NonConvergence::multipleSolution_2ph : 0;
}

// For a stage that needs it: the robust stage's state replaces the stage's
// when there is one, with codeOfFound; a claimed state of the valid region
// that it cannot replace reports 407 (outside it, the evaluation's range
// code tells).
template <class F>
void mend(PairQuantities q, double a, double b, pxProperties& state, int& err, bool bilinear) {
    pxProperties found{};
    if (findState<F>(q, a, b, bilinear, found)) {
        state = found;
        err = codeOfFound(q, found);
    } else if (claimsState(err) && isValidState<F>(state.p, state.x, bilinear)) {
        err = ErrorFlagNum::NonConvergence::noSolution;
    }
}

// The quantities as the general record at the state holds them. Inlined
// into every record with its pair's quantities known, the check is a few
// compares.
R717_ALWAYS_INLINE double recordValue(Quantity q, const GenRefPropertiesAll& r) {
    switch (q) {
        case Quantity::p: return r.p;
        case Quantity::x: return r.x;
        case Quantity::T: return r.T;
        case Quantity::Ts: return r.Ts;
        case Quantity::dTsh: return r.T - r.Ts;
        case Quantity::h: return r.h;
        case Quantity::s: return r.s;
        case Quantity::v: return r.v;
    }
    return NAN;
}

R717_ALWAYS_INLINE bool recordReproduces(PairQuantities q, double a, double b,
                                         const GenRefPropertiesAll& r) {
    return withinTolerance(q.a, recordValue(q.a, r), a) && withinTolerance(q.b, recordValue(q.b, r), b);
}

}  // namespace RefrigerantProperties::robust
