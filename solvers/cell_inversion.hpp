// The exact inverse of two bilinear quantities in one cell of the general
// grid: the fractions (fx, fp) of the cell where both take given values.
// Each quantity is a0 + a1 fx + a2 fp + a3 fx fp in the cell's fractions,
// so eliminating the product term leaves a line, and the line put into one
// of the two equations a quadratic: at most two roots per cell.
#pragma once

#include <cmath>

namespace RefrigerantProperties::inverse {

// A quantity at the corners of a cell: south-west, south-east, north-west,
// north-east (south = lower pressure row, west = lower quality column).
struct CellCorners {
    double sw, se, nw, ne;
};

// The bilinear form a0 + a1 fx + a2 fp + a3 fx fp, less the target.
struct BilinearForm {
    double a0, a1, a2, a3;
};

inline BilinearForm formOf(const CellCorners& c, double target) {
    return {c.sw - target, c.se - c.sw, c.nw - c.sw, c.ne - c.se - c.nw + c.sw};
}

inline double valueAt(const BilinearForm& f, double fx, double fp) {
    return f.a0 + f.a1 * fx + f.a2 * fp + f.a3 * fx * fp;
}

struct CellRoot {
    double fx, fp;
};

struct CellRoots {
    int count = 0;
    CellRoot root[2];
};

// Roots a little outside the cell (rounding at a shared edge) are taken and
// moved onto its edge; the neighbour finds the same point.
inline constexpr double kEdgeSlack = 1e-9;

inline bool insideCell(double f, double slack) { return f >= -slack && f <= 1.0 + slack; }

inline double ontoCell(double f) { return f < 0.0 ? 0.0 : (f > 1.0 ? 1.0 : f); }

// Whether the point (a, b) lies outside the convex hull of the cell's four
// corners in the plane of the two quantities, by more than rounding. Every
// linear combination of the two quantities is bilinear in the cell and so
// takes its extremes at corners: the cell's whole image lies in that hull,
// and a point outside it has no root in the cell. The test runs over the
// lines through two corners (the long thin images
// of the liquid and of the dilute vapour mostly have a diagonal for their
// long side, so the diagonals come first): where the other two
// corners lie on one side of a line and the point beyond it, the point is
// outside. Cheaper than the roots, and it turns away nearly every cell
// whose corner ranges hold the point but whose image does not.
inline constexpr double kHullSlack = 1e-7;  // of the terms of a side test

inline bool outsideHull(const CellCorners& ca, const CellCorners& cb, double a, double b) {
    // Corner by corner round the cell, relative to the point.
    const double u[4] = {ca.sw - a, ca.se - a, ca.ne - a, ca.nw - a};
    const double w[4] = {cb.sw - b, cb.se - b, cb.ne - b, cb.nw - b};
    double us = 0.0, ws = 0.0;
    for (int k = 0; k < 4; ++k) {
        us = std::fabs(u[k]) > us ? std::fabs(u[k]) : us;
        ws = std::fabs(w[k]) > ws ? std::fabs(w[k]) : ws;
    }
    // The line through corners i and j, and the other two.
    constexpr int kLines[6][4] = {{0, 1, 2, 3}, {2, 3, 0, 1}, {1, 2, 3, 0},
                                  {3, 0, 1, 2}, {0, 2, 1, 3}, {1, 3, 0, 2}};
    // A side test's terms are at most 4 us ws (|ex| <= 2 us, |y - w_i| <= 2 ws
    // and so on): one slack serves every line.
    const double slack = 8.0 * kHullSlack * us * ws;
    for (const auto& l : kLines) {
        const int i = l[0], j = l[1];
        const double ex = u[j] - u[i], ey = w[j] - w[i];
        const auto side = [&](double x, double y) { return ex * (y - w[i]) - ey * (x - u[i]); };
        const double o1 = side(u[l[2]], w[l[2]]), o2 = side(u[l[3]], w[l[3]]);
        const double at = side(0.0, 0.0);
        if (o1 >= -slack && o2 >= -slack && (o1 > slack || o2 > slack) && at < -slack) return true;
        if (o1 <= slack && o2 <= slack && (o1 < -slack || o2 < -slack) && at > slack) return true;
    }
    return false;
}

// A form scaled so that its largest coefficient is 1 (the eliminations
// below compare coefficients of the two quantities).
inline BilinearForm normalised(const BilinearForm& f) {
    // Plain compares: std::fmax calls into libm.
    const auto larger = [](double a, double b) { return b > a ? b : a; };
    const double m = larger(larger(std::fabs(f.a0), std::fabs(f.a1)), larger(std::fabs(f.a2), std::fabs(f.a3)));
    if (!(m > 0.0)) return f;
    const double r = 1.0 / m;
    return {f.a0 * r, f.a1 * r, f.a2 * r, f.a3 * r};
}

// The real roots of q2 t^2 + q1 t + q0 in the cell's range, by the stable
// form of the formula; a vanishing q2 leaves the linear root.
inline constexpr double kFlatQuadratic = 1e-12;

inline int quadraticRoots(double q2, double q1, double q0, double (&t)[2]) {
    const double scale = std::fabs(q1) > std::fabs(q0) ? std::fabs(q1) : std::fabs(q0);
    if (std::fabs(q2) <= kFlatQuadratic * scale) {
        if (q1 == 0.0) return 0;
        t[0] = -q0 / q1;
        return 1;
    }
    const double disc = q1 * q1 - 4.0 * q2 * q0;
    if (disc < 0.0) return 0;
    const double q = -0.5 * (q1 + std::copysign(std::sqrt(disc), q1));
    if (q == 0.0) {
        t[0] = 0.0;
        return 1;
    }
    t[0] = q / q2;
    t[1] = q0 / q;
    return 2;
}

// Both forms vanish at the returned fractions, each inside the cell, or
// within reach of it (a share of the cell; roots there are kept where they
// lie, as seeds for a search on other surfaces).
inline CellRoots cellRoots(BilinearForm f, BilinearForm g, double reach = 0.0) {
    f = normalised(f);
    g = normalised(g);
    CellRoots out;
    const auto keep = [&out, reach](double fx, double fp) {
        const double slack = reach > kEdgeSlack ? reach : kEdgeSlack;
        if (!insideCell(fx, slack) || !insideCell(fp, slack) || out.count == 2) return;
        out.root[out.count++] =
            reach > 0.0 ? CellRoot{fx, fp} : CellRoot{ontoCell(fx), ontoCell(fp)};
    };
    // The line c0 + c1 fx + c2 fp = 0 that both equations imply.
    const double c0 = f.a0 * g.a3 - g.a0 * f.a3;
    const double c1 = f.a1 * g.a3 - g.a1 * f.a3;
    const double c2 = f.a2 * g.a3 - g.a2 * f.a3;
    // The line and the form with the larger product term say as much as the
    // two forms (the other follows from them), so the line goes into that
    // form; the line is solved for the fraction with the larger coefficient.
    const BilinearForm& o = std::fabs(f.a3) >= std::fabs(g.a3) ? f : g;
    if (o.a3 == 0.0) {
        // Both linear: one point or none.
        const double det = f.a1 * g.a2 - f.a2 * g.a1;
        if (det == 0.0) return out;
        keep((-f.a0 * g.a2 + g.a0 * f.a2) / det, (-g.a0 * f.a1 + f.a0 * g.a1) / det);
        return out;
    }
    double t[2];
    int n = 0;
    if (std::fabs(c1) >= std::fabs(c2)) {
        if (c1 == 0.0) return out;
        // fx = k0 + k1 fp, into o.
        const double k0 = -c0 / c1, k1 = -c2 / c1;
        n = quadraticRoots(o.a3 * k1, o.a1 * k1 + o.a2 + o.a3 * k0, o.a0 + o.a1 * k0, t);
        for (int i = 0; i < n; ++i) keep(k0 + k1 * t[i], t[i]);
    } else {
        const double k0 = -c0 / c2, k1 = -c1 / c2;
        n = quadraticRoots(o.a3 * k1, o.a2 * k1 + o.a1 + o.a3 * k0, o.a0 + o.a2 * k0, t);
        for (int i = 0; i < n; ++i) keep(t[i], k0 + k1 * t[i]);
    }
    return out;
}

}  // namespace RefrigerantProperties::inverse
