// General-grid value accessors, instantiated for ammonia.
#include "properties/value_accessors.hpp"

R717_GEN_VALUE_ACCESSORS(R717_INSTANTIATE_ACCESSOR)
R717_GEN_DERIVED_ACCESSORS(R717_INSTANTIATE_ACCESSOR)
R717_INSTANTIATE_OPERATION(dTglide_p, VALUE1, _)
