// The machinery shared by the record operations at (p, x): a record locates
// its grid cell once, evaluates a list of property indices in it, and copies
// the values into its fields by a table of (field, source).
//
// A cell is one of four small classes (general or saturation grid, bilinear
// or bicubic path) with the same face:
//   value(k)   property k at the state;
//   dx(k)      its x-derivative, dp(k) its p-derivative, as records take them;
//   errorCode  the range code of the state for that path (general grid);
//   lineDifferences(k1, k2)  central differences in x over x +- 0.005 of
//              two properties (general grid).
// The bicubic cells form the node weights of their cell and point once and
// take every property as a dot product over the nodes (evaluateListed sums a
// whole list node by node). withGenCell / withSatCell pick the class from
// the interpolation mode read by the public operation and run one body for
// either path.
#pragma once

#include <cstddef>
#include <iterator>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "grid/grid.hpp"
#include "properties/px_common.hpp"

namespace RefrigerantProperties::recordcore {

namespace bicubic = grid::bicubic;

// Short names of the property indices in the record tables.
namespace g = genIndex;
namespace sat = satIndex;

enum class Quantity { Value, Dx, Dp, None };

constexpr bicubic::Surface surfaceOf(Quantity q) {
    return q == Quantity::Dx ? bicubic::Surface::Dx
                             : q == Quantity::Dp ? bicubic::Surface::Dp : bicubic::Surface::Value;
}

// Stencil sizes of the bicubic path, as the grid engine defines them.
using bicubic::kCorners;
using bicubic::kSlots;

// ---- General grid ----

// Values are kept by property index; every table node has at most this many.
inline constexpr int kMaxIndex = 18;

// Properties Indices of N nodes, weighted and summed node by node into
// values[k]. Neighbouring floats of a node are weighted as a pair in one
// vector register; each lane runs the scalar sum's own operations in its
// order, so every value has the bits of the one-property formula. The sum
// starts from +0 (as NodeWeights::dot) or from the first node's term (as
// the bilinear formula).
#define R717_UNROLL_TABLE _Pragma("GCC unroll 32")

enum class SumStart { Zero, FirstTerm };

// Two neighbouring floats of a node as two doubles.
#if defined(__SSE2__)
using DoublePair = __m128d;

R717_ALWAYS_INLINE DoublePair pairAt(const float* node, int k) {
    const __m128i two = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(node + k));
    return _mm_cvtps_pd(_mm_castsi128_ps(two));
}
#else
using DoublePair = double __attribute__((vector_size(2 * sizeof(double))));

R717_ALWAYS_INLINE DoublePair pairAt(const float* node, int k) {
    return DoublePair{static_cast<double>(node[k]), static_cast<double>(node[k + 1])};
}
#endif

// The listed indices as pairs (k, k + 1) and single indices, for nodes of
// `width` floats: a pair never reads past a node's last float.
struct PairPlan {
    int pair[kMaxIndex]{}, pairs = 0;
    int single[kMaxIndex]{}, singles = 0;
};

template <std::size_t N>
consteval PairPlan pairPlan(const int (&indices)[N], int width) {
    static_assert(N <= kMaxIndex);
    bool listed[kMaxIndex] = {};
    for (const int k : indices) listed[k] = true;
    PairPlan plan;
    for (int k = 0; k < width; ++k) {
        if (!listed[k]) continue;
        if (k + 1 < width) {
            plan.pair[plan.pairs++] = k;
            ++k;
        } else {
            plan.single[plan.singles++] = k;
        }
    }
    return plan;
}

// A second weighting of the floats (k, k + 1) of every node, summed from +0
// in the same pass over the nodes (as twoDots sums it).
struct PairDot {
    const double* w;
    int k;
    DoublePair sum;
};

// Node s's term w[s] * value added to each pair's and single's sum, and to
// each extra pair dot.
template <PairPlan plan, class PairSums, class SingleSums, int N, class... Extra>
R717_ALWAYS_INLINE void addNodeTerms(PairSums& pairSum, SingleSums& singleSum,
                                     const float* const (&node)[N], const double (&w)[N], int s,
                                     Extra&... extra) {
    const double ws = w[s];
    R717_UNROLL_TABLE
    for (int i = 0; i < plan.pairs; ++i) pairSum[i] += ws * pairAt(node[s], plan.pair[i]);
    R717_UNROLL_TABLE
    for (int i = 0; i < plan.singles; ++i)
        singleSum[i] += ws * static_cast<double>(node[s][plan.single[i]]);
    ((extra.sum += extra.w[s] * pairAt(node[s], extra.k)), ...);
}

template <const auto& Indices, int Width, SumStart Start, int N, class... Extra>
R717_ALWAYS_INLINE void weightedProperties(const float* const (&node)[N], const double (&w)[N],
                                           double* values, Extra&... extra) {
    static_assert(Width <= kMaxIndex);
    constexpr PairPlan plan = pairPlan(Indices, Width);
    constexpr int first = Start == SumStart::Zero ? 0 : 1;
    static_assert(sizeof...(Extra) == 0 || Start == SumStart::Zero,
                  "an extra dot sums every node from +0");
    DoublePair pairSum[plan.pairs > 0 ? plan.pairs : 1];
    double singleSum[plan.singles > 0 ? plan.singles : 1];
    R717_UNROLL_TABLE
    for (int i = 0; i < plan.pairs; ++i)
        pairSum[i] = Start == SumStart::Zero ? DoublePair{} : w[0] * pairAt(node[0], plan.pair[i]);
    R717_UNROLL_TABLE
    for (int i = 0; i < plan.singles; ++i)
        singleSum[i] = Start == SumStart::Zero
                           ? 0.0
                           : w[0] * static_cast<double>(node[0][plan.single[i]]);
    if constexpr (N <= kCorners) {
        // Four corners unrolled: the weights stay in registers.
        R717_UNROLL_TABLE
        for (int s = first; s < N; ++s)
            addNodeTerms<plan>(pairSum, singleSum, node, w, s, extra...);
    } else {
        // A stencil's node loop stays rolled: unrolled, its loads are
        // hoisted ahead of the sums and the sums spill out of the registers.
#pragma GCC unroll 1
        for (int s = first; s < N; ++s)
            addNodeTerms<plan>(pairSum, singleSum, node, w, s, extra...);
    }
    R717_UNROLL_TABLE
    for (int i = 0; i < plan.pairs; ++i) {
        values[plan.pair[i]] = pairSum[i][0];
        values[plan.pair[i] + 1] = pairSum[i][1];
    }
    R717_UNROLL_TABLE
    for (int i = 0; i < plan.singles; ++i) values[plan.single[i]] = singleSum[i];
}

// The four corners of cell (r, c) of a table, SW, SE, NW, NE, with the
// corner weights of the bilinear formula (grid::bilinear), so that
// weightedProperties from the first term gives its bits.
struct BilinearCorners {
    const float* node[kCorners];
    double w[kCorners];
};

template <class Table>
R717_ALWAYS_INLINE BilinearCorners bilinearCorners(const Table& table, int r, int c, double fx,
                                                   double fp) {
    return {{table[r][c], table[r][c + 1], table[r + 1][c], table[r + 1][c + 1]},
            {(1 - fp) * (1 - fx), (1 - fp) * fx, (1 - fx) * fp, fx * fp}};
}

// Two x-slopes (or two values) of a record's properties.
struct LineDifferences {
    double d1, d2;
};

// Properties k1 and k2 of the nodes of a bicubic cell weighted by w, as
// NodeWeights::dot gives each; neighbours in the node in one vector sum.
inline LineDifferences twoDots(const bicubic::NodeWeights& cell, const double* w, int k1, int k2) {
    if (k1 - k2 != 1 && k2 - k1 != 1) return {cell.dot(w, k1), cell.dot(w, k2)};
    DoublePair sum{};
    for (int s = 0; s < kSlots; ++s) sum += w[s] * pairAt(cell.node[s], k1 < k2 ? k1 : k2);
    return k1 < k2 ? LineDifferences{sum[0], sum[1]} : LineDifferences{sum[1], sum[0]};
}

// The guarded p- and x-derivatives of two properties, as grid::genDp and
// grid::genDx give them.
struct GuardedSlopes {
    double dp1, dx1, dp2, dx2;
};

// The bilinear cell of a table (r, c) and the point's fractions in it,
// formed once per record; four corner values per property.
struct BilinearPoint {
    int r, c;
    grid::Fractions f;

    template <class Table>
    R717_ALWAYS_INLINE double value(const Table& table, int k) const {
        return grid::bilinear(grid::cornersOf(table, k, r, c), f);
    }

    template <const auto& Indices, int Width, class Table>
    R717_ALWAYS_INLINE void valuesListed(const Table& table, double* values) const {
        const BilinearCorners b = bilinearCorners(table, r, c, f.fx, f.fp);
        weightedProperties<Indices, Width, SumStart::FirstTerm>(b.node, b.w, values);
    }
};

// The node weights of a bicubic cell, formed once per quantity asked for
// (Locate fills them for a quantity), then a dot product per property.
template <class Locate>
class BicubicWeights {
public:
    explicit BicubicWeights(Locate locate) : locate_(locate) {}
    // With the value weights formed by form(w).
    template <class Form>
    BicubicWeights(Locate locate, Form form) : locate_(locate), formed_(Quantity::Value) {
        form(w_);
    }

    template <Quantity Q>
    const bicubic::NodeWeights& weights() {
        if (formed_ != Q) {
            locate_.template fill<surfaceOf(Q)>(w_);
            formed_ = Q;
        }
        return w_;
    }

    double value(int k) { return weights<Quantity::Value>().dot(k); }
    double dx(int k) { return weights<Quantity::Dx>().dot(k); }
    double dp(int k) { return weights<Quantity::Dp>().dot(k); }

    template <Quantity Q, const auto& Indices, int Width, class... Extra>
    void dotsListed(double* values, Extra&... extra) {
        const bicubic::NodeWeights& w = weights<Q>();
        weightedProperties<Indices, Width, SumStart::Zero>(w.node, w.w, values, extra...);
    }

    // The point and cell the weights are formed for.
    const Locate& at() const { return locate_; }

private:
    Locate locate_;
    Quantity formed_ = Quantity::None;
    bicubic::NodeWeights w_;
};

// Bilinear path: corner coordinates and fractions once per record, four
// corner values per property. The derivative records take the guarded
// single-property derivatives, which locate the cell again.
template <class Fluid>
class GenBilinearCell {
public:
    R717_ALWAYS_INLINE GenBilinearCell(double p, double x)
        : GenBilinearCell(p, x, grid::genRow<Fluid>(p)) {}

    // With the row of p already known (grid::genRow).
    R717_ALWAYS_INLINE GenBilinearCell(double p, double x, int row) : p_(p), x_(x) {
        double xre;
        const int column = grid::genColumn<Fluid>(x, xre);
        at_ = {row, column,
               grid::cellFractions(grid::cellFrame(Fluid::GEN, row, column), p, x, xre)};
    }

    // With the row and p's fraction between its pressure and the next row's
    // known; every node of a row holds the row's pressure, so the fraction
    // is the same in every cell of the row.
    R717_ALWAYS_INLINE GenBilinearCell(double p, double x, int row, double fp) : p_(p), x_(x) {
        double xre;
        const int column = grid::genColumn<Fluid>(x, xre);
        at_ = {row, column, {(x - Fluid::GEN[row][column][1]) * xre, fp}};
    }

    // The same, x expected in the cell of west column `expected` (a search's
    // bracket, or a negative column for none): the cell is built on it and
    // rebuilt only where x's own cell differs, so that reading the corners
    // need not wait for x's column.
    R717_ALWAYS_INLINE GenBilinearCell(double p, double x, int row, double fp, int expected)
        : p_(p), x_(x) {
        if (expected < 0) {
            *this = GenBilinearCell(p, x, row, fp);
            return;
        }
        const double spacingRe = grid::columnSpacingRe<Fluid>(expected);
        at_ = {row, expected, {(x - Fluid::GEN[row][expected][1]) * spacingRe, fp}};
        double xre;
        const int column = grid::genColumn<Fluid>(x, xre);
        if (column != expected || xre != spacingRe) [[unlikely]]
            at_ = {row, column, {(x - Fluid::GEN[row][column][1]) * xre, fp}};
    }

    R717_ALWAYS_INLINE double value(int k) const { return at_.value(Fluid::GEN, k); }

    template <Quantity Q, const auto& Indices>
        requires(Q == Quantity::Value)
    R717_ALWAYS_INLINE void evaluateListed(double* values) const {
        at_.template valuesListed<Indices, Fluid::NGEN_PROPS>(Fluid::GEN, values);
    }

    // The specific volume has a kink at the saturation lines: next to them its
    // x-derivative is a difference quotient of interpolated values, elsewhere
    // the interpolated node slope.
    double dx(int k) const {
        if (k == genIndex::v) return vx();
        return grid::genDx<Fluid>(k, p_, x_, kBilinear);
    }

    double dp(int k) const { return grid::genDp<Fluid>(k, p_, x_, kBilinear); }

    // A derivative record: the guarded derivatives, as dx and dp give them,
    // with the cell and its guard located once.
    template <Quantity Q, const auto& Indices>
        requires(Q == Quantity::Dx || Q == Quantity::Dp)
    void evaluateListed(double* values) const {
        const grid::BilinearGuard<grid::GenSurface<Fluid>> guard(p_, x_);
        R717_UNROLL_TABLE
        for (const int k : Indices)
            values[k] = Q == Quantity::Dx && k == genIndex::v
                            ? vx()
                            : guard.template derivative<surfaceOf(Q)>(k);
    }

    int errorCode() const { return grid::genRecordCode<Fluid>(p_, x_, at_.r, at_.c); }

    GuardedSlopes guardedSlopes(int k1, int k2) const {
        using bicubic::Surface;
        const grid::BilinearGuard<grid::GenSurface<Fluid>> guard(p_, x_);
        return {guard.template derivative<Surface::Dp>(k1), guard.template derivative<Surface::Dx>(k1),
                guard.template derivative<Surface::Dp>(k2), guard.template derivative<Surface::Dx>(k2)};
    }

    // The central differences in x of properties k1 and k2 over
    // x +- kLineHalfStep, of the single-property values.
    LineDifferences lineDifferences(int k1, int k2) const {
        const auto at = onIsobar();
        return {grid::centralDifferenceDx(k1, x_, at), grid::centralDifferenceDx(k2, x_, at)};
    }

private:
    // The single-property values on the isobar, in the record's row.
    auto onIsobar() const {
        return [this](int k, double x) {
            return grid::genBilinearValueInRow<Fluid>(k, p_, x, at_.r);
        };
    }

    // grid::genVx on the record's row.
    double vx() const { return grid::xSlopeOnIsobar<Fluid>(genIndex::vx, genIndex::v, x_, onIsobar()); }

    double p_, x_;
    BilinearPoint at_;
};

// The general grid's bicubic weights at (p, x) in the cell (ip, ix).
template <class Fluid>
struct GenWeightsAt {
    double p, x;
    int ip, ix;

    template <bicubic::Surface S>
    void fill(bicubic::NodeWeights& w) const {
        bicubic::genWeights<Fluid, S>(p, x, ip, ix, w);
    }
};

// Bicubic path: the node weights of the cell and the point once per record
// (per quantity asked for), then a dot product per property.
template <class Fluid>
class GenBicubicCell : public BicubicWeights<GenWeightsAt<Fluid>> {
    using Weights = BicubicWeights<GenWeightsAt<Fluid>>;

public:
    GenBicubicCell(double p, double x) : Weights(locationOf(p, x, grid::genCell<Fluid>(p, x))) {}

    // On an isobar a search has evaluated already: its row, and its cell's
    // weights where x lies in that cell.
    GenBicubicCell(const bicubic::IsobarWeights<Fluid>& isobar, double p, double x)
        : Weights({p, x, isobar.row(), columnOf(x)},
                  [&](bicubic::NodeWeights& w) { isobar.weightsAt(x, w); }) {}

    template <Quantity Q, const auto& Indices, class... Extra>
    void evaluateListed(double* values, Extra&... extra) {
        this->template dotsListed<Q, Indices, Fluid::NGEN_PROPS>(values, extra...);
    }

    int errorCode() const {
        const GenWeightsAt<Fluid>& a = this->at();
        return grid::genStencilCode<Fluid>(a.p, a.x, a.ip, a.ix);
    }

    // The single-property guarded derivatives locate this cell as well: the
    // cell's derivative weights, formed once per quantity for both.
    GuardedSlopes guardedSlopes(int k1, int k2) {
        const bicubic::NodeWeights& wp = this->template weights<Quantity::Dp>();
        const LineDifferences dp = twoDots(wp, wp.w, k1, k2);
        const bicubic::NodeWeights& wx = this->template weights<Quantity::Dx>();
        const LineDifferences dx = twoDots(wx, wx.w, k1, k2);
        return {guarded<bicubic::Surface::Dp>(dp.d1, k1), guarded<bicubic::Surface::Dx>(dx.d1, k1),
                guarded<bicubic::Surface::Dp>(dp.d2, k2), guarded<bicubic::Surface::Dx>(dx.d2, k2)};
    }

    // As the bilinear cell's. Where both points lie in the record's own cell
    // (they share its nodes and row weights), one dot product per property
    // with the difference of their column weights.
    LineDifferences lineDifferences(int k1, int k2) {
        using grid::kLineHalfStep, grid::kLineStepRe;
        const double x = this->at().x;
        const bicubic::NodeWeights& here = this->template weights<Quantity::Value>();
        const int up = cellColumnOf(x + kLineHalfStep), down = cellColumnOf(x - kLineHalfStep);
        if (up == here.column && down == here.column) {
            double w[kSlots];
            bicubic::columnDifferenceWeights(here, x + kLineHalfStep, x - kLineHalfStep, w);
            const LineDifferences d = twoDots(here, w, k1, k2);
            return {d.d1 * kLineStepRe, d.d2 * kLineStepRe};
        }
        const LineDifferences u = valuesAt(x + kLineHalfStep, up, k1, k2);
        const LineDifferences d = valuesAt(x - kLineHalfStep, down, k1, k2);
        return {(u.d1 - d.d1) * kLineStepRe, (u.d2 - d.d2) * kLineStepRe};
    }

    // The values of Indices (evaluateListed) and lineDifferences(k, k + 1),
    // the nodes of this cell read once for both where it holds x + 0.005 or
    // x - 0.005.
    template <const auto& Indices>
    R717_ALWAYS_INLINE LineDifferences valuesAndLineDifferences(double* values, int k) {
        using grid::kLineHalfStep, grid::kLineStepRe;
        const double x = this->at().x;
        const bicubic::NodeWeights& here = this->template weights<Quantity::Value>();
        const int up = cellColumnOf(x + kLineHalfStep), down = cellColumnOf(x - kLineHalfStep);
        PairDot d{nullptr, k, DoublePair{}};
        double w[kSlots];
        if (up == here.column && down == here.column) {
            bicubic::columnDifferenceWeights(here, x + kLineHalfStep, x - kLineHalfStep, w);
            d.w = w;
            evaluateListed<Quantity::Value, Indices>(values, d);
            return {d.sum[0] * kLineStepRe, d.sum[1] * kLineStepRe};
        }
        if (up != here.column && down != here.column) {
            evaluateListed<Quantity::Value, Indices>(values);
            return lineDifferences(k, k + 1);
        }
        // One point in this cell, the other in the next: over the five
        // columns of the two stencils where their row weights agree.
        const bool upHere = up == here.column;
        bicubic::ColumnWeights extra;
        if (bicubic::neighbourDifferenceWeights<Fluid>(here, this->at().ip, upHere ? down : up,
                                                       x + kLineHalfStep, x - kLineHalfStep,
                                                       upHere, w, extra)) {
            d.w = w;
            evaluateListed<Quantity::Value, Indices>(values, d);
            DoublePair sum = d.sum;
            for (int i = 0; i < bicubic::kLines; ++i) sum += extra.w[i] * pairAt(extra.node[i], k);
            return {sum[0] * kLineStepRe, sum[1] * kLineStepRe};
        }
        const double xHere = upHere ? x + kLineHalfStep : x - kLineHalfStep;
        const double xThere = upHere ? x - kLineHalfStep : x + kLineHalfStep;
        bicubic::columnWeights<bicubic::Surface::Value>(here, xHere, w);
        d.w = w;
        evaluateListed<Quantity::Value, Indices>(values, d);
        const LineDifferences there = valuesAt(xThere, upHere ? down : up, k, k + 1);
        const LineDifferences u = upHere ? LineDifferences{d.sum[0], d.sum[1]} : there;
        const LineDifferences l = upHere ? there : LineDifferences{d.sum[0], d.sum[1]};
        return {(u.d1 - l.d1) * kLineStepRe, (u.d2 - l.d2) * kLineStepRe};
    }

private:
    static int columnOf(double x) {
        double xre;
        return grid::genColumn<Fluid>(x, xre);
    }
    // The column of the single-property lookup's cell of x.
    static int cellColumnOf(double x) { return bicubic::clampCell(columnOf(x), Fluid::NXGEN); }
    static GenWeightsAt<Fluid> locationOf(double p, double x, const grid::GenCell& cell) {
        return {p, x, cell.ip, cell.ix};
    }

    template <bicubic::Surface S>
    double guarded(double d, int k) const {
        const GenWeightsAt<Fluid>& a = this->at();
        return grid::guardDerivative<Fluid>(d, a.p, a.x, a.ip, a.ix, [k](double pm, double xm) {
            return grid::rawDerivative<grid::GenSurface<Fluid>, S>(k, pm, xm, kBicubic);
        });
    }

    // Properties k1 and k2 at (p, xs) in the lookup's cell column of xs, as
    // the single-property path gives them.
    LineDifferences valuesAt(double xs, int column, int k1, int k2) {
        const bicubic::NodeWeights& here = this->template weights<Quantity::Value>();
        if (column == here.column) {
            double w[kSlots];
            bicubic::columnWeights<bicubic::Surface::Value>(here, xs, w);
            return twoDots(here, w, k1, k2);
        }
        bicubic::NodeWeights other;
        bicubic::genNeighbourWeights<Fluid, bicubic::Surface::Value>(here, this->at().p, xs,
                                                                     this->at().ip, column, other);
        return twoDots(other, other.w, k1, k2);
    }
};

// The bicubic path stays out of line so that the bilinear one inlines.
template <class Cell, class Body>
[[gnu::noinline]] void withCellOutOfLine(double p, double x, Body& body) {
    Cell cell(p, x);
    body(cell);
}

// Runs body on the cell of (p, x) of the path that bilinearMode selects.
template <class BilinearCell, class BicubicCell, class Body>
R717_ALWAYS_INLINE void withCell(double p, double x, bool bilinearMode, Body&& body) {
    if (bilinearMode) {
        BilinearCell cell(p, x);
        body(cell);
    } else {
        withCellOutOfLine<BicubicCell>(p, x, body);
    }
}

template <class Fluid, class Body>
R717_ALWAYS_INLINE void withGenCell(double p, double x, bool bilinearMode, Body&& body) {
    withCell<GenBilinearCell<Fluid>, GenBicubicCell<Fluid>>(p, x, bilinearMode, body);
}

// ---- Saturation grid (and the concentration grid on the same nodes) ----

// Bilinear path: corner coordinates and fractions once per record.
template <class Fluid>
class SatBilinearCell {
public:
    // p is already limited to PSEUDO.
    R717_ALWAYS_INLINE SatBilinearCell(double p, double x)
        : SatBilinearCell(p, x, grid::satRow<Fluid>(p)) {}

    // With the row of p already known (grid::satRow).
    R717_ALWAYS_INLINE SatBilinearCell(double p, double x, int row) : p_(p), x_(x) {
        const int column = grid::satColumn<Fluid>(x);
        at_ = {row, column,
               grid::satFractions<Fluid>(grid::cellFrame(Fluid::SAT, row, column), p, x)};
    }

    R717_ALWAYS_INLINE double value(int k) const { return at_.value(Fluid::SAT, k); }

    template <Quantity Q, const auto& Indices>
        requires(Q == Quantity::Value)
    R717_ALWAYS_INLINE void evaluateListed(double* values) const {
        at_.template valuesListed<Indices, Fluid::NSAT_PROPS>(Fluid::SAT, values);
    }

    R717_ALWAYS_INLINE double concentration(int k) const { return at_.value(Fluid::CON, k); }

    double dx(int k) const { return grid::satDx<Fluid>(k, p_, x_, kBilinear); }
    double dp(int k) const { return grid::satDp<Fluid>(k, p_, x_, kBilinear); }

    // A derivative record: the cell and its guard located once.
    template <Quantity Q, const auto& Indices>
        requires(Q == Quantity::Dx || Q == Quantity::Dp)
    void evaluateListed(double* values) const {
        const grid::BilinearGuard<grid::SatSurface<Fluid>> guard(p_, x_);
        R717_UNROLL_TABLE
        for (const int k : Indices) values[k] = guard.template derivative<surfaceOf(Q)>(k);
    }

private:
    double p_, x_;
    BilinearPoint at_;
};

// The saturation grid's bicubic weights at (p, x), x limited to the
// saturation quality range, as the single-property path takes them.
template <class Fluid>
struct SatWeightsAt {
    double p, x;

    template <bicubic::Surface S>
    void fill(bicubic::NodeWeights& w) const {
        grid::satPointWeights<Fluid, S>(p, x, w);
    }
};

// Bicubic path: the node weights once per record (per quantity), then a dot
// product per property; the concentrations are the single-property surfaces.
template <class Fluid>
class SatBicubicCell : public BicubicWeights<SatWeightsAt<Fluid>> {
public:
    // p is already limited to PSEUDO.
    SatBicubicCell(double p, double x) : BicubicWeights<SatWeightsAt<Fluid>>({p, x}) {}

    double concentration(int k) const {
        return grid::conBicubicValue<Fluid>(k, this->at().p, this->at().x);
    }
};

template <class Fluid, class Body>
R717_ALWAYS_INLINE void withSatCell(double p, double x, bool bilinearMode, Body&& body) {
    withCell<SatBilinearCell<Fluid>, SatBicubicCell<Fluid>>(p, x, bilinearMode, body);
}

// ---- Record layouts ----

// How a record field is formed from the evaluated property indices.
enum class Source { Index, Reciprocal, Difference };

template <class Record>
struct Field {
    double Record::*member;
    int k;
    Source source = Source::Index;
    int k2 = 0;  // subtrahend of a Difference
};

template <Quantity Q, class Cell>
R717_ALWAYS_INLINE double evaluate(Cell& cell, int k) {
    if constexpr (Q == Quantity::Value)
        return cell.value(k);
    else if constexpr (Q == Quantity::Dx)
        return cell.dx(k);
    else
        return cell.dp(k);
}

// The index and field tables are template arguments: the loops below unroll
// into straight code with constant table offsets and record fields.

// Evaluates the listed indices in the cell into values[k]; a cell that
// evaluates a whole list at once does so.
template <Quantity Q, const auto& Indices, class Cell>
R717_ALWAYS_INLINE void evaluateIndices(Cell& cell, double* values) {
    if constexpr (requires { cell.template evaluateListed<Q, Indices>(values); }) {
        cell.template evaluateListed<Q, Indices>(values);
    } else {
        R717_UNROLL_TABLE
        for (const int k : Indices) values[k] = evaluate<Q>(cell, k);
    }
}

template <class Record>
R717_ALWAYS_INLINE double fieldValue(const Field<Record>& f, const double* values) {
    double v = values[f.k];
    if (f.source == Source::Reciprocal) v = 1.0 / v;
    if (f.source == Source::Difference) v -= values[f.k2];
    return v;
}

template <const auto& Fields, class Record>
R717_ALWAYS_INLINE void scatter(const double* values, Record* record) {
    R717_UNROLL_TABLE
    for (const Field<Record>& f : Fields) record->*f.member = fieldValue(f, values);
}

template <Quantity Q, const auto& Indices, const auto& Fields, class Cell, class Record>
R717_ALWAYS_INLINE void fillRecord(Cell& cell, Record* record) {
    double values[kMaxIndex];  // only the listed indices are written and read
    evaluateIndices<Q, Indices>(cell, values);
    scatter<Fields>(values, record);
}

// A general-grid record: one cell location, the listed properties, and the
// range code of the path after the evaluation.
template <Quantity Q, const auto& Indices, const auto& Fields, class Fluid, class Record>
R717_ALWAYS_INLINE void genRecord(double p, double x, bool bilinearMode, Record* record,
                                  int& error) {
    withGenCell<Fluid>(p, x, bilinearMode, [&](auto& cell) R717_INLINE_LAMBDA {
        fillRecord<Q, Indices, Fields>(cell, record);
        error = cell.errorCode();
    });
}

// A saturation-grid record: pressures above PSEUDO are evaluated at PSEUDO;
// the range code (satRecordCode) is set before the evaluation.
template <Quantity Q, const auto& Indices, const auto& Fields, class Fluid, class Record>
R717_ALWAYS_INLINE void satRecord(double p, double x, bool bilinearMode, Record* record,
                                  int& error) {
    const double ps = grid::satPressure<Fluid>(p);
    error = grid::satRecordCode<Fluid>(p, x);
    withSatCell<Fluid>(ps, x, bilinearMode, [&](auto& cell) R717_INLINE_LAMBDA {
        fillRecord<Q, Indices, Fields>(cell, record);
    });
}

// True when every field reads only listed indices (checked at compile time).
template <class Record, std::size_t NI, std::size_t NF>
consteval bool covers(const int (&indices)[NI], const Field<Record> (&fields)[NF]) {
    auto listed = [&](int k) {
        for (const int i : indices)
            if (i == k) return true;
        return false;
    };
    for (const Field<Record>& f : fields) {
        if (!listed(f.k)) return false;
        if (f.source == Source::Difference && !listed(f.k2)) return false;
    }
    return true;
}

}  // namespace RefrigerantProperties::recordcore

// ---- Record operations from tables ----

// A value record inlines its whole bilinear path (cell location, corner
// reads, fractions and formula) into one body; a bilinear derivative record
// locates its cell and guard once and keeps the rest out of line.
#define R717_RECORD_ATTRIBUTES_Value [[gnu::flatten]]
#define R717_RECORD_ATTRIBUTES_Dx
#define R717_RECORD_ATTRIBUTES_Dp

// Defines a record operation from its row of a record table:
// X(operation, record, scheme (genRecord or satRecord), quantity, property
// indices, fields, interpolation mode), in its form with the mode given
// (bilinear) and as the interface operation, which reads the switch. Used
// inside the library's namespace.
#define R717_DEFINE_RECORD(name, Record, scheme, Q, indices, fields, mode)                      \
    template <class Fluid>                                                                      \
    R717_RECORD_ATTRIBUTES_##Q void Refrigerant<Fluid>::name(                                   \
        double p, double x, Record* record, int& error, [[maybe_unused]] bool bilinear) const { \
        using namespace recordcore;                                                             \
        scheme<Quantity::Q, indices, fields, Fluid>(p, x, mode, record, error);                 \
    }                                                                                           \
    R717_RECORD_IN_SWITCHED_MODE(name, Record, R717_RECORD_ATTRIBUTES_##Q)

// The interface form of a record operation: its mode-explicit form with the
// switch read once.
#define R717_RECORD_IN_SWITCHED_MODE(name, Record, attributes)                            \
    template <class Fluid>                                                                 \
    attributes void Refrigerant<Fluid>::name(double p, double x, Record* record,           \
                                             int& error) noexcept {                        \
        name(p, x, record, error, bilinearSwitch());                                       \
    }
#define R717_STEP_RECORD_IN_SWITCHED_MODE(name, Record)                                    \
    template <class Fluid>                                                                 \
    void Refrigerant<Fluid>::name(double p, double x, double dp, double dx, Record* record, \
                                  int& error) noexcept {                                   \
        name(p, x, dp, dx, record, error, bilinearSwitch());                               \
    }

// Its explicit instantiation for R717, at global scope.
#define R717_INSTANTIATE_RECORD(name, Record, ...)   \
    R717_INSTANTIATE_OPERATION(name, RECORD, Record) \
    R717_INSTANTIATE_RECORD_IN_MODE(name, RECORD, Record)
