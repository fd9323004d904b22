// States from (T, s) and (h, s), instantiated for R717.
#include "solvers/pressure_newton.hpp"

#define R717_PRESSURE_NEWTON_OPERATIONS(X) X(px_Ts, SOLVER, _) X(px_hs, SOLVER, _)

R717_PRESSURE_NEWTON_OPERATIONS(R717_INSTANTIATE_OPERATION)
