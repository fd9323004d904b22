// Fuzz target: every plain C function with numeric arguments, on the global
// instances. Invariants: a record function that reports code 0 writes finite
// values only; the same call twice gives the same bits; nothing is written
// outside its output places (the read-only inputs stay as they were).
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include <r717/r717.h>

#include "capi/function_lists.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

// Calls one C function, chosen by the fuzzer, twice on equal copies of its arguments and compares
// the results. The function lists expand into a table in which each entry holds a name, a uniform
// wrapper and the kind of each argument, all derived from the function's signature. The entry
// point fills a Places from the fuzzer's bytes, runs both calls on copies of it and hands the
// untouched start and the first result to check. A broken invariant ends the process through
// require.
constexpr std::size_t kGuard = 4;
constexpr std::size_t kMaxArguments = 20;
constexpr std::size_t kRoom = kMaxArguments + 2 * kGuard;
constexpr double kGuardValue = -987654.25;

// Argument i points at room[kGuard + i]; err lives apart.
struct Places {
    // With 4 guards at each end and 20 places between them there are 28 doubles. A function of 3
    // arguments uses room[4] to room[6], and the rest all act as guards.
    double room[kRoom];
    int err = 0;
    double result = 0.0;
};

enum class Kind { input, output, error };

// Only the first arity entries of kinds mean something; the others are zero-initialised and so
// read as Kind::input.
struct Function {
    const char* name;
    double (*call)(Places&);
    std::size_t arity;
    Kind kinds[kMaxArguments];
};

// The parameter type alone selects the place, so only functions whose parameters are double or int
// pointers fit the table.
template <class A>
A argument(Places& pl, std::size_t i) {
    if constexpr (std::is_same_v<A, int*>)
        return &pl.err;
    else
        return &pl.room[kGuard + i];
}

template <class A>
constexpr Kind kindOf() {
    if constexpr (std::is_same_v<A, int*>) return Kind::error;
    if constexpr (std::is_same_v<A, const double*>) return Kind::input;
    return Kind::output;  // read as well where a list overwrites its inputs
}

// The unnamed parameter serves only to deduce R and A. Because f is a template argument, the
// lambda captures nothing and converts to the plain pointer in Function::call.
template <auto f, class R, class... A>
Function make(const char* name, R (*)(A...)) {
    static_assert(sizeof...(A) <= kMaxArguments);
    Function fn{name,
                [](Places& pl) -> double {
                    return [&]<std::size_t... I>(std::index_sequence<I...>) -> double {
                        if constexpr (std::is_void_v<R>) {
                            f(argument<A>(pl, I)...);
                            return 0.0;
                        } else {
                            // Results of other arithmetic types are widened to double so that all
                            // wrappers share one signature; void functions give a constant 0.0
                            // instead.
                            return static_cast<double>(f(argument<A>(pl, I)...));
                        }
                    }(std::index_sequence_for<A...>{});
                },
                sizeof...(A),
                {kindOf<A>()...}};
    return fn;
}

// The trailing comma belongs to the macro, so expanded lists can stand side by side in the
// initialiser without separators.
#define FUZZ_C(name) make<&::name>(#name, &::name),
#define FUZZ_C_UNIT(name, ARITY) FUZZ_C(name)
#define FUZZ_C_PAIR(pair, LIST, IN1, IN2) FUZZ_C(computeGenValues_##pair) FUZZ_C(computeSatValues_##pair)
#define FUZZ_C_PAIR2(pair, LIST, IN1, IN2) FUZZ_C(computeGenValues_##pair##2)

std::vector<Function> functions() {
    return {R717_C_VALUES_PX(FUZZ_C) R717_C_DERIVATIVES_PX(FUZZ_C) R717_C_SATURATION_PX(FUZZ_C)
                R717_C_VALUES_OTHER(FUZZ_C) R717_C_CHANGES(FUZZ_C) R717_C_CONSTANTS(FUZZ_C)
                    R717_C_UNIT_CONVERSIONS(FUZZ_C_UNIT) R717_C_INPUT_PAIRS(FUZZ_C_PAIR)
                        R717_C_INPUT_PAIRS2(FUZZ_C_PAIR2)
            // The records at (p, x), partial records and pipe records.
            FUZZ_C(dTglide_p) FUZZ_C(computeGenValues_px) FUZZ_C(computeGenDxValues_px)
                FUZZ_C(computeGenDpValues_px) FUZZ_C(computeGenValues2_px)
                    FUZZ_C(computeSatValues_px) FUZZ_C(computeSatDxValues_px)
                        FUZZ_C(computeSatDpValues_px) FUZZ_C(computeGenThermalValues_px)
                            FUZZ_C(computeGenTransportValues_px)
                                FUZZ_C(computeSatThermalValues_px)
                                    FUZZ_C(computeSatTransportValues_px)
                                        FUZZ_C(computeConcentration_px)
                                            FUZZ_C(computeGenValuesPipev2_px)
                                                FUZZ_C(computeDpGenValuesPipev2_px)
                                                    FUZZ_C(computeDxGenValuesPipev2_px)
                                                        FUZZ_C(computeSatValuesPipe_px)
                                                            FUZZ_C(computeDpSatValuesPipe_px)
                                                                FUZZ_C(computeDxSatValuesPipe_px)
                                                                    FUZZ_C(ComputeDFGenValuesPipev2_px)
                                                                        FUZZ_C(ComputeDFSatValuesPipe_px)};
}

// True only if the code says something about the values: the function needs an error argument and
// must not be one of those that leave the code as the caller set it.
bool reportsCode(const Function& f) {
    if (r717_fuzz::leavesCodeAlone(f.name)) return false;
    for (std::size_t i = 0; i < f.arity; ++i)
        if (f.kinds[i] == Kind::error) return true;
    return false;
}

void check(const Function& f, const Places& before, const Places& after) {
    using r717_fuzz::require;
    for (std::size_t i = 0; i < kRoom; ++i) {
        const bool place = i >= kGuard && i < kGuard + f.arity;
        // The test of place comes first because i - kGuard would be out of range for a guard.
        // Comparing bits lets an unchanged NaN input pass.
        if (!place || f.kinds[i - kGuard] == Kind::input)
            require(r717_fuzz::sameBits(&before.room[i], &after.room[i], sizeof(double)),
                    "write outside the outputs", f.name);
    }
    if (!reportsCode(f) || after.err != 0) return;
    // Code 0: every place written holds a finite value.
    for (std::size_t i = 0; i < f.arity; ++i) {
        const double v = after.room[kGuard + i];
        // An output counts as written only if its bits changed, so an infinity that was put there
        // beforehand and left alone is not held against the function.
        const bool written = !r717_fuzz::sameBits(&before.room[kGuard + i], &v, sizeof(double));
        if (f.kinds[i] == Kind::output && written)
            require(std::isfinite(v), "code 0 with a value that is not finite", f.name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static initialiser runs on the first input only, so the global instances are set up
    // once, before any function is called.
    static const std::vector<Function> fs = [] {
        InitialDll();
        InitialDll2();
        return functions();
    }();
    FuzzedDataProvider in(data, size);
    const Function& f = fs[in.ConsumeIntegralInRange<std::size_t>(0, fs.size() - 1)];
    const bool bilinear = in.ConsumeBool();
    Places start;
    for (double& d : start.room) d = kGuardValue;
    // Outputs get fuzzed values too, since some functions read them before writing. The room slot
    // of an error argument keeps the guard value.
    for (std::size_t i = 0; i < f.arity; ++i)
        if (f.kinds[i] != Kind::error) start.room[kGuard + i] = r717_fuzz::consumeInput(in);

    // Points into start, which the calls never touch, so a failure message shows the arguments as
    // they were before the call.
    r717_fuzz::current = {&start.room[kGuard], f.arity, bilinear};
    Use_bilinear = bilinear;
    Places first = start, second = start;
    first.result = f.call(first);
    second.result = f.call(second);
    // Restored before the checks, so the next input does not inherit this one's method.
    Use_bilinear = true;
    check(f, start, first);
    // The whole room is compared by bits, guards included, because equal NaN results would fail a
    // comparison with ==.
    r717_fuzz::require(r717_fuzz::sameBits(first.room, second.room, sizeof first.room) &&
                           r717_fuzz::sameBits(&first.result, &second.result, sizeof(double)) &&
                           first.err == second.err,
                       "two calls gave different bits", f.name);
    return 0;
}
