// Answers of the robust stage settled without its search of the whole
// valid region: whether a state that a pair's stage found beyond the valid
// region is the answer as it stands (with the record's range code), or a
// valid state next to it gives back the inputs within their tolerances; and
// the one valid crossing of a pair at fixed x whose own stage missed.
//
// For the pairs whose stage finds every exact state of its inputs, a valid
// state within the tolerances lies next to one of those states, in the box
// that the tolerances span through the surfaces' local slopes. Where every
// exact state lies outside the region and no valid cell meets any of their
// boxes, none exists. Which pairs qualify:
//   - a saturation temperature (or T - dTsh) with T, h, v, s, x or dTsh:
//     below PSEUDO the saturation temperature is the same at every node of a
//     row and rises with the row, so it fixes the pressure; T, v, h and s
//     never fall along a row (the table tests hold both), so the second
//     input fixes x on that isobar;
//   - the pressure with the superheat, for the same reason;
//   - a quantity along a line of constant x: the column index lists every
//     crossing (solvers/quality_column.hpp);
//   - the pairs of the inverse stage in bilinear mode: it finds every exact
//     root of the bilinear surfaces in every cell of the table
//     (solvers/inverse_stage.hpp). In bicubic mode its Newton steps need
//     not find every state, and only the box around the claimed one is
//     searched (on the bicubic surfaces, the rows the tolerances cross in
//     each column): a valid state there answers, and where none can be
//     shown the range code stands.
// Where a valid cell in a box may hold such a state (on the bilinear surface
// the misses over a rectangle in a cell lie between those at its corners),
// its point nearest the exact state, or the point on one of that point's
// lines through the cell where one input is met, answers if it gives back
// both inputs. Anything else (a state beyond the table's rows or columns, a
// box over many cells, a cell that may hold a state none of those points
// is) is left to the robust stage as before.
#pragma once

#include <algorithm>
#include <cmath>

#include "grid/grid.hpp"
#include "solvers/fixed_quality_roots.hpp"
#include "solvers/inverse_stage.hpp"
#include "solvers/iteration_tolerances.hpp"
#include "solvers/pair_quantities.hpp"
#include "solvers/quality_column.hpp"
#include "solvers/robust_search.hpp"

namespace RefrigerantProperties::beyond {

using robust::PairQuantities;
using robust::Quantity;

// The box's half-widths are the linear reach of the tolerances times this,
// for the change of slope from one cell to the next.
inline constexpr double kBoxSafety = 4.0;
// A box over more cells than this is no proof (a flat surface, a turning
// point): the robust stage decides. The rows are many: where the liquid's
// nearly flat surfaces cross the inputs near the triple point, a box spans
// up to a hundred rows, and checking its cells is still cheaper than the
// search.
inline constexpr int kMaxBoxRows = 128;
inline constexpr int kMaxBoxColumns = 4;
// In bicubic mode the cells are counted along the parallelogram itself
// (rowsInColumn), which a bounding box of more columns allows; the cells
// checked stay within those of the rows and columns above.
inline constexpr int kMaxSlantedColumns = 16;

inline double toleranceBound(Quantity q, double target) {
    const robust::Tolerance t = robust::toleranceOf(q);
    return std::fmax(t.relative * std::fabs(target), t.absolute);
}

struct Box {
    double pLo, pHi, xLo, xHi;
};

// The part of the cell (row, col) inside the box; empty where they do not meet.
template <class F>
Box cellInBox(int row, int col, const Box& b) {
    return {std::fmax(b.pLo, F::GEN[row][0][genIndex::p]), std::fmin(b.pHi, F::GEN[row + 1][0][genIndex::p]),
            std::fmax(b.xLo, F::GEN[row][col][genIndex::x]), std::fmin(b.xHi, F::GEN[row][col + 1][genIndex::x])};
}

// Whether a point of the rectangle may give back both inputs within their
// tolerances (ta, tb). The misses of the two inputs are tested, and two
// fixed blends of them (weights from the slopes at the exact state) in
// which p, and x, nearly cancel: a state within the tolerances keeps every
// blend within the blend of the tolerances. On the bilinear surface each
// of the four is bilinear in a cell, so its values over a rectangle inside
// the cell lie between those at the corners.
struct Blend {
    double wa, wb;
};

template <class F>
bool mayHoldState(PairQuantities q, double a, double b, double ta, double tb, const Blend (&blends)[2],
                  const Box& r, bool bilinear) {
    constexpr int kTests = 4;
    double lo[kTests], hi[kTests], bound[kTests] = {ta, tb};
    for (int k = 0; k < 2; ++k)
        bound[2 + k] = std::fabs(blends[k].wa) * ta + std::fabs(blends[k].wb) * tb;
    for (int k = 0; k < kTests; ++k) {
        lo[k] = INFINITY;
        hi[k] = -INFINITY;
    }
    for (const double p : {r.pLo, r.pHi})
        for (const double x : {r.xLo, r.xHi}) {
            const double ra = robust::valueOf<F>(q.a, p, x, bilinear) - a;
            const double rb = robust::valueOf<F>(q.b, p, x, bilinear) - b;
            if (!std::isfinite(ra) || !std::isfinite(rb)) return true;
            const double m[kTests] = {ra, rb, blends[0].wa * ra + blends[0].wb * rb,
                                      blends[1].wa * ra + blends[1].wb * rb};
            for (int k = 0; k < kTests; ++k) {
                lo[k] = std::fmin(lo[k], m[k]);
                hi[k] = std::fmax(hi[k], m[k]);
            }
        }
    for (int k = 0; k < kTests; ++k)
        if (lo[k] > bound[k] || hi[k] < -bound[k]) return false;
    return true;
}

// A state of the rectangle within the tolerances, looked for from its
// point nearest the exact state: that point, then along each of its two
// lines through the rectangle the point where one input is met (Newton
// steps kept inside), tested with the other.
inline constexpr int kLineSteps = 3;

template <class F>
bool stateInPart(PairQuantities q, double a, double b, const pxProperties& nearest, const Box& part,
                 bool bilinear, pxProperties& found) {
    const auto accept = [&](const pxProperties& s) {
        if (!robust::isSolution<F>(q, a, b, s.p, s.x, bilinear)) return false;
        found = s;
        return true;
    };
    if (accept(nearest)) return true;
    for (const bool alongP : {true, false})
        for (const bool first : {true, false}) {
            const Quantity which = first ? q.a : q.b;
            const double target = first ? a : b;
            pxProperties s = nearest;
            for (int step = 0; step < kLineSteps; ++step) {
                const robust::Sensitivity t = robust::sensitivityOf<F>(which, s.p, s.x, bilinear);
                const double slope = alongP ? t.dp : t.dx;
                if (!(std::fabs(slope) > 0.0)) break;
                if (alongP)
                    s.p = limit(s.p - (t.value - target) / slope, part.pLo, part.pHi);
                else
                    s.x = limit(s.x - (t.value - target) / slope, part.xLo, part.xHi);
            }
            if (accept(s)) return true;
        }
    return false;
}

// The parallelogram the tolerances span around an exact state (p, x):
// |ap dp + ax dx| <= ha and |bp dp + bx dx| <= hb.
struct Strips {
    double ap, ax, ha, bp, bx, hb;
};

// The pressures of one strip |sp dp + sx dx| <= h over dx in [d0, d1]
// (linear in dx, so its ends bound it); all where it does not fix dp.
inline void narrowBy(double sp, double sx, double h, double d0, double d1, double& lo, double& hi) {
    if (!(std::fabs(sp) > 0.0)) return;
    const double e[] = {(-h - sx * d0) / sp, (h - sx * d0) / sp, (-h - sx * d1) / sp, (h - sx * d1) / sp};
    lo = std::fmax(lo, std::fmin(std::fmin(e[0], e[1]), std::fmin(e[2], e[3])));
    hi = std::fmin(hi, std::fmax(std::fmax(e[0], e[1]), std::fmax(e[2], e[3])));
}

// The box cut to the column c, its pressures to those both strips allow
// there (empty where they allow none).
template <class F>
Box rowsInColumn(const Box& box, const Strips& s, double p, double x, int c) {
    Box out{box.pLo, box.pHi, std::fmax(box.xLo, F::GEN[0][c][genIndex::x]),
            std::fmin(box.xHi, F::GEN[0][c + 1][genIndex::x])};
    if (out.xLo > out.xHi) return {1.0, 0.0, out.xLo, out.xHi};
    double lo = -INFINITY, hi = INFINITY;
    narrowBy(s.ap, s.ax, s.ha, out.xLo - x, out.xHi - x, lo, hi);
    narrowBy(s.bp, s.bx, s.hb, out.xLo - x, out.xHi - x, lo, hi);
    out.pLo = std::fmax(out.pLo, p + lo);
    out.pHi = std::fmin(out.pHi, p + hi);
    if (!(out.pLo <= out.pHi)) out.pLo = 1.0, out.pHi = 0.0;
    return out;
}

// What the valid region holds next to an exact state beyond it.
enum class Near {
    none,       // no state within the tolerances
    found,      // a state within the tolerances, given back
    undecided,  // the box is too wide, or a cell may hold one elsewhere
};

// The valid cells next to the exact state (p, x): none of them holds a
// state within the inputs' tolerances, or the point of one nearest (p, x)
// is such a state (put in `found`), or neither can be told.
template <class F>
Near validStateNear(PairQuantities q, double a, double b, double p, double x, bool bilinear,
                    pxProperties& found) {
    const robust::Sensitivity sa = robust::sensitivityOf<F>(q.a, p, x, bilinear);
    const robust::Sensitivity sb = robust::sensitivityOf<F>(q.b, p, x, bilinear);
    const double det = sa.dp * sb.dx - sa.dx * sb.dp;
    if (!std::isfinite(det) || det == 0.0) return Near::undecided;
    const double ta = toleranceBound(q.a, a), tb = toleranceBound(q.b, b);
    // The bounding box of the parallelogram the tolerances span.
    const double hp = kBoxSafety * (std::fabs(sb.dx) * ta + std::fabs(sa.dx) * tb) / std::fabs(det);
    const double hx = kBoxSafety * (std::fabs(sb.dp) * ta + std::fabs(sa.dp) * tb) / std::fabs(det);
    if (!std::isfinite(hp) || !std::isfinite(hx)) return Near::undecided;
    const Box box{std::fmax(p - hp, F::PLGEN), std::fmin(p + hp, F::PUGEN),
                  std::fmax(x - hx, F::XLGEN_EXTEND), std::fmin(x + hx, F::XUGEN_EXTEND)};
    if (box.pLo > box.pHi || box.xLo > box.xHi) return Near::none;  // off the table
    // Blends without the p, and without the x, slope at the exact state.
    const Blend blends[2] = {{sb.dp, -sa.dp}, {sb.dx, -sa.dx}};
    double xre;
    const int c0 = grid::genColumn<F>(box.xLo, xre), c1 = grid::genColumn<F>(box.xHi, xre);
    if (c1 - c0 >= (bilinear ? kMaxBoxColumns : kMaxSlantedColumns)) return Near::undecided;
    // In bicubic mode only the rows the parallelogram crosses within each
    // column: on the nearly flat liquid it is long and slanted, and its
    // bounding box spans more rows and columns than it meets.
    const Strips strips{sa.dp, sa.dx, kBoxSafety * ta, sb.dp, sb.dx, kBoxSafety * tb};
    Box column[kMaxSlantedColumns];
    int rowLo[kMaxSlantedColumns], rowHi[kMaxSlantedColumns];
    int r0 = F::NPGEN, r1 = -1, cells = 0;
    for (int c = c0; c <= c1; ++c) {
        Box& k = column[c - c0];
        k = bilinear ? box : rowsInColumn<F>(box, strips, p, x, c);
        if (k.pLo > k.pHi) {
            rowLo[c - c0] = 0, rowHi[c - c0] = -1;
            continue;
        }
        rowLo[c - c0] = grid::genRow<F>(k.pLo), rowHi[c - c0] = grid::genRow<F>(k.pHi);
        cells += rowHi[c - c0] - rowLo[c - c0] + 1;
        if (rowHi[c - c0] - rowLo[c - c0] >= kMaxBoxRows || cells > kMaxBoxRows * kMaxBoxColumns)
            return Near::undecided;
        r0 = std::min(r0, rowLo[c - c0]), r1 = std::max(r1, rowHi[c - c0]);
    }
    Near verdict = Near::none;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            if (r < rowLo[c - c0] || r > rowHi[c - c0]) continue;
            const Box part = cellInBox<F>(r, c, column[c - c0]);
            if (part.pLo > part.pHi || part.xLo > part.xHi) continue;
            const double pm = 0.5 * (part.pLo + part.pHi), xm = 0.5 * (part.xLo + part.xHi);
            if (!robust::isValidState<F>(pm, xm, bilinear)) continue;
            if (!mayHoldState<F>(q, a, b, ta, tb, blends, part, bilinear)) continue;
            if (stateInPart<F>(q, a, b, {limit(p, part.pLo, part.pHi), limit(x, part.xLo, part.xHi)}, part,
                               bilinear, found))
                return Near::found;
            verdict = Near::undecided;
        }
    return verdict;
}

inline bool isSaturationTemperaturePair(PairQuantities q) {
    const bool ts = q.a == Quantity::Ts || q.b == Quantity::Ts;
    const bool tAndSuperheat = q.a == Quantity::T && q.b == Quantity::dTsh;
    const bool pAndSuperheat = q.a == Quantity::p && q.b == Quantity::dTsh;
    return ts || tAndSuperheat || pAndSuperheat;
}

// The quantity along the line of constant x for (T, x), (h, x), (v, x),
// (s, x) and (dTsh, x); false for the other pairs.
inline bool alongQuality(PairQuantities q, column::Along& along) {
    if (q.b != Quantity::x) return false;
    switch (q.a) {
        case Quantity::T: along = column::Along::T; return true;
        case Quantity::h: along = column::Along::h; return true;
        case Quantity::v: along = column::Along::v; return true;
        case Quantity::s: along = column::Along::s; return true;
        case Quantity::dTsh: along = column::Along::dTsh; return true;
        default: return false;
    }
}

// Whether the state (p, x) lies on the table, outside the valid region, and
// gives back the inputs: only such a claim is settled here. (Beyond the
// table's rows and columns the surfaces are extrapolated and need not rise
// along a row.)
template <class F>
bool claimsStateBeyond(PairQuantities q, double a, double b, double p, double x, bool bilinear) {
    const bool onTable = grid::pressureInRange<F>(p) && grid::qualityInTable<F>(x);
    return onTable && !robust::isValidState<F>(p, x, bilinear) && robust::reproduces<F>(q, a, b, p, x, bilinear);
}

// Every exact state (count of them, the i-th from stateAt(i)) beyond the
// valid region: none where no valid cell next to any holds a state within
// the tolerances, else the first verdict that is not none.
template <class F, class StateAt>
Near nearAnyOf(PairQuantities q, double a, double b, int count, StateAt stateAt, bool bilinear,
               pxProperties& found) {
    for (int i = 0; i < count; ++i) {
        const pxProperties s = stateAt(i);
        const Near near = validStateNear<F>(q, a, b, s.p, s.x, bilinear, found);
        if (near != Near::none) return near;
    }
    return Near::none;
}

// For the state (p, x) that gives back the inputs (a, b) of the pair q and
// lies outside the valid region: none when no state of the valid region
// gives them back (the state is the answer), found with such a state next
// to an exact one, undecided where neither can be shown here.
template <class F>
Near beyondRegion(PairQuantities q, double a, double b, double p, double x, bool bilinear,
                  pxProperties& found) {
    if (!claimsStateBeyond<F>(q, a, b, p, x, bilinear)) return Near::undecided;
    // Below PSEUDO, where the saturation temperature fixes the row.
    if (isSaturationTemperaturePair(q))
        return p < F::PSEUDO ? validStateNear<F>(q, a, b, p, x, bilinear, found) : Near::undecided;
    column::Along along;
    if (!alongQuality(q, along)) return Near::undecided;
    const column::Roots roots = column::roots<F>(along, x, a, bilinear);
    if (!roots.complete || roots.count == 0) return Near::undecided;
    for (int i = 0; i < roots.count; ++i)
        if (robust::isValidState<F>(roots.root[i].p, x, bilinear)) return Near::undecided;
    return nearAnyOf<F>(q, a, b, roots.count, [&](int i) { return pxProperties{roots.root[i].p, x}; }, bilinear,
                        found);
}

// The same for a pair (A, B) of the inverse stage, whose claimed state is
// the first of the exact states it found, all beyond the valid region. A
// full list, or none (the pair's own solver answered), is left to the
// robust stage. In bicubic mode the states come from Newton steps that have
// also walked towards the valid region (bicubic_roots.hpp); the box around
// the claimed state is searched on the bicubic surfaces for a valid state
// next to it.
template <class F, Quantity A, Quantity B>
Near beyondEveryState(double a, double b, double p, double x, bool bilinear, pxProperties& found) {
    constexpr PairQuantities q{A, B};
    if (inverse::fixesNoState(A, B, a, b) || !claimsStateBeyond<F>(q, a, b, p, x, bilinear))
        return Near::undecided;
    if (!bilinear) return validStateNear<F>(q, a, b, p, x, false, found);
    const inverse::FoundStates states = inverse::findStates<F, A, B>(a, b, true);
    if (states.count == 0 || states.count == inverse::kMostStates || states.valid > 0) return Near::undecided;
    return nearAnyOf<F>(q, a, b, states.count,
                        [&](int i) { return pxProperties{states.state[i].p, states.state[i].x}; }, bilinear, found);
}

// A pair at fixed x whose own stage missed (its loose test at PSEUDO, a
// failed search): where the line of constant x crosses the target at one
// state of the valid region only, that state is the one the robust stage
// finds. False where the line holds none or several there.
template <class F>
bool soleStateAtQuality(PairQuantities q, double a, double b, bool bilinear, pxProperties& found) {
    column::Along along;
    if (!alongQuality(q, along)) return false;
    column::Candidates c;
    if (!column::candidates<F>(along, b, a, bilinear, iterationTol::tolP, c) || c.distinct != 1) return false;
    if (!robust::isSolution<F>(q, a, b, c.p[0], b, bilinear)) return false;
    found = {c.p[0], b};
    return true;
}

}  // namespace RefrigerantProperties::beyond
