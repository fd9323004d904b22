// Bicubic stencils and corner derivatives on the general grid.
//
// The general grid uses the stencil, difference formulas and border rules
// of the saturation grids (bicubic.hpp) and adds two families of rules
// where the tabulated fields are not smooth:
// - the pressure seam at PSEUDO (row N_SUB_LOW), where the row spacing and
//   the meaning of the quality change: cells next to it are split at a
//   pressure 100 Pa below the seam row or take one-sided differences, so no
//   cubic straddles the seam;
// - the saturation lines x = 0 and x = 1, where several properties change
//   slope abruptly: the cell on one side of a line is split at a quality
//   0.0001 off the line and the quality differences at the line are taken
//   on one side only, so the slope change sits in the thin part.
// Rules apply in the order seam, line, border, each to the stencil as the
// previous one left it. The record path and the single-property path treat
// the saturation lines for different property sets (LineRuleSets).
//
// How to use: single property, FGenIndexBicubic_PX (then coefficients and
// an evaluator at p and x unclamped). Records, per property k:
// getGenCornerPXValueBicubic and ComputeGenCornerDerivativeBicubic on the
// cell of computeGenIndex; the coordinates may describe a narrowed cell,
// so take p0 = P[0], x0 = X[0], d1 = P[1] - P[0], d2 = X[3] - X[0].
#pragma once

#include <initializer_list>

#include "grid/bicubic.hpp"
#include "grid/general_cell.hpp"

namespace RefrigerantProperties {
namespace bicubic {

constexpr unsigned propertySet(std::initializer_list<int> ks) {
    unsigned set = 0;
    for (int k : ks) set |= 1u << k;
    return set;
}
constexpr bool inSet(unsigned set, int k) { return k >= 0 && k < 32 && ((set >> k) & 1u) != 0; }

// The properties each saturation-line rule applies to.
struct LineRuleSets {
    unsigned split;        // cells at x = 0 and x = 1 split 0.0001 off the line
    unsigned volumeSplit;  // the cell above x = 0 split 0.0001 into it
    unsigned oneSided;     // no split, one-sided quality differences at the lines
};

inline constexpr LineRuleSets kRecordLineRules{
    propertySet({genIndex::T, genIndex::Cp, genIndex::mu, genIndex::lambda, genIndex::CpCv}),
    propertySet({genIndex::v}), 0u};
inline constexpr LineRuleSets kSinglePropertyLineRules{
    propertySet({genIndex::T}), propertySet({genIndex::v}),
    propertySet({genIndex::Cp, genIndex::mu, genIndex::lambda, genIndex::CpCv, genIndex::c})};

// Where the seam and the saturation lines lie in the grid.
template <class Fluid>
struct GenLines {
    static constexpr int kSeamRow = Fluid::N_SUB_LOW;
    // Cells just below the seam are split here, 100 Pa below PSEUDO.
    static constexpr double kSeamPressure = Fluid::PSEUDO - 100.0;
    // Distance of the split from a saturation line.
    static constexpr double kLineOffset = 0.0001;
    // Columns of x = 0 and x = 1, as the locator finds them.
    static constexpr int kLiquidColumn = gridcore::normalColumnOfHundredths<Fluid>(0.0);
    static constexpr int kVapourColumn = gridcore::normalColumnOfHundredths<Fluid>(100.0);
};

static_assert(GenLines<R717>::kLiquidColumn == 136 && GenLines<R717>::kVapourColumn == 186);

// The general-grid stencil under rearrangement, with its corner derivatives.
// Without values (kValues false) only the coordinates are tracked, which is
// what the record path's coordinate companion needs.
template <bool kValues>
struct GenStencil {
    double* V;
    double* P;
    double* X;
    double* Fp;
    double* Fx;
    double* Fpx;

    // The value at `at` on the straight line through (a0, v0) and (a1, v1).
    static double along(double a0, double v0, double a1, double v1, double at) {
        return v0 + (v1 - v0) * (at - a0) / (a1 - a0);
    }
    void copySlot(int to, int from) {
        if constexpr (kValues) V[to] = V[from];
        P[to] = P[from];
        X[to] = X[from];
    }
    // Row `to` <- row `from` (values and both coordinates).
    void copyRow(int to, int from) {
        for (int j = 0; j < kLines; ++j) copySlot(kSlot[to][j], kSlot[from][j]);
    }
    void copyColumn(int to, int from) {
        for (int i = 0; i < kLines; ++i) copySlot(kSlot[i][to], kSlot[i][from]);
    }
    // Row `to` <- the line in p through rows b and d, at pressure `at`.
    void rowAt(int to, int b, int d, double at) {
        for (int j = 0; j < kLines; ++j) {
            const int t = kSlot[to][j], sb = kSlot[b][j], sd = kSlot[d][j];
            if constexpr (kValues) V[t] = along(P[sb], V[sb], P[sd], V[sd], at);
            P[t] = at;
        }
    }
    // Column `to` <- the line in x through columns b and d, at quality `at`.
    void columnAt(int to, int b, int d, double at) {
        for (int i = 0; i < kLines; ++i) {
            const int t = kSlot[i][to], sb = kSlot[i][b], sd = kSlot[i][d];
            if constexpr (kValues) V[t] = along(X[sb], V[sb], X[sd], V[sd], at);
            X[t] = at;
        }
    }
    void generic() {
        if constexpr (kValues) genericDerivatives(V, P, X, Fp, Fx, Fpx);
    }
    void replace(Rules rules) {
        if constexpr (kValues) applyRules(rules, V, P, X, Fp, Fx, Fpx);
    }

    // A saturation line runs along a node column of `cell`, the first or the
    // second (lineAtFirst); the cell is split at `at`, 0.0001 inside it. The
    // thin part next to the line and the neighbouring cell beyond the line
    // both take the quality differences at the line from the neighbour's
    // side, so the change of slope is confined to the thin part.
    void splitAtLine(int c, double x, int cell, bool lineAtFirst, double at) {
        if (c == cell) {
            const bool thinPart = lineAtFirst ? x < at : !(x < at);
            if (x < at) {  // the part below `at`: columns c, c + 1 become c, at
                copyColumn(kAfter, kSecond);
                columnAt(kSecond, kFirst, kSecond, at);
            } else {  // the part above `at`: columns c, c + 1 become at, c + 1
                copyColumn(kBefore, kFirst);
                columnAt(kFirst, kFirst, kSecond, at);
            }
            generic();
            if (thinPart)
                replace(lineAtFirst ? Rules{kBackwardQualityAtLeftColumn}
                                    : Rules{kForwardQualityAtRightColumn});
        } else if (lineAtFirst ? c == cell - 1 : c == cell + 1) {
            // The neighbour keeps its cell; its stencil node across the split
            // moves onto it.
            if (lineAtFirst)
                columnAt(kAfter, kSecond, kAfter, at);
            else
                columnAt(kBefore, kBefore, kFirst, at);
            generic();
            replace(lineAtFirst ? Rules{kBackwardQualityAtRightColumn}
                                : Rules{kForwardQualityAtLeftColumn});
        }
    }
};

// The seam, line and border rules on a filled stencil whose generic
// derivatives are set.
template <class Fluid, bool kValues>
inline void applyGenRules(const LineRuleSets& sets, int k, double p, double x, int r, int c,
                          GenStencil<kValues>& s) {
    using L = GenLines<Fluid>;
    constexpr double ps = L::kSeamPressure;
    constexpr double eps = L::kLineOffset;
    constexpr int c0 = L::kLiquidColumn, c1 = L::kVapourColumn;

    // Seam rules.
    if (r == L::kSeamRow) {
        // Row r - 1 lies below the seam: its values move to ps (column c
        // between rows r - 1 and r, the others continued from rows r and
        // r + 1) and its coordinates onto row r, so that re-evaluated
        // differences stay one-sided into the upper region.
        if constexpr (kValues) {
            s.V[kSlot[kBefore][kFirst]] =
                s.along(s.P[kSlot[kFirst][kFirst]], s.V[kSlot[kFirst][kFirst]],
                        s.P[kSlot[kBefore][kFirst]], s.V[kSlot[kBefore][kFirst]], ps);
            for (int j : {kBefore, kSecond, kAfter}) {
                const int sb = kSlot[kFirst][j], sd = kSlot[kSecond][j];
                s.V[kSlot[kBefore][j]] = s.along(s.P[sb], s.V[sb], s.P[sd], s.V[sd], ps);
            }
        }
        for (int j = 0; j < kLines; ++j) {
            s.P[kSlot[kBefore][j]] = s.P[kSlot[kFirst][j]];
            s.X[kSlot[kBefore][j]] = s.X[kSlot[kFirst][j]];
        }
        s.replace(kForwardPressureAtLowerRow);
    } else if (r == L::kSeamRow - 1) {
        // The cell just below the seam is split at ps.
        if (p < ps) {
            s.copyRow(kAfter, kSecond);
            s.rowAt(kSecond, kFirst, kSecond, ps);
            s.generic();
        } else {
            static constexpr Rule kSeamSliver[] = {
                dp(0, 1, 9),  dp(1, 8, 1),  dp(2, 10, 2), dp(3, 2, 11),
                dpx(0, 2, 5, 11, 7, 1, 9),  dpx(1, 10, 4, 2, 5, 8, 1),
                dpx(2, 12, 8, 13, 1, 10, 2), dpx(3, 13, 1, 15, 9, 2, 11)};
            s.copyRow(kBefore, kFirst);
            s.rowAt(kFirst, kFirst, kSecond, ps);
            s.generic();
            s.replace(kSeamSliver);
        }
    } else if (r == L::kSeamRow - 2) {
        // Only row r + 2 moves; the coordinate companion leaves it alone.
        if constexpr (kValues) {
            s.rowAt(kAfter, kSecond, kAfter, ps);
            s.generic();
        }
    }

    // Saturation-line rules.
    if (inSet(sets.split, k)) {
        s.splitAtLine(c, x, c0 - 1, false, -eps);
        s.splitAtLine(c, x, c1, true, 1.0 + eps);
    }
    if (inSet(sets.volumeSplit, k)) s.splitAtLine(c, x, c0, true, eps);
    if (inSet(sets.oneSided, k)) {
        if (c == c0 - 1)
            s.replace(kBackwardQualityAtRightColumn);
        else if (c == c1)
            s.replace(kForwardQualityAtLeftColumn);
    }

    // Table borders.
    s.replace(kBorderRules[sideOf(r, Fluid::NPGEN)][sideOf(c, Fluid::NXGEN)]);
}

// Coordinates by line: the pressure of a stencil row from column c, the
// quality of a stencil column from row r.
template <class Fill, class T, int NP, int NX, int NK>
inline void fillLineCoordinates(const T (&table)[NP][NX][NK], const StencilLines& rows,
                                const StencilLines& cols, int r, int c, double* P, double* X) {
    for (int i = 0; i < kLines; ++i) {
        const double pi = slotValue<Fill>(rows.inside[i], static_cast<double>(table[rows.index[i]][c][0]));
        for (int j = 0; j < kLines; ++j) P[kSlot[i][j]] = pi;
    }
    for (int j = 0; j < kLines; ++j) {
        const double xj = slotValue<Fill>(cols.inside[j], static_cast<double>(table[r][cols.index[j]][1]));
        for (int i = 0; i < kLines; ++i) X[kSlot[i][j]] = xj;
    }
}

// Stencil, coordinates and corner derivatives of GEN-shaped table property k
// for the cell (r, c) and the state (p, x); kValues false fills only the
// coordinates (V and the derivative arrays are not touched and may be null).
template <class Fluid, class Fill = CopyNearestNode, bool kValues = true, class T, int NP, int NX,
          int NK>
inline void genStencil(const T (&table)[NP][NX][NK], const LineRuleSets& sets, int k, double p,
                       double x, int r, int c, double* P, double* X, double* V, double* Fp,
                       double* Fx, double* Fpx) {
    static_assert(NP == Fluid::NPGEN && NX == Fluid::NXGEN);
    r = clampCell(r, NP);
    c = clampCell(c, NX);
    const StencilLines rows = stencilLines(r, NP), cols = stencilLines(c, NX);
    fillLineCoordinates<Fill>(table, rows, cols, r, c, P, X);
    if constexpr (kValues) {
        fillValues<Fill>(table, k, rows, cols, V);
        genericDerivatives(V, P, X, Fp, Fx, Fpx);
    }
    GenStencil<kValues> s{V, P, X, Fp, Fx, Fpx};
    applyGenRules<Fluid>(sets, k, p, x, r, c, s);
}

// The single-property lookup: the cell of (p, x) and everything of property k.
template <class Fluid, class Fill = CopyNearestNode, class T, int NP, int NX, int NK>
inline void genLookup(const T (&table)[NP][NX][NK], int k, double p, double x, double* V,
                      double* P, double* X, double* Fp, double* Fx, double* Fpx) {
    int r, c;
    double xre;
    gridcore::genCell<Fluid>(p, x, r, c, xre);
    genStencil<Fluid, Fill>(table, kSinglePropertyLineRules, k, p, x, r, c, P, X, V, Fp, Fx, Fpx);
}

}  // namespace bicubic

template <class Fluid>
void Refrigerant<Fluid>::ComputeGenCornerDerivativeBicubic(int k, double p, double x, int r, int c,
                                                           double* pressures, double* qualities,
                                                           double* V, double* Fp, double* Fx,
                                                           double* Fpx) {
    bicubic::genStencil<Fluid>(Fluid::GEN, bicubic::kRecordLineRules, k, p, x, r, c, pressures,
                               qualities, V, Fp, Fx, Fpx);
}

template <class Fluid>
void Refrigerant<Fluid>::getGenCornerPXValueBicubic(int k, double p, double x, int r, int c,
                                                    double* pressures, double* qualities) {
    bicubic::genStencil<Fluid, bicubic::CopyNearestNode, false>(
        Fluid::GEN, bicubic::kRecordLineRules, k, p, x, r, c, pressures, qualities, nullptr,
        nullptr, nullptr, nullptr);
}

template <class Fluid>
void Refrigerant<Fluid>::FGenIndexBicubic_PX(int k, double p, double x, double* V,
                                             double* pressures, double* qualities, double* Fp,
                                             double* Fx, double* Fpx) {
    bicubic::genLookup<Fluid>(Fluid::GEN, k, p, x, V, pressures, qualities, Fp, Fx, Fpx);
}

}  // namespace RefrigerantProperties
