// The batch calls against the loop of single calls over the same states:
// (p, h) and (p, x) states, marching and random, blocks of kBlock states per
// iteration. The summary gives each batch's median time as a multiple of the
// loop's in the same run. Target: the C batch at most 1.1 x the loop.
#include <benchmark/benchmark.h>

#include <r717/batch.hpp>
#include <r717/r717.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench_harness.hpp"

namespace {

using namespace RefrigerantProperties;
using r717bench::Pattern;

// States per block call. Both state sets are whole multiples of it (16,384 is 16 blocks, 1,048,576
// is 1,024 blocks), so cycling by blocks leaves no state out.
constexpr std::size_t kBlock = 1024;
constexpr double kBatchTarget = 1.1;

// The inputs of a pattern's states as two arrays per pair.
struct Arrays {
    // Parallel arrays: a[i] is the pressure and b[i] the enthalpy or quality of the same state.
    std::vector<double> a, b;
};

Arrays arraysOf(Pattern pattern, bool enthalpy) {
    Arrays out;
    for (const r717bench::State& s : r717bench::states(pattern)) {
        out.a.push_back(s.p);
        out.b.push_back(enthalpy ? s.h : s.x);
    }
    return out;
}

// One block per iteration, cycling through the states.
template <class Block>
void blocks(benchmark::State& st, const Arrays& in, Block&& block) {
    // Allocated before the timed loop and overwritten by each iteration, so no allocation of the
    // outputs is timed.
    std::vector<GenRefPropertiesAll> records(kBlock);
    std::vector<int> codes(kBlock);
    std::size_t start = 0;
    for (auto _ : st) {
        // The pointers carry no length. The callee works through kBlock states, so the inputs must
        // hold at least that many from start on.
        block(in.a.data() + start, in.b.data() + start, records.data(), codes.data());
        // Exposing the pointer and then clobbering memory makes the compiler assume the records
        // are read, so it cannot drop the writes.
        benchmark::DoNotOptimize(records.data());
        benchmark::ClobberMemory();
        start += kBlock;
        // With 16,384 states the last block starts at 15,360. The next start, 16,384, has no full
        // block behind it and goes back to 0.
        if (start + kBlock > in.a.size()) start = 0;
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(kBlock));
}

RefrigerantInterface* g_ref = nullptr;

void loopPh(const double* p, const double* h, GenRefPropertiesAll* out, int* codes) {
    for (std::size_t i = 0; i < kBlock; ++i) {
        out[i] = GenRefPropertiesAll{};
        codes[i] = 0;
        g_ref->computeGenValues_ph(p[i], h[i], &out[i], codes[i]);
    }
}

void loopPx(const double* p, const double* x, GenRefPropertiesAll* out, int* codes) {
    for (std::size_t i = 0; i < kBlock; ++i) {
        GenRefProperties g{};
        codes[i] = 0;
        g_ref->computeGenValues_px(p[i], x[i], &g, codes[i]);
        // Initialised by position, so the order must follow the fields of GenRefPropertiesAll,
        // inputs first. The repacking gives the loop the batch's output format and is timed with
        // it.
        out[i] = {p[i], x[i], g.T, g.Ts, g.v, g.h, g.s, g.Cp, g.mu, g.lambda, g.CpCv, g.n_is,
                  g.c, g.dTglide};
    }
}

template <batch::Pair P>
void cxxBatch(const double* a, const double* b, GenRefPropertiesAll* out, int* codes) {
    batch::genValues(P, kBlock, a, b, out, codes, batch::Interpolation::bilinear);
}

template <int P>
void cBatch(const double* a, const double* b, GenRefPropertiesAll* out, int* codes) {
    // The C function writes straight into the C++ records, which works only while r717_gen_record
    // and GenRefPropertiesAll have the same layout.
    r717_gen_values(P, kBlock, a, b, reinterpret_cast<r717_gen_record*>(out), codes,
                    R717_BILINEAR);
}

using Block = void (*)(const double*, const double*, GenRefPropertiesAll*, int*);

struct Family {
    std::string kind;  // loop, batch or C.batch
    std::string pair;
    // Selects the second input array. It must agree with block: h and x are both plain doubles, so
    // a mix-up would still compile.
    bool enthalpy;
    Block block;
};

// Medians per benchmark name, and the ratios of each batch to its loop.
class BatchReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians_[r.run_name.function_name] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Iteration && !medians_.count(r.run_name.function_name))
                medians_[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nSummary (median per state; batch as a multiple of the loop of single "
                    "calls)\n");
        for (const auto& [name, t] : medians_) {
            // "<kind>/<pair>.<pattern>"
            const std::string kind = name.substr(0, name.find('/'));
            // "batch/ph.march" looks up "loop/ph.march". A batch whose loop was filtered out of
            // the run gets no line.
            const auto loop = medians_.find("loop" + name.substr(name.find('/')));
            if (kind == "loop" || loop == medians_.end()) continue;
            // Both times are per block, so the block size cancels: 21,000 ns against 20,000 ns
            // gives 1.050, within the target.
            const double ratio = t / loop->second;
            // The texts spell out 1.1, so they have to change together with kBatchTarget.
            const char* verdict = kind != "C.batch"          ? ""
                                  : ratio <= kBatchTarget ? "  (<= 1.1: met)"
                                                          : "  (<= 1.1: MISSED)";
            std::printf("%-24s %8.1f ns  %.3f x loop%s\n", name.c_str(),
                        t / static_cast<double>(kBlock), ratio, verdict);
        }
    }

private:
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    g_ref = createRefrigerant();
    const Family families[] = {
        {"loop", "ph", true, &loopPh},
        {"batch", "ph", true, &cxxBatch<batch::Pair::ph>},
        {"C.batch", "ph", true, &cBatch<R717_PAIR_PH>},
        {"loop", "px", false, &loopPx},
        {"batch", "px", false, &cxxBatch<batch::Pair::px>},
        {"C.batch", "px", false, &cBatch<R717_PAIR_PX>},
    };
    // Keys join pattern and input, as in "marchh" or "randomx". The benchmarks keep pointers to
    // these entries, so the map must outlive the run; std::map does not move entries when others
    // are inserted.
    std::map<std::string, Arrays> inputs;
    for (const Pattern pattern : {Pattern::march, Pattern::random})
        for (const bool enthalpy : {true, false})
            inputs[std::string(r717bench::patternName(pattern)) + (enthalpy ? "h" : "x")] =
                arraysOf(pattern, enthalpy);
    for (const Family& f : families)
        for (const Pattern pattern : {Pattern::march, Pattern::random}) {
            const Arrays* in =
                &inputs[std::string(r717bench::patternName(pattern)) + (f.enthalpy ? "h" : "x")];
            benchmark::RegisterBenchmark(
                (f.kind + "/" + f.pair + "." + r717bench::patternName(pattern)).c_str(),
                [in, block = f.block](benchmark::State& st) { blocks(st, *in, block); });
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    BatchReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    destroyRefrigerant(g_ref);
    return 0;
}
