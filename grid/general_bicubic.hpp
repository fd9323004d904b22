// Bicubic stencils and corner derivatives on the general grid.
//
// The general grid uses the stencil, difference formulas and border rules
// of the saturation grids (bicubic.hpp). Lines cross it where the tabulated
// fields are not smooth: the pressure seam at PSEUDO (row N_SUB_LOW), where
// the row spacing and the meaning of the quality change; the saturation
// lines x = 0 and x = 1, where several properties change slope abruptly;
// and the first extension column (x = XUGEN), where the column spacing
// grows fifty-fold. No stencil reaches across them: a cell next to a line
// takes the differences at the line's nodes from its own side only, as a
// cell at the border of the table does, for every property.
//
// Two lines cross the columns: above PSEUDO the saturation lines (the
// isobars are flat in x over the two-phase states, which narrow towards the
// critical point), and from half the critical pressure up the critical
// isotherm, where the conductivity peaks at single nodes. A cell whose
// stencil holds nodes on both sides of one takes all its differences
// between its own four nodes, which makes its surface the bilinear one.
//
// How to use: single property, genStencilAt (then patchOf and evaluate at p
// and x unclamped), or genWeights and a dot product per property. Records:
// genWeights once on the cell of genCell, then NodeWeights::dot(k) per
// property; the two agree to rounding.
#pragma once

#include <algorithm>

#include "grid/bicubic.hpp"
#include "grid/cell_bits.hpp"
#include "grid/general_cell.hpp"

namespace RefrigerantProperties::grid::bicubic {

// Where the seam and the saturation lines lie in the grid.
template <class Fluid>
struct GenLines {
    static constexpr int kSeamRow = Fluid::N_SUB_LOW;
    // Columns of x = 0 and x = 1, as the locator finds them.
    static constexpr int kLiquidColumn = normalColumnOfHundredths<Fluid>(0.0);
    static constexpr int kVapourColumn = normalColumnOfHundredths<Fluid>(100.0);
    // The column of x = XUGEN, where the wide extension columns begin, and
    // that of x = XLGEN when there are extension columns below it.
    static constexpr int kUpperExtensionColumn = Fluid::NX_SUB_EXTEND + Fluid::NX_NORMAL;
    static constexpr int kLowerExtensionColumn = Fluid::NX_SUB_EXTEND > 0 ? Fluid::NX_SUB_EXTEND : -1;
};

static_assert(GenLines<R717>::kLiquidColumn == 136 && GenLines<R717>::kVapourColumn == 186);

// The side of a general-grid cell's rows: the cell above the seam starts
// there, the cell below it ends there.
template <class Fluid>
constexpr Side genRowSide(int r) {
    using L = GenLines<Fluid>;
    if (r == L::kSeamRow) return kLowSide;
    if (r == L::kSeamRow - 1) return kHighSide;
    return sideOf(r, Fluid::NPGEN);
}

// The side of its columns: the cells on either side of a line column start
// or end on it.
template <class Fluid>
constexpr Side genColumnSide(int c) {
    using L = GenLines<Fluid>;
    for (const int line : {L::kLowerExtensionColumn, L::kLiquidColumn, L::kVapourColumn,
                           L::kUpperExtensionColumn}) {
        if (c == line) return kLowSide;
        if (c == line - 1) return kHighSide;
    }
    return sideOf(c, Fluid::NXGEN);
}

// Differences between the cell's own nodes only.
inline constexpr Rule kOwnNodesOnly[] = {
    dp(0, 1, 0), dp(1, 1, 0), dp(2, 2, 3), dp(3, 2, 3),
    dx(0, 3, 0), dx(1, 2, 1), dx(2, 2, 1), dx(3, 3, 0),
    dpx(0, 2, 1, 3, 0, 1, 0), dpx(1, 2, 1, 3, 0, 1, 0),
    dpx(2, 2, 1, 3, 0, 2, 3), dpx(3, 2, 1, 3, 0, 2, 3)};
inline constexpr Formulas kOwnNodeFormulas = kCentralFormulas.with(kOwnNodesOnly);

// A two-phase node above PSEUDO: its isobar is flat in x towards a neighbour.
template <class T, int NP, int NX, int NK>
inline bool flatNode(const T (&table)[NP][NX][NK], int i, int j) {
    const T t = table[i][j][genIndex::T];
    return (j > 0 && table[i][j - 1][genIndex::T] == t) ||
           (j + 1 < NX && table[i][j + 1][genIndex::T] == t);
}

// True when the stencil of the cell (r, c) holds nodes on both sides of a
// line that crosses the columns (rows from firstRow on), side(i, j)
// telling for each node which.
template <int NP, int NX, class Side>
inline bool stencilStraddles(int firstRow, int r, int c, Side side) {
    const int i0 = std::max(r - 1, firstRow), i1 = std::min(r + 2, NP - 1);
    const int j0 = std::max(c - 1, 0), j1 = std::min(c + 2, NX - 1);
    const bool first = side(i0, j0);
    for (int i = i0; i <= i1; ++i)
        for (int j = j0; j <= j1; ++j)
            if (side(i, j) != first) return true;
    return false;
}

// Above PSEUDO: a saturation line crosses the stencil of a cell at or above
// the seam.
template <class Fluid, class T, int NP, int NX, int NK>
inline bool meetsCrossingLine(const T (&table)[NP][NX][NK], int r, int c) {
    constexpr int seam = GenLines<Fluid>::kSeamRow;
    if (r < seam) return false;
    return stencilStraddles<NP, NX>(seam, r, c, [&](int i, int j) { return flatNode(table, i, j); });
}

// The critical isotherm, along which the conductivity's critical
// enhancement peaks sharply between or at nodes, from half the critical
// pressure up: a stencil across it would spread a node's peak over its
// neighbours' cells.
template <class Fluid>
inline constexpr double kCriticalRidgePressure = 0.5 * Fluid::PC;

template <class Fluid, class T, int NP, int NX, int NK>
inline bool meetsCriticalIsotherm(const T (&table)[NP][NX][NK], int r, int c) {
    if (!(table[std::min(r + 2, NP - 1)][c][0] >= kCriticalRidgePressure<Fluid>)) return false;
    return stencilStraddles<NP, NX>(0, r, c, [&](int i, int j) {
        return table[i][j][genIndex::T] > Fluid::TC;
    });
}

// The rules of a cell along its rows and along its columns.
struct CellSides {
    Side rows, columns;
};

// A line crosses the stencil of the cell (r, c) of a GEN-shaped table.
template <class Fluid, class T, int NP, int NX, int NK>
inline bool ownNodesOnly(const T (&table)[NP][NX][NK], int r, int c) {
    return meetsCrossingLine<Fluid>(table, r, c) || meetsCriticalIsotherm<Fluid>(table, r, c);
}

template <class Fluid, class T, int NP, int NX, int NK>
inline CellSides genSides(const T (&table)[NP][NX][NK], int r, int c) {
    if (ownNodesOnly<Fluid>(table, r, c)) return {kOwnLines, kOwnLines};
    return {genRowSide<Fluid>(r), genColumnSide<Fluid>(c)};
}

// ownNodesOnly of Fluid::GEN's cell (r, c), both clamped (clampCell). Below
// the seam and half the critical pressure no line crosses the columns,
// which one node tells; above, where the test reads up to 32 stencil
// nodes, the cells it finds are kept from the first use on.
template <class Fluid>
[[gnu::noinline]] bool ownNodesOnlyKept(int r, int c) {
    static const CellBits<Fluid::NPGEN - 1, Fluid::NXGEN - 1> cells(
        [](int i, int j) { return ownNodesOnly<Fluid>(Fluid::GEN, i, j); });
    return cells(r, c);
}

template <class Fluid>
inline bool ownNodesOnlyCell(int r, int c) {
    if (r < GenLines<Fluid>::kSeamRow &&
        !(Fluid::GEN[std::min(r + 2, Fluid::NPGEN - 1)][c][0] >= kCriticalRidgePressure<Fluid>))
        return false;
    return ownNodesOnlyKept<Fluid>(r, c);
}

// genSides of Fluid::GEN's cell (r, c), both clamped (clampCell).
template <class Fluid>
inline CellSides genSides(int r, int c) {
    if (ownNodesOnlyCell<Fluid>(r, c)) return {kOwnLines, kOwnLines};
    return {genRowSide<Fluid>(r), genColumnSide<Fluid>(c)};
}

template <class Fluid, class T, int NP, int NX, int NK>
inline const Formulas& genFormulas(const T (&table)[NP][NX][NK], int r, int c) {
    const CellSides sides = genSides<Fluid>(table, r, c);
    if (sides.rows == kOwnLines) return kOwnNodeFormulas;
    return sideFormulas(sides.rows, sides.columns);
}

// Coordinates by line: the pressure of a stencil row from column c, the
// quality of a stencil column from row r.
template <class Fill, class T, int NP, int NX, int NK>
inline void fillLineCoordinates(const T (&table)[NP][NX][NK], const StencilLines& rows,
                                const StencilLines& cols, int r, int c, Stencil& s) {
    double* P = s.P;
    double* X = s.X;
    for (int i = 0; i < kLines; ++i) {
        const double pi = slotValue<Fill>(rows.inside[i], static_cast<double>(table[rows.index[i]][c][0]));
        for (int j = 0; j < kLines; ++j) P[kSlot[i][j]] = pi;
    }
    for (int j = 0; j < kLines; ++j) {
        const double xj = slotValue<Fill>(cols.inside[j], static_cast<double>(table[r][cols.index[j]][1]));
        for (int i = 0; i < kLines; ++i) X[kSlot[i][j]] = xj;
    }
}

// The slot coordinates of the stencil of the GEN-shaped table's cell (r, c);
// the values and derivatives are left unset.
template <class Fluid, class Fill = CopyNearestNode, class T, int NP, int NX, int NK>
inline void genStencilCoordinates(const T (&table)[NP][NX][NK], int r, int c, Stencil& s) {
    static_assert(NP == Fluid::NPGEN && NX == Fluid::NXGEN);
    r = clampCell(r, NP);
    c = clampCell(c, NX);
    fillLineCoordinates<Fill>(table, stencilLines(r, NP), stencilLines(c, NX), r, c, s);
}

// Stencil, coordinates and corner derivatives of GEN-shaped table property k
// for the cell (r, c).
template <class Fluid, class Fill = CopyNearestNode, class T, int NP, int NX, int NK>
inline Stencil genStencil(const T (&table)[NP][NX][NK], int k, int r, int c) {
    static_assert(NP == Fluid::NPGEN && NX == Fluid::NXGEN);
    r = clampCell(r, NP);
    c = clampCell(c, NX);
    const StencilLines rows = stencilLines(r, NP), cols = stencilLines(c, NX);
    Stencil s;
    fillLineCoordinates<Fill>(table, rows, cols, r, c, s);
    fillValues<Fill>(table, k, rows, cols, s.V);
    evaluateFormulas(genFormulas<Fluid>(table, r, c), s.V, s.P, s.X, s.Fp, s.Fx, s.Fpx);
    return s;
}

// The single-property lookup: the stencil of property k in the cell of (p, x).
template <class Fluid, class Fill = CopyNearestNode, class T, int NP, int NX, int NK>
inline Stencil genStencilAt(const T (&table)[NP][NX][NK], int k, double p, double x) {
    const GenCell cell = genCell<Fluid>(p, x);
    return genStencil<Fluid, Fill>(table, k, cell.ip, cell.ix);
}

// The node weights of quantity S of the surface at (p, x) in the cell (r, c).
template <class Fluid, Surface S>
inline void genWeights(double p, double x, int r, int c, NodeWeights& out) {
    constexpr int NP = Fluid::NPGEN, NX = Fluid::NXGEN;
    r = clampCell(r, NP);
    c = clampCell(c, NX);
    double P[kLines], X[kLines];
    fillNodeLines(Fluid::GEN, nodeLines(r, NP), nodeLines(c, NX), out.node, P, X);
    const CellSides sides = genSides<Fluid>(r, c);
    out.column = c;
    tensorWeights<S>(P, X, sides.rows, sides.columns, p, x, out);
}

// The cell (r, c), both clamped, beside the cell of `beside` in its row:
// the line that enters its stencil (the one of `beside` in the slot next to
// it stays), its column qualities and column rule. It shares the row
// weights of `beside` unless it is not next to it or a line rule sets one
// of the two apart; then nothing else is formed.
struct Neighbour {
    bool sharesRows;
    int shift, entering;
    NodeLines rows, cols;
    double X[kLines];
    Side columnSide;
};

template <class Fluid>
inline Neighbour neighbourOf(const NodeWeights& beside, int r, int c) {
    Neighbour n{};
    n.shift = c - beside.column;
    const bool own = ownNodesOnlyCell<Fluid>(r, c);
    n.sharesRows =
        (n.shift == 1 || n.shift == -1) && own == ownNodesOnlyCell<Fluid>(r, beside.column);
    if (!n.sharesRows) return n;
    n.entering = n.shift > 0 ? kAfter : kBefore;
    n.rows = nodeLines(r, Fluid::NPGEN);
    n.cols = nodeLines(c, Fluid::NXGEN);
    for (int j = 0; j < kLines; ++j)
        if (j != n.entering) n.X[j] = beside.X[j + n.shift];
    n.X[n.entering] = static_cast<double>(Fluid::GEN[r][n.cols.index[n.entering]][1]);
    n.columnSide = own ? kOwnLines : genColumnSide<Fluid>(c);
    return n;
}

// The node of stencil row i on the line that enters the neighbour's stencil.
template <class Fluid>
inline const float* enteringNode(const Neighbour& n, int i) {
    return Fluid::GEN[n.rows.index[i]][n.cols.index[n.entering]];
}

// The weights of quantity S at (p, x) in the cell (r, c), given those of the
// cell next to it in the same row, `beside` (formed by genWeights at the
// same p): bit for bit those of genWeights. Where they share the row
// weights, only the new column's nodes and the column weights are formed.
template <class Fluid, Surface S>
inline void genNeighbourWeights(const NodeWeights& beside, double p, double x, int r, int c,
                                NodeWeights& out) {
    r = clampCell(r, Fluid::NPGEN);
    c = clampCell(c, Fluid::NXGEN);
    const Neighbour n = neighbourOf<Fluid>(beside, r, c);
    if (!n.sharesRows) {
        genWeights<Fluid, S>(p, x, r, c, out);
        return;
    }
    for (int i = 0; i < kLines; ++i) {
        for (int j = 0; j < kLines; ++j)
            if (j != n.entering) out.node[kLines * i + j] = beside.node[kLines * i + j + n.shift];
        out.node[kLines * i + n.entering] = enteringNode<Fluid>(n, i);
        out.a[i] = beside.a[i];
    }
    for (int j = 0; j < kLines; ++j) out.X[j] = n.X[j];
    out.columnSide = n.columnSide;
    out.column = c;
    columnWeights<S>(out, x, out.w);
}

// The nodes of one stencil column and their weights.
struct ColumnWeights {
    const float* node[kLines];
    double w[kLines];
};

// The weights of the difference of the surface values at xUp and xDown of
// the same p when one lies in the cell of `cell` (row r, formed by
// genWeights) and the other in the cell next to it, (r, c): the column
// weights of both points on the five columns their stencils span,
// subtracted first, which is the difference of the two dot products to
// rounding. w gets the weights of the nodes of `cell`, extra the column only
// the other stencil holds. False, with nothing formed, where the two do not
// share their row weights (neighbourOf).
template <class Fluid>
inline bool neighbourDifferenceWeights(const NodeWeights& cell, int r, int c, double xUp,
                                       double xDown, bool upInCell, double* w,
                                       ColumnWeights& extra) {
    const Neighbour n =
        neighbourOf<Fluid>(cell, clampCell(r, Fluid::NPGEN), clampCell(c, Fluid::NXGEN));
    if (!n.sharesRows) return false;
    const double xHere = upInCell ? xUp : xDown, xThere = upInCell ? xDown : xUp;
    double here[kLines], there[kLines];
    lineWeights<false>(cell.X, cell.columnSide,
                       (xHere - cell.X[kFirst]) / (cell.X[kSecond] - cell.X[kFirst]), here);
    lineWeights<false>(n.X, n.columnSide, (xThere - n.X[kFirst]) / (n.X[kSecond] - n.X[kFirst]),
                       there);
    // Column j of `cell` is column j - shift of the other stencil.
    double b[kLines];
    for (int j = 0; j < kLines; ++j) {
        const int k = j - n.shift;
        const double other = k >= 0 && k < kLines ? there[k] : 0.0;
        b[j] = upInCell ? here[j] - other : other - here[j];
    }
    outerProduct(cell.a, b, w);
    const double enteringWeight = upInCell ? -there[n.entering] : there[n.entering];
    for (int i = 0; i < kLines; ++i) {
        extra.node[i] = enteringNode<Fluid>(n, i);
        extra.w[i] = cell.a[i] * enteringWeight;
    }
    return true;
}

// The weights of the single-property lookup's cell of (p, x).
template <class Fluid, Surface S>
inline void genPointWeights(double p, double x, NodeWeights& out) {
    const GenCell cell = genCell<Fluid>(p, x);
    genWeights<Fluid, S>(p, x, cell.ip, cell.ix, out);
}

// Bicubic values along one isobar, as genPointWeights and a dot product
// give them: the row of p is located once, and a quality in the cell of the
// last one shares its nodes and row weights, so only its column weights
// are formed. For searches that evaluate one property at many x.
template <class Fluid>
class IsobarWeights {
public:
    // The weights start value-initialised: the compiler cannot see that no
    // quality maps to kNoCell.
    explicit IsobarWeights(double p) : p_(p), row_(genRow<Fluid>(p)), w_{} { w_.column = kNoCell; }

    int row() const { return row_; }

    double value(int k, double x) {
        const int column = columnOf(x);
        if (column == w_.column) {
            double w[kSlots];
            columnWeights<Surface::Value>(w_, x, w);
            return w_.dot(w, k);
        }
        genWeights<Fluid, Surface::Value>(p_, x, row_, column, w_);
        return w_.dot(k);
    }

    // The value weights of (p, x), as genPointWeights forms them.
    void weightsAt(double x, NodeWeights& out) const {
        const int column = columnOf(x);
        if (column == w_.column) {
            out = w_;
            columnWeights<Surface::Value>(w_, x, out.w);
        } else {
            genWeights<Fluid, Surface::Value>(p_, x, row_, column, out);
        }
    }

private:
    static int columnOf(double x) {
        double xre;
        return clampCell(genColumn<Fluid>(x, xre), Fluid::NXGEN);
    }

    static constexpr int kNoCell = -1;  // no weights formed yet

    double p_;
    int row_;
    NodeWeights w_;
};

}  // namespace RefrigerantProperties::grid::bicubic

namespace RefrigerantProperties::grid {
using bicubic::IsobarWeights;
}  // namespace RefrigerantProperties::grid
