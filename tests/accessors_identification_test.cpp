// Constants and identification strings through the object interface.
#include <gtest/gtest.h>

#include <cstring>

#include <r717/r717.hpp>

namespace {

using namespace RefrigerantProperties;

// Each test gets its own object from the factory, and TearDown hands it back through
// destroyRefrigerant. The fatal assertion in SetUp makes GoogleTest skip the test body when the
// factory returns null, so the bodies can dereference object_ without a check of their own.
class Identification : public ::testing::Test {
protected:
    void SetUp() override { object_ = createRefrigerant(); ASSERT_NE(object_, nullptr); }
    void TearDown() override { destroyRefrigerant(object_); }
    RefrigerantInterface* object_ = nullptr;
};

TEST_F(Identification, Constants) {
    RefrigerantInterface& o = *object_;
    struct Case {
        const char* name;
        double actual, expected;
    };
    const Case cases[] = {
        {"pc", o.pc(), 11333000.0},
        {"pcPseudo", o.pcPseudo(), 10265252.9513394},
        {"pchlPseudo", o.pchlPseudo(), 919937.118516786},
        {"pchvPseudo", o.pchvPseudo(), 1272178.20639055},
        {"Tc", o.Tc(), 405.4},
        {"xilMax", o.xilMax(), 1.0},
        {"MolarMass", o.MolarMass(), 0.01703026},
        {"qbegin", o.qbegin(), -2.72},
        {"qend", o.qend(), 2.16},
        {"pbegin", o.pbegin(), 47520.0},
        {"pend", o.pend(), 11000000.0},
        {"qinc", o.qinc(), 0.02},
        {"deltap", o.deltap(), 1000.0},
        {"Tlow", o.Tlow(), 195.5},
        {"Thigh", o.Thigh(), 700.0},
        {"Tbeg", o.Tbeg(), 220.75},
        {"Tend", o.Tend(), 459.26},
        {"Tinc", o.Tinc(), 0.35},
        {"dpc", o.dpc(), 0.0},
    };
    // EXPECT_EQ compares doubles exactly, so each literal must be the very double that the object
    // returns. A constant that passed through float would fail: 405.4 would come back as about
    // 405.399994.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
    EXPECT_EQ(o.getRefComNum(), 1);
}

TEST_F(Identification, Strings) {
    RefrigerantInterface& o = *object_;
    EXPECT_STREQ(o.getName(), "R717");
    EXPECT_STREQ(o.getVersionInfo(), "2.1.15.949");
    EXPECT_STREQ(o.getUnitInfo(), "SI");
    EXPECT_STREQ(o.getFldFileInfo(), "Lorn_20210102");
    // The pointers are the traits' constant strings, not copies.
    EXPECT_EQ(o.getName(), R717::description);
    EXPECT_EQ(o.getFldFileInfo(), R717::FluidFile_Version);
}

TEST_F(Identification, CompositionFillsOnlyItsEntries) {
    const char* marker = "untouched";
    // The first entry starts as null, so a call that writes nothing fails the string check. The
    // other two hold the address of marker and are compared as pointers, which exposes a write
    // even of equal text.
    const char* names[3] = {nullptr, marker, marker};
    object_->getRefComposition(names);
    EXPECT_STREQ(names[0], "ammonia");
    EXPECT_EQ(names[1], marker);
    EXPECT_EQ(names[2], marker);
}

// Every field but the two reserved ones is filled; the reserved ones and the
// bytes after each string keep what the caller put there.
TEST_F(Identification, VersionRecord) {
    versionControl v;
    // With no zero byte left by chance, a terminator found by EXPECT_STREQ must have been written
    // by getVersion.
    std::memset(&v, '#', sizeof v);
    object_->getVersion(&v);
    struct Case {
        const char* field;
        const char* expected;
    };
    const Case cases[] = {
        {v.Refprop_Version, "Refprop.9.1"},
        {v.FluidFile_Version, "Lorn_20210102"},
        {v.CompilerTool_Version, "VS2010"},
        {v.Compiler_Configuration, "release"},
        {v.Unit_Version, "SI"},
        {v.PT_Range, "P(kPa): 47.52-11000; T(K): 220.75-459.26"},
        {v.File_Version, "2.1.15.949"},
        {v.Precision_Version, "SinglePrecision"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.field, c.expected);
        // The count includes the terminator: "SI" gives n = 3, so bytes 0 to 2 belong to the
        // string and the check for '#' starts at byte 3.
        const size_t n = std::strlen(c.expected) + 1;
        for (size_t i = n; i < VERSION_FIELD_LENGTH; ++i) ASSERT_EQ(c.field[i], '#') << c.expected;
    }
    for (const char* reserved : {v.Reserved_1, v.Reserved_2})
        for (int i = 0; i < VERSION_FIELD_LENGTH; ++i) ASSERT_EQ(reserved[i], '#');
}

}  // namespace
