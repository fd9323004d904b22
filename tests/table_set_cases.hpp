// The table sets built into the library, as types for typed tests: each
// names its traits class and the model set its tables were generated from.
#pragma once

#include <gtest/gtest.h>

#include "fluid/table_sets.hpp"

namespace table_set_cases {

struct Tr1993 {
    using Set = RefrigerantProperties::R717;
    static constexpr RefrigerantProperties::TableSet kSet =
        RefrigerantProperties::TableSet::TillnerRoth1993;
    static constexpr const char* kId = "tr1993";
};

#if R717_WITH_GAO2023
struct Gao2023 {
    using Set = RefrigerantProperties::R717Gao2023;
    static constexpr RefrigerantProperties::TableSet kSet = RefrigerantProperties::TableSet::Gao2023;
    static constexpr const char* kId = "gao2023";
};
using All = ::testing::Types<Tr1993, Gao2023>;
#else
using All = ::testing::Types<Tr1993>;
#endif

// The test names show the set.
struct Names {
    template <class T>
    static std::string GetName(int) {
        return T::kId;
    }
};

}  // namespace table_set_cases
