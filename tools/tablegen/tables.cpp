/*
 * Turns finished rows of double-precision nodes into flat float arrays. set_slopes has to run once
 * all rows are computed, since the slopes in p read neighbouring rows, and before assemble, which
 * would otherwise write the zeros that the slope slots start with. assemble fills gen first; the
 * loop over the saturation rows then reads pressures and phase values back from it.
 */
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
    // The two quotients count equally, whatever the spacing: for f = 0, 1, 9 at c = 0, 1, 3 they
    // are 1 and 4, giving 2.5. Neighbouring coordinates must differ, or the division fails.
    return 0.5 * (quotient(i - 1, i) + quotient(i, i + 1));
}

// Row-major with the property varying fastest; casting row first keeps the whole product in
// size_t.
std::size_t gen_index(int row, int column, int k) {
    return (static_cast<std::size_t>(row) * kColumns + column) * genIndex::count + k;
}

std::size_t sat_index(int row, int column, int k) {
    return (static_cast<std::size_t>(row) * kSatColumns + column) * satIndex::count + k;
}

std::size_t con_index(int row, int column, int k) {
    return (static_cast<std::size_t>(row) * kSatColumns + column) * conIndex::count + k;
}

}  // namespace

// Working in place is safe because only slope slots are written and only h, v and the coordinates
// are read. hx stays as compute_row set it, hv - hl, the exact slope of an h linear in x.
void set_slopes(std::vector<RowResult>& rows) {
    const auto p = [](int i) { return row_pressure(i); };
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kColumns; ++j) {
            Node& n = rows[i].nodes[j];
            // k is captured by value because the returned lambda outlives the call that holds it.
            const auto down = [&](int k) { return [&, k](int r) { return rows[r].nodes[j][k]; }; };
            const auto along = [&](int k) { return [&, k](int c) { return rows[i].nodes[c][k]; }; };
            n[genIndex::hp] = node_slope(i, kRows, down(genIndex::h), p);
            n[genIndex::vp] = node_slope(i, kRows, down(genIndex::v), p);
            n[genIndex::vx] = node_slope(j, kColumns, along(genIndex::v), column_quality);
        }
}

Tables assemble(const std::vector<RowResult>& rows) {
    Tables t;
    t.gen.resize(static_cast<std::size_t>(kRows) * kColumns * genIndex::count);
    t.sat.resize(static_cast<std::size_t>(kSatRows) * kSatColumns * satIndex::count);
    t.con.resize(static_cast<std::size_t>(kSatRows) * kSatColumns * Fluid::NCON_PROPS);
    t.err.resize(static_cast<std::size_t>(kSatRows) * Fluid::NERR_PROPS);

    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kColumns; ++j)
            for (int k = 0; k < genIndex::count; ++k)
                t.gen[gen_index(i, j, k)] = static_cast<float>(rows[i].nodes[j][k]);

    // Each starts at the opposite limit, so row 0 replaces both. From there xmin can only fall and
    // xmax only rise: own xmin values of -0.2, -0.1, -0.3 are stored as -0.2, -0.2, -0.3.
    double xmin = Fluid::XUGEN_EXTEND, xmax = Fluid::XLGEN;
    for (int r = 0; r < kSatRows; ++r) {
        const float p = t.gen[gen_index(r, 0, genIndex::p)];
        for (int c = 0; c < kSatColumns; ++c) {
            const float x = static_cast<float>(sat_column_quality(c));
            t.sat[sat_index(r, c, satIndex::p)] = p;
            t.sat[sat_index(r, c, satIndex::x)] = x;
            // These values do not depend on c, so every column of a row repeats them and only x
            // differs.
            for (const SatSlotPair& pair : kSatSlotPairs) {
                t.sat[sat_index(r, c, pair.liquid)] = t.gen[gen_index(r, kLiquidColumn, pair.gen)];
                t.sat[sat_index(r, c, pair.vapour)] = t.gen[gen_index(r, kVapourColumn, pair.gen)];
            }
            t.sat[sat_index(r, c, satIndex::sigma)] = static_cast<float>(rows[r].sigma);
            t.con[con_index(r, c, conIndex::p)] = p;
            t.con[con_index(r, c, conIndex::x)] = x;
            for (int k = 0; k < Fluid::NC; ++k) {
                t.con[con_index(r, c, conIndex::liquid + k)] = 1.0f;  // a pure fluid
                t.con[con_index(r, c, conIndex::vapour + k)] = 1.0f;
            }
        }
        xmin = std::min(xmin, rows[r].xmin);
        xmax = std::max(xmax, rows[r].xmax);
        float* err = &t.err[static_cast<std::size_t>(r) * errIndex::count];
        err[errIndex::p] = p;
        err[errIndex::xmin] = static_cast<float>(xmin);
        err[errIndex::xmax] = static_cast<float>(xmax);
    }
    return t;
}

}  // namespace tablegen
