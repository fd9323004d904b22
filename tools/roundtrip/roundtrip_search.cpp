// Round trips of every record operation at many random valid states, in
// both modes: prints per pair and mode the share of each outcome and of the
// coded failures among the states the pair determines, and every silent
// wrong answer (-v: every failure too) as a command line of the r717 tool.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/roundtrip_support.hpp"

namespace {

using namespace roundtrip;

// The extension columns hold far fewer states of the valid region.
constexpr int kExtensionShare = 10;

void printCase(const PairCase& c, const State& s, const Result& res, bool bilinear, Outcome o) {
    const double a = robust::valueOf<R717>(c.inputs.a, s.p, s.x, bilinear);
    const double b = robust::valueOf<R717>(c.inputs.b, s.p, s.x, bilinear);
    std::printf("    %s: r717 %sstate %s %.17g %.17g  # from p=%.17g x=%.17g: p=%.9g x=%.9g code %d\n",
                kOutcomeNames[int(o)], bilinear ? "" : "--bicubic ", c.name, a, b, s.p, s.x, res.p,
                res.x, res.code);
}

}  // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 20000;
    const unsigned seed = argc > 2 ? unsigned(std::atoi(argv[2])) : 2026u;
    const bool verbose = argc > 3 && std::strcmp(argv[3], "-v") == 0;
    int silent = 0;
    for (bool bilinear : {true, false}) {
        std::vector<State> states;
        {
            const ModeScope mode(bilinear);
            states = validStates(n, Columns::normal, seed);
            const std::vector<State> ext = validStates(n / kExtensionShare, Columns::extension, seed + 1);
            states.insert(states.end(), ext.begin(), ext.end());
        }
        std::printf("%s, %zu states (%d in the extension columns)\n", bilinear ? "bilinear" : "bicubic",
                    states.size(), n / kExtensionShare);
        std::printf("  %-7s %7s %7s %7s %7s  %s\n", "pair", "same", "other", "failure", "wrong",
                    "failures among determined");
        for (const PairCase& c : pairCases()) {
            const Tally t = run(c, states, bilinear, [&](const State& s, const Result& res, Outcome o) {
                if (o == Outcome::silentWrong || (verbose && o == Outcome::failure))
                    printCase(c, s, res, bilinear, o);
            });
            silent += t.count[int(Outcome::silentWrong)];
            std::printf("  %-7s", c.name);
            for (int o = 0; o < kOutcomes; ++o) std::printf(" %6.2f%%", 100.0 * t.count[o] / t.n);
            std::printf("  %6.2f%% of %d\n", 100.0 * t.determinedFailures / std::max(t.determined, 1),
                        t.determined);
        }
    }
    std::printf("silent wrong answers: %d\n", silent);
    return silent == 0 ? 0 : 1;
}
