// The bicubic surfaces of one cell of the general grid, for searches that
// evaluate a few properties with both derivatives at many points of the
// same cell: the stencil's nodes, line coordinates and rules are formed
// once per cell, and each point forms its row and column weights once for
// every property.
//
// A value is bit for bit the single-property lookup's (genValue in bicubic
// mode) at a point whose cell genCell gives as this one: the same nodes,
// the same weights and the same sum. Outside the cell the surface is the
// cell's polynomial continued, as the lookup's is beyond the table.
#pragma once

#include "grid/general_bicubic.hpp"
#include "grid/general_cell.hpp"

namespace RefrigerantProperties::grid::bicubic {

// The weights of one point: for the value and its derivatives in p and x.
struct PointWeights {
    double value[kSlots], dp[kSlots], dx[kSlots];
};

// A property's value and its derivatives in p (at constant x) and in x.
struct Slopes {
    double value, dp, dx;
};

template <class Fluid>
class BicubicCell {
public:
    // The cell (r, c), both clamped into the table.
    void moveTo(int r, int c) {
        r_ = clampCell(r, Fluid::NPGEN);
        c_ = clampCell(c, Fluid::NXGEN);
        fillNodeLines(Fluid::GEN, nodeLines(r_, Fluid::NPGEN), nodeLines(c_, Fluid::NXGEN), node_,
                      P_, X_);
        sides_ = genSides<Fluid>(r_, c_);
    }

    int row() const { return r_; }
    int column() const { return c_; }

    // The pressures of the cell's rows and the qualities of its columns.
    double pSouth() const { return P_[kFirst]; }
    double pNorth() const { return P_[kSecond]; }
    double xWest() const { return X_[kFirst]; }
    double xEast() const { return X_[kSecond]; }

    // The weights at (p, x), formed as genWeights forms them.
    void weightsAt(double p, double x, PointWeights& w) const {
        double a[kLines], da[kLines], b[kLines], db[kLines];
        const double t = (p - P_[kFirst]) / (P_[kSecond] - P_[kFirst]);
        lineWeights<false>(P_, sides_.rows, t, a);
        lineWeights<true>(P_, sides_.rows, t, da);
        const double u = (x - X_[kFirst]) / (X_[kSecond] - X_[kFirst]);
        lineWeights<false>(X_, sides_.columns, u, b);
        lineWeights<true>(X_, sides_.columns, u, db);
        outerProduct(a, b, w.value);
        outerProduct(da, b, w.dp);
        outerProduct(a, db, w.dx);
    }

    // Property k with its derivatives, from the weights of a point; the
    // value summed as NodeWeights::dot sums it.
    Slopes slopes(const PointWeights& w, int k) const {
        double value = 0.0, dp = 0.0, dx = 0.0;
        for (int n = 0; n < kSlots; ++n) {
            const double v = static_cast<double>(node_[n][k]);
            value += w.value[n] * v;
            dp += w.dp[n] * v;
            dx += w.dx[n] * v;
        }
        return {value, dp, dx};
    }

private:
    const float* node_[kSlots] = {};
    double P_[kLines] = {}, X_[kLines] = {};
    CellSides sides_{};
    int r_ = 0, c_ = 0;
};

}  // namespace RefrigerantProperties::grid::bicubic
