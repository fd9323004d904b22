// Batch evaluation, in C++ and C: a loop of one record per state, with the
// interpolation mode fixed by the caller and no global read or written.
#include <r717/batch.hpp>
#include <r717/r717.h>

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "capi/batch_arguments.hpp"
#include "capi/batch_modes.hpp"
#include "capi/refusal.hpp"
#include "properties/table_set_objects.hpp"

namespace RefrigerantProperties::batch {
namespace {

// A batch of one pair: states (a[i], b[i]) into records and codes.
template <class Record>
using Loop = void (*)(std::size_t n, const double* a, const double* b, Record* records,
                      int* codes, bool bilinear);

// F and Record are fixed at compile time, so the choice between the two record operations is made
// once per instantiation and not per state. Any Record other than GenRefPropertiesAll takes the
// satAtState branch, so a third record type would need a branch of its own.
template <class F, class Record>
void atStates(std::size_t n, const double* p, const double* x, Record* records, int* codes,
              bool bilinear) {
    const Refrigerant<F> r;  // holds nothing but its dispatch pointer
    eachState(n, p, x, records, codes, [&](double pi, double xi, Record* out, int& err) {
        if constexpr (std::is_same_v<Record, GenRefPropertiesAll>)
            genAtState(r, pi, xi, out, err, bilinear);
        else
            satAtState(r, pi, xi, out, err, bilinear);
    });
}

// P is a template argument, so each input pair becomes a separate function with the same signature
// as atStates. That shared signature is what lets both kinds sit in one kLoops array.
template <class F, class Record, two_input::InputPair P>
void ofPair(std::size_t n, const double* a, const double* b, Record* records, int* codes,
            bool bilinear) {
    const Refrigerant<F> r;
    eachState(n, a, b, records, codes, [&](double ai, double bi, Record* out, int& err) {
        recordOfPair<P>(r, ai, bi, out, err, bilinear);
    });
}

// The loops of a table set in the order of Pair: (p, x), then the input
// pairs.
#define R717_BATCH_LOOP_OF_PAIR(pair, ...) &ofPair<F, Record, two_input::InputPair::pair>,
// The position in this array is the numeric value of Pair: index 0 is the (p, x) loop, index 1 the
// first entry of R717_TWO_INPUT_PAIRS, and so on. A list in another order than the enum would
// still compile and run the wrong loop.
template <class F, class Record>
constexpr Loop<Record> kLoops[] = {&atStates<F, Record>,
                                   R717_TWO_INPUT_PAIRS(R717_BATCH_LOOP_OF_PAIR)};
#undef R717_BATCH_LOOP_OF_PAIR
// Catches a pair added to only one of the list and the enum. It compares counts, not order, and
// one instantiation is enough because the length depends on neither F nor Record.
static_assert(std::size(kLoops<R717, GenRefPropertiesAll>) == kPairCount);

// The loops of every set, in the order of TableSet.
template <class Record>
constexpr const Loop<Record>* kSetLoops[] = {
#define R717_LOOPS_OF_SET(F) kLoops<F, Record>,
    R717_FOR_EACH_TABLE_SET(R717_LOOPS_OF_SET)
#undef R717_LOOPS_OF_SET
};

// Two plain array lookups, first the row of the set, then the loop of the pair. Neither index is
// checked here, so both must already be valid. The mode shrinks to a flag that is true for
// bilinear and false otherwise.
template <class Record>
void run(TableSet set, Pair pair, std::size_t n, const double* a, const double* b,
         Record* records, int* codes, Interpolation mode) {
    kSetLoops<Record>[static_cast<int>(set)][static_cast<int>(pair)](
        n, a, b, records, codes, mode == Interpolation::bilinear);
}

}  // namespace

// Needs no requireSet, because the set is a named constant and not a caller's value.
void genValues(Pair pair, std::size_t n, const double* a, const double* b,
               GenRefPropertiesAll* records, int* codes, Interpolation mode) {
    run(TableSet::TillnerRoth1993, pair, n, a, b, records, codes, mode);
}

void satValues(Pair pair, std::size_t n, const double* a, const double* b,
               SatRefProperties* records, int* codes, Interpolation mode) {
    run(TableSet::TillnerRoth1993, pair, n, a, b, records, codes, mode);
}

void genValuesIn(TableSet set, Pair pair, std::size_t n, const double* a, const double* b,
                 GenRefPropertiesAll* records, int* codes, Interpolation mode) {
    // Has to come before run, which uses the set as a bare array index.
    requireSet(set);
    run(set, pair, n, a, b, records, codes, mode);
}

void satValuesIn(TableSet set, Pair pair, std::size_t n, const double* a, const double* b,
                 SatRefProperties* records, int* codes, Interpolation mode) {
    requireSet(set);
    run(set, pair, n, a, b, records, codes, mode);
}

}  // namespace RefrigerantProperties::batch

// ---- C ----

namespace {

namespace b = RefrigerantProperties::batch;

// The C records are the C++ records under other names.
static_assert(sizeof(r717_gen_record) == sizeof(RefrigerantProperties::GenRefPropertiesAll));
static_assert(sizeof(r717_sat_record) == sizeof(RefrigerantProperties::SatRefProperties));
// Equal sizes alone would not notice fields that changed places, so the offset of one field is
// pinned too. checkedBatch relies on this match when it reinterprets the caller's array.
static_assert(offsetof(r717_gen_record, dTglide) ==
              offsetof(RefrigerantProperties::GenRefPropertiesAll, dTglide));
static_assert(offsetof(r717_sat_record, sigma) ==
              offsetof(RefrigerantProperties::SatRefProperties, sigma));
// refusal bounds the pair by the C count while kLoops has kPairCount entries; their equality makes
// that check fit the array exactly.
static_assert(R717_PAIR_COUNT == b::kPairCount);
// The C number is cast to Pair without translation, so the numbering has to agree as well as the
// count.
static_assert(R717_PAIR_HV == static_cast<int>(b::Pair::hv));

using namespace b::c_arguments;

constexpr int kNotAnObject = -2;  // the set of what is no object of this library

// Why the arguments of a batch cannot be used, or null when they can.
const char* refusal(int set, int pair, std::size_t n, const void* a, const void* b,
                    const void* records, const int* codes, int interpolation) {
    // Tested first so that a bad object gets its own message, before -2 could be looked up as if
    // it were a table set number.
    if (set == kNotAnObject) return "not a refrigerant object of this library";
    if (const char* why = RefrigerantProperties::tableSetRefusal(set)) return why;
    // Accepts 0 up to R717_PAIR_COUNT - 1, the valid indices of kLoops.
    if (pair < 0 || pair >= R717_PAIR_COUNT) return "unknown input pair";
    if (!knownInterpolation(interpolation)) return "unknown interpolation";
    // With n == 0 null arrays are accepted, but the set, pair and interpolation above must still
    // be valid.
    return arraysGiven(n, a, b, records, codes) ? nullptr : "null array";
}

template <class Record>
using SetBatch = void (*)(RefrigerantProperties::TableSet, b::Pair, std::size_t, const double*,
                          const double*, Record*, int*, b::Interpolation);

// A C batch: the arguments checked, then the C++ batch on the same memory.
template <class Record, SetBatch<Record> Batch, class CRecord>
int checkedBatch(int set, int pair, std::size_t n, const double* a, const double* b,
                 CRecord* records, int* codes, int interpolation) {
    // Refusal happens before any array is touched: the reason is recorded and kRejected returned.
    // A return of 0 says only that the batch ran; the outcome of each state is in codes.
    if (const char* why = refusal(set, pair, n, a, b, records, codes, interpolation)) {
        r717_capi::refuse(why);
        return kRejected;
    }
    // The enum casts are valid only because refusal has checked the ranges. The records are
    // written straight into the caller's array, with no copy.
    Batch(static_cast<RefrigerantProperties::TableSet>(set), static_cast<b::Pair>(pair), n, a, b,
          reinterpret_cast<Record*>(records), codes, modeOf(interpolation));
    return 0;
}

using Gen = RefrigerantProperties::GenRefPropertiesAll;
using Sat = RefrigerantProperties::SatRefProperties;
// The forms that take a set serve the default set too, so all the C functions below share one
// path.
constexpr SetBatch<Gen> kGenBatch = &b::genValuesIn;
constexpr SetBatch<Sat> kSatBatch = &b::satValuesIn;
constexpr int kDefaultSet = static_cast<int>(RefrigerantProperties::TableSet::TillnerRoth1993);

// The set of an object, or a value no set has.
int setOf(const r717_refrigerant* r) {
    // The set is read only when tableSetOf reports success; otherwise -2 travels on to refusal,
    // which turns it into a message.
    RefrigerantProperties::TableSet set{};
    return RefrigerantProperties::tableSetOf(r, &set) ? static_cast<int>(set) : kNotAnObject;
}

}  // namespace

int r717_gen_values(int pair, size_t n, const double* a, const double* b, r717_gen_record* records,
                    int* codes, int interpolation) {
    return checkedBatch<Gen, kGenBatch>(kDefaultSet, pair, n, a, b, records, codes, interpolation);
}

int r717_sat_values(int pair, size_t n, const double* a, const double* b, r717_sat_record* records,
                    int* codes, int interpolation) {
    return checkedBatch<Sat, kSatBatch>(kDefaultSet, pair, n, a, b, records, codes, interpolation);
}

int r717_gen_values_in(int table_set, int pair, size_t n, const double* a, const double* b,
                       r717_gen_record* records, int* codes, int interpolation) {
    return checkedBatch<Gen, kGenBatch>(table_set, pair, n, a, b, records, codes, interpolation);
}

int r717_sat_values_in(int table_set, int pair, size_t n, const double* a, const double* b,
                       r717_sat_record* records, int* codes, int interpolation) {
    return checkedBatch<Sat, kSatBatch>(table_set, pair, n, a, b, records, codes, interpolation);
}

// The object serves only to name the table set; the interpolation comes from the argument, as in
// the other forms.
int r717_gen_values_of(r717_refrigerant* r, int pair, size_t n, const double* a, const double* b,
                       r717_gen_record* records, int* codes, int interpolation) {
    return checkedBatch<Gen, kGenBatch>(setOf(r), pair, n, a, b, records, codes, interpolation);
}

int r717_sat_values_of(r717_refrigerant* r, int pair, size_t n, const double* a, const double* b,
                       r717_sat_record* records, int* codes, int interpolation) {
    return checkedBatch<Sat, kSatBatch>(setOf(r), pair, n, a, b, records, codes, interpolation);
}

const char* r717_error_message(int code) { return b::errorMessage(code); }
