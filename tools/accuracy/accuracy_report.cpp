// Accuracy report of the tables: samples states over the valid region,
// evaluates the library (bilinear and bicubic) and the equation of state at
// each, and writes
//   - a Markdown report with the error statistics per region,
//   - the per-state errors of T and v over the p-h plane and the saturation
//     dome as tab-separated data for the figures (plot_accuracy.py).
//
// usage: r717_accuracy REPORT.md SAMPLES.tsv DOME.tsv [--per-row N] [--threads N]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "tools/accuracy/accuracy_sampling.hpp"

namespace {

using namespace accuracy;

constexpr int kDefaultPerRow = 128;  // 872 cells x 128 = 111,616 states
constexpr std::uint64_t kSeed = 20240717;
constexpr int kDomePoints = 240;
constexpr double kDomeTop = 11.3e6;  // Pa, just below the critical pressure
// A section of the report that says this is written by hand and kept when
// the report is regenerated.
constexpr const char* kHandWritten = "This section is written by hand";

struct Options {
    std::string report, samples, dome;
    int perRow = kDefaultPerRow;
    unsigned threads = 4;
};

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    std::vector<std::string> positional;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--per-row" && a + 1 < argc)
            o.perRow = std::atoi(argv[++a]);
        else if (arg == "--threads" && a + 1 < argc)
            o.threads = unsigned(std::atoi(argv[++a]));
        else
            positional.push_back(arg);
    }
    if (positional.size() != 3 || o.perRow < 1 || o.threads < 1) return std::nullopt;
    o.report = positional[0];
    o.samples = positional[1];
    o.dome = positional[2];
    return o;
}

// "1.23e-4 %" style for relative errors, "1.2 mK" style for T.
std::string format(int property, double v) {
    char text[32];
    if (property == kT)
        std::snprintf(text, sizeof text, "%.3g K", v);
    else
        std::snprintf(text, sizeof text, "%.3g %%", 100.0 * v);
    return text;
}

void writeRegionTable(std::FILE* f, const char* title, int group, const Table& bil,
                      const Table& bic) {
    std::fprintf(f, "### %s (%zu states)\n\n", title, bil.stats[group][kT].n);
    std::fprintf(f, "| property | bilinear max | bilinear p99 | bilinear mean "
                    "| bicubic max | bicubic p99 | bicubic mean |\n");
    std::fprintf(f, "|---|---:|---:|---:|---:|---:|---:|\n");
    for (int k = 0; k < kProperties; ++k) {
        const Stats& a = bil.stats[group][k];
        const Stats& b = bic.stats[group][k];
        std::fprintf(f, "| %s | %s | %s | %s | %s | %s | %s |\n", kPropertyNames[k],
                     format(k, a.max).c_str(), format(k, a.p99).c_str(),
                     format(k, a.mean).c_str(), format(k, b.max).c_str(),
                     format(k, b.p99).c_str(), format(k, b.mean).c_str());
    }
    std::fprintf(f, "\n");
}

// The sections of an existing report written by hand: from the heading
// before the first "This section is written by hand" to the end.
std::string handWrittenSections(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr) return {};
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
    const std::size_t mark = text.find(kHandWritten);
    if (mark == std::string::npos) return {};
    const std::size_t heading = text.rfind("\n## ", mark);
    return heading == std::string::npos ? std::string{} : text.substr(heading + 1);
}

bool writeReport(const Options& o, const std::vector<Evaluated>& ok, std::size_t total,
                 double seconds) {
    const std::string kept = handWrittenSections(o.report);
    std::FILE* f = std::fopen(o.report.c_str(), "w");
    if (f == nullptr) return false;
    const Table bil = tableOf(ok, true), bic = tableOf(ok, false);
    std::fprintf(f, "# Accuracy of the r717 tables\n\n");
    std::fprintf(f,
                 "How closely the interpolated properties follow the equation of state the "
                 "tables were generated from (Tillner-Roth et al. 1993 with the Fenghour et al. "
                 "viscosity and the Tufeu et al. conductivity, the project's own `r717_eos`).\n\n");
    std::fprintf(f,
                 "**States.** %zu states over the valid region: %d in every pressure cell of "
                 "the general grid, the pressure random within the cell (uniform in ln p), the "
                 "generalised quality x uniform over the cell's valid range (the range-table "
                 "bounds below `PSEUDO`, %.2f to %.2f at and above it). %zu states were "
                 "evaluated; %zu had no exact state and are left out.\n\n",
                 total, o.perRow, R717::XLGEN, R717::XUGEN, ok.size(), total - ok.size());
    std::fprintf(f,
                 "**Comparison.** At each state (p, x) the enthalpy h follows from x and the "
                 "exact saturated enthalpies at p (the fixed `HLPSEUDO`, `HVPSEUDO` at and above "
                 "`PSEUDO`); the exact properties are those of the equation of state at (p, h), "
                 "in the two-phase region the quality-weighted blend of the saturated phases "
                 "(the definition the tables use). The library's values are those of "
                 "`computeGenValues_px(p, x)`, bilinear (`Use_bilinear = true`, the default) and "
                 "bicubic.\n\n");
    std::fprintf(f,
                 "**Errors.** T as the absolute error in K; the others relative to the exact "
                 "value, in percent (s relative to at least 488.2 J/(kg K), the gas constant, "
                 "and h to at least 100 kJ/kg, since both pass through zero at the reference "
                 "state). max, 99th percentile "
                 "(p99) and mean per region. The regions are disjoint: the three phases below "
                 "`PSEUDO` leave out the cells next to the saturation lines (|x| <= 0.02 or "
                 "|x - 1| <= 0.02), which form a region of their own.\n\n");
    std::fprintf(f, "Regenerate with `cmake --build build --target accuracy_report` "
                    "(%.0f s on 4 threads here).\n\n", seconds);
    std::fprintf(f, "## Headline\n\n");
    std::fprintf(f, "| region | T max | T p99 | v max | v p99 | T max, bicubic | v max, bicubic |\n");
    std::fprintf(f, "|---|---:|---:|---:|---:|---:|---:|\n");
    for (int g = 0; g <= kRegions; ++g) {
        const auto& a = bil.stats[g];
        const auto& b = bic.stats[g];
        std::fprintf(f, "| %s | %s | %s | %s | %s | %s | %s |\n",
                     g == kRegions ? "whole valid region" : kRegionNames[g],
                     format(kT, a[kT].max).c_str(), format(kT, a[kT].p99).c_str(),
                     format(kV, a[kV].max).c_str(), format(kV, a[kV].p99).c_str(),
                     format(kT, b[kT].max).c_str(), format(kV, b[kV].max).c_str());
    }
    std::fprintf(f, "\nBilinear unless marked. The two coarse extension columns (x = 3.16 and "
                    "4.16, a whole unit of x apart) dominate the largest errors of the whole "
                    "region. Their valid range reaches about 1030 K, beyond the models' upper "
                    "limit `THIGH` = 700 K (the last section says what the tables hold there). "
                    "Elsewhere the "
                    "largest relative errors of lambda sit next to the critical temperature, "
                    "where the tabulated conductivity peaks at single nodes.\n\n");
    std::fprintf(f, "## Bicubic against bilinear, by phase\n\n");
    std::fprintf(f,
                 "Maximum errors by phase, each phase below `PSEUDO` with its cells next to the "
                 "saturation lines, the superheated vapour up to x = %.2f, lambda up to %.0f K "
                 "(bilinear / bicubic). Bicubic is at least as accurate as bilinear in every "
                 "phase and property, to the rounding of the stored single-precision values; "
                 "`tests/accuracy_bounds_test.cpp` pins it. No bicubic stencil reaches across "
                 "a line where the tabulated fields are not smooth: `PSEUDO`, x = 0, x = 1 and "
                 "x = %.2f (where the columns widen fifty-fold) take one-sided differences from "
                 "the cell's side, as the table borders do; the cells whose stencil meets a "
                 "line that crosses the columns (the saturation lines above `PSEUDO`, the "
                 "critical isotherm from half the critical pressure up, where the tabulated "
                 "conductivity peaks at single nodes) take the bilinear surface of their own "
                 "nodes, which is why the two methods tie at and above `PSEUDO`.\n\n",
                 R717::XUGEN, kConductivityTop, R717::XUGEN);
    const PhaseMaxima m = phaseMaxima(ok);
    std::fprintf(f, "| property |");
    for (const char* name : kPhaseNames) std::fprintf(f, " %s |", name);
    std::fprintf(f, "\n|---|");
    for (int g = 0; g < kPhases; ++g) std::fprintf(f, "---:|");
    std::fprintf(f, "\n");
    for (int k = 0; k < kProperties; ++k) {
        std::fprintf(f, "| %s |", kPropertyNames[k]);
        for (int g = 0; g < kPhases; ++g)
            std::fprintf(f, " %s / %s |", format(k, m.bilinear[g][k]).c_str(),
                         format(k, m.bicubic[g][k]).c_str());
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "\n");
    std::fprintf(f, "## Figures\n\n");
    std::fprintf(f, "Error of T and of v over the p-h plane (log p), with the saturation "
                    "dome; each pixel shows the largest error of the sampled states in it, "
                    "white pixels hold none.\n\n");
    std::fprintf(f, "![Error of T](accuracy_T.png)\n\n![Error of v](accuracy_v.png)\n\n");
    std::fprintf(f, "## All states\n\n");
    writeRegionTable(f, "Whole valid region", kRegions, bil, bic);
    std::fprintf(f, "## By region\n\n");
    for (int g = 0; g < kRegions; ++g) writeRegionTable(f, kRegionNames[g], g, bil, bic);
    if (!kept.empty()) std::fprintf(f, "\n%s", kept.c_str());
    return std::fclose(f) == 0;
}

bool writeSamples(const std::string& path, const std::vector<Evaluated>& ok) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) return false;
    std::fprintf(f, "p\th\tx\tregion\tT_bilinear\tT_bicubic\tv_bilinear\tv_bicubic\n");
    for (const Evaluated& e : ok)
        std::fprintf(f, "%.9g\t%.9g\t%.6g\t%d\t%.4g\t%.4g\t%.4g\t%.4g\n", e.state.p, e.h,
                     e.state.x, int(e.state.region), errorOf(kT, e.bilinear[kT], e.exact[kT]),
                     errorOf(kT, e.bicubic[kT], e.exact[kT]),
                     errorOf(kV, e.bilinear[kV], e.exact[kV]),
                     errorOf(kV, e.bicubic[kV], e.exact[kV]));
    return std::fclose(f) == 0;
}

// The saturated liquid and vapour enthalpies from the bottom of the grid to
// just below the critical point.
bool writeDome(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) return false;
    std::fprintf(f, "p\thl\thv\n");
    for (int i = 0; i <= kDomePoints; ++i) {
        const double p = R717::PLGEN * std::pow(kDomeTop / R717::PLGEN, double(i) / kDomePoints);
        const std::optional<Saturation> s = saturationAt(setsUnderTest().front(), p);
        if (s)
            std::fprintf(f, "%.9g\t%.9g\t%.9g\n", p, s->liquid.thermo.h, s->vapour.thermo.h);
    }
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> o = parse(argc, argv);
    if (!o) {
        std::fprintf(stderr,
                     "usage: r717_accuracy REPORT.md SAMPLES.tsv DOME.tsv [--per-row N] "
                     "[--threads N]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const SetUnderTest set = setsUnderTest().front();
    const std::vector<Sample> samples = sampleStates(set, o->perRow, kSeed);
    const std::vector<Evaluated> ok = evaluateAll(set, samples, o->threads);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!writeReport(*o, ok, samples.size(), seconds) || !writeSamples(o->samples, ok) ||
        !writeDome(o->dome)) {
        std::fprintf(stderr, "r717_accuracy: cannot write the output files\n");
        return 1;
    }
    std::printf("%zu of %zu states evaluated in %.1f s; report %s\n", ok.size(), samples.size(),
                seconds, o->report.c_str());
    return 0;
}
