// The whole grid engine: include this to call any grid operation inline.
#pragma once

#include "grid/bicubic.hpp"
#include "grid/concentration_grid.hpp"
#include "grid/general_bicubic.hpp"
#include "grid/general_cell.hpp"
#include "grid/general_derivatives.hpp"
#include "grid/general_grid.hpp"
#include "grid/interpolation_switch.hpp"
#include "grid/range_checks.hpp"
#include "grid/saturation_grid.hpp"
#include "grid/switched_forms.hpp"
