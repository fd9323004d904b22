// Bilinear evaluation on the general grid, and the typed pieces of a cell
// shared by every grid: the four corner values of a property, the frame of
// node coordinates, the fractions of a point within the cell.
//
// How to use:
// - Single property: genValue<Fluid>(k, p, x, bilinearMode), with the mode
//   read once by the public operation (bilinearSwitch()).
// - Record (bilinear): genCell once; cellFrame and cellFractions once; per
//   property cornersOf + bilinear; then genRecordCode on the same cell. The
//   bicubic record takes the cell from genCell as well.
// - k is a float index of a GEN node, 0 <= k < NGEN_PROPS (callers pass
//   constants). Every p and x (NaN, infinities, huge, denormal) gives a cell
//   inside the table; NaN lands in row/column 0.
#pragma once

#include "grid/general_bicubic.hpp"
#include "grid/general_cell.hpp"

namespace RefrigerantProperties::grid {

// Property k at the corners of a cell (r, c): south-west (r, c), south-east
// (r, c + 1), north-west (r + 1, c), north-east (r + 1, c + 1).
struct Corners {
    double sw, se, nw, ne;
};

// The node coordinates of a cell: the pressures of its two rows and the
// stored quality of its west column.
struct CellFrame {
    double pSouth, pNorth, xWest;
};

// Where a point lies in its cell, 0 .. 1 inside it in each direction.
struct Fractions {
    double fx, fp;
};

template <class Table>
inline Corners cornersOf(const Table& table, int k, int r, int c) {
    return {table[r][c][k], table[r][c + 1][k], table[r + 1][c][k], table[r + 1][c + 1][k]};
}

template <class Table>
inline CellFrame cellFrame(const Table& table, int r, int c) {
    return {table[r][c][0], table[r + 1][c][0], table[r][c][1]};
}

// The record fractions: from the stored coordinates of the cell's nodes.
inline Fractions cellFractions(const CellFrame& f, double p, double x, double xre) {
    return {(x - f.xWest) * xre, (p - f.pSouth) / (f.pNorth - f.pSouth)};
}

// The bilinear formula, terms added SW, SE, NW, NE. The corner weights are
// formed first, so that a record evaluating many properties in one cell
// computes them once; the products are therefore grouped
// SW * ((1 - fp)(1 - fx)) rather than (SW (1 - fp))(1 - fx), which agrees to
// rounding and still returns a corner value exactly at a node.
inline double bilinear(const Corners& v, Fractions f) {
    const double fx = f.fx, fp = f.fp;
    const double wsw = (1 - fp) * (1 - fx), wse = (1 - fp) * fx;
    const double wnw = (1 - fx) * fp, wne = fx * fp;
    return v.sw * wsw + v.se * wse + v.nw * wnw + v.ne * wne;
}

// The single-property cell of property k: its corner values, the pressures
// of its rows and the quality of its west column in whole hundredths (from
// the column geometry, see ColumnHundredths). Read from two node pointers,
// which compiles to fewer address computations than cornersOf.
struct PointCell {
    Corners v;
    double pSouth, pNorth, xWestHundredths;
};

template <class Fluid>
inline PointCell genPointCell(int k, const GenCell& cell) {
    constexpr int kNext = Fluid::NGEN_PROPS;  // floats from a node to its east neighbour
    const float* sw = Fluid::GEN[cell.ip][cell.ix];
    const float* nw = Fluid::GEN[cell.ip + 1][cell.ix];
    return {{sw[k], sw[kNext + k], nw[k], nw[kNext + k]},
            sw[0],
            nw[0],
            kColumnHundredths<Fluid>.v[cell.ix]};
}

// The fractions of the single-property path: x in hundredths, so that a
// decimal quality lands exactly on its column.
inline double pointFractionP(const PointCell& c, double p) {
    return (p - c.pSouth) / (c.pNorth - c.pSouth);
}
inline double pointFractionX(const PointCell& c, double x, double xre) {
    return (kHundred * x - c.xWestHundredths) * xre * kHundredth;
}

using bicubic::Surface;

// Property k (or its x- or p-derivative) of the bicubic surface of the cell
// chosen by the bicubic locator, at p and x unclamped. Kept out of line: it
// is the slow path and would only bloat the bilinear callers.
template <class Fluid, Surface S>
[[gnu::noinline]] double genBicubic(int k, double p, double x) {
    bicubic::NodeWeights w;
    bicubic::genPointWeights<Fluid, S>(p, x, w);
    return w.dot(k);
}

// Bilinear property k at (p, x) in general row `row`, which must be
// genRow(p): genValue without locating the row again.
template <class Fluid>
double genBilinearValueInRow(int k, double p, double x, int row) {
    const GenCell cell = genCellInRow<Fluid>(row, x);
    const PointCell c = genPointCell<Fluid>(k, cell);
    return bilinear(c.v, {pointFractionX(c, x, cell.xre), pointFractionP(c, p)});
}

// Property k of the general grid at (p, x).
template <class Fluid>
double genValue(int k, double p, double x, bool bilinearMode) {
    if (!bilinearMode) return genBicubic<Fluid, Surface::Value>(k, p, x);
    return genBilinearValueInRow<Fluid>(k, p, x, genRow<Fluid>(p));
}

}  // namespace RefrigerantProperties::grid
