// Process-wide state of the library: the interpolation switch and the
// refrigerant instance of the plain C functions, with its lifecycle.
#include <r717/r717.h>

#include <atomic>

#include <r717/r717.hpp>

#include "properties/shared_instance.hpp"

extern "C" {

bool Use_bilinear = true;

r717_refrigerant* pgRefrigerant = nullptr;

// Publishes the shared static instance. A pointer that is already there is
// kept: callers may hold it.
void InitialDll() {
    r717_refrigerant* absent = nullptr;
    std::atomic_ref(pgRefrigerant)
        .compare_exchange_strong(absent, RefrigerantProperties::sharedInstance(),
                                 std::memory_order_acq_rel);
}

// Withdraws the pointer. The shared instance lives on, so a call that read
// it just before still runs on valid memory; an object that the caller
// stored there from createRefrigerant is freed as before.
void ReleaseDll() {
    deleteRefrigerant(std::atomic_ref(pgRefrigerant).exchange(nullptr, std::memory_order_acq_rel));
}

}  // extern "C"
