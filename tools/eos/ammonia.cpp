/*
 * Builds the shared model on first use; concurrent first calls wait for it.
 */
#include "eos/ammonia.hpp"

namespace eos {

const TillnerRoth& ammonia() {
    static const TillnerRoth model = with_saturated_liquid_reference(
        TillnerRoth{}, kReferenceTemperature, kReferenceEnthalpy, kReferenceEntropy);
    return model;
}

}  // namespace eos
