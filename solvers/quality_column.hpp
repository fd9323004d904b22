// Every pressure at which a property takes a given value along a line of
// constant quality x. Between two rows of the general grid the bilinear
// value at fixed x is linear in p, so the crossing in a cell is exact; at
// the nodes the line's values are a blend (1 - fx, fx) of the two columns
// around x. Each column pair's rows are split once, on first use, into
// pieces along which both columns move the same way, so that any blend of
// them is monotone there and one bisection finds its one crossing, and
// chunks of rows where the two columns move apart, looked through one by
// one; each piece keeps the range of each column's values, so a target
// outside the blend of those ranges skips the piece. In bicubic mode each
// bilinear crossing starts secant steps on the bicubic value at x, or else
// a bracket in a nearby cell where the bicubic values cross the same way;
// the rows where the bilinear line turns just short of the target, and its
// end rows, start such searches as well.
#pragma once

#include <cmath>
#include <cstdint>

#include "grid/grid.hpp"
#include "grid/range_checks.hpp"
#include "solvers/iteration.hpp"

namespace RefrigerantProperties::column {

// The quantities the fixed-quality pairs search for.
enum class Along { T, v, h, s, dTsh };
inline constexpr int kQuantities = 5;

inline constexpr int kMaxRoots = 8;
inline constexpr double kSameRoot = 1e-12;  // relative in p
inline constexpr double kSameBicubicRoot = 1e-9;  // relative in p, the refinement's reach
// Rows where the two columns move apart are kept in chunks of at most this
// many cells, each with the range of its values, so that a target outside
// that range skips the chunk.
inline constexpr int kMixedChunk = 16;

template <class F>
inline double nodeValue(Along q, int row, int col) {
    const float* n = F::GEN[row][col];
    switch (q) {
        case Along::T: return n[genIndex::T];
        case Along::v: return n[genIndex::v];
        case Along::h: return n[genIndex::h];
        case Along::s: return n[genIndex::s];
        case Along::dTsh: return double(n[genIndex::T]) - double(n[genIndex::Ts]);
    }
    return NAN;
}

// Rows first .. last of a column pair along which both columns never fall
// from a row to the next (direction +1), never rise (-1), or a chunk of
// rows where they move apart (0); lo[j] and hi[j] bound the values of the
// pair's column j there, so that the same blend of the bounds bounds a
// blend of the columns (the two columns may lie far apart, as the liquid
// and the two-phase volumes do, while each changes little over the rows).
struct Piece {
    std::int16_t first, last;
    std::int8_t direction;
    float lo[2], hi[2];

    // Whether the blend (1 - fx, fx) of the columns may take the value y.
    // (Beyond the columns, where fx leaves [0, 1], the bounds of both.)
    bool mayHold(double y, double fx) const {
        const bool inside = fx >= 0.0 && fx <= 1.0;
        const double a = inside ? (1 - fx) * lo[0] + fx * lo[1] : std::fmin(lo[0], lo[1]);
        const double b = inside ? (1 - fx) * hi[0] + fx * hi[1] : std::fmax(hi[0], hi[1]);
        const double slack = kBoundRounding * std::fmax(std::fabs(a), std::fabs(b));
        return a - slack <= y && y <= b + slack;
    }
    // The rounding of the blend's bounds, relative.
    static constexpr double kBoundRounding = 1e-12;
};

// The floats just below and just above v (v itself where it is one).
inline float floatAtOrBelow(double v) {
    const float f = static_cast<float>(v);
    return double(f) > v ? std::nextafter(f, -INFINITY) : f;
}
inline float floatAtOrAbove(double v) {
    const float f = static_cast<float>(v);
    return double(f) < v ? std::nextafter(f, INFINITY) : f;
}

// Room for the pieces of every column pair and quantity (about 32,000 for
// the ammonia tables); a column pair that finds no room is not indexed.
inline constexpr int kPieceCapacity = 49152;

inline int stepDirection(double a0, double a1) { return a1 > a0 ? 1 : (a1 < a0 ? -1 : 0); }

template <class F>
class ColumnIndex {
public:
    static constexpr int kCells = F::NXGEN - 1;
    static constexpr int kLastRow = F::NPGEN - 1;

    struct Span {
        const Piece* begin;
        const Piece* end;
    };

    ColumnIndex() {
        for (int q = 0; q < kQuantities; ++q)
            for (int c = 0; c < kCells; ++c) {
                const int first = count_;
                build(Along(q), c);
                indexed_[q][c] = count_ <= kPieceCapacity;
                if (!indexed_[q][c]) count_ = first;
                span_[q][c] = {first, count_};
            }
    }

    bool indexed(Along q, int c) const { return indexed_[int(q)][c]; }

    Span of(Along q, int c) const {
        const auto [first, last] = span_[int(q)][c];
        return {pieces_ + first, pieces_ + last};
    }

private:
    // The joint direction of the rows' step i -> i + 1: flat steps join
    // either (2: flat in both), 0 where the columns move apart.
    static int jointStep(Along q, int c, int i) {
        const int a = stepDirection(nodeValue<F>(q, i, c), nodeValue<F>(q, i + 1, c));
        const int b = stepDirection(nodeValue<F>(q, i, c + 1), nodeValue<F>(q, i + 1, c + 1));
        if (a == 0) return b == 0 ? 2 : b;
        if (b == 0 || a == b) return a;
        return 0;
    }

    void build(Along q, int c) {
        int start = 0, dir = 2;
        for (int i = 0; i < kLastRow; ++i) {
            const int s = jointStep(q, c, i);
            const bool fullChunk = dir == 0 && i - start == kMixedChunk;
            if ((s == 2 || s == dir) && !fullChunk) continue;
            if (dir == 2) {
                dir = s;
                continue;
            }
            close(q, c, start, i, dir);
            start = i;
            dir = s == 2 ? dir : s;
        }
        close(q, c, start, kLastRow, dir);
    }

    void close(Along q, int c, int first, int last, int dir) {
        double lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
        for (int i = first; i <= last; ++i)
            for (int j = 0; j < 2; ++j) {
                lo[j] = std::fmin(lo[j], nodeValue<F>(q, i, c + j));
                hi[j] = std::fmax(hi[j], nodeValue<F>(q, i, c + j));
            }
        if (count_ < kPieceCapacity)
            pieces_[count_] = {std::int16_t(first), std::int16_t(last), std::int8_t(dir == 2 ? 1 : dir),
                               {floatAtOrBelow(lo[0]), floatAtOrBelow(lo[1])},
                               {floatAtOrAbove(hi[0]), floatAtOrAbove(hi[1])}};
        ++count_;
    }

    struct Range {
        int first, last;
    };

    Piece pieces_[kPieceCapacity];  // every column pair's pieces, in row order
    int count_ = 0;
    Range span_[kQuantities][kCells];
    bool indexed_[kQuantities][kCells];
};

template <class F>
const ColumnIndex<F>& columnIndex() {
    static const ColumnIndex<F> index;
    return index;
}

// The line of constant x through the column pair that holds it, with the
// blend the bilinear value forms there.
template <class F>
struct Line {
    Along q;
    int c;
    double fx;

    Line(Along quantity, double x) : q(quantity) {
        double xre;
        c = grid::genColumn<F>(x, xre);
        fx = (grid::kHundred * x - grid::kColumnHundredths<F>.v[c]) * xre * grid::kHundredth;
    }

    double at(int row) const {
        return nodeValue<F>(q, row, c) * (1 - fx) + nodeValue<F>(q, row, c + 1) * fx;
    }
    static double pressure(int row) { return F::GEN[row][0][genIndex::p]; }
};

struct Root {
    double p;
    int row;
    double slope;  // of the bilinear piece, per Pa
};

struct Roots {
    int count = 0;
    bool complete = true;  // every crossing was kept
    Root root[kMaxRoots] = {};

    void add(const Root& r) {
        // A node shared by two cells.
        if (count > 0 && std::fabs(root[count - 1].p - r.p) <= kSameRoot * r.p) return;
        push(r);
    }

    void push(const Root& r) {
        if (count == kMaxRoots) {
            complete = false;
            return;
        }
        root[count++] = r;
    }

    // In order of p, once: a bicubic root that two starts reach is one.
    void insert(const Root& r) {
        int at = count;
        while (at > 0 && root[at - 1].p > r.p) --at;
        const auto same = [&](int i) { return std::fabs(root[i].p - r.p) <= kSameBicubicRoot * r.p; };
        if ((at > 0 && same(at - 1)) || (at < count && same(at))) return;
        if (count == kMaxRoots) {
            complete = false;
            return;
        }
        for (int i = count; i > at; --i) root[i] = root[i - 1];
        root[at] = r;
        ++count;
    }
};

// The crossing of y in the cell of rows i, i + 1 (values vi, vj there), if any.
// y between a and b, or beyond one of them by no more than a rounding (the
// target read at a node lands there within one).
inline constexpr double kNodeRounding = 1e-12;  // relative

inline bool between(double y, double a, double b) {
    const double lo = std::fmin(a, b), hi = std::fmax(a, b);
    const double slack = kNodeRounding * std::fmax(std::fabs(lo), std::fabs(hi));
    return lo - slack <= y && y <= hi + slack;
}

template <class F>
inline void crossingInCell(double y, int i, double vi, double vj, Roots& out) {
    if (!between(y, vi, vj) || vi == vj) return;
    // Within the cell: the rounding of y must not carry it past the rows.
    const double fp = limit((y - vi) / (vj - vi), 0.0, 1.0);
    const double p0 = Line<F>::pressure(i), p1 = Line<F>::pressure(i + 1);
    out.add({p0 + fp * (p1 - p0), i, (vj - vi) / (p1 - p0)});
}

// The one crossing of a monotone piece: bisection over its rows.
template <class F>
inline void crossingInPiece(const Line<F>& line, const Piece& piece, double y, Roots& out) {
    int lo = piece.first, hi = piece.last;
    double vlo = line.at(lo), vhi = line.at(hi);
    const bool rising = piece.direction > 0;
    if (!between(y, vlo, vhi)) return;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        const double vm = line.at(mid);
        if (rising ? vm <= y : vm >= y) {
            lo = mid;
            vlo = vm;
        } else {
            hi = mid;
            vhi = vm;
        }
    }
    crossingInCell<F>(y, lo, vlo, vhi, out);
}

// Every crossing of y along the bilinear line of constant x, in rising p;
// complete false where there are more than kMaxRoots.
template <class F>
Roots bilinearRoots(Along q, double x, double y) {
    Roots out;
    const Line<F> line(q, x);
    const ColumnIndex<F>& index = columnIndex<F>();
    if (!std::isfinite(y) || !std::isfinite(line.fx) || !index.indexed(q, line.c)) {
        out.complete = false;
        return out;
    }
    const typename ColumnIndex<F>::Span pieces = index.of(q, line.c);
    for (const Piece* piece = pieces.begin; piece != pieces.end; ++piece) {
        if (!piece->mayHold(y, line.fx)) continue;
        if (piece->direction != 0) {
            crossingInPiece(line, *piece, y, out);
            continue;
        }
        double vi = line.at(piece->first);
        for (int i = piece->first; i < piece->last; ++i) {
            const double vj = line.at(i + 1);
            crossingInCell<F>(y, i, vi, vj, out);
            vi = vj;
        }
    }
    return out;
}

inline constexpr int kBicubicPasses = 8;
inline constexpr double kBicubicStep = 1e-10;  // relative in p: the root has settled
inline constexpr double kEdgeRounding = 1e-9;   // relative in p
inline constexpr double kWindowSlack = 1e-6;    // relative in p, beyond the window's rows

template <class F>
double bicubicValue(Along q, double p, double x) {
    switch (q) {
        case Along::T: return grid::genValue<F>(genIndex::T, p, x, false);
        case Along::v: return grid::genValue<F>(genIndex::v, p, x, false);
        case Along::h: return grid::genValue<F>(genIndex::h, p, x, false);
        case Along::s: return grid::genValue<F>(genIndex::s, p, x, false);
        case Along::dTsh:
            return grid::genValue<F>(genIndex::T, p, x, false) - grid::genValue<F>(genIndex::Ts, p, x, false);
    }
    return NAN;
}

// The bicubic root in the cell of rows r, r + 1 where the value there
// crosses y in the direction `rising`: regula falsi with the Illinois
// halving; NaN where the cell does not hold such a crossing or the passes
// run out.
inline constexpr int kBracketPasses = 60;

template <class F>
double bicubicRootInCell(Along q, double x, double y, int r, bool rising, double fa, double fb) {
    double a = Line<F>::pressure(r), b = Line<F>::pressure(r + 1);
    if (!(fa * fb <= 0.0) || (fb > fa) != rising) return NAN;
    if (fa == 0.0) return a;
    if (fb == 0.0) return b;
    return search::illinois(
        a, fa, b, fb, kBracketPasses, [&](double c) { return bicubicValue<F>(q, c, x) - y; },
        [](double c, double fc, double last) { return fc == 0.0 || std::fabs(c - last) <= kBicubicStep * c; });
}

// The bicubic surface between columns departs from the bilinear one by a
// few hundredths of a kelvin (or the like), which along a line where the
// value hardly changes moves the root by several rows.
inline constexpr int kSecantRows = 4;  // the secant's reach, rows either side
inline constexpr int kWalkRows = 12;   // the bracket search's reach
// The slope a start at a turning row carries (see addTurningStarts): only
// its sign counts, and no crossing of the tables has this slope per Pa.
inline constexpr double kTurningStart = 1e300;

// The bicubic root next to a bilinear one, crossing y the same way: secant
// steps from it with its slope within kSecantRows of its cell, else the
// nearest cell within kWalkRows whose bicubic values cross y that way.
template <class F>
double bicubicRoot(Along q, double x, double y, const Root& start) {
    constexpr int kLastRow = F::NPGEN - 1;
    const auto rowPressure = [](int r) { return Line<F>::pressure(r < 0 ? 0 : (r > kLastRow ? kLastRow : r)); };
    const bool rising = start.slope > 0.0;
    const double lo = (1 - kWindowSlack) * rowPressure(start.row - kSecantRows);
    const double hi = (1 + kWindowSlack) * rowPressure(start.row + 1 + kSecantRows);
    double p = start.p, slope = start.slope;
    double f = bicubicValue<F>(q, p, x) - y;
    // A turning start has no slope to follow: it brackets at once.
    const int secantPasses = std::fabs(slope) == kTurningStart ? 0 : kBicubicPasses;
    for (int pass = 0; pass < secantPasses; ++pass) {
        if (f == 0.0) return p;
        const double pn = p - f / slope;
        if (!(pn > lo && pn < hi)) break;
        if (std::fabs(pn - p) <= kBicubicStep * p) {
            if ((slope > 0.0) == rising) return pn;
            break;
        }
        const double fn = bicubicValue<F>(q, pn, x) - y;
        const double secant = (fn - f) / (pn - p);
        if (std::isfinite(secant) && secant != 0.0) slope = secant;
        p = pn;
        f = fn;
    }
    const auto at = [&](int r) { return bicubicValue<F>(q, Line<F>::pressure(r), x) - y; };
    for (int d = 0; d <= kWalkRows; ++d)
        for (const int r : {start.row + d, start.row - d}) {
            if (r < 0 || r + 1 > kLastRow || (d == 0 && r != start.row)) continue;
            const double root = bicubicRootInCell<F>(q, x, y, r, rising, at(r), at(r + 1));
            if (!std::isnan(root)) return root;
        }
    return NAN;
}

// Where the bicubic value at the first or the last row lies just beyond the
// bilinear one, a target between them has its bicubic root at that row
// and no bilinear one: the row itself is a start.
inline constexpr double kEndRowReach = 1e-6;  // relative

template <class F>
void addEndRowStarts(Along q, double x, double y, Roots& r) {
    const Line<F> line(q, x);
    constexpr int kLast = F::NPGEN - 1;
    for (const int row : {0, kLast}) {
        const int cell = row == 0 ? 0 : kLast - 1;
        const double v = line.at(row);
        const bool held = r.count > 0 && r.root[row == 0 ? 0 : r.count - 1].row == cell;
        if (held || !(std::fabs(y - v) <= kEndRowReach * std::fabs(y))) continue;
        const double slope = (line.at(cell + 1) - line.at(cell)) /
                             (Line<F>::pressure(cell + 1) - Line<F>::pressure(cell));
        const Root start{Line<F>::pressure(row), cell, slope};
        if (row == 0) {
            Roots shifted;
            shifted.add(start);
            for (int i = 0; i < r.count; ++i) shifted.add(r.root[i]);
            shifted.complete = r.complete;
            r = shifted;
        } else {
            r.add(start);
        }
    }
}

// Where the bilinear line turns (a rising piece meets a falling one) just
// short of y, the bicubic one may reach y there and cross it twice: the
// turning row starts a rising and a falling search, unless a bilinear
// crossing lies that close already.
inline constexpr double kTurnReach = 1e-4;  // relative

template <class F>
void addTurningStarts(Along q, double x, double y, Roots& r) {
    const Line<F> line(q, x);
    const typename ColumnIndex<F>::Span pieces = columnIndex<F>().of(q, line.c);
    for (const Piece* piece = pieces.begin; piece + 1 < pieces.end; ++piece) {
        if (piece->direction != 0 && piece->direction == piece[1].direction) continue;
        const int row = piece->last;
        if (row < 1 || row + 1 > F::NPGEN - 1) continue;
        const double v = line.at(row);
        if (!(std::fabs(v - y) <= kTurnReach * std::fabs(y))) continue;
        bool near = false;
        for (int i = 0; i < r.count; ++i) near = near || std::abs(r.root[i].row - row) <= kWalkRows;
        if (near) continue;
        const double p = Line<F>::pressure(row);
        r.push({p, row - 1, kTurningStart});
        r.push({p, row, -kTurningStart});
    }
}

template <class F>
Roots roots(Along q, double x, double y, bool bilinear) {
    Roots r = bilinearRoots<F>(q, x, y);
    if (bilinear) return r;
    if (r.complete) addEndRowStarts<F>(q, x, y, r);
    if (r.complete) addTurningStarts<F>(q, x, y, r);
    Roots out;
    out.complete = r.complete;
    for (int i = 0; i < r.count; ++i) {
        const bool turning = std::fabs(r.root[i].slope) == kTurningStart;
        double p = bicubicRoot<F>(q, x, y, r.root[i]);
        if (turning && std::isnan(p)) continue;  // the bicubic line turns short of y too
        // A root on the first or last row, carried past it by a rounding.
        if (std::fabs(p - F::PLGEN) <= kEdgeRounding * F::PLGEN) p = F::PLGEN;
        if (std::fabs(p - F::PUGEN) <= kEdgeRounding * F::PUGEN) p = F::PUGEN;
        if (std::isfinite(p) && p >= F::PLGEN && p <= F::PUGEN)
            out.insert({p, r.root[i].row, r.root[i].slope});
        else
            out.complete = false;
    }
    return out;
}

}  // namespace RefrigerantProperties::column
