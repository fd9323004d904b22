// Batch evaluation, in C++ and C: a loop of one record per state, with the
// interpolation mode fixed by the caller and no global read or written.
#include <r717/batch.hpp>
#include <r717/r717.h>

#include <cstddef>
#include <iterator>
#include <type_traits>

#include "capi/batch_arguments.hpp"
#include "capi/batch_modes.hpp"

namespace RefrigerantProperties::batch {
namespace {

// A batch of one pair: states (a[i], b[i]) into records and codes.
template <class Record>
using Loop = void (*)(std::size_t n, const double* a, const double* b, Record* records,
                      int* codes, bool bilinear);

template <class Record>
void atStates(std::size_t n, const double* p, const double* x, Record* records, int* codes,
              bool bilinear) {
    const Fluid r;  // holds nothing but its dispatch pointer
    eachState(n, p, x, records, codes, [&](double pi, double xi, Record* out, int& err) {
        if constexpr (std::is_same_v<Record, GenRefPropertiesAll>)
            genAtState(r, pi, xi, out, err, bilinear);
        else
            satAtState(r, pi, xi, out, err, bilinear);
    });
}

template <class Record, two_input::InputPair P>
void ofPair(std::size_t n, const double* a, const double* b, Record* records, int* codes,
            bool bilinear) {
    const Fluid r;
    eachState(n, a, b, records, codes, [&](double ai, double bi, Record* out, int& err) {
        recordOfPair<P>(r, ai, bi, out, err, bilinear);
    });
}

// The loops in the order of Pair: (p, x), then the input pairs.
#define R717_BATCH_LOOP_OF_PAIR(pair, ...) &ofPair<Record, two_input::InputPair::pair>,
template <class Record>
constexpr Loop<Record> kLoops[] = {&atStates<Record>,
                                   R717_TWO_INPUT_PAIRS(R717_BATCH_LOOP_OF_PAIR)};
#undef R717_BATCH_LOOP_OF_PAIR
static_assert(std::size(kLoops<GenRefPropertiesAll>) == kPairCount);

template <class Record>
void run(Pair pair, std::size_t n, const double* a, const double* b, Record* records,
         int* codes, Interpolation mode) {
    kLoops<Record>[static_cast<int>(pair)](n, a, b, records, codes,
                                           mode == Interpolation::bilinear);
}

}  // namespace

void genValues(Pair pair, std::size_t n, const double* a, const double* b,
               GenRefPropertiesAll* records, int* codes, Interpolation mode) {
    run(pair, n, a, b, records, codes, mode);
}

void satValues(Pair pair, std::size_t n, const double* a, const double* b,
               SatRefProperties* records, int* codes, Interpolation mode) {
    run(pair, n, a, b, records, codes, mode);
}

}  // namespace RefrigerantProperties::batch

// ---- C ----

namespace {

namespace b = RefrigerantProperties::batch;

// The C records are the C++ records under other names.
static_assert(sizeof(r717_gen_record) == sizeof(RefrigerantProperties::GenRefPropertiesAll));
static_assert(sizeof(r717_sat_record) == sizeof(RefrigerantProperties::SatRefProperties));
static_assert(offsetof(r717_gen_record, dTglide) ==
              offsetof(RefrigerantProperties::GenRefPropertiesAll, dTglide));
static_assert(offsetof(r717_sat_record, sigma) ==
              offsetof(RefrigerantProperties::SatRefProperties, sigma));
static_assert(R717_PAIR_COUNT == b::kPairCount);
static_assert(R717_PAIR_HV == static_cast<int>(b::Pair::hv));

using namespace b::c_arguments;

bool acceptable(int pair, std::size_t n, const void* a, const void* b, const void* records,
                const int* codes, int interpolation) {
    return pair >= 0 && pair < R717_PAIR_COUNT && arraysGiven(n, a, b, records, codes) &&
           knownInterpolation(interpolation);
}

// A C batch: the arguments checked, then the C++ batch on the same memory.
template <class Record, auto Batch, class CRecord>
int checkedBatch(int pair, std::size_t n, const double* a, const double* b, CRecord* records,
                 int* codes, int interpolation) {
    if (!acceptable(pair, n, a, b, records, codes, interpolation)) return kRejected;
    Batch(static_cast<b::Pair>(pair), n, a, b, reinterpret_cast<Record*>(records), codes,
          modeOf(interpolation));
    return 0;
}

}  // namespace

int r717_gen_values(int pair, size_t n, const double* a, const double* b, r717_gen_record* records,
                    int* codes, int interpolation) {
    return checkedBatch<RefrigerantProperties::GenRefPropertiesAll, b::genValues>(
        pair, n, a, b, records, codes, interpolation);
}

int r717_sat_values(int pair, size_t n, const double* a, const double* b, r717_sat_record* records,
                    int* codes, int interpolation) {
    return checkedBatch<RefrigerantProperties::SatRefProperties, b::satValues>(
        pair, n, a, b, records, codes, interpolation);
}

const char* r717_error_message(int code) { return b::errorMessage(code); }
