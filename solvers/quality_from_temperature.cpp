/*
 * Instantiates the header's templated search for quality from pressure and temperature.
 */
#include "solvers/quality_from_temperature.hpp"

R717_INSTANTIATE_OPERATION(x_pT, VALUE2, _)
