// The tool where a state has no answer, and its units and numbers, run as a
// program: failing and out-of-range inputs exit with status 3 and never
// print a solver's special result or an extrapolated value (text: the code
// and its meaning; CSV: empty cells; JSON: null), the saturation range
// codes, inputs with units equal to their SI values, engineering output
// equal to SI converted, and JSON numbers in their shortest round-trip form.
#include <gtest/gtest.h>

#include <r717/batch.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "run_process.hpp"

namespace {

using r717_test::ProcessResult;
namespace batch = RefrigerantProperties::batch;

// Every test that runs the tool first asks programExists() for this path and skips when it is
// absent, so a build without the command line program still passes.
const std::string kTool = R717_BINARY_DIR "/cli/r717";

// The exit status of a run with at least one state without an answer. The tests below also expect
// 0 for an answer and 2 for an input that is refused. Row code 501 does not count as a missing
// answer.
constexpr int kNoAnswer = 3;

ProcessResult run(const std::vector<std::string>& args) {
    return r717_test::runProgram(kTool, args);
}

// For failure messages only: arguments are joined without quotes, so the single argument "14 bar"
// reads like two. The command itself is run from the list, not from this string.
std::string shown(const std::vector<std::string>& args) {
    std::string s = "r717";
    for (const std::string& a : args) s += " " + a;
    return s;
}

// Empty fields are kept, since the tests count cells and check which are empty. getline yields
// nothing after a final separator, so that last empty field is added by hand: "a,b," gives "a",
// "b" and "". An empty text gives no parts at all.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);) parts.push_back(part);
    if (!text.empty() && text.back() == by) parts.push_back("");
    return parts;
}

// Drops only the empty part that the closing newline leaves: "a\nb\n" gives two lines, while
// "a\n\n" still gives "a" and an empty line, so a stray blank line shows up in the line counts.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> l = split(text, '\n');
    if (!l.empty() && l.back().empty()) l.pop_back();
    return l;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The solvers' special results in every form a printer could give them
// (but 1e+09, which is also 1 GPa).
void expectNoSpecialResult(const std::string& out, const std::string& what) {
    // A plain substring search over the whole output, words included: an error message or field
    // name that contained "nan" or "inf" would fail here too. The exponent forms are listed
    // because the same value may be printed with fewer digits or in scientific notation.
    for (const char* marker : {"777777777", "7.7777778e+08", "7.77777777e+08", "999999999",
                               "88888888", "8.8888888e+07", "nan", "inf"})
        EXPECT_FALSE(contains(out, marker)) << what << " prints " << marker << ":\n" << out;
}

// The members of the JSON object after "key": (flat, numbers or null).
std::map<std::string, std::string> members(const std::string& json, const std::string& key) {
    std::map<std::string, std::string> m;
    // The closing quote, colon and brace are part of the search, so "record" does not match
    // "record_units". A missing key gives an empty map, which callers must check before looping
    // over it.
    const std::size_t at = json.find("\"" + key + "\":{");
    if (at == std::string::npos) return m;
    // The body ends at the first closing brace, so an object nested inside this one would cut it
    // short.
    const std::size_t begin = json.find('{', at), end = json.find('}', begin);
    const std::string body = json.substr(begin + 1, end - begin - 1);
    // A value is everything up to the next comma. Strings therefore keep their quotes, as the unit
    // comparison below expects, and a string with a comma in it would be cut.
    const std::regex member(R"re("(\w+)":([^,]*))re");
    for (std::sregex_iterator it(body.begin(), body.end(), member), e; it != e; ++it)
        m[(*it)[1]] = (*it)[2];
    return m;
}

// Text that holds no number, such as "null" or an empty cell, reads as 0. Tests that care about a
// missing value compare the text itself instead.
double parsed(const std::string& number) { return std::strtod(number.c_str(), nullptr); }

// ---- No answer ----------------------------------------------------------------

struct NoAnswer {
    std::vector<std::string> args;  // the command without output options
    // Expected in all three forms: the second line of the text, the last CSV cell and the JSON
    // error object.
    int code;
    std::vector<std::string> inputs;  // the columns that keep their value
};

// For "sat" a bare number is a pressure and a K or F suffix makes it a temperature. Its codes
// carry a sign for the low side: 1e4 Pa gives -302 and 2e7 Pa gives 302, whereas "state px" gives
// 302 on both sides. -130F is (-130 + 459.67) * 5 / 9 = 183.15 K, which shares -305 with 100 K.
const std::vector<NoAnswer>& noAnswers() {
    static const std::vector<NoAnswer> cases = {
        {{"state", "Th", "300", "1.6e6"}, 407, {"T", "h"}},   // once p = 777777777
        {{"state", "Tx", "500", "0.5"}, 406, {"T", "x"}},     // p = 777777777
        {{"state", "Tx", "100", "0"}, 406, {"T", "x"}},
        {{"state", "dTshx", "5", "0.5"}, 406, {"dTsh", "x"}},  // p = -1.9e10
        {{"state", "dTshx", "0", "0.5"}, 405, {"dTsh", "x"}},  // p = 999999999
        {{"state", "dTshx", "5", "-0.5"}, 407, {"dTsh", "x"}},  // p = 88888888
        {{"state", "pT", "1e9", "300"}, 302, {"p", "T"}},     // once rho = -481 kg/m3
        {{"state", "pT", "1GPa", "300K"}, 302, {"p", "T"}},
        {{"state", "px", "1e9", "0.5"}, 302, {"p", "x"}},
        {{"state", "px", "1e4", "0.5"}, 302, {"p", "x"}},
        {{"state", "px", "1e6", "5"}, 303, {"p", "x"}},
        {{"state", "px", "1e6", "-0.5"}, 303, {"p", "x"}},
        {{"sat", "1e4"}, -302, {"p"}},
        {{"sat", "2e7"}, 302, {"p"}},
        {{"sat", "11MPa"}, 302, {"p"}},
        {{"sat", "401K"}, 304, {"T"}},
        {{"sat", "200K"}, -302, {"T"}},
        {{"sat", "100K"}, -305, {"T"}},  // once 406
        {{"sat", "-130F"}, -305, {"T"}},
    };
    return cases;
}

// Each case runs three times, as text, CSV and JSON, and all three must agree on status, code and
// on which fields are left out. The meaning of the code is taken from the library, so rewording a
// message there needs no change here.
TEST(CliAnswers, StatesWithoutAnAnswerPrintTheirCodeInEveryForm) {
    if (!r717_test::programExists(kTool)) GTEST_SKIP() << "r717 not built";
    for (const NoAnswer& c : noAnswers()) {
        const std::string what = shown(c.args);
        // Text: the headline and the code with its meaning, no fields.
        const ProcessResult text = run(c.args);
        EXPECT_EQ(text.status, kNoAnswer) << what;
        const std::vector<std::string> out = lines(text.out);
        ASSERT_EQ(out.size(), 2u) << what << "\n" << text.out;
        // The fixed columns take 2 + 9 + 1 + 20 + 1 = 33 characters, which leaves 62 for the
        // message before the terminating null. A longer message would be truncated here and the
        // comparison would fail, so the buffer must grow with it.
        char error[96];
        std::snprintf(error, sizeof error, "  %-9s %-20d %s", "error", c.code,
                      batch::errorMessage(c.code));
        EXPECT_EQ(out[1], error) << what;
        expectNoSpecialResult(text.out, what);

        // CSV: a header and one row, empty but for the inputs and the code.
        std::vector<std::string> args = c.args;
        // The option goes in front of the command here, while other tests append it, so both
        // positions are exercised. The JSON run below overwrites this same slot.
        args.insert(args.begin(), "--csv");
        const ProcessResult csv = run(args);
        EXPECT_EQ(csv.status, kNoAnswer) << what;
        const std::vector<std::string> rows = lines(csv.out);
        ASSERT_EQ(rows.size(), 2u) << what << "\n" << csv.out;
        const std::vector<std::string> header = split(rows[0], ','), cells = split(rows[1], ',');
        ASSERT_EQ(header.size(), cells.size()) << what;
        EXPECT_EQ(header.back(), "code");
        EXPECT_EQ(cells.back(), std::to_string(c.code)) << what;
        // The last cell is the code, checked above, and is left out of the loop.
        for (std::size_t k = 0; k + 1 < cells.size(); ++k) {
            // Headers carry a unit after a space: "p (bar)" becomes "p". A header without one,
            // such as "x", is kept whole because find() then returns npos.
            const std::string label = header[k].substr(0, header[k].find(' '));
            const bool input = std::find(c.inputs.begin(), c.inputs.end(), label) != c.inputs.end();
            // Checks both directions at once: an input cell that is empty fails, and so does any
            // other cell that is filled.
            EXPECT_EQ(cells[k].empty(), !input) << what << ": column " << header[k];
        }
        expectNoSpecialResult(csv.out, what + " --csv");

        // JSON: null for every field but the inputs.
        args[0] = "--json";
        const ProcessResult json = run(args);
        EXPECT_EQ(json.status, kNoAnswer) << what;
        // The comma after the number makes the match exact, so a longer code that merely starts
        // with the same digits is not accepted.
        EXPECT_TRUE(contains(json.out, "\"error\":{\"code\":" + std::to_string(c.code) + ","))
            << json.out;
        const auto record = members(json.out, "record");
        // An empty map would let the loop below pass without checking anything.
        ASSERT_FALSE(record.empty()) << json.out;
        for (const auto& [name, value] : record) {
            const bool input = std::find(c.inputs.begin(), c.inputs.end(), name) != c.inputs.end();
            EXPECT_EQ(value == "null", !input) << what << ": " << name << " = " << value;
        }
        expectNoSpecialResult(json.out, what + " --json");
    }
}

// Tables keep every row; a row without an answer keeps only its input, and
// one such row gives the table status 3.
TEST(CliAnswers, TablesWithRowsWithoutAnAnswer) {
    if (!r717_test::programExists(kTool)) GTEST_SKIP() << "r717 not built";
    struct Case {
        std::vector<std::string> args;
        // One code per row in table order; its size also fixes the expected number of rows.
        std::vector<int> codes;
        // Zero means the inputs are not the leading cells, as in the isobar tables; the count of
        // empty cells is then only bounded, not exact.
        std::size_t inputs;  // leading cells that are inputs
    };
    // Ranges are start:end:step with the end included. 100:500:100 gives five rows, of which only
    // 300 K has an answer, as 400 K is already above the end of the saturation line.
    // 1e4:2.01e7:1e7 gives 1e4, 1.001e7 and 2.001e7 Pa: below, inside and above the range.
    // -1:0.5:0.5 gives two negative x, then 0 and 0.5.
    const Case cases[] = {
        {{"table", "sat", "--T", "100:500:100"}, {-305, -302, 0, 304, 304}, 1},
        {{"table", "sat", "--p", "1e4:2.01e7:1e7"}, {-302, 0, 302}, 1},
        {{"table", "isobar", "2e9", "--T", "300:400:100"}, {302, 302}, 0},
        {{"table", "isobar", "1.4e6", "--x", "-1:0.5:0.5"}, {303, 303, 0, 501}, 0},
        {{"table", "isobar", "11MPa", "--T", "300:500:100"}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        const std::string what = shown(c.args);
        // Code 501 comes with a full row, so it must not raise the status. The isobar at 11MPa has
        // only zeros and expects status 0.
        const bool expectStatus3 = std::count_if(c.codes.begin(), c.codes.end(), [](int code) {
                                       return code != 0 && code != 501;
                                   }) > 0;
        for (const char* form : {"", "--csv", "--json"}) {
            std::vector<std::string> args = c.args;
            // The empty form stands for text output and must not be passed on as an empty
            // argument.
            if (*form != '\0') args.push_back(form);
            const ProcessResult r = run(args);
            EXPECT_EQ(r.status, expectStatus3 ? kNoAnswer : 0) << what << " " << form;
            expectNoSpecialResult(r.out, what + " " + form);
        }
        std::vector<std::string> args = c.args;
        args.push_back("--csv");
        const std::vector<std::string> rows = lines(run(args).out);
        ASSERT_EQ(rows.size(), c.codes.size() + 1) << what;
        for (std::size_t i = 0; i < c.codes.size(); ++i) {
            const std::vector<std::string> cells = split(rows[1 + i], ',');
            EXPECT_EQ(cells.back(), std::to_string(c.codes[i])) << rows[1 + i];
            const bool answer = c.codes[i] == 0 || c.codes[i] == 501;
            std::size_t empty = 0;
            // Adds one for each empty cell; the code in the last cell is not counted.
            for (std::size_t k = 0; k + 1 < cells.size(); ++k) empty += cells[k].empty();
            // A row with an answer has no gaps. A saturation row without one has exactly its input
            // left, and an isobar row without one must be more than half empty.
            if (answer)
                EXPECT_EQ(empty, 0u) << rows[1 + i];
            else if (c.inputs > 0)
                EXPECT_EQ(empty, cells.size() - 1 - c.inputs) << rows[1 + i];
            else
                EXPECT_GT(empty, cells.size() / 2) << rows[1 + i];
        }
    }
}

// The saturation line ends at PSEUDO (399.78 K): above it 304, never the
// state of another temperature with code 0.
TEST(CliAnswers, SaturationRangeCodesAlongATemperatureTable) {
    if (!r717_test::programExists(kTool)) GTEST_SKIP() << "r717 not built";
    // "--si" names no interpolation, so its run is compared with the bilinear library call and
    // thereby also checks the default.
    for (const char* mode : {"--si", "--bicubic"}) {
        const ProcessResult r = run({"table", "sat", "--T", "394:406:1", "--csv", mode});
        EXPECT_EQ(r.status, kNoAnswer);
        const std::vector<std::string> rows = lines(r.out);
        // 394 to 406 K in steps of 1 K is 13 rows, plus the header.
        ASSERT_EQ(rows.size(), 14u) << r.out;
        for (int i = 0; i <= 12; ++i) {
            const double T = 394.0 + i;
            batch::SaturationRecord s{};
            // Starts at a value that is neither 0 nor 304, so a call that left it unwritten would
            // be noticed.
            int code = 1;
            batch::saturationAtT(1, &T, &s, &code,
                                 std::string(mode) == "--bicubic" ? batch::Interpolation::bicubic
                                                                  : batch::Interpolation::bilinear);
            const std::vector<std::string> cells = split(rows[1 + i], ',');
            // 394 to 399 K must answer and 400 to 406 K must give 304.
            EXPECT_EQ(code, T < 399.79 ? 0 : 304) << T;
            EXPECT_EQ(cells.back(), std::to_string(code)) << rows[1 + i];
            if (code == 0) EXPECT_EQ(parsed(cells[1]), s.p) << rows[1 + i];
            else EXPECT_TRUE(cells[1].empty()) << rows[1 + i];
        }
    }
}

// ---- Units ----------------------------------------------------------------------

std::string shortest(double v) {
    // to_chars writes no terminating null, so the string is built from the start of the buffer and
    // the returned end. The text reads back as exactly the same double, which lets a computed SI
    // value be passed as an argument without loss.
    char b[40];
    return std::string(b, std::to_chars(b, b + sizeof b, v).ptr);
}

// An input with a unit gives exactly the output of its SI value.
TEST(CliAnswers, InputsWithUnitsEqualTheirSiValues) {
    if (!r717_test::programExists(kTool)) GTEST_SKIP() << "r717 not built";
    struct Case {
        std::vector<std::string> withUnits, si;
    };
    // An empty SI side marks an input that must be refused. A superheat is a difference, so 5C is
    // 5 K and 9F is 9 * 5 / 9 = 5 K, with no offset; the same holds for the step of a range. A
    // density given for v is inverted: 10kg/m3 is 0.1 m3/kg. Sums such as -20 + 273.15 go through
    // shortest() because the result need not be the double nearest 253.15.
    const Case cases[] = {
        {{"state", "pT", "14bar", "25C"}, {"state", "pT", "1.4e6", "298.15"}},
        {{"state", "pT", "1.4MPa", "298.15K"}, {"state", "pT", "1.4e6", "298.15"}},
        {{"state", "pT", "1400kPa", "25degC"}, {"state", "pT", "1.4e6", "298.15"}},
        {{"state", "pT", "14 bar", "\u00b0C"}, {}},  // no number: refused
        {{"state", "pT", "14bar", "77F"},
         {"state", "pT", "1.4e6", shortest((77.0 + 459.67) * 5.0 / 9.0)}},
        {{"state", "ph", "14bar", "1400kJ/kg"}, {"state", "ph", "1.4e6", "1.4e6"}},
        {{"state", "ps", "14bar", "5.2kJ/(kg K)"}, {"state", "ps", "1.4e6", "5200"}},
        {{"state", "ps", "14bar", "5.2 kJ/kgK"}, {"state", "ps", "1.4e6", "5200"}},
        {{"state", "pv", "14bar", "10kg/m3"}, {"state", "pv", "1.4e6", "0.1"}},
        {{"state", "pv", "14bar", "100L/kg"}, {"state", "pv", "1.4e6", "0.1"}},
        {{"state", "pdTsh", "14bar", "5C"}, {"state", "pdTsh", "1.4e6", "5"}},
        {{"state", "pdTsh", "14bar", "9F"}, {"state", "pdTsh", "1.4e6", "5"}},
        {{"sat", "25C"}, {"sat", "298.15K"}},
        {{"sat", "14bar"}, {"sat", "1400000"}},
        {{"table", "sat", "--T", "-20C:40C:20K"},
         {"table", "sat", "--T", shortest(-20.0 + 273.15) + ":313.15:20"}},
        {{"table", "isobar", "14bar", "--T", "0C:100C:50C"},
         {"table", "isobar", "1.4e6", "--T", "273.15:373.15:50"}},
        {{"table", "sat", "--p", "1bar:21bar:10bar"}, {"table", "sat", "--p", "1e5:2.1e6:1e6"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> a = c.withUnits, b = c.si;
        a.push_back("--json");
        const ProcessResult withUnits = run(a);
        if (b.empty()) {
            EXPECT_EQ(withUnits.status, 2) << shown(a);
            continue;
        }
        b.push_back("--json");
        const ProcessResult si = run(b);
        EXPECT_EQ(withUnits.status, 0) << shown(a) << withUnits.err;
        // The whole output is compared, including the echoed inputs, so a conversion that is off
        // in the last bit already fails.
        EXPECT_EQ(withUnits.out, si.out) << shown(a);
    }
}

// Each field's engineering value, from its SI value, written out here.
double engineering(const std::string& field, double si) {
    // Results are compared for exact equality, so the form of each operation matters: v / 1e5 and
    // v * 1e-5 can differ in the last bit. A field missing from the map makes at() throw, so a new
    // record field must be entered here.
    static const std::map<std::string, std::function<double(double)>> byField = [] {
        std::map<std::string, std::function<double(double)>> m;
        const auto none = [](double v) { return v; };
        const auto bar = [](double v) { return v / 1e5; };
        const auto celsius = [](double v) { return v - 273.15; };
        const auto kilo = [](double v) { return v / 1e3; };
        const auto micro = [](double v) { return v * 1e6; };
        const auto milli = [](double v) { return v * 1e3; };
        // dTsh and dTglide are temperature differences, equal in K and °C, so they belong here and
        // not with T and Ts.
        for (const char* f : {"x", "dTsh", "v", "rho", "CpCv", "n_is", "c", "dTglide", "vsl", "vsv",
                              "rhosl", "rhosv", "csl", "csv"})
            m[f] = none;
        m["p"] = bar;
        for (const char* f : {"T", "Ts"}) m[f] = celsius;
        for (const char* f : {"h", "s", "Cp", "hsl", "hsv", "ssl", "ssv", "Cpsl", "Cpsv"})
            m[f] = kilo;
        for (const char* f : {"mu", "musl", "musv"}) m[f] = micro;
        for (const char* f : {"lambda", "lambdasl", "lambdasv", "sigma"}) m[f] = milli;
        return m;
    }();
    return byField.at(field)(si);
}

TEST(CliAnswers, EngineeringOutputIsSiConverted) {
    if (!r717_test::programExists(kTool)) GTEST_SKIP() << "r717 not built";
    const std::map<std::string, std::string> units = {
        {"p", "bar"}, {"T", "\u00b0C"}, {"h", "kJ/kg"}, {"s", "kJ/(kg K)"},
        {"rho", "kg/m\u00b3"}, {"mu", "\u00b5Pa s"}, {"lambda", "mW/(m K)"}, {"sigma", "mN/m"}};
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"state", "pT", "14bar", "25C"}, {"state", "ph", "3bar", "1500kJ/kg"},
          {"state", "Tx", "-10C", "0.3"}, {"sat", "1.4e6"}, {"sat", "-33C"}}) {
        std::vector<std::string> si = command, eng = command;
        si.push_back("--json");
        eng.insert(eng.end(), {"--json", "--units", "engineering"});
        const ProcessResult a = run(si), b = run(eng);
        ASSERT_EQ(a.status, 0) << shown(si);
        ASSERT_EQ(b.status, 0) << shown(eng);
        EXPECT_TRUE(contains(b.out, "\"units\":\"engineering\"")) << b.out;
        const auto siRecord = members(a.out, "record"), engRecord = members(b.out, "record");
        // Equal sizes, together with at() on each SI field below, mean that both records have the
        // same fields.
        ASSERT_EQ(siRecord.size(), engRecord.size());
        for (const auto& [field, value] : siRecord)
            EXPECT_EQ(parsed(engRecord.at(field)), engineering(field, parsed(value)))
                << shown(eng) << ": " << field;
        const auto engUnits = members(b.out, "record_units");
        // Not every record has all of these fields, so a unit is checked only where it is present.
        for (const auto& [field, unit] : units)
            if (engUnits.count(field)) {
                EXPECT_EQ(engUnits.at(field), "\"" + unit + "\"") << field;
            }
        // Text and CSV carry the same units.
        eng.erase(std::find(eng.begin(), eng.end(), "--json"));
        EXPECT_TRUE(contains(run(eng).out, "(tr1993, bilinear, engineering)"));
        eng.push_back("--csv");
        const std::string csv = run(eng).out;
        // A saturation table leads with T and p, a state with p, x and T.
        EXPECT_TRUE(contains(csv, command[0] == "sat" ? "T (\u00b0C),p (bar)," : "p (bar),x,T (\u00b0C),"))
            << csv;
    }
}

// ---- Numbers --------------------------------------------------------------------

// Every number the JSON and CSV forms print reads back as the double the
// library gave, and no shorter string of digits would.
TEST(CliAnswers, JsonAndCsvNumbersAreShortestRoundTrips) {
    if (!r717_test::programExists(kTool)) GTEST_SKIP() << "r717 not built";
    const double p = 1.4e6, T = 298.15;
    batch::SaturationRecord sat{};
    int code = 0;
    batch::saturationAtT(1, &T, &sat, &code, batch::Interpolation::bilinear);
    ASSERT_EQ(code, 0);
    RefrigerantProperties::GenRefPropertiesAll gen{};
    batch::genValues(batch::Pair::pT, 1, &p, &T, &gen, &code, batch::Interpolation::bilinear);

    const ProcessResult state = run({"--json", "state", "pT", "1.4e6", "298.15"});
    ASSERT_EQ(state.status, 0);
    EXPECT_TRUE(contains(state.out, "\"inputs\":{\"p\":1400000,\"T\":298.15}")) << state.out;
    const auto record = members(state.out, "record");
    EXPECT_EQ(parsed(record.at("T")), gen.T);
    EXPECT_EQ(parsed(record.at("h")), gen.h);
    EXPECT_EQ(parsed(record.at("mu")), gen.mu);
    const ProcessResult csv = run({"--csv", "sat", "298.15K"});
    const std::vector<std::string> cells = split(lines(csv.out).at(1), ',');
    EXPECT_EQ(cells[0], "298.15");
    EXPECT_EQ(parsed(cells[1]), sat.p);
    // The index follows the column order of the saturation CSV and must be moved when a column is
    // added before hsl.
    EXPECT_EQ(parsed(cells[6]), sat.sat.hsl);

    // Finds digits anywhere in the output, including those inside names, which the length test in
    // the loop is there to skip.
    const std::regex number(R"(-?[0-9][0-9.]*(e[-+]?[0-9]+)?)");
    for (const std::string& out :
         {state.out, csv.out, run({"--json", "table", "sat", "--T", "230:390:40"}).out,
          run({"--csv", "table", "isobar", "2e6", "--x", "-0.1:2:0.3"}).out}) {
        for (std::sregex_iterator it(out.begin(), out.end(), number), e; it != e; ++it) {
            const std::string token = it->str();
            // Short integers have no digits to spare and are passed over, as are digits from names
            // such as "tr1993".
            if (token.find_first_of(".e") == std::string::npos && token.size() < 8) continue;
            const double v = parsed(token);
            std::string digits = token.substr(0, token.find('e'));
            digits.erase(std::remove_if(digits.begin(), digits.end(),
                                        [](char c) { return c == '-' || c == '.'; }),
                         digits.end());
            // Counts significant digits without sign, point, exponent or zeros at either end:
            // "-0.00120" becomes "000120", then "120", and counts 2. A zero leaves an empty string
            // and counts 0.
            digits.erase(0, digits.find_first_not_of('0'));
            const std::size_t significant = digits.find_last_not_of('0') + 1;
            // The longest shortest form of a double: sign, 17 digits, point and a five-character
            // exponent such as e-308.
            EXPECT_LE(token.size(), 24u) << token;
            // A single digit cannot be shortened, and the precision below would become negative.
            if (significant <= 1) continue;
            char shorter[40];
            // %e prints one digit before the point, so this precision gives one significant digit
            // fewer than the token. 298.15 has 5, so precision 3 prints 4 digits, 298.1 or 298.2,
            // which must not read back as the same double.
            std::snprintf(shorter, sizeof shorter, "%.*e", static_cast<int>(significant) - 2, v);
            EXPECT_NE(std::strtod(shorter, nullptr), v) << token << " is longer than " << shorter;
        }
    }
}

// Every command prints CSV: a header row and its rows, cell for cell.
TEST(CliAnswers, EveryCommandPrintsCsv) {
    if (!r717_test::programExists(kTool)) GTEST_SKIP() << "r717 not built";
    const std::vector<std::vector<std::string>> commands = {
        {"state", "Th", "300", "1.4e6"},      {"sat", "1e6"},
        {"units", "C_to_F", "100"},           {"--version"},
        {"table", "sat", "--p", "1e5:3e5:1e5"}, {"table", "isobar", "1e6", "--T", "250:400:50"},
    };
    // Taken by value, since the option is appended to each command.
    for (std::vector<std::string> args : commands) {
        args.push_back("--csv");
        const ProcessResult r = run(args);
        ASSERT_EQ(r.status, 0) << shown(args) << r.err;
        const std::vector<std::string> rows = lines(r.out);
        ASSERT_GE(rows.size(), 2u) << shown(args) << "\n" << r.out;
        const std::size_t columns = split(rows[0], ',').size();
        EXPECT_GE(columns, 2u) << rows[0];
        if (args[0] == "--version") continue;  // texts may hold quoted commas
        // A plain split at commas is enough only while no cell holds a quoted comma; a command
        // that prints such text needs the same exception as --version.
        for (const std::string& row : rows) EXPECT_EQ(split(row, ',').size(), columns) << row;
    }
}

}  // namespace
