// The reduced Helmholtz energy alpha(delta, tau) = a / (R T) of a fluid and
// its partial derivatives: the one quantity every property formula is built
// from. delta = rho / rho_c, tau = T_c / T.
#pragma once

#include <cmath>

namespace eos {

// alpha and its first and second partial derivatives at one (delta, tau).
struct HelmholtzDerivatives {
    double a = 0.0;     // alpha
    double a_d = 0.0;   // d alpha / d delta
    double a_dd = 0.0;  // d2 alpha / d delta2
    double a_t = 0.0;   // d alpha / d tau
    double a_tt = 0.0;  // d2 alpha / d tau2
    double a_dt = 0.0;  // d2 alpha / d delta d tau
};

constexpr HelmholtzDerivatives operator+(const HelmholtzDerivatives& l,
                                         const HelmholtzDerivatives& r) {
    return {l.a + r.a,       l.a_d + r.a_d,   l.a_dd + r.a_dd,
            l.a_t + r.a_t,   l.a_tt + r.a_tt, l.a_dt + r.a_dt};
}

// The leading terms of an ideal-gas part,
// ln delta + constant + linear tau + log_tau ln tau, and their derivatives;
// a model adds its own temperature terms.
inline HelmholtzDerivatives ideal_gas_leading(double delta, double tau, double constant,
                                              double linear, double log_tau) {
    HelmholtzDerivatives a;
    a.a = std::log(delta) + constant + linear * tau + log_tau * std::log(tau);
    a.a_d = 1.0 / delta;
    a.a_dd = -1.0 / (delta * delta);
    a.a_t = linear + log_tau / tau;
    a.a_tt = -log_tau / (tau * tau);
    return a;
}

// Reduced coordinates of a state (T, rho) of a model with critical
// parameters Tc and rhoc.
struct Reduced {
    double delta;
    double tau;
};

template <class Model>
constexpr Reduced reduce(const Model& m, double T, double rho) {
    return {rho / m.rhoc, m.Tc / T};
}

}  // namespace eos
