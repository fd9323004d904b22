// Speed of the solvers from (p, h), (p, T), (T, x), (T, Ts), (T, h), the
// pressure searches at a given quality and the quality searches at a given
// pressure, and of the records of those pairs, through the object interface.
// Every time is also given as a multiple of the baseline kernel of the same
// run. The inputs of each pair are read from the library's own table at the
// pattern's states, so the solvers find states inside the grid.
#include <r717/r717.hpp>

#include "bench/bench_harness.hpp"
#include "properties/refrigerant.hpp"

namespace {

using namespace r717bench;
using RefrigerantProperties::GenRefPropertiesAll;
using RefrigerantProperties::pxProperties;
using RefrigerantProperties::RefrigerantInterface;
using RefrigerantProperties::SatRefProperties;

RefrigerantInterface* g_ref = nullptr;

constexpr int kTs = 3, kV = 4;

// Inputs the State does not carry, from the same table (about one baseline
// lookup each, small against a solver).
double TsOf(const State& s) { return baselineLookup(baselineTable().gen, kTs, s.p, s.x); }
double vOf(const State& s) { return baselineLookup(baselineTable().gen, kV, s.p, s.x); }
double dTshOf(const State& s) { return s.T - TsOf(s); }

#define R717_BENCH_VALUE(label, expr) \
    registerBoth(label, [](const State& s) { benchmark::DoNotOptimize(expr); })

#define R717_BENCH_SOLVER(op, a, b)                      \
    registerBoth(#op, [](const State& s) {               \
        pxProperties st;                                 \
        int err = 0;                                     \
        g_ref->op(a, b, &st, err);                       \
        benchmark::DoNotOptimize(st);                    \
        benchmark::DoNotOptimize(err);                   \
    })

#define R717_BENCH_QUALITY(op, a, b)                           \
    registerBoth(#op, [](const State& s) {                     \
        int err = 0;                                           \
        benchmark::DoNotOptimize(g_ref->op(a, b, err));        \
        benchmark::DoNotOptimize(err);                         \
    })

#define R717_BENCH_RECORDS(pair, a, b)                                 \
    registerBoth("computeGenValues_" #pair, [](const State& s) {       \
        GenRefPropertiesAll rec;                                       \
        int err = 0;                                                   \
        g_ref->computeGenValues_##pair(a, b, &rec, err);               \
        benchmark::DoNotOptimize(rec);                                 \
        benchmark::DoNotOptimize(err);                                 \
    });                                                                \
    registerBoth("computeSatValues_" #pair, [](const State& s) {       \
        SatRefProperties rec;                                          \
        int err = 0;                                                   \
        g_ref->computeSatValues_##pair(a, b, &rec, err);               \
        benchmark::DoNotOptimize(rec);                                 \
        benchmark::DoNotOptimize(err);                                 \
    })

void registerSingleValues() {
    R717_BENCH_VALUE("x_ph", g_ref->x_ph(s.p, s.h));
    R717_BENCH_VALUE("T_ph", g_ref->T_ph(s.p, s.h));
    R717_BENCH_VALUE("x_pT", g_ref->x_pT(s.p, s.T));
    R717_BENCH_VALUE("h_pT", g_ref->h_pT(s.p, s.T));
    R717_BENCH_VALUE("h_ps", g_ref->h_ps(s.p, s.s));
    R717_BENCH_VALUE("p_Tx", g_ref->p_Tx(s.T, s.x));
    R717_BENCH_VALUE("p_Tsx", g_ref->p_Tsx(TsOf(s), s.x));
    R717_BENCH_VALUE("p_hx", g_ref->p_hx(s.h, s.x));
    R717_BENCH_VALUE("p_vx", g_ref->p_vx(vOf(s), s.x));
    R717_BENCH_VALUE("p_dTshx", g_ref->p_dTshx(dTshOf(s), s.x));
    R717_BENCH_VALUE("p_sx", g_ref->p_sx(s.s, s.x));
    R717_BENCH_QUALITY(x_ps, s.p, s.s);
    R717_BENCH_QUALITY(x_pv, s.p, vOf(s));
    R717_BENCH_QUALITY(x_pdTsh, s.p, dTshOf(s));
    R717_BENCH_SOLVER(px_TTs, s.T, TsOf(s));
    R717_BENCH_SOLVER(px_Th, s.T, s.h);
}

void registerRecords() {
    R717_BENCH_RECORDS(ph, s.p, s.h);
    R717_BENCH_RECORDS(pT, s.p, s.T);
    R717_BENCH_RECORDS(TTs, s.T, TsOf(s));
    R717_BENCH_RECORDS(Th, s.T, s.h);
    R717_BENCH_RECORDS(Tx, s.T, s.x);
    R717_BENCH_RECORDS(Tsx, TsOf(s), s.x);
    R717_BENCH_RECORDS(hx, s.h, s.x);
    R717_BENCH_RECORDS(vx, vOf(s), s.x);
    R717_BENCH_RECORDS(dTshx, dTshOf(s), s.x);
    R717_BENCH_RECORDS(sx, s.s, s.x);
    R717_BENCH_RECORDS(pv, s.p, vOf(s));
    R717_BENCH_RECORDS(pdTsh, s.p, dTshOf(s));
    R717_BENCH_RECORDS(ps, s.p, s.s);
}

}  // namespace

int main(int argc, char** argv) {
    g_ref = createRefrigerant();
    (void)marchingStates();
    (void)randomStates();
    (void)baselineTable();

    registerBaseline();
    registerSingleValues();
    registerRecords();
    const int rc = runAll(argc, argv,
                          {{"x_ph", 4.0},
                           {"T_ph", 4.0},
                           {"x_pT", 100.0},
                           {"computeGenValues_Th", 1500.0},
                           {"computeGenValues_Tx", 1500.0}});
    destroyRefrigerant(g_ref);
    return rc;
}
