// States from a saturation temperature and from (T, dTsh), instantiated for R717.
#include "solvers/saturation_temperature_states.hpp"

#define R717_SATURATION_TEMPERATURE_OPERATIONS(X) \
    X(px_TdTsh, SOLVER, _)                        \
    X(px_Tsh, SOLVER_MUTABLE, _)                  \
    X(px_Tsv, SOLVER_MUTABLE, _)                  \
    X(px_Tss, SOLVER_MUTABLE, _)

R717_SATURATION_TEMPERATURE_OPERATIONS(R717_INSTANTIATE_OPERATION)
