// A compact copy of the general-table nodes that the robust stage scans,
// built once on first use (static storage, no heap): every input quantity
// at a coarse lattice of the valid nodes, and on every row below PSEUDO the
// two nodes of the cell at the liquid edge of the valid region (their
// leading floats p, x, T, Ts, v, h, s). A scan reads a few tens of
// kilobytes instead of the whole table.
#pragma once

#include <array>
#include <cmath>

#include "grid/range_checks.hpp"
#include "properties/px_common.hpp"
#include "solvers/pair_quantities.hpp"

namespace RefrigerantProperties::robust {

inline constexpr int kScanRowStride = 24;
inline constexpr int kScanColumnStride = 6;
inline constexpr int kIndexFloats = genIndex::s + 1;
inline constexpr double kColumnRounding = 1e-6;  // of a column step

// A quantity at a table node (its leading floats).
inline double nodeValue(Quantity q, const float* node) {
    switch (q) {
        case Quantity::p: return node[genIndex::p];
        case Quantity::x: return node[genIndex::x];
        case Quantity::T: return node[genIndex::T];
        case Quantity::Ts: return node[genIndex::Ts];
        case Quantity::dTsh: return double(node[genIndex::T]) - node[genIndex::Ts];
        case Quantity::h: return node[genIndex::h];
        case Quantity::s: return node[genIndex::s];
        case Quantity::v: return node[genIndex::v];
    }
    return NAN;
}

struct IndexNode {
    float f[kIndexFloats];
};

// The node's quality lies inside the valid region of its row.
template <class F>
bool nodeIsValid(int row, double x) {
    if (row < F::NPSAT && F::GEN[row][0][0] < F::PSEUDO)
        return x >= F::ERR[row][grid::kErrXmin] && x <= F::ERR[row][grid::kErrXmax];
    return x >= F::XLGEN && x <= F::XUGEN;
}

// The first normal column at or above x.
template <class F>
int columnAtOrAbove(double x) {
    const int c = int(std::ceil((x - F::XLGEN) * F::XINCGEN_RE - kColumnRounding));
    return grid::clampIndex(c, 0, F::NX_NORMAL - 1);
}

// The lattice by quantity (one array per Quantity, in its order), so that
// the scan for two inputs runs over two contiguous arrays.
inline constexpr int kQuantities = int(Quantity::v) + 1;

template <class F>
struct NodeIndex {
    static constexpr int kRows = (F::NPGEN + kScanRowStride - 1) / kScanRowStride;
    static constexpr int kColumns = (F::NXGEN + kScanColumnStride - 1) / kScanColumnStride;
    std::array<std::array<float, kRows * kColumns>, kQuantities> lattice{};
    int latticeSize = 0;
    // Every quantity's range over all valid nodes of the table.
    std::array<double, kQuantities> lowest{}, highest{};
    // edge[row] = the cell at the liquid edge; edgeRows rows have one.
    std::array<std::array<IndexNode, 2>, F::NPSAT> edge{};
    int edgeRows = 0;
};

inline IndexNode copyNode(const float* node) {
    IndexNode n{};
    for (int i = 0; i < kIndexFloats; ++i) n.f[i] = node[i];
    return n;
}

template <class F>
NodeIndex<F> buildNodeIndex() {
    NodeIndex<F> index;
    for (int row = 0; row < F::NPGEN; row += kScanRowStride)
        for (int col = 0; col < F::NXGEN; col += kScanColumnStride) {
            const float* node = F::GEN[row][col];
            if (!nodeIsValid<F>(row, node[genIndex::x])) continue;
            for (int q = 0; q < kQuantities; ++q)
                index.lattice[q][index.latticeSize] = float(nodeValue(Quantity(q), node));
            ++index.latticeSize;
        }
    index.lowest.fill(INFINITY);
    index.highest.fill(-INFINITY);
    for (int row = 0; row < F::NPGEN; ++row)
        for (int col = 0; col < F::NXGEN; ++col) {
            const float* node = F::GEN[row][col];
            if (!nodeIsValid<F>(row, node[genIndex::x])) continue;
            for (int q = 0; q < kQuantities; ++q) {
                const double v = nodeValue(Quantity(q), node);
                index.lowest[q] = std::fmin(index.lowest[q], v);
                index.highest[q] = std::fmax(index.highest[q], v);
            }
        }
    for (int row = 0; row < F::NPSAT && F::GEN[row][0][0] < F::PSEUDO; ++row) {
        const int col = columnAtOrAbove<F>(F::ERR[row][grid::kErrXmin]);
        index.edge[row] = {copyNode(F::GEN[row][col]), copyNode(F::GEN[row][col + 1])};
        index.edgeRows = row + 1;
    }
    return index;
}

template <class F>
const NodeIndex<F>& nodeIndex() {
    static const NodeIndex<F> index = buildNodeIndex<F>();
    return index;
}

// Share of a quantity's range by which the interpolated surfaces (bicubic
// ones overshoot) may pass the extreme node values.
inline constexpr double kRangeMargin = 0.01;

template <class F>
bool withinTableRange(Quantity q, double value) {
    const NodeIndex<F>& index = nodeIndex<F>();
    const double lo = index.lowest[int(q)], hi = index.highest[int(q)];
    const double margin = kRangeMargin * (hi - lo);
    return value >= lo - margin && value <= hi + margin;
}

}  // namespace RefrigerantProperties::robust
