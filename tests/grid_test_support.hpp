// Shared vocabulary of the grid-engine tests: hostile numbers, the grid lines
// from the geometry constants, the stored node coordinates, the valid-region
// test, and the bicubic stencil a lookup returns with the surface it defines.
//
// rowP, colX and realTables read the tables; the tests of the table guards
// (tests/table_guards.hpp) use the geometry forms and the library's own
// functions only.
#pragma once

#include <cmath>
#include <limits>

#include "grid/grid.hpp"
#include "properties/refrigerant.hpp"

namespace r717_test::grid {

namespace engine = RefrigerantProperties::grid;
using RefrigerantProperties::R717;
using R = RefrigerantProperties::Refrigerant<R717>;

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kDenorm = std::numeric_limits<double>::denorm_min();

// The pressure at which the cell below the seam row is split.
inline constexpr double kSeamPressure = R717::PSEUDO - 100.0;

// Grid lines from the geometry constants (to the rounding of the stored floats).
inline double genRowP(int i) {
    if (i <= R717::N_SUB_LOW) return R717::PLGEN * std::pow(R717::PINCGEN, i);
    if (i == R717::NPGEN - 1) return R717::PUGEN;
    return R717::PSEUDO * std::pow(R717::PINCGENSUB, i - R717::N_SUB_LOW);
}
inline double genColX(int j) {
    const int lastNormal = R717::NX_SUB_EXTEND + R717::NX_NORMAL;
    if (j <= lastNormal) return R717::XLGEN + R717::XINCGEN * j;
    return R717::XUGEN + R717::XINCGEN_EXTENDSUP * (j - lastNormal);
}
inline double satRowP(int i) { return R717::PLSAT * std::pow(R717::PINCSAT, i); }
inline double satColX(int j) { return R717::XLSAT + R717::XINCSAT * j; }

// Stored coordinates of the general grid, widened.
inline double rowP(int i) { return R717::GEN[i][0][0]; }
inline double colX(int j) { return R717::GEN[0][j][1]; }

// False for stand-in tables without the fluid's data.
inline bool realTables() { return R717::GEN[0][0][2] != 0.0f; }

// Inside the valid region: the updating range check leaves the state alone.
inline bool inRange(double p, double x) {
    const engine::GenCell cell = engine::genCell<R717>(p, x);
    const int e = engine::genRangeUpdate<R717>(p, x, cell.ip, cell.ix);
    return e == 0 || e == 501;
}

// The state as the updating range check moves it onto the valid region.
struct MovedState {
    int code;
    double p, x;
};
inline MovedState movedState(double p, double x) {
    const engine::GenCell cell = engine::genCell<R717>(p, x);
    MovedState m{0, p, x};
    m.code = engine::genRangeUpdate<R717>(m.p, m.x, cell.ip, cell.ix);
    return m;
}

// A guarded derivative d outside the range against the derivative l at the
// moved state: the sign of l and at least a thousandth of it, 1e-6 where l
// is 0. Returns whether d keeps that promise.
inline bool keepsTheEdgeBound(double d, double l) {
    if (l > 0) return d >= 0.001 * l;
    if (l < 0) return d <= 0.001 * l;
    return d == 1e-6;
}

// Everything a bicubic lookup returns, and the surface its patch defines.
struct Stencil : engine::bicubic::Stencil {
    struct Surface {
        double value, dx, dp;
    };
    Surface at(double p, double x) const {
        using engine::Surface::Dp, engine::Surface::Dx, engine::Surface::Value;
        const engine::bicubic::Patch c = engine::bicubic::patchOf(*this);
        return {engine::bicubic::evaluate<Value>(c, p, x), engine::bicubic::evaluate<Dx>(c, p, x),
                engine::bicubic::evaluate<Dp>(c, p, x)};
    }
};

// The rounding of a surface of this stencil at (p, x): relative 1e-13 of
// its largest value, growing with the cube of the distance from the cell in
// each direction, over the cell's sides for the derivatives. Two evaluation
// orders of the same surface agree within it.
inline Stencil::Surface roundingOf(const Stencil& s, double p, double x) {
    double m = 0.0;
    for (double v : s.V) m = std::fmax(m, std::fabs(v));
    const double t = 1.0 + std::fabs((p - s.P[0]) / (s.P[1] - s.P[0]));
    const double u = 1.0 + std::fabs((x - s.X[0]) / (s.X[3] - s.X[0]));
    const double e = 1e-13 * m * t * t * t * u * u * u;
    return {e, e / std::fabs(s.X[3] - s.X[0]), e / std::fabs(s.P[1] - s.P[0])};
}

// GEN property k at (p, x) through the single-property lookup.
inline Stencil singleStencil(int k, double p, double x) {
    return {engine::bicubic::genStencilAt<R717>(R717::GEN, k, p, x)};
}

// GEN property k at (p, x) as a record builds it, in the cell of genCell.
inline Stencil recordStencil(int k, double p, double x) {
    const engine::GenCell cell = engine::genCell<R717>(p, x);
    return {engine::bicubic::genStencil<R717>(R717::GEN, k, cell.ip, cell.ix)};
}

}  // namespace r717_test::grid
