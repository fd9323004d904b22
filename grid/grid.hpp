// The grid engine: free functions over the fluid's tables (a traits class
// such as R717 gives the tables and their geometry at compile time), with
// typed cells, corners, stencils and patches. It depends on nothing above
// it: the properties, records and solvers call into it.
//
// The files, from the bottom up: general_cell.hpp (locating a cell of the
// general grid), cell_bits.hpp (per-cell classifications kept once),
// range_checks.hpp (the range codes), bicubic.hpp (stencils,
// node weights and patches shared by all grids), general_bicubic.hpp (the
// general grid's seam and line rules), general_grid.hpp (corners, frames,
// fractions, bilinear, genValue), derivative_guard.hpp and
// general_derivatives.hpp (guarded derivatives, node slopes, density
// derivatives), saturation_grid.hpp and concentration_grid.hpp,
// interpolation_switch.hpp (the one read of Use_bilinear).
#pragma once

#include "grid/bicubic.hpp"
#include "grid/concentration_grid.hpp"
#include "grid/derivative_guard.hpp"
#include "grid/general_bicubic.hpp"
#include "grid/general_cell.hpp"
#include "grid/general_derivatives.hpp"
#include "grid/general_grid.hpp"
#include "grid/interpolation_switch.hpp"
#include "grid/range_checks.hpp"
#include "grid/saturation_grid.hpp"
