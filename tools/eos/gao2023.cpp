/*
 * Evaluates the ideal-gas and residual parts of the ammonia model, which the property templates
 * combine, and supplies one shared instance whose zero of enthalpy and entropy is moved on first
 * use.
 */
#include "eos/gao2023.hpp"

#include <cmath>

#include "eos/ammonia.hpp"

namespace eos {

HelmholtzDerivatives Gao2023::ideal(double delta, double tau) const {
    const GaoIdealPart& c = ideal_part;
    HelmholtzDerivatives a = ideal_gas_leading(delta, tau, c.constant, c.linear, c.log_tau);
    for (const PlanckEinsteinTerm& term : c.terms) {
        const double theta = term.u / Tc;
        const double e = std::exp(-theta * tau);
        // For a small exponent e is close to 1 and 1 - e would lose digits, so expm1 forms the
        // difference directly; log1p likewise keeps a tiny e at low temperature.
        const double one_minus_e = -std::expm1(-theta * tau);
        a.a += term.v * std::log1p(-e);
        a.a_t += term.v * theta * e / one_minus_e;
        a.a_tt -= term.v * theta * theta * e / (one_minus_e * one_minus_e);
    }
    return a;
}

HelmholtzDerivatives Gao2023::residual(double delta, double tau) const {
    ReducedSums sums;
    add_terms(sums, kGaoPowerTerms, delta, tau);
    add_terms(sums, kGaoGaussianTerms, delta, tau);
    add_terms(sums, kGaoAssociatingTerms, delta, tau);
    return sums.derivatives(delta, tau);
}

const Gao2023& gao2023() {
    static const Gao2023 model =
        with_saturated_liquid_reference(Gao2023{}, kReferenceTemperature, kReferenceEnthalpy,
                                        kReferenceEntropy);
    return model;
}

}  // namespace eos
