/*
 * Evaluates the reduced Helmholtz energy of ammonia and its derivatives in delta and tau, as an
 * ideal and a residual part returned in the same structure. Both parts take logarithms of delta
 * and tau, so both arguments must be positive. The ancillary curves stand apart from them and need
 * only temperatures.
 */
#include "eos/tillner_roth.hpp"

#include <cmath>

namespace eos {

namespace {

// delta^l for the small integer exponents of the exponential terms.
double int_power(double x, int n) {
    double r = 1.0;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}

}  // namespace

double evaluate_ancillary(const Ancillary& anc, double Tc, double T) {
    // T must not exceed Tc: theta would turn negative, and std::pow with the fractional exponents
    // of the fits then gives NaN.
    const double theta = 1.0 - T / Tc;
    double sum = 0.0;
    for (std::size_t i = 0; i < anc.a.size(); ++i) sum += anc.a[i] * std::pow(theta, anc.b[i]);
    return anc.exponential ? anc.scale * std::exp(Tc / T * sum) : anc.scale * (1.0 + sum);
}

HelmholtzDerivatives TillnerRoth::ideal(double delta, double tau) const {
    const IdealGasPart& c = ideal_part;
    HelmholtzDerivatives a;
    a.a = std::log(delta) + c.constant + c.linear * tau + c.log_tau * std::log(tau);
    a.a_d = 1.0 / delta;
    a.a_dd = -1.0 / (delta * delta);
    a.a_t = c.linear + c.log_tau / tau;
    a.a_tt = -c.log_tau / (tau * tau);
    for (const PowerTerm& term : c.powers) {
        const double f = term.c * std::pow(tau, term.t);
        a.a += f;
        a.a_t += f * term.t / tau;
        a.a_tt += f * term.t * (term.t - 1.0) / (tau * tau);
    }
    return a;
}

// Sums the terms in their reduced derivative forms (delta f_d, tau f_t, ...)
// and divides by delta and tau once at the end.
HelmholtzDerivatives TillnerRoth::residual(double delta, double tau) const {
    const double ln_delta = std::log(delta), ln_tau = std::log(tau);
    double a = 0.0, d_ad = 0.0, d2_add = 0.0, t_at = 0.0, t2_att = 0.0, dt_adt = 0.0;
    for (const ResidualTerm& term : kTillnerRothResidual) {
        // For l = 0 int_power would return 1 and scale the term by exp(-1); zero makes that factor
        // 1.
        const double delta_l = term.l == 0 ? 0.0 : int_power(delta, term.l);
        const double f = term.n * std::exp(term.d * ln_delta + term.t * ln_tau - delta_l);
        const double k = term.d - term.l * delta_l;
        a += f;
        d_ad += f * k;
        // k is delta f_d / f, and its own delta-derivative adds the -l^2 delta^l; with d = 2, l =
        // 0 the bracket is 2 * 1 = 2.
        d2_add += f * (k * (k - 1.0) - term.l * term.l * delta_l);
        t_at += f * term.t;
        t2_att += f * term.t * (term.t - 1.0);
        dt_adt += f * k * term.t;
    }
    return {a,
            d_ad / delta,
            d2_add / (delta * delta),
            t_at / tau,
            t2_att / (tau * tau),
            dt_adt / (delta * tau)};
}

}  // namespace eos
