#include "eos/ammonia.hpp"

#include <cmath>
#include <limits>

namespace eos {

namespace {

TillnerRoth referenced_model() {
    const TillnerRoth published;
    const std::optional<Saturation> sat = saturation_at_T(published, kReferenceTemperature);
    // The reference point lies well inside the two-phase range; a failure
    // here would be a defect of the solver, reported as NaN everywhere.
    if (!sat) {
        TillnerRoth broken;
        broken.shift_ideal(std::numeric_limits<double>::quiet_NaN(), 0.0);
        return broken;
    }
    return with_reference_state(published, kReferenceTemperature, sat->rho_liquid,
                                kReferenceEnthalpy, kReferenceEntropy);
}

}  // namespace

const TillnerRoth& ammonia() {
    static const TillnerRoth model = referenced_model();
    return model;
}

}  // namespace eos
