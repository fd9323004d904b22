// Accuracy report of the tables: for every table set, samples states over
// the valid region, evaluates the library (bilinear and bicubic) and the
// set's own equation of state at each, and writes
//   - a Markdown report with the error statistics per region and set, and
//     the difference between the two sets' models at the same states,
//   - the per-state errors of T and v of the default set over the p-h plane,
//     the saturation dome, and the model difference of T and c, as
//     tab-separated data for the figures (plot_accuracy.py).
//
// usage: r717_accuracy REPORT.md SAMPLES.tsv DOME.tsv MODELS.tsv [--per-row N] [--threads N]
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
// The same seed goes to sampleStates for every table set; it is a constant, not taken from the
// clock, so the seed is never what makes two runs differ.
constexpr std::uint64_t kSeed = 20240717;
// Counts the steps, not the rows: writeDome runs from 0 to 240 inclusive and so tries 241
// pressures.
constexpr int kDomePoints = 240;
constexpr double kDomeTop = 11.3e6;  // Pa, just below the critical pressure
// A section of the report that says this is written by hand and kept when
// the report is regenerated.
constexpr const char* kHandWritten = "This section is written by hand";

// The four output paths come from the positional arguments in this order; perRow is the number of
// states sampled in every pressure cell, for each set alike.
struct Options {
    std::string report, samples, dome, models;
    int perRow = kDefaultPerRow;
    unsigned threads = 4;
};

// Options and paths may be mixed in any order. Whatever is not a known option followed by a value
// counts as a path, so four paths plus a trailing "--threads" make five positional arguments and
// give nullopt, which main answers with the usage text.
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
    // atoi returns 0 for text that is no number, so "--per-row abc" is refused here by the same
    // test as "--per-row 0".
    if (positional.size() != 4 || o.perRow < 1 || o.threads < 1) return std::nullopt;
    o.report = positional[0];
    o.samples = positional[1];
    o.dome = positional[2];
    o.models = positional[3];
    return o;
}

// "1.23e-4 %" style for relative errors, "1.2 mK" style for T.
std::string format(int property, double v) {
    // T stays in K however small it is: 0.0012 prints as "0.0012 K". The other properties arrive
    // as fractions and are scaled here, so 0.00123 prints as "0.123 %"; callers must not multiply
    // by 100 themselves.
    char text[32];
    if (property == kT)
        std::snprintf(text, sizeof text, "%.3g K", v);
    else
        std::snprintf(text, sizeof text, "%.3g %%", 100.0 * v);
    return text;
}

// group selects the row of statistics: 0 to kRegions - 1 for one region, kRegions for the whole
// valid region. level is the Markdown heading mark, passed in so that the same table can sit at
// different depths of the report.
void writeRegionTable(std::FILE* f, const char* level, const char* title, int group,
                      const Table& bil, const Table& bic) {
    // The state count in the heading is read from the bilinear T statistics and stands for the
    // whole table. That holds because both tables are built from the same list of evaluated
    // states.
    std::fprintf(f, "%s %s (%zu states)\n\n", level, title, bil.stats[group][kT].n);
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
    // A report that cannot be opened, as on the first run, simply has nothing to keep. The caller
    // must read it before opening the same path with "w", which empties the file.
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr) return {};
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
    // The first occurrence counts, so the generated text must never contain this phrase itself;
    // otherwise generated sections would be carried over as if written by hand, next to their
    // fresh copies.
    const std::size_t mark = text.find(kHandWritten);
    if (mark == std::string::npos) return {};
    // Searches backwards for a level-two heading. "\n### " does not match, because the pattern
    // wants a space after the second #, so a marker below a subheading still keeps its whole
    // section. The + 1 drops the line break before the heading; writeReport puts one back, so
    // blank lines do not pile up from run to run. Without such a heading nothing is kept.
    const std::size_t heading = text.rfind("\n## ", mark);
    return heading == std::string::npos ? std::string{} : text.substr(heading + 1);
}

void writeHeadline(std::FILE* f, const Table& bil, const Table& bic) {
    std::fprintf(f, "| region | T max | T p99 | v max | v p99 | T max, bicubic | v max, bicubic |\n");
    std::fprintf(f, "|---|---:|---:|---:|---:|---:|---:|\n");
    // Runs one past the last region: index kRegions holds the statistics of the whole valid
    // region, and its label is chosen separately so that kRegionNames is not read at that index.
    for (int g = 0; g <= kRegions; ++g) {
        const auto& a = bil.stats[g];
        const auto& b = bic.stats[g];
        std::fprintf(f, "| %s | %s | %s | %s | %s | %s | %s |\n",
                     g == kRegions ? "whole valid region" : kRegionNames[g],
                     format(kT, a[kT].max).c_str(), format(kT, a[kT].p99).c_str(),
                     format(kV, a[kV].max).c_str(), format(kV, a[kV].p99).c_str(),
                     format(kT, b[kT].max).c_str(), format(kV, b[kV].max).c_str());
    }
}

// Phases are a grouping of their own, apart from the regions of the other tables. Each cell holds
// "bilinear / bicubic", the maximum errors only.
void writePhaseMaxima(std::FILE* f, const PhaseMaxima& m) {
    std::fprintf(f, "| property |");
    for (const char* name : kPhaseNames) std::fprintf(f, " %s |", name);
    std::fprintf(f, "\n|---|");
    // One right-aligned column for each phase name printed above; the header, this separator and
    // the rows must all have kPhases columns after the property, or the Markdown table breaks.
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
}

// One set's results.
struct SetResults {
    SetUnderTest set;
    // Holds just the states for which an exact state was found, while total counts all the sampled
    // ones; total - ok.size() is the number the report gives as left out.
    std::vector<Evaluated> ok;
    std::size_t total;
};

// The second set's section: the same tables against its own models.
void writeSetSection(std::FILE* f, const SetResults& r) {
    // The flag picks which of the two stored library results is compared with the exact one: true
    // for bilinear, false for bicubic.
    const Table bil = tableOf(r.ok, true), bic = tableOf(r.ok, false);
    std::fprintf(f, "## Table set %s against its own models\n\n", r.set.id);
    // The lookup result is dereferenced directly, so the id of every set under test must also be
    // known to eos::find_model_set.
    std::fprintf(f,
                 "The same grid (rows, columns, extension columns), table layout and sampling "
                 "(%zu states, %zu evaluated), against the models the set was generated from: %s. "
                 "Its fixed enthalpies at and above `PSEUDO` are its own model's saturated "
                 "enthalpies there (`HLPSEUDO` = %.9g J/kg, `HVPSEUDO` = %.9g J/kg).\n\n",
                 r.total, r.ok.size(), eos::find_model_set(r.set.id)->models, r.set.hlPseudo,
                 r.set.hvPseudo);
    std::fprintf(f, "### Headline, %s\n\n", r.set.id);
    writeHeadline(f, bil, bic);
    std::fprintf(f, "\n### Bicubic against bilinear, by phase, %s\n\n", r.set.id);
    writePhaseMaxima(f, phaseMaxima(r.ok));
    // The temporary string lives until the end of this full expression, so the pointer from
    // c_str() stays valid for the whole call.
    writeRegionTable(f, "###", (std::string("Whole valid region, ") + r.set.id).c_str(), kRegions,
                     bil, bic);
    for (int g = 0; g < kRegions; ++g)
        writeRegionTable(f, "####", kRegionNames[g], g, bil, bic);
}

// ------------------------------------------------------------ model difference

// The second set's model against the default set's at the default set's
// sampled states (p, h): T in K, the others relative.
struct ModelDifference {
    // Taken from the default set's sampled state. Both models are evaluated at this pressure and
    // enthalpy, so h itself carries no difference between them.
    double p, h;
    Region region;
    Values d;  // second minus first
};

// The result can be shorter than the input, as a state is dropped when the second model has no
// answer there. Its entries therefore cannot be matched to those of `first` by index.
std::vector<ModelDifference> modelDifferences(const SetUnderTest& second,
                                              const std::vector<Evaluated>& first) {
    std::vector<ModelDifference> out;
    for (const Evaluated& e : first) {
        // The saturation state has to come from the second model at the same pressure, since its
        // saturated phases differ from those of the default set. The call after it also hands over
        // the default set's temperature and its density, formed as 1/v: v = 0.1 m3/kg gives 10
        // kg/m3.
        const std::optional<Saturation> s = saturationAt(second, e.state.p);
        if (!s) continue;
        const std::optional<Values> v =
            exactAt(second, *s, e.state.p, e.h, e.exact[kT], 1.0 / e.exact[kV]);
        if (!v) continue;
        ModelDifference d{e.state.p, e.h, e.state.region, {}};
        // The sign is kept and the divisor is the absolute value, so a positive entry means the
        // second model is higher even where the property is negative: -100 against -90 gives +0.1.
        // The divisor has no lower bound, unlike the one the report describes for s and h; neither
        // of those is among the columns writeComparison shows.
        for (int k = 0; k < kProperties; ++k)
            d.d[k] = k == kT ? (*v)[k] - e.exact[k] : ((*v)[k] - e.exact[k]) / std::fabs(e.exact[k]);
        out.push_back(d);
    }
    return out;
}

// Tabulates absolute differences, so values of opposite sign do not cancel in the mean. The count
// in the text is diffs.size(), the states both models could evaluate, not the number sampled.
void writeComparison(std::FILE* f, const SetResults& first, const SetResults& second,
                     const std::vector<ModelDifference>& diffs) {
    std::fprintf(f, "## The two sets compared\n\n");
    std::fprintf(f,
                 "The difference between the models of `%s` and `%s` at the same states: the %zu "
                 "sampled states (p, h) of `%s`, each evaluated with both equations of state "
                 "(and their transport models) at the same pressure and enthalpy (both sets "
                 "put h = 0 and s = 0 at saturated liquid at 233.15 K). T in K, the others "
                 "relative; max and mean of the absolute difference per region. The "
                 "interpolation errors of either set (above) are one to two orders of magnitude "
                 "smaller than this.\n\n",
                 second.set.id, first.set.id, diffs.size(), first.set.id);
    // Header, separator and rows all loop over this list, so a property added here gets its max
    // and mean columns in each of them.
    constexpr int kShown[] = {kT, kV, kCp, kMu, kLambda, kC};
    std::fprintf(f, "| region |");
    for (int k : kShown) std::fprintf(f, " %s max | %s mean |", kPropertyNames[k], kPropertyNames[k]);
    std::fprintf(f, "\n|---|");
    for (int k : kShown) std::fprintf(f, "---:|---:|%s", k == kShown[5] ? "" : "");
    std::fprintf(f, "\n");
    for (int g = 0; g <= kRegions; ++g) {
        std::fprintf(f, "| %s |", g == kRegions ? "whole valid region" : kRegionNames[g]);
        for (int k : kShown) {
            double mx = 0.0, sum = 0.0;
            std::size_t n = 0;
            for (const ModelDifference& d : diffs) {
                // At g == kRegions the filter is off and every difference counts. The list is
                // scanned again for each region and property, which needs no grouping beforehand.
                if (g != kRegions && int(d.region) != g) continue;
                mx = std::max(mx, std::fabs(d.d[k]));
                sum += std::fabs(d.d[k]);
                ++n;
            }
            // A region without any difference has n = 0; the test avoids dividing by zero and
            // prints a mean of 0, next to a maximum that also stayed at 0.
            std::fprintf(f, " %s | %s |", format(k, mx).c_str(),
                         format(k, n ? sum / double(n) : 0.0).c_str());
        }
        std::fprintf(f, "\n");
    }
    // The image name is fixed here and relative to the report, so the figure has to be saved
    // beside it under this name.
    std::fprintf(f, "\n![Model difference of T and c](models_T_c.png)\n\n");
}

// With a single table set diffs is empty and the file holds the header line alone. dT is in K and
// dc a fraction, not a percentage: 0.01 means 1 %.
bool writeModels(const std::string& path, const std::vector<ModelDifference>& diffs) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) return false;
    std::fprintf(f, "p\th\tdT\tdc\n");
    for (const ModelDifference& d : diffs)
        std::fprintf(f, "%.9g\t%.9g\t%.4g\t%.4g\n", d.p, d.h, d.d[kT], d.d[kC]);
    // Buffered text may reach the disk only on closing, so the result of fclose decides success; a
    // full disk can show up here first. The other writers end the same way.
    return std::fclose(f) == 0;
}

// Needs at least one entry in sets. The first is the default set, which fills the main part of the
// report; any others get their sections after it.
bool writeReport(const Options& o, const std::vector<SetResults>& sets,
                 const std::vector<ModelDifference>& diffs, double seconds) {
    const std::vector<Evaluated>& ok = sets.front().ok;
    const std::size_t total = sets.front().total;
    // Must come before the fopen below: opening with "w" truncates the old report, and the
    // sections written by hand would be lost.
    const std::string kept = handWrittenSections(o.report);
    std::FILE* f = std::fopen(o.report.c_str(), "w");
    if (f == nullptr) return false;
    const Table bil = tableOf(ok, true), bic = tableOf(ok, false);
    std::fprintf(f, "# Accuracy of the r717 tables\n\n");
    std::fprintf(f,
                 "How closely the interpolated properties follow the equation of state the "
                 "tables were generated from (Tillner-Roth et al. 1993 with the Fenghour et al. "
                 "viscosity and the Tufeu et al. conductivity, the project's own `r717_eos`): "
                 "the default table set `tr1993`. The sections after it give the same for "
                 "each other table set against its own models, and compare the models of the "
                 "two sets.\n\n");
    // Sampled, evaluated and left-out counts come from the default set alone and add up: with 1000
    // sampled and 990 evaluated, 10 are reported as left out.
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
    // The limits quoted in this paragraph (488.2, 100 kJ/kg, 0.02) are plain text, not taken from
    // constants. A change to the error definition or to the region borders has to be repeated
    // here.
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
    writeHeadline(f, bil, bic);
    // These findings are fixed text too: the column positions, the 1030 K and the 700 K are not
    // computed from the run, so they need checking against the new tables whenever the grid or the
    // models change.
    std::fprintf(f, "\nBilinear unless marked. The two coarse extension columns (x = 3.16 and "
                    "4.16, a whole unit of x apart) dominate the largest errors of the whole "
                    "region. Their valid range reaches about 1030 K, beyond the models' upper "
                    "limit `THIGH` = 700 K (the last section says what the tables hold there). "
                    "Elsewhere the "
                    "largest relative errors of lambda sit next to the critical temperature, "
                    "where the tabulated conductivity peaks at single nodes.\n\n");
    std::fprintf(f, "## Bicubic against bilinear, by phase\n\n");
    // The arguments fill the placeholders by position: R717::XUGEN appears twice, first as the
    // upper limit of the superheated vapour, then as the line where the columns widen.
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
    writePhaseMaxima(f, phaseMaxima(ok));
    std::fprintf(f, "## Figures\n\n");
    std::fprintf(f, "Error of T and of v over the p-h plane (log p), with the saturation "
                    "dome; each pixel shows the largest error of the sampled states in it, "
                    "white pixels hold none.\n\n");
    std::fprintf(f, "![Error of T](accuracy_T.png)\n\n![Error of v](accuracy_v.png)\n\n");
    std::fprintf(f, "## All states\n\n");
    writeRegionTable(f, "###", "Whole valid region", kRegions, bil, bic);
    std::fprintf(f, "## By region\n\n");
    for (int g = 0; g < kRegions; ++g) writeRegionTable(f, "###", kRegionNames[g], g, bil, bic);
    // Starts at 1 because set 0 has already been reported above.
    for (std::size_t i = 1; i < sets.size(); ++i) writeSetSection(f, sets[i]);
    // Compares the first two sets only, the same pair main computed diffs for. A third set would
    // get its own section but no comparison.
    if (sets.size() > 1) writeComparison(f, sets[0], sets[1], diffs);
    // Goes last, because handWrittenSections keeps everything from its heading to the end of the
    // file: generated text placed after it would be kept and repeated on the next run. Passing it
    // through "%s" leaves percent signs in the text as they are.
    if (!kept.empty()) std::fprintf(f, "\n%s", kept.c_str());
    return std::fclose(f) == 0;
}

// The errors are computed here by errorOf from the stored values, and written unscaled without
// units. The region is written as its number, and states without an exact result have no row.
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
        // Spaces the pressures evenly in ln p, to suit the logarithmic pressure axis of the
        // figure: i = 0 gives PLGEN, i = 240 gives kDomeTop, and i = 120 their geometric mean
        // rather than the midpoint.
        const double p = R717::PLGEN * std::pow(kDomeTop / R717::PLGEN, double(i) / kDomePoints);
        // The dome is that of the default set. A pressure for which no saturation state is found
        // leaves out its row and does not make the function fail.
        const std::optional<Saturation> s = saturationAt(setsUnderTest().front(), p);
        if (s)
            std::fprintf(f, "%.9g\t%.9g\t%.9g\n", p, s->liquid.thermo.h, s->vapour.thermo.h);
    }
    return std::fclose(f) == 0;
}

}  // namespace

// Returns 2 for wrong arguments, 1 when an output file cannot be written and 0 on success, so a
// build target that runs it can tell failure from success.
int main(int argc, char** argv) {
    const std::optional<Options> o = parse(argc, argv);
    if (!o) {
        std::fprintf(stderr,
                     "usage: r717_accuracy REPORT.md SAMPLES.tsv DOME.tsv MODELS.tsv "
                     "[--per-row N] [--threads N]\n");
        return 2;
    }
    // The steady clock cannot jump when the system time is changed, so the measured duration is
    // never negative.
    const auto start = std::chrono::steady_clock::now();
    std::vector<SetResults> sets;
    for (const SetUnderTest& set : setsUnderTest()) {
        const std::vector<Sample> samples = sampleStates(set, o->perRow, kSeed);
        // The sample count is stored along with the results because the samples themselves go out
        // of scope at the end of each pass.
        sets.push_back({set, evaluateAll(set, samples, o->threads), samples.size()});
    }
    // The second set's model comes first and the default set's evaluated states second; swapping
    // them would reverse the sign of every difference and the reference it is divided by.
    const std::vector<ModelDifference> diffs =
        sets.size() > 1 ? modelDifferences(sets[1].set, sets[0].ok) : std::vector<ModelDifference>{};
    // This reference points into sets, so it is taken only after the last push_back; growing the
    // vector later could move its elements and leave it dangling.
    const std::vector<Evaluated>& ok = sets.front().ok;
    const std::size_t total = sets.front().total;
    // Covers sampling, evaluation and the model differences of all sets. Writing is not included,
    // since the report itself prints this figure.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The writers run from left to right and stop at the first failure: if the samples file cannot
    // be written, the report is already replaced, while the dome and models files are left
    // untouched.
    if (!writeReport(*o, sets, diffs, seconds) || !writeSamples(o->samples, ok) ||
        !writeDome(o->dome) || !writeModels(o->models, diffs)) {
        std::fprintf(stderr, "r717_accuracy: cannot write the output files\n");
        return 1;
    }
    std::printf("%zu of %zu states of the default set evaluated in %.1f s (all sets); report %s\n",
                ok.size(), total, seconds, o->report.c_str());
    return 0;
}
