// Plain C functions for the unit conversions of the global conversion
// instance; 0 while there is none.
#include "capi/forward.hpp"

#define R717_C_UNIT_ARGS_1 x
#define R717_C_UNIT_ARGS_2 x, M
#define R717_C_DEFINE_UNIT(name, ARITY)                                                    \
    double name(R717_C_UNIT_PARAMS_##ARITY) {                                              \
        return r717_capi::forward<unitRefrigerant>(&kvo::unitInterface::name,              \
                                                   R717_C_UNIT_ARGS_##ARITY);              \
    }

extern "C" {

R717_C_UNIT_CONVERSIONS(R717_C_DEFINE_UNIT)

}  // extern "C"
