// RefrigerantInterface: the 270 operations of the object interface, in the
// fixed slot order of interface_operations.hpp.
#pragma once

#include <r717/export.h>
#include <r717/interface_operations.hpp>
#include <r717/records.hpp>

// Signature of each operation form. KIND is `virtual` in class bodies and
// `template` in explicit instantiations; SUFFIX is `= 0` in the interface,
// `override` in implementations and empty in instantiations.
#define R717_SIGNATURE_VALUE2(KIND, name, R, SUFFIX) \
    KIND double name(double a, double b) const SUFFIX;
#define R717_SIGNATURE_VALUE1(KIND, name, R, SUFFIX) \
    KIND double name(double p) const SUFFIX;
#define R717_SIGNATURE_VALUE4(KIND, name, R, SUFFIX) \
    KIND double name(double a, double b, double da, double db) const SUFFIX;
#define R717_SIGNATURE_CONSTANT(KIND, name, R, SUFFIX) \
    KIND double name() const SUFFIX;
#define R717_SIGNATURE_COUNT(KIND, name, R, SUFFIX) \
    KIND int name() const SUFFIX;
#define R717_SIGNATURE_STRING(KIND, name, R, SUFFIX) \
    KIND const char* name() const SUFFIX;
#define R717_SIGNATURE_COMPOSITION(KIND, name, R, SUFFIX) \
    KIND void name(const char** names) SUFFIX;
#define R717_SIGNATURE_VERSION(KIND, name, R, SUFFIX) \
    KIND void name(R* record) SUFFIX;
#define R717_SIGNATURE_RECORD(KIND, name, R, SUFFIX) \
    KIND void name(double a, double b, R* record, int& error) SUFFIX;
#define R717_SIGNATURE_STEP_RECORD(KIND, name, R, SUFFIX) \
    KIND void name(double p, double x, double dp, double dx, R* record, int& error) SUFFIX;
#define R717_SIGNATURE_CONCENTRATION(KIND, name, R, SUFFIX) \
    KIND void name(double p, double x, R* record) SUFFIX;
#define R717_SIGNATURE_SOLVER(KIND, name, R, SUFFIX) \
    KIND void name(double a, double b, pxProperties* state, int& error) const SUFFIX;
#define R717_SIGNATURE_SOLVER_MUTABLE(KIND, name, R, SUFFIX) \
    KIND void name(double a, double b, pxProperties* state, int& error) SUFFIX;
#define R717_SIGNATURE_QUALITY_SOLVER(KIND, name, R, SUFFIX) \
    KIND double name(double a, double b, int& error) const SUFFIX;

#define R717_DECLARE_PURE(name, FORM, R) R717_SIGNATURE_##FORM(virtual, name, R, = 0)
#define R717_DECLARE_OVERRIDE(name, FORM, R) R717_SIGNATURE_##FORM(virtual, name, R, override)

namespace RefrigerantProperties {

class R717_API RefrigerantInterface {
public:
    R717_INTERFACE_OPERATIONS(R717_DECLARE_PURE)
};

}  // namespace RefrigerantProperties
