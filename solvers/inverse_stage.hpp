// The fast stage of the pairs with neither input p nor x: every state of
// the table whose interpolated surfaces give back both inputs, from the
// pair's seed index and the exact inverse in each candidate cell (in
// bicubic mode a few Newton steps from there on the bicubic surfaces).
// With all of them known the code is true: one state of the valid region
// is the answer; several name their phases (401 liquid, 402 two-phase,
// 403 vapour, 405 more than one); a state found only beyond the valid
// region comes back for its range code. Where it finds none the pair's own
// solver runs as before.
#pragma once

#include <cmath>
#include <iterator>

#include <r717/error_codes.hpp>
#include <r717/records.hpp>

#include "grid/range_checks.hpp"
#include "solvers/bicubic_roots.hpp"
#include "solvers/cell_inversion.hpp"
#include "solvers/in_mode.hpp"
#include "solvers/inverse_index.hpp"
#include "solvers/pair_quantities.hpp"
#include "solvers/robust_search.hpp"

namespace RefrigerantProperties::inverse {

inline constexpr int kMostStates = 32;

struct FoundState {
    double p, x;
    bool valid;
};

struct FoundStates {
    int count = 0;
    int valid = 0;
    FoundState state[kMostStates];
};

// Two roots closer than this are one state (a root on an edge that both
// cells share, or the same state through two neighbouring cells).
inline constexpr double kSameStateP = 1e-6;  // relative
inline constexpr double kSameStateX = 1e-6;

inline void addState(FoundStates& found, double p, double x, bool valid) {
    for (int i = 0; i < found.count; ++i) {
        FoundState& s = found.state[i];
        if (std::fabs(s.p - p) <= kSameStateP * p && std::fabs(s.x - x) <= kSameStateX) {
            if (valid && !s.valid) {
                s.valid = true;
                ++found.valid;
            }
            return;
        }
    }
    if (found.count == kMostStates) {
        // Full: a state of the valid region takes the place of one outside.
        if (!valid) return;
        for (int i = 0; i < found.count; ++i)
            if (!found.state[i].valid) {
                found.state[i] = {p, x, true};
                ++found.valid;
                return;
            }
        return;
    }
    found.state[found.count++] = {p, x, valid};
    if (valid) ++found.valid;
}


// The corner test widened by a hair, for the rounding of a root on an edge.
inline constexpr double kCornerSlack = 1e-9;

// Plain compares (std::fmin and std::fmax call into libm).
inline double lower(double a, double b) { return b < a ? b : a; }
inline double upper(double a, double b) { return b > a ? b : a; }

inline bool outsideCorners(const CellCorners& c, double v, double reach) {
    const double lo = lower(lower(c.sw, c.se), lower(c.nw, c.ne));
    const double hi = upper(upper(c.sw, c.se), upper(c.nw, c.ne));
    const double slack = (kCornerSlack + 2 * reach) * (hi - lo) + kCornerSlack * std::fabs(hi);
    return v < lo - slack || v > hi + slack;
}

// The index of (v, s) runs over (s, v): the liquid's cells, nearly
// constant in v, lie flat in that plane and steep in the other.
constexpr bool indexedSwapped(Quantity a, Quantity b) {
    return a == Quantity::v && b == Quantity::s;
}

// The bilinear roots of the inputs (a, b) of the pair (A, B) in every
// candidate cell of the index, with the bilinear record's range check; as
// seeds for the bicubic surfaces also those just outside the cells on the
// table's edges.
template <class F, Quantity A, Quantity B>
FoundStates bilinearRoots(double a, double b, bool seeds) {
    using Index = PairIndex<F, A, B>;
    FoundStates found;
    if (!std::isfinite(a) || !std::isfinite(b)) return found;
    const Index* index = pairIndex<F, A, B>();
    if (index == nullptr) return found;
    const int s = index->stripOf(a);
    if (s < 0) return found;
    for (int f = 0; f < kFamilies; ++f) {
        Index::forEachCell(index->binOf(s, f, a, b), [&](int r, int c) {
            const typename Index::Corners2 v = index->cornersAt(r, c);
            const CellCorners ca{v.a[0], v.a[1], v.a[2], v.a[3]}, cb{v.b[0], v.b[1], v.b[2], v.b[3]};
            // A value outside its corners' range: no root here (the index
            // lists the cell for its whole bin, not for this point).
            const double reach = seeds && Index::onTableEdge(r, c) ? kEdgeCellReach : 0.0;
            if (outsideCorners(ca, a, reach) | outsideCorners(cb, b, reach)) return;
            if (reach == 0.0 && outsideHull(ca, cb, a, b)) return;
            const CellRoots roots = cellRoots(formOf(ca, a), formOf(cb, b), reach);
            for (int i = 0; i < roots.count; ++i) {
                const double pS = F::GEN[r][c][0], pN = F::GEN[r + 1][c][0];
                const double xW = F::GEN[r][c][1], xE = F::GEN[r][c + 1][1];
                const double p = pS + roots.root[i].fp * (pN - pS);
                const double x = xW + roots.root[i].fx * (xE - xW);
                addState(found, p, x, validCode(grid::genRecordCode<F>(p, x, r, c)));
            }
        });
    }
    return found;
}

// Two states of one phase are one where both inputs stay near their
// values all along the way between them (in ln p and x): on the nearly flat
// surfaces of the compressed liquid and of the dilute vapour the
// interpolated surfaces cross a value more than once, a little apart, and
// those crossings are one state of the table, not several. Near is within
// kJoinedTolerances times the tolerance of the input; states that are
// really apart differ in an input by far more on the way between them.
inline constexpr double kWayPoints[] = {0.25, 0.5, 0.75};
inline constexpr double kJoinedTolerances = 100.0;

inline bool near(Quantity q, double value, double target) {
    const robust::Tolerance t = robust::toleranceOf(q);
    const double bound = upper(t.relative * std::fabs(target), t.absolute);
    return std::fabs(value - target) <= kJoinedTolerances * bound;
}

inline bool samePhase(double x, double y);

template <class F>
bool connected(robust::PairQuantities q, double a, double b, const FoundState& s,
               const FoundState& t, bool bilinear) {
    if (!samePhase(s.x, t.x)) return false;
    // The way points' pressures by square roots: a quarter, half and three
    // quarters of the way in ln p (std::pow costs more than the rest).
    const double half = std::sqrt(t.p / s.p), quarter = std::sqrt(half);
    const double ratio[] = {quarter, half, half * quarter};
    static_assert(std::size(kWayPoints) == std::size(ratio));
    for (std::size_t k = 0; k < std::size(kWayPoints); ++k) {
        const double w = kWayPoints[k];
        const double p = s.p * ratio[k], x = s.x + w * (t.x - s.x);
        if (!near(q.a, robust::valueOf<F>(q.a, p, x, bilinear), a) ||
            !near(q.b, robust::valueOf<F>(q.b, p, x, bilinear), b))
            return false;
    }
    return true;
}

// The valid states, those connected to one before them left out.
template <class F>
void mergeConnected(FoundStates& found, robust::PairQuantities q, double a, double b,
                    bool bilinear) {
    int kept = 0;
    FoundStates out;
    for (int i = 0; i < found.count; ++i) {
        const FoundState& s = found.state[i];
        bool joined = false;
        for (int j = 0; j < kept && s.valid && !joined; ++j)
            joined = out.state[j].valid && connected<F>(q, a, b, out.state[j], s, bilinear);
        if (joined) continue;
        out.state[kept++] = s;
        out.valid += s.valid;
    }
    out.count = kept;
    found = out;
}

enum class Phase { liquid, twoPhase, vapour };

inline Phase phaseOf(double x) {
    if (x <= 0.0) return Phase::liquid;
    return x < 1.0 ? Phase::twoPhase : Phase::vapour;
}

inline bool samePhase(double x, double y) { return phaseOf(x) == phaseOf(y); }

// Every state of the table with the inputs (a, b) of the pair (A, B). In
// bicubic mode every bilinear root seeds a search on the bicubic surfaces
// (roots that are one state on the bilinear surfaces can lead to two
// there, one of them outside the valid region).
template <class F, Quantity A, Quantity B>
FoundStates findStates(double a, double b, bool bilinear) {
    if constexpr (indexedSwapped(A, B)) {
        return findStates<F, B, A>(b, a, bilinear);
    } else {
        FoundStates roots = bilinearRoots<F, A, B>(a, b, !bilinear);
        if (bilinear) return roots;
        constexpr robust::PairQuantities q{A, B};
        FoundStates found;
        const auto add = [](FoundStates& f, double p, double x, bool valid) {
            addState(f, p, x, valid);
        };
        const auto joined = [&](const FoundState& s, const FoundState& t) {
            return connected<F>(q, a, b, s, t, true);
        };
        bicubicStates<F, A, B>(a, b, roots, found, add, joined);
        return found;
    }
}

// The code of several states of the valid region, by their phases.
inline int severalStatesCode(const FoundStates& found) {
    using namespace ErrorFlagNum::NonConvergence;
    bool seen[3] = {false, false, false};
    for (int i = 0; i < found.count; ++i)
        if (found.state[i].valid) seen[int(phaseOf(found.state[i].x))] = true;
    const int phases = int(seen[0]) + int(seen[1]) + int(seen[2]);
    if (phases > 1) return multipleSolution_MulPhase;
    if (seen[0]) return multipleSolution_Liquid;
    return seen[1] ? multipleSolution_2ph : multipleSolution_Vapor;
}

// The stage answers by itself wherever it finds a state: one of the valid
// region, several there (one chosen), or states only beyond it.
inline bool answersAlone(const FoundStates& found) { return found.count > 0; }

inline bool isTwoPhase(const FoundState& s) { return phaseOf(s.x) == Phase::twoPhase; }

// The state of the valid region a call answers with: where there are
// several, a two-phase one where there is one, else the one of lowest
// pressure (of the two-phase ones, too, the lowest). The pairs' own
// searches end there: those from a temperature start on its saturation
// line ((T, h) at the bubble pressure, where the two-phase state lies, and
// (T, v) there or at the dew pressure), the others climb from the lowest
// pressure and meet the band or the lowest crossing first.
inline pxProperties chosenState(const FoundStates& found) {
    const FoundState* best = nullptr;
    for (int i = 0; i < found.count; ++i) {
        const FoundState& s = found.state[i];
        if (!s.valid) continue;
        if (best == nullptr || (isTwoPhase(s) != isTwoPhase(*best) ? isTwoPhase(s) : s.p < best->p))
            best = &s;
    }
    return best ? pxProperties{best->p, best->x} : pxProperties{NAN, NAN};
}

// The superheat is 0 all across the two-phase band: (nearly) zero superheat
// is left to the pair's own solver, which has its answer for it.
inline bool fixesNoState(Quantity a, Quantity b, double va, double vb) {
    constexpr double kZeroSuperheat = 1e-6;  // K
    return (a == Quantity::dTsh && std::fabs(va) <= kZeroSuperheat) ||
           (b == Quantity::dTsh && std::fabs(vb) <= kZeroSuperheat);
}

// The stage: the fast states first, the pair's solver where there are none.
template <class F, Quantity A, Quantity B, auto Solver>
struct InverseStage {
    static pxProperties gen(const InMode<F>& r, double a, double b, int& err) {
        constexpr robust::PairQuantities q{A, B};
        FoundStates found =
            fixesNoState(A, B, a, b) ? FoundStates{} : findStates<F, A, B>(a, b, r.bilinear);
        if (found.valid > 1) mergeConnected<F>(found, q, a, b, r.bilinear);
        if (!answersAlone(found)) {
            pxProperties state{};
            (r.*Solver)(a, b, &state, err);
            return state;
        }
        if (found.valid > 1) {
            err = severalStatesCode(found);
            return chosenState(found);
        }
        // One state of the valid region, or the first found beyond it.
        if (found.valid == 1) {
            err = 0;
            return chosenState(found);
        }
        // The record's check gives its range code, or finds the valid
        // state next to it.
        err = 0;
        return {found.state[0].p, found.state[0].x};
    }
    static pxProperties sat(const InMode<F>& r, double a, double b, int& err) {
        return gen(r, a, b, err);
    }
};

}  // namespace RefrigerantProperties::inverse
