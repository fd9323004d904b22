/*
 * Instantiates enthalpy at a pressure, from temperature or entropy, for R717.
 */
#include "solvers/enthalpy_at_pressure.hpp"

// VALUE2 matches the header's R717_IN_SWITCHED_MODE lines.
R717_INSTANTIATE_OPERATION(h_pT, VALUE2, _)
R717_INSTANTIATE_OPERATION(h_ps, VALUE2, _)
