// The record stages of the fixed-quality pairs (T, x), (h, x), (v, x),
// (s, x) and (dTsh, x) from every crossing of the target along the line of
// constant x (solvers/quality_column.hpp) instead of Newton searches from
// fixed starts. Each stage picks among the crossings the one its searches
// land on (the lowest for a search that starts at PLGEN, the nearest below
// PSEUDO for one that starts just below it, then the lowest above), and
// reports several solutions with its own code wherever the valid region
// holds more than one crossing. A crossing outside the valid region is the
// answer only where the region holds none; the record's range code then
// tells. Where the line has no crossing inside the table (or the index
// cannot vouch for all of them) the stage's searches run as before.
#pragma once

#include <cmath>

#include "grid/range_checks.hpp"
#include "solvers/iteration_tolerances.hpp"
#include "solvers/quality_column.hpp"

namespace RefrigerantProperties::column {

template <class F>
bool validState(double p, double x, bool bilinear) {
    const grid::GenCell cell = grid::genCell<F>(p, x);
    const int code = bilinear ? grid::genRecordCode<F>(p, x, cell.ip, cell.ix)
                              : grid::genStencilCode<F>(p, x, cell.ip, cell.ix);
    return code == 0 || code == ErrorFlagNum::NoDefinition::twoPhaseNoDefinition;
}

// The crossings a stage chooses from: those of the valid region, or all of
// them where it has none; distinct counts those of the valid region that
// differ from their neighbour by more than `apart` (relative).
struct Candidates {
    double p[kMaxRoots] = {};
    int count = 0;
    int distinct = 0;  // 0 where the candidates lie outside the valid region
};

template <class F>
bool candidates(Along q, double x, double y, bool bilinear, double apart, Candidates& out) {
    const Roots r = roots<F>(q, x, y, bilinear);
    if (!r.complete || r.count == 0) return false;
    for (int i = 0; i < r.count; ++i)
        if (validState<F>(r.root[i].p, x, bilinear)) out.p[out.count++] = r.root[i].p;
    if (out.count > 0) {
        out.distinct = 1;
        for (int i = 1; i < out.count; ++i)
            if (std::fabs(out.p[i] - out.p[i - 1]) > apart * out.p[i - 1]) ++out.distinct;
        return true;
    }
    for (int i = 0; i < r.count; ++i) out.p[out.count++] = r.root[i].p;
    return true;
}

// Which crossing a stage's searches land on: the lowest (a search from
// PLGEN), or the highest below PSEUDO and else the lowest above it
// (searches from just below and just above PSEUDO).
enum class Pick { lowest, belowThenAbove };

struct Choice {
    double p;
    int distinct;  // crossings of the valid region apart from one another
};

inline double lowest(const Candidates& c) { return c.p[0]; }

// The highest candidate below `split`, or else the lowest at or above it.
inline double nearestBelowThenAbove(const Candidates& c, double split) {
    for (int i = c.count; i-- > 0;)
        if (c.p[i] < split) return c.p[i];
    return c.p[0];
}

// The chosen crossing of y along x; false where the stage's searches decide.
template <class F>
bool choose(Along q, double x, double y, bool bilinear, double apart, Pick pick, Choice& out) {
    Candidates c;
    if (!candidates<F>(q, x, y, bilinear, apart, c)) return false;
    out.distinct = c.distinct;
    out.p = pick == Pick::lowest ? lowest(c) : nearestBelowThenAbove(c, F::PSEUDO);
    return true;
}

// The several-solutions code `code` where the valid region holds more than
// one distinct crossing, else 0.
inline int severalCode(const Choice& c, int code) { return c.distinct > 1 ? code : 0; }

}  // namespace RefrigerantProperties::column
