// Property records at (p, x), instantiated for ammonia.
#include "properties/records_px.hpp"

R717_RECORDS_PX(R717_INSTANTIATE_RECORD)
