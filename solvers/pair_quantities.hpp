// The two input quantities of every input pair as functions of the state
// (p, x) on the general grid, with their derivatives, and the test that a
// state reproduces a pair's two inputs. Every function takes the mode.
#pragma once

#include <cmath>

#include "properties/px_common.hpp"

namespace RefrigerantProperties::robust {

enum class Quantity { p, x, T, Ts, dTsh, h, s, v };

struct PairQuantities {
    Quantity a, b;
};

// The pairs in interface order, named as in the record operations.
#define R717_PAIR_QUANTITIES(X)                                                           \
    X(ph, p, h) X(pT, p, T) X(TTs, T, Ts) X(Th, T, h) X(Tx, T, x) X(Tsx, Ts, x)            \
    X(hx, h, x) X(vx, v, x) X(dTshx, dTsh, x) X(sx, s, x) X(TdTsh, T, dTsh) X(Ts, T, s)    \
    X(hs, h, s) X(hdTsh, h, dTsh) X(sdTsh, s, dTsh) X(Tv, T, v) X(pv, p, v)                \
    X(pdTsh, p, dTsh) X(ps, p, s) X(Tsh, Ts, h) X(Tsv, Ts, v) X(TsdTsh, Ts, dTsh)          \
    X(Tss, Ts, s) X(vdTsh, v, dTsh) X(vs, v, s) X(hv, h, v)

namespace pairs {
#define R717_PAIR_CONSTANT(pair, qa, qb) \
    inline constexpr PairQuantities pair{Quantity::qa, Quantity::qb};
R717_PAIR_QUANTITIES(R717_PAIR_CONSTANT)
#undef R717_PAIR_CONSTANT
}  // namespace pairs

// Value of a quantity and its derivatives in p (at constant x) and in x.
struct Sensitivity {
    double value, dp, dx;
};

template <class F>
double valueOf(Quantity q, double p, double x, bool bilinear) {
    using R = Refrigerant<F>;
    switch (q) {
        case Quantity::p: return p;
        case Quantity::x: return x;
        case Quantity::T: return R::FGenPro_PX(genIndex::T, p, x, bilinear);
        case Quantity::Ts: return R::FGenPro_PX(genIndex::Ts, p, x, bilinear);
        case Quantity::dTsh:
            return R::FGenPro_PX(genIndex::T, p, x, bilinear) -
                   R::FGenPro_PX(genIndex::Ts, p, x, bilinear);
        case Quantity::h: return R::FGenPro_PX(genIndex::h, p, x, bilinear);
        case Quantity::s: return R::FGenPro_PX(genIndex::s, p, x, bilinear);
        case Quantity::v: return R::FGenPro_PX(genIndex::v, p, x, bilinear);
    }
    return NAN;
}

template <class F>
Sensitivity tabulated(int k, double p, double x, bool bilinear) {
    using R = Refrigerant<F>;
    return {R::FGenPro_PX(k, p, x, bilinear), R::DpFGenPro_PX(k, p, x, bilinear),
            R::DxFGenPro_PX(k, p, x, bilinear)};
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
    return std::fabs(value - target) <= std::fmax(t.relative * std::fabs(target), t.absolute);
}

template <class F>
bool reproduces(PairQuantities pair, double a, double b, double p, double x, bool bilinear) {
    return withinTolerance(pair.a, valueOf<F>(pair.a, p, x, bilinear), a) &&
           withinTolerance(pair.b, valueOf<F>(pair.b, p, x, bilinear), b);
}

}  // namespace RefrigerantProperties::robust
