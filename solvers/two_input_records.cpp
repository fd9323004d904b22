// The record operations of the 26 input pairs, instantiated for R717.
#include "solvers/two_input_records.hpp"

namespace RefrigerantProperties {
R717_TWO_INPUT_PAIRS(R717_RECORDS_OF_PAIR)
}  // namespace RefrigerantProperties

R717_TWO_INPUT_PAIRS(R717_RECORD_ENTRIES_OF_PAIR)
