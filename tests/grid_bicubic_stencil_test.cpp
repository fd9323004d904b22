// Stencils and corner derivatives of the bicubic path, checked on synthetic
// tables of the real grid geometry (coordinates copied from the library's
// tables, values from known fields), so every rule can be checked exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "grid/bicubic.hpp"
#include "grid/general_bicubic.hpp"
#include "tests/grid_test_support.hpp"

namespace {

using namespace r717_test::grid;
namespace bc = RefrigerantProperties::grid::bicubic;

constexpr int kLiquid = 136, kVapour = 186;  // columns of x = 0 and x = 1
constexpr int kExtension = 244;               // column of x = 2.16, the first wide one
constexpr int kLastGenRow = R717::NPGEN - 2, kLastGenColumn = R717::NXGEN - 2;
constexpr int kLastSatRow = R717::NPSAT - 2, kLastSatColumn = R717::NXSAT - 2;

using Field = double (*)(int k, double p, double x);

// A field the bicubic surface must reproduce exactly: linear in p and in x.
double bilinearField(int k, double p, double x) {
    return k + 3e-7 * p + (2.0 + 0.1 * k) * x + 5e-8 * p * x;
}
double bilinearDp(int, double, double x) { return 3e-7 + 5e-8 * x; }
double bilinearDx(int k, double p, double) { return 2.0 + 0.1 * k + 5e-8 * p; }

// A field without structure, for checks that compare formulas.
double wavyField(int k, double p, double x) {
    return std::sin(1.3 * x + 0.1 * k) + std::log(p) * (1.0 + 0.2 * std::cos(0.7 * x * k)) +
           1e-15 * p * p;
}

template <int NP, int NX, int NK>
struct Table {
    double t[NP][NX][NK];
};
using GenTable = Table<R717::NPGEN, R717::NXGEN, R717::NGEN_PROPS>;
using SatTable = Table<R717::NPSAT, R717::NXSAT, R717::NSAT_PROPS>;

// A table with the node coordinates of `like` and the values of `f`.
template <class T, class Like>
std::unique_ptr<T> synthetic(const Like& like, Field f) {
    auto table = std::make_unique<T>();
    auto& t = table->t;
    for (std::size_t i = 0; i < std::size(t); ++i)
        for (std::size_t j = 0; j < std::size(t[i]); ++j) {
            const double p = like[i][j][0], x = like[i][j][1];
            t[i][j][0] = p;
            t[i][j][1] = x;
            for (std::size_t k = 2; k < std::size(t[i][j]); ++k) t[i][j][k] = f(int(k), p, x);
        }
    return table;
}

const GenTable& genTable(Field f) {
    static const auto bilinear = synthetic<GenTable>(R717::GEN, bilinearField);
    static const auto wavy = synthetic<GenTable>(R717::GEN, wavyField);
    return f == bilinearField ? *bilinear : *wavy;
}
const SatTable& satTable(Field f) {
    static const auto bilinear = synthetic<SatTable>(R717::SAT, bilinearField);
    static const auto wavy = synthetic<SatTable>(R717::SAT, wavyField);
    return f == bilinearField ? *bilinear : *wavy;
}

using Lookup = Stencil;

template <class Fill = bc::CopyNearestNode>
Lookup genCell(const GenTable& g, int k, int r, int c) {
    return {bc::genStencil<R717, Fill>(g.t, k, r, c)};
}

template <class Fill = bc::CopyNearestNode>
Lookup satCell(const SatTable& s, int k, int r, int c) {
    return {bc::satStyleStencil<Fill>(s.t, k, {r, c})};
}

// States of a cell: its nodes, points near its edges and inside it.
struct State {
    double p, x;
};
template <class T>
std::vector<State> cellStates(const T& t, int r, int c) {
    const double p0 = t[r][c][0], p1 = t[r + 1][c][0];
    const double x0 = t[r][c][1], x1 = t[r][c + 1][1];
    const double ps[] = {p0, p0 + 30.0, p0 + 0.37 * (p1 - p0), p1 - 30.0, p1};
    std::vector<State> states;
    for (double p : ps)
        for (double x : {x0, x0 + 3e-5, x0 + 0.41 * (x1 - x0), x1 - 3e-5, x1})
            states.push_back({p, x});
    return states;
}

const int kRuleProperties[] = {2, 3, 4, 8, 9, 10, 11, 13};

TEST(BicubicStencil, GeneralGridReproducesBilinearFieldsUnderEveryRule) {
    const GenTable& g = genTable(bilinearField);
    const int rows[] = {0, 1, 400, 858, 859, 860, 861, 862, 870, kLastGenRow};
    const int cols[] = {0,  1,   2,   134, kLiquid - 1, kLiquid, kLiquid + 1, 184, kVapour - 1,
                        kVapour, kVapour + 1, 243, 244, kLastGenColumn};
    for (int r : rows)
        for (int c : cols)
            for (const State& s : cellStates(g.t, r, c))
                for (int k : kRuleProperties) {
                    Lookup l = genCell(g, k, r, c);
                    const auto f = l.at(s.p, s.x);
                    SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c << " k " << k
                                                      << " p " << s.p << " x " << s.x);
                    EXPECT_NEAR(f.value, bilinearField(k, s.p, s.x), 1e-10);
                    EXPECT_NEAR(f.dx, bilinearDx(k, s.p, s.x), 1e-7);
                    EXPECT_NEAR(f.dp, bilinearDp(k, s.p, s.x), 1e-14);
                }
}

TEST(BicubicStencil, SaturationGridReproducesBilinearFields) {
    const SatTable& t = satTable(bilinearField);
    for (int r : {0, 1, 430, kLastSatRow - 1, kLastSatRow})
        for (int c : {0, 1, 25, kLastSatColumn - 1, kLastSatColumn})
            for (const State& s : cellStates(t.t, r, c))
                for (int k : {2, 9, 16}) {
                    SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c << " k " << k);
                    const auto f = satCell(t, k, r, c).at(s.p, s.x);
                    EXPECT_NEAR(f.value, bilinearField(k, s.p, s.x), 1e-10);
                    EXPECT_NEAR(f.dx, bilinearDx(k, s.p, s.x), 1e-7);
                    EXPECT_NEAR(f.dp, bilinearDp(k, s.p, s.x), 1e-14);
                }
}

// The table lines a cell's differences may use: the whole table, or on the
// general grid the region between the seam and the line columns (x = 0,
// x = 1, x = 2.16) that holds the cell (a line belongs to the regions on
// both of its sides).
struct Reach {
    int rowLo, rowHi, colLo, colHi;
};

template <class T>
Reach wholeTable(const T& t) {
    return {0, int(std::size(t)) - 1, 0, int(std::size(t[0])) - 1};
}

Reach genReach(int r, int c) {
    const int seam = R717::N_SUB_LOW;
    Reach reach{0, R717::NPGEN - 1, 0, R717::NXGEN - 1};
    (r < seam ? reach.rowHi : reach.rowLo) = seam;
    for (int line : {kLiquid, kVapour, kExtension}) {  // in increasing order
        if (c < line)
            reach.colHi = std::min(reach.colHi, line);
        else
            reach.colLo = line;
    }
    return reach;
}

// The corner derivatives are central differences over the neighbouring
// nodes, one-sided between the cell's own nodes where a neighbour line lies
// beyond the reach (a table border, the seam or a saturation line).
template <class T>
void expectClampedCentralDifferences(const T& t, int k, int r, int c, const Lookup& l,
                                     const Reach& reach) {
    const int cornerRow[4] = {0, 1, 1, 0}, cornerCol[4] = {0, 0, 1, 1};
    auto qualityDifference = [&](int row, int lo, int hi) {
        return (t[row][hi][k] - t[row][lo][k]) / (t[row][hi][1] - t[row][lo][1]);
    };
    for (int j = 0; j < 4; ++j) {
        const int R0 = r + cornerRow[j], C0 = c + cornerCol[j];
        const int rlo = std::max(R0 - 1, reach.rowLo), rhi = std::min(R0 + 1, reach.rowHi);
        const int clo = std::max(C0 - 1, reach.colLo), chi = std::min(C0 + 1, reach.colHi);
        const double dpress = t[rhi][C0][0] - t[rlo][C0][0];
        EXPECT_EQ(l.Fp[j], (t[rhi][C0][k] - t[rlo][C0][k]) / dpress) << "Fp corner " << j;
        EXPECT_EQ(l.Fx[j], qualityDifference(R0, clo, chi)) << "Fx corner " << j;
        EXPECT_EQ(l.Fpx[j], (qualityDifference(rhi, clo, chi) - qualityDifference(rlo, clo, chi)) /
                                dpress)
            << "Fpx corner " << j;
    }
}

TEST(BicubicStencil, SaturationGridDerivativesAreCentralOrOneSidedAtBorders) {
    const SatTable& t = satTable(wavyField);
    for (int r = 0; r <= kLastSatRow; ++r)
        for (int c = 0; c <= kLastSatColumn; ++c)
            for (int k : {2, 16}) {
                SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c << " k " << k);
                expectClampedCentralDifferences(t.t, k, r, c, satCell(t, k, r, c), wholeTable(t.t));
                if (HasFailure()) return;
            }
}

// Every cell, those next to the seam and the saturation lines included: no
// difference reaches across a line.
TEST(BicubicStencil, GeneralGridDerivativesNeverReachAcrossALine) {
    const GenTable& g = genTable(wavyField);
    for (int r = 0; r <= kLastGenRow; ++r)
        for (int c = 0; c <= kLastGenColumn; ++c)
            for (int k : {2, 4, 5, 10, 13}) {
                SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c << " k " << k);
                expectClampedCentralDifferences(g.t, k, r, c, genCell(g, k, r, c), genReach(r, c));
                if (HasFailure()) return;
            }
}

// With every stencil slot outside the table poisoned, nothing changes: no
// result depends on those slots, in cells next to the lines too.
void expectSameResults(const Lookup& a, const Lookup& b) {
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(a.Fp[j], b.Fp[j]) << j;
        EXPECT_EQ(a.Fx[j], b.Fx[j]) << j;
        EXPECT_EQ(a.Fpx[j], b.Fpx[j]) << j;
        EXPECT_EQ(a.V[j], b.V[j]) << j;
        EXPECT_EQ(a.P[j], b.P[j]) << j;
        EXPECT_EQ(a.X[j], b.X[j]) << j;
    }
}

TEST(BicubicStencil, NoResultDependsOnSlotsOutsideTheTable) {
    const GenTable& g = genTable(wavyField);
    std::vector<std::pair<int, int>> cells;
    for (int c = 0; c <= kLastGenColumn; ++c)
        for (int r : {0, 1, R717::N_SUB_LOW - 2, R717::N_SUB_LOW - 1, R717::N_SUB_LOW,
                      kLastGenRow - 1, kLastGenRow})
            cells.push_back({r, c});
    for (int r = 0; r <= kLastGenRow; ++r)
        for (int c : {0, 1, kLastGenColumn - 1, kLastGenColumn}) cells.push_back({r, c});
    const int gridProperties[] = {2, 3, 4, 8, 9, 10, 11, 13, 17};
    for (auto [r, c] : cells)
        for (int k : gridProperties) {
            SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c << " k " << k);
            expectSameResults(genCell(g, k, r, c), genCell<bc::PoisonOutsideNodes>(g, k, r, c));
            if (HasFailure()) return;
        }
    const SatTable& t = satTable(wavyField);
    for (int r = 0; r <= kLastSatRow; ++r)
        for (int c = 0; c <= kLastSatColumn; ++c) {
            if (r > 0 && r < kLastSatRow && c > 0 && c < kLastSatColumn) continue;
            SCOPED_TRACE(::testing::Message() << "saturation cell " << r << "," << c);
            expectSameResults(satCell(t, 5, r, c), satCell<bc::PoisonOutsideNodes>(t, 5, r, c));
            if (HasFailure()) return;
        }
}

TEST(BicubicStencil, RecordCoordinatesMatchTheDerivativeStencil) {
    const GenTable& g = genTable(wavyField);
    for (int r : {0, 400, R717::N_SUB_LOW - 2, R717::N_SUB_LOW - 1, R717::N_SUB_LOW, kLastGenRow})
        for (int c : {0, kLiquid - 1, kLiquid, kVapour - 1, kVapour, kLastGenColumn})
            for (int k : kRuleProperties) {
                const Lookup full = genCell(g, k, r, c);
                Lookup coordinates;
                bc::genStencilCoordinates<R717>(g.t, r, c, coordinates);
                for (int j = 0; j < 16; ++j) {
                    EXPECT_EQ(coordinates.P[j], full.P[j]);
                    EXPECT_EQ(coordinates.X[j], full.X[j]);
                }
            }
}

// ---------------------------------------------------------------------------
// The library's own tables through the engine's lookups.

double genX(int c) { return R717::GEN[0][c][1]; }
double genP(int r) { return R717::GEN[r][0][0]; }

struct CellEdges {
    double p0, p1, x0, x3;
};
CellEdges singleCell(int k, double p, double x) {
    const Lookup l{bc::genStencilAt<R717>(R717::GEN, k, p, x)};
    return {l.P[0], l.P[1], l.X[0], l.X[3]};
}

// A cell next to a line is the whole table cell: no split, for every property.
TEST(BicubicStencil, CellsNextToALineAreTableCells) {
    const int seam = R717::N_SUB_LOW;
    const double p = 0.5 * (genP(400) + genP(401));
    struct Case {
        double p, x;
        int r, c;  // the expected cell
    };
    const Case cases[] = {
        {p, -0.00005, 400, kLiquid - 1},       {p, 0.00005, 400, kLiquid},
        {p, 0.99995, 400, kVapour - 1},        {p, 1.00005, 400, kVapour},
        // the quality column is not checked (-1) at the seam
        {kSeamPressure + 50.0, 0.5, seam - 1, -1}, {kSeamPressure - 50.0, 0.5, seam - 1, -1},
        {R717::PSEUDO, 0.5, seam, -1},
    };
    for (const Case& c : cases)
        for (int k : {2, 4, 5, 8, 10, 11, 13}) {
            SCOPED_TRACE(::testing::Message() << "p " << c.p << " x " << c.x << " k " << k);
            const CellEdges e = singleCell(k, c.p, c.x);
            EXPECT_EQ(e.p0, genP(c.r));
            EXPECT_EQ(e.p1, genP(c.r + 1));
            if (c.c >= 0) {
                EXPECT_EQ(e.x0, genX(c.c));
                EXPECT_EQ(e.x3, genX(c.c + 1));
            }
        }
}

// Above PSEUDO the saturation lines cross the columns, and from half the
// critical pressure up the critical isotherm does; a cell whose stencil
// meets one has the bilinear surface of its own four nodes, the others keep
// their cubic one.
TEST(BicubicStencil, CellsMeetingALineAcrossTheColumnsAreBilinear) {
    struct Case {
        int r, c;
        bool crossing = true;  // a line passes through the stencil
    };
    const Case cases[] = {
        // the liquid and the vapour line above PSEUDO
        {864, 137}, {869, 141}, {862, 185}, {861, 135},
        {864, 60, false}, {869, 160, false}, {870, 230, false},
        // the critical isotherm (405.4 K near x = 1.24 at 6.8 MPa)
        {794, 196}, {794, 198}, {840, 199}, {794, 215, false}, {794, 180, false},
        // below half the critical pressure it is no line
        {600, 198, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "cell " << k.r << "," << k.c);
        const auto& g = R717::GEN;
        const double p0 = g[k.r][k.c][0], p1 = g[k.r + 1][k.c][0];
        const double x0 = g[k.r][k.c][1], x1 = g[k.r][k.c + 1][1];
        const double p = p0 + 0.3 * (p1 - p0), x = x0 + 0.6 * (x1 - x0);
        for (int prop : {2, 4, 8, 13}) {
            auto node = [&](int i, int j) { return double(g[k.r + i][k.c + j][prop]); };
            const double bilinear = 0.7 * (0.4 * node(0, 0) + 0.6 * node(0, 1)) +
                                    0.3 * (0.4 * node(1, 0) + 0.6 * node(1, 1));
            const Lookup l{bc::genStencil<R717>(R717::GEN, prop, k.r, k.c)};
            const double cubic = l.at(p, x).value;
            if (k.crossing)
                EXPECT_NEAR(cubic, bilinear, 1e-12 * std::fabs(bilinear)) << prop;
            else
                EXPECT_GT(std::fabs(cubic - bilinear), 1e-9 * std::fabs(bilinear)) << prop;
        }
    }
}

// The node weights give the surface of the coefficient path, in every kind
// of cell (inner, border, next to the seam and the lines) and for the value
// and both derivatives.
TEST(BicubicStencil, NodeWeightsGiveTheCoefficientSurface) {
    const int seam = R717::N_SUB_LOW;
    const int rows[] = {0, 1, 400, seam - 2, seam - 1, seam, seam + 1, kLastGenRow};
    const int cols[] = {0, 1, 60, kLiquid - 1, kLiquid, kLiquid + 1, kVapour - 1, kVapour,
                        kVapour + 1, 243, 244, kLastGenColumn};
    for (int r : rows)
        for (int c : cols)
            for (const State& s : cellStates(R717::GEN, r, c))
                for (int k : {2, 4, 5, 9, 10, 13}) {
                    SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c << " k " << k
                                                      << " p " << s.p << " x " << s.x);
                    const Lookup l{bc::genStencil<R717>(R717::GEN, k, r, c)};
                    const auto f = l.at(s.p, s.x), e = roundingOf(l, s.p, s.x);
                    bc::NodeWeights w;
                    bc::genWeights<R717, bc::Surface::Value>(s.p, s.x, r, c, w);
                    EXPECT_NEAR(w.dot(k), f.value, e.value);
                    bc::genWeights<R717, bc::Surface::Dx>(s.p, s.x, r, c, w);
                    EXPECT_NEAR(w.dot(k), f.dx, e.dx);
                    bc::genWeights<R717, bc::Surface::Dp>(s.p, s.x, r, c, w);
                    EXPECT_NEAR(w.dot(k), f.dp, e.dp);
                    if (HasFailure()) return;
                }
}

// The isobar evaluator of the searches reuses its last cell; along a walk
// that stays in a cell, steps to its neighbours, jumps across the lines and
// leaves the table, every value and every set of weights is the
// single-property path's bit for bit.
TEST(BicubicStencil, IsobarWeightsAreThePointWeights) {
    const double xs[] = {0.301, 0.305, 0.3099, 0.31, 0.2999, -0.004, 0.0, 1.0, 0.9999, 1.2,
                         2.5,   -3.0,  9.0,    kNaN, 0.301};
    for (const double p : {47520.0, 3.1e5, R717::PSEUDO - 1.0, R717::PSEUDO, 6.2e6, 2.5e7}) {
        bc::IsobarWeights<R717> isobar(p);
        for (const double x : xs)
            for (const int k : {2, 5, 9}) {
                SCOPED_TRACE(::testing::Message() << "p " << p << " x " << x << " k " << k);
                bc::NodeWeights point, shared;
                bc::genPointWeights<R717, bc::Surface::Value>(p, x, point);
                isobar.weightsAt(x, shared);
                const double single = engine::genValue<R717>(k, p, x, false);
                EXPECT_EQ(shared.column, point.column);
                if (std::isnan(single)) {
                    EXPECT_TRUE(std::isnan(isobar.value(k, x)));
                    continue;
                }
                EXPECT_EQ(shared.dot(k), single);
                EXPECT_EQ(isobar.value(k, x), single);
            }
    }
}

// ---------------------------------------------------------------------------
// Cell location of the single-property lookups.

TEST(BicubicStencil, GeneralLookupColumns) {
    const double p = 2.0e6;
    struct Case {
        double x;
        int column;
    };
    const Case cases[] = {{-3.0, 0},   {-2.72, 0},   {2.15, 243}, {std::nextafter(2.16, 0.0), 243},
                          {2.16, 244}, {2.5, 244},   {3.16, 245}, {4.0, 245},
                          {9.0, 245},  {kNaN, 0},    {-0.0, kLiquid}, {1.0, kVapour}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const CellEdges e = singleCell(5, p, c.x);
        EXPECT_EQ(e.x0, genX(c.column));
        EXPECT_EQ(e.x3, genX(c.column + 1));
    }
    EXPECT_EQ(singleCell(5, kNaN, 0.5).p0, genP(0));
}

TEST(BicubicStencil, SaturationLookupCells) {
    struct Case {
        double p, x;
        int row, column;
    };
    const double lastCellPressure = R717::PUSAT / R717::PINCSAT;
    const Case cases[] = {
        {40000.0, 0.5, 0, 25},       {R717::PLSAT, -1.0, 0, 0},    {lastCellPressure, 0.98, 860, 49},
        {R717::PSEUDO, 1.0, 860, 49}, {2 * R717::PSEUDO, 7.0, 860, 49}, {1e300, -1e300, 860, 0},
        {-0.0, 0.97, 0, 48},
        // a pressure that is not a number goes to the last row, a quality to column 0
        {kNaN, kNaN, 860, 0},         {kNaN, 0.5, 860, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p << ", " << c.x);
        const Lookup s{bc::satStyleStencilAt<R717>(R717::SAT, 4, c.p, c.x)};
        const Lookup n{bc::satStyleStencilAt<R717>(R717::CON, 2, c.p, c.x)};
        for (const Lookup* l : {&s, &n}) {
            EXPECT_EQ(l->P[0], R717::SAT[c.row][c.column][0]);
            EXPECT_EQ(l->P[1], R717::SAT[c.row + 1][c.column][0]);
            EXPECT_EQ(l->X[0], R717::SAT[c.row][c.column][1]);
            EXPECT_EQ(l->X[3], R717::SAT[c.row][c.column + 1][1]);
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// On the library's own tables.

namespace {

double surfaceAt(const Lookup& l, double p, double x) { return l.at(p, x).value; }

TEST(BicubicTables, SurfacesPassThroughTheStoredNodes) {
    // At a node the surface of either path takes the stored float (to the
    // rounding of the local coordinates), whichever cell the node lands in.
    std::vector<int> rows{0, 1, R717::N_SUB_LOW - 2, R717::N_SUB_LOW - 1, R717::N_SUB_LOW,
                          R717::N_SUB_LOW + 1, R717::NPGEN - 2, R717::NPGEN - 1};
    for (int r = 5; r < R717::NPGEN; r += 37) rows.push_back(r);
    for (int r : rows)
        for (int c = 0; c < R717::NXGEN; ++c)
            for (int k : {2, 4, 5, 8, 9, 13}) {
                const double p = R717::GEN[r][c][0], x = R717::GEN[r][c][1];
                const double stored = R717::GEN[r][c][k];
                const double tol = 1e-9 * std::fabs(stored) + 1e-12;
                SCOPED_TRACE(::testing::Message() << "node " << r << "," << c << " k " << k);
                Lookup single = singleStencil(k, p, x);
                EXPECT_NEAR(surfaceAt(single, p, x), stored, tol);
                Lookup record = recordStencil(k, p, x);
                EXPECT_NEAR(surfaceAt(record, p, x), stored, tol);
                if (HasFailure()) return;
            }
}

TEST(BicubicTables, SaturationSurfacesAreFlatInQualityAndConcentrationsAreOne) {
    // Every SAT row is constant along x, so the quality terms of the
    // coefficients cancel to rounding; every CON value is 1, which the
    // surface reproduces exactly.
    for (int r = 0; r < R717::NPSAT - 1; r += 13)
        for (double f : {0.0, 0.3, 1.0})
            for (double x : {0.0, 0.011, 0.5, 0.98, 1.0}) {
                const double p = R717::SAT[r][0][0] + f * (R717::SAT[r + 1][0][0] - R717::SAT[r][0][0]);
                for (int k = 2; k < R717::NSAT_PROPS; ++k) {
                    const Lookup l{bc::satStyleStencilAt<R717>(R717::SAT, k, p, x)};
                    const auto surface = l.at(p, x);
                    EXPECT_LE(std::fabs(surface.dx) * R717::XINCSAT, 1e-12 * std::fabs(surface.value))
                        << r << " " << x << " " << k;
                }
                for (int k = 2; k < R717::NCON_PROPS; ++k) {
                    const Lookup l{bc::satStyleStencilAt<R717>(R717::CON, k, p, x)};
                    EXPECT_EQ(l.at(p, x).value, 1.0) << r << " " << x << " " << k;
                }
            }
}

}  // namespace
