// Shared vocabulary of the operations at (p, x): the float index of each
// property in the table nodes (the grid engine reads them too), the single
// read of the interpolation switch that every public operation makes, and
// the definitions of the accessors that the accessor tables expand.
#pragma once

#include "grid/interpolation_switch.hpp"
#include "properties/refrigerant.hpp"

namespace RefrigerantProperties {

// Float index of a property within a GEN node.
namespace genIndex {
inline constexpr int T = 2;
inline constexpr int Ts = 3;
inline constexpr int v = 4;
inline constexpr int h = 5;
inline constexpr int s = 6;
inline constexpr int dTglide = 7;
inline constexpr int Cp = 8;
inline constexpr int mu = 9;
inline constexpr int lambda = 10;
inline constexpr int CpCv = 11;
inline constexpr int n_is = 12;
inline constexpr int c = 13;
inline constexpr int hp = 14;  // stored slope dh/dp at constant x
inline constexpr int hx = 15;  // stored slope dh/dx at constant p
inline constexpr int vp = 16;  // stored slope dv/dp at constant x
inline constexpr int vx = 17;  // stored slope dv/dx at constant p
}  // namespace genIndex

// Float index of a property within a SAT node.
namespace satIndex {
inline constexpr int vsl = 2;
inline constexpr int vsv = 3;
inline constexpr int hsl = 4;
inline constexpr int hsv = 5;
inline constexpr int ssl = 6;
inline constexpr int ssv = 7;
inline constexpr int Cpsl = 8;
inline constexpr int Cpsv = 9;
inline constexpr int musl = 10;
inline constexpr int musv = 11;
inline constexpr int lambdasl = 12;
inline constexpr int lambdasv = 13;
inline constexpr int csl = 14;
inline constexpr int csv = 15;
inline constexpr int sigma = 16;
}  // namespace satIndex

// Use_bilinear, read once by a public operation and passed down.
using gridcore::bilinearSwitch;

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
