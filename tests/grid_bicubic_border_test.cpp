// The bicubic lookups in the border cells of every grid, in the record path
// and the single-property path, and under hostile inputs. In the sanitizer
// build the guard blocks around the tables are poisoned, so a read past a
// table aborts; elsewhere the sweep still checks that every lookup returns
// a cell inside its grid and finite derivatives.
//
// This file names no table and instantiates no grid template, so the
// library reads its own guarded tables (see tests/table_guards.hpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "properties/refrigerant.hpp"
#include "tests/grid_test_support.hpp"
#include "tests/table_guards.hpp"

namespace {

using namespace r717_test::grid;

class BicubicBorder : public ::testing::Test {
protected:
    static void SetUpTestSuite() { r717_test::poisonTableGuards(); }
    void SetUp() override {
        ASSERT_TRUE(r717_test::tablesAreTheLibrarys());
        if (r717_test::tableGuardsActive()) {
            ASSERT_TRUE(r717_test::tableGuardsPoisoned());
        }
    }
};

// Pressures (or qualities) that probe line i of a grid: the line itself,
// points just around it, the middle of the next cell, and, at the first and
// last lines, points beyond the grid.
template <class Line>
std::vector<double> probes(Line line, int i, int lines, double outside) {
    const double at = line(i);
    std::vector<double> v{at, std::nextafter(at, -kInf), std::nextafter(at, kInf)};
    if (i + 1 < lines) v.push_back(0.5 * (at + line(i + 1)));
    if (i == 0) v.push_back(at - outside);
    if (i == lines - 1) v.push_back(at + outside);
    return v;
}

// The lookup outputs must describe a cell inside the grid, with finite
// derivatives and a finite surface at a finite state.
void check(const Stencil& s, double p, double x, double pLow, double pHigh, double xLow,
           double xHigh) {
    ASSERT_GE(s.P[0], pLow);
    ASSERT_LT(s.P[0], s.P[1]);
    ASSERT_LE(s.P[1], pHigh);
    ASSERT_GE(s.X[0], xLow);
    ASSERT_LT(s.X[0], s.X[3]);
    ASSERT_LE(s.X[3], xHigh);
    for (int j = 0; j < 4; ++j) {
        ASSERT_TRUE(std::isfinite(s.V[j]));
        ASSERT_TRUE(std::isfinite(s.Fp[j]) && std::isfinite(s.Fx[j]) && std::isfinite(s.Fpx[j]))
            << "corner " << j;
    }
    const Stencil::Surface f = s.at(p, x);
    if (std::isfinite(p) && std::isfinite(x) && std::fabs(p) < 1e9 && std::fabs(x) < 1e3) {
        ASSERT_TRUE(std::isfinite(f.value + f.dx + f.dp));
    }
}

constexpr double kGenPLow = R717::PLGEN * 0.999, kGenPHigh = R717::PUGEN * 1.001;
constexpr double kGenXLow = R717::XLGEN - 1e-6, kGenXHigh = R717::XUGEN_EXTEND + 1e-6;
constexpr double kSatPLow = R717::PLSAT * 0.999, kSatPHigh = R717::PUSAT * 1.001;

// Both general-grid paths, every property, at one state.
void generalAt(double p, double x) {
    for (int k = 0; k < R717::NGEN_PROPS; ++k) {
        SCOPED_TRACE(::testing::Message() << "k " << k << " p " << p << " x " << x);
        Stencil single = singleStencil(k, p, x);
        check(single, p, x, kGenPLow, kGenPHigh, kGenXLow, kGenXHigh);
        Stencil record = recordStencil(k, p, x);
        check(record, p, x, kGenPLow, kGenPHigh, kGenXLow, kGenXHigh);
    }
}

// Both paths of the saturation and concentration grids at one state: the
// single-property lookup, and the stencil of the record's cell.
void saturationAt(double p, double x) {
    namespace bc = engine::bicubic;
    const engine::SatCell cell = engine::satCell<R717>(p, x);
    const bc::StencilCell recordCell{cell.ip, cell.ix};
    for (int k = 0; k < R717::NSAT_PROPS; ++k) {
        SCOPED_TRACE(::testing::Message() << "k " << k << " p " << p << " x " << x);
        Stencil single{bc::satStyleStencilAt<R717>(R717::SAT, k, p, x)};
        check(single, p, x, kSatPLow, kSatPHigh, 0.0, 1.0);
        Stencil record{bc::satStyleStencil(R717::SAT, k, recordCell)};
        check(record, p, x, kSatPLow, kSatPHigh, 0.0, 1.0);
        if (k >= R717::NCON_PROPS) continue;
        single = {bc::satStyleStencilAt<R717>(R717::CON, k, p, x)};
        check(single, p, x, kSatPLow, kSatPHigh, 0.0, 1.0);
        record = {bc::satStyleStencil(R717::CON, k, recordCell)};
        check(record, p, x, kSatPLow, kSatPHigh, 0.0, 1.0);
    }
}

TEST_F(BicubicBorder, GeneralGridBorderSeamAndLineCells) {
    const int lastRow = R717::NPGEN - 1, lastCol = R717::NXGEN - 1;
    const int seam = R717::N_SUB_LOW;
    // Grid lines whose cells meet a border, the seam or a saturation line.
    const int rows[] = {0, 1, 2, seam - 2, seam - 1, seam, seam + 1, lastRow - 2, lastRow - 1,
                        lastRow};
    const int cols[] = {0, 1, 2, 134, 135, 136, 137, 185, 186, 187, lastCol - 2, lastCol - 1,
                        lastCol};
    auto rowLine = [](int i) { return genRowP(i); };
    auto colLine = [](int j) { return genColX(j); };
    std::vector<double> allX, allP;
    // The middle of every cell along the other direction.
    for (int j = 0; j < lastCol; ++j) allX.push_back(0.5 * (genColX(j) + genColX(j + 1)));
    for (int i = 0; i < lastRow; ++i) allP.push_back(0.5 * (genRowP(i) + genRowP(i + 1)));
    for (int i : rows) {
        std::vector<double> ps = probes(rowLine, i, lastRow + 1, 0.05 * R717::PLGEN);
        if (i == seam - 1) {
            ps.insert(ps.end(), {kSeamPressure - 1.0, kSeamPressure, kSeamPressure + 1.0});
        }
        for (double p : ps)
            for (double x : allX) {
                generalAt(p, x);
                if (HasFatalFailure()) return;
            }
    }
    for (int j : cols) {
        std::vector<double> xs = probes(colLine, j, lastCol + 1, 0.5);
        if (j == 136 || j == 186)
            for (double d : {-1e-4, -5e-5, 5e-5, 1e-4}) xs.push_back(genColX(j) + d);
        for (double x : xs)
            for (double p : allP) {
                generalAt(p, x);
                if (HasFatalFailure()) return;
            }
    }
}

TEST_F(BicubicBorder, SaturationAndConcentrationBorderCells) {
    const int lastRow = R717::NPSAT - 1, lastCol = R717::NXSAT - 1;
    auto rowLine = [](int i) { return satRowP(i); };
    auto colLine = [](int j) { return satColX(j); };
    for (int i : {0, 1, lastRow - 1, lastRow})
        for (double p : probes(rowLine, i, lastRow + 1, 0.05 * R717::PLSAT))
            for (int j = 0; j <= lastCol; ++j)
                for (double x : probes(colLine, j, lastCol + 1, 0.5)) {
                    saturationAt(p, x);
                    if (HasFatalFailure()) return;
                }
    for (int j : {0, 1, lastCol - 1, lastCol})
        for (double x : probes(colLine, j, lastCol + 1, 0.5))
            for (int i = 0; i <= lastRow; ++i) {
                saturationAt(0.5 * (satRowP(i) + satRowP(std::min(i + 1, lastRow))), x);
                if (HasFatalFailure()) return;
            }
}

TEST_F(BicubicBorder, HostileInputs) {
    const double pressures[] = {kNaN,  -kNaN,  kInf,    -kInf,  1e300, -1e300, DBL_MAX,
                                0.0,   -0.0,   kDenorm, -kDenorm, 1.0, 40000.0,
                                R717::PSEUDO, kSeamPressure, R717::PUGEN, 1e9};
    const double qualities[] = {kNaN, -kNaN, kInf, -kInf, 1e300, -1e300, 0.0, -0.0, kDenorm,
                                -kDenorm, -0.00005, 0.00005, 1.00005, 2.15,
                                std::nextafter(2.16, 0.0), 3.16, 4.16, 7.0};
    for (double p : pressures)
        for (double x : qualities) {
            generalAt(p, x);
            saturationAt(p, x);
            if (HasFatalFailure()) return;
        }
}

}  // namespace
