// The batch tests' table: every pair of the batch interface with the two
// input quantities it takes and its single-call record operations, written
// out here independently of the library's own tables.
#pragma once

#include <r717/batch.hpp>
#include <r717/r717.hpp>

#include <cstring>
#include <vector>

#include "solvers_test_support.hpp"

namespace batch_test {

using RefrigerantProperties::GenRefProperties;
using RefrigerantProperties::GenRefPropertiesAll;
using RefrigerantProperties::RefrigerantInterface;
using RefrigerantProperties::SatRefProperties;
using RefrigerantProperties::batch::Interpolation;
using RefrigerantProperties::batch::Pair;
using solvers_test::Inputs;
using RI = RefrigerantInterface;

using GenOperation = void (RI::*)(double, double, GenRefPropertiesAll*, int&);
using SatOperation = void (RI::*)(double, double, SatRefProperties*, int&);

struct PairCase {
    Pair pair;
    const char* name;
    double Inputs::*a;
    double Inputs::*b;
    GenOperation gen;  // null for (p, x)
    SatOperation sat;
};

#define R717_BATCH_CASE(pair, a, b) \
    PairCase{Pair::pair, #pair, &Inputs::a, &Inputs::b, &RI::computeGenValues_##pair, &RI::computeSatValues_##pair},

inline const std::vector<PairCase>& pairCases() {
    static const std::vector<PairCase> cases = {
        {Pair::px, "px", &Inputs::p, &Inputs::x, nullptr, &RI::computeSatValues_px},
        R717_INPUT_PAIRS(R717_BATCH_CASE)
    };
    return cases;
}

#undef R717_BATCH_CASE

// The states of (p, x) that the valid inputs are taken from: subcooled,
// two-phase, superheated, near the critical point and at the range limits.
struct StateSpec {
    double p, x;
};
inline constexpr StateSpec kStates[] = {{2.0e5, -0.4}, {1.4e6, 0.35}, {1.4e6, 1.2},
                                        {8.0e6, 1.6},  {1.0e7, 0.5},  {4.8e4, 2.0},
                                        {1.1e7, -1.5}};

// Input arrays of a pair: valid states, then hostile values in either place
// and in both.
struct InputArrays {
    std::vector<double> a, b;
};

inline InputArrays inputsFor(const PairCase& c) {
    const solvers_test::Engine r;
    InputArrays in;
    for (const StateSpec& s : kStates) {
        const Inputs i = solvers_test::inputsOf(r, s.p, s.x);
        in.a.push_back(i.*c.a);
        in.b.push_back(i.*c.b);
    }
    const Inputs typical = solvers_test::inputsOf(r, 1.4e6, 0.35);
    for (const double h : solvers_test::hostileValues()) {
        in.a.insert(in.a.end(), {h, typical.*c.a, h});
        in.b.insert(in.b.end(), {typical.*c.b, h, h});
    }
    return in;
}

// The single call of the general record, as the batch defines it, with the
// switch set to the mode.
inline void singleGen(RI& r, const PairCase& c, double a, double b, GenRefPropertiesAll* out,
                      int& err) {
    if (c.gen != nullptr) {
        (r.*c.gen)(a, b, out, err);
        return;
    }
    GenRefProperties g{};
    r.computeGenValues_px(a, b, &g, err);
    *out = {a, b, g.T, g.Ts, g.v, g.h, g.s, g.Cp, g.mu, g.lambda, g.CpCv, g.n_is, g.c, g.dTglide};
}

template <class Record>
struct Results {
    std::vector<Record> records;
    std::vector<int> codes;
};

// n records and codes, zeroed.
template <class Record>
Results<Record> sized(std::size_t n) {
    return {std::vector<Record>(n), std::vector<int>(n)};
}

// n single calls call(r, i, record, err) of the interface with the switch
// set to the mode, each record zeroed and each code 0 before its call.
template <class Record, class Call>
Results<Record> singleCalls(std::size_t n, Interpolation mode, Call call) {
    RI* r = createRefrigerant();
    const bool saved = Use_bilinear;
    Use_bilinear = mode == Interpolation::bilinear;
    Results<Record> out = sized<Record>(n);
    for (std::size_t i = 0; i < n; ++i) {
        Record record{};
        int err = 0;
        call(*r, i, &record, err);
        out.records[i] = record;
        out.codes[i] = err;
    }
    Use_bilinear = saved;
    destroyRefrigerant(r);
    return out;
}

template <class Record>
Results<Record> singles(const PairCase& c, const InputArrays& in, Interpolation mode) {
    return singleCalls<Record>(in.a.size(), mode, [&](RI& r, std::size_t i, Record* out, int& err) {
        if constexpr (std::is_same_v<Record, GenRefPropertiesAll>)
            singleGen(r, c, in.a[i], in.b[i], out, err);
        else
            (r.*c.sat)(in.a[i], in.b[i], out, err);
    });
}

template <class Record>
Results<Record> batchOf(const PairCase& c, const InputArrays& in, Interpolation mode) {
    Results<Record> out{std::vector<Record>(in.a.size()), std::vector<int>(in.a.size())};
    if constexpr (std::is_same_v<Record, GenRefPropertiesAll>)
        RefrigerantProperties::batch::genValues(c.pair, in.a.size(), in.a.data(), in.b.data(),
                                                out.records.data(), out.codes.data(), mode);
    else
        RefrigerantProperties::batch::satValues(c.pair, in.a.size(), in.a.data(), in.b.data(),
                                                out.records.data(), out.codes.data(), mode);
    return out;
}

// Index of the first state whose record or code differs in any bit, or -1.
template <class Record>
long firstDifference(const Results<Record>& x, const Results<Record>& y) {
    for (std::size_t i = 0; i < x.records.size(); ++i)
        if (x.codes[i] != y.codes[i] ||
            std::memcmp(&x.records[i], &y.records[i], sizeof(Record)) != 0)
            return static_cast<long>(i);
    return -1;
}

inline constexpr Interpolation kModes[] = {Interpolation::bilinear, Interpolation::bicubic};

}  // namespace batch_test
