// The exponential of the solvers, the same to the last bit on every
// platform: the solvers step in ln p and return p = exp(u), so an exp that
// rounds differently moves solved states. Where the C library is glibc this
// is its exp; elsewhere (MinGW-w64's exp rounds differently in about one
// argument in a thousand) it is glibc's algorithm written out, evaluated in
// the form glibc picks on the same CPU.
#pragma once

#include <cmath>

namespace RefrigerantProperties::libm {

// glibc's exp algorithm with separate multiplies and adds (glibc's form on
// a CPU without FMA) ...
double expPlain(double x);

#if defined(__x86_64__) || defined(__i386__)
// ... and with fused multiply-adds, as FMA3 and as FMA4 instructions (on x86,
// 64-bit and 32-bit alike): only
// for a CPU that has them.
double expFused(double x);
double expFused4(double x);

enum class ExpForm { plain, fused, fused4 };
// The form glibc's exp takes on this CPU: fused with FMA and AVX2, or with
// FMA4, plain otherwise.
ExpForm cpuExpForm();
#endif

#if defined(__GLIBC__)
inline double exp(double x) { return std::exp(x); }
#else
double exp(double x);
#endif

}  // namespace RefrigerantProperties::libm
