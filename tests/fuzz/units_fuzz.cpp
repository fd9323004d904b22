// Fuzz target: the unit conversions, through the object and through the
// plain C functions. Invariants: the same conversion twice gives the same
// bits, and the C function gives the object's bits.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <r717/r717.h>
#include <r717/units.hpp>

#include "capi/function_lists.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

// One conversion by its two routes. Both pointers take two arguments whatever the conversion
// needs, so the target can call every entry alike.
struct Conversion {
    const char* name;
    double (*object)(kvo::unitInterface&, double, double);
    double (*plain)(const double*, const double*);
};

// ARITY, 1 or 2, is pasted onto these names to choose the call. They rely on the lambdas in
// FUZZ_UNIT naming their parameters u, x and M.
#define FUZZ_UNIT_CALL_1(name) u.name(x)
#define FUZZ_UNIT_CALL_2(name) u.name(x, M)
// The leading :: picks the global C function; x and M are pointers here, but plain doubles in the
// object's call.
#define FUZZ_UNIT_PLAIN_1(name) ::name(x)
#define FUZZ_UNIT_PLAIN_2(name) ::name(x, M)
#define FUZZ_UNIT(name, ARITY)                                                             \
    Conversion{#name,                                                                      \
               [](kvo::unitInterface& u, double x, [[maybe_unused]] double M) {            \
                   return FUZZ_UNIT_CALL_##ARITY(name);                                    \
               },                                                                          \
               [](const double* x, [[maybe_unused]] const double* M) {                     \
                   return FUZZ_UNIT_PLAIN_##ARITY(name);                                   \
               }},

const std::vector<Conversion> kConversions = {R717_C_UNIT_CONVERSIONS(FUZZ_UNIT)};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Runs once, on the first input, with InitialDll2 ahead of createUnit; later inputs reuse the
    // same object.
    static kvo::unitInterface* units = [] {
        InitialDll2();
        return createUnit();
    }();
    FuzzedDataProvider in(data, size);
    const Conversion& c =
        kConversions[in.ConsumeIntegralInRange<std::size_t>(0, kConversions.size() - 1)];
    // A braced list is evaluated left to right, so x always comes from the first draw and M from
    // the second. M is drawn even for a conversion that ignores it.
    const double inputs[] = {r717_fuzz::consumeInput(in), r717_fuzz::consumeInput(in)};
    const double x = inputs[0], M = inputs[1];
    r717_fuzz::current = {inputs, std::size(inputs), true};
    const double a = c.object(*units, x, M), b = c.object(*units, x, M);
    const double plain = c.plain(&x, &M);
    r717_fuzz::require(r717_fuzz::sameBits(&a, &b, sizeof a), "two calls gave different bits", c.name);
    // One comparison is enough, since a has just been compared with b.
    r717_fuzz::require(r717_fuzz::sameBits(&a, &plain, sizeof a),
                       "the C function differs from the object", c.name);
    return 0;
}
