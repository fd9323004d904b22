// The forms of the grid operations that read Use_bilinear themselves: each
// reads the switch once and calls its mode-explicit form.
#pragma once

#include "grid/general_derivatives.hpp"
#include "grid/general_grid.hpp"
#include "grid/interpolation_switch.hpp"
#include "grid/saturation_grid.hpp"

namespace RefrigerantProperties {

#define R717_GRID_DEFINE_SWITCHED(result, name, parameters, arguments)          \
    template <class Fluid>                                                      \
    result Refrigerant<Fluid>::name parameters {                                \
        return name(R717_GRID_UNPAREN arguments, gridcore::bilinearSwitch());   \
    }

R717_GRID_SWITCHED_OPERATIONS(R717_GRID_DEFINE_SWITCHED)

#undef R717_GRID_DEFINE_SWITCHED

}  // namespace RefrigerantProperties
