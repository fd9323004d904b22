// One record of one state in an interpolation mode given by the caller: the
// seam between the batch loops and the library's mode-explicit operations.
#pragma once

#include <r717/batch.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fluid/table_sets.hpp"
#include "properties/refrigerant.hpp"
#include "properties/table_set_objects.hpp"
#include "solvers/input_pairs.hpp"
#include "solvers/two_input_records.hpp"

namespace RefrigerantProperties::batch {

// The refrigerant of the default table set, which the batches without a set
// argument use.
using Fluid = Refrigerant<R717>;

// Throws std::invalid_argument for a set the library does not hold.
inline void requireSet(TableSet set) {
    if (const char* refusal = tableSetRefusal(static_cast<int>(set)))
        throw std::invalid_argument(refusal);  // a static text: no std::string is built
}

// run.template operator()<F>() with F the traits class of the set (one the
// library holds).
template <class Run>
void inSet(TableSet set, Run&& run) {
    [[maybe_unused]] int index = 0;
#define R717_RUN_IN_SET(F)                                  \
    if (static_cast<int>(set) == index++) {                 \
        run.template operator()<F>();                       \
        return;                                             \
    }
    R717_FOR_EACH_TABLE_SET(R717_RUN_IN_SET)
#undef R717_RUN_IN_SET
}

// Pair::ph and the pairs after it are the input pairs in the same order.
constexpr two_input::InputPair inputPairOf(Pair pair) {
    return static_cast<two_input::InputPair>(static_cast<int>(pair) - 1);
}

constexpr bool namesMatch() {
    for (int i = 1; i < kPairCount; ++i)
        if (std::string_view(two_input::inputPairName(inputPairOf(static_cast<Pair>(i)))) !=
            kPairNames[i])
            return false;
    return std::size(two_input::kInputPairs) == kPairCount - 1;
}
static_assert(namesMatch(), "Pair and InputPair must list the pairs in one order");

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

template <class F>
void genAtState(const Refrigerant<F>& r, double p, double x, GenRefPropertiesAll* out, int& err,
                bool bilinear) {
    GenRefProperties g{};
    r.computeGenValues_px(p, x, &g, err, bilinear);
    *out = {p, x, g.T, g.Ts, g.v, g.h, g.s, g.Cp, g.mu, g.lambda, g.CpCv, g.n_is, g.c, g.dTglide};
}

template <class F>
void satAtState(const Refrigerant<F>& r, double p, double x, SatRefProperties* out, int& err,
                bool bilinear) {
    r.computeSatValues_px(p, x, out, err, bilinear);
}

// The record of the two-input pair P, the pair a constant so that only its
// own stage is inlined, exactly as its interface operation inlines it.
template <two_input::InputPair P, class F, class Record>
R717_ALWAYS_INLINE void recordOfPair(const Refrigerant<F>& r, double a, double b, Record* out,
                                     int& err, bool bilinear) {
    two_input::recordInMode(InMode<F>{r, bilinear}, P, a, b, out, err);
}

}  // namespace RefrigerantProperties::batch
