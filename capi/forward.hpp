// Shared machinery of the plain C functions: each reads its arguments through
// pointers and forwards them to the operation of the same name of the global
// instance, or does nothing (returns 0) while there is no instance.
#pragma once

#include <r717/r717.h>

#include <r717/r717.hpp>

namespace r717_capi {

using RefrigerantProperties::RefrigerantInterface;

// Single-value operations of the interface, by their number of inputs.
using Value0 = double (RefrigerantInterface::*)() const;
using Value2 = double (RefrigerantInterface::*)(double, double) const;
using Value4 = double (RefrigerantInterface::*)(double, double, double, double) const;

inline double forward(Value0 op) {
    RefrigerantInterface* r = pgRefrigerant;
    return r == nullptr ? 0.0 : (r->*op)();
}

inline double forward(Value2 op, const double* a, const double* b) {
    RefrigerantInterface* r = pgRefrigerant;
    if (r == nullptr) return 0.0;
    const double va = *a;
    const double vb = *b;
    return (r->*op)(va, vb);
}

inline double forward(Value4 op, const double* a, const double* b, const double* da,
                      const double* db) {
    RefrigerantInterface* r = pgRefrigerant;
    if (r == nullptr) return 0.0;
    const double va = *a;
    const double vb = *b;
    const double vda = *da;
    const double vdb = *db;
    return (r->*op)(va, vb, vda, vdb);
}

}  // namespace r717_capi

#define R717_C_DEFINE_VALUE2(name)                                 \
    double name(const double* a, const double* b) {                \
        return r717_capi::forward(&RefrigerantInterface::name, a, b); \
    }
#define R717_C_DEFINE_VALUE4(name)                                                  \
    double name(const double* a, const double* b, const double* da, const double* db) { \
        return r717_capi::forward(&RefrigerantInterface::name, a, b, da, db);       \
    }
#define R717_C_DEFINE_CONSTANT(name) \
    double name() { return r717_capi::forward(&RefrigerantInterface::name); }
