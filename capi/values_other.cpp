// Plain C functions for single values at other inputs than (p, x) and for
// the first-order changes of a property over a small step.
#include "capi/forward.hpp"

using RefrigerantProperties::RefrigerantInterface;

extern "C" {

R717_C_VALUES_OTHER(R717_C_DEFINE_VALUE2)
R717_C_CHANGES(R717_C_DEFINE_VALUE4)

}  // extern "C"
