// General-grid value accessors, instantiated for ammonia.
#include "properties/value_accessors.hpp"

R717_VALUE_ACCESSOR_OPERATIONS(R717_INSTANTIATE_OPERATION)
