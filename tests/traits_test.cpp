// The R717 traits class: constants, geometry and identification strings.
#include <gtest/gtest.h>

#include <cstring>

#include <r717/r717.hpp>

using RefrigerantProperties::R717;

TEST(Traits, GeometryCountsAreConsistent) {
    // The 1 is the column at the far end of the uniform steps, and the 2 are the wide-step columns
    // after it.
    EXPECT_EQ(R717::NXGEN, R717::NX_SUB_EXTEND + R717::NX_NORMAL + 1 + 2);
    EXPECT_EQ(R717::NPGEN, R717::N_SUB_LOW + R717::N_SUB + 1);
    EXPECT_EQ(R717::NPSAT, R717::N_SUB_LOW + 1);
    // Bytes are rows * columns * slots * 4: GEN is 873 * 247 * 18 * 4 = 15525432 and SAT is 862 *
    // 51 * 17 * 4 = 2989416.
    EXPECT_EQ(sizeof(R717::GEN), 15525432u);
    EXPECT_EQ(sizeof(R717::SAT), 2989416u);
    EXPECT_EQ(sizeof(R717::CON), 703392u);
    EXPECT_EQ(sizeof(R717::ERR), 10344u);
}

TEST(Traits, IdentificationStrings) {
    struct Case {
        const char* actual;
        const char* expected;
    };
    const Case cases[] = {
        {R717::description, "R717"},
        {R717::Refprop_Version, "Refprop.9.1"},
        {R717::FluidFile_Version, "Lorn_20210102"},
        {R717::CompilerTool_Version, "VS2010"},
        {R717::Compiler_Configuration, "release"},
        {R717::Unit_Version, "SI"},
        {R717::File_Version, "2.1.15.949"},
        {R717::PT_Range, "P(kPa): 47.52-11000; T(K): 220.75-459.26"},
        {R717::Precision_Version, "SinglePrecision"},
        {R717::REF_COMPOSITION[0], "ammonia"},
    };
    // EXPECT_STREQ compares the characters; comparing the pointers would say nothing about the
    // text.
    for (const Case& c : cases) EXPECT_STREQ(c.actual, c.expected);
}
