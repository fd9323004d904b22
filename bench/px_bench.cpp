// Speed of every family of operations at (p, x) and at (p, h), through the
// object interface (virtual calls, as callers make them), the grid engine
// directly where a target names an engine function, and the C entry points
// next to their object counterparts. Each family runs in the marching and the
// random pattern; the summary gives every time as a multiple of the baseline
// kernel timed in the same run. --table-set=NAME (tr1993, the default, or
// gao2023) times the objects of that table set, at states drawn from its own
// tables.
#include <r717/r717.hpp>

#include <cstdio>
#include <cstring>
#include <limits>

#include "bench/bench_harness.hpp"
#include "properties/refrigerant.hpp"
#include "tools/accuracy/accuracy_sampling.hpp"

#if __has_include(<r717/r717.h>)
#include <r717/r717.h>
// Set only where the C header can be included. It guards the C families, their registration and
// the InitialDll/ReleaseDll pair, so the benchmark also builds without that header.
#define R717_BENCH_C_API 1
#endif

namespace {

using namespace r717bench;
using RefrigerantProperties::GenRefProperties;
using RefrigerantProperties::GenRefPropertiesPipeph;
using RefrigerantProperties::GenRefPropertiesPipepx;
using RefrigerantProperties::GenRefPropertiesPipev2;
using RefrigerantProperties::GenThermalPro;
using RefrigerantProperties::GenTransportPro;
using RefrigerantProperties::Concentration;
using RefrigerantProperties::Refrigerant;
using RefrigerantProperties::RefrigerantInterface;
using RefrigerantProperties::SatRefProperties;
using RefrigerantProperties::SatRefPropertiesPipe;
using RefrigerantProperties::SatThermalPro;
using RefrigerantProperties::SatTransportPro;
namespace grid = RefrigerantProperties::grid;
using RefrigerantProperties::R717;

RefrigerantInterface* g_ref = nullptr;
accuracy::SetUnderTest g_set{};

// A small step of the state for the first-order changes.
constexpr double kStepP = 1000.0, kStepX = 0.001, kStepH = 1000.0, kStepS = 1.0, kStepT = 0.1;
// Property index passed to the grid engine. It is the same index 2 that the baseline kernel loads,
// so the engine families and the baseline look up the same property.
constexpr int kT = 2;

// Single values at (p, x) and at the other inputs of a state.
#define R717_BENCH_PX(op, method) \
    registerBoth(#op, [](const State& s) { benchmark::DoNotOptimize(g_ref->op(s.p, s.x)); }, method)
// a and b are member names of State, not values: (x_ph, p, h) expands to g_ref->x_ph(s.p, s.h) and
// registers the family "x_ph". No method is passed, so these run bilinearly.
#define R717_BENCH_IN(op, a, b) \
    registerBoth(#op, [](const State& s) { benchmark::DoNotOptimize(g_ref->op(s.a, s.b)); })
// First-order changes: state (a, b) and step (da, db).
#define R717_BENCH_STEP(op, a, b, da, db)                                      \
    registerBoth(#op, [](const State& s) {                                    \
        benchmark::DoNotOptimize(g_ref->op(s.a, s.b, da, db));               \
    })
// Records at (p, x).
#define R717_BENCH_RECORD_AS(label, op, Record, method)      \
    registerBoth(label, [](const State& s) {                 \
        Record rec;                                          \
        int err = 0;                                         \
        g_ref->op(s.p, s.x, &rec, err);                      \
        benchmark::DoNotOptimize(rec);                       \
        benchmark::DoNotOptimize(err);                       \
    }, method)
// The family name is the bare operation name, which is what the target list in main() refers to.
#define R717_BENCH_RECORD(op, Record) R717_BENCH_RECORD_AS(#op, op, Record, Method::bilinear)
// Adjacent literals join to a name such as "computeGenValues_px.bicubic". The suffix keeps the two
// modes apart, since the reporter stores medians by family name and equal names would overwrite
// each other.
#define R717_BENCH_RECORD_BICUBIC(op, Record) \
    R717_BENCH_RECORD_AS(#op ".bicubic", op, Record, Method::bicubic)
// For operations that take the step (kStepP, kStepX) between the state and the record. The family
// has no mode suffix and runs bilinearly.
#define R717_BENCH_STEP_RECORD(op, Record)                           \
    registerBoth(#op, [](const State& s) {                           \
        Record rec;                                                  \
        int err = 0;                                                 \
        g_ref->op(s.p, s.x, kStepP, kStepX, &rec, err);              \
        benchmark::DoNotOptimize(rec);                               \
    })

// Registering runs nothing yet: it stores the calls and fixes the order of the summary's rows,
// which follows the order of registration.
void registerValues() {
    R717_BENCH_PX(T_px, Method::bilinear);
    // Written out because R717_BENCH_PX forms the name from the operation alone and would register
    // "T_px" a second time.
    registerBoth("T_px.bicubic",
                 [](const State& s) { benchmark::DoNotOptimize(g_ref->T_px(s.p, s.x)); },
                 Method::bicubic);
    // Calls the engine template directly, without the virtual call that T_px goes through. The
    // switch is read inside the timed call, so its cost is counted.
    registerBoth("genValue", [](const State& s) {
        benchmark::DoNotOptimize(grid::genValue<R717>(kT, s.p, s.x, grid::bilinearSwitch()));
    });
    // The call is the same as for "genValue". The difference is Method::bicubic, for which
    // registerBoth() holds Use_bilinear at false during the run and restores it afterwards.
    registerBoth(
        "genValue.bicubic",
        [](const State& s) {
            benchmark::DoNotOptimize(grid::genValue<R717>(kT, s.p, s.x, grid::bilinearSwitch()));
        },
        Method::bicubic);
    R717_BENCH_PX(h_px, Method::bilinear);
    R717_BENCH_PX(rho_px, Method::bilinear);
    R717_BENCH_PX(dTsh_px, Method::bilinear);
    R717_BENCH_PX(Pr_px, Method::bilinear);
}

// The engine's derivatives come first and the object's after them, so that both levels stand
// together in the summary. Of these families only "genDx" has a target.
void registerDerivatives() {
    registerBoth("genDx", [](const State& s) {
        benchmark::DoNotOptimize(grid::genDx<R717>(kT, s.p, s.x, grid::bilinearSwitch()));
    });
    registerBoth("genDp", [](const State& s) {
        benchmark::DoNotOptimize(grid::genDp<R717>(kT, s.p, s.x, grid::bilinearSwitch()));
    });
    R717_BENCH_PX(dTdx_px, Method::bilinear);
    R717_BENCH_PX(dTdp_px, Method::bilinear);
    // Named by hand for the same reason as "T_px.bicubic": the macro would reuse the name of the
    // bilinear family.
    registerBoth("dTdx_px.bicubic",
                 [](const State& s) { benchmark::DoNotOptimize(g_ref->dTdx_px(s.p, s.x)); },
                 Method::bicubic);
    R717_BENCH_PX(drhodp2_px, Method::bilinear);
    R717_BENCH_PX(hx_px, Method::bilinear);
    R717_BENCH_PX(vx_px, Method::bilinear);
    R717_BENCH_PX(drhodh_px, Method::bilinear);
}

// Takes the same (p, x) states as the other single values. Only hsl_px is timed in both modes.
void registerSaturation() {
    R717_BENCH_PX(hsl_px, Method::bilinear);
    registerBoth("hsl_px.bicubic",
                 [](const State& s) { benchmark::DoNotOptimize(g_ref->hsl_px(s.p, s.x)); },
                 Method::bicubic);
    R717_BENCH_PX(rhosv_px, Method::bilinear);
    R717_BENCH_PX(sigma_px, Method::bilinear);
    R717_BENCH_PX(dhsldp_px, Method::bilinear);
    R717_BENCH_PX(cliq_px, Method::bilinear);
}

// Each call gets a fresh record that is not initialised, so no clearing is timed. Handing the
// whole record to DoNotOptimize keeps all its fields needed, not just one of them.
void registerRecords() {
    R717_BENCH_RECORD(computeGenValues_px, GenRefProperties);
    R717_BENCH_RECORD_BICUBIC(computeGenValues_px, GenRefProperties);
    R717_BENCH_RECORD(computeGenValues2_px, GenRefProperties);
    R717_BENCH_RECORD(computeSatValues_px, SatRefProperties);
    R717_BENCH_RECORD_BICUBIC(computeSatValues_px, SatRefProperties);
    // The Dx and Dp operations fill the same record types as the value operations, so their times
    // compare directly with the ones above.
    R717_BENCH_RECORD(computeGenDxValues_px, GenRefProperties);
    R717_BENCH_RECORD_BICUBIC(computeGenDxValues_px, GenRefProperties);
    R717_BENCH_RECORD(computeSatDxValues_px, SatRefProperties);
    R717_BENCH_RECORD_BICUBIC(computeSatDxValues_px, SatRefProperties);
    R717_BENCH_RECORD(computeGenDpValues_px, GenRefProperties);
    R717_BENCH_RECORD(computeSatDpValues_px, SatRefProperties);
    R717_BENCH_RECORD(computeGenThermalValues_px, GenThermalPro);
    R717_BENCH_RECORD(computeGenTransportValues_px, GenTransportPro);
    R717_BENCH_RECORD(computeSatThermalValues_px, SatThermalPro);
    R717_BENCH_RECORD(computeSatTransportValues_px, SatTransportPro);
    // Written out because this operation has no error argument, which the record macros always
    // pass.
    registerBoth("computeConcentration_px", [](const State& s) {
        Concentration rec;
        g_ref->computeConcentration_px(s.p, s.x, &rec);
        benchmark::DoNotOptimize(rec);
    });
}

// The four value records run in both modes, and their bicubic families share one target in main().
// The derivative and step records run bilinearly only.
void registerPipeRecords() {
    R717_BENCH_RECORD(computeGenValuesPipePH_px, GenRefPropertiesPipeph);
    R717_BENCH_RECORD_BICUBIC(computeGenValuesPipePH_px, GenRefPropertiesPipeph);
    R717_BENCH_RECORD(computeGenValuesPipePX_px, GenRefPropertiesPipepx);
    R717_BENCH_RECORD_BICUBIC(computeGenValuesPipePX_px, GenRefPropertiesPipepx);
    R717_BENCH_RECORD(computeGenValuesPipev2_px, GenRefPropertiesPipev2);
    R717_BENCH_RECORD_BICUBIC(computeGenValuesPipev2_px, GenRefPropertiesPipev2);
    R717_BENCH_RECORD(computeSatValuesPipe_px, SatRefPropertiesPipe);
    R717_BENCH_RECORD_BICUBIC(computeSatValuesPipe_px, SatRefPropertiesPipe);
    R717_BENCH_RECORD(computeDpGenValuesPipev2_px, GenRefPropertiesPipev2);
    R717_BENCH_RECORD(computeDxGenValuesPipev2_px, GenRefPropertiesPipev2);
    R717_BENCH_RECORD(computeDpSatValuesPipe_px, SatRefPropertiesPipe);
    R717_BENCH_RECORD(computeDxSatValuesPipe_px, SatRefPropertiesPipe);
    // These two take a step as well as a state, hence the other macro. The step is the same for
    // all states: 1000 in p and 0.001 in x.
    R717_BENCH_STEP_RECORD(ComputeDFGenValuesPipev2_px, GenRefPropertiesPipev2);
    R717_BENCH_STEP_RECORD(ComputeDFSatValuesPipe_px, SatRefPropertiesPipe);
}

// The steps must be given in the order of the operation's inputs. All are plain doubles, so a
// swapped pair would compile and time a different change.
void registerChanges() {
    R717_BENCH_STEP(dT_px, p, x, kStepP, kStepX);
    R717_BENCH_STEP(dv_px, p, x, kStepP, kStepX);
    R717_BENCH_STEP(drho_px, p, x, kStepP, kStepX);
    R717_BENCH_STEP(dhsl_px, p, x, kStepP, kStepX);
    R717_BENCH_STEP(dx_ph, p, h, kStepP, kStepH);
    R717_BENCH_STEP(drho_ph, p, h, kStepP, kStepH);
    // The second input is the member s of the state s, so the macro expands to s.s, the entropy.
    R717_BENCH_STEP(dh_ps, p, s, kStepP, kStepS);
    R717_BENCH_STEP(dh_pT, p, T, kStepP, kStepT);
    // Temperature comes first here, so kStepT leads and kStepX follows.
    R717_BENCH_STEP(dp_Tx, T, x, kStepT, kStepX);
}

// The enthalpies were interpolated from the general table at each state's (p, x), so these calls
// work on the same states as the (p, x) families.
void registerEnthalpyInputs() {
    R717_BENCH_IN(x_ph, p, h);
    R717_BENCH_IN(T_ph, p, h);
    R717_BENCH_IN(rho_ph, p, h);
    R717_BENCH_IN(dxdh_ph, p, h);
}

// The work the tables replace: T, v, s, Cp, mu and lambda at (p, h) from
// the equation of state (saturation at p to find the phase, then the
// single-phase state by Newton's method from the saturated state of its
// side, or the two-phase blend), next to the library's record at (p, h).
void registerExactModel() {
    registerBoth("eos.ph_properties", [](const State& s) {
        constexpr double kNoGuess = std::numeric_limits<double>::quiet_NaN();
        const std::optional<accuracy::Saturation> sat = accuracy::saturationAt(g_set, s.p);
        if (sat)
            benchmark::DoNotOptimize(accuracy::exactAt(g_set, *sat, s.p, s.h, kNoGuess, kNoGuess));
    });
    const auto recordPh = [](const State& s) {
        RefrigerantProperties::GenRefPropertiesAll rec;
        int err = 0;
        g_ref->computeGenValues_ph(s.p, s.h, &rec, err);
        benchmark::DoNotOptimize(rec);
    };
    registerBoth("computeGenValues_ph", recordPh);
    registerBoth("computeGenValues_ph.bicubic", recordPh, Method::bicubic);
}

// ---- The (p, h) and (p, T) records and the (p, T) quality, both modes ----

#define R717_BENCH_TWO_INPUT_AS(label, op, Record, second, method) \
    registerBoth(label, [](const State& s) {                       \
        Record rec;                                                \
        int err = 0;                                               \
        g_ref->op(s.p, s.second, &rec, err);                       \
        benchmark::DoNotOptimize(rec);                             \
        benchmark::DoNotOptimize(err);                             \
    }, method)

// The macro's "second" argument names the State member that goes with p: h for the (p, h) record,
// T for the (p, T) ones.
void registerTwoInputRecords() {
    using RefrigerantProperties::GenRefPropertiesAll;
    // computeGenValues_ph in both modes is timed with the exact model above.
    R717_BENCH_TWO_INPUT_AS("computeSatValues_ph", computeSatValues_ph, SatRefProperties, h,
                            Method::bilinear);
    R717_BENCH_TWO_INPUT_AS("computeGenValues_pT", computeGenValues_pT, GenRefPropertiesAll, T,
                            Method::bilinear);
    R717_BENCH_TWO_INPUT_AS("computeGenValues_pT.bicubic", computeGenValues_pT,
                            GenRefPropertiesAll, T, Method::bicubic);
    // Returns a value instead of filling a record, so the record macro does not fit.
    registerBoth("x_pT", [](const State& s) { benchmark::DoNotOptimize(g_ref->x_pT(s.p, s.T)); });
    registerBoth(
        "x_pT.bicubic", [](const State& s) { benchmark::DoNotOptimize(g_ref->x_pT(s.p, s.T)); },
        Method::bicubic);
}

#ifdef R717_BENCH_C_API
// The C entry points act on the global instance and take every argument by
// address; each is timed next to the object operation it forwards to.
void registerCEntryPoints() {
    // Inside the lambda T_px is the global C function, not the object's method. The state is
    // const, so its values are copied into locals whose addresses are passed; the copies are part
    // of the timed call.
    registerBoth("C.T_px", [](const State& s) {
        double p = s.p, x = s.x;
        benchmark::DoNotOptimize(T_px(&p, &x));
    });
    registerBoth("C.T_ph", [](const State& s) {
        double p = s.p, h = s.h;
        benchmark::DoNotOptimize(T_ph(&p, &h));
    });
    registerBoth("C.dT_px", [](const State& s) {
        double p = s.p, x = s.x, dp = kStepP, dx = kStepX;
        benchmark::DoNotOptimize(dT_px(&p, &x, &dp, &dx));
    });
    // Every output has its own address and all are doubles, so the compiler would not notice two
    // swapped arguments. The order has to be checked against the C header.
    registerBoth("C.computeGenValues_px", [](const State& s) {
        double p = s.p, x = s.x, T, Ts, h, rho, sv, Cp, mu, lambda, CpCv, n_is, c, dTglide;
        int err = 0;
        computeGenValues_px(&p, &x, &T, &Ts, &h, &rho, &sv, &Cp, &mu, &lambda, &CpCv, &n_is, &c,
                            &dTglide, &err);
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(dTglide);
    });
    // The derivative record reads the switch once for the record and for the
    // volume that its density derivative needs.
    registerBoth("C.computeGenDxValues_px", [](const State& s) {
        double p = s.p, x = s.x, T, Ts, h, rho, sv, Cp, mu, lambda, CpCv, n_is, c, dTglide;
        int err = 0;
        computeGenDxValues_px(&p, &x, &T, &Ts, &h, &rho, &sv, &Cp, &mu, &lambda, &CpCv, &n_is,
                              &c, &dTglide, &err);
        benchmark::DoNotOptimize(rho);
        benchmark::DoNotOptimize(dTglide);
    });
    registerBoth("C.computeGenValuesPipev2_px", [](const State& s) {
        double p = s.p, x = s.x, T, Ts, rho, Cp, mu, lambda;
        int err = 0;
        computeGenValuesPipev2_px(&p, &x, &T, &Ts, &rho, &Cp, &mu, &lambda, &err);
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(lambda);
    });
}
#endif

// The set named by --table-set=NAME, which is taken out of the arguments.
bool chooseSet(int& argc, char** argv) {
    constexpr const char* kOption = "--table-set=";
    const std::vector<accuracy::SetUnderTest> sets = accuracy::setsUnderTest();
    g_set = sets.front();
    for (int a = 1; a < argc; ++a) {
        if (std::strncmp(argv[a], kOption, std::strlen(kOption)) != 0) continue;
        const char* name = argv[a] + std::strlen(kOption);
        bool found = false;
        for (const accuracy::SetUnderTest& set : sets)
            if (std::strcmp(set.id, name) == 0) g_set = set, found = true;
        if (!found) {
            std::fprintf(stderr, "px_bench: no table set %s in this build\n", name);
            return false;
        }
        for (int b = a; b + 1 < argc; ++b) argv[b] = argv[b + 1];
        --argc;
        --a;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!chooseSet(argc, argv)) return 2;
    g_stateTable = g_set.gen;
    g_stateRanges = g_set.err;
    g_ref = RefrigerantProperties::createRefrigerant(g_set.set);
#ifdef R717_BENCH_C_API
    // The C entry points use the set's object as the global instance.
    pgRefrigerant = RefrigerantProperties::createRefrigerant(g_set.set);
    InitialDll();
#endif
    // Build the state sets before any timing.
    (void)marchingStates();
    (void)randomStates();
    (void)baselineTable();

    registerBaseline();
    registerValues();
    registerDerivatives();
    registerSaturation();
    registerRecords();
    registerPipeRecords();
    registerChanges();
    registerEnthalpyInputs();
    registerExactModel();
    registerTwoInputRecords();
#ifdef R717_BENCH_C_API
    registerCEntryPoints();
#endif
    const int rc = runAll(argc, argv,
                          {{"T_px", 1.3},
                           {"computeGenValues_px", 3.0},
                           {"computeSatValues_px", 3.0},
                           {"genDx", 3.0},
                           {"genValue.bicubic", 5.0},
                           {"T_ph", 4.0},
                           {"computeGenValuesPipev2_px", 3.0},
                           {"computeGenValues_px.bicubic", 12.0},
                           {"computeSatValues_px.bicubic", 12.0},
                           {"computeGenValuesPipePH_px.bicubic", 10.0},
                           {"computeGenValuesPipePX_px.bicubic", 10.0},
                           {"computeGenValuesPipev2_px.bicubic", 10.0},
                           {"computeSatValuesPipe_px.bicubic", 10.0},
                           {"computeGenValues_ph.bicubic", 15.0},
                           {"computeGenValues_ph", 3.0},
                           {"computeGenValues_pT", 5.0},
                           {"computeGenValues_pT.bicubic", 25.0}},
                          {{"eos.ph_properties", "computeGenValues_ph"}});
#ifdef R717_BENCH_C_API
    ReleaseDll();
#endif
    destroyRefrigerant(g_ref);
    return rc;
}
