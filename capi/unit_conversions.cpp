// Plain C functions for the unit conversions of the global conversion
// instance; 0 while there is none.
#include <r717/r717.h>

#include <r717/units.hpp>

#define R717_C_DEFINE_UNIT_1(name)                 \
    double name(const double* x) {                 \
        kvo::unitInterface* u = unitRefrigerant;   \
        return u == nullptr ? 0.0 : u->name(*x);   \
    }
#define R717_C_DEFINE_UNIT_2(name)                           \
    double name(const double* x, const double* M) {          \
        kvo::unitInterface* u = unitRefrigerant;             \
        if (u == nullptr) return 0.0;                        \
        const double value = *x;                             \
        const double molarMass = *M;                         \
        return u->name(value, molarMass);                    \
    }
#define R717_C_DEFINE_UNIT(name, ARITY) R717_C_DEFINE_UNIT_##ARITY(name)

extern "C" {

R717_C_UNIT_CONVERSIONS(R717_C_DEFINE_UNIT)

}  // extern "C"
