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

// The record type of a field pointer, for copyRecord.
template <class Record>
Record recordType(double Record::*);

// A record whose fields are copied unchanged, in the order of the member
// list `fields`, to the caller's places `to` (a null place is skipped), from
// the operation at the inputs.
template <auto operation, const auto& fields, class... In>
void copyRecord(const std::array<double*, fields.size()>& to, int* err, const In*... in) {
    using Record = decltype(recordType(fields[0]));
    onInstance<pgRefrigerant>(
        [&](RefrigerantInterface& r, auto... v) {
            const Record record = recordOf<Record>(r, operation, err, v...);
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                (put(to[I], record.*fields[I]), ...);
            }(std::make_index_sequence<fields.size()>{});
        },
        in...);
}

}  // namespace r717_capi
