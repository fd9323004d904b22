// Every operation of InMode<F> for every table set, for the translation
// units that call one whose definition they do not include.
#include "solvers/chord_intersection.hpp"
#include "solvers/enthalpy_at_pressure.hpp"
#include "solvers/in_mode.hpp"
#include "solvers/pressure_at_quality.hpp"
#include "solvers/pressure_from_temperature.hpp"
#include "solvers/pressure_newton.hpp"
#include "solvers/quality_at_pressure.hpp"
#include "solvers/quality_from_enthalpy.hpp"
#include "solvers/quality_from_temperature.hpp"
#include "solvers/saturation_temperature_states.hpp"
#include "solvers/superheat_states.hpp"
#include "solvers/temperature_pair_states.hpp"
#include "solvers/temperature_volume.hpp"

#define R717_INSTANTIATE_IN_MODE(Set) template struct RefrigerantProperties::InMode<Set>;
R717_INSTANTIATE_FOR_EACH_TABLE_SET(R717_INSTANTIATE_IN_MODE)
