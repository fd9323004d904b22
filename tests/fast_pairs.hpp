// The pairs of the fast inverse stage (neither input p nor x), each with
// its findStates, and the round-trip case of a pair by name: shared by the
// tests of the stage.
#pragma once

#include <stdexcept>
#include <string>

#include "solvers/inverse_stage.hpp"
#include "tests/roundtrip_support.hpp"

namespace fast_pairs {

using namespace roundtrip;
namespace inv = RefrigerantProperties::inverse;

using Find = inv::FoundStates (*)(double, double, bool);
struct FastPair {
    const char* name;
    Find find;
};

#define R717_FAST_PAIR(pair, qa, qb) \
    { #pair, &inv::findStates < R717, Quantity::qa, Quantity::qb> }
inline const FastPair kFastPairs[] = {
    R717_FAST_PAIR(Th, T, h),       R717_FAST_PAIR(Ts, T, s),       R717_FAST_PAIR(hs, h, s),
    R717_FAST_PAIR(hdTsh, h, dTsh), R717_FAST_PAIR(sdTsh, s, dTsh), R717_FAST_PAIR(Tv, T, v),
    R717_FAST_PAIR(vdTsh, v, dTsh), R717_FAST_PAIR(vs, v, s),       R717_FAST_PAIR(hv, h, v),
};
#undef R717_FAST_PAIR

inline const PairCase& pairNamed(const std::string& name) {
    for (const PairCase& c : pairCases())
        if (name == c.name) return c;
    throw std::invalid_argument(name);
}

}  // namespace fast_pairs
