// The state from (T, v), instantiated for R717.
#include "solvers/temperature_volume.hpp"

#define R717_TEMPERATURE_VOLUME_OPERATIONS(X) X(px_Tv, SOLVER_MUTABLE, _)

R717_TEMPERATURE_VOLUME_OPERATIONS(R717_INSTANTIATE_OPERATION)
