// The one read of the interpolation switch Use_bilinear.
//
// How to use: a public operation calls bilinearSwitch() once and passes the
// mode down to the mode-explicit grid functions, so one call never mixes the
// two methods. The grid forms without a mode argument call it themselves.
#pragma once

#include <atomic>

#include "properties/refrigerant.hpp"

namespace RefrigerantProperties::gridcore {

// A relaxed atomic load, so that a caller flipping the switch from another
// thread is no data race; each evaluation then uses one method throughout.
inline bool bilinearSwitch() {
    return std::atomic_ref<bool>(Use_bilinear).load(std::memory_order_relaxed);
}

}  // namespace RefrigerantProperties::gridcore
