// The argument checks every C batch function makes before it runs its C++
// batch on the caller's memory.
#pragma once

#include <r717/batch.hpp>
#include <r717/r717.h>

#include <cstddef>

namespace RefrigerantProperties::batch::c_arguments {

// What a C batch returns when it refuses its arguments (and writes nothing).
inline constexpr int kRejected = -1;

inline bool knownInterpolation(int interpolation) {
    return interpolation == R717_BILINEAR || interpolation == R717_BICUBIC;
}

inline Interpolation modeOf(int interpolation) {
    return interpolation == R717_BICUBIC ? Interpolation::bicubic : Interpolation::bilinear;
}

// Every array is given, or there are no states and none is read.
template <class... Arrays>
bool arraysGiven(std::size_t n, const Arrays*... arrays) {
    return n == 0 || ((arrays != nullptr) && ...);
}

}  // namespace RefrigerantProperties::batch::c_arguments
