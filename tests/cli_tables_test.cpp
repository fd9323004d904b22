// The tool's tables, run as a program: CSV rows against the records of the
// same states, the JSON form, warnings on stderr for codes other than 0 and
// 501, and usage errors for bad ranges.
#include <gtest/gtest.h>

#include <r717/batch.hpp>
#include <r717/r717.hpp>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "run_process.hpp"

namespace {

using r717_test::ProcessResult;
using RefrigerantProperties::GenRefPropertiesAll;
using RefrigerantProperties::SatRefProperties;
namespace batch = RefrigerantProperties::batch;

// R717_BINARY_DIR must expand to a string literal, because it is joined to the path by the
// compiler as two adjacent literals.
const std::string kTool = R717_BINARY_DIR "/cli/r717";

ProcessResult run(const std::vector<std::string>& args) {
    return r717_test::runProgram(kTool, args);
}

// Empty parts between two separators are kept, so a cell's index stays its column number; empty
// text gives no parts.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, by)) parts.push_back(part);
    // getline reports no part after a final separator, so it is added here: "a\nb\n" gives "a",
    // "b" and "". The row counts below rely on that last empty part.
    if (!text.empty() && text.back() == by) parts.push_back("");
    return parts;
}

// A CSV row as numbers (empty cells, non-finite values, as NaN).
std::vector<double> numbers(const std::string& line) {
    std::vector<double> out;
    // strtod returns 0 for text it cannot read, so only rows of numbers belong here, not the
    // header.
    for (const std::string& cell : split(line, ','))
        out.push_back(cell.empty() ? NAN : std::strtod(cell.c_str(), nullptr));
    return out;
}

// CSV cells round-trip: equal to the record's value, or both not finite.
void expectCell(double cell, double want, const std::string& what) {
    // NaN compares unequal even to itself, so a value that is not finite needs its own branch. The
    // other branch compares exactly, without a tolerance, so the tool must print enough digits to
    // give back the same double.
    if (!std::isfinite(want))
        EXPECT_TRUE(std::isnan(cell)) << what;
    else
        EXPECT_EQ(cell, want) << what;
}

class CliTables : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so a build without
        // the tool reports skipped tests rather than failures.
        if (!r717_test::programExists(kTool)) GTEST_SKIP() << "r717 not built (tools off)";
    }
};

// The saturation table's header and rows at a few temperatures, both modes.
TEST_F(CliTables, SaturationRowsByTemperatureAreTheRecords) {
    // These must stay the points of the range 230:380:50 below, whose end is included: 230, 280,
    // 330 and 380.
    const double temperatures[] = {230.0, 280.0, 330.0, 380.0};
    for (const bool bicubic : {false, true}) {
        std::vector<std::string> args = {"table", "sat", "--T", "230:380:50", "--csv"};
        if (bicubic) args.push_back("--bicubic");
        const ProcessResult r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(r.err.empty()) << r.err;
        const std::vector<std::string> lines = split(r.out, '\n');
        // One header, four rows and the empty part after the last newline make 6, so the check
        // also requires the output to end in a newline. ASSERT stops here because the loop below
        // indexes the lines.
        ASSERT_EQ(lines.size(), 1 + std::size(temperatures) + 1) << r.out;  // header, rows, ""
        EXPECT_EQ(lines[0],
                  "T (K),p (Pa),vsl (m3/kg),vsv (m3/kg),rhosl (kg/m3),rhosv (kg/m3),hsl (J/kg),"
                  "hsv (J/kg),ssl (J/(kg K)),ssv (J/(kg K)),Cpsl (J/(kg K)),Cpsv (J/(kg K)),"
                  "musl (Pa s),musv (Pa s),lambdasl (W/(m K)),lambdasv (W/(m K)),sigma (N/m),"
                  "csl (m/s),csv (m/s),code");
        const auto mode = bicubic ? batch::Interpolation::bicubic : batch::Interpolation::bilinear;
        for (std::size_t i = 0; i < std::size(temperatures); ++i) {
            const double T = temperatures[i];
            batch::SaturationRecord r{};
            int code = 0;
            // A batch of one state: the input, the record and the code are each passed as the
            // address of a single element.
            batch::saturationAtT(1, &T, &r, &code, mode);
            const SatRefProperties& s = r.sat;
            // The order is that of the header: 20 columns, with the densities taken as reciprocals
            // of the specific volumes and the code last as a double. A new column in the tool
            // needs an entry at the same place here.
            const std::vector<double> want = {T,      r.p,     s.vsl,    s.vsv,     1.0 / s.vsl,
                                              1.0 / s.vsv, s.hsl, s.hsv,  s.ssl,     s.ssv,
                                              s.Cpsl, s.Cpsv,  s.musl,   s.musv,    s.lambdasl,
                                              s.lambdasv, s.sigma, s.csl, s.csv,
                                              static_cast<double>(code)};
            const std::vector<double> got = numbers(lines[1 + i]);
            // Equal sizes are required before the loop, which reads both vectors with one index.
            ASSERT_EQ(got.size(), want.size()) << lines[1 + i];
            for (std::size_t k = 0; k < want.size(); ++k)
                expectCell(got[k], want[k], lines[1 + i] + " column " + std::to_string(k));
        }
    }
}

// By pressure the first column is the saturation temperature.
TEST_F(CliTables, SaturationByPressureGivesTheSaturationTemperature) {
    const ProcessResult r = run({"table", "sat", "--p", "1e5:2.1e6:1e6", "--csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = split(r.out, '\n');
    // The range gives 1e5, 1.1e6 and 2.1e6 Pa, so three rows, a header and the final empty part.
    ASSERT_EQ(lines.size(), 5u) << r.out;
    for (std::size_t i = 0; i < 3; ++i) {
        // All three pressures are whole numbers that a double holds exactly, so the exact
        // comparison of the second column does not depend on how the steps are added up.
        const double p = 1e5 + 1e6 * static_cast<double>(i);
        batch::SaturationRecord s{};
        int code = 0;
        batch::saturationAtP(1, &p, &s, &code, batch::Interpolation::bilinear);
        const std::vector<double> got = numbers(lines[1 + i]);
        ASSERT_EQ(got.size(), 20u);
        expectCell(got[0], s.T, lines[1 + i]);
        expectCell(got[1], p, lines[1 + i]);
    }
}

// The isobar table by temperature and by quality gives the (p, T) and
// (p, x) records.
TEST_F(CliTables, IsobarRowsAreTheRecords) {
    // One run of the tool and the one column to check in it. The member pointer lets the same loop
    // read a different field of the record for each case.
    struct Case {
        std::vector<std::string> args;
        batch::Pair pair;
        double p;
        std::vector<double> values;
        // Counted from 0 in the CSV row; it must be kept in step with the field by hand.
        std::size_t column;    // where the record's field sits
        double GenRefPropertiesAll::*field;
    };
    const Case cases[] = {
        {{"table", "isobar", "1.4e6", "--T", "250:450:100", "--csv"}, batch::Pair::pT, 1.4e6,
         {250.0, 350.0, 450.0}, 7, &GenRefPropertiesAll::h},
        {{"table", "isobar", "1.4e6", "--x", "-0.05:1.95:1", "--csv"}, batch::Pair::px, 1.4e6,
         {-0.05, 0.95, 1.95}, 8, &GenRefPropertiesAll::s},
    };
    for (const Case& c : cases) {
        // The third argument from the end is the range option, so a failure is traced as "isobar
        // --T" or "isobar --x".
        SCOPED_TRACE(c.args[1] + " " + c.args[c.args.size() - 3]);
        const ProcessResult r = run(c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<std::string> lines = split(r.out, '\n');
        ASSERT_EQ(lines.size(), c.values.size() + 2) << r.out;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            GenRefPropertiesAll g{};
            int code = 0;
            // The inputs go in the order of the pair's name: the pressure first, then the
            // temperature or quality of this row.
            batch::genValues(c.pair, 1, &c.p, &c.values[i], &g, &code,
                             batch::Interpolation::bilinear);
            const std::vector<double> got = numbers(lines[1 + i]);
            // The row must reach the checked column before it is indexed; this also makes the call
            // to back() below valid.
            ASSERT_GT(got.size(), c.column);
            expectCell(got[c.column], g.*c.field, lines[1 + i]);
            EXPECT_EQ(got.back(), code) << lines[1 + i];
        }
    }
}

TEST_F(CliTables, JsonTableAndWarningsForCodesOtherThanZeroAnd501) {
    const ProcessResult r = run({"table", "sat", "--T", "300:600:300", "--json"});
    // The range has two rows, 300 and 600 K. One row without an answer is enough for status 3,
    // although the other is filled.
    ASSERT_EQ(r.status, 3) << r.err;
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with this prefix.
    EXPECT_EQ(r.out.rfind("{\"command\":\"table\",\"table\":\"sat\",\"by\":\"T\",", 0), 0u)
        << r.out;
    EXPECT_NE(r.out.find("\"rows\":[{\"T\":300,"), std::string::npos) << r.out;
    // 600 K has no saturation state: one warning line naming the code.
    EXPECT_EQ(r.err.rfind("r717: warning: 1 of 2 rows with codes ", 0), 0u) << r.err;
    // The first newline is also the last character, so stderr holds exactly one line.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;

    const ProcessResult state = run({"state", "px", "1e9", "0.5"});
    EXPECT_EQ(state.status, 3);
    EXPECT_EQ(state.err, "r717: warning: code 302 pressure out of range\n");
    // Quality 0.5 is a two-phase state, whose code 501 comes with a filled record and therefore
    // without a warning.
    const ProcessResult twoPhase = run({"state", "px", "1.4e6", "0.5"});
    EXPECT_TRUE(twoPhase.err.empty()) << twoPhase.err;
}

TEST_F(CliTables, BadTablesAndRangesAreUsageErrors) {
    // The cases cover a missing or unknown table, a missing, reversed, unfinished or unreadable
    // range, steps of zero or below, two ranges at once, an option the table does not take, an
    // isobar without a finite pressure, and ranges given to commands other than table. 0:1e9:1 is
    // well formed but asks for 1e9 + 1 rows, so it is refused for its size.
    const std::vector<std::vector<std::string>> cases = {
        {"table"},
        {"table", "dome", "--T", "230:300:5"},
        {"table", "sat"},
        {"table", "sat", "--T", "300:230:5"},
        {"table", "sat", "--T", "230:300:0"},
        {"table", "sat", "--T", "230:300:-5"},
        {"table", "sat", "--T", "230:300"},
        {"table", "sat", "--T", "230:nan:5"},
        {"table", "sat", "--T", "a:b:c"},
        {"table", "sat", "--T", "0:1e9:1"},
        {"table", "sat", "--T", "230:300:5", "--p", "1e5:2e5:1e4"},
        {"table", "sat", "--x", "0:1:0.1"},
        {"table", "sat", "--T"},
        {"table", "isobar", "--T", "230:300:5"},
        {"table", "isobar", "inf", "--T", "230:300:5"},
        {"table", "isobar", "1e6", "--p", "1e5:2e5:1e4"},
        {"state", "Th", "300", "1.4e6", "--T", "230:300:5"},
        {"sat", "1e5", "--p", "1e5:2e5:1e4"},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const std::string& a : args) shown += a + " ";
        const ProcessResult r = run(args);
        EXPECT_EQ(r.status, 2) << shown;
        // Nothing may reach stdout, so the arguments have to be checked before a header or row is
        // printed.
        EXPECT_TRUE(r.out.empty()) << shown;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << shown << ": " << r.err;
        EXPECT_NE(r.err.find("see r717 --help"), std::string::npos) << shown << ": " << r.err;
    }
}

TEST_F(CliTables, HelpListsPairsWithUnitsAndEveryCode) {
    const ProcessResult r = run({"--help"});
    ASSERT_EQ(r.status, 0);
    // The first three entries end in a newline and so fix the text up to the end of the line; the
    // table entry is only the start of its line.
    for (const char* line : {"  Th      T (K), h (J/kg)\n", "  px      p (Pa), x\n",
                             "  vdTsh   v (m3/kg), dTsh (K)\n", "  table sat --T a:b:step"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
    // The expected lines are built from the library's own list, so a code added there must also
    // appear in the help, left-aligned in five columns.
    for (const int code : batch::errorCodes()) {
        char line[96];
        std::snprintf(line, sizeof line, "  %-5d %s\n", code, batch::errorMessage(code));
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
    }
}

}  // namespace
