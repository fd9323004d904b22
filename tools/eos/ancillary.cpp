/*
 * Sums the fitted power terms, then turns the sum into a value by the fit's form.
 */
#include "eos/ancillary.hpp"

#include <cmath>

namespace eos {

double evaluate_ancillary(const Ancillary& anc, double Tc, double T) {
    // At T = Tc theta is 0, so positive exponents give scale; above Tc fractional exponents give
    // NaN.
    const double theta = 1.0 - T / Tc;
    double sum = 0.0;
    for (std::size_t i = 0; i < anc.a.size(); ++i) sum += anc.a[i] * std::pow(theta, anc.b[i]);
    switch (anc.form) {
        case AncillaryForm::linear: return anc.scale * (1.0 + sum);
        case AncillaryForm::exponential: return anc.scale * std::exp(sum);
        case AncillaryForm::exponential_over_T: break;
    }
    return anc.scale * std::exp(Tc / T * sum);
}

}  // namespace eos
