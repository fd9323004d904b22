// RefrigerantInterface: the 270 operations of the object interface, in the
// fixed slot order of interface_operations.hpp.
#pragma once

#include <r717/interface_operations.hpp>
#include <r717/records.hpp>

// Signature of each operation form. SPEC is `virtual` in class bodies and
// `template` in explicit instantiations; SUFFIX is `= 0` in the interface,
// `override` in implementations and empty in instantiations.
#define R717_SIGNATURE_VALUE2(SPEC, name, R, SUFFIX) \
    SPEC double name(double a, double b) const SUFFIX;
#define R717_SIGNATURE_VALUE1(SPEC, name, R, SUFFIX) \
    SPEC double name(double p) const SUFFIX;
#define R717_SIGNATURE_VALUE4(SPEC, name, R, SUFFIX) \
    SPEC double name(double a, double b, double da, double db) const SUFFIX;
#define R717_SIGNATURE_CONSTANT(SPEC, name, R, SUFFIX) \
    SPEC double name() const SUFFIX;
#define R717_SIGNATURE_COUNT(SPEC, name, R, SUFFIX) \
    SPEC int name() const SUFFIX;
#define R717_SIGNATURE_STRING(SPEC, name, R, SUFFIX) \
    SPEC const char* name() const SUFFIX;
#define R717_SIGNATURE_COMPOSITION(SPEC, name, R, SUFFIX) \
    SPEC void name(const char** names) SUFFIX;
#define R717_SIGNATURE_VERSION(SPEC, name, R, SUFFIX) \
    SPEC void name(R* record) SUFFIX;
#define R717_SIGNATURE_RECORD(SPEC, name, R, SUFFIX) \
    SPEC void name(double a, double b, R* record, int& error) SUFFIX;
#define R717_SIGNATURE_STEP_RECORD(SPEC, name, R, SUFFIX) \
    SPEC void name(double p, double x, double dp, double dx, R* record, int& error) SUFFIX;
#define R717_SIGNATURE_CONCENTRATION(SPEC, name, R, SUFFIX) \
    SPEC void name(double p, double x, R* record) SUFFIX;
#define R717_SIGNATURE_SOLVER(SPEC, name, R, SUFFIX) \
    SPEC void name(double a, double b, pxProperties* state, int& error) const SUFFIX;
#define R717_SIGNATURE_SOLVER_MUTABLE(SPEC, name, R, SUFFIX) \
    SPEC void name(double a, double b, pxProperties* state, int& error) SUFFIX;
#define R717_SIGNATURE_QUALITY_SOLVER(SPEC, name, R, SUFFIX) \
    SPEC double name(double a, double b, int& error) const SUFFIX;

#define R717_DECLARE_PURE(name, FORM, R) R717_SIGNATURE_##FORM(virtual, name, R, = 0)
#define R717_DECLARE_OVERRIDE(name, FORM, R) R717_SIGNATURE_##FORM(virtual, name, R, override)

namespace RefrigerantProperties {

class RefrigerantInterface {
public:
    R717_INTERFACE_OPERATIONS(R717_DECLARE_PURE)
};

}  // namespace RefrigerantProperties
