// Time of the robust stage of the input pairs, in both interpolation modes:
//   robust.<pair>.<mode>                the stage (robust::findState) on
//       inputs read at random states of the valid region that fix a state;
//   robust_after_failure.<pair>.<mode>  the stage on the inputs of such
//       states where the pair's own stage fails or misses them, which are
//       the calls that run it;
//   record_after_failure.<pair>.<mode>  the general record on those inputs:
//       the pair's own stage, then the robust one.
// Target: the robust stage under 20 microseconds per call. The baseline
// kernel runs first, so every time is also a multiple of it.
#include <string>
#include <vector>

#include "bench/bench_harness.hpp"
#include "solvers/robust_search.hpp"
#include "tests/roundtrip_support.hpp"

namespace {

using namespace r717bench;
using RefrigerantProperties::GenRefPropertiesAll;
using RefrigerantProperties::InMode;
using RefrigerantProperties::pxProperties;
namespace robust = RefrigerantProperties::robust;
using roundtrip::Engine;

constexpr int kStates = 256;
constexpr int kMinFallbackStates = 8;
constexpr int kFallbackSearch = 40;  // states looked through per fallback input wanted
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
    const roundtrip::ModeScope mode(bilinear);
    Engine r;
    for (const roundtrip::State& s : states) {
        const Inputs in = inputsAt(c, s, bilinear);
        int err = 0;
        const pxProperties st = stage(InMode<R717>{r, bilinear}, in.a, in.b, err);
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

void registerRobust(const std::string& name, std::vector<Inputs> inputs, robust::PairQuantities q, bool bilinear,
                    std::vector<Target>& targets) {
    registerOver(name, std::move(inputs), bilinear, [q, bilinear](const Inputs& in) {
        pxProperties out{};
        benchmark::DoNotOptimize(robust::findState<R717>(q, in.a, in.b, bilinear, out));
        benchmark::DoNotOptimize(out);
    });
    targets.push_back({name, 0.0, kTargetNs});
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
            many = roundtrip::validStates(kFallbackSearch * kStates, roundtrip::Columns::normal, kSeed + 1);
        }
        for (const roundtrip::PairCase& c : roundtrip::pairCases()) {
            const std::string suffix = std::string(".") + c.name + "." + mode;
            std::vector<Inputs> determined;
            for (const roundtrip::State& s : states)
                if (roundtrip::determines(c, s)) determined.push_back(inputsAt(c, s, bilinear));
            registerRobust("robust" + suffix, determined, c.inputs, bilinear, targets);
            std::vector<Inputs> failing = fallbackInputs(c, many, bilinear);
            if (failing.size() < std::size_t(kMinFallbackStates)) continue;
            registerRobust("robust_after_failure" + suffix, failing, c.inputs, bilinear, targets);
            const roundtrip::Record record = c.record;
            registerOver("record_after_failure" + suffix, failing, bilinear, [record](const Inputs& in) {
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
