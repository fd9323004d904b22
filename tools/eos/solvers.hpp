// Algorithms on top of any Helmholtz model (see eos/properties.hpp):
// phase equilibrium at a given temperature or pressure, density from
// (T, p), and the state from (p, h). Each returns std::nullopt when it does
// not converge within its bounded number of iterations.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

#include "eos/properties.hpp"

namespace eos {

// A saturated state: temperature, pressure and the two coexisting densities.
struct Saturation {
    double T;
    double p;
    double rho_liquid;
    double rho_vapour;
};

namespace detail {

inline constexpr int kMaxSaturationIterations = 200;
inline constexpr int kMaxDensityIterations = 100;
inline constexpr int kMaxOuterIterations = 60;
inline constexpr int kMaxPhIterations = 200;
inline constexpr int kBisectionSteps = 100;
inline constexpr double kUnstableEscape = 1.05;  // density factor per step out of the loop
// Newton's method stops once a relative step falls below these bounds: the
// step then taken leaves an error of the order of the square of the bound,
// below the rounding noise of the residuals (about 1e-13 near the critical
// point), which would keep tighter bounds from ever being met.
inline constexpr double kSaturationTolerance = 1e-9;   // relative density steps
inline constexpr double kDensityTolerance = 1e-9;      // relative density step
inline constexpr double kTemperatureTolerance = 1e-9;  // relative temperature step

// The functions of Akasaka (2008): equal pressure is J(dL) = J(dV) and equal
// Gibbs energy is K(dL) = K(dV) at fixed tau.
struct AkasakaTerms {
    double J, K, J_d, K_d;
};

template <class Model>
AkasakaTerms akasaka_terms(const Model& m, double delta, double tau) {
    const HelmholtzDerivatives ar = m.residual(delta, tau);
    return {delta * (1.0 + delta * ar.a_d),
            delta * ar.a_d + ar.a + std::log(delta),
            1.0 + 2.0 * delta * ar.a_d + delta * delta * ar.a_dd,
            2.0 * ar.a_d + delta * ar.a_dd + 1.0 / delta};
}

}  // namespace detail

// Phase equilibrium at T by Newton's method on the Akasaka conditions,
// starting from the given densities.
template <class Model>
std::optional<Saturation> saturation_at_T(const Model& m, double T, double rho_liquid,
                                          double rho_vapour) {
    const double tau = m.Tc / T;
    double dL = rho_liquid / m.rhoc, dV = rho_vapour / m.rhoc;
    for (int it = 0; it < detail::kMaxSaturationIterations; ++it) {
        const detail::AkasakaTerms L = detail::akasaka_terms(m, dL, tau);
        const detail::AkasakaTerms V = detail::akasaka_terms(m, dV, tau);
        const double dJ = V.J - L.J, dK = V.K - L.K;
        const double det = V.J_d * L.K_d - L.J_d * V.K_d;
        if (!std::isfinite(det) || det == 0.0) return std::nullopt;
        const double stepL = (dK * V.J_d - dJ * V.K_d) / det;
        const double stepV = (dK * L.J_d - dJ * L.K_d) / det;
        // Never leave the physical half-line; halve towards zero instead.
        dL = dL + stepL > 0.0 ? dL + stepL : 0.5 * dL;
        dV = dV + stepV > 0.0 ? dV + stepV : 0.5 * dV;
        const bool small = std::fabs(stepL) <= detail::kSaturationTolerance * dL &&
                           std::fabs(stepV) <= detail::kSaturationTolerance * dV;
        const bool solved = dJ == 0.0 && dK == 0.0;
        if (small || solved) {
            if (!(dL > dV * (1.0 + 1e-6))) return std::nullopt;  // the trivial solution
            return Saturation{T, pressure(m, T, dV * m.rhoc).p, dL * m.rhoc, dV * m.rhoc};
        }
    }
    return std::nullopt;
}

// Phase equilibrium at T, started from the model's fitted estimates.
template <class Model>
std::optional<Saturation> saturation_at_T(const Model& m, double T) {
    return saturation_at_T(m, T, m.rho_liquid_estimate(T), m.rho_vapour_estimate(T));
}

// Phase equilibrium at p: Newton's method on T with the Clausius-Clapeyron
// slope dp/dT = (s'' - s') / (v'' - v'), each step warm-started from the
// previous densities. The first temperature inverts the fitted p_sat(T).
template <class Model>
std::optional<Saturation> saturation_at_p(const Model& m, double p, double T_low = 150.0) {
    double lo = T_low, hi = m.Tc;
    for (int it = 0; it < detail::kBisectionSteps; ++it) {
        const double mid = 0.5 * (lo + hi);
        (m.psat_estimate(mid) < p ? lo : hi) = mid;
    }
    double T = 0.5 * (lo + hi);
    double rhoL = m.rho_liquid_estimate(T), rhoV = m.rho_vapour_estimate(T);
    for (int it = 0; it < detail::kMaxOuterIterations; ++it) {
        const std::optional<Saturation> sat = saturation_at_T(m, T, rhoL, rhoV);
        if (!sat) return std::nullopt;
        const ThermoState L = thermo_state(m, T, sat->rho_liquid);
        const ThermoState V = thermo_state(m, T, sat->rho_vapour);
        const double dT = (p - sat->p) * (V.v() - L.v()) / (V.s - L.s);
        rhoL = sat->rho_liquid;
        rhoV = sat->rho_vapour;
        T += dT;
        if (!std::isfinite(T) || T <= 0.0 || T >= m.Tc * 1.01) return std::nullopt;
        if (std::fabs(dT) <= detail::kTemperatureTolerance * T)
            return saturation_at_T(m, T, rhoL, rhoV);
    }
    return std::nullopt;
}

// Density at (T, p) by Newton's method on p(rho), from a guess on the
// wanted branch (liquid or vapour). A guess inside the mechanically unstable
// region (dp/drho <= 0) is moved out of it towards the branch whose pressure
// can match: denser when p(rho) is too low, thinner when it is too high.
template <class Model>
std::optional<double> density_at_Tp(const Model& m, double T, double p, double rho) {
    for (int it = 0; it < detail::kMaxDensityIterations; ++it) {
        const PressureDerivative pd = pressure(m, T, rho);
        if (!std::isfinite(pd.p) || !std::isfinite(pd.dpdrho)) return std::nullopt;
        if (!(pd.dpdrho > 0.0)) {
            rho *= pd.p < p ? detail::kUnstableEscape : 1.0 / detail::kUnstableEscape;
            continue;
        }
        const double step = (pd.p - p) / pd.dpdrho;
        rho = rho - step > 0.0 ? rho - step : 0.5 * rho;
        if (std::fabs(step) <= detail::kDensityTolerance * rho) return rho;
    }
    return std::nullopt;
}

// A single-phase state from (p, h): Newton's method on T with dh/dT = cp,
// the density solved at each temperature from the previous one moved along
// the isobar. h rises with T along the isobar, so every evaluated state
// narrows a bracket of the root within [T_min, T_max] (the side of the
// saturation line the state lies on); a Newton step leaving the bracket is
// replaced by its midpoint, which tames the cp peak near the critical point.
template <class Model>
std::optional<ThermoState> state_at_ph(const Model& m, double p, double h, double T,
                                       double rho, double T_min, double T_max) {
    double lo = T_min, hi = T_max;
    for (int it = 0; it < detail::kMaxPhIterations; ++it) {
        const std::optional<double> r = density_at_Tp(m, T, p, rho);
        if (!r) return std::nullopt;
        const ThermoState st = thermo_state(m, T, *r);
        (st.h < h ? lo : hi) = T;
        const double dT = (h - st.h) / st.cp;
        if (!std::isfinite(dT)) return std::nullopt;
        if (std::fabs(dT) <= detail::kTemperatureTolerance * T) {
            const std::optional<double> final_rho = density_at_Tp(m, T + dT, p, *r);
            if (!final_rho) return std::nullopt;
            return thermo_state(m, T + dT, *final_rho);
        }
        double T_next = T + dT;
        if (!(T_next > lo && T_next < hi))
            T_next = std::isfinite(hi) ? 0.5 * (lo + hi) : 2.0 * std::fmax(lo, T);
        // First-order density change along the isobar.
        const double rho_next = *r - st.dpdT / st.dpdrho * (T_next - T);
        rho = rho_next > 0.0 ? rho_next : 0.5 * *r;
        T = T_next;
    }
    return std::nullopt;
}

// The model with the zero of h and s moved so that saturated liquid at T0
// has enthalpy h0 and entropy s0. The reference point lies well inside the
// two-phase range; a failure to find it would be a defect of the solver,
// reported as NaN everywhere.
template <class Model>
Model with_saturated_liquid_reference(const Model& published, double T0, double h0, double s0) {
    const std::optional<Saturation> sat = saturation_at_T(published, T0);
    if (!sat) {
        Model broken = published;
        broken.shift_ideal(std::numeric_limits<double>::quiet_NaN(), 0.0);
        return broken;
    }
    return with_reference_state(published, T0, sat->rho_liquid, h0, s0);
}

}  // namespace eos
