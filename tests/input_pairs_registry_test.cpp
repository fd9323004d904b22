// The pair registry against the lists that callers see written out: the
// batch interface's Pair and its names.
#include <gtest/gtest.h>

#include <r717/batch.hpp>

#include <string>

#include "solvers/input_pairs.hpp"

namespace {

namespace two_input = RefrigerantProperties::two_input;
namespace batch = RefrigerantProperties::batch;

// batch::Pair is px, then the registry's pairs in its order.
TEST(InputPairRegistry, BatchPairsFollowTheRegistry) {
    ASSERT_EQ(batch::kPairCount, two_input::kPairCount + 1);
    EXPECT_EQ(static_cast<int>(batch::Pair::px), 0);
    EXPECT_EQ(std::string(batch::kPairNames[0]), "px");
    struct Entry {
        batch::Pair pair;
        two_input::InputPair registered;
    };
#define R717_BATCH_ENTRY(pair, ...) {batch::Pair::pair, two_input::InputPair::pair},
    const Entry entries[] = {R717_INPUT_PAIRS(R717_BATCH_ENTRY)};
#undef R717_BATCH_ENTRY
    for (const Entry& e : entries) {
        const int i = static_cast<int>(e.registered);
        const char* name = two_input::kPairRegistry[i].name;
        EXPECT_EQ(static_cast<int>(e.pair), i + 1) << name;
        EXPECT_EQ(std::string(batch::kPairNames[i + 1]), name);
    }
}

// Each pair's inputs, read off its name: the name is the two symbols
// (p, x, T, Ts, dTsh, h, s, v) written one after the other.
TEST(InputPairRegistry, NamesAreTheSymbolsOfTheirInputs) {
    for (const two_input::PairInfo& info : two_input::kPairRegistry) {
        const std::string joined = std::string(two_input::quantityInfo(info.first).symbol) +
                                   two_input::quantityInfo(info.second).symbol;
        EXPECT_EQ(joined, info.name);
        EXPECT_EQ(std::string(two_input::inputPairName(info.pair)), info.name);
    }
}

}  // namespace
