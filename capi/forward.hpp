// Shared machinery of the plain C functions: each reads its arguments through
// pointers and forwards them to the operation of the same name of a global
// instance, or does nothing (returns 0) while there is no instance. One rule
// for null pointers: a null input makes the call do nothing (return 0), a
// null output place is skipped.
#pragma once

#include <r717/r717.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <utility>

#include <r717/r717.hpp>

namespace r717_capi {

using RefrigerantProperties::RefrigerantInterface;

// Writes through an output place unless it is null.
inline void put(double* to, double value) {
    if (to != nullptr) *to = value;
}

// The global instance `object`, read once and atomically: another thread may
// publish or withdraw it at any time.
template <auto& object>
auto* instanceOf() {
    return std::atomic_ref(object).load(std::memory_order_acquire);
}

// Hands the global instance `object` and the inputs, read through their
// pointers once and in argument order, to `evaluate` and returns its result.
// Without an instance, or with a null input, no argument is read or written
// and the result is 0 (nothing, for a function without a result).
template <auto& object, class Evaluate, class... In>
auto onInstance(Evaluate&& evaluate, const In*... in) {
    using Result = decltype(evaluate(*object, *in...));
    auto* instance = instanceOf<object>();
    if (instance == nullptr || ((in == nullptr) || ...)) return Result();
    const std::array<double, sizeof...(In)> values{*in...};  // braces: left to right
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return evaluate(*instance, values[I]...);
    }(std::index_sequence_for<In...>{});
}

// A single-value function: the operation's result at the inputs.
template <auto& object, class Operation, class... In>
auto forward(Operation op, const In*... in) {
    return onInstance<object>([op](auto& r, auto... v) { return (r.*op)(v...); }, in...);
}

// A record filled by evaluate(&record, error) into a zeroed local record,
// with the caller's error variable as the error argument. A null error place
// is skipped: the evaluation sees a local code of 0.
template <class Record, class Evaluate>
Record recordWith(int* err, Evaluate evaluate) {
    Record record{};
    int skipped = 0;
    evaluate(&record, err != nullptr ? *err : skipped);
    return record;
}

// A record of the instance: the operation at the inputs.
template <class Record, class Operation, class... V>
Record recordOf(RefrigerantInterface& r, Operation op, int* err, V... v) {
    return recordWith<Record>(err, [&](Record* record, int& e) { (r.*op)(v..., record, e); });
}

}  // namespace r717_capi

// Record functions that copy a record's fields unchanged, in the order of a
// field list X(field), through the caller's pointers, after the inputs and
// any places of the list that the record does not fill:
// X(name, Record, INPUTS, SKIPPED, FIELDS) with INPUTS AT (p, x) or STEP
// (p, x, dp, dx) and SKIPPED, FIELDS field lists.
#define R717_C_INPUT_PARAMS_AT const double *p, const double *x,
#define R717_C_INPUT_ARGS_AT p, x
#define R717_C_INPUT_PARAMS_STEP \
    const double *p, const double *x, const double *dp, const double *dx,
#define R717_C_INPUT_ARGS_STEP p, x, dp, dx
#define R717_C_NO_PLACES(X)
#define R717_C_SKIPPED_PARAM(f) double*,
#define R717_C_OUTPUT_PARAM(f) double* f,
#define R717_C_COPY_FIELD(f) r717_capi::put(f, record.f);
#define R717_C_DEFINE_RECORD_COPY(name, Record, INPUTS, SKIPPED, FIELDS)                      \
    void name(R717_C_INPUT_PARAMS_##INPUTS SKIPPED(R717_C_SKIPPED_PARAM)                     \
                  FIELDS(R717_C_OUTPUT_PARAM) int* err) {                                    \
        r717_capi::onInstance<pgRefrigerant>(                                                \
            [&](RefrigerantInterface& r, auto... in) {                                      \
                const Record record =                                                        \
                    r717_capi::recordOf<Record>(r, &RefrigerantInterface::name, err, in...); \
                FIELDS(R717_C_COPY_FIELD)                                                    \
            },                                                                               \
            R717_C_INPUT_ARGS_##INPUTS);                                                     \
    }
