// No call of the library allocates on the heap: every operation of the
// object interfaces and every plain C function runs over a table of inputs
// (ordinary states of every phase and hostile values) with operator new and
// the C allocator replaced by counting hooks. The one exception is the
// first call of a pair with neither p nor x in a table set, which builds
// the pair's seed index on the heap once: the sweeps below start after
// every pair has been called once.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

#include <r717/r717.h>
#include <r717/r717.hpp>
#include <r717/units.hpp>

#include "capi/function_lists.hpp"
#include "properties/interface_operations.hpp"
#include "units/unit_operations.hpp"

// ---- the C allocator (not under the sanitizers, which own malloc) ----
// GCC names the sanitizer by a macro, clang through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define R717_SANITIZER_OWNS_MALLOC 1
#endif
#endif
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) && \
    !defined(R717_SANITIZER_OWNS_MALLOC)
// Defined only when no sanitizer is detected. It decides three things together: whether the C
// hooks exist, which allocator rawAllocate uses, and whether HooksCountAllocations expects 3 or 2.
// The hooks depend on the __libc_ entry points of glibc.
#define R717_COUNT_MALLOC 1
extern "C" {
// Declared ahead of its definition because the hooks below need something to call before the
// counters exist in the file. C linkage lets this declaration and the later definition, which sits
// outside the unnamed namespace, name the same function.
void noteAllocationFromC();
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);

// This definition takes the place of the C library's malloc in the program. It must forward to
// __libc_malloc, since calling malloc here would recurse without end. free is left alone: the
// blocks still come from the glibc heap, so the ordinary free accepts them.
void* malloc(std::size_t n) {
    noteAllocationFromC();
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
    noteAllocationFromC();
    return __libc_calloc(n, size);
}
// Every call counts as one allocation, even one that shrinks a block or leaves it where it is, so
// the test is stricter than a count of new blocks.
void* realloc(void* p, std::size_t n) {
    noteAllocationFromC();
    return __libc_realloc(p, n);
}
// Both aligned hooks, this one and memalign, forward to the same glibc entry, and the alignment
// stays the first argument.
void* aligned_alloc(std::size_t align, std::size_t n) {
    noteAllocationFromC();
    return __libc_memalign(align, n);
}
void* memalign(std::size_t align, std::size_t n) {
    noteAllocationFromC();
    return __libc_memalign(align, n);
}
}
#endif

// The allocator underneath the hooks, which counts nothing itself.
inline void* rawAllocate(std::size_t n) {
#ifdef R717_COUNT_MALLOC
    // Goes past the malloc hook. With std::malloc here, one operator new would be counted twice,
    // once by allocate and once by the hook, and HooksCountAllocations would no longer see 3.
    return __libc_malloc(n);
#else
    return std::malloc(n);
#endif
}
inline void* rawAllocateAligned(std::size_t align, std::size_t n) {
#ifdef R717_COUNT_MALLOC
    return __libc_memalign(align, n);
#else
    // std::aligned_alloc expects a size that is a multiple of the alignment, which is why
    // allocateAligned rounds the size up before it calls this.
    return std::aligned_alloc(align, n);
#endif
}

namespace {

// Off except while a Counting object lives, so allocations by the test framework and by start-up
// code are ignored. Both atomics are constant-initialized, so a hook that runs before main's
// dynamic initialization already finds valid values.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

// Runs inside malloc itself, so it must not allocate, lock or print. Relaxed order is enough
// because the tests read the counter on the thread that makes the calls.
void noteAllocation() {
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

extern "C" void noteAllocationFromC() { noteAllocation(); }

namespace {

// Shared by the throwing forms of operator new. A request for 0 bytes becomes 1, because malloc(0)
// may return null, which would be mistaken here for exhausted memory and throw.
void* allocate(std::size_t n) {
    noteAllocation();
    void* p = rawAllocate(n == 0 ? 1 : n);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void* allocateAligned(std::size_t n, std::align_val_t a) {
    noteAllocation();
    const std::size_t align = static_cast<std::size_t>(a);
    // Rounds the size up to a multiple of the alignment. For n = 20 and align = 16, (20 + 15) / 16
    // is 2 in integer division, so 32 bytes are requested; n = 32 stays 32.
    void* p = rawAllocateAligned(align, (n + align - 1) / align * align);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

// ---- operator new and delete, every replaceable form ----
void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
// The nothrow forms cannot go through allocate, which throws: an exception leaving a noexcept
// function ends the program. They repeat its counting and its treatment of size 0, and hand a null
// result to the caller.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    noteAllocation();
    return rawAllocate(n == 0 ? 1 : n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    noteAllocation();
    return rawAllocate(n == 0 ? 1 : n);
}
void* operator new(std::size_t n, std::align_val_t a) { return allocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocateAligned(n, a); }
// All delete forms end in std::free, which takes blocks from both rawAllocate and
// rawAllocateAligned, so size and alignment can be ignored. Releases are not counted. If a new
// form ever gets its memory from elsewhere, the matching delete must change with it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using namespace RefrigerantProperties;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kDenormal = std::numeric_limits<double>::denorm_min();

// Inputs (a, b) of every operation: states in every phase read as (p, x),
// values that are ordinary for the other input pairs (temperatures,
// enthalpies, entropies, volumes, superheats), and hostile values.
struct Inputs {
    double a, b;
};
// Every row goes to every operation, whatever the operation takes a and b to mean, so most
// combinations are nonsense for most functions. That is intended: error paths must not allocate
// either. An added row is picked up by all the sweeps, which loop over the array or use its size.
constexpr Inputs kInputs[] = {
    {5e5, 0.5},      {2e5, -0.2},     {1.2e6, 1.3},   {1.05e7, 2.0},  {47520.0, 0.0},
    {280.0, 1.4e6},  {300.0, 0.5},    {1e6, 320.0},   {1e6, 5500.0},  {1.4e6, 5500.0},
    {0.1, 5500.0},   {1e6, 10.0},     {300.0, 0.1},   {kNaN, kNaN},   {kInf, -kInf},
    {-0.0, 1e300},   {kDenormal, -1e300},
};
// The third and fourth arguments of the operations with four inputs, and da and db for the C
// functions. They are small steps on the scale of a (p, x) row, such as 5e5 and 0.5.
constexpr double kStepA = 1000.0, kStepB = 0.001;

// The first operation seen to allocate, for the failure message.
const char* g_firstAllocating = nullptr;

// Counts for the length of a scope. The tests put their expectations after that scope, because
// building a failure message may allocate.
struct Counting {
    Counting() {
        g_firstAllocating = nullptr;
        g_allocations = 0;
        // Switched on last, after the name and the count are reset, so nothing from before the
        // scope is included.
        g_counting = true;
    }
    // Only stops the counting. The count and g_firstAllocating keep their values, and the failure
    // message reads the name after the scope has ended.
    ~Counting() { g_counting = false; }
    // A copy would switch counting off when it is destroyed, while the original scope is still
    // running, and later allocations would go unseen.
    Counting(const Counting&) = delete;
    Counting& operator=(const Counting&) = delete;
};

// Compares the counter with its value just before the call and keeps only the first name. The
// pointer is stored, not the text, so name must be a string literal, as #name is; copying it into
// a std::string could itself allocate.
void check(const char* name, long before) {
    if (g_allocations.load() != before && g_firstAllocating == nullptr) g_firstAllocating = name;
}

// Writes to a volatile must be carried out, so the compiler cannot drop a call merely because its
// result is unused.
volatile double g_sink;

// ---- one call of an object operation, per signature form ----
#define R717_CALL_VALUE2(name, R) g_sink = r->name(in.a, in.b);
#define R717_CALL_VALUE1(name, R) g_sink = r->name(in.a);
#define R717_CALL_VALUE4(name, R) g_sink = r->name(in.a, in.b, kStepA, kStepB);
#define R717_CALL_CONSTANT(name, R) g_sink = r->name();
#define R717_CALL_COUNT(name, R) g_sink = r->name();
// Reads the first character, so the returned pointer is really followed, not just returned.
#define R717_CALL_STRING(name, R) g_sink = r->name()[0];
#define R717_CALL_COMPOSITION(name, R) \
    {                                  \
        const char* names[R717::NC];   \
        r->name(names);                \
    }
#define R717_CALL_VERSION(name, R) \
    {                              \
        R record;                  \
        r->name(&record);          \
    }
// The record and err live on the stack, so the wrapper adds no allocation of its own to the count.
// The record starts uninitialized; the operation is expected only to write to it.
#define R717_CALL_RECORD(name, R)          \
    {                                      \
        R record;                          \
        int err = 0;                       \
        r->name(in.a, in.b, &record, err); \
    }
#define R717_CALL_STEP_RECORD(name, R)                         \
    {                                                          \
        R record;                                              \
        int err = 0;                                           \
        r->name(in.a, in.b, kStepA, kStepB, &record, err);     \
    }
#define R717_CALL_CONCENTRATION(name, R) \
    {                                    \
        R record;                        \
        r->name(in.a, in.b, &record);    \
    }
#define R717_CALL_SOLVER(name, R)         \
    {                                     \
        pxProperties state;               \
        int err = 0;                      \
        r->name(in.a, in.b, &state, err); \
    }
#define R717_CALL_SOLVER_MUTABLE(name, R) R717_CALL_SOLVER(name, R)
#define R717_CALL_QUALITY_SOLVER(name, R) \
    {                                     \
        int err = 0;                      \
        g_sink = r->name(in.a, in.b, err);  \
    }
// FORM is pasted onto R717_CALL_ to choose the wrapper: VALUE1 gives R717_CALL_VALUE1 and so
// r->name(in.a). The counter is read right before the call, so a rise is charged to this operation
// and not to an earlier one.
#define R717_CALL_CHECKED(name, FORM, R)            \
    {                                               \
        const long before = g_allocations.load();   \
        R717_CALL_##FORM(name, R)                   \
        check(#name, before);                       \
    }

// The list macro expands to one checked call per operation it names. The call macros use r and in
// by name, so these parameters cannot be renamed alone.
void callEveryOperation(RefrigerantInterface* r, const Inputs& in) {
    R717_INTERFACE_OPERATIONS(R717_CALL_CHECKED)
}

#define R717_UNIT_CALL_1(name) g_sink = u->name(in.a);
#define R717_UNIT_CALL_2(name) g_sink = u->name(in.a, in.b);
// ARITY, 1 or 2, is pasted onto R717_UNIT_CALL_ and decides whether the conversion gets a alone or
// both a and b.
#define R717_UNIT_CALL_CHECKED(name, ARITY)       \
    {                                             \
        const long before = g_allocations.load(); \
        R717_UNIT_CALL_##ARITY(name)              \
        check(#name, before);                     \
    }

void callEveryConversion(kvo::unitInterface* u, const Inputs& in) {
    R717_UNIT_OPERATIONS(R717_UNIT_CALL_CHECKED)
}

// ---- one call of a plain C function, per argument list ----
// Outputs go to a scratch array: out[0] and out[1] hold the inputs where a
// function reads them from its own places.
struct Scratch {
    // The longest lists below, S and AD, use 15 places, v[0] to v[14]. A longer list needs a
    // larger array, since the macros do no bounds check.
    double v[16];
    int err;
};
#define R717_OUT(s, i) &(s).v[i]
#define R717_C_ARGS_6(s) \
    R717_OUT(s, 0), R717_OUT(s, 1), R717_OUT(s, 2), R717_OUT(s, 3), R717_OUT(s, 4), R717_OUT(s, 5)
#define R717_C_ARGS_12(s)                                                                \
    R717_C_ARGS_6(s), R717_OUT(s, 6), R717_OUT(s, 7), R717_OUT(s, 8), R717_OUT(s, 9),    \
        R717_OUT(s, 10), R717_OUT(s, 11)
#define R717_C_ARGS_13(s) R717_C_ARGS_12(s), R717_OUT(s, 12)
#define R717_C_ARGS_14(s) R717_C_ARGS_13(s), R717_OUT(s, 13)
#define R717_C_ARGS_15(s) R717_C_ARGS_14(s), R717_OUT(s, 14)
#define R717_C_ARGS_A(s) R717_C_ARGS_14(s), &(s).err
#define R717_C_ARGS_AV(s) R717_C_ARGS_A(s)
#define R717_C_ARGS_AD(s) R717_C_ARGS_14(s), R717_OUT(s, 14), &(s).err
#define R717_C_ARGS_ADV(s) R717_C_ARGS_AD(s)
// The last double is written out separately, but the result is the same as list A: places 0 to 13,
// then err.
#define R717_C_ARGS_D2(s) R717_C_ARGS_13(s), R717_OUT(s, 13), &(s).err
#define R717_C_ARGS_D2S(s) R717_C_ARGS_D2(s)
#define R717_C_ARGS_D2V(s) R717_C_ARGS_D2(s)
// Two inputs, then the outputs of list B (12) or list S (15), then err.
#define R717_C_ARGS_B(s, a, b) a, b, R717_C_ARGS_12(s), &(s).err
#define R717_C_ARGS_S(s, a, b) a, b, R717_C_ARGS_15(s), &(s).err

// Fills every place with b and then puts a in the first, so a function finds b wherever in its
// list it reads the second input. For {300.0, 0.5}, v[0] is 300 and v[1] to v[15] are 0.5. err
// starts at 0.
Scratch scratchFor(const Inputs& in) {
    Scratch s{};
    for (double& v : s.v) v = in.b;
    s.v[0] = in.a;
    return s;
}

#define R717_C_CHECKED(name, CALL)                \
    {                                             \
        const long before = g_allocations.load(); \
        CALL;                                     \
        check(#name, before);                     \
    }
// The C functions take their inputs by address. The leading :: asks for the global function,
// whatever names the using directive above brings in.
#define R717_C_CALL_VALUE2(name) R717_C_CHECKED(name, g_sink = ::name(&in.a, &in.b))
#define R717_C_CALL_VALUE4(name) R717_C_CHECKED(name, g_sink = ::name(&in.a, &in.b, &da, &db))
#define R717_C_CALL_CONSTANT(name) R717_C_CHECKED(name, g_sink = ::name())
// Calls both functions of a pair. The first reads its inputs from the scratch places, the second
// gets them separately and uses list S. The scratch is rebuilt in between, so outputs of the first
// call do not carry over into the second.
#define R717_C_CALL_PAIR(pair, LIST, IN1, IN2)                                              \
    {                                                                                       \
        Scratch s = scratchFor(in);                                                         \
        R717_C_CHECKED(computeGenValues_##pair, ::computeGenValues_##pair(R717_C_ARGS_##LIST(s))); \
        s = scratchFor(in);                                                                 \
        R717_C_CHECKED(computeSatValues_##pair,                                             \
                       ::computeSatValues_##pair(R717_C_ARGS_S(s, &in.a, &in.b)));          \
    }
#define R717_C_CALL_PAIR2(pair, LIST, IN1, IN2)                               \
    {                                                                         \
        Scratch s = scratchFor(in);                                           \
        R717_C_CHECKED(computeGenValues_##pair##2,                            \
                       ::computeGenValues_##pair##2(R717_C_ARGS_##LIST(s)));  \
    }
#define R717_C_CALL_UNIT_1(name) R717_C_CHECKED(name, g_sink = ::name(&in.a))
#define R717_C_CALL_UNIT_2(name) R717_C_CHECKED(name, g_sink = ::name(&in.a, &in.b))
#define R717_C_CALL_UNIT(name, ARITY) R717_C_CALL_UNIT_##ARITY(name)
#define R717_C_CALL_LIST(name, LIST)                                              \
    {                                                                             \
        Scratch s{};                                                              \
        R717_C_CHECKED(name, ::name(R717_C_ARGS_##LIST(s, &in.a, &in.b)));        \
    }
// Pipe records: p, x, the step where there is one, the fields, err.
#define R717_C_CALL_PIPE(name, FIELDS, ...)                                                \
    {                                                                                      \
        Scratch s{};                                                                       \
        R717_C_CHECKED(name, ::name(&in.a, &in.b, __VA_ARGS__ FIELDS(s), &s.err));        \
    }
// The optional step arguments of R717_C_CALL_PIPE bring their own trailing comma, as in "&da,
// &db,", so they fit in front of these fields and vanish cleanly when absent. This list has 6
// fields, the next one 11.
#define R717_C_ARGS_PIPE_GEN(s) R717_C_ARGS_6(s)
#define R717_C_ARGS_PIPE_SAT(s) R717_C_ARGS_6(s), R717_OUT(s, 6), R717_OUT(s, 7), \
    R717_OUT(s, 8), R717_OUT(s, 9), R717_OUT(s, 10)

void callEveryCFunction(const Inputs& in) {
    // The call macros refer to da and db by these names and take their addresses, so they must be
    // variables here.
    const double da = kStepA, db = kStepB;
    R717_C_VALUES_PX(R717_C_CALL_VALUE2)
    R717_C_DERIVATIVES_PX(R717_C_CALL_VALUE2)
    R717_C_SATURATION_PX(R717_C_CALL_VALUE2)
    R717_C_VALUES_OTHER(R717_C_CALL_VALUE2)
    R717_C_CHANGES(R717_C_CALL_VALUE4)
    R717_C_CONSTANTS(R717_C_CALL_CONSTANT)
    R717_C_CHECKED(dTglide_p, g_sink = ::dTglide_p(&in.a, nullptr));
    R717_C_CHECKED(getRefComNum, g_sink = ::getRefComNum());
    {
        // The text functions receive no length, so these buffers must be large enough for whatever
        // is written. They are on the stack to keep the caller out of the count, and text is
        // simply overwritten by each of the four calls that use it.
        char text[14 * 8], names[100];
        char a[200], b[200], c[200], d[200], e[200], f[200], g[200];
        R717_C_CHECKED(getName, ::getName(text));
        R717_C_CHECKED(getVersionInfo, ::getVersionInfo(text));
        R717_C_CHECKED(getUnitInfo, ::getUnitInfo(text));
        R717_C_CHECKED(getFldFileInfo, ::getFldFileInfo(text));
        R717_C_CHECKED(getVersion, ::getVersion(a, b, c, d, e, f, g));
        R717_C_CHECKED(getRefComposition, ::getRefComposition(names));
    }
    R717_C_CALL_LIST(computeGenValues_px, B)
    R717_C_CALL_LIST(computeGenDxValues_px, B)
    R717_C_CALL_LIST(computeGenDpValues_px, B)
    R717_C_CALL_LIST(computeSatValues_px, S)
    R717_C_CALL_LIST(computeSatDxValues_px, S)
    R717_C_CALL_LIST(computeSatDpValues_px, S)
    R717_C_CALL_LIST(computeSatTransportValues_px, S)
    {
        // Written out by hand because these argument lists fit neither B nor S: they have two, six
        // or seven outputs, some without err. The outputs are not examined, so one scratch serves
        // them all.
        Scratch s{};
        R717_C_CHECKED(computeGenValues2_px,
                       ::computeGenValues2_px(&in.a, &in.b, R717_OUT(s, 0), R717_OUT(s, 1),
                                              R717_OUT(s, 2), R717_OUT(s, 3), R717_OUT(s, 4),
                                              R717_OUT(s, 5)));
        R717_C_CHECKED(computeGenThermalValues_px,
                       ::computeGenThermalValues_px(&in.a, &in.b, R717_OUT(s, 0),
                                                    R717_OUT(s, 1), R717_OUT(s, 2),
                                                    R717_OUT(s, 3), R717_OUT(s, 4),
                                                    R717_OUT(s, 5), &s.err));
        R717_C_CHECKED(computeGenTransportValues_px,
                       ::computeGenTransportValues_px(
                           &in.a, &in.b, R717_OUT(s, 0), R717_OUT(s, 1), R717_OUT(s, 2),
                           R717_OUT(s, 3), R717_OUT(s, 4), R717_OUT(s, 5), R717_OUT(s, 6),
                           &s.err));
        R717_C_CHECKED(computeSatThermalValues_px,
                       ::computeSatThermalValues_px(&in.a, &in.b, R717_OUT(s, 0),
                                                    R717_OUT(s, 1), R717_OUT(s, 2),
                                                    R717_OUT(s, 3), R717_OUT(s, 4),
                                                    R717_OUT(s, 5), &s.err));
        R717_C_CHECKED(computeConcentration_px,
                       ::computeConcentration_px(&in.a, &in.b, R717_OUT(s, 0), R717_OUT(s, 1)));
    }
    R717_C_INPUT_PAIRS(R717_C_CALL_PAIR)
    R717_C_INPUT_PAIRS2(R717_C_CALL_PAIR2)
    R717_C_CALL_PIPE(computeGenValuesPipev2_px, R717_C_ARGS_PIPE_GEN)
    R717_C_CALL_PIPE(computeDpGenValuesPipev2_px, R717_C_ARGS_PIPE_GEN)
    R717_C_CALL_PIPE(computeDxGenValuesPipev2_px, R717_C_ARGS_PIPE_GEN)
    R717_C_CALL_PIPE(ComputeDFGenValuesPipev2_px, R717_C_ARGS_PIPE_GEN, &da, &db,)
    R717_C_CALL_PIPE(computeSatValuesPipe_px, R717_C_ARGS_PIPE_SAT)
    R717_C_CALL_PIPE(computeDpSatValuesPipe_px, R717_C_ARGS_PIPE_SAT)
    R717_C_CALL_PIPE(computeDxSatValuesPipe_px, R717_C_ARGS_PIPE_SAT)
    R717_C_CALL_PIPE(ComputeDFSatValuesPipe_px, R717_C_ARGS_PIPE_SAT, &da, &db,)
    R717_C_UNIT_CONVERSIONS(R717_C_CALL_UNIT)
}

// Every pair once in every set the library holds, over all the inputs, so
// that the seed indexes are built before anything is counted.
struct Columns {
    static constexpr std::size_t n = std::size(kInputs);
    double a[n], b[n];
    Columns() {
        // Splits the rows into two arrays, since the batch functions take the a values and the b
        // values as separate columns.
        for (std::size_t i = 0; i < n; ++i) a[i] = kInputs[i].a, b[i] = kInputs[i].b;
    }
};

constexpr int kTableSets[] = {R717_TR1993, R717_GAO2023};

// The static columns are filled on the first call and live in static storage, and the results go
// to stack arrays, so this function allocates nothing itself and can be called while counting. The
// codes of the first batch are overwritten by the second; neither is checked.
void callPair(int set, int pair, int mode) {
    static const Columns in;
    r717_gen_record gen[Columns::n];
    r717_sat_record sat[Columns::n];
    int codes[Columns::n];
    r717_gen_values_in(set, pair, Columns::n, in.a, in.b, gen, codes, mode);
    r717_sat_values_in(set, pair, Columns::n, in.a, in.b, sat, codes, mode);
}

// Warming up in bilinear mode alone is enough: AfterThePairsFirstCallNoCallAllocates also warms up
// that way and then counts zero in both modes. Each sweep calls this itself, so it does not depend
// on another test having run first.
void callEveryPairOnce() {
    for (const int set : kTableSets)
        for (int pair = 0; pair < R717_PAIR_COUNT; ++pair) callPair(set, pair, R717_BILINEAR);
}

// Sets the global mode switch for a scope and puts the old value back, so one test does not change
// the mode for the next. It is used for the object and C calls, which take no mode argument; the
// batch functions get theirs as a parameter.
struct ModeGuard {
    explicit ModeGuard(bool bilinear) : saved(Use_bilinear) { Use_bilinear = bilinear; }
    ~ModeGuard() { Use_bilinear = saved; }
    ModeGuard(const ModeGuard&) = delete;
    ModeGuard& operator=(const ModeGuard&) = delete;
    bool saved;
};

// The hooks see what they must, here and inside the library (the factory
// allocates the object), so that a zero count below means something.
TEST(NoAllocation, HooksCountAllocations) {
    // Calling through a volatile pointer hides from the compiler that this is malloc. It could
    // otherwise remove the malloc and free pair, as the block is never used, and the count would
    // fall short.
    void* (*volatile alloc)(std::size_t) = std::malloc;
    long counted;
    {
        Counting counting;
        // A call of the function itself: a new-expression whose object is
        // unused may be left out by the compiler (clang does).
        void* viaNew = ::operator new(sizeof(int));
        ::operator delete(viaNew);
        destroyRefrigerant(createRefrigerant());
#ifdef R717_COUNT_MALLOC
        std::free(alloc(8));
#endif
        counted = g_allocations.load();
    }
#ifdef R717_COUNT_MALLOC
    // One for ::operator new, one for the object made by the factory and one for malloc. The exact
    // number also shows that operator new is not counted a second time by the malloc hook.
    EXPECT_EQ(counted, 3);
#else
    (void)alloc;
    EXPECT_EQ(counted, 2);
#endif
}

// Pair by pair in every set: its first call may build its index, and from
// then on no call of it allocates, in either mode.
TEST(NoAllocation, AfterThePairsFirstCallNoCallAllocates) {
    for (const int set : kTableSets)
        for (int pair = 0; pair < R717_PAIR_COUNT; ++pair) {
            // Not counted, since this may be the call that builds the pair's index.
            callPair(set, pair, R717_BILINEAR);
            long counted;
            {
                Counting counting;
                // Bicubic is counted although only bilinear was warmed up, so an index built
                // separately for each mode would fail here.
                for (const int mode : {R717_BILINEAR, R717_BICUBIC}) callPair(set, pair, mode);
                counted = g_allocations.load();
            }
            EXPECT_EQ(counted, 0) << "set " << set << ", pair " << pair;
        }
}

TEST(NoAllocation, EveryObjectOperationInBothModes) {
    callEveryPairOnce();
    // Both objects are created before counting starts and released after the last mode, because
    // the factory allocates. Only the operations on them are measured.
    RefrigerantInterface* r = createRefrigerant();
    kvo::unitInterface* u = createUnit();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(u, nullptr);
    for (bool bilinear : {true, false}) {
        ModeGuard mode(bilinear);
        long counted;
        {
            Counting counting;
            for (const Inputs& in : kInputs) {
                callEveryOperation(r, in);
                callEveryConversion(u, in);
            }
            counted = g_allocations.load();
        }
        // The name is that of the first operation whose own call raised the count. A question mark
        // means the count rose outside any checked call.
        EXPECT_EQ(counted, 0) << (bilinear ? "bilinear" : "bicubic") << ": first allocating "
                              << (g_firstAllocating ? g_firstAllocating : "?");
    }
    deleteUnit(u);
    destroyRefrigerant(r);
}

TEST(NoAllocation, EveryCFunctionInBothModes) {
    callEveryPairOnce();
    // Set-up and release stay outside the counted scope, so this test says nothing about their
    // allocations. They are released in the reverse order.
    InitialDll();
    InitialDll2();
    for (bool bilinear : {true, false}) {
        ModeGuard mode(bilinear);
        long counted;
        {
            Counting counting;
            for (const Inputs& in : kInputs) callEveryCFunction(in);
            counted = g_allocations.load();
        }
        EXPECT_EQ(counted, 0) << (bilinear ? "bilinear" : "bicubic") << ": first allocating "
                              << (g_firstAllocating ? g_firstAllocating : "?");
    }
    ReleaseDll2();
    ReleaseDll();
}

// The batch functions, every pair in both modes, over the same inputs.
TEST(NoAllocation, EveryBatchPairInBothModes) {
    callEveryPairOnce();
    constexpr std::size_t n = std::size(kInputs);
    double a[n], b[n];
    for (std::size_t i = 0; i < n; ++i) {
        a[i] = kInputs[i].a;
        b[i] = kInputs[i].b;
    }
    r717_gen_record gen[n];
    r717_sat_record sat[n];
    int codes[n];
    for (const int mode : {R717_BILINEAR, R717_BICUBIC}) {
        long counted;
        {
            Counting counting;
            // The calls are not checked one by one here, so a failure names only the mode. The
            // pair-by-pair test above is the one that points to a single pair.
            for (int pair = 0; pair < R717_PAIR_COUNT; ++pair) {
                r717_gen_values(pair, n, a, b, gen, codes, mode);
                r717_sat_values(pair, n, a, b, sat, codes, mode);
            }
            (void)r717_error_message(codes[0]);
            counted = g_allocations.load();
        }
        EXPECT_EQ(counted, 0) << "mode " << mode;
    }
}

}  // namespace
