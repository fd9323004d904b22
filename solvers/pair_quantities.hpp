// The two input quantities of every input pair as functions of the state
// (p, x) on the general grid, with their derivatives, and the test that a
// state reproduces a pair's two inputs. Every function takes the mode.
#pragma once

#include <cmath>

#include "properties/px_common.hpp"
#include "solvers/input_pairs.hpp"

namespace RefrigerantProperties::robust {

using Quantity = two_input::InputQuantity;

struct PairQuantities {
    Quantity a, b;
};

// The two input quantities of each pair, by the name of its record operations.
namespace pairs {
#define R717_PAIR_CONSTANT(pair, qa, qb) \
    inline constexpr PairQuantities pair{Quantity::qa, Quantity::qb};
R717_INPUT_PAIRS(R717_PAIR_CONSTANT)
#undef R717_PAIR_CONSTANT
}  // namespace pairs

// Value of a quantity and its derivatives in p (at constant x) and in x.
struct Sensitivity {
    double value, dp, dx;
};

template <class F>
double valueOf(Quantity q, double p, double x, bool bilinear) {
    switch (q) {
        case Quantity::p: return p;
        case Quantity::x: return x;
        case Quantity::T:
            return grid::genValue<F>(genIndex::T, p, x, bilinear);
        case Quantity::Ts:
            return grid::genValue<F>(genIndex::Ts, p, x, bilinear);
        case Quantity::dTsh:
            return grid::genValue<F>(genIndex::T, p, x, bilinear) -
                   grid::genValue<F>(genIndex::Ts, p, x, bilinear);
        case Quantity::h:
            return grid::genValue<F>(genIndex::h, p, x, bilinear);
        case Quantity::s:
            return grid::genValue<F>(genIndex::s, p, x, bilinear);
        case Quantity::v:
            return grid::genValue<F>(genIndex::v, p, x, bilinear);
    }
    return NAN;
}

template <class F>
Sensitivity tabulated(int k, double p, double x, bool bilinear) {
    return {grid::genValue<F>(k, p, x, bilinear), grid::genDp<F>(k, p, x, bilinear),
            grid::genDx<F>(k, p, x, bilinear)};
}

template <class F>
Sensitivity sensitivityOf(Quantity q, double p, double x, bool bilinear) {
    switch (q) {
        case Quantity::p: return {p, 1.0, 0.0};
        case Quantity::x: return {x, 0.0, 1.0};
        case Quantity::T: return tabulated<F>(genIndex::T, p, x, bilinear);
        case Quantity::Ts: return tabulated<F>(genIndex::Ts, p, x, bilinear);
        case Quantity::dTsh: {
            const Sensitivity t = tabulated<F>(genIndex::T, p, x, bilinear);
            const Sensitivity ts = tabulated<F>(genIndex::Ts, p, x, bilinear);
            return {t.value - ts.value, t.dp - ts.dp, t.dx - ts.dx};
        }
        case Quantity::h: return tabulated<F>(genIndex::h, p, x, bilinear);
        case Quantity::s: return tabulated<F>(genIndex::s, p, x, bilinear);
        case Quantity::v: return tabulated<F>(genIndex::v, p, x, bilinear);
    }
    return {NAN, NAN, NAN};
}

// How closely a state must give back an input to count as its answer: a
// relative part and an absolute floor, in the input's unit. Far above the
// rounding of the single-precision tables; a pair's own stage that ends
// farther away than this has not found the state.
struct Tolerance {
    double relative, absolute;
};

constexpr Tolerance toleranceOf(Quantity q) {
    switch (q) {
        case Quantity::p: return {1e-9, 0.0};
        case Quantity::x: return {0.0, 1e-6};
        case Quantity::T:
        case Quantity::Ts:
        case Quantity::dTsh: return {0.0, 1e-2};
        case Quantity::h: return {1e-5, 1.0};
        case Quantity::s: return {1e-4, 1e-2};
        case Quantity::v: return {1e-5, 0.0};
    }
    return {0.0, 0.0};
}

R717_ALWAYS_INLINE bool withinTolerance(Quantity q, double value, double target) {
    const Tolerance t = toleranceOf(q);
    // std::fmax without its call into libm: a NaN bound gives the absolute
    // tolerance, as fmax does.
    const double bound = t.relative * std::fabs(target);
    return std::fabs(value - target) <= (bound > t.absolute ? bound : t.absolute);
}

template <class F>
bool reproduces(PairQuantities pair, double a, double b, double p, double x, bool bilinear) {
    return withinTolerance(pair.a, valueOf<F>(pair.a, p, x, bilinear), a) &&
           withinTolerance(pair.b, valueOf<F>(pair.b, p, x, bilinear), b);
}

}  // namespace RefrigerantProperties::robust
