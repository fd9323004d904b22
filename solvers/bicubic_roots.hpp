// The states of the bicubic surfaces for a pair's two inputs, from the
// bilinear roots. From each root, Newton steps in (p, x) on the surfaces of
// the cell the point lies in (one cell's stencil formed once, values and
// slopes of both inputs from one set of weights), walking to the
// neighbouring cell when a step leaves it; where a straight step does not
// lower the misses (the long curved valleys of the compressed liquid, where
// the two inputs hardly tell the states apart), steps along the curve of
// the stiffer input, then damped ones. The misses count in units of the
// inputs' tolerances. Only where no root ends inside the valid region do
// the costlier parts run: the move onto the region's edge, the walk along
// a valley to the region, and seeds from the index's cells near the
// inputs; each part has a bound on its evaluations.
#pragma once

#include <cmath>

#include <r717/error_codes.hpp>
#include <r717/records.hpp>

#include "grid/bicubic_cell.hpp"
#include "grid/general_cell.hpp"
#include "grid/range_checks.hpp"
#include "solvers/cell_inversion.hpp"
#include "solvers/inverse_index.hpp"
#include "solvers/pair_quantities.hpp"
#include "solvers/robust_search.hpp"

namespace RefrigerantProperties::inverse {

using grid::bicubic::BicubicCell;
using grid::bicubic::PointWeights;
using grid::bicubic::Slopes;

// The table properties of an input: one, or (the superheat) T less Ts.
struct Terms {
    int first, second;  // second < 0: none
};

constexpr Terms termsOf(robust::Quantity q) {
    using robust::Quantity;
    switch (q) {
        case Quantity::T: return {genIndex::T, -1};
        case Quantity::Ts: return {genIndex::Ts, -1};
        case Quantity::dTsh: return {genIndex::T, genIndex::Ts};
        case Quantity::h: return {genIndex::h, -1};
        case Quantity::s: return {genIndex::s, -1};
        case Quantity::v: return {genIndex::v, -1};
        default: return {-1, -1};
    }
}

// An input's value as valueOf gives it in the cell, with its derivatives.
template <class F>
Slopes slopesOf(const BicubicCell<F>& cell, const PointWeights& w, Terms t) {
    const Slopes s = cell.slopes(w, t.first);
    if (t.second < 0) return s;
    const Slopes o = cell.slopes(w, t.second);
    return {s.value - o.value, s.dp - o.dp, s.dx - o.dx};
}

// The tolerance of an input at its value (withinTolerance's bound).
inline double toleranceAt(robust::Quantity q, double target) {
    const robust::Tolerance t = robust::toleranceOf(q);
    const double bound = t.relative * std::fabs(target);
    return bound > t.absolute ? bound : t.absolute;
}

// The steps end once both misses are below this share of their tolerance.
inline constexpr double kSettledMiss = 1e-3;
inline constexpr int kMostEvaluations = 24;
// The searches that are not the first of their kind (seeds past the first
// few, the index's cells but the nearest, a crossing met along a valley)
// end sooner where they do not settle.
inline constexpr int kMostCandidateEvaluations = 12;
// A step is at most this many cells long; one along a curve is halved up
// to kHalvings times until it lowers the misses. Damped steps (towards the
// steepest descent) have their damping (a share of the system's trace)
// grown after each step that fails, up to kStalledDamping.
inline constexpr double kLongestStep = 8.0;
inline constexpr int kHalvings = 3;
inline constexpr double kFirstDamping = 1e-6;
inline constexpr double kDampingGrowth = 10.0;
inline constexpr double kStalledDamping = 1e6;
// Where the plain Newton system is this near singular (its determinant
// against the square of its trace), a hair of damping keeps it solvable.
inline constexpr double kSingular = 1e-24;

// A point of the search: its cell's surfaces, the point, and both inputs'
// values and slopes there.
template <class F>
struct SearchPoint {
    BicubicCell<F> cell;
    double p, x;
    Slopes a, b;
    double ra, rb;  // the misses in tolerances

    double merit() const { return ra * ra + rb * rb; }
    bool settled() const { return std::fabs(ra) <= kSettledMiss && std::fabs(rb) <= kSettledMiss; }
};

// The inputs of the search.
struct Inputs {
    robust::PairQuantities q;
    Terms ta, tb;
    double a, b, toleranceA, toleranceB;
};

inline Inputs inputsOf(robust::PairQuantities q, double a, double b) {
    return {q, termsOf(q.a), termsOf(q.b), a, b, toleranceAt(q.a, a), toleranceAt(q.b, b)};
}

template <class F>
void evaluateAt(const Inputs& in, SearchPoint<F>& s) {
    PointWeights w;
    s.cell.weightsAt(s.p, s.x, w);
    s.a = slopesOf(s.cell, w, in.ta);
    s.b = slopesOf(s.cell, w, in.tb);
    s.ra = (s.a.value - in.a) / in.toleranceA;
    s.rb = (s.b.value - in.b) / in.toleranceB;
}

// The cell of (p, x) from the cell (r, c) next to it, by the node
// coordinates of the rows and columns between them.
template <class F>
void walkTo(double p, double x, int& r, int& c) {
    while (r > 0 && p < F::GEN[r][c][0]) --r;
    while (r < F::NPGEN - 2 && p >= F::GEN[r + 1][c][0]) ++r;
    while (c > 0 && x < F::GEN[r][c][1]) --c;
    while (c < F::NXGEN - 2 && x >= F::GEN[r][c + 1][1]) ++c;
}

template <class F>
void placeAt(const Inputs& in, double p, double x, int r, int c, SearchPoint<F>& s) {
    if (r != s.cell.row() || c != s.cell.column()) s.cell.moveTo(r, c);
    s.p = p;
    s.x = x;
    evaluateAt(in, s);
}

// The point of the lookup's own cell: where the walk's cell differs from
// genCell's (a point on a line between cells), the surfaces of genCell's.
// True where the cell was already that one.
template <class F>
bool inLookupCell(const Inputs& in, SearchPoint<F>& s) {
    const grid::GenCell cell = grid::genCell<F>(s.p, s.x);
    if (cell.ip == s.cell.row() && cell.ix == s.cell.column()) return true;
    placeAt(in, s.p, s.x, cell.ip, cell.ix, s);
    return false;
}

// The lookup's values at s (in its own cell) give back both inputs.
template <class F>
bool reproduced(const Inputs& in, const SearchPoint<F>& s) {
    return robust::withinTolerance(in.q.a, s.a.value, in.a) &&
           robust::withinTolerance(in.q.b, s.b.value, in.b);
}

// The Jacobian of the misses in units of the cell.
struct Jacobian {
    double j11, j12, j21, j22;
};

template <class F>
Jacobian jacobianOf(const SearchPoint<F>& s, const Inputs& in) {
    const double hp = s.cell.pNorth() - s.cell.pSouth(), hx = s.cell.xEast() - s.cell.xWest();
    return {s.a.dp * hp / in.toleranceA, s.a.dx * hx / in.toleranceA,
            s.b.dp * hp / in.toleranceB, s.b.dx * hx / in.toleranceB};
}

// The step of the normal equations with the damping (a share of their
// trace) in units of the cell, at most kLongestStep long.
struct Step {
    double u, v;  // in p and x, in cells
};

inline Step dampedStep(const Jacobian& j, double ra, double rb, double damping) {
    double m11 = j.j11 * j.j11 + j.j21 * j.j21, m22 = j.j12 * j.j12 + j.j22 * j.j22;
    const double m12 = j.j11 * j.j12 + j.j21 * j.j22;
    const double trace = m11 + m22;
    const double plain = j.j11 * j.j22 - j.j12 * j.j21;
    const double least = plain * plain > kSingular * trace * trace ? 0.0 : kSingular;
    m11 += (damping + least) * trace;
    m22 += (damping + least) * trace;
    const double g1 = j.j11 * ra + j.j21 * rb, g2 = j.j12 * ra + j.j22 * rb;
    const double det = m11 * m22 - m12 * m12;
    Step st{-(g1 * m22 - g2 * m12) / det, -(g2 * m11 - g1 * m12) / det};
    const double longest = std::fmax(std::fabs(st.u), std::fabs(st.v));
    if (longest > kLongestStep) st.u *= kLongestStep / longest, st.v *= kLongestStep / longest;
    return st;
}

// The point a share of the step away from s, in the cell it lies in;
// false where it is not a state of the table's kind (p not positive).
template <class F>
bool stepTo(const Inputs& in, const SearchPoint<F>& s, const Step& st, double share,
            SearchPoint<F>& trial) {
    const double tp = s.p + share * st.u * (s.cell.pNorth() - s.cell.pSouth());
    const double tx = s.x + share * st.v * (s.cell.xEast() - s.cell.xWest());
    if (!(tp > 0) || !std::isfinite(tp) || !std::isfinite(tx)) return false;
    int r = s.cell.row(), c = s.cell.column();
    walkTo<F>(tp, tx, r, c);
    trial.cell = s.cell;
    placeAt(in, tp, tx, r, c, trial);
    return true;
}

// Along the curve where one input is met: the nearly singular systems of
// the compressed liquid have long curved valleys, along which a straight
// Newton step soon leaves the curve. Parametrised by p or by x (the one
// along which the followed input changes least), the other coordinate put
// back on the curve after each step by Newton's method on that input.
inline constexpr int kCorrections = 3;

struct Curve {
    bool followsA;  // the curve of the first input
    bool alongP;    // parametrised by p
};

inline Curve curveOf(const Jacobian& j) {
    // The stiffer input: its curve is the nearer, and the other's miss
    // changes least on the way there.
    const bool followsA = !(std::hypot(j.j21, j.j22) > std::hypot(j.j11, j.j12));
    const double jp = followsA ? j.j11 : j.j21, jx = followsA ? j.j12 : j.j22;
    return {followsA, std::fabs(jx) >= std::fabs(jp)};
}

// The followed input's miss.
template <class F>
double followedMiss(const SearchPoint<F>& s, const Curve& k) {
    return k.followsA ? s.ra : s.rb;
}

// Puts the point back on the curve by moving the free coordinate.
template <class F>
bool correct(const Inputs& in, SearchPoint<F>& s, const Curve& k, SearchPoint<F>& trial,
             int& budget) {
    for (int i = 0; i < kCorrections && budget > 0; ++i) {
        if (std::fabs(followedMiss(s, k)) <= kSettledMiss) return true;
        const Jacobian j = jacobianOf(s, in);
        const double jp = k.followsA ? j.j11 : j.j21, jx = k.followsA ? j.j12 : j.j22;
        const double free = k.alongP ? jx : jp;
        if (!(std::fabs(free) > 0)) return false;
        const double d = -followedMiss(s, k) / free;
        const Step st = k.alongP ? Step{0.0, d} : Step{d, 0.0};
        --budget;
        if (!stepTo(in, s, st, 1.0, trial)) return false;
        s = trial;
    }
    return std::fabs(followedMiss(s, k)) <= 1.0;
}

// One step along the curve that lowers the misses of the point put onto
// it, halved as needed; false where none does.
template <class F>
bool alongCurve(const Inputs& in, SearchPoint<F>& s, SearchPoint<F>& trial, int& budget) {
    const Curve k = curveOf(jacobianOf(s, in));
    SearchPoint<F> on = s;
    if (!correct(in, on, k, trial, budget)) return false;
    const Jacobian j = jacobianOf(on, in);
    const double fp = k.followsA ? j.j11 : j.j21, fx = k.followsA ? j.j12 : j.j22;
    const double op = k.followsA ? j.j21 : j.j11, ox = k.followsA ? j.j22 : j.j12;
    const double other = k.followsA ? on.rb : on.ra;
    // The free coordinate's change per cell along the curve, and the
    // other miss's slope along it.
    const double tangent = k.alongP ? -fp / fx : -fx / fp;
    const double slope = k.alongP ? op + ox * tangent : ox + op * tangent;
    if (!(std::fabs(slope) > 0) || !std::isfinite(tangent)) return false;
    double d = -other / slope;
    if (std::fabs(d) > kLongestStep) d = std::copysign(kLongestStep, d);
    for (int h = 0; h <= kHalvings && budget > 0; ++h, d *= 0.5) {
        const Step st = k.alongP ? Step{d, d * tangent} : Step{d * tangent, d};
        --budget;
        if (!stepTo(in, on, st, 1.0, trial)) return false;
        SearchPoint<F> next = trial;
        const bool ok = correct(in, next, k, trial, budget);
        if (ok && next.merit() < on.merit()) {
            s = next;
            return true;
        }
    }
    if (on.merit() < s.merit()) {
        s = on;
        return true;
    }
    return false;
}

// A step that lowers the misses: Newton's where it does, else one along
// the curve of one input, else damped ones of growing damping. False where
// none does.
template <class F>
bool improve(const Inputs& in, SearchPoint<F>& s, SearchPoint<F>& trial, int& budget) {
    const Jacobian j = jacobianOf(s, in);
    --budget;
    if (stepTo(in, s, dampedStep(j, s.ra, s.rb, 0.0), 1.0, trial) && trial.merit() < s.merit()) {
        s = trial;
        return true;
    }
    if (alongCurve(in, s, trial, budget)) return true;
    for (double damping = kFirstDamping; damping <= kStalledDamping && budget > 0;
         damping *= kDampingGrowth) {
        --budget;
        if (stepTo(in, s, dampedStep(j, s.ra, s.rb, damping), 1.0, trial) &&
            trial.merit() < s.merit()) {
            s = trial;
            return true;
        }
    }
    return false;
}

// The search from (p, x); true with s at a point whose lookup values give
// back both inputs.
template <class F>
bool searchFrom(const Inputs& in, double p, double x, int& budget, SearchPoint<F>& s) {
    if (!(p > 0) || !std::isfinite(x)) return false;
    const grid::GenCell start = grid::genCell<F>(p, x);
    s.cell.moveTo(start.ip, start.ix);
    s.p = p;
    s.x = x;
    evaluateAt(in, s);
    SearchPoint<F> trial = s;
    --budget;
    while (budget > 0) {
        if (s.settled()) {
            --budget;
            if (inLookupCell(in, s)) break;
            continue;
        }
        if (!improve(in, s, trial, budget)) break;
    }
    // Not settled: a point that gives back both inputs all the same will do
    // (on the nearly flat valleys of the compressed liquid).
    inLookupCell(in, s);
    return reproduced(in, s);
}

inline bool validCode(int code) {
    return code == 0 || code == ErrorFlagNum::NoDefinition::twoPhaseNoDefinition;
}

// A root outside the valid region where the two inputs hardly tell the
// states apart: along the stiffer input's curve, both ways, in steps that
// start at half a cell and double up to kLongestStep, the first point of
// the valid region that still gives back both inputs (the band of such
// points can run on far past the edge of the region, whose bicubic range
// check refuses whole cells), or where the other input's miss changes
// sign between two points of the walk (another crossing of the surfaces),
// the state a search from between them finds.
inline constexpr double kValleyStep = 0.5;  // in cells, the first
inline constexpr int kValleySteps = 8;

template <class F>
bool inValidRegion(const SearchPoint<F>& s) {
    return validCode(grid::genStencilCode<F>(s.p, s.x, s.cell.row(), s.cell.column()));
}

template <class F>
bool validNearby(const Inputs& in, SearchPoint<F>& s, int& budget) {
    const Curve k = curveOf(jacobianOf(s, in));
    const auto otherMiss = [&k](const SearchPoint<F>& t) { return k.followsA ? t.rb : t.ra; };
    for (const double way : {1.0, -1.0}) {
        SearchPoint<F> on = s, trial = s;
        for (int step = 0; step < kValleySteps && budget > 0; ++step) {
            const Jacobian j = jacobianOf(on, in);
            const double fp = k.followsA ? j.j11 : j.j21, fx = k.followsA ? j.j12 : j.j22;
            const double tangent = k.alongP ? -fp / fx : -fx / fp;
            if (!std::isfinite(tangent)) break;
            const double d = way * std::fmin(kValleyStep * double(1 << step), kLongestStep);
            if (!stepTo(in, on, k.alongP ? Step{d, d * tangent} : Step{d * tangent, d}, 1.0, trial))
                break;
            const SearchPoint<F> last = on;
            --budget;
            on = trial;
            if (!correct(in, on, k, trial, budget)) break;
            inLookupCell(in, on);
            if (reproduced(in, on) && inValidRegion(on)) {
                s = on;
                return true;
            }
            // The other input crossed between the last two points: another
            // state, which a search from between them finds.
            const double m0 = otherMiss(last), m1 = otherMiss(on);
            if ((m0 > 0) == (m1 > 0)) continue;
            const double t = m0 / (m0 - m1);
            SearchPoint<F> between;
            int own = budget < kMostCandidateEvaluations ? budget : kMostCandidateEvaluations;
            budget -= own;
            if (searchFrom(in, last.p + t * (on.p - last.p), last.x + t * (on.x - last.x), own,
                           between) &&
                inValidRegion(between)) {
                s = between;
                return true;
            }
        }
    }
    return false;
}

// A root on an edge of the valid region that the steps left by a hair:
// its point on the table's edges, or below PSEUDO on the row's quality
// bounds, where that serves as well.
template <class F>
void ontoEdge(robust::PairQuantities q, double a, double b, double& p, double& x, int& code) {
    const double pt = limit(p, F::PLGEN, F::PUGEN);
    const pxProperties edges[] = {{pt, limit(x, F::XLGEN_EXTEND, F::XUGEN_EXTEND)},
                                  robust::bounded<F>(p, x)};
    for (const pxProperties& e : edges)
        if (robust::isSolution<F>(q, a, b, e.p, e.x, false)) {
            p = e.p, x = e.x;
            code = 0;
            return;
        }
}

struct BicubicRoot {
    bool found;  // the bicubic surfaces give back both inputs there
    double p, x;
    bool valid;  // inside the valid region
};

// The state of the bicubic surfaces near the bilinear root (p, x); with
// walk, one outside the valid region is followed along its valley to the
// region (validNearby). budget: the evaluations the call has left, of
// which the search takes at most `most`.
template <class F>
BicubicRoot bicubicRoot(robust::PairQuantities q, double a, double b, double p, double x,
                        bool walk, int& budget, int most = kMostEvaluations) {
    const Inputs in = inputsOf(q, a, b);
    SearchPoint<F> s;
    int own = budget < most ? budget : most;
    budget -= own;
    const bool found = searchFrom(in, p, x, own, s);
    budget += own;  // what the search left
    if (!found) return {false, p, x, false};
    if (inValidRegion(s)) return {true, s.p, s.x, true};
    if (walk && validNearby(in, s, budget)) return {true, s.p, s.x, true};
    return {true, s.p, s.x, false};
}

// ---- Where the bilinear roots lead to no state of the valid region ----
// The bicubic surfaces of a thin cell (the compressed liquid's) can pass
// the inputs where the bilinear ones of no cell do, or the roots near the
// bilinear ones can all lie outside the valid region while another lies
// inside. Then cells of the index's bins whose corners come near both
// inputs seed searches, from the point of the cell where the bilinear
// surfaces miss the inputs least: at most kMostCandidates cells, those
// whose middle they miss least (in the inputs' tolerances) first, leaving out those that hold a state found already, so
// that the call stays bounded. Inputs just off every bilinear surface of
// their strip can fall outside its bins: then the neighbouring strips'
// bins are read.
inline constexpr int kMostCandidates = 4;
inline constexpr double kCornerMargin = 0.5;    // of the corners' spread

struct BicubicRoots {
    int count = 0;
    BicubicRoot root[kMostCandidates];
};

// Whether v lies within the corners' range widened by kCornerMargin of
// their spread.
inline bool nearCorners(const CellCorners& c, double v) {
    const double lo = std::fmin(std::fmin(c.sw, c.se), std::fmin(c.nw, c.ne));
    const double hi = std::fmax(std::fmax(c.sw, c.se), std::fmax(c.nw, c.ne));
    const double margin = kCornerMargin * (hi - lo);
    return v >= lo - margin && v <= hi + margin;
}

struct Candidate {
    double miss;  // of the bilinear surfaces in the cell's middle, in tolerances
    int r, c;
    CellRoot seed;
};

// The kMostCandidates cells of least miss, least first.
struct Candidates {
    int count = 0;
    Candidate cell[kMostCandidates];

    bool takes(double miss) const {
        return count < kMostCandidates || miss < cell[kMostCandidates - 1].miss;
    }

    void offer(const Candidate& k) {
        for (int i = 0; i < count; ++i)
            if (cell[i].r == k.r && cell[i].c == k.c) return;
        int at = count;
        if (count < kMostCandidates) {
            ++count;
        } else {
            if (!(k.miss < cell[kMostCandidates - 1].miss)) return;
            at = kMostCandidates - 1;
        }
        while (at > 0 && k.miss < cell[at - 1].miss) {
            cell[at] = cell[at - 1];
            --at;
        }
        cell[at] = k;
    }
};

template <class Index>
CellCorners cornersOfA(const typename Index::Corners2& v) {
    return {v.a[0], v.a[1], v.a[2], v.a[3]};
}
template <class Index>
CellCorners cornersOfB(const typename Index::Corners2& v) {
    return {v.b[0], v.b[1], v.b[2], v.b[3]};
}

// The bilinear surfaces' miss of the inputs (in their tolerances) at the
// fractions (fx, fp) of a cell.
inline double bilinearMiss(const BilinearForm& fa, const BilinearForm& fb, const Inputs& in,
                           double fx, double fp) {
    return std::fmax(std::fabs(valueAt(fa, fx, fp)) / in.toleranceA,
                     std::fabs(valueAt(fb, fx, fp)) / in.toleranceB);
}

// A cell ranked by the miss in its middle.
inline Candidate candidateOf(const CellCorners& ca, const CellCorners& cb, const Inputs& in,
                             int r, int c) {
    return {bilinearMiss(formOf(ca, in.a), formOf(cb, in.b), in, 0.5, 0.5), r, c, {0.5, 0.5}};
}

// The seed of a chosen cell: the point where the bilinear surfaces miss
// the inputs least, by a few Gauss-Newton steps kept inside the cell.
inline constexpr int kLeastMissSteps = 4;

inline CellRoot seedOf(const CellCorners& ca, const CellCorners& cb, const Inputs& in) {
    const BilinearForm fa = formOf(ca, in.a), fb = formOf(cb, in.b);
    const double sa = 1.0 / in.toleranceA, sb = 1.0 / in.toleranceB;
    double fx = 0.5, fp = 0.5;
    for (int step = 0; step < kLeastMissSteps; ++step) {
        const double ra = valueAt(fa, fx, fp) * sa, rb = valueAt(fb, fx, fp) * sb;
        const double j11 = (fa.a1 + fa.a3 * fp) * sa, j12 = (fa.a2 + fa.a3 * fx) * sa;
        const double j21 = (fb.a1 + fb.a3 * fp) * sb, j22 = (fb.a2 + fb.a3 * fx) * sb;
        const Step st = dampedStep({j11, j12, j21, j22}, ra, rb, 0.0);
        fx = ontoCell(fx + st.u), fp = ontoCell(fp + st.v);
    }
    return {fx, fp};
}

template <class Index, class Taken>
void offerStrip(const Index& index, int strip, const Inputs& in, Taken taken, Candidates& out) {
    for (int f = 0; f < kFamilies; ++f)
        Index::forEachCell(index.binOf(strip, f, in.a, in.b), [&](int r, int c) {
            const typename Index::Corners2 v = index.cornersAt(r, c);
            const CellCorners ca = cornersOfA<Index>(v), cb = cornersOfB<Index>(v);
            if (!nearCorners(ca, in.a) || !nearCorners(cb, in.b)) return;
            const Candidate k = candidateOf(ca, cb, in, r, c);
            if (out.takes(k.miss) && !taken(r, c)) out.offer(k);
        });
}

// taken(r, c): the cell holds a state found already.
template <class F, Quantity A, Quantity B, class Taken>
BicubicRoots rootsFromCells(double a, double b, Taken taken, int& budget) {
    using Index = PairIndex<F, A, B>;
    BicubicRoots out;
    const Index* index = pairIndex<F, A, B>();
    if (index == nullptr || !std::isfinite(a) || !std::isfinite(b)) return out;
    const int strip = index->stripOf(a);
    if (strip < 0) return out;
    constexpr robust::PairQuantities q{A, B};
    const Inputs in = inputsOf(q, a, b);
    Candidates cells;
    offerStrip(*index, strip, in, taken, cells);
    for (const int next : {strip - 1, strip + 1})
        if (cells.count == 0 && next >= 0 && next < kStrips)
            offerStrip(*index, next, in, taken, cells);
    for (int i = 0; i < cells.count && budget > 0; ++i) {
        Candidate& k = cells.cell[i];
        const typename Index::Corners2 v = index->cornersAt(k.r, k.c);
        k.seed = seedOf(cornersOfA<Index>(v), cornersOfB<Index>(v), in);
        const double pS = F::GEN[k.r][k.c][0], pN = F::GEN[k.r + 1][k.c][0];
        const double xW = F::GEN[k.r][k.c][1], xE = F::GEN[k.r][k.c + 1][1];
        const BicubicRoot root =
            bicubicRoot<F>(q, a, b, pS + k.seed.fp * (pN - pS), xW + k.seed.fx * (xE - xW), false,
                           budget, i == 0 ? kMostEvaluations : kMostCandidateEvaluations);
        if (!root.found) continue;
        out.root[out.count++] = root;
        if (root.valid) break;  // the nearest cells first: the rest would cost more than they find
    }
    return out;
}

// ---- The states of the bicubic surfaces ----
// Every bilinear root seeds a search, but one that is one state on the
// bilinear surfaces with one of the last kJoinedSeeds seeds whose search
// found a state of the valid region (the flat liquid crosses the inputs in
// dozens of cells) is left out. Where none of them ends inside the valid
// region, the first kMostEdgeMoves of the states outside it are moved onto
// its edge where that serves (ontoEdge), then the valleys of up to
// kMostWalks of them are followed to the region, and then the index's
// cells near the inputs seed more: each only where it can change the
// answer, so that a call stays bounded.
inline constexpr int kMostWalks = 1;
inline constexpr int kMostEdgeMoves = 4;
// The evaluations of the surfaces each part of a call may take at most.
inline constexpr int kSeedEvaluations = 32 * kMostEvaluations;  // all the seeds there can be
inline constexpr int kWalkEvaluations = 40;
inline constexpr int kCellEvaluations = 60;
inline constexpr int kJoinedSeeds = 2;
// The first seeds get the full evaluations of a search, the rest (the
// flat liquid's many crossings, which end near each other) fewer.
inline constexpr int kFullSeeds = 4;

// seeds and found have count, valid and state[i] with p, x and valid;
// add(found, p, x, valid) adds a state; joined(s, t) tells whether two
// seeds are one state on the bilinear surfaces.
template <class F, Quantity A, Quantity B, class Found, class Add, class Joined>
void bicubicStates(double a, double b, const Found& seeds, Found& found, Add add, Joined joined) {
    constexpr robust::PairQuantities q{A, B};
    int searched[kJoinedSeeds], kept = 0;  // the last seeds that found a valid state
    int budget = kSeedEvaluations;
    for (int i = 0; i < seeds.count; ++i) {
        bool skip = false;
        for (int k = 0; k < kept && !skip; ++k)
            skip = joined(seeds.state[searched[k]], seeds.state[i]);
        if (skip) continue;
        if (budget <= 0) break;
        const BicubicRoot root =
            bicubicRoot<F>(q, a, b, seeds.state[i].p, seeds.state[i].x, false, budget,
                           i < kFullSeeds ? kMostEvaluations : kMostCandidateEvaluations);
        if (!root.found) continue;
        add(found, root.p, root.x, root.valid);
        if (!root.valid) continue;
        if (kept == kJoinedSeeds) {
            for (int k = 1; k < kJoinedSeeds; ++k) searched[k - 1] = searched[k];
            --kept;
        }
        searched[kept++] = i;
    }
    if (found.valid > 0) return;
    const int moved = found.count < kMostEdgeMoves ? found.count : kMostEdgeMoves;
    for (int i = 0; i < moved; ++i) {
        double p = found.state[i].p, x = found.state[i].x;
        int code = robust::rangeCode<F>(p, x, false);
        ontoEdge<F>(q, a, b, p, x, code);
        if (!validCode(code)) continue;
        // The state itself moves (a state a hair away would be taken for it).
        found.state[i].p = p, found.state[i].x = x, found.state[i].valid = true;
        ++found.valid;
    }
    if (found.valid > 0) return;
    budget = kWalkEvaluations;
    const int outside = found.count < kMostWalks ? found.count : kMostWalks;
    for (int i = 0; i < outside; ++i) {
        const BicubicRoot root =
            bicubicRoot<F>(q, a, b, found.state[i].p, found.state[i].x, true, budget);
        if (root.found && root.valid) add(found, root.p, root.x, true);
    }
    if (found.valid > 0) return;
    grid::GenCell held[32];
    const int states = found.count < 32 ? found.count : 32;
    for (int i = 0; i < states; ++i) held[i] = grid::genCell<F>(found.state[i].p, found.state[i].x);
    const auto taken = [&](int r, int c) {
        for (int i = 0; i < states; ++i)
            if (held[i].ip == r && held[i].ix == c) return true;
        return false;
    };
    budget = kCellEvaluations;
    const BicubicRoots more = rootsFromCells<F, A, B>(a, b, taken, budget);
    for (int i = 0; i < more.count; ++i)
        add(found, more.root[i].p, more.root[i].x, more.root[i].valid);
}

}  // namespace RefrigerantProperties::inverse
