// Objects of each table set for the C functions, which report a refused set
// instead of throwing.
#pragma once

#include <r717/table_set.hpp>

namespace RefrigerantProperties {

// Why the set of this value cannot be used (it names no set, or the library
// was built without it), or null when it can.
const char* tableSetRefusal(int set);

// A new object on the set's tables; null when the allocation fails or the
// set is refused.
RefrigerantInterface* newRefrigerant(TableSet set);

}  // namespace RefrigerantProperties
