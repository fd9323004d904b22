// Shared vocabulary of the operations at (p, x): the float index of each
// property in the table nodes, and the single read of the interpolation
// switch that every public operation makes.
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
inline bool interpolationMode() { return gridcore::bilinearSwitch(); }

// For the small steps of the hot bilinear paths: a shared library may not
// inline a function it exports by default, and a call through the procedure
// table costs more than these bodies.
#define R717_ALWAYS_INLINE [[gnu::always_inline]] inline
#define R717_INLINE_LAMBDA __attribute__((always_inline))

inline constexpr bool kBilinear = true;
inline constexpr bool kBicubic = false;

}  // namespace RefrigerantProperties
