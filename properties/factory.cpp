// The object factory, exported with C linkage.
#include <new>

#include <r717/r717.hpp>

#include "properties/refrigerant.hpp"

using RefrigerantProperties::R717;
using RefrigerantProperties::Refrigerant;
using RefrigerantProperties::RefrigerantInterface;

extern "C" {

// Null when the allocation fails: no exception may leave a C function.
RefrigerantInterface* createRefrigerant() { return new (std::nothrow) Refrigerant<R717>(); }

// The interface has no virtual destructor: free the object as what it is.
void destroyRefrigerant(RefrigerantInterface* p) {
    delete static_cast<Refrigerant<R717>*>(p);
}

void deleteRefrigerant(RefrigerantInterface* p) {
    if (p != nullptr) destroyRefrigerant(p);
}

}  // extern "C"
