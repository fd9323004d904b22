/*
 * Evaluates the ln S* polynomial, then the viscosity from it.
 */
#include "eos/dilute_gas.hpp"

#include <cmath>

namespace eos {

double dilute_gas_viscosity(const ChapmanEnskog& c, double T) {
    const double ln_t = std::log(T / c.epsilon_over_k);
    double ln_s = 0.0;
    // Horner's scheme from the highest coefficient; testing before decrementing lets the unsigned
    // index reach 0 without wrapping.
    for (std::size_t i = c.collision.size(); i-- > 0;) ln_s = ln_s * ln_t + c.collision[i];
    return c.factor * std::sqrt(c.molar_mass_grams * T) / (c.sigma_nm * c.sigma_nm * std::exp(ln_s));
}

}  // namespace eos
