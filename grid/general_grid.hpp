// Cell location on the general grid and bilinear evaluation.
//
// How to use (other subsystems):
// - Single property: FGenPro_PX(k, p, x) reads Use_bilinear and forwards to
//   FGenPro_PX(k, p, x, bilinearMode). A public operation that evaluates
//   several things reads Use_bilinear once and passes the mode to the
//   mode-explicit forms, so one call never mixes the two methods.
// - Record path (bilinear): computeGenIndex once; getGenSWCornerPXValue and
//   computeGenFrac once; per property getGenGridPointValues + bilinear; then
//   computeGenErrorFlag on the same cell. The bicubic record path takes the
//   cell from computeGenIndex as well.
// - k is a float index of a GEN node, 0 <= k < NGEN_PROPS (callers pass
//   constants). Cell indices passed to the record functions must come from
//   computeGenIndex. Every p and x (NaN, infinities, huge, denormal) gives a
//   cell inside the table; NaN lands in row/column 0.
#pragma once

#include "grid/general_bicubic.hpp"
#include "grid/general_cell.hpp"

namespace RefrigerantProperties {
namespace gridcore {

// The corner buffer of a cell (r, c) of any table: elements 0 to 3 property
// k at (r, c), (r, c + 1), (r + 1, c), (r + 1, c + 1); elements 4, 5 and 6
// the pressure and quality of (r, c) and the pressure of (r + 1, c).
template <class Table>
inline void fillCellValues(const Table& table, int k, int r, int c, double* buf) {
    buf[0] = table[r][c][k];
    buf[1] = table[r][c + 1][k];
    buf[2] = table[r + 1][c][k];
    buf[3] = table[r + 1][c + 1][k];
}

template <class Table>
inline void fillCornerCoordinates(const Table& table, int r, int c, double* buf) {
    buf[4] = table[r][c][0];
    buf[5] = table[r][c][1];
    buf[6] = table[r + 1][c][0];
}

// Fills the 7-element corner buffer of property k for the cell (ip, ix),
// with element 5 in hundredths. The single-property hot path: written from
// two node pointers, which compiles to fewer address computations than the
// indexed fillers above.
template <class Fluid>
inline void fillGenBuffer(int k, int ip, int ix, double* buf) {
    constexpr int kNext = Fluid::NGEN_PROPS;  // floats from a node to its east neighbour
    const float* sw = Fluid::GEN[ip][ix];
    const float* nw = Fluid::GEN[ip + 1][ix];
    buf[0] = sw[k];
    buf[1] = sw[kNext + k];
    buf[2] = nw[k];
    buf[3] = nw[kNext + k];
    buf[4] = sw[0];
    buf[5] = kColumnHundredths<Fluid>.v[ix];
    buf[6] = nw[0];
}

// The bilinear formula on buffer elements 0 to 3, terms added SW, SE, NW, NE.
// The corner weights are formed first, so that a record evaluating many
// properties in one cell computes them once; the products are therefore
// grouped SW * ((1 - fp)(1 - fx)) rather than (SW (1 - fp))(1 - fx), which
// agrees to rounding and still returns a corner value exactly at a node.
inline double bilinearFormula(const double* buf, double fx, double fp) {
    const double wsw = (1 - fp) * (1 - fx), wse = (1 - fp) * fx;
    const double wnw = (1 - fx) * fp, wne = fx * fp;
    return buf[0] * wsw + buf[1] * wse + buf[2] * wnw + buf[3] * wne;
}

// Fractions of a buffer filled by fillGenBuffer (element 5 in hundredths).
inline double genFracP(const double* buf, double p) { return (p - buf[4]) / (buf[6] - buf[4]); }
inline double genFracX(const double* buf, double x, double xre) {
    return (kHundred * x - buf[5]) * xre * kHundredth;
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

}  // namespace gridcore

template <class Fluid>
void Refrigerant<Fluid>::getGenSWCornerPXValue(int ip, int ix, double* buf) const {
    gridcore::fillCornerCoordinates(Fluid::GEN, ip, ix, buf);
}

template <class Fluid>
void Refrigerant<Fluid>::computeGenFrac(double* buf, double p, double x, double xre, double& fx,
                                        double& fp) const {
    fp = (p - buf[4]) / (buf[6] - buf[4]);
    fx = (x - buf[5]) * xre;
}

template <class Fluid>
void Refrigerant<Fluid>::getGenGridPointValues(int k, int ip, int ix, double* buf) const {
    gridcore::fillCellValues(Fluid::GEN, k, ip, ix, buf);
}

template <class Fluid>
double Refrigerant<Fluid>::bilinear(double* buf, double fx, double fp) const {
    return gridcore::bilinearFormula(buf, fx, fp);
}

template <class Fluid>
void Refrigerant<Fluid>::FGenIndex_PX(int k, double p, double x, double* buf, double& xre) {
    int ip, ix;
    gridcore::genCell<Fluid>(p, x, ip, ix, xre);
    gridcore::fillGenBuffer<Fluid>(k, ip, ix, buf);
}

template <class Fluid>
double Refrigerant<Fluid>::FGenPro_PX(int k, double p, double x, bool bilinearMode) {
    if (!bilinearMode) return gridcore::genBicubic<Fluid, gridcore::Surface::Value>(k, p, x);
    double buf[7], xre;
    FGenIndex_PX(k, p, x, buf, xre);
    return gridcore::bilinearFormula(buf, gridcore::genFracX(buf, x, xre),
                                     gridcore::genFracP(buf, p));
}

}  // namespace RefrigerantProperties
