// Fuzz target: every operation of the C++ interface that takes inputs, in
// either interpolation mode. Invariants: a record or solver that reports
// code 0 holds finite values only; the same call twice gives the same bits;
// nothing is written outside the record.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <r717/r717.h>
#include <r717/r717.hpp>

#include "properties/interface_operations.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace RefrigerantProperties;
using I = RefrigerantInterface;

// The record sits between two guard bands in a room of doubles.
constexpr std::size_t kGuard = 4;
// Less the two bands of 4, this leaves 56 doubles for a record. recordIn checks that at compile
// time, so a larger record stops the build until this grows.
constexpr std::size_t kRoom = 64;
// Guards are compared with ==, so this must not be a NaN, which never equals itself.
constexpr double kGuardValue = -987654.25;

// The room has no initial value: prepare must fill it before an operation runs and before check
// reads it.
struct Outcome {
    double room[kRoom];
    double value = 0.0;
    int code = 0;
    bool hasCode = false;   // a record or solver with an error argument
    std::size_t fields = 0;  // doubles of the record (0: a single value)
};

// Hands out the space just behind the front guard and notes the record's size for check. A record
// of 10 doubles takes room[4] to room[13], and the rear guard then runs from room[14] to the end.
template <class R>
R* recordIn(Outcome& o) {
    static_assert(sizeof(R) % sizeof(double) == 0 && sizeof(R) / sizeof(double) + 2 * kGuard <= kRoom);
    o.fields = sizeof(R) / sizeof(double);
    return reinterpret_cast<R*>(&o.room[kGuard]);
}

using Run = void (*)(I&, const double*, Outcome&);

struct Operation {
    const char* name;
    Run run;
};

// The FUZZ_ forms all take (name, R) because FUZZ_ENTRY passes both, even where R goes unused.
#define FUZZ_VALUE1(name, R) \
    [](I& o, const double* in, Outcome& out) { out.value = o.name(in[0]); }
#define FUZZ_VALUE2(name, R) \
    [](I& o, const double* in, Outcome& out) { out.value = o.name(in[0], in[1]); }
#define FUZZ_VALUE4(name, R) \
    [](I& o, const double* in, Outcome& out) { out.value = o.name(in[0], in[1], in[2], in[3]); }
#define FUZZ_RECORD(name, R)                                       \
    [](I& o, const double* in, Outcome& out) {                     \
        out.hasCode = true;                                        \
        o.name(in[0], in[1], recordIn<R>(out), out.code);          \
    }
#define FUZZ_STEP_RECORD(name, R)                                  \
    [](I& o, const double* in, Outcome& out) {                     \
        out.hasCode = true;                                        \
        o.name(in[0], in[1], in[2], in[3], recordIn<R>(out), out.code); \
    }
// There is no error argument here, so hasCode stays false and check looks at the guards alone.
#define FUZZ_CONCENTRATION(name, R) \
    [](I& o, const double* in, Outcome& out) { o.name(in[0], in[1], recordIn<R>(out)); }
// R is ignored: the record is a pxProperties whatever the list gives.
#define FUZZ_SOLVER(name, R)                                       \
    [](I& o, const double* in, Outcome& out) {                     \
        out.hasCode = true;                                        \
        o.name(in[0], in[1], recordIn<pxProperties>(out), out.code); \
    }
#define FUZZ_SOLVER_MUTABLE(name, R) FUZZ_SOLVER(name, R)
// The result is the return value and no record is claimed, so fields stays 0 and check tests value
// instead.
#define FUZZ_QUALITY_SOLVER(name, R)                               \
    [](I& o, const double* in, Outcome& out) {                     \
        out.hasCode = true;                                        \
        out.value = o.name(in[0], in[1], out.code);                \
    }
// A null run marks an operation without inputs, which withInputs drops.
#define FUZZ_NONE(name, R) nullptr
#define FUZZ_CONSTANT(name, R) FUZZ_NONE(name, R)
#define FUZZ_COUNT(name, R) FUZZ_NONE(name, R)
#define FUZZ_STRING(name, R) FUZZ_NONE(name, R)
#define FUZZ_COMPOSITION(name, R) FUZZ_NONE(name, R)
#define FUZZ_VERSION(name, R) FUZZ_NONE(name, R)
// FORM is pasted onto FUZZ_, so VALUE2 selects FUZZ_VALUE2. A form in the list with no macro of
// that name here does not compile.
#define FUZZ_ENTRY(name, FORM, R) Operation{#name, FUZZ_##FORM(name, R)},

std::vector<Operation> withInputs() {
    std::vector<Operation> kept;
    for (const Operation& op : {R717_INTERFACE_OPERATIONS(FUZZ_ENTRY)})
        if (op.run != nullptr) kept.push_back(op);
    return kept;
}

// Fills the record as well as the guards, so a field the operation leaves unwritten holds the same
// bits in both runs.
void prepare(Outcome& o) {
    for (double& d : o.room) d = kGuardValue;
}

void check(const Operation& op, const Outcome& o) {
    using r717_fuzz::require;
    // With no record, end equals kGuard and the whole room counts as guard.
    const std::size_t end = kGuard + o.fields;
    for (std::size_t i = 0; i < kRoom; ++i)
        if (i < kGuard || i >= end) require(o.room[i] == kGuardValue, "write outside the record", op.name);
    // The guards come first because they must hold for failed calls too; finiteness is only
    // promised with code 0.
    if (!o.hasCode || o.code != 0 || r717_fuzz::leavesCodeAlone(op.name)) return;
    require(r717_fuzz::allFinite(&o.room[kGuard], o.fields), "code 0 with a field that is not finite",
            op.name);
    if (o.fields == 0) require(std::isfinite(o.value), "code 0 with a result that is not finite", op.name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Operation> ops = withInputs();
    static I* object = createRefrigerant();
    FuzzedDataProvider in(data, size);
    // The range is inclusive, hence the - 1.
    const Operation& op = ops[in.ConsumeIntegralInRange<std::size_t>(0, ops.size() - 1)];
    const bool bilinear = in.ConsumeBool();
    double inputs[4];
    // Four values are drawn whatever the operation, as the widest forms read in[3]; the others
    // ignore the rest.
    for (double& v : inputs) v = r717_fuzz::consumeInput(in);

    r717_fuzz::current = {inputs, std::size(inputs), bilinear};
    // This setting outlives the call, so it is set for both runs and put back to true afterwards.
    Use_bilinear = bilinear;
    Outcome first, second;
    prepare(first);
    prepare(second);
    op.run(*object, inputs, first);
    op.run(*object, inputs, second);
    Use_bilinear = true;
    check(op, first);
    // The whole room is compared, so checking only the first outcome for guards and finite fields
    // covers the second as well.
    r717_fuzz::require(r717_fuzz::sameBits(first.room, second.room, sizeof first.room) &&
                           r717_fuzz::sameBits(&first.value, &second.value, sizeof(double)) &&
                           first.code == second.code,
                       "two calls gave different bits", op.name);
    return 0;
}
