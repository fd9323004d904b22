// Property records at (p, x), instantiated for ammonia.
#include "properties/records_px.hpp"

R717_RECORD_PX_OPERATIONS(R717_INSTANTIATE_OPERATION)
