#include "tablegen/tables.hpp"

#include <algorithm>
#include <cstddef>

namespace tablegen {

namespace {

// Slope of f over coordinate c at index i of a line of n points: the mean
// of the backward and forward difference quotients inside, one-sided at the
// two ends.
template <class F, class C>
double node_slope(int i, int n, F f, C c) {
    const auto quotient = [&](int a, int b) { return (f(b) - f(a)) / (c(b) - c(a)); };
    if (i == 0) return quotient(0, 1);
    if (i == n - 1) return quotient(n - 2, n - 1);
    return 0.5 * (quotient(i - 1, i) + quotient(i, i + 1));
}

std::size_t gen_index(int row, int column, int k) {
    return (static_cast<std::size_t>(row) * kColumns + column) * kGenProperties + k;
}

std::size_t sat_index(int row, int column, int k) {
    return (static_cast<std::size_t>(row) * kSatColumns + column) * kSatProperties + k;
}

std::size_t con_index(int row, int column, int k) {
    return (static_cast<std::size_t>(row) * kSatColumns + column) * Fluid::NCON_PROPS + k;
}

}  // namespace

void set_slopes(std::vector<RowResult>& rows) {
    const auto p = [](int i) { return row_pressure(i); };
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kColumns; ++j) {
            Node& n = rows[i].nodes[j];
            n[kHp] = node_slope(i, kRows, [&](int r) { return rows[r].nodes[j][kH]; }, p);
            n[kVp] = node_slope(i, kRows, [&](int r) { return rows[r].nodes[j][kV]; }, p);
            n[kVx] = node_slope(j, kColumns, [&](int c) { return rows[i].nodes[c][kV]; },
                                column_quality);
        }
}

Tables assemble(const std::vector<RowResult>& rows) {
    Tables t;
    t.gen.resize(static_cast<std::size_t>(kRows) * kColumns * kGenProperties);
    t.sat.resize(static_cast<std::size_t>(kSatRows) * kSatColumns * kSatProperties);
    t.con.resize(static_cast<std::size_t>(kSatRows) * kSatColumns * Fluid::NCON_PROPS);
    t.err.resize(static_cast<std::size_t>(kSatRows) * Fluid::NERR_PROPS);

    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kColumns; ++j)
            for (int k = 0; k < kGenProperties; ++k)
                t.gen[gen_index(i, j, k)] = static_cast<float>(rows[i].nodes[j][k]);

    double xmin = Fluid::XUGEN_EXTEND, xmax = Fluid::XLGEN;
    for (int r = 0; r < kSatRows; ++r) {
        const float p = t.gen[gen_index(r, 0, kP)];
        for (int c = 0; c < kSatColumns; ++c) {
            const float x = static_cast<float>(sat_column_quality(c));
            t.sat[sat_index(r, c, kSatP)] = p;
            t.sat[sat_index(r, c, kSatX)] = x;
            for (const SatPair& pair : kSatPairs) {
                t.sat[sat_index(r, c, pair.liquid)] = t.gen[gen_index(r, kLiquidColumn, pair.gen)];
                t.sat[sat_index(r, c, pair.vapour)] = t.gen[gen_index(r, kVapourColumn, pair.gen)];
            }
            t.sat[sat_index(r, c, kSigma)] = static_cast<float>(rows[r].sigma);
            t.con[con_index(r, c, kSatP)] = p;
            t.con[con_index(r, c, kSatX)] = x;
            for (int k = 0; k < Fluid::NC; ++k) {
                t.con[con_index(r, c, kConLiquid + k)] = 1.0f;  // a pure fluid
                t.con[con_index(r, c, kConVapour + k)] = 1.0f;
            }
        }
        xmin = std::min(xmin, rows[r].xmin);
        xmax = std::max(xmax, rows[r].xmax);
        t.err[static_cast<std::size_t>(r) * Fluid::NERR_PROPS + kErrP] = p;
        t.err[static_cast<std::size_t>(r) * Fluid::NERR_PROPS + kErrXmin] = static_cast<float>(xmin);
        t.err[static_cast<std::size_t>(r) * Fluid::NERR_PROPS + kErrXmax] = static_cast<float>(xmax);
    }
    return t;
}

}  // namespace tablegen
