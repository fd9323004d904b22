// The value-type interface against the refrigerant objects: every pair, both
// interpolation methods and both table sets, valid and hostile inputs, bit
// for bit, one state at a time and in spans longer than one chunk; the codes
// against the library's list; what may and may not throw.
#include <gtest/gtest.h>
#include <r717/state.hpp>

#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "batch_support.hpp"

namespace {

using namespace batch_test;
using r717::Code;
using r717::State;
using r717::TableSet;

// What may throw names no set or a set the library lacks; the rest cannot.
static_assert(noexcept(r717::solve(Pair::ph, 1.0, 2.0)));
// The noexcept operator only inspects its operand, so none of these solves runs. Naming the
// interpolation mode keeps the call non-throwing; naming a set as well, as the next assertion
// does, turns it into one that may throw.
static_assert(noexcept(r717::solve(Pair::ph, 1.0, 2.0, Interpolation::bicubic)));
static_assert(!noexcept(r717::solve(Pair::ph, 1.0, 2.0, Interpolation::bicubic,
                                    TableSet::Gao2023)));
static_assert(noexcept(r717::solve(Pair::ph, std::span<const double>{}, std::span<const double>{},
                                   std::span<r717::Record>{}, std::span<Code>{})));
static_assert(!noexcept(r717::solve(Pair::ph, std::span<const double>{}, std::span<const double>{},
                                    std::span<r717::Record>{}, std::span<Code>{},
                                    Interpolation::bilinear, TableSet::Gao2023)));
static_assert(noexcept(r717::message(Code::ok)));
static_assert(noexcept(r717::isState(Code::ok)));
static_assert(noexcept(State{}.p()) && noexcept(State{}.x()) && noexcept(State{}.ok()));
static_assert(noexcept(r717::makeRefrigerant()));
static_assert(!noexcept(r717::makeRefrigerant(TableSet::Gao2023)));
static_assert(noexcept(r717::RefrigerantDeleter{}(nullptr)));
static_assert(std::is_same_v<r717::RefrigerantPtr::deleter_type, r717::RefrigerantDeleter>);
// Evaluated at compile time, so isState() has to stay constexpr. twoPhase counts as a state
// although it is not Code::ok.
static_assert(r717::isState(Code::twoPhase) && !r717::isState(Code::noSolution));
static_assert(std::is_same_v<r717::Interpolation, RefrigerantProperties::batch::Interpolation>,
              "one interpolation enum for the batches and the value-type interface");

// Naming a set that is not built in makes solve() throw, so the loops over sets take theirs from
// here, the default set first.
std::vector<TableSet> heldSets() {
    std::vector<TableSet> sets;
    for (const TableSet s : {TableSet::TillnerRoth1993, TableSet::Gao2023})
        if (RefrigerantProperties::tableSetAvailable(s)) sets.push_back(s);
    return sets;
}

const char* setName(TableSet s) { return RefrigerantProperties::tableSetName(s); }

// The single calls of an object of the set, the switch set to the mode.
Results<GenRefPropertiesAll> interfaceCalls(TableSet set, const PairCase& c, const InputArrays& in,
                                            Interpolation mode) {
    const r717::RefrigerantPtr r = r717::makeRefrigerant(set);
    // The mode of the single calls is the global Use_bilinear, not a property of the object. It is
    // put back by hand after the loop, so nothing in between may return early, or later tests
    // would run in the wrong mode.
    const bool saved = Use_bilinear;
    Use_bilinear = mode == Interpolation::bilinear;
    Results<GenRefPropertiesAll> out = sized<GenRefPropertiesAll>(in.a.size());
    for (std::size_t i = 0; i < in.a.size(); ++i) {
        // Zeroed for each state, so that a field the call leaves unwritten compares as zero and
        // not as a leftover of the state before.
        GenRefPropertiesAll record{};
        int err = 0;
        singleGen(*r, c, in.a[i], in.b[i], &record, err);
        out.records[i] = record;
        out.codes[i] = err;
    }
    Use_bilinear = saved;
    return out;
}

Results<GenRefPropertiesAll> fromStates(const std::vector<State>& states) {
    Results<GenRefPropertiesAll> out = sized<GenRefPropertiesAll>(states.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
        out.records[i] = states[i].record;
        out.codes[i] = static_cast<int>(states[i].code);
    }
    return out;
}

Results<GenRefPropertiesAll> fromSpans(const std::vector<GenRefPropertiesAll>& records,
                                       const std::vector<Code>& codes) {
    // The codes are converted one by one because Code is an enum, while the results compared by
    // firstDifference hold plain ints.
    Results<GenRefPropertiesAll> out{records, std::vector<int>(codes.size())};
    for (std::size_t i = 0; i < codes.size(); ++i) out.codes[i] = static_cast<int>(codes[i]);
    return out;
}

// The inputs repeated past one chunk of the span calls, so that a chunk
// boundary falls inside them.
InputArrays longerThanAChunk(const InputArrays& in) {
    InputArrays out;
    // Appends whole copies of the inputs until at least kChunk + 2 are held, so the last chunk has
    // two states or more. If a chunk were 256 long, 100 inputs would grow to 200 and then stop at
    // 300. The inputs must not be empty, or the loop would never end.
    while (out.a.size() <= r717::detail::kChunk + 1) {
        out.a.insert(out.a.end(), in.a.begin(), in.a.end());
        out.b.insert(out.b.end(), in.b.begin(), in.b.end());
    }
    return out;
}

TEST(StateFacade, SolveEqualsTheInterfaceForEverySetPairAndMode) {
    for (const TableSet set : heldSets())
        for (const PairCase& c : pairCases()) {
            const InputArrays in = inputsFor(c);
            for (const Interpolation mode : kModes) {
                SCOPED_TRACE(std::string(setName(set)) + " " + c.name +
                             (mode == Interpolation::bilinear ? " bilinear" : " bicubic"));
                // The reference comes from the object's own single calls, computed once per mode;
                // solve() with a set and solve() without one are both held against it.
                const Results<GenRefPropertiesAll> expected = interfaceCalls(set, c, in, mode);
                std::vector<State> states;
                for (std::size_t i = 0; i < in.a.size(); ++i)
                    states.push_back(r717::solve(c.pair, in.a[i], in.b[i], mode, set));
                // firstDifference gives the index of the first differing state, or -1 when all
                // agree. The message maps a negative index to 0 so that the input arrays are not
                // read before their start.
                const long single = firstDifference(fromStates(states), expected);
                EXPECT_EQ(single, -1) << "a = " << in.a[single < 0 ? 0 : single]
                                      << ", b = " << in.b[single < 0 ? 0 : single];
                // A call that names no set uses the 1993 tables, so only that set's reference can
                // be compared with it.
                if (set != TableSet::TillnerRoth1993) continue;
                states.clear();
                for (std::size_t i = 0; i < in.a.size(); ++i)
                    states.push_back(r717::solve(c.pair, in.a[i], in.b[i], mode));
                EXPECT_EQ(firstDifference(fromStates(states), expected), -1) << "default set";
            }
        }
}

TEST(StateFacade, SpansEqualTheSingleSolvesAcrossChunks) {
    for (const TableSet set : heldSets())
        for (const PairCase& c : pairCases()) {
            const InputArrays in = longerThanAChunk(inputsFor(c));
            for (const Interpolation mode : kModes) {
                SCOPED_TRACE(std::string(setName(set)) + " " + c.name);
                std::vector<State> states;
                for (std::size_t i = 0; i < in.a.size(); ++i)
                    states.push_back(r717::solve(c.pair, in.a[i], in.b[i], mode, set));
                std::vector<GenRefPropertiesAll> records(in.a.size());
                // Starting from noSolution makes an entry the span call skipped stand out against
                // the single solve, unless that state has no solution anyway.
                std::vector<Code> codes(in.a.size(), Code::noSolution);
                // The returned count has to cover the whole input; a call that stopped at the
                // first chunk would already fail here.
                ASSERT_EQ(r717::solve(c.pair, in.a, in.b, records, codes, mode, set), in.a.size());
                EXPECT_EQ(firstDifference(fromSpans(records, codes), fromStates(states)), -1);
                if (set != TableSet::TillnerRoth1993) continue;
                std::vector<GenRefPropertiesAll> defaults(in.a.size());
                std::vector<Code> defaultCodes(in.a.size(), Code::noSolution);
                ASSERT_EQ(r717::solve(c.pair, in.a, in.b, defaults, defaultCodes, mode), in.a.size());
                EXPECT_EQ(firstDifference(fromSpans(defaults, defaultCodes), fromStates(states)), -1);
            }
        }
}

// A span call solves as many states as its shortest span holds and writes
// nothing past them.
TEST(StateFacade, SpansOfUnequalLengthsStopAtTheShortest) {
    const double a[] = {1.4e6, 1.4e6, 1.4e6}, b[] = {0.35, 1.2, 0.5};
    // A marker that differs from the 1.4e6 of the inputs, so a record that was solved can't be
    // mistaken for one left alone.
    constexpr double kUntouched = 12345.0;
    struct Case {
        const char* what;
        std::size_t na, nb, nrecords, ncodes;
    } cases[] = {
        {"a shortest", 1, 3, 3, 3},
        {"b shortest", 3, 2, 3, 3},
        {"records shortest", 3, 3, 1, 3},
        {"codes shortest", 3, 3, 3, 2},
        {"empty", 0, 3, 3, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        GenRefPropertiesAll untouched{};
        untouched.p = kUntouched;
        std::vector<GenRefPropertiesAll> records(3, untouched);
        std::vector<Code> codes(3, Code::noSolution);
        // Only the views are shortened. The vectors keep three entries each, so a write past the
        // shortest span lands in memory the test owns and is seen below.
        const std::size_t n = r717::solve(Pair::px, std::span(a, k.na), std::span(b, k.nb),
                                          std::span(records.data(), k.nrecords),
                                          std::span(codes.data(), k.ncodes));
        // For "codes shortest" this is min(3, 3, 3, 2) = 2: entries 0 and 1 must equal the single
        // solves and entry 2 must still hold its markers. For "empty" it is 0, and all three must
        // be untouched.
        const std::size_t shortest = std::min({k.na, k.nb, k.nrecords, k.ncodes});
        ASSERT_EQ(n, shortest);
        for (std::size_t i = 0; i < 3; ++i) {
            const State s = r717::solve(Pair::px, a[i], b[i]);
            if (i < n) {
                EXPECT_EQ(std::memcmp(&records[i], &s.record, sizeof s.record), 0) << i;
                EXPECT_EQ(codes[i], s.code) << i;
            } else {
                EXPECT_EQ(records[i].p, kUntouched) << i;
                EXPECT_EQ(codes[i], Code::noSolution) << i;
            }
        }
    }
}

TEST(StateFacade, CodesAreExactlyTheCodesTheLibraryReports) {
    // Begin and end come from two separate calls, so errorCodes() must refer to one lasting
    // container each time. The set drops order and duplicates, which don't matter here.
    std::set<int> reported(RefrigerantProperties::batch::errorCodes().begin(),
                           RefrigerantProperties::batch::errorCodes().end());
    std::set<int> typed;
    for (const Code c : r717::kCodes) {
        typed.insert(static_cast<int>(c));
        EXPECT_STREQ(r717::message(c), RefrigerantProperties::batch::errorMessage(static_cast<int>(c)));
        // Equal texts alone would also pass if both sides answered "unknown code", so that answer
        // is ruled out separately.
        EXPECT_STRNE(r717::message(c), "unknown code") << static_cast<int>(c);
    }
    // Equality works both ways: a reported code missing from kCodes fails, and so does a typed
    // code the library doesn't list.
    EXPECT_EQ(typed, reported);
}

// The state's accessors and verdict read the record and code solve() wrote:
// a two-phase state, a state out of range, and inputs no state has.
TEST(StateFacade, StatesCarryTheRecordAndItsCode) {
    const State twoPhase = r717::solve(Pair::px, 1.4e6, 0.35);
    EXPECT_EQ(twoPhase.code, Code::twoPhase);
    EXPECT_TRUE(twoPhase.ok());
    EXPECT_EQ(twoPhase.p(), 1.4e6);
    EXPECT_EQ(twoPhase.x(), 0.35);
    const State outside = r717::solve(Pair::px, 1.0, 0.35);
    EXPECT_EQ(outside.code, Code::pressureOutside);
    EXPECT_FALSE(outside.ok());
    // Only the verdict is checked, not which code is given; the message names the code if the
    // input is ever accepted.
    const State none = r717::solve(Pair::ph, 1.4e6, -1e9);
    EXPECT_FALSE(none.ok()) << r717::message(none.code);
}

TEST(StateFacade, SetsTheLibraryLacksThrowAndOwnedObjectsKnowTheirSet) {
    // A value that names no set: the cast satisfies the compiler, so the refusal has to come at
    // run time, as an exception.
    const auto noSet = static_cast<TableSet>(99);
    EXPECT_THROW(r717::solve(Pair::px, 1.4e6, 0.35, Interpolation::bilinear, noSet),
                 std::invalid_argument);
    EXPECT_THROW(r717::makeRefrigerant(noSet), std::invalid_argument);
    for (const TableSet set : heldSets()) {
        const r717::RefrigerantPtr r = r717::makeRefrigerant(set);
        ASSERT_NE(r, nullptr);
        TableSet of{};
        // r.get() lends the pointer, and r still frees the object. The return value is asserted
        // first because the set in `of` means something only after a successful lookup.
        ASSERT_TRUE(RefrigerantProperties::tableSetOf(r.get(), &of));
        EXPECT_EQ(of, set);
    }
    const r717::RefrigerantPtr fallback = r717::makeRefrigerant();
    TableSet of{};
    ASSERT_TRUE(RefrigerantProperties::tableSetOf(fallback.get(), &of));
    EXPECT_EQ(of, TableSet::TillnerRoth1993);
}

}  // namespace
