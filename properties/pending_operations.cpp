// Placeholder bodies for the operations listed in pending_operations.hpp.
#include "properties/pending_operations.hpp"

#include <algorithm>
#include <limits>

#include "properties/refrigerant.hpp"

namespace RefrigerantProperties {
namespace {

// NaN carries through later arithmetic, so a result built on a placeholder shows up as NaN and
// cannot pass for a plausible property value.
constexpr double kPendingValue = std::numeric_limits<double>::quiet_NaN();
// The forms with an error output report this code along with the NaN, so callers that test the
// code take their failure path.
constexpr int kPendingCode = ErrorFlagNum::NonConvergence::noSolution;

// Treats the record as a plain run of doubles, so one function serves every record type. It relies
// on the record holding nothing but doubles: a field of another type would receive pieces of a NaN
// pattern.
template <class Record>
void fillPending(Record* record) {
    // The count is the size in doubles: a record of 40 bytes gives 40 / 8 = 5 values.
    std::fill_n(reinterpret_cast<double*>(record), sizeof(Record) / sizeof(double),
                kPendingValue);
}

}  // namespace

// The parameters stay unnamed because the body ignores them, which also avoids unused-parameter
// warnings.
#define R717_PENDING_BODY_VALUE2(name) \
    template <class F> double Refrigerant<F>::name(double, double) const { return kPendingValue; }
#define R717_PENDING_BODY_VALUE1(name) \
    template <class F> double Refrigerant<F>::name(double) const { return kPendingValue; }
#define R717_PENDING_BODY_VALUE4(name)                                          \
    template <class F> double Refrigerant<F>::name(double, double, double, double) const { \
        return kPendingValue;                                                   \
    }
#define R717_PENDING_BODY_CONSTANT(name) \
    template <class F> double Refrigerant<F>::name() const { return kPendingValue; }
// Both outputs are set, so neither the record nor the code keeps what the caller had in it before.
#define R717_PENDING_BODY_RECORD(name, R)                                         \
    template <class F> void Refrigerant<F>::name(double, double, R* record, int& error) { \
        fillPending(record);                                                      \
        error = kPendingCode;                                                     \
    }
#define R717_PENDING_BODY_STEP_RECORD(name, R)                                             \
    template <class F>                                                                     \
    void Refrigerant<F>::name(double, double, double, double, R* record, int& error) {     \
        fillPending(record);                                                               \
        error = kPendingCode;                                                              \
    }
#define R717_PENDING_BODY_SOLVER(name, R)                                                  \
    template <class F>                                                                     \
    void Refrigerant<F>::name(double, double, pxProperties* state, int& error) const {     \
        fillPending(state);                                                                \
        error = kPendingCode;                                                              \
    }
#define R717_PENDING_BODY_SOLVER_MUTABLE(name, R)                                          \
    template <class F>                                                                     \
    void Refrigerant<F>::name(double, double, pxProperties* state, int& error) {           \
        fillPending(state);                                                                \
        error = kPendingCode;                                                              \
    }
#define R717_PENDING_BODY_QUALITY_SOLVER(name, R)                                          \
    template <class F> double Refrigerant<F>::name(double, double, int& error) const {     \
        error = kPendingCode;                                                              \
        return kPendingValue;                                                              \
    }

// An int has no NaN. With zero, a caller that loops over the components reads no entry of the name
// array, which the composition placeholder leaves unwritten.
#define R717_PENDING_BODY_COUNT(name) \
    template <class F> int Refrigerant<F>::name() const { return 0; }
// Returns a string literal, which is never null and must not be freed.
#define R717_PENDING_BODY_STRING(name) \
    template <class F> const char* Refrigerant<F>::name() const { return ""; }
#define R717_PENDING_BODY_COMPOSITION(name) \
    template <class F> void Refrigerant<F>::name(const char**) {}
// Leaves the record exactly as the caller passed it.
#define R717_PENDING_BODY_VERSION(name, R) \
    template <class F> void Refrigerant<F>::name(R*) {}
// There is no error output in this form, so the NaN fields are the one sign of a placeholder.
#define R717_PENDING_BODY_CONCENTRATION(name, R) \
    template <class F> void Refrigerant<F>::name(double, double, R* record) { fillPending(record); }

// Forms that take a record type get it passed; the others ignore it.
#define R717_PENDING_DISPATCH_VALUE2(name, R) R717_PENDING_BODY_VALUE2(name)
#define R717_PENDING_DISPATCH_VALUE1(name, R) R717_PENDING_BODY_VALUE1(name)
#define R717_PENDING_DISPATCH_VALUE4(name, R) R717_PENDING_BODY_VALUE4(name)
#define R717_PENDING_DISPATCH_CONSTANT(name, R) R717_PENDING_BODY_CONSTANT(name)
#define R717_PENDING_DISPATCH_RECORD(name, R) R717_PENDING_BODY_RECORD(name, R)
#define R717_PENDING_DISPATCH_STEP_RECORD(name, R) R717_PENDING_BODY_STEP_RECORD(name, R)
#define R717_PENDING_DISPATCH_SOLVER(name, R) R717_PENDING_BODY_SOLVER(name, R)
#define R717_PENDING_DISPATCH_SOLVER_MUTABLE(name, R) R717_PENDING_BODY_SOLVER_MUTABLE(name, R)
#define R717_PENDING_DISPATCH_QUALITY_SOLVER(name, R) R717_PENDING_BODY_QUALITY_SOLVER(name, R)
#define R717_PENDING_DISPATCH_COUNT(name, R) R717_PENDING_BODY_COUNT(name)
#define R717_PENDING_DISPATCH_STRING(name, R) R717_PENDING_BODY_STRING(name)
#define R717_PENDING_DISPATCH_COMPOSITION(name, R) R717_PENDING_BODY_COMPOSITION(name)
#define R717_PENDING_DISPATCH_VERSION(name, R) R717_PENDING_BODY_VERSION(name, R)
#define R717_PENDING_DISPATCH_CONCENTRATION(name, R) R717_PENDING_BODY_CONCENTRATION(name, R)

// Pasting FORM selects the dispatcher: an entry (name, SOLVER, _) goes to
// R717_PENDING_DISPATCH_SOLVER and from there to the solver body, which accepts the `_` without
// using it.
#define R717_DEFINE_PENDING(name, FORM, R) R717_PENDING_DISPATCH_##FORM(name, R)
// An operation that gets a real body must leave the list in the same change, since a member may
// have one definition only.
R717_PENDING_OPERATIONS(R717_DEFINE_PENDING)

}  // namespace RefrigerantProperties

// This has to follow the definitions. The bodies are visible in this source file alone, so other
// translation units can link to them only through these instantiations.
R717_PENDING_OPERATIONS(R717_INSTANTIATE_OPERATION)
