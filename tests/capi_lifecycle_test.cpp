// The global refrigerant instance of the plain C interface, the functions'
// behaviour without it, and the identification strings copied into caller
// buffers.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <r717/r717.h>
#include <r717/r717.hpp>

#include "capi_spy.hpp"

namespace {

using RefrigerantProperties::RefrigerantInterface;
using RefrigerantProperties::versionControl;
using r717_test::bits;
using r717_test::Spy;

constexpr char kFill = '#';
constexpr std::size_t kBuffer = 256;

using Buffer = std::array<char, kBuffer>;

Buffer filled() {
    Buffer b;
    b.fill(kFill);
    return b;
}

// Bytes after the terminator of the string at `from` are still the fill.
bool untouchedAfterString(const Buffer& b, std::size_t from = 0) {
    const std::size_t end = from + std::strlen(b.data() + from) + 1;
    for (std::size_t i = end; i < b.size(); ++i)
        if (b[i] != kFill) return false;
    return true;
}

class CapiLifecycle : public ::testing::Test {
protected:
    void SetUp() override { ReleaseDll(); }
    void TearDown() override { ReleaseDll(); }
};

TEST_F(CapiLifecycle, NothingHappensWithoutAnInstance) {
    ASSERT_EQ(pgRefrigerant, nullptr);
    const double p = 1.0e6, x = 0.5;
    EXPECT_EQ(bits(T_px(&p, &x)), 0u);
    EXPECT_EQ(getRefComNum(), 0);
    Buffer name = filled();
    getName(name.data());
    EXPECT_EQ(name, filled());
    int err = 77;
    double out[15];
    std::fill(std::begin(out), std::end(out), 5.0);
    computeSatValues_px(&p, &x, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6],
                        &out[7], &out[8], &out[9], &out[10], &out[11], &out[12], &out[13],
                        &out[14], &err);
    EXPECT_EQ(err, 77);
    for (double v : out) EXPECT_EQ(v, 5.0);
    EXPECT_EQ(bits(x_ph(&p, &x)), 0u);
    const double dp = 1000.0, dx = 0.01;
    EXPECT_EQ(bits(dT_px(&p, &x, &dp, &dx)), 0u);
}

TEST_F(CapiLifecycle, InitialAndReleaseInAnyOrder) {
    ReleaseDll();  // before any InitialDll
    EXPECT_EQ(pgRefrigerant, nullptr);
    InitialDll();
    RefrigerantInterface* first = pgRefrigerant;
    ASSERT_NE(first, nullptr);
    // A second InitialDll keeps the instance (callers may hold it) and does
    // not allocate another one behind it.
    InitialDll();
    EXPECT_EQ(pgRefrigerant, first);
    ReleaseDll();
    EXPECT_EQ(pgRefrigerant, nullptr);
    ReleaseDll();
    EXPECT_EQ(pgRefrigerant, nullptr);
    const double p = 1.0e6, x = 0.5;
    EXPECT_EQ(bits(T_px(&p, &x)), 0u);
}

// The two global instances, the refrigerant and the unit conversions, seen
// through the same steps.
struct Globals {
    const char* name;
    void (*initial)();
    void (*release)();
    void* (*current)();
    void (*store)(void*);
    void* (*create)();
    void (*destroy)(void*);
    bool (*answers)();  // a plain function gives the instance's result
};

const Globals kGlobals[] = {
    {"refrigerant", &InitialDll, &ReleaseDll, [] { return static_cast<void*>(pgRefrigerant); },
     [](void* p) { pgRefrigerant = static_cast<RefrigerantInterface*>(p); },
     [] { return static_cast<void*>(createRefrigerant()); },
     [](void* p) { deleteRefrigerant(static_cast<RefrigerantInterface*>(p)); },
     [] {
         const double p = 1.0e6, x = 1.2;
         RefrigerantInterface* r = createRefrigerant();
         const bool same = bits(T_px(&p, &x)) == bits(r->T_px(p, x));
         deleteRefrigerant(r);
         return same && T_px(&p, &x) != 0.0;
     }},
    {"units", &InitialDll2, &ReleaseDll2, [] { return static_cast<void*>(unitRefrigerant); },
     [](void* p) { unitRefrigerant = static_cast<kvo::unitInterface*>(p); },
     [] { return static_cast<void*>(createUnit()); },
     [](void* p) { deleteUnit(static_cast<kvo::unitInterface*>(p)); },
     [] {
         const double c = 100.0;
         return C_to_F(&c) == 212.0;
     }},
};

enum class Step { initial, release, deleteGlobal, storeOwn };
// What the global holds after the steps: nothing, the instance of the first
// InitialDll, or the caller's own object.
enum class Holds { nothing, first, own };

struct LifeCase {
    std::vector<Step> steps;
    Holds holds;
};

// InitialDll publishes one static instance: a repeated or later call gives
// the same pointer, deleting it is ignored, and no step allocates or frees
// it. An object the caller stored from the factory is kept by InitialDll and
// freed by ReleaseDll (the leak checker sees the other case).
const LifeCase kLifeCases[] = {
    {{Step::initial}, Holds::first},
    {{Step::initial, Step::initial}, Holds::first},
    {{Step::initial, Step::release, Step::initial}, Holds::first},
    {{Step::initial, Step::release, Step::release}, Holds::nothing},
    {{Step::release}, Holds::nothing},
    {{Step::initial, Step::deleteGlobal}, Holds::first},
    {{Step::initial, Step::deleteGlobal, Step::release, Step::initial}, Holds::first},
    {{Step::storeOwn, Step::initial}, Holds::own},
    {{Step::storeOwn, Step::release}, Holds::nothing},
};

TEST_F(CapiLifecycle, GlobalInstancesThroughAnySequence) {
    for (const Globals& g : kGlobals) {
        g.release();
        g.initial();
        void* first = g.current();
        g.release();
        ASSERT_NE(first, nullptr) << g.name;
        for (std::size_t n = 0; n < std::size(kLifeCases); ++n) {
            SCOPED_TRACE(std::string(g.name) + ", case " + std::to_string(n + 1));
            void* own = nullptr;
            for (const Step step : kLifeCases[n].steps) {
                switch (step) {
                    case Step::initial: g.initial(); break;
                    case Step::release: g.release(); break;
                    case Step::deleteGlobal: g.destroy(g.current()); break;
                    case Step::storeOwn: g.store(own = g.create()); break;
                }
            }
            const Holds holds = kLifeCases[n].holds;
            void* expected = holds == Holds::first ? first : holds == Holds::own ? own : nullptr;
            EXPECT_EQ(g.current(), expected);
            if (holds != Holds::nothing) {
                EXPECT_TRUE(g.answers());
            }
            g.release();
        }
    }
}

TEST_F(CapiLifecycle, ValuesFollowTheInstanceThroughItsLife) {
    RefrigerantInterface* object = createRefrigerant();
    const double p = 1.4e6, x = 1.2;
    InitialDll();
    EXPECT_EQ(bits(T_px(&p, &x)), bits(object->T_px(p, x)));
    EXPECT_EQ(bits(dmudp_px(&p, &x)), bits(object->dmudp_px(p, x)));
    EXPECT_EQ(bits(dCpCvdx_px(&p, &x)), bits(object->dCpCvdx_px(p, x)));
    // The glide reads only the pressure: its second pointer may be null.
    EXPECT_EQ(bits(dTglide_p(&p, nullptr)), bits(object->dTglide_p(p)));
    ReleaseDll();
    EXPECT_EQ(bits(T_px(&p, &x)), 0u);
    deleteRefrigerant(object);
}

// The identification functions against the instance's own strings: each
// copies its string with the terminator and writes nothing beyond.
TEST_F(CapiLifecycle, IdentificationStringsOfTheInstance) {
    InitialDll();
    RefrigerantInterface* r = pgRefrigerant;
    struct Case {
        const char* name;
        void (*c)(char*);
        const char* (RefrigerantInterface::*op)() const;
    };
    const Case cases[] = {
        {"getName", &getName, &RefrigerantInterface::getName},
        {"getVersionInfo", &getVersionInfo, &RefrigerantInterface::getVersionInfo},
        {"getUnitInfo", &getUnitInfo, &RefrigerantInterface::getUnitInfo},
        {"getFldFileInfo", &getFldFileInfo, &RefrigerantInterface::getFldFileInfo},
    };
    for (const Case& c : cases) {
        Buffer b = filled();
        c.c(b.data());
        EXPECT_STREQ(b.data(), (r->*c.op)()) << c.name;
        EXPECT_TRUE(untouchedAfterString(b)) << c.name;
        EXPECT_LE(std::strlen(b.data()) + 1, 14u) << c.name << " needs more than 14 bytes";
    }
}

void callGetVersion(std::array<Buffer, 7>& b) {
    getVersion(b[0].data(), b[1].data(), b[2].data(), b[3].data(), b[4].data(), b[5].data(),
               b[6].data());
}

TEST_F(CapiLifecycle, VersionFieldsOfTheInstance) {
    InitialDll();
    versionControl record{};
    pgRefrigerant->getVersion(&record);
    const char* fields[7] = {record.Refprop_Version, record.FluidFile_Version, "", "",
                             record.CompilerTool_Version, record.Compiler_Configuration,
                             record.Unit_Version};
    std::array<Buffer, 7> b;
    for (Buffer& x : b) x = filled();
    callGetVersion(b);
    for (int i = 0; i < 7; ++i) {
        EXPECT_STREQ(b[i].data(), fields[i]) << "field " << i + 1;
        EXPECT_TRUE(untouchedAfterString(b[i])) << "field " << i + 1;
    }
}

TEST_F(CapiLifecycle, CompositionOfTheInstance) {
    InitialDll();
    const char* names[RefrigerantProperties::MAX_COMPONENTS] = {};
    pgRefrigerant->getRefComposition(names);
    const int n = pgRefrigerant->getRefComNum();
    Buffer b = filled();
    getRefComposition(b.data());
    if (n == 0) {
        EXPECT_EQ(b, filled());
    } else {
        EXPECT_STREQ(b.data(), names[0]);
        EXPECT_TRUE(untouchedAfterString(b)) << "wrote past the first name";
    }
}

// With a stand-in instance the string functions show their layout whatever
// the real identification operations return at the time.
class CapiStrings : public ::testing::Test {
protected:
    void SetUp() override {
        ReleaseDll();
        pgRefrigerant = &spy_;
    }
    void TearDown() override { pgRefrigerant = nullptr; }

private:
    Spy spy_;
};

TEST_F(CapiStrings, VersionCopiesSevenFieldsAndLeavesTheReservedOnesEmpty) {
    std::array<Buffer, 7> b;
    for (Buffer& x : b) x = filled();
    callGetVersion(b);
    const char* expected[7] = {"spy database", "spy fluid file", "", "", "spy compiler",
                               "spy configuration", "spy units"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_STREQ(b[i].data(), expected[i]) << "field " << i + 1;
        EXPECT_TRUE(untouchedAfterString(b[i])) << "field " << i + 1;
    }
}

TEST_F(CapiStrings, CompositionPlacesNameIAtOffsetHundredTimesI) {
    Buffer b = filled();
    getRefComposition(b.data());
    EXPECT_STREQ(b.data(), "first component");
    EXPECT_STREQ(b.data() + 100, "second");
    for (std::size_t i = std::strlen("first component") + 1; i < 100; ++i)
        EXPECT_EQ(b[i], kFill) << i;
    EXPECT_TRUE(untouchedAfterString(b, 100));
}

TEST_F(CapiStrings, IdentificationCopiesTheOperationsString) {
    Buffer b = filled();
    getFldFileInfo(b.data());
    EXPECT_STREQ(b.data(), "spy getFldFileInfo");
    EXPECT_TRUE(untouchedAfterString(b));
}

// The list places that a record function never touches may be null.
TEST_F(CapiStrings, UnusedPlacesMayBeNull) {
    const double p = 1.0e6, x = 0.5;
    double out[9];
    int err = 0;
    computeSatTransportValues_px(&p, &x, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6],
                                 &out[7], &out[8], &err);
    EXPECT_NE(err, 0);
    EXPECT_EQ(bits(dTglide_p(&p, nullptr)), bits(Spy().dTglide_p(p)));
}

}  // namespace
