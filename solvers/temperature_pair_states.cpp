/*
 * Instantiates the solvers for (T, Ts) and (T, h) for R717.
 */
#include "solvers/temperature_pair_states.hpp"

R717_INSTANTIATE_OPERATION(px_TTs, SOLVER, _)
R717_INSTANTIATE_OPERATION(px_Th, SOLVER, _)
