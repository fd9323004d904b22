// The batches of records at (p, x), their derivatives, the pipe records and
// the (p, h) slopes against the single calls of the interface, bit for bit,
// in both modes and at valid and hostile states; the C functions against the
// C++ ones; the C functions' rejections.
#include <gtest/gtest.h>
#include <r717/batch.hpp>
#include <r717/r717.h>
#include <r717/r717.hpp>

#include <cstring>
#include <string>
#include <vector>

#include "batch_support.hpp"

namespace {

using namespace RefrigerantProperties;
using batch::Along;
using batch_test::firstDifference;
using batch_test::Interpolation;
using batch_test::kModes;
using batch_test::Results;
using batch_test::RI;
using batch_test::sized;

// States (p, x): subcooled, two-phase, superheated, above the pseudo-critical
// pressure, at the range limits and outside them, then hostile values in
// either place.
struct States {
    // The four arrays run in parallel: index i means the same state in each, and the tests pass
    // p.size() as the count for all of them. The changes dp and dx are read only where a batch
    // takes a change of state.
    std::vector<double> p, x, dp, dx;
};

// The list is built on the first call and shared by all tests as a const reference, so the
// pointers the tests take from its vectors stay valid for the whole run.
const States& states() {
    static const States s = [] {
        States out;
        const double valid[][2] = {{2.0e5, -0.4}, {1.4e6, 0.35},  {1.4e6, 1.2},  {8.0e6, 1.6},
                                   {1.05e7, 0.5}, {4.752e4, 2.0}, {1.1e7, -1.5}, {3e4, 0.5},
                                   {1.2e7, 1.1},  {1.4e6, 5.0}};
        // The comma operator keeps both appends inside the loop's single statement, so p and x
        // grow together.
        for (const auto& v : valid) out.p.push_back(v[0]), out.x.push_back(v[1]);
        // Each hostile value h gives two states, (h, 0.35) and (1.4e6, h). The partner comes from
        // the valid two-phase state (1.4e6, 0.35), so a mismatch can be tied to the one argument
        // that is hostile.
        for (const double h : solvers_test::hostileValues()) {
            out.p.insert(out.p.end(), {h, 1.4e6});
            out.x.insert(out.x.end(), {0.35, h});
        }
        // The sizes alternate with periods 3 and 2, which brings every combination of signs within
        // the first four states: i = 0 gives (1e3, 0.01), i = 1 gives (-2.5e4, -0.2), i = 2 gives
        // (-2.5e4, 0.01) and i = 3 gives (1e3, -0.2).
        for (std::size_t i = 0; i < out.p.size(); ++i) {
            out.dp.push_back(i % 3 == 0 ? 1e3 : -2.5e4);
            out.dx.push_back(i % 2 == 0 ? 0.01 : -0.2);
        }
        return out;
    }();
    return s;
}

// Single calls at the test's states.
template <class Record, class Call>
Results<Record> singles(Interpolation mode, Call call) {
    // singleCalls sets the global Use_bilinear for the duration of the calls, hands each call a
    // zeroed record and a code of 0, and puts the switch back afterwards. The lambda passed as
    // call therefore only has to choose the operation and its arguments.
    return batch_test::singleCalls<Record>(states().p.size(), mode, call);
}

// A pointer to a member function of the interface; it needs an object to be called on, hence the
// form (r.*operation)(...) in the helpers below.
template <class Record>
using AtState = void (RI::*)(double, double, Record*, int&);
template <class Record>
using Batch = void (*)(Along, std::size_t, const double*, const double*, Record*, int*,
                       Interpolation);

// A family of one record type: its batch and the three interface operations.
template <class Record>
struct FamilyCase {
    const char* name;
    Batch<Record> batch;
    // The order is binding: expectFamilyEqualsSingles uses one index both for this array and for
    // its list of Along values, so swapped entries would compare a derivative with the wrong
    // single call.
    AtState<Record> operation[3];  // values, along p, along x
};

// Runs the batch for each of the three Along values in both modes and compares it with single
// calls at the same states. The record type is a template argument, so a batch and an operation of
// different record types cannot be put into one case.
template <class Record>
void expectFamilyEqualsSingles(const FamilyCase<Record>& c) {
    const States& s = states();
    const Along alongs[] = {Along::values, Along::p, Along::x};
    for (int a = 0; a < 3; ++a) {
        for (const Interpolation mode : kModes) {
            SCOPED_TRACE(std::string(c.name) + " along " + std::to_string(a) + " mode " +
                         std::to_string(static_cast<int>(mode)));
            // The batch starts from zeroed records and codes just as the single calls do, so a
            // field that both leave unwritten at a failing state still compares equal.
            Results<Record> got = sized<Record>(s.p.size());
            c.batch(alongs[a], s.p.size(), s.p.data(), s.x.data(), got.records.data(),
                    got.codes.data(), mode);
            // The lambda captures a, c and s by reference, which is sound because singles runs all
            // its calls before it returns.
            const auto want = singles<Record>(mode, [&](RI& r, std::size_t i, Record* out, int& e) {
                (r.*c.operation[a])(s.p[i], s.x[i], out, e);
            });
            // The comparison stops at the first state whose code or record bytes differ. That
            // index lets the failure message name the p and x to reproduce.
            const long at = firstDifference(got, want);
            EXPECT_EQ(at, -1) << "p = " << s.p[at < 0 ? 0 : at] << ", x = " << s.x[at < 0 ? 0 : at];
        }
    }
}

TEST(BatchDerivatives, RecordFamiliesEqualTheSingleCalls) {
    expectFamilyEqualsSingles<GenRefProperties>(
        {"general",
         &batch::pxRecords,
         {&RI::computeGenValues_px, &RI::computeGenDpValues_px, &RI::computeGenDxValues_px}});
    expectFamilyEqualsSingles<SatRefProperties>(
        {"saturation",
         &batch::satPxRecords,
         {&RI::computeSatValues_px, &RI::computeSatDpValues_px, &RI::computeSatDxValues_px}});
    expectFamilyEqualsSingles<GenRefPropertiesPipev2>(
        {"pipe",
         &batch::pipeRecords,
         {&RI::computeGenValuesPipev2_px, &RI::computeDpGenValuesPipev2_px,
          &RI::computeDxGenValuesPipev2_px}});
    expectFamilyEqualsSingles<SatRefPropertiesPipe>(
        {"pipe saturation",
         &batch::pipeSatRecords,
         {&RI::computeSatValuesPipe_px, &RI::computeDpSatValuesPipe_px,
          &RI::computeDxSatValuesPipe_px}});
}

// The counterpart of expectFamilyEqualsSingles for batches without an Along argument: one batch is
// matched with one operation, again in both modes.
template <class Record>
void expectRecordsEqualSingles(void (*batchOf)(std::size_t, const double*, const double*, Record*,
                                               int*, Interpolation),
                               AtState<Record> operation) {
    const States& s = states();
    for (const Interpolation mode : kModes) {
        Results<Record> got = sized<Record>(s.p.size());
        batchOf(s.p.size(), s.p.data(), s.x.data(), got.records.data(), got.codes.data(), mode);
        const auto want = singles<Record>(mode, [&](RI& r, std::size_t i, Record* out, int& e) {
            (r.*operation)(s.p[i], s.x[i], out, e);
        });
        EXPECT_EQ(firstDifference(got, want), -1) << static_cast<int>(mode);
    }
}

// Here the batch takes two more input arrays, and the single call gets dp[i] and dx[i] of the same
// index. A batch that paired a state with another state's change would differ, since neighbouring
// states have different dx.
template <class Record>
void expectChangesEqualSingles(void (*batchOf)(std::size_t, const double*, const double*,
                                               const double*, const double*, Record*, int*,
                                               Interpolation),
                               void (RI::*operation)(double, double, double, double, Record*,
                                                     int&)) {
    const States& s = states();
    for (const Interpolation mode : kModes) {
        Results<Record> got = sized<Record>(s.p.size());
        batchOf(s.p.size(), s.p.data(), s.x.data(), s.dp.data(), s.dx.data(), got.records.data(),
                got.codes.data(), mode);
        const auto want = singles<Record>(mode, [&](RI& r, std::size_t i, Record* out, int& e) {
            (r.*operation)(s.p[i], s.x[i], s.dp[i], s.dx[i], out, e);
        });
        EXPECT_EQ(firstDifference(got, want), -1) << static_cast<int>(mode);
    }
}

TEST(BatchDerivatives, PipeRecordsAndChangesEqualTheSingleCalls) {
    expectRecordsEqualSingles<GenRefPropertiesPipeph>(&batch::pipePhRecords,
                                                      &RI::computeGenValuesPipePH_px);
    expectRecordsEqualSingles<GenRefPropertiesPipepx>(&batch::pipePxRecords,
                                                      &RI::computeGenValuesPipePX_px);
    expectChangesEqualSingles<GenRefPropertiesPipev2>(&batch::pipeChanges,
                                                      &RI::ComputeDFGenValuesPipev2_px);
    expectChangesEqualSingles<SatRefPropertiesPipe>(&batch::pipeSatChanges,
                                                    &RI::ComputeDFSatValuesPipe_px);
}

// (p, h) states: the (p, x) states' own enthalpies, and hostile ones.
TEST(BatchDerivatives, PhSlopesEqualTheSingleValues) {
    const States& s = states();
    const solvers_test::Engine engine;
    // The enthalpies are computed once, before the loop over the modes, so both modes are tested
    // on the same (p, h) inputs and the batch and the single calls receive identical bits.
    std::vector<double> h;
    for (std::size_t i = 0; i < s.p.size(); ++i)
        h.push_back(solvers_test::inputsOf(engine, s.p[i], s.x[i]).h);
    for (const Interpolation mode : kModes) {
        std::vector<batch::PhSlopes> got(s.p.size());
        batch::phSlopes(s.p.size(), s.p.data(), h.data(), got.data(), mode);
        RI* r = createRefrigerant();
        // The single calls take their mode from the global Use_bilinear, while the batch gets it
        // as an argument. The old value has to be restored, or later tests would run in this
        // loop's last mode. The checks in between are EXPECT rather than ASSERT, so a failure does
        // not skip the restoring.
        const bool saved = Use_bilinear;
        Use_bilinear = mode == Interpolation::bilinear;
        for (std::size_t i = 0; i < s.p.size(); ++i) {
            // The values are filled in by position, so their order must follow the order of the
            // fields in PhSlopes.
            const batch::PhSlopes want{r->drhodp_ph(s.p[i], h[i]), r->drhodh_ph(s.p[i], h[i]),
                                       r->dxdp_ph(s.p[i], h[i]), r->dxdh_ph(s.p[i], h[i])};
            // Comparing bytes instead of using == lets a NaN match a NaN of the same bits, as
            // hostile inputs may need, and tells 0.0 from -0.0.
            EXPECT_EQ(std::memcmp(&got[i], &want, sizeof want), 0)
                << "p = " << s.p[i] << ", h = " << h[i];
        }
        Use_bilinear = saved;
        destroyRefrigerant(r);
    }
}

TEST(BatchDerivatives, VolumesEqualTheSingleValues) {
    const States& s = states();
    for (const Interpolation mode : kModes) {
        std::vector<double> got(s.p.size()), c(s.p.size());
        batch::pxVolumes(s.p.size(), s.p.data(), s.x.data(), got.data(), mode);
        // This ASSERT stands before the refrigerant is created and the switch is changed; leaving
        // the test here neither leaks the object nor leaves the wrong mode set.
        ASSERT_EQ(r717_px_volumes(s.p.size(), s.p.data(), s.x.data(), c.data(),
                                  mode == Interpolation::bilinear ? R717_BILINEAR : R717_BICUBIC),
                  0);
        RI* r = createRefrigerant();
        const bool saved = Use_bilinear;
        Use_bilinear = mode == Interpolation::bilinear;
        for (std::size_t i = 0; i < s.p.size(); ++i) {
            // One single value serves as the reference for both the C++ batch and the C function,
            // so their agreement with each other follows from the two checks.
            const double want = r->v_px(s.p[i], s.x[i]);
            EXPECT_EQ(std::memcmp(&got[i], &want, sizeof want), 0) << s.p[i] << " " << s.x[i];
            EXPECT_EQ(std::memcmp(&c[i], &want, sizeof want), 0) << s.p[i] << " " << s.x[i];
        }
        Use_bilinear = saved;
        destroyRefrigerant(r);
    }
}

TEST(BatchDerivatives, TheCFunctionsEqualTheCxxBatches) {
    const States& s = states();
    const std::size_t n = s.p.size();
    const int alongs[] = {R717_VALUES, R717_ALONG_P, R717_ALONG_X};
    // The cast to Along below assumes that the C constants have the same numbers as the C++
    // enumerators. The comparison covers this too: a constant with a different number would make
    // the two sides compute different quantities.
    for (const int along : alongs) {
        Results<GenRefProperties> cxx = sized<GenRefProperties>(n), c = sized<GenRefProperties>(n);
        batch::pxRecords(static_cast<Along>(along), n, s.p.data(), s.x.data(), cxx.records.data(),
                         cxx.codes.data(), Interpolation::bicubic);
        // The cast treats the C++ record's memory as the C record, which works only while both
        // structs keep the same fields in the same order and size. A field added to one has to be
        // added to the other.
        ASSERT_EQ(r717_px_records(along, n, s.p.data(), s.x.data(),
                                  reinterpret_cast<r717_px_record*>(c.records.data()),
                                  c.codes.data(), R717_BICUBIC),
                  0);
        EXPECT_EQ(firstDifference(c, cxx), -1) << along;
        // The pipe saturation records run in bilinear mode and the general ones above in bicubic,
        // so both C mode constants are exercised in each pass.
        Results<SatRefPropertiesPipe> pipeCxx = sized<SatRefPropertiesPipe>(n),
                                      pipeC = sized<SatRefPropertiesPipe>(n);
        batch::pipeSatRecords(static_cast<Along>(along), n, s.p.data(), s.x.data(),
                              pipeCxx.records.data(), pipeCxx.codes.data(),
                              Interpolation::bilinear);
        ASSERT_EQ(
            r717_pipe_sat_records(along, n, s.p.data(), s.x.data(),
                                  reinterpret_cast<r717_pipe_sat_record*>(pipeC.records.data()),
                                  pipeC.codes.data(), R717_BILINEAR),
            0);
        EXPECT_EQ(firstDifference(pipeC, pipeCxx), -1) << along;
    }
    Results<GenRefPropertiesPipev2> changesCxx = sized<GenRefPropertiesPipev2>(n),
                                    changesC = sized<GenRefPropertiesPipev2>(n);
    batch::pipeChanges(n, s.p.data(), s.x.data(), s.dp.data(), s.dx.data(),
                       changesCxx.records.data(), changesCxx.codes.data(), Interpolation::bicubic);
    ASSERT_EQ(r717_pipe_changes(n, s.p.data(), s.x.data(), s.dp.data(), s.dx.data(),
                                reinterpret_cast<r717_pipe_record*>(changesC.records.data()),
                                changesC.codes.data(), R717_BICUBIC),
              0);
    EXPECT_EQ(firstDifference(changesC, changesCxx), -1);
}

TEST(BatchDerivatives, TheCFunctionsRejectBadArgumentsWithoutWriting) {
    const double p[] = {1.4e6}, x[] = {0.5};
    // A marker that the calls must leave in place. It is a small whole number, so it is exact both
    // as an int code and as a floating-point field.
    constexpr int kUntouched = 12345;
    struct Case {
        const char* what;
        int along;
        const double* p;
        int interpolation;
    };
    // Each row has exactly one bad argument and is otherwise a valid call with one state, so a
    // rejection can only come from the argument that the row names.
    const Case cases[] = {
        {"along below the list", -1, p, R717_BILINEAR},
        {"along past the list", R717_ALONG_X + 1, p, R717_BILINEAR},
        {"unknown interpolation", R717_ALONG_P, p, 2},
        {"null input", R717_ALONG_P, nullptr, R717_BICUBIC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int code = kUntouched;
        r717_px_record record{};
        record.T = kUntouched;
        // A rejection is the return value -1 for the whole call. It is separate from the codes of
        // single states, which is why the code must still hold its marker afterwards.
        EXPECT_EQ(r717_px_records(c.along, 1, c.p, x, &record, &code, c.interpolation), -1);
        EXPECT_EQ(code, kUntouched);
        EXPECT_EQ(record.T, kUntouched);
        r717_pipe_record pipe{};
        pipe.T = kUntouched;
        EXPECT_EQ(r717_pipe_records(c.along, 1, c.p, x, &pipe, &code, c.interpolation), -1);
        EXPECT_EQ(pipe.T, kUntouched);
    }
    int code = kUntouched;
    r717_ph_slope_record slopes{};
    // These functions have no Along argument or a different list of arrays, so they are called one
    // by one: null outputs, a null change array, an unknown interpolation of 5, and a null x.
    EXPECT_EQ(r717_ph_slopes(1, p, x, nullptr, R717_BILINEAR), -1);
    EXPECT_EQ(r717_pipe_changes(1, p, x, nullptr, x, nullptr, &code, R717_BILINEAR), -1);
    EXPECT_EQ(r717_pipe_ph_records(1, p, x, nullptr, &code, R717_BILINEAR), -1);
    EXPECT_EQ(r717_ph_slopes(1, p, x, &slopes, 5), -1);
    EXPECT_EQ(r717_px_volumes(1, p, nullptr, &slopes.drhodp, R717_BICUBIC), -1);
    // One check covers both calls above that were given &code, since neither may have replaced the
    // marker.
    EXPECT_EQ(code, kUntouched);
    // An empty batch needs no arrays.
    EXPECT_EQ(r717_pipe_sat_changes(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    R717_BICUBIC),
              0);
    // The along and mode arguments are valid here; with n = 0 the null arrays alone are no reason
    // to reject, and the call returns 0.
    EXPECT_EQ(
        r717_sat_px_records(R717_VALUES, 0, nullptr, nullptr, nullptr, nullptr, R717_BILINEAR), 0);
}

}  // namespace
