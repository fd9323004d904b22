// The concentration record, instantiated for ammonia.
#include "properties/concentration_accessors.hpp"

R717_INSTANTIATE_OPERATION(computeConcentration_px, CONCENTRATION, Concentration)
