// Concentration accessors, instantiated for ammonia.
#include "properties/concentration_accessors.hpp"

R717_INSTANTIATE_OPERATION(cliq_px, VALUE2, _)
R717_INSTANTIATE_OPERATION(computeConcentration_px, CONCENTRATION, Concentration)
