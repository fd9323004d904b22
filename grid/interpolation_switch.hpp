// The one read of the interpolation switch Use_bilinear.
//
// How to use: a public operation calls bilinearSwitch() once and passes the
// mode down to the grid functions, which all take it as an argument, so one
// call never mixes the two methods.
#pragma once

#include <atomic>

#include <r717/export.h>

extern "C" {
extern R717_API bool Use_bilinear;
}

namespace RefrigerantProperties::grid {

// A relaxed atomic load, so that a caller flipping the switch from another
// thread is no data race; each evaluation then uses one method throughout.
inline bool bilinearSwitch() {
    return std::atomic_ref<bool>(Use_bilinear).load(std::memory_order_relaxed);
}

}  // namespace RefrigerantProperties::grid
