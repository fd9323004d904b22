// Shared vocabulary of the operations at (p, x): the float slot of each
// property in the table nodes (from the table layout), the single read of
// the interpolation switch that every public operation makes, and the mode
// constants.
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

}  // namespace RefrigerantProperties
