// The object factory, exported with C linkage.
#include <new>

#include <r717/r717.hpp>

#include "properties/refrigerant.hpp"
#include "properties/shared_instance.hpp"

using RefrigerantProperties::R717;
using RefrigerantProperties::Refrigerant;
using RefrigerantProperties::RefrigerantInterface;

namespace RefrigerantProperties {
namespace {

// Built at compile time: it holds nothing but its dispatch pointer.
constinit Refrigerant<R717> shared;

}  // namespace

RefrigerantInterface* sharedInstance() { return &shared; }

}  // namespace RefrigerantProperties

extern "C" {

// Null when the allocation fails: no exception may leave a C function.
RefrigerantInterface* createRefrigerant() { return new (std::nothrow) Refrigerant<R717>(); }

// The interface has no virtual destructor: free the object as what it is.
// The shared instance is not on the heap and stays.
void destroyRefrigerant(RefrigerantInterface* p) {
    if (p == RefrigerantProperties::sharedInstance()) return;
    delete static_cast<Refrigerant<R717>*>(p);
}

void deleteRefrigerant(RefrigerantInterface* p) {
    if (p != nullptr) destroyRefrigerant(p);
}

}  // extern "C"
