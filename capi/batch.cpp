// Batch evaluation, in C++ and C: a loop of one record per state, with the
// interpolation mode fixed by the caller and no global read or written.
#include <r717/batch.hpp>
#include <r717/r717.h>

#include <cstddef>

#include "capi/batch_modes.hpp"

namespace RefrigerantProperties::batch {
namespace {

// Every record starts zeroed and every code at 0, as the single calls of the
// plain interface start them.
template <class Record, class Evaluate>
void eachState(std::size_t n, const double* a, const double* b, Record* records, int* codes,
               Evaluate evaluate) {
    for (std::size_t i = 0; i < n; ++i) {
        Record record{};
        int err = 0;
        evaluate(a[i], b[i], &record, err);
        records[i] = record;
        codes[i] = err;
    }
}

// The loop of a pair: the (p, x) records, or the records of a two-input pair.
template <class Record, class AtState, class OfPair>
void run(Pair pair, std::size_t n, const double* a, const double* b, Record* records,
         int* codes, Interpolation mode, AtState atState, OfPair ofPair) {
    const Fluid r;  // holds nothing but its dispatch pointer
    const bool bilinear = mode == Interpolation::bilinear;
    if (pair == Pair::px) {
        eachState(n, a, b, records, codes, [&](double p, double x, Record* out, int& err) {
            atState(r, p, x, out, err, bilinear);
        });
        return;
    }
    eachState(n, a, b, records, codes, [&](double va, double vb, Record* out, int& err) {
        ofPair(r, pair, va, vb, out, err, bilinear);
    });
}

}  // namespace

void genValues(Pair pair, std::size_t n, const double* a, const double* b,
               GenRefPropertiesAll* records, int* codes, Interpolation mode) {
    run(pair, n, a, b, records, codes, mode, genAtState, genOfPair);
}

void satValues(Pair pair, std::size_t n, const double* a, const double* b,
               SatRefProperties* records, int* codes, Interpolation mode) {
    run(pair, n, a, b, records, codes, mode, satAtState, satOfPair);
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

constexpr int kRejected = -1;

bool acceptable(int pair, std::size_t n, const void* a, const void* b, const void* records,
                const int* codes, int interpolation) {
    const bool arrays = n == 0 || (a != nullptr && b != nullptr && records != nullptr &&
                                   codes != nullptr);
    return pair >= 0 && pair < R717_PAIR_COUNT && arrays &&
           (interpolation == R717_BILINEAR || interpolation == R717_BICUBIC);
}

b::Interpolation modeOf(int interpolation) {
    return interpolation == R717_BICUBIC ? b::Interpolation::bicubic : b::Interpolation::bilinear;
}

}  // namespace

int r717_gen_values(int pair, size_t n, const double* a, const double* b, r717_gen_record* records,
                    int* codes, int interpolation) {
    if (!acceptable(pair, n, a, b, records, codes, interpolation)) return kRejected;
    b::genValues(static_cast<b::Pair>(pair), n, a, b,
                 reinterpret_cast<RefrigerantProperties::GenRefPropertiesAll*>(records), codes,
                 modeOf(interpolation));
    return 0;
}

int r717_sat_values(int pair, size_t n, const double* a, const double* b, r717_sat_record* records,
                    int* codes, int interpolation) {
    if (!acceptable(pair, n, a, b, records, codes, interpolation)) return kRejected;
    b::satValues(static_cast<b::Pair>(pair), n, a, b,
                 reinterpret_cast<RefrigerantProperties::SatRefProperties*>(records), codes,
                 modeOf(interpolation));
    return 0;
}

const char* r717_error_message(int code) { return b::errorMessage(code); }
