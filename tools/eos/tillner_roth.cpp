/*
 * Computes the ideal-gas and residual Helmholtz parts with their derivatives, the first from the
 * object's shiftable coefficients, the second from a constant table.
 */
#include "eos/tillner_roth.hpp"

#include <cmath>

namespace eos {

HelmholtzDerivatives TillnerRoth::ideal(double delta, double tau) const {
    const IdealGasPart& c = ideal_part;
    HelmholtzDerivatives a = ideal_gas_leading(delta, tau, c.constant, c.linear, c.log_tau);
    for (const PowerTerm& term : c.powers) {
        const double f = term.c * std::pow(tau, term.t);
        a.a += f;
        // Derivatives reuse f, so tau must be nonzero; these terms lack delta, so its derivatives
        // stay unchanged.
        a.a_t += f * term.t / tau;
        a.a_tt += f * term.t * (term.t - 1.0) / (tau * tau);
    }
    return a;
}

HelmholtzDerivatives TillnerRoth::residual(double delta, double tau) const {
    ReducedSums sums;
    add_terms(sums, kTillnerRothResidual, delta, tau);
    return sums.derivatives(delta, tau);
}

}  // namespace eos
