// Quality on one isobar at which the entropy, the specific volume or the
// superheat takes a given value: one Newton iteration in x that differs only
// in residual, start value, bracket and pass limit.
#pragma once

#include <cmath>

#include "properties/px_common.hpp"
#include "properties/refrigerant.hpp"
#include "solvers/in_mode.hpp"
#include "solvers/iteration.hpp"

namespace RefrigerantProperties {
namespace search {

inline constexpr int kXpsPasses = 49;
inline constexpr int kXpvPasses = 29;
inline constexpr int kXpdTshPasses = 29;
inline constexpr double kQualityReach = 10.0;  // brackets end at x = +-10
inline constexpr double kXpdTshStartVapour = 1.05;
inline constexpr double kXpdTshStartLiquid = -0.05;

inline constexpr Bracket kVapourBracket{1.0, kQualityReach};
inline constexpr Bracket kLiquidBracket{-kQualityReach, 0.0};
inline constexpr Bracket kTwoPhaseBracket{0.0, 1.0};
inline constexpr Bracket kWholeBracket{-kQualityReach, kQualityReach};

// A start value on a saturation line is that line exactly.
inline bool onSaturationLine(double x0, double& x) {
    if (std::fabs(x0 - 1.0) <= iterationTol::tolX) {
        x = 1.0;
        return true;
    }
    if (std::fabs(x0) <= iterationTol::tolX) {
        x = 0.0;
        return true;
    }
    return false;
}

}  // namespace search

template <class F>
double InMode<F>::x_ps(double p, double s, int& err) const {
    err = 0;
    const double sl = this->s_px(p, 0.0);
    const double sv = this->s_px(p, 1.0);
    const double x0 = (s - sl) / (sv - sl);
    double x;
    if (search::onSaturationLine(x0, x)) return x;
    return search::newtonQuality(x0, search::kUnbracketed, search::kXpsPasses, err,
                                 [&](double q) { return this->s_px(p, q) - s; });
}

// The volume is read from the grid directly. Above PSEUDO the start value
// comes from the saturated volumes at PSEUDO and the trial may take any
// quality in [-10, 10].
template <class F>
double InMode<F>::x_pv(double p, double v, int& err) const {
    using namespace search;
    err = 0;
    const auto volume = [this](double q, double x) { return this->v_px(q, x); };
    const auto residual = [&](double x) { return volume(p, x) - v; };
    if (p > F::PSEUDO) {
        const double vl = volume(F::PSEUDO, 0.0);
        const double vv = volume(F::PSEUDO, 1.0);
        return newtonQuality((v - vl) / (vv - vl), kWholeBracket, kXpvPasses, err, residual);
    }
    const double vl = volume(p, 0.0);
    const double vv = volume(p, 1.0);
    const double x0 = (v - vl) / (vv - vl);
    double x;
    if (onSaturationLine(x0, x)) return x;
    const Bracket b = v >= vv ? kVapourBracket : v <= vl ? kLiquidBracket : kTwoPhaseBracket;
    return newtonQuality(limit(x0, b.lo, b.hi), b, kXpvPasses, err, residual);
}

// The residual reads the temperature at the given p against the dew or
// bubble temperature of the reference pressure, which stops at PSEUDO.
template <class F>
double InMode<F>::x_pdTsh(double p, double dTsh, int& err) const {
    using namespace search;
    err = 0;
    double pr = p;
    if (p > F::PSEUDO) {
        pr = F::PSEUDO;
        err = ErrorFlagNum::outRange::outUpper::pout;
    }
    if (dTsh == 0.0) {
        // Zero superheat does not fix x in the two-phase band.
        err = ErrorFlagNum::NonConvergence::multipleSolution_2ph;
        return 1.0;
    }
    // NaN takes the superheated branch and ends at the pass limit.
    const bool subcooled = dTsh < 0.0;
    const double Tref = this->T_px(pr, subcooled ? 0.0 : 1.0);
    return newtonQuality(subcooled ? kXpdTshStartLiquid : kXpdTshStartVapour,
                         subcooled ? kLiquidBracket : kVapourBracket, kXpdTshPasses, err,
                         [&](double x) { return (this->T_px(p, x) - Tref) - dTsh; });
}

R717_IN_SWITCHED_MODE(x_ps, QUALITY_SOLVER)
R717_IN_SWITCHED_MODE(x_pv, QUALITY_SOLVER)
R717_IN_SWITCHED_MODE(x_pdTsh, QUALITY_SOLVER)

}  // namespace RefrigerantProperties
