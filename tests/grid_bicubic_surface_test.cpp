// The bicubic coefficient step and its three evaluators, on their own.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>

#include "grid/bicubic.hpp"

namespace {

namespace bc = RefrigerantProperties::grid::bicubic;
using bc::Surface;

constexpr int kN = 16;
// Corner (t, u) in counter-clockwise order from the cell's origin.
constexpr int kCornerT[4] = {0, 1, 1, 0};
constexpr int kCornerU[4] = {0, 0, 1, 1};

// d^m/dt^m of t^i at t (m = 0 or 1), exactly, in integers.
std::int64_t power(int base, int exponent) {
    std::int64_t v = 1;
    for (int n = 0; n < exponent; ++n) v *= base;
    return v;
}
std::int64_t derivative(int i, int m, int t) {
    if (m == 0) return power(t, i);
    return i == 0 ? 0 : i * power(t, i - 1);
}

// The Hermite system: row q is the corner datum z_q (value, t-, u- or
// tu-derivative at a corner), column 4i + j the monomial t^i u^j.
void hermiteSystem(std::int64_t H[kN][kN]) {
    for (int q = 0; q < kN; ++q) {
        const int corner = q % 4, kind = q / 4;
        const int mt = kind == 1 || kind == 3, mu = kind == 2 || kind == 3;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                H[q][4 * i + j] = derivative(i, mt, kCornerT[corner]) *
                                  derivative(j, mu, kCornerU[corner]);
    }
}

// The weights as the coefficient step applies them: column q of W is the
// coefficient vector of the unit datum z_q (cell sides 1, so z = input).
void weightsOfCoefficientStep(std::int64_t W[kN][kN]) {
    for (int q = 0; q < kN; ++q) {
        double in[kN] = {};
        in[q] = 1.0;
        double C[kN];
        bc::coefficients(in, in + 4, in + 8, in + 12, 1.0, 1.0, C);
        for (int i = 0; i < kN; ++i) {
            ASSERT_EQ(C[i], std::round(C[i]));
            W[i][q] = static_cast<std::int64_t>(C[i]);
        }
    }
}

TEST(BicubicSurface, WeightMatrixInvertsTheHermiteSystemExactly) {
    std::int64_t H[kN][kN], W[kN][kN];
    hermiteSystem(H);
    weightsOfCoefficientStep(W);
    for (int a = 0; a < kN; ++a)
        for (int b = 0; b < kN; ++b) {
            std::int64_t wh = 0, hw = 0;
            for (int m = 0; m < kN; ++m) {
                wh += W[a][m] * H[m][b];
                hw += H[a][m] * W[m][b];
            }
            EXPECT_EQ(wh, a == b ? 1 : 0) << "W H at " << a << "," << b;
            EXPECT_EQ(hw, a == b ? 1 : 0) << "H W at " << a << "," << b;
        }
}

TEST(BicubicSurface, WeightMatrixOrientation) {
    // The first coefficient is the corner-0 value, the second the scaled
    // u-derivative at corner 0.
    double y[4] = {5, 6, 7, 8}, y1[4] = {1, 2, 3, 4}, y2[4] = {9, 10, 11, 12},
           y12[4] = {13, 14, 15, 16}, C[kN];
    bc::coefficients(y, y1, y2, y12, 2.0, 0.5, C);
    EXPECT_EQ(C[0], 5.0);
    EXPECT_EQ(C[1], 9.0 * 0.5);
    EXPECT_EQ(C[4], 1.0 * 2.0);
    EXPECT_EQ(C[5], 13.0 * 2.0 * 0.5);
}

// A bicubic polynomial in global coordinates, F = sum b_ij s^i w^j with
// s = (p - ps) / sp and w = (x - xs) / sx.
struct Polynomial {
    double b[4][4];
    double ps, sp, xs, sx;
    double term(int i, int j, double s, double w, int mi, int mj) const {
        auto d = [](int n, int m, double v) {
            if (m == 0) return std::pow(v, n);
            return n == 0 ? 0.0 : n * std::pow(v, n - 1);
        };
        return b[i][j] * d(i, mi, s) * d(j, mj, w);
    }
    // d^(mi + mj) F / dp^mi dx^mj
    double eval(double p, double x, int mi, int mj) const {
        const double s = (p - ps) / sp, w = (x - xs) / sx;
        double sum = 0;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) sum += term(i, j, s, w, mi, mj);
        return sum / std::pow(sp, mi) / std::pow(sx, mj);
    }
};

TEST(BicubicSurface, ReproducesABicubicPolynomialAndItsDerivatives) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> coef(-2.0, 2.0), unit(-0.25, 1.25);
    struct Cell {
        double p0, d1, x0, d2;
    };
    // Cells shaped like the grids': tens of kPa wide, 0.02 / 1 / 0.0001 in x.
    const Cell cells[] = {{47520.0, 297.6, -2.72, 0.02},
                          {1.0e6, 6260.0, 0.98, 0.02},
                          {10265152.95, 100.05, -0.0001, 0.0001},
                          {1.093e7, 68977.0, 3.16, 1.0}};
    for (const Cell& cell : cells) {
        Polynomial f{};
        for (auto& row : f.b)
            for (double& v : row) v = coef(rng);
        f.ps = cell.p0 + 0.3 * cell.d1;
        f.sp = cell.d1;
        f.xs = cell.x0 + 0.6 * cell.d2;
        f.sx = cell.d2;
        double y[4], y1[4], y2[4], y12[4], C[kN];
        for (int j = 0; j < 4; ++j) {
            const double p = cell.p0 + kCornerT[j] * cell.d1, x = cell.x0 + kCornerU[j] * cell.d2;
            y[j] = f.eval(p, x, 0, 0);
            y1[j] = f.eval(p, x, 1, 0);
            y2[j] = f.eval(p, x, 0, 1);
            y12[j] = f.eval(p, x, 1, 1);
        }
        bc::coefficients(y, y1, y2, y12, cell.d1, cell.d2, C);
        for (int n = 0; n < 50; ++n) {
            // Inside the cell and up to a quarter cell outside it.
            const double p = cell.p0 + unit(rng) * cell.d1, x = cell.x0 + unit(rng) * cell.d2;
            // |F| stays below 40 over the sample region; the local coordinate
            // t carries the rounding of p relative to the cell width.
            const double tol = 40.0 * (1e-12 + 8 * DBL_EPSILON * cell.p0 / cell.d1);
            EXPECT_NEAR(bc::evaluate<Surface::Value>(C, cell.p0, cell.x0, cell.d1, cell.d2, p, x),
                        f.eval(p, x, 0, 0), tol);
            EXPECT_NEAR(bc::evaluate<Surface::Dx>(C, cell.p0, cell.x0, cell.d1, cell.d2, p, x),
                        f.eval(p, x, 0, 1), tol / cell.d2);
            EXPECT_NEAR(bc::evaluate<Surface::Dp>(C, cell.p0, cell.x0, cell.d1, cell.d2, p, x),
                        f.eval(p, x, 1, 0), tol / cell.d1);
        }
    }
}

TEST(BicubicSurface, SimpleCornerData) {
    const double zero[4] = {0, 0, 0, 0};
    double C[kN];
    const double p0 = 2.0e5, x0 = 0.4, d1 = 1500.0, d2 = 0.02;
    auto coefficients = [&](std::initializer_list<double> values) {
        double y[4], z1[4], z2[4], z3[4];
        std::copy(values.begin(), values.end(), y);
        std::copy(zero, zero + 4, z1);
        std::copy(zero, zero + 4, z2);
        std::copy(zero, zero + 4, z3);
        bc::coefficients(y, z1, z2, z3, d1, d2, C);
    };
    // Constant corner data: only the constant coefficient survives.
    coefficients({1, 1, 1, 1});
    EXPECT_EQ(C[0], 1.0);
    for (int i = 1; i < kN; ++i) EXPECT_EQ(C[i], 0.0) << i;
    for (double t : {-3.0, 0.0, 0.37, 1.0, 12.0})
        for (double u : {-1.0, 0.0, 0.5, 1.0, 7.0}) {
            EXPECT_EQ(bc::evaluate<Surface::Value>(C, p0, x0, d1, d2, p0 + t * d1, x0 + u * d2),
                      1.0);
            EXPECT_EQ(bc::evaluate<Surface::Dx>(C, p0, x0, d1, d2, p0 + t * d1, x0 + u * d2), 0.0);
            EXPECT_EQ(bc::evaluate<Surface::Dp>(C, p0, x0, d1, d2, p0 + t * d1, x0 + u * d2), 0.0);
        }
    // A step from the lower to the upper row: one half at mid-pressure.
    coefficients({0, 1, 1, 0});
    for (double u : {0.0, 0.25, 0.5, 1.0})
        EXPECT_DOUBLE_EQ(
            bc::evaluate<Surface::Value>(C, p0, x0, d1, d2, p0 + 0.5 * d1, x0 + u * d2), 0.5);
    // At the cell origin the surface is the corner-0 value itself.
    coefficients({0.1234567, -8, 3, 2});
    EXPECT_EQ(bc::evaluate<Surface::Value>(C, p0, x0, d1, d2, p0, x0), C[0]);
    EXPECT_EQ(C[0], 0.1234567);
}

}  // namespace
