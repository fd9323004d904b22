#include "solvers/pressure_from_temperature.hpp"

R717_INSTANTIATE_OPERATION(p_Tx, VALUE2, _)
R717_INSTANTIATE_OPERATION(p_Tsx, VALUE2, _)
