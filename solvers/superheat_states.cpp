// States from (h, dTsh) and (s, dTsh), instantiated for R717.
#include "solvers/superheat_states.hpp"

#define R717_SUPERHEAT_OPERATIONS(X) X(px_hdTsh, SOLVER, _) X(px_sdTsh, SOLVER, _)

R717_SUPERHEAT_OPERATIONS(R717_INSTANTIATE_OPERATION)
