// Round trips of the 26 record operations over states of the valid region:
// the states, the two inputs of a pair read at each with the (p, x) values,
// the record asked for the state back, and the result classified, on the
// tables of a table set (the default set unless a Set is named). Shared by
// the round-trip tests and the large search tool.
#pragma once

#include <array>
#include <cmath>
#include <random>
#include <string_view>
#include <vector>

#include <r717/records.hpp>

#include "grid/range_checks.hpp"
#include "properties/refrigerant.hpp"
#include "solvers/pair_quantities.hpp"
#include "solvers/two_input_records.hpp"

namespace roundtrip {

using namespace RefrigerantProperties;
using Engine = Refrigerant<R717>;
using robust::Quantity;

template <class Set>
struct PairCaseOf {
    using Record = void (Refrigerant<Set>::*)(double, double, GenRefPropertiesAll*, int&);
    const char* name;
    robust::PairQuantities inputs;
    Record record;
};
using PairCase = PairCaseOf<R717>;
using Record = PairCase::Record;

template <class Set = R717>
const std::vector<PairCaseOf<Set>>& pairCases() {
    static const std::vector<PairCaseOf<Set>> cases = {
#define R717_PAIR_CASE(pair, qa, qb) \
    {#pair, robust::pairs::pair, &Refrigerant<Set>::computeGenValues_##pair},
        R717_INPUT_PAIRS(R717_PAIR_CASE)
#undef R717_PAIR_CASE
    };
    return cases;
}

// The general stage of each pair in a mode, as its record runs it before
// the robust one ((Ts, dTsh) has none: its record is the (T, Ts) one).
using Stage = pxProperties (*)(const InMode<R717>&, double, double, int&);
struct NamedStage {
    const char* name;
    Stage gen;
};
#define R717_NAMED_STAGE(pair) {#pair, &two_input::Stage_##pair<R717>::gen},
#define R717_NAMED_STAGE_OF(pair, KIND, ...) R717_NAMED_STAGE_##KIND(pair)
#define R717_NAMED_STAGE_SOLVER R717_NAMED_STAGE
#define R717_NAMED_STAGE_QUALITY R717_NAMED_STAGE
#define R717_NAMED_STAGE_CORES R717_NAMED_STAGE
#define R717_NAMED_STAGE_INVERSE R717_NAMED_STAGE
#define R717_NAMED_STAGE_OWN R717_NAMED_STAGE
#define R717_NAMED_STAGE_REDUCED(pair)
inline constexpr NamedStage kStages[] = {R717_TWO_INPUT_PAIRS(R717_NAMED_STAGE_OF)};

inline Stage stageOf(const char* name) {
    for (const NamedStage& s : kStages)
        if (std::string_view(name) == s.name) return s.gen;
    return nullptr;
}

// Sets the interpolation switch for the lifetime of the object.
class ModeScope {
public:
    explicit ModeScope(bool bilinear) : saved_(Use_bilinear) { Use_bilinear = bilinear; }
    ~ModeScope() { Use_bilinear = saved_; }
    ModeScope(const ModeScope&) = delete;
    ModeScope& operator=(const ModeScope&) = delete;

private:
    bool saved_;
};

// The record's code of a state (0 single phase, 501 two-phase, else outside).
template <class Set = R717>
int stateCode(double p, double x) {
    Refrigerant<Set> r;
    GenRefProperties rec{};
    int err = 0;
    r.computeGenValues_px(p, x, &rec, err);
    return err;
}

inline bool isValidCode(int code) { return code == 0 || code == 501; }

// The valid quality range of the row at p.
struct QualityRange {
    double lo, hi;
};
template <class Set = R717>
QualityRange qualityRange(double p) {
    double lo = -1e9, hi = 1e9;
    const grid::GenCell cell = grid::genCell<Set>(p, 0.0);
    grid::genRangeUpdate<Set>(p, lo, cell.ip, cell.ix);
    grid::genRangeUpdate<Set>(p, hi, cell.ip, cell.ix);
    return {lo, hi};
}

struct State {
    double p, x;
};

enum class Columns { normal, extension };

// States valid in the current mode: log-uniform p, uniform x within the row's
// range of the normal columns or of the extension columns.
template <class Set = R717>
std::vector<State> validStates(int n, Columns columns, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> lnp(std::log(R717::PLGEN), std::log(R717::PUGEN));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<State> out;
    out.reserve(std::size_t(n));
    while (out.size() < std::size_t(n)) {
        const double p = std::exp(lnp(rng));
        const QualityRange q = qualityRange<Set>(p);
        const double lo = columns == Columns::normal ? q.lo : R717::XUGEN;
        const double hi = columns == Columns::normal ? std::fmin(q.hi, R717::XUGEN) : q.hi;
        if (!(hi > lo)) continue;
        const double x = lo + (hi - lo) * unit(rng);
        if (isValidCode(stateCode<Set>(p, x))) out.push_back({p, x});
    }
    return out;
}

// Where the table's design leaves a pair without a state of its own: the
// superheat and the saturation temperature carry no information at and
// above PSEUDO (the saturation line ends there), the superheat is 0 in all
// of the two-phase band, and on an isobar the temperature (and with it the
// pair (T, Ts)) is constant across the band.
template <class Set>
bool determines(const PairCaseOf<Set>& c, const State& s) {
    const auto uses = [&](Quantity q) { return c.inputs.a == q || c.inputs.b == q; };
    const bool twoPhase = s.x > 0.0 && s.x < 1.0;
    if ((uses(Quantity::dTsh) || uses(Quantity::Ts)) && s.p >= R717::PSEUDO) return false;
    if (uses(Quantity::dTsh) && twoPhase) return false;
    if (uses(Quantity::T) && (uses(Quantity::Ts) || uses(Quantity::p)) && twoPhase) return false;
    return true;
}

enum class Outcome { same, other, failure, silentWrong };
inline constexpr int kOutcomes = 4;
inline constexpr const char* kOutcomeNames[kOutcomes] = {"same", "other", "failure", "wrong"};

// The same state within what the inputs' tolerances allow in p and x.
inline constexpr double kSameRelativeP = 1e-4;
inline constexpr double kSameX = 1e-4;

struct Result {
    double p, x;
    int code;
};

template <class Set>
Result solve(const PairCaseOf<Set>& c, const State& s, bool bilinear) {
    Refrigerant<Set> r;
    const double a = robust::valueOf<Set>(c.inputs.a, s.p, s.x, bilinear);
    const double b = robust::valueOf<Set>(c.inputs.b, s.p, s.x, bilinear);
    GenRefPropertiesAll out{};
    int err = 0;
    (r.*c.record)(a, b, &out, err);
    return {out.p, out.x, err};
}

inline bool isSeveralSolutionsCode(int code) { return code >= 401 && code <= 405; }

template <class Set>
Outcome classify(const PairCaseOf<Set>& c, const State& s, const Result& res, bool bilinear) {
    const double a = robust::valueOf<Set>(c.inputs.a, s.p, s.x, bilinear);
    const double b = robust::valueOf<Set>(c.inputs.b, s.p, s.x, bilinear);
    const bool accepted = isValidCode(res.code) || isSeveralSolutionsCode(res.code);
    const bool finite = std::isfinite(res.p) && std::isfinite(res.x);
    const bool reproduced = finite && robust::reproduces<Set>(c.inputs, a, b, res.p, res.x, bilinear);
    if (!accepted) return Outcome::failure;
    if (!reproduced) return isSeveralSolutionsCode(res.code) ? Outcome::failure : Outcome::silentWrong;
    if (std::fabs(res.p - s.p) <= kSameRelativeP * s.p && std::fabs(res.x - s.x) <= kSameX)
        return Outcome::same;
    return Outcome::other;
}

struct Tally {
    std::array<int, kOutcomes> count{};
    int determined = 0;
    int determinedFailures = 0;
    int n = 0;
};

template <class Set, class OnResult>
Tally run(const PairCaseOf<Set>& c, const std::vector<State>& states, bool bilinear,
          OnResult onResult) {
    const ModeScope mode(bilinear);
    Tally t;
    for (const State& s : states) {
        const Result res = solve(c, s, bilinear);
        const Outcome o = classify(c, s, res, bilinear);
        ++t.n;
        ++t.count[int(o)];
        if (determines(c, s)) {
            ++t.determined;
            if (o == Outcome::failure) ++t.determinedFailures;
        }
        onResult(s, res, o);
    }
    return t;
}

}  // namespace roundtrip
