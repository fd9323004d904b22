// Process-wide state of the library: the interpolation switch and the
// refrigerant instance of the plain C functions, with its lifecycle.
#include <r717/r717.h>

#include <new>

#include <r717/r717.hpp>

#include "properties/refrigerant.hpp"

using RefrigerantProperties::R717;
using RefrigerantProperties::Refrigerant;

extern "C" {

bool Use_bilinear = true;

r717_refrigerant* pgRefrigerant = nullptr;

// A second call keeps the instance that callers may already hold: replacing
// it would leak the first one. Out of memory leaves the global as it was, so
// no exception crosses the C boundary.
void InitialDll() {
    if (pgRefrigerant == nullptr) pgRefrigerant = new (std::nothrow) Refrigerant<R717>();
}

void ReleaseDll() {
    deleteRefrigerant(pgRefrigerant);
    pgRefrigerant = nullptr;
}

}  // extern "C"
