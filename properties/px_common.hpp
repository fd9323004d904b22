// Shared vocabulary of the operations at (p, x): the float slot of each
// property in the table nodes (from the table layout), the single read of
// the interpolation switch that every public operation makes, and
// the definitions of the accessors that the accessor tables expand.
#pragma once

#include "fluid/table_layout.hpp"
#include "grid/interpolation_switch.hpp"
#include "properties/refrigerant.hpp"

namespace RefrigerantProperties {

// Use_bilinear, read once by a public operation and passed down.
using grid::bilinearSwitch;

// For the small steps of the hot bilinear paths: left to itself, the
// inliner keeps some of them out of line, and the records at (p, x) then
// take a few per cent longer (px_bench).
#define R717_ALWAYS_INLINE [[gnu::always_inline]] inline
#define R717_INLINE_LAMBDA __attribute__((always_inline))

inline constexpr bool kBilinear = true;
inline constexpr bool kBicubic = false;

// ---- Accessors (p, x) const -> double from tables ----
// Grid is Gen (general grid) or Sat (saturation grid); each accessor passes
// (p, x) unchanged to the grid functions with the switch read once. Used
// inside the library's namespace.

// name(p, x) = function(k, p, x).
#define R717_DEFINE_LOOKUP(name, function, k)                                  \
    template <class Fluid>                                                     \
    double Refrigerant<Fluid>::name(double p, double x) const {                \
        return function(k, p, x, bilinearSwitch());                            \
    }

// Property k: F<Grid>Pro_PX.
#define R717_DEFINE_GRID_VALUE(name, k, Grid) R717_DEFINE_LOOKUP(name, F##Grid##Pro_PX, k)

// The derivative in x at constant p and in p at constant x of property k.
#define R717_DEFINE_GRID_DERIVATIVES(dxName, dpName, k, Grid) \
    R717_DEFINE_LOOKUP(dxName, DxF##Grid##Pro_PX, k)          \
    R717_DEFINE_LOOKUP(dpName, DpF##Grid##Pro_PX, k)

// The same two derivatives of the density 1/v, v being property k:
// d(1/v) = -dv / v / v.
#define R717_DEFINE_DENSITY_DERIVATIVE(name, Dq, k, Grid)                      \
    template <class Fluid>                                                     \
    double Refrigerant<Fluid>::name(double p, double x) const {                \
        const bool mode = bilinearSwitch();                                    \
        const double v = F##Grid##Pro_PX(k, p, x, mode);                       \
        return -Dq##F##Grid##Pro_PX(k, p, x, mode) / v / v;                    \
    }
#define R717_DEFINE_DENSITY_DERIVATIVES(dxName, dpName, k, Grid)               \
    R717_DEFINE_DENSITY_DERIVATIVE(dxName, Dx, k, Grid)                        \
    R717_DEFINE_DENSITY_DERIVATIVE(dpName, Dp, k, Grid)

// Explicit instantiations for R717 of a table's accessors, at global scope.
#define R717_INSTANTIATE_ACCESSOR(name, ...) R717_INSTANTIATE_OPERATION(name, VALUE2, _)
#define R717_INSTANTIATE_ACCESSOR_PAIR(dxName, dpName, ...) \
    R717_INSTANTIATE_ACCESSOR(dxName) R717_INSTANTIATE_ACCESSOR(dpName)

}  // namespace RefrigerantProperties
