// Enthalpy at a pressure from a temperature or an entropy: the quality on
// the isobar first, then the enthalpy there. Beyond the entropy range of the
// extended grid, h_ps continues along the outermost segment in a straight
// line, so that it answers for every entropy.
#pragma once

#include "properties/refrigerant.hpp"
#include "solvers/in_mode.hpp"

namespace RefrigerantProperties {

// The special results of x_pT are read like any quality.
template <class F>
double InMode<F>::h_pT(double p, double T) const {
    return this->h_px(p, this->x_pT(p, T));
}

template <class F>
double InMode<F>::h_ps(double p, double s) const {
    constexpr double xu = F::XUGEN_EXTEND;
    constexpr double xl = F::XLGEN_EXTEND;
    const double su = this->s_px(p, xu);
    const double sl = this->s_px(p, xl);
    if (sl <= s && s <= su) {
        int code = 0;  // the caller of h_ps gets no code
        return this->h_px(p, this->x_ps(p, s, code));
    }
    // Straight line through the end of the range and its neighbour point.
    const auto extend = [&](double xEnd, double sEnd, double xNext) {
        const double h1 = this->h_px(p, xEnd);
        const double h2 = this->h_px(p, xNext);
        const double s2 = this->s_px(p, xNext);
        return h1 + (s - sEnd) * (h2 - h1) / (s2 - sEnd);
    };
    if (s > su) return extend(xu, su, xu - F::XINCGEN_EXTENDSUP);
    // Below the range, and NaN, which stays NaN.
    return extend(xl, sl, xl + F::XINCGEN_EXTENDSUB);
}

R717_IN_SWITCHED_MODE(h_pT, VALUE2)
R717_IN_SWITCHED_MODE(h_ps, VALUE2)

}  // namespace RefrigerantProperties
