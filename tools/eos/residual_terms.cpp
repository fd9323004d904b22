/*
 * Adds three families of residual terms to running sums of reduced derivatives, from which the
 * caller obtains the true derivatives by one division at the end. Each term is evaluated as a
 * single exponential of summed logarithms, so delta and tau must be positive. The sums are added
 * to, not reset, so calls for different families can follow in any order on one object.
 */
#include "eos/residual_terms.hpp"

#include <cmath>

namespace eos {

namespace {

// delta^l for the small integer exponents of the exponential terms.
double int_power(double x, int n) {
    double r = 1.0;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}

// The delta factor delta^d exp(-eta (delta - epsilon)^2) of the bell-shaped
// terms: its exponent and its reduced derivatives.
struct BellFactor {
    double exponent, kd, kdd;
};

BellFactor delta_bell(int d, double eta, double epsilon, double delta) {
    const double x = delta - epsilon;
    // kd is delta D'/D. Differentiating once more gives kdd = kd^2 - kd + delta kd', where the
    // terms linear in x cancel. With eta = 0 and d = 2 this leaves 2 and 2, as for delta^2.
    const double kd = d - 2.0 * eta * delta * x;
    return {-eta * x * x, kd, kd * kd - d - 2.0 * eta * delta * delta};
}

}  // namespace

void add_terms(ReducedSums& s, std::span<const ResidualTerm> terms, double delta, double tau) {
    const double ln_delta = std::log(delta), ln_tau = std::log(tau);
    for (const ResidualTerm& term : terms) {
        // For l = 0 the power would be 1 and wrongly scale the term by exp(-1), so it is set to 0.
        const double delta_l = term.l == 0 ? 0.0 : int_power(delta, term.l);
        const double f = term.n * std::exp(term.d * ln_delta + term.t * ln_tau - delta_l);
        const double k = term.d - term.l * delta_l;
        s.a += f;
        s.d_ad += f * k;
        // For d = l = 2 at delta = 1, k is 0 and the bracket is -4.
        s.d2_add += f * (k * (k - 1.0) - term.l * term.l * delta_l);
        s.t_at += f * term.t;
        s.t2_att += f * term.t * (term.t - 1.0);
        s.dt_adt += f * k * term.t;
    }
}

void add_terms(ReducedSums& s, std::span<const GaussianTerm> terms, double delta, double tau) {
    const double ln_delta = std::log(delta), ln_tau = std::log(tau);
    for (const GaussianTerm& term : terms) {
        const BellFactor db = delta_bell(term.d, term.eta, term.epsilon, delta);
        const double y = tau - term.gamma;
        const double kt = term.t - 2.0 * term.beta * tau * y;
        const double ktt = kt * kt - term.t - 2.0 * term.beta * tau * tau;
        const double f = term.n * std::exp(term.d * ln_delta + term.t * ln_tau + db.exponent -
                                           term.beta * y * y);
        s.add(f, db.kd, db.kdd, kt, ktt);
    }
}

void add_terms(ReducedSums& s, std::span<const AssociatingTerm> terms, double delta, double tau) {
    const double ln_delta = std::log(delta), ln_tau = std::log(tau);
    for (const AssociatingTerm& term : terms) {
        const BellFactor db = delta_bell(term.d, term.eta, term.epsilon, delta);
        const double y = tau - term.gamma;
        const double Y = term.beta * y * y + term.b;
        const double kt = term.t - 2.0 * term.beta * tau * y / (Y * Y);
        // The last part comes from differentiating 1 / Y^2. A positive b and beta keep Y at or
        // above b, so the divisions stay finite.
        const double ktt = kt * kt - term.t - 2.0 * term.beta * tau * tau / (Y * Y) +
                           8.0 * term.beta * term.beta * tau * tau * y * y / (Y * Y * Y);
        const double f = term.n * std::exp(term.d * ln_delta + term.t * ln_tau + db.exponent + 1.0 / Y);
        s.add(f, db.kd, db.kdd, kt, ktt);
    }
}

}  // namespace eos
