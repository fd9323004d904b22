// Bicubic surfaces: the coefficient step, the three evaluators, the
// sixteen-node stencil with its corner derivatives, and the same surface as
// weights on the stencil nodes, shared by every grid. The saturation and
// concentration grids use the table borders as their only rule; the general
// grid adds its seam and line columns (general_bicubic.hpp).
//
// How to use: single property or record, form the NodeWeights of the cell
// and point once (satStyleWeights, or genWeights on the general grid) and
// take NodeWeights::dot(k) per property. The stencil form, for callers that
// want the corner data: a lookup (satStyleStencil, genStencilAt) gives the
// Stencil of values, slot coordinates and corner derivatives; patchOf turns
// it into the Patch of sixteen coefficients, and evaluate<S>(patch, p, x)
// gives the surface or a derivative. The two forms agree to rounding.
//
// Border cells: stencil slots whose node lies outside a table hold a copy
// of the nearest node, so they are always finite data, and the border rules
// replace every quantity that would need them (their weight is zero); no
// table is read outside.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>

namespace RefrigerantProperties::grid::bicubic {

inline constexpr int kSlots = 16;   // nodes of a stencil
inline constexpr int kCorners = 4;  // corners of a cell
inline constexpr int kLines = 4;    // stencil rows (or columns): first - 1 .. first + 2

// Stencil slot of the node on stencil row i and column j; row i is table
// row r + i - 1, column j is table column c + j - 1. Slots 0 to 3 are the
// cell's corners, counter-clockwise from (r, c).
inline constexpr int kSlot[kLines][kLines] = {
    {7, 9, 11, 15},  // row r - 1
    {6, 0, 3, 14},   // row r
    {5, 1, 2, 13},   // row r + 1
    {4, 8, 10, 12},  // row r + 2
};

// Stencil lines by position (row index i or column index j of kSlot).
inline constexpr int kBefore = 0;  // r - 1 or c - 1
inline constexpr int kFirst = 1;   // r or c: the cell's lower row / left column
inline constexpr int kSecond = 2;  // r + 1 or c + 1
inline constexpr int kAfter = 3;   // r + 2 or c + 2

// ---------------------------------------------------------------------------
// Coefficients and evaluators

// Weights turning the corner data z (values, then t-, u- and tu-derivatives
// scaled to the unit cell, each by corner 0..3) into the coefficients
// C[4i + j] of t^i u^j. It is the inverse of the Hermite system that fixes
// the surface and its t, u and tu derivatives at the four corners.
inline constexpr int kWeights[kSlots][kSlots] = {
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
    {-3, 0, 0, 3, 0, 0, 0, 0, -2, 0, 0, -1, 0, 0, 0, 0},
    {2, 0, 0, -2, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
    {0, 0, 0, 0, -3, 0, 0, 3, 0, 0, 0, 0, -2, 0, 0, -1},
    {0, 0, 0, 0, 2, 0, 0, -2, 0, 0, 0, 0, 1, 0, 0, 1},
    {-3, 3, 0, 0, -2, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, -3, 3, 0, 0, -2, -1, 0, 0},
    {9, -9, 9, -9, 6, 3, -3, -6, 6, -6, -3, 3, 4, 2, 1, 2},
    {-6, 6, -6, 6, -4, -2, 2, 4, -3, 3, 3, -3, -2, -1, -1, -2},
    {2, -2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 2, -2, 0, 0, 1, 1, 0, 0},
    {-6, 6, -6, 6, -3, -3, 3, 3, -4, 4, 2, -2, -2, -2, -1, -1},
    {4, -4, 4, -4, 2, 2, -2, -2, 2, -2, -2, 2, 1, 1, 1, 1},
};

// The weight matrix without its zeros, row by row and, within a row, in
// increasing column order. A zero weight adds a signed zero to a sum that
// starts at +0, which never changes it, so skipping them keeps every sum
// bit for bit (for finite data) and saves 156 of the 256 products.
struct SparseWeights {
    int start[kSlots + 1];    // entries of row i: start[i] .. start[i + 1] - 1
    int column[kSlots * kSlots];
    double w[kSlots * kSlots];
};

inline constexpr SparseWeights kSparseWeights = [] {
    SparseWeights sparse{};
    int n = 0;
    for (int i = 0; i < kSlots; ++i) {
        sparse.start[i] = n;
        for (int k = 0; k < kSlots; ++k)
            if (kWeights[i][k] != 0) {
                sparse.column[n] = k;
                sparse.w[n] = static_cast<double>(kWeights[i][k]);
                ++n;
            }
    }
    sparse.start[kSlots] = n;
    return sparse;
}();

// Coefficient i = sum over the non-zero weights of row i, from +0 upward,
// unrolled at compile time and accumulated in a register.
template <int i, std::size_t... n>
inline double weightedSum(const double* z, std::index_sequence<n...>) {
    constexpr int first = kSparseWeights.start[i];
    double sum = 0.0;
    ((sum += kSparseWeights.w[first + n] * z[kSparseWeights.column[first + n]]), ...);
    return sum;
}

template <std::size_t... i>
inline void weightedSums(const double* z, double* C, std::index_sequence<i...>) {
    ((C[i] = weightedSum<int(i)>(
          z, std::make_index_sequence<std::size_t(kSparseWeights.start[i + 1] -
                                                  kSparseWeights.start[i])>{})),
     ...);
}

inline void coefficients(const double* y, const double* y1, const double* y2, const double* y12,
                         double d1, double d2, double* C) {
    const double d1d2 = d1 * d2;
    double z[kSlots];
    for (int i = 0; i < kCorners; ++i) {
        z[i] = y[i];
        z[kCorners + i] = y1[i] * d1;
        z[2 * kCorners + i] = y2[i] * d2;
        z[3 * kCorners + i] = y12[i] * d1d2;
    }
    weightedSums(z, C, std::make_index_sequence<kSlots>{});
}

// Horner evaluation of the surface, its u- and its t-derivative in unit-cell
// coordinates; c[i][j] = C[4i + j] multiplies t^i u^j.
inline double surfaceValue(const double* C, double t, double u) {
    double a = 0.0;
    for (int i = 3; i >= 0; --i) {
        const double* c = C + 4 * i;
        a = t * a + ((c[3] * u + c[2]) * u + c[1]) * u + c[0];
    }
    return a;
}

inline double surfaceDu(const double* C, double t, double u) {
    double a = 0.0;
    for (int i = 3; i >= 0; --i) {
        const double* c = C + 4 * i;
        a = t * a + (3.0 * c[3] * u + 2.0 * c[2]) * u + c[1];
    }
    return a;
}

inline double surfaceDt(const double* C, double t, double u) {
    double a = 0.0;
    for (int i = 3; i >= 0; --i)
        a = u * a + (3.0 * C[12 + i] * t + 2.0 * C[8 + i]) * t + C[4 + i];
    return a;
}

// What a bicubic evaluation returns.
enum class Surface { Value, Dx, Dp };

// The surface with coefficients C over the cell with origin (p0, x0) and
// sides d1, d2, or its x- or p-derivative, at (p, x); t and u are not limited.
template <Surface S>
inline double evaluate(const double* C, double p0, double x0, double d1, double d2, double p,
                       double x) {
    const double t = (p - p0) / d1, u = (x - x0) / d2;
    if constexpr (S == Surface::Value)
        return surfaceValue(C, t, u);
    else if constexpr (S == Surface::Dx)
        return surfaceDu(C, t, u) / d2;
    else
        return surfaceDt(C, t, u) / d1;
}

// A cell's sixteen node values, their coordinates (by stencil slot, see
// kSlot) and the corner derivatives of the surface through them.
struct Stencil {
    double V[kSlots], P[kSlots], X[kSlots];
    double Fp[kCorners], Fx[kCorners], Fpx[kCorners];
};

// The surface of a cell: its coefficients over the cell with origin (p0, x0)
// and sides d1 in p and d2 in x.
struct Patch {
    double C[kSlots];
    double p0, x0, d1, d2;
};

inline Patch patchOf(const Stencil& s) {
    Patch out;
    out.p0 = s.P[0];
    out.x0 = s.X[0];
    out.d1 = s.P[1] - s.P[0];
    out.d2 = s.X[3] - s.X[0];
    coefficients(s.V, s.Fp, s.Fx, s.Fpx, out.d1, out.d2, out.C);
    return out;
}

template <Surface S>
inline double evaluate(const Patch& c, double p, double x) {
    return evaluate<S>(c.C, c.p0, c.x0, c.d1, c.d2, p, x);
}

// ---------------------------------------------------------------------------
// Corner derivatives

// One replaced corner derivative, in terms of stencil slots:
//   Dp:  Fp[corner]  = D(a, b)
//   Dx:  Fx[corner]  = E(a, b)
//   Dpx: Fpx[corner] = (E(a, b) - E(c, d)) / (P[e] - P[f])
struct Rule {
    enum Kind : unsigned char { Dp, Dx, Dpx };
    Kind kind;
    unsigned char corner, a, b, c, d, e, f;
};

constexpr unsigned char slotIndex(int s) { return static_cast<unsigned char>(s); }
constexpr Rule dp(int j, int a, int b) {
    return {Rule::Dp, slotIndex(j), slotIndex(a), slotIndex(b), 0, 0, 0, 0};
}
constexpr Rule dx(int j, int a, int b) {
    return {Rule::Dx, slotIndex(j), slotIndex(a), slotIndex(b), 0, 0, 0, 0};
}
constexpr Rule dpx(int j, int a, int b, int c, int d, int e, int f) {
    return {Rule::Dpx,    slotIndex(j), slotIndex(a), slotIndex(b), slotIndex(c),
            slotIndex(d), slotIndex(e), slotIndex(f)};
}

using Rules = std::span<const Rule>;

inline void applyRules(Rules rules, const double* V, const double* P, const double* X, double* Fp,
                       double* Fx, double* Fpx) {
    auto D = [&](int i, int j) { return (V[i] - V[j]) / (P[i] - P[j]); };
    auto E = [&](int i, int j) { return (V[i] - V[j]) / (X[i] - X[j]); };
    for (const Rule& r : rules) {
        switch (r.kind) {
            case Rule::Dp: Fp[r.corner] = D(r.a, r.b); break;
            case Rule::Dx: Fx[r.corner] = E(r.a, r.b); break;
            case Rule::Dpx: Fpx[r.corner] = (E(r.a, r.b) - E(r.c, r.d)) / (P[r.e] - P[r.f]); break;
        }
    }
}

// One-sided replacements along one side of the cell. They serve the table
// borders and the general grid's seam and saturation-line rules alike.
//
// Pressure forward at the lower row (no row r - 1): corners 0 and 3.
inline constexpr Rule kForwardPressureAtLowerRow[] = {
    dp(0, 1, 0), dp(3, 2, 3), dpx(0, 2, 5, 3, 6, 1, 0), dpx(3, 13, 1, 14, 0, 2, 3)};
// Pressure backward at the upper row (no row r + 2): corners 1 and 2.
inline constexpr Rule kBackwardPressureAtUpperRow[] = {
    dp(1, 1, 0), dp(2, 2, 3), dpx(1, 2, 5, 3, 6, 1, 0), dpx(2, 13, 1, 14, 0, 2, 3)};
// Quality forward at the left column, between columns c and c + 1.
inline constexpr Rule kForwardQualityAtLeftColumn[] = {
    dx(0, 3, 0), dx(1, 2, 1), dpx(0, 2, 1, 11, 9, 1, 9), dpx(1, 10, 8, 3, 0, 8, 0)};
// Quality backward at the right column, between columns c and c + 1.
inline constexpr Rule kBackwardQualityAtRightColumn[] = {
    dx(2, 2, 1), dx(3, 3, 0), dpx(2, 10, 8, 3, 0, 10, 3), dpx(3, 2, 1, 11, 9, 2, 11)};
// Quality backward at the left column, between columns c - 1 and c.
inline constexpr Rule kBackwardQualityAtLeftColumn[] = {
    dx(0, 0, 6), dx(1, 1, 5), dpx(0, 1, 5, 9, 7, 1, 9), dpx(1, 8, 4, 0, 6, 8, 0)};
// Quality forward at the right column, between columns c + 1 and c + 2.
inline constexpr Rule kForwardQualityAtRightColumn[] = {
    dx(2, 13, 2), dx(3, 14, 3), dpx(2, 12, 10, 14, 3, 10, 3), dpx(3, 13, 2, 15, 11, 2, 11)};

// The corner cells of a table are one-sided in both directions; the cross
// derivative at the corner node itself is then a one-step difference of
// one-step differences.
inline constexpr Rule kLowerLeftCell[] = {
    dp(0, 1, 0), dp(3, 2, 3), dx(0, 3, 0), dx(1, 2, 1),
    dpx(0, 2, 1, 3, 0, 1, 0), dpx(1, 10, 8, 3, 0, 8, 0), dpx(3, 13, 1, 14, 0, 2, 3)};
inline constexpr Rule kLowerRightCell[] = {
    dp(0, 1, 0), dp(3, 2, 3), dx(3, 3, 0), dx(2, 2, 1),
    dpx(0, 2, 5, 3, 6, 1, 0), dpx(3, 2, 1, 3, 0, 2, 3), dpx(2, 10, 8, 3, 0, 10, 3)};
inline constexpr Rule kUpperLeftCell[] = {
    dx(0, 3, 0), dx(1, 2, 1), dp(1, 1, 0), dp(2, 2, 3),
    dpx(0, 2, 1, 11, 9, 1, 9), dpx(1, 2, 1, 3, 0, 1, 0), dpx(2, 13, 1, 14, 0, 2, 3)};
inline constexpr Rule kUpperRightCell[] = {
    dp(1, 1, 0), dp(2, 2, 3), dx(3, 3, 0), dx(2, 2, 1),
    dpx(3, 2, 1, 11, 9, 1, 9), dpx(1, 2, 5, 3, 6, 1, 0), dpx(2, 2, 1, 3, 0, 2, 3)};

// Position of a cell's first line in a table of `count` lines.
enum Side : int { kLowSide = 0, kInnerSide = 1, kHighSide = 2 };
constexpr Side sideOf(int first, int count) {
    return first <= 0 ? kLowSide : first >= count - 2 ? kHighSide : kInnerSide;
}

// Border replacements by [row side][column side]; an inner cell has none.
inline constexpr Rules kBorderRules[3][3] = {
    {kLowerLeftCell, kForwardPressureAtLowerRow, kLowerRightCell},
    {kForwardQualityAtLeftColumn, Rules{}, kBackwardQualityAtRightColumn},
    {kUpperLeftCell, kBackwardPressureAtUpperRow, kUpperRightCell},
};

// ---------------------------------------------------------------------------
// The corner derivatives of a cell as formulas over its stencil slots

// Fp, Fx and Fpx at corners 0 to 3; formula kind * kCorners + corner.
inline constexpr int kFormulas = 3 * kCorners;

struct Formulas {
    Rule f[kFormulas];

    constexpr Formulas with(Rules rules) const {
        Formulas out = *this;
        for (const Rule& r : rules) out.f[r.kind * kCorners + r.corner] = r;
        return out;
    }
};

// Central differences about the cell's nodes in both directions: pressure
// differences across the neighbouring rows, quality differences across the
// neighbouring columns, the cross derivative as the pressure difference of
// quality differences.
inline constexpr Formulas kCentralFormulas{{
    dp(0, 1, 9), dp(1, 8, 0), dp(2, 10, 3), dp(3, 2, 11),
    dx(0, 3, 6), dx(1, 2, 5), dx(2, 13, 1), dx(3, 14, 0),
    dpx(0, 2, 5, 11, 7, 1, 9), dpx(1, 10, 4, 3, 6, 8, 0),
    dpx(2, 12, 8, 14, 0, 10, 3), dpx(3, 13, 1, 15, 9, 2, 11)}};

// The formulas of a cell by the position of its rows and of its columns:
// a low side has no line before the cell, a high side none after it.
inline constexpr auto kSideFormulas = [] {
    struct Table {
        Formulas f[3][3];
    } t{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t.f[i][j] = kCentralFormulas.with(kBorderRules[i][j]);
    return t;
}();

inline const Formulas& sideFormulas(Side rows, Side columns) {
    return kSideFormulas.f[rows][columns];
}

// Corner derivatives from the stencil values V by the formulas F.
inline void evaluateFormulas(const Formulas& F, const double* V, const double* P, const double* X,
                             double* Fp, double* Fx, double* Fpx) {
    applyRules(Rules{F.f}, V, P, X, Fp, Fx, Fpx);
}

// ---------------------------------------------------------------------------
// The surface as weights on the stencil nodes
//
// Every step from the sixteen node values to the surface at a point is
// linear in the values. The corner derivatives are moreover products of one
// rule along the rows and one along the columns (the cross derivative is the
// pressure rule applied to the quality rule), so the surface is the product
// of two one-dimensional cubics: its weight of the node on stencil row i and
// column j is a[i] b[j], with a the weights of the four rows in the cubic
// along p and b those of the four columns along x. For one cell and point
// they are the same for every property of a node; a record forms them once
// and takes each property as a dot product over the nodes.

// The rule along one direction: the slope at the cell's first line is
// central unless the line before it is out of reach (kLowSide), the slope
// at its second line central unless the line after it is (kHighSide);
// kOwnLines takes both between the cell's own two lines.
inline constexpr Side kOwnLines = Side(3);

constexpr bool centralAtFirst(Side side) { return side == kInnerSide || side == kHighSide; }
constexpr bool centralAtSecond(Side side) { return side == kInnerSide || side == kLowSide; }

// Adds the weights of a slope times the cell's side d, taken with weight h:
// the central difference over the lines lo and hi, or (one-sided) the
// difference of the cell's own lines.
inline void addSlope(const double* z, double d, double h, bool central, int lo, int hi,
                     double* w) {
    if (central) {
        const double q = h * d / (z[hi] - z[lo]);
        w[hi] += q;
        w[lo] -= q;
    } else {
        w[kSecond] += h;
        w[kFirst] -= h;
    }
}

// Weights of the four stencil lines (coordinates z) in the cubic Hermite
// interpolant over the cell's lines 1 and 2 with the slopes of `side`, at
// unit coordinate s; with kDerivative, its derivative in the coordinate.
template <bool kDerivative>
inline void lineWeights(const double* z, Side side, double s, double* w) {
    const double d = z[kSecond] - z[kFirst];
    const double s2 = s * s;
    double h00, h10, h01, h11;  // the Hermite basis (or its derivative times d)
    if constexpr (kDerivative) {
        h00 = 6.0 * (s2 - s);
        h10 = 3.0 * s2 - 4.0 * s + 1.0;
        h01 = -h00;
        h11 = 3.0 * s2 - 2.0 * s;
    } else {
        const double s3 = s2 * s;
        h00 = 2.0 * s3 - 3.0 * s2 + 1.0;
        h10 = s3 - 2.0 * s2 + s;
        h01 = 3.0 * s2 - 2.0 * s3;
        h11 = s3 - s2;
    }
    w[kBefore] = 0.0;
    w[kFirst] = h00;
    w[kSecond] = h01;
    w[kAfter] = 0.0;
    addSlope(z, d, h10, centralAtFirst(side), kBefore, kSecond, w);
    addSlope(z, d, h11, centralAtSecond(side), kFirst, kAfter, w);
    if constexpr (kDerivative)
        for (int i = 0; i < kLines; ++i) w[i] /= d;
}

// A cell and point ready for any property: the nodes of the stencil, row by
// row, and their weights in one quantity of the surface, with what the
// weights of another quality in the same cell need (the row weights, the
// column coordinates and rule, the cell's column).
struct NodeWeights {
    const float* node[kSlots];
    double w[kSlots];
    double a[kLines], X[kLines];
    Side columnSide;
    int column;

    // Float k of every node, weighted by w.
    double dot(const double* weights, int k) const {
        double sum = 0.0;
        for (int n = 0; n < kSlots; ++n) sum += weights[n] * static_cast<double>(node[n][k]);
        return sum;
    }
    double dot(int k) const { return dot(w, k); }
};

// The weights of the stencil nodes from those of its rows and columns.
inline void outerProduct(const double* a, const double* b, double* w) {
    using Lanes = double __attribute__((vector_size(2 * sizeof(double))));
    const Lanes low = {b[0], b[1]}, high = {b[2], b[3]};
    for (int i = 0; i < kLines; ++i) {
        const Lanes ai = {a[i], a[i]}, first = ai * low, second = ai * high;
        for (int j = 0; j < 2; ++j) {
            w[kLines * i + j] = first[j];
            w[kLines * i + 2 + j] = second[j];
        }
    }
}

template <Surface S>
inline void columnWeights(const NodeWeights& cell, double x, double* w) {
    double b[kLines];
    const double u = (x - cell.X[kFirst]) / (cell.X[kSecond] - cell.X[kFirst]);
    lineWeights<S == Surface::Dx>(cell.X, cell.columnSide, u, b);
    outerProduct(cell.a, b, w);
}

// The weights of the difference of the surface values at qualities xUp and
// xDown of the same cell: the column weights of the two points subtracted
// first, which is the difference of the two dot products to rounding.
inline void columnDifferenceWeights(const NodeWeights& cell, double xUp, double xDown,
                                    double* w) {
    double up[kLines], down[kLines];
    const double width = cell.X[kSecond] - cell.X[kFirst];
    lineWeights<false>(cell.X, cell.columnSide, (xUp - cell.X[kFirst]) / width, up);
    lineWeights<false>(cell.X, cell.columnSide, (xDown - cell.X[kFirst]) / width, down);
    double b[kLines];
    for (int j = 0; j < kLines; ++j) b[j] = up[j] - down[j];
    outerProduct(cell.a, b, w);
}

// The node weights of quantity S at (p, x) of the cell whose stencil rows
// lie at pressures P and columns at qualities X (four each), with the rules
// of rowSide and columnSide.
template <Surface S>
inline void tensorWeights(const double* P, const double* X, Side rowSide, Side columnSide,
                          double p, double x, NodeWeights& out) {
    const double t = (p - P[kFirst]) / (P[kSecond] - P[kFirst]);
    lineWeights<S == Surface::Dp>(P, rowSide, t, out.a);
    for (int j = 0; j < kLines; ++j) out.X[j] = X[j];
    out.columnSide = columnSide;
    columnWeights<S>(out, x, out.w);
}

// ---------------------------------------------------------------------------
// Filling the stencil from a table

// What a slot outside the table holds. The library copies the nearest node;
// tests poison them with NaN to show that no result depends on them.
struct CopyNearestNode {
    static constexpr bool kPoison = false;
};
struct PoisonOutsideNodes {
    static constexpr bool kPoison = true;
};

inline constexpr double kPoisonValue = std::numeric_limits<double>::quiet_NaN();

// The table lines first - 1 .. first + 2 of a stencil, clamped into a table
// of `count` lines; `inside` tells which exist.
struct StencilLines {
    int index[kLines];
    bool inside[kLines];
};

constexpr StencilLines stencilLines(int first, int count) {
    StencilLines s{};
    for (int i = 0; i < kLines; ++i) {
        const int line = first + i - kFirst;
        s.inside[i] = line >= 0 && line < count;
        s.index[i] = std::clamp(line, 0, count - 1);
    }
    return s;
}

// A cell index inside a table of `count` lines (the cell's second line must exist).
constexpr int clampCell(int first, int count) { return std::clamp(first, 0, count - 2); }

template <class Fill>
constexpr double slotValue(bool inside, double v) {
    if constexpr (Fill::kPoison) return inside ? v : kPoisonValue;
    return v;
}

// V from float k of each slot's node.
template <class Fill, class T, int NP, int NX, int NK>
inline void fillValues(const T (&table)[NP][NX][NK], int k, const StencilLines& rows,
                       const StencilLines& cols, double* V) {
    for (int i = 0; i < kLines; ++i) {
        const auto& row = table[rows.index[i]];
        for (int j = 0; j < kLines; ++j)
            V[kSlot[i][j]] = slotValue<Fill>(rows.inside[i] && cols.inside[j],
                                             static_cast<double>(row[cols.index[j]][k]));
    }
}

// The table lines of the stencil of a cell whose first line is `first`
// (clamped, clampCell) in a table of `count` lines, as stencilLines gives
// them: only the first and the last can fall outside.
struct NodeLines {
    int index[kLines];
};

constexpr NodeLines nodeLines(int first, int count) {
    const int last = count - 1;
    return {{first > 0 ? first - 1 : 0, first, first + 1, first + 2 < last ? first + 2 : last}};
}

// The nodes of the stencil, row by row, and the pressures of its rows and
// qualities of its columns (from the cell's column and row).
template <int NP, int NX, int NK>
inline void fillNodeLines(const float (&table)[NP][NX][NK], const NodeLines& rows,
                          const NodeLines& cols, const float** node, double* P, double* X) {
    for (int i = 0; i < kLines; ++i) {
        const auto& row = table[rows.index[i]];
        for (int j = 0; j < kLines; ++j) node[kLines * i + j] = row[cols.index[j]];
        P[i] = static_cast<double>(node[kLines * i + kFirst][0]);
    }
    for (int j = 0; j < kLines; ++j) X[j] = static_cast<double>(node[kLines * kFirst + j][1]);
}

// The coordinates of each slot from its own node (floats 0 and 1).
template <class Fill, class T, int NP, int NX, int NK>
inline void fillNodeCoordinates(const T (&table)[NP][NX][NK], int r, int c, Stencil& s) {
    double* P = s.P;
    double* X = s.X;
    r = clampCell(r, NP);
    c = clampCell(c, NX);
    const StencilLines rows = stencilLines(r, NP), cols = stencilLines(c, NX);
    for (int i = 0; i < kLines; ++i)
        for (int j = 0; j < kLines; ++j) {
            const auto& node = table[rows.index[i]][cols.index[j]];
            const bool inside = rows.inside[i] && cols.inside[j];
            P[kSlot[i][j]] = slotValue<Fill>(inside, static_cast<double>(node[0]));
            X[kSlot[i][j]] = slotValue<Fill>(inside, static_cast<double>(node[1]));
        }
}

// Values, generic derivatives and border rules of a grid whose stencil
// coordinates s.P and s.X are given (the saturation and concentration grids).
template <class Fill = CopyNearestNode, class T, int NP, int NX, int NK>
inline void cornerDerivatives(const T (&table)[NP][NX][NK], int k, int r, int c, Stencil& s) {
    r = clampCell(r, NP);
    c = clampCell(c, NX);
    fillValues<Fill>(table, k, stencilLines(r, NP), stencilLines(c, NX), s.V);
    evaluateFormulas(sideFormulas(sideOf(r, NP), sideOf(c, NX)), s.V, s.P, s.X, s.Fp, s.Fx, s.Fpx);
}

// The node weights of quantity S at (p, x) in the cell (r, c) of a grid
// with the border rules only.
template <Surface S, int NP, int NX, int NK>
inline void satStyleWeights(const float (&table)[NP][NX][NK], int r, int c, double p, double x,
                            NodeWeights& out) {
    r = clampCell(r, NP);
    c = clampCell(c, NX);
    double P[kLines], X[kLines];
    fillNodeLines(table, nodeLines(r, NP), nodeLines(c, NX), out.node, P, X);
    out.column = c;
    tensorWeights<S>(P, X, sideOf(r, NP), sideOf(c, NX), p, x, out);
}

// A cell of the bicubic saturation-grid lookup: its first row and column.
struct StencilCell {
    int r, c;
};

// Cell of the single-property saturation-grid lookup. Any p and x give a
// cell inside the table: a p that is not a number goes to the last row, an
// x that is not a number to column 0.
template <class Fluid>
inline StencilCell satBicubicCell(double p, double x) {
    using F = Fluid;
    constexpr int kLastRow = F::NPSAT - 2, kLastColumn = F::NXSAT - 2;
    StencilCell cell;
    if (p < F::PLSAT)
        cell.r = 0;
    else if (!(p < F::PUSAT / F::PINCSAT))  // the last cell, above the table, or NaN
        cell.r = kLastRow;
    else
        cell.r = std::min(kLastRow, static_cast<int>(std::log(p / F::PLSAT) / F::logPsat));
    if (!(x >= F::XLSAT))  // below the table, or NaN
        cell.c = 0;
    else if (x >= F::XUSAT - F::XINCSAT)
        cell.c = kLastColumn;
    else
        cell.c = std::min(kLastColumn, static_cast<int>((x - F::XLSAT) / F::XINCSAT));
    return cell;
}

// The stencil of the cell (r, c) of a saturation-shaped table (SAT or CON):
// coordinates and values from the table's own nodes, derivatives.
template <class Fill = CopyNearestNode, class T, int NP, int NX, int NK>
inline Stencil satStyleStencil(const T (&table)[NP][NX][NK], int k, StencilCell cell) {
    Stencil s;
    fillNodeCoordinates<Fill>(table, cell.r, cell.c, s);
    cornerDerivatives<Fill>(table, k, cell.r, cell.c, s);
    return s;
}

// The single-property lookup of a saturation-shaped table: the stencil of
// the cell of (p, x).
template <class Fluid, class Fill = CopyNearestNode, class T, int NP, int NX, int NK>
inline Stencil satStyleStencilAt(const T (&table)[NP][NX][NK], int k, double p, double x) {
    return satStyleStencil<Fill>(table, k, satBicubicCell<Fluid>(p, x));
}

}  // namespace RefrigerantProperties::grid::bicubic
