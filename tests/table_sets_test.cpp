// The table sets: the default set's descriptor is the public traits class,
// every set's descriptor describes the tables built in, and choosing a set
// through C++ or C gives, bit for bit, what an object of that set's traits
// gives; a set that cannot be used is refused with a reason.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <r717/batch.hpp>
#include <r717/r717.h>
#include <r717/r717.hpp>

#include "fluid/table_layout.hpp"
#include "fluid/table_sets.hpp"
#include "fluid/traits_members.hpp"
#include "properties/refrigerant.hpp"
#include "tr1993/table_set.hpp"

namespace {

using namespace RefrigerantProperties;
namespace b = RefrigerantProperties::batch;

// The member lists in R717_TRAITS_STRINGS, _INTS and _DOUBLES apply the given macro to each name,
// so a constant added to a list is compared here without a change to this test. The failure text
// shows the member's name.
TEST(TableSets, DefaultTraitsAreTheDefaultSetsDescriptor) {
    using D = table_sets::Tr1993Descriptor;
// Strings are compared by their characters, since equal texts in the two classes may sit at
// different addresses.
#define R717_SAME_STRING(name) EXPECT_STREQ(R717::name, D::name) << #name;
#define R717_SAME_VALUE(name) EXPECT_EQ(R717::name, D::name) << #name;
    R717_TRAITS_STRINGS(R717_SAME_STRING)
    R717_TRAITS_INTS(R717_SAME_VALUE)
    R717_TRAITS_DOUBLES(R717_SAME_VALUE)
#undef R717_SAME_STRING
#undef R717_SAME_VALUE
    EXPECT_STREQ(R717::REF_COMPOSITION[0], D::REF_COMPOSITION[0]);
}

// What a descriptor says of its own tables, checked on the tables linked in:
// the fixed enthalpies and Ts of the rows from PSEUDO up, the ERR landmarks.
template <class Set, class D>
void expectDescribes(const D&) {
    using namespace RefrigerantProperties::genIndex;
    // These column numbers belong to the grid itself and serve both sets, so a change to the
    // columns of GEN has to be repeated here.
    constexpr int liquid = 136, vapour = 186;  // x = 0 and x = 1
    for (int i = Set::N_SUB_LOW; i < Set::NPGEN; ++i) {
        // The descriptor's value is rounded to float before the exact comparison. Without the cast
        // the table entry would be widened instead, and a value such as 0.1 would differ from its
        // own float.
        EXPECT_EQ(Set::GEN[i][liquid][h], static_cast<float>(D::HLPSEUDO)) << D::id << " row " << i;
        EXPECT_EQ(Set::GEN[i][vapour][h], static_cast<float>(D::HVPSEUDO)) << D::id << " row " << i;
        EXPECT_EQ(Set::GEN[i][liquid][Ts], static_cast<float>(D::TSPSEUDO)) << D::id << " row " << i;
    }
    const auto& err = Set::ERR;
    EXPECT_EQ(err[0][errIndex::xmin], D::ERR_XMIN_FIRST) << D::id;
    EXPECT_EQ(err[0][errIndex::xmax], D::ERR_XMAX_FIRST) << D::id;
    EXPECT_EQ(err[Set::NPSAT - 1][errIndex::xmin], D::ERR_XMIN_LAST) << D::id;
    EXPECT_EQ(err[Set::NPSAT - 1][errIndex::xmax], D::ERR_XMAX_LAST) << D::id;
    // Together with the next check this pins the row where xmax reaches XUGEN: the row before is
    // still below it, the row itself equals it. The row before is read, so ERR_ROW_XMAX_NORMAL
    // must be at least 1.
    EXPECT_LT(err[D::ERR_ROW_XMAX_NORMAL - 1][errIndex::xmax], static_cast<float>(Set::XUGEN)) << D::id;
    EXPECT_EQ(err[D::ERR_ROW_XMAX_NORMAL][errIndex::xmax], static_cast<float>(Set::XUGEN)) << D::id;
    EXPECT_EQ(err[D::ERR_ROW_XMAX_EXTENDED][errIndex::xmax], static_cast<float>(Set::XUGEN_EXTEND))
        << D::id;
    EXPECT_EQ(err[D::ERR_ROW_XMIN_LOWEST][errIndex::xmin], static_cast<float>(Set::XLGEN)) << D::id;
}

TEST(TableSets, EachDescriptorDescribesTheTablesBuiltIn) {
    // The descriptor is passed as an object only so that its type is deduced; the traits class
    // can't be deduced and is named.
    expectDescribes<R717>(table_sets::Tr1993Descriptor{});
#if R717_WITH_GAO2023
    expectDescribes<R717Gao2023>(table_sets::Gao2023Descriptor{});
#endif
}

#if R717_WITH_GAO2023
// The second set keeps the grid (rows, columns, extension columns) and has
// its own model constants and names.
TEST(TableSets, SecondSetKeepsTheGridWithItsOwnModelConstants) {
    using G = R717Gao2023;
    // Equal sizes come first because the loops below index both sets with the row and column
    // counts of R717.
    EXPECT_EQ(sizeof G::GEN, sizeof R717::GEN);
    EXPECT_EQ(sizeof G::SAT, sizeof R717::SAT);
    EXPECT_EQ(sizeof G::ERR, sizeof R717::ERR);
    // p is compared down the first column and x along the first row. ASSERT stops at the first
    // mismatch, where EXPECT would report each later row too.
    for (int i = 0; i < R717::NPGEN; ++i) ASSERT_EQ(G::GEN[i][0][genIndex::p], R717::GEN[i][0][genIndex::p]);
    for (int j = 0; j < R717::NXGEN; ++j) ASSERT_EQ(G::GEN[0][j][genIndex::x], R717::GEN[0][j][genIndex::x]);
    EXPECT_EQ(G::TC, 405.56);
    EXPECT_EQ(G::M, 0.01703052);
    // The two sets must differ here, which shows that the second one is not the default set under
    // another name.
    EXPECT_NE(G::HLPSEUDO, R717::HLPSEUDO);
    EXPECT_STREQ(G::FluidFile_Version, "Gao2023_Monogenidou2018");
    EXPECT_STREQ(G::description, R717::description);
}
#endif

// ---- Selection ----

struct State {
    double p, x;
};
// The list spans p from 1e5 to 1.09e7 and x from -1.2 to 3.5. The temperatures in
// RecordBatchesBySetAreTheSetsOwnSingleCalls are indexed by the same count, so a state added here
// needs one there.
constexpr State kStates[] = {{1e5, -0.5}, {5e5, 0.3},  {2e6, 1.4},  {6e6, 0.0},
                             {9e6, 1.0},  {1.05e7, 0.5}, {3e5, 3.5}, {10.9e6, -1.2}};

// Everything an object gives at the states, in the current mode: the
// general and saturation records at (p, x), a value, and the (p, h) record
// of each state's enthalpy.
std::vector<unsigned char> footprint(RefrigerantInterface& r) {
    // Values are kept as raw bytes, so comparing two footprints is a comparison of bits: a NaN
    // equals the same NaN, while 0.0 and -0.0 differ, the reverse of what == on doubles gives.
    std::vector<unsigned char> bytes;
    const auto add = [&](const auto& v) {
        const auto* c = reinterpret_cast<const unsigned char*>(&v);
        bytes.insert(bytes.end(), c, c + sizeof v);
    };
    for (const State& s : kStates) {
        GenRefProperties g{};
        SatRefProperties sat{};
        GenRefPropertiesAll ph{};
        int e1 = 0, e2 = 0, e3 = 0;
        r.computeGenValues_px(s.p, s.x, &g, e1);
        r.computeSatValues_px(s.p, s.x, &sat, e2);
        // Takes the enthalpy the (p, x) call above has just written, so this call has to come
        // after it.
        r.computeGenValues_ph(s.p, g.h, &ph, e3);
        // The error codes go in as well, so two objects that give the same numbers but report
        // different codes don't match.
        add(g), add(sat), add(ph), add(e1), add(e2), add(e3), add(r.c_px(s.p, s.x));
    }
    add(r.Tc()), add(r.MolarMass()), add(r.pchlPseudo());
    return bytes;
}

// Both modes, restored afterwards.
std::vector<unsigned char> footprintInBothModes(RefrigerantInterface& r) {
    // One object serves both modes because the switch is global and read by the calls. The
    // bilinear bytes come first, then the bicubic ones, and the caller's mode is restored at the
    // end.
    const bool saved = Use_bilinear;
    std::vector<unsigned char> bytes;
    for (bool mode : {true, false}) {
        Use_bilinear = mode;
        const std::vector<unsigned char> f = footprint(r);
        bytes.insert(bytes.end(), f.begin(), f.end());
    }
    Use_bilinear = saved;
    return bytes;
}

template <class Fluid>
std::vector<unsigned char> footprintOfTraits() {
    // Built directly from the traits class, without createRefrigerant, so that it can act as the
    // independent reference for objects chosen by set.
    Refrigerant<Fluid> direct;
    return footprintInBothModes(direct);
}

// Pairs a set chosen at run time with the function instantiated for its traits class, so that one
// loop can cover sets whose types differ.
struct Selected {
    TableSet set;
    std::vector<unsigned char> (*direct)();
};

std::vector<Selected> selectableSets() {
    std::vector<Selected> v{{TableSet::TillnerRoth1993, &footprintOfTraits<R717>}};
#if R717_WITH_GAO2023
    v.push_back({TableSet::Gao2023, &footprintOfTraits<R717Gao2023>});
#endif
    return v;
}

TEST(TableSetSelection, CppObjectsAreTheSetsOwnBitForBit) {
    for (const Selected& s : selectableSets()) {
        // The caller owns the object and frees it with destroyRefrigerant at the end of the pass.
        RefrigerantInterface* r = createRefrigerant(s.set);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(footprintInBothModes(*r), s.direct()) << tableSetName(s.set);
        TableSet found{};
        EXPECT_TRUE(tableSetOf(r, &found));
        EXPECT_EQ(found, s.set);
        destroyRefrigerant(r);
    }
}

TEST(TableSetSelection, DefaultIsTheFirstSetEverywhere) {
    RefrigerantInterface* plain = createRefrigerant();
    EXPECT_EQ(footprintInBothModes(*plain), footprintOfTraits<R717>());
    destroyRefrigerant(plain);
    // InitialDll keeps an object that is already in pgRefrigerant, so this check counts on the
    // earlier tests having released theirs; the ReleaseDll below does the same for the tests that
    // follow.
    InitialDll();
    TableSet found{};
    ASSERT_TRUE(tableSetOf(pgRefrigerant, &found));
    EXPECT_EQ(found, TableSet::TillnerRoth1993);
    ReleaseDll();
}

#if R717_WITH_GAO2023
// If both sets read the same tables, the bit-for-bit comparisons of the other tests would still
// pass; this one would not.
TEST(TableSetSelection, SetsDifferWhereTheirModelsDo) {
    EXPECT_NE(footprintOfTraits<R717>(), footprintOfTraits<R717Gao2023>());
}

// An object of r717_create stored in pgRefrigerant serves the plain
// functions, and ReleaseDll frees it.
TEST(TableSetSelection, PublishedObjectServesThePlainFunctions) {
    // Empties pgRefrigerant first, so that the assignment below doesn't overwrite the only pointer
    // to an object.
    ReleaseDll();
    r717_refrigerant* r = r717_create(R717_GAO2023);
    ASSERT_NE(r, nullptr);
    // From here the object belongs to pgRefrigerant and ReleaseDll frees it; a call of
    // r717_destroy on r as well would free it twice.
    pgRefrigerant = r;
    InitialDll();  // keeps it
    EXPECT_EQ(pgRefrigerant, r);
    const double p = 2e6, x = 1.5;
    Refrigerant<R717Gao2023> direct;
    EXPECT_EQ(T_px(&p, &x), direct.T_px(p, x));
    // A record through the C function: its fields in order, as the object's.
    double f[12];
    int err = 0;
    // Twelve outputs of the same type would compile in any order, so entries 0, 2 and 7 are
    // checked against the named fields T, h and lambda.
    computeGenValues_px(&p, &x, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8],
                        &f[9], &f[10], &f[11], &err);
    GenRefProperties g{};
    int own = 0;
    direct.computeGenValues_px(p, x, &g, own);
    EXPECT_EQ(f[0], g.T);
    EXPECT_EQ(f[2], g.h);
    EXPECT_EQ(f[7], g.lambda);
    EXPECT_EQ(err, own);
    EXPECT_EQ(r717_table_set_of(pgRefrigerant), R717_GAO2023);
    ReleaseDll();
    EXPECT_EQ(pgRefrigerant, nullptr);
}
#endif

// The batches of every set: by set, by object and in C++, all equal to the
// loop of the set's own records.
TEST(TableSetSelection, BatchesBySetAndByObjectAreTheSetsOwnBitForBit) {
    constexpr std::size_t n = std::size(kStates);
    std::vector<double> p, x;
    for (const State& s : kStates) p.push_back(s.p), x.push_back(s.x);
    for (const Selected& s : selectableSets()) {
        const int set = static_cast<int>(s.set);
        r717_refrigerant* r = r717_create(set);
        ASSERT_NE(r, nullptr);
        for (int mode : {R717_BILINEAR, R717_BICUBIC}) {
            for (int pair : {int(R717_PAIR_PX), int(R717_PAIR_PH)}) {
                // For the (p, x) pair these copies are used as they are; for (p, h) only the
                // second input is replaced.
                std::vector<double> a = p, bb = x;
                if (pair == R717_PAIR_PH) {  // the enthalpies of the states
                    // The enthalpies are computed with the same set and mode as the batches under
                    // test, so each (p, h) input lies on that set's own surface.
                    std::vector<r717_gen_record> at(n);
                    std::vector<int> c(n);
                    ASSERT_EQ(r717_gen_values_in(set, R717_PAIR_PX, n, p.data(), x.data(), at.data(), c.data(), mode), 0);
                    for (std::size_t i = 0; i < n; ++i) bb[i] = at[i].h;
                }
                std::vector<r717_gen_record> in(n), of(n), own(n);
                std::vector<r717_sat_record> satIn(n), satOf(n);
                std::vector<int> c1(n), c2(n), c3(n), c4(n), c5(n);
                ASSERT_EQ(r717_gen_values_in(set, pair, n, a.data(), bb.data(), in.data(), c1.data(), mode), 0);
                ASSERT_EQ(r717_gen_values_of(r, pair, n, a.data(), bb.data(), of.data(), c2.data(), mode), 0);
                ASSERT_EQ(r717_sat_values_in(set, pair, n, a.data(), bb.data(), satIn.data(), c4.data(), mode), 0);
                ASSERT_EQ(r717_sat_values_of(r, pair, n, a.data(), bb.data(), satOf.data(), c5.data(), mode), 0);
                // The casts rely on r717_gen_record and GenRefPropertiesAll sharing one layout,
                // and on the C and C++ pairs having the same numbers.
                b::genValuesIn(s.set, static_cast<b::Pair>(pair), n, a.data(), bb.data(),
                               reinterpret_cast<GenRefPropertiesAll*>(own.data()), c3.data(),
                               mode == R717_BILINEAR ? b::Interpolation::bilinear : b::Interpolation::bicubic);
                const std::size_t genBytes = n * sizeof(r717_gen_record);
                EXPECT_EQ(std::memcmp(in.data(), of.data(), genBytes), 0) << set << " " << pair;
                EXPECT_EQ(std::memcmp(in.data(), own.data(), genBytes), 0) << set << " " << pair;
                EXPECT_EQ(std::memcmp(satIn.data(), satOf.data(), n * sizeof(r717_sat_record)), 0);
                EXPECT_EQ(c1, c2);
                EXPECT_EQ(c1, c3);
                // The single calls of the set's object in the same mode.
                const bool saved = Use_bilinear;
                // The batches get their mode as an argument, while the single calls read the
                // global switch, so it is set only around this loop.
                Use_bilinear = mode == R717_BILINEAR;
                for (std::size_t i = 0; i < n; ++i) {
                    GenRefPropertiesAll single{};
                    int err = 0;
                    if (pair == R717_PAIR_PH) {
                        r->computeGenValues_ph(a[i], bb[i], &single, err);
                        EXPECT_EQ(std::memcmp(&single, &in[i], sizeof single), 0) << set << " state " << i;
                    } else {
                        GenRefProperties g{};
                        r->computeGenValues_px(a[i], bb[i], &g, err);
                        // The single (p, x) call fills the smaller GenRefProperties, which has to
                        // match the batch record byte for byte from its member T onwards. The
                        // comparison starts there and runs for the size of the smaller struct.
                        EXPECT_EQ(std::memcmp(&g, &in[i].T, sizeof g), 0) << set << " state " << i;
                    }
                    EXPECT_EQ(err, c1[i]);
                }
                Use_bilinear = saved;
                if (set == R717_TR1993) {  // the plain batch is the default set's
                    std::vector<r717_gen_record> plain(n);
                    std::vector<int> c0(n);
                    ASSERT_EQ(r717_gen_values(pair, n, a.data(), bb.data(), plain.data(), c0.data(), mode), 0);
                    EXPECT_EQ(std::memcmp(plain.data(), in.data(), genBytes), 0);
                }
            }
        }
        r717_destroy(r);
    }
}

// The derivative, pipe, slope and saturation batches of every set: each
// state equal to the single call of the set's own object in the same mode,
// and the default set's equal to the batches without a set.
TEST(TableSetSelection, RecordBatchesBySetAreTheSetsOwnSingleCalls) {
    constexpr std::size_t n = std::size(kStates);
    std::vector<double> p, x;
    for (const State& s : kStates) p.push_back(s.p), x.push_back(s.x);
    // One temperature per state. The first, 150, and the seventh, 600, lie off the saturation line
    // and are expected to give -305 and 304 below, so reordering the list means changing those
    // indices too.
    const std::vector<double> T = {150.0, 230.0, 300.0, 380.0, 399.0, 401.0, 600.0, 260.0};
    for (const Selected& s : selectableSets()) {
        const int set = static_cast<int>(s.set);
        RefrigerantInterface* r = createRefrigerant(s.set);
        for (int mode : {R717_BILINEAR, R717_BICUBIC}) {
            std::vector<r717_px_record> dp(n);
            std::vector<r717_pipe_ph_record> ph(n);
            std::vector<r717_ph_slope_record> slopes(n);
            std::vector<r717_saturation_record> sat(n);
            std::vector<double> v(n);
            std::vector<int> c1(n), c2(n), c3(n);
            // A return of 0 means the batch was run, not that each state succeeded: the
            // temperature batch below also returns 0 while some of its states carry range codes.
            ASSERT_EQ(r717_px_records_in(set, R717_ALONG_P, n, p.data(), x.data(), dp.data(), c1.data(), mode), 0);
            ASSERT_EQ(r717_pipe_ph_records_in(set, n, p.data(), x.data(), ph.data(), c2.data(), mode), 0);
            ASSERT_EQ(r717_ph_slopes_in(set, n, p.data(), x.data(), slopes.data(), mode), 0);
            ASSERT_EQ(r717_px_volumes_in(set, n, p.data(), x.data(), v.data(), mode), 0);
            ASSERT_EQ(r717_saturation_at_T_in(set, n, T.data(), sat.data(), c3.data(), mode), 0);
            const bool saved = Use_bilinear;
            Use_bilinear = mode == R717_BILINEAR;
            for (std::size_t i = 0; i < n; ++i) {
                GenRefProperties g{};
                GenRefPropertiesPipeph pipe{};
                int e1 = 0, e2 = 0;
                r->computeGenDpValues_px(p[i], x[i], &g, e1);
                r->computeGenValuesPipePH_px(p[i], x[i], &pipe, e2);
                EXPECT_EQ(std::memcmp(&g, &dp[i], sizeof g), 0) << set << " state " << i;
                EXPECT_EQ(std::memcmp(&pipe, &ph[i], sizeof pipe), 0) << set << " state " << i;
                EXPECT_EQ(e1, c1[i]);
                EXPECT_EQ(e2, c2[i]);
                // (p, x) read as (p, h): the slopes take any two numbers.
                EXPECT_EQ(r->drhodp_ph(p[i], x[i]), slopes[i].drhodp) << set << " state " << i;
                EXPECT_EQ(r->v_px(p[i], x[i]), v[i]) << set << " state " << i;
                // Without a saturation pressure there is nothing to evaluate, so temperatures off
                // the line are left to the code checks after the loop.
                if (c3[i] != 0) continue;
                SatRefProperties single{};
                int e3 = 0;
                // Evaluated at the pressure the batch itself found, so the properties in a record
                // must belong to the pressure stored beside them. They are compared from vsl
                // onwards, past the members the single call doesn't return.
                r->computeSatValues_px(sat[i].p, 0.0, &single, e3);
                EXPECT_EQ(std::memcmp(&single, &sat[i].vsl, sizeof single), 0) << set << " T " << T[i];
            }
            Use_bilinear = saved;
            // Off the set's own saturation line: range codes.
            EXPECT_EQ(c3[0], -305);
            EXPECT_EQ(c3[6], 304);
            if (set == R717_TR1993) {
                std::vector<r717_px_record> plain(n);
                std::vector<r717_saturation_record> plainSat(n);
                std::vector<int> c0(n), c4(n);
                ASSERT_EQ(r717_px_records(R717_ALONG_P, n, p.data(), x.data(), plain.data(), c0.data(), mode), 0);
                ASSERT_EQ(r717_saturation_at_T(n, T.data(), plainSat.data(), c4.data(), mode), 0);
                EXPECT_EQ(std::memcmp(plain.data(), dp.data(), n * sizeof(r717_px_record)), 0);
                EXPECT_EQ(std::memcmp(plainSat.data(), sat.data(), n * sizeof(r717_saturation_record)), 0);
                EXPECT_EQ(c0, c1);
                EXPECT_EQ(c4, c3);
            }
        }
        destroyRefrigerant(r);
    }
}

// ---- Refusals ----

TEST(TableSetRefusals, UnknownSetsAreRefusedWithAReason) {
    double a = 1e6, bb = 0.5;
    r717_gen_record rec{};
    int code = 0;
    // With the second set built in this is 2, which merely repeats an entry of the list below;
    // otherwise it is R717_GAO2023, a known set whose tables are absent and which has to be
    // refused just like an unknown one.
    const int unbuilt = R717_WITH_GAO2023 ? 2 : R717_GAO2023;
    for (int set : {-1, 2, 99, unbuilt}) {
        EXPECT_EQ(r717_create(set), nullptr) << set;
        EXPECT_STRNE(r717_last_error(), "") << set;
        // The C functions report a refused set by returning -1 and leaving a text in
        // r717_last_error(); the C++ functions further down throw std::invalid_argument for the
        // same sets.
        EXPECT_EQ(r717_gen_values_in(set, R717_PAIR_PX, 1, &a, &bb, &rec, &code, R717_BILINEAR), -1);
        EXPECT_NE(std::string(r717_last_error()).find("table set"), std::string::npos) << set;
        r717_saturation_record satRec{};
        double v = 0.0;
        // Here a stands in as a temperature. Its size doesn't matter, because a state out of range
        // only gets a code, while -1 means the whole call was refused.
        EXPECT_EQ(r717_saturation_at_T_in(set, 1, &a, &satRec, &code, R717_BILINEAR), -1);
        EXPECT_EQ(r717_px_volumes_in(set, 1, &a, &bb, &v, R717_BILINEAR), -1);
        EXPECT_NE(std::string(r717_last_error()).find("table set"), std::string::npos) << set;
        EXPECT_THROW(b::saturationAtTIn(static_cast<TableSet>(set), 1, &a,
                                        reinterpret_cast<b::SaturationRecord*>(&satRec), &code,
                                        b::Interpolation::bilinear),
                     std::invalid_argument);
        EXPECT_THROW(createRefrigerant(static_cast<TableSet>(set)), std::invalid_argument) << set;
        EXPECT_THROW(b::genValuesIn(static_cast<TableSet>(set), b::Pair::px, 1, &a, &bb,
                                    reinterpret_cast<GenRefPropertiesAll*>(&rec), &code,
                                    b::Interpolation::bilinear),
                     std::invalid_argument);
    }
    EXPECT_EQ(r717_gen_values_of(nullptr, R717_PAIR_PX, 1, &a, &bb, &rec, &code, R717_BILINEAR), -1);
    EXPECT_NE(std::string(r717_last_error()).find("not a refrigerant object"), std::string::npos);
    EXPECT_EQ(r717_table_set_of(nullptr), -1);
    r717_refrigerant* r = r717_create(R717_TR1993);
    // The object is valid this time, so the refusal can only come from the pair.
    EXPECT_EQ(r717_gen_values_of(r, R717_PAIR_COUNT, 1, &a, &bb, &rec, &code, R717_BILINEAR), -1);
    EXPECT_STREQ(r717_last_error(), "unknown input pair");
    r717_destroy(r);
    // Destroying a null object has to be harmless, so callers may pass on the result of a failed
    // r717_create.
    r717_destroy(nullptr);
}

TEST(TableSetRefusals, NamesAreExact) {
    EXPECT_EQ(r717_table_set_named("tr1993"), R717_TR1993);
    // The name is known even in a build without the tables of this set; whether the set can be
    // used is the separate question that tableSetAvailable answers.
    EXPECT_EQ(r717_table_set_named("gao2023"), R717_GAO2023);
    // No folding of case, no abbreviation and no trimming: a trailing blank is enough for a name
    // to be refused.
    for (const char* wrong : {"TR1993", "gao", "", "gao2023 "}) {
        EXPECT_EQ(r717_table_set_named(wrong), -1) << wrong;
        EXPECT_STRNE(r717_last_error(), "");
    }
    EXPECT_EQ(r717_table_set_named(nullptr), -1);
    EXPECT_STREQ(r717_table_set_name(R717_GAO2023), "gao2023");
    // An unknown number gives a null pointer and not an empty text, so the result has to be
    // checked before it is printed.
    EXPECT_EQ(r717_table_set_name(5), nullptr);
    EXPECT_TRUE(tableSetAvailable(TableSet::TillnerRoth1993));
    EXPECT_EQ(tableSetAvailable(TableSet::Gao2023), R717_WITH_GAO2023 != 0);
}

}  // namespace
