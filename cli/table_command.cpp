/*
 * Runs the table command: it checks the words, picks the one range option, expands it to SI
 * values, has the states calculated in one batch and prints the resulting Sheet. Each usage check
 * returns before printTable, so a rejected command prints no table. The values of the range are
 * both the input of the batch and, through sheetOf, the cells kept in rows without an answer.
 * Warnings go to stderr, apart from the table on stdout.
 */
#include "table_command.hpp"

#include <r717/error_codes.hpp>

#include <cmath>
#include <cstdio>
#include <map>

#include "evaluate.hpp"
#include "sheet.hpp"
#include "tables.hpp"

namespace r717_cli {
namespace {

// Ranges end at b when they reach it within this part of a step.
constexpr double kEndTolerance = 1e-9;

// The step of a range of a kind: temperatures step by differences.
Kind stepKind(Kind kind) {
    // A step must convert without the zero offset of its scale: 5C is a step of 5 K, but read as a
    // temperature it would be 278.15 K.
    return kind == Kind::temperature ? Kind::temperatureDifference : kind;
}

// The one range option a table takes, by name, or none.
struct RangeChoice {
    const char* name = nullptr;
    Kind kind = Kind::none;
    // Points into the Options, which must outlive the choice; null means that no usable range was
    // given.
    const std::string* text = nullptr;
};

// Counts every range option given, including those the table does not allow. So --T together with
// --x is refused for a saturation table rather than having --x ignored, and a single option that
// is not allowed leaves the choice empty.
RangeChoice onlyRange(const Options& o, std::initializer_list<const char*> allowed) {
    const RangeChoice all[] = {{"T", Kind::temperature, o.T ? &*o.T : nullptr},
                               {"p", Kind::pressure, o.p ? &*o.p : nullptr},
                               {"x", Kind::none, o.x ? &*o.x : nullptr}};
    RangeChoice choice;
    int given = 0;
    for (const RangeChoice& r : all) {
        if (r.text == nullptr) continue;
        ++given;
        for (const char* a : allowed)
            if (std::string_view(a) == r.name) choice = r;
    }
    return given == 1 ? choice : RangeChoice{};
}

// Saturation at each temperature or pressure; rows without an answer keep
// their input.
Sheet saturationSheet(const std::vector<double>& values, bool byTemperature, const Options& o) {
    // The label must equal that of a column in saturationRows(), since sheetOf finds the cell to
    // keep by comparing the two.
    return sheetOf(saturationRows(), saturation(byTemperature, values, o),
                   {{byTemperature ? "T" : "p", values}});
}

// The general record along the isobar p at each temperature (pair pT) or
// quality (pair px).
Sheet isobarSheet(double p, const std::vector<double>& values, bool byTemperature,
                  const Options& o) {
    // The batch takes one value of each input per row, so the pressure is repeated; p is the first
    // input of both pairs.
    const std::vector<double> pressures(values.size(), p);
    // findPair gives null for an unknown name, so both names must remain in its table.
    const InputPair& pair = *findPair(byTemperature ? "pT" : "px");
    return sheetOf(stateRows(), states(pair, pressures, values, o),
                   {{"p", pressures}, {byTemperature ? "T" : "x", values}});
}

}  // namespace

std::optional<std::vector<double>> parseRange(std::string_view text, Kind kind) {
    const std::size_t first = text.find(':');
    // A missing first colon is carried on as npos, so one test covers both. A third colon ends up
    // in the text of the step, where parseInput rejects it as an unknown unit.
    const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos) return std::nullopt;
    const auto a = parseInput(text.substr(0, first), kind);
    const auto b = parseInput(text.substr(first + 1, second - first - 1), kind);
    const auto step = parseInput(text.substr(second + 1), stepKind(kind));
    if (!a || !b || !step || !(*step > 0) || *b < *a) return std::nullopt;
    // The tolerance keeps an end that division just misses: for 0:0.3:0.1 the quotient is
    // 2.9999999999999996, which floor alone would cut to 2, losing 0.3.
    const double steps = std::floor((*b - *a) / *step + kEndTolerance);
    // There is one value more than steps, so "less than" admits exactly kMaxTableRows values. The
    // test is made in double because converting a huge or infinite quotient to an integer is
    // undefined.
    if (!(steps < static_cast<double>(kMaxTableRows))) return std::nullopt;
    std::vector<double> values;
    // Each value is computed from a, so rounding errors do not add up over the rows. The last one
    // may pass b by rounding.
    for (std::size_t i = 0; i <= static_cast<std::size_t>(steps); ++i)
        values.push_back(*a + static_cast<double>(i) * *step);
    return values;
}

void warnAboutCodes(const std::vector<int>& codes) {
    // The map groups equal codes and lists them in ascending order, so many failing rows still
    // give one line.
    std::map<int, std::size_t> bad;
    for (const int c : codes)
        if (c != 0 && c != ErrorFlagNum::NoDefinition::twoPhaseNoDefinition) ++bad[c];
    if (bad.empty()) return;
    std::string list;
    std::size_t count = 0;
    for (const auto& [code, n] : bad) {
        if (!list.empty()) list += "; ";
        list += std::to_string(code) + " " + errorMeaning(code);
        count += n;
    }
    if (codes.size() == 1)
        std::fprintf(stderr, "r717: warning: code %s\n", list.c_str());
    else
        std::fprintf(stderr, "r717: warning: %zu of %zu rows with codes %s\n", count,
                     codes.size(), list.c_str());
}

int commandTable(const std::vector<std::string>& words, const Options& o) {
    if (words.size() < 2) return usageError("table takes sat or isobar");
    const bool sat = words[1] == "sat";
    if (!sat && words[1] != "isobar")
        return usageError("unknown table '" + words[1] + "' (sat or isobar)");
    if (sat && words.size() != 2) return usageError("table sat takes --T or --p, no values");
    if (!sat && words.size() != 3) return usageError("table isobar takes one pressure");
    const RangeChoice range = sat ? onlyRange(o, {"T", "p"}) : onlyRange(o, {"T", "x"});
    if (range.text == nullptr)
        return usageError(sat ? "table sat takes one of --T a:b:step and --p a:b:step"
                              : "table isobar takes one of --T a:b:step and --x a:b:step");
    const auto values = parseRange(*range.text, range.kind);
    if (!values)
        return usageError("bad range '" + *range.text +
                          "' (a:b:step, finite, a <= b, step > 0, at most 100000 rows)");
    // Compared as text, since == on two const char* would compare addresses.
    const bool byTemperature = std::string_view(range.name) == "T";
    JsonObject head;
    head.text("command", "table").text("table", words[1]).text("by", range.name);
    Sheet sheet;
    if (sat) {
        sheet = saturationSheet(*values, byTemperature, o);
    } else {
        const auto p = parseInput(words[2], Kind::pressure);
        if (!p) return usageError("the isobar's pressure '" + words[2] + "' is no pressure");
        // In the run's units like the cells: 14bar is 1.4e6 Pa and appears as 14 in engineering
        // units.
        head.value("p", toUnit(*p, Kind::pressure, o.units));
        sheet = isobarSheet(*p, *values, byTemperature, o);
    }
    printTable(sheet, o, head);
    // The warning goes by the codes, the exit status by the answered flags; the two are decided
    // separately.
    warnAboutCodes(sheet.codes);
    return statusOf(sheet);
}

}  // namespace r717_cli
