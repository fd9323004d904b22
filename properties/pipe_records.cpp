// Pipe property records, instantiated for ammonia.
#include "properties/pipe_records.hpp"

R717_PIPE_RECORD_OPERATIONS(R717_INSTANTIATE_OPERATION)
