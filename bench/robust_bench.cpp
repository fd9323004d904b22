// Time of the robust stage of the input pairs, in both interpolation modes:
//   robust.<pair>.<mode>   the whole stage (robust::findState) on inputs read
//                          at random states of the valid region;
//   fallback.<pair>.<mode> the general record on inputs where the pair's own
//                          stage fails or misses them, so that the record
//                          runs its own stage and then the robust one.
// Target: every robust stage well under 20 microseconds per call. The
// baseline kernel runs first, so every time is also a multiple of it.
#include <string>
#include <vector>

#include "bench/bench_harness.hpp"
#include "solvers/robust_search.hpp"
#include "tests/roundtrip_support.hpp"

namespace {

using namespace r717bench;
using RefrigerantProperties::GenRefPropertiesAll;
using RefrigerantProperties::pxProperties;
namespace robust = RefrigerantProperties::robust;
using roundtrip::Engine;

constexpr int kStates = 256;
constexpr int kMinFallbackStates = 8;
constexpr double kTargetNs = 20000.0;
constexpr unsigned kSeed = 11;

struct Inputs {
    double a, b;
};

Inputs inputsAt(const roundtrip::PairCase& c, const roundtrip::State& s, bool bilinear) {
    return {robust::valueOf<R717>(c.inputs.a, s.p, s.x, bilinear),
            robust::valueOf<R717>(c.inputs.b, s.p, s.x, bilinear)};
}

// Inputs where the pair's own general stage hands over to the robust one.
std::vector<Inputs> fallbackInputs(const roundtrip::PairCase& c, const std::vector<roundtrip::State>& states,
                                   bool bilinear) {
    std::vector<Inputs> out;
    const roundtrip::Stage stage = roundtrip::stageOf(c.name);
    if (stage == nullptr) return out;
    Engine r;
    for (const roundtrip::State& s : states) {
        const Inputs in = inputsAt(c, s, bilinear);
        int err = 0;
        const pxProperties st = stage(r, in.a, in.b, err);
        const auto solves = [&] { return robust::isSolution<R717>(c.inputs, in.a, in.b, st.p, st.x, bilinear); };
        if (robust::needsRobustStage(err, true, solves) && roundtrip::determines(c, s))
            out.push_back(in);
        if (out.size() == std::size_t(kStates)) break;
    }
    return out;
}

template <class Call>
void registerOver(const std::string& name, std::vector<Inputs> inputs, bool bilinear, Call call) {
    registeredFamilies().push_back(name);
    benchmark::RegisterBenchmark((name + "/random").c_str(), [inputs, bilinear, call](benchmark::State& st) {
        InterpolationMode mode(bilinear);
        std::size_t i = 0;
        for (auto _ : st) {
            call(inputs[i]);
            i = i + 1 == inputs.size() ? 0 : i + 1;
        }
        st.SetItemsProcessed(st.iterations());
    })->Unit(benchmark::kMicrosecond);
}

std::vector<Target> registerPairs() {
    std::vector<Target> targets;
    for (bool bilinear : {true, false}) {
        const char* mode = bilinear ? "bilinear" : "bicubic";
        std::vector<roundtrip::State> states;
        std::vector<roundtrip::State> many;
        {
            const roundtrip::ModeScope scope(bilinear);
            states = roundtrip::validStates(kStates, roundtrip::Columns::normal, kSeed);
            many = roundtrip::validStates(40 * kStates, roundtrip::Columns::normal, kSeed + 1);
        }
        for (const roundtrip::PairCase& c : roundtrip::pairCases()) {
            std::vector<Inputs> all;
            for (const roundtrip::State& s : states) all.push_back(inputsAt(c, s, bilinear));
            const std::string robustName = std::string("robust.") + c.name + "." + mode;
            const robust::PairQuantities q = c.inputs;
            registerOver(robustName, all, bilinear, [q, bilinear](const Inputs& in) {
                pxProperties out{};
                benchmark::DoNotOptimize(robust::findState<R717>(q, in.a, in.b, bilinear, out));
                benchmark::DoNotOptimize(out);
            });
            targets.push_back({robustName, 0.0, kTargetNs});
            std::vector<Inputs> failing = fallbackInputs(c, many, bilinear);
            if (failing.size() < std::size_t(kMinFallbackStates)) continue;
            const roundtrip::Record record = c.record;
            registerOver(std::string("fallback.") + c.name + "." + mode, failing, bilinear,
                         [record](const Inputs& in) {
                             Engine r;
                             GenRefPropertiesAll out{};
                             int err = 0;
                             (r.*record)(in.a, in.b, &out, err);
                             benchmark::DoNotOptimize(out);
                             benchmark::DoNotOptimize(err);
                         });
        }
    }
    return targets;
}

}  // namespace

int main(int argc, char** argv) {
    (void)marchingStates();
    (void)randomStates();
    (void)baselineTable();
    registerBaseline();
    return runAll(argc, argv, registerPairs());
}
