// Pipe property records, instantiated for ammonia.
#include "properties/pipe_records.hpp"

R717_PIPE_VALUE_RECORDS(R717_INSTANTIATE_RECORD)
R717_PIPE_OTHER_OPERATIONS(R717_INSTANTIATE_OPERATION)
