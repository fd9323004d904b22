// The command-line tool r717, run as a program: its output against the object
// interface, the error codes with their meanings, the options, and the usage
// errors (one line on stderr pointing to --help, exit status 2) for bad
// invocations.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <r717/batch.hpp>
#include <r717/r717.hpp>
#include <r717/table_set.hpp>
#include <string>
#include <vector>

#include "run_process.hpp"

namespace {

using r717_test::ProcessResult;
using RefrigerantProperties::GenRefProperties;
using RefrigerantProperties::GenRefPropertiesAll;
using RefrigerantProperties::RefrigerantInterface;
using RefrigerantProperties::SatRefProperties;
using RefrigerantProperties::versionControl;

// The macro must be a string literal here too, since the path is appended by literal
// concatenation.
const std::string kTool = R717_BINARY_DIR "/cli/r717";

// Each test gets its own interface object to compute expected values in this process, while the
// tool computes its values in a child process. The two share no memory, so the interpolation has
// to be chosen on both sides.
class CliTool : public ::testing::Test {
protected:
    void SetUp() override {
        if (!r717_test::programExists(kTool)) GTEST_SKIP() << "r717 not built (tools off)";
        ref_ = createRefrigerant();
    }
    void TearDown() override {
        // Use_bilinear is global and outlives the test. BicubicSwitchesTheInterpolation clears it,
        // and without this reset later tests in the same process would expect bicubic values from
        // a bilinear run of the tool.
        Use_bilinear = true;
        deleteRefrigerant(ref_);
    }
    static ProcessResult run(const std::vector<std::string>& args) {
        return r717_test::runProgram(kTool, args);
    }
    // Null until SetUp creates the object. TearDown runs after a skip as well, and then passes the
    // null on.
    RefrigerantInterface* ref_ = nullptr;
};

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Numbers as the tool prints them: 10 digits in text, the shortest
// round-trip form in JSON (where non-finite values are null).
std::string text(double v) {
    // The longest result has a sign, ten digits, a point and a three-digit exponent with its sign,
    // 17 characters in all, so 40 bytes are enough.
    char b[40];
    std::snprintf(b, sizeof b, "%.10g", v);
    return b;
}
std::string json(double v) {
    // to_chars would write "nan" or "inf", which JSON does not have.
    if (!std::isfinite(v)) return "null";
    char b[40];
    // to_chars writes no terminating zero, so the string is built from the start of the buffer up
    // to the returned end pointer. The shortest form may be fixed or scientific: 1.4e6 becomes
    // 1400000, but 1e6 becomes 1e+06.
    return std::string(b, std::to_chars(b, b + sizeof b, v).ptr);
}

// A text row: label, value and unit in the tool's columns.
std::string row(const char* label, double v, const char* unit) {
    char b[96];
    // The leading blanks, the padding and the newline are part of the searched text, so a match
    // covers the whole row and a short label such as "p" is not found inside a longer one.
    std::snprintf(b, sizeof b, "  %-9s %-20s %s\n", label, text(v).c_str(), unit);
    return b;
}

TEST_F(CliTool, StateFromTemperatureAndEnthalpy) {
    const ProcessResult r = run({"state", "Th", "300", "1.4e6"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    GenRefPropertiesAll s{};
    int err = 0;
    ref_->computeGenValues_Th(300.0, 1.4e6, &s, err);
    EXPECT_TRUE(contains(r.out, "state Th: T = 300 K, h = 1400000 J/kg (tr1993, bilinear, SI)\n")) << r.out;
    EXPECT_TRUE(contains(r.out, row("p", s.p, "Pa"))) << r.out;
    // The record holds the specific volume; the printed density is its reciprocal.
    EXPECT_TRUE(contains(r.out, row("rho", 1.0 / s.v, "kg/m3"))) << r.out;
    EXPECT_TRUE(contains(r.out, row("lambda", s.lambda, "W/(m K)"))) << r.out;
    char line[96];
    // This stops after the padded code, so the meaning that follows on the same row is not checked
    // here.
    std::snprintf(line, sizeof line, "  %-9s %-20d ", "error", err);
    EXPECT_TRUE(contains(r.out, line)) << r.out;
}

// Every input pair, in JSON, against the interface's general record.
TEST_F(CliTool, EveryPairInJson) {
    using Op = void (RefrigerantInterface::*)(double, double, GenRefPropertiesAll*, int&);
    // Ties a pair name on the command line to its two inputs and to the interface method that must
    // give the same record.
    struct Pair {
        const char* name;
        double a, b;
        Op op;
    };
    // Inputs of a superheated state at about 1.4 MPa and 389 K.
    const double p = 1.4e6, x = 1.2;
    // All further inputs are derived from the one (p, x) state, so every pair below describes that
    // same state from a different side.
    const double T = ref_->T_px(p, x), Ts = ref_->Ts_px(p, x), h = ref_->h_px(p, x),
                 v = ref_->v_px(p, x), s = ref_->s_px(p, x), d = ref_->dTsh_px(p, x);
// The name is used twice, as text for the command line and pasted into the method name, so the two
// cannot disagree. R717_TEST_PAIR(Th, T, h) gives "Th", T, h and computeGenValues_Th.
#define R717_TEST_PAIR(name, a, b) \
    Pair { #name, a, b, &RefrigerantInterface::computeGenValues_##name }
    // Names that begin with Ts need care: the pair Ts takes T and s, while Tsh takes Ts and h, Tss
    // takes Ts and s, and TTs takes T and Ts. The pair px is not in the list, as it is the source
    // of the inputs; other tests run it.
    const Pair pairs[] = {
        R717_TEST_PAIR(pT, p, T),      R717_TEST_PAIR(ph, p, h),    R717_TEST_PAIR(pv, p, v),
        R717_TEST_PAIR(pdTsh, p, d),   R717_TEST_PAIR(ps, p, s),    R717_TEST_PAIR(Tx, T, x),
        R717_TEST_PAIR(Tsx, Ts, x),    R717_TEST_PAIR(hx, h, x),    R717_TEST_PAIR(vx, v, x),
        R717_TEST_PAIR(dTshx, d, x),   R717_TEST_PAIR(sx, s, x),    R717_TEST_PAIR(TTs, T, Ts),
        R717_TEST_PAIR(Th, T, h),      R717_TEST_PAIR(TdTsh, T, d), R717_TEST_PAIR(Ts, T, s),
        R717_TEST_PAIR(Tsh, Ts, h),    R717_TEST_PAIR(Tsv, Ts, v),  R717_TEST_PAIR(Tv, T, v),
        R717_TEST_PAIR(TsdTsh, Ts, d), R717_TEST_PAIR(Tss, Ts, s),  R717_TEST_PAIR(hv, h, v),
        R717_TEST_PAIR(hdTsh, h, d),   R717_TEST_PAIR(hs, h, s),    R717_TEST_PAIR(vdTsh, v, d),
        R717_TEST_PAIR(vs, v, s),      R717_TEST_PAIR(sdTsh, s, d),
    };
#undef R717_TEST_PAIR
    // Guards against an entry being lost from the list; the number has to change with it.
    ASSERT_EQ(std::size(pairs), 26u);
    for (const Pair& c : pairs) {
        // The inputs are passed in the shortest round-trip form, so the tool reads back the very
        // same doubles. The ten digits of text() would shift them and break the exact comparison
        // below.
        const ProcessResult r = run({"--json", "state", c.name, json(c.a), json(c.b)});
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        GenRefPropertiesAll e{};
        int err = 0;
        const Op op = c.op;
        (ref_->*op)(c.a, c.b, &e, err);
        EXPECT_TRUE(contains(r.out, std::string("\"pair\":\"") + c.name + "\"")) << r.out;
        // The opening brace fixes p as the first key of the record and x as the second.
        EXPECT_TRUE(contains(r.out, "{\"p\":" + json(e.p) + ",\"x\":" + json(e.x) + ",")) << r.out;
        EXPECT_TRUE(contains(r.out, ",\"h\":" + json(e.h) + ",")) << r.out;
        EXPECT_TRUE(contains(r.out, "\"error\":{\"code\":" + std::to_string(err) + ",")) << r.out;
        EXPECT_EQ(r.out.front(), '{');
        EXPECT_EQ(r.out.substr(r.out.size() - 2), "}\n");
        // The search covers the whole output, so no key or message for these states may contain
        // these letters either; a word such as "info" would fail it.
        EXPECT_FALSE(contains(r.out, "nan") || contains(r.out, "inf")) << r.out;
    }
}

TEST_F(CliTool, StateAtPressureAndQualityWithItsRangeCode) {
    const ProcessResult r = run({"state", "px", "1e6", "0.5"});
    ASSERT_EQ(r.status, 0) << r.err;
    GenRefProperties g{};
    int err = 0;
    ref_->computeGenValues_px(1e6, 0.5, &g, err);
    EXPECT_TRUE(contains(r.out, row("T", g.T, "K"))) << r.out;
    // The record used here is read for T and Ts only, and their difference is what the tool must
    // print as dTsh.
    EXPECT_TRUE(contains(r.out, row("dTsh", g.T - g.Ts, "K"))) << r.out;
    EXPECT_EQ(err, 501);
    // The code is padded to the same 20 columns as the values in row(), plus one blank before the
    // meaning.
    EXPECT_TRUE(contains(r.out, "501                  two-phase state, filled all the same\n"))
        << r.out;
}

TEST_F(CliTool, SaturationRecordAndPressureOutOfRange) {
    ProcessResult r = run({"sat", "1e6"});
    ASSERT_EQ(r.status, 0) << r.err;
    SatRefProperties s{};
    int err = 0;
    // The record holds liquid and vapour values together, so the one call at quality 0 supplies
    // both the hsv and the vsl compared below.
    ref_->computeSatValues_px(1e6, 0.0, &s, err);
    EXPECT_TRUE(contains(r.out, row("hsv", s.hsv, "J/kg"))) << r.out;
    EXPECT_TRUE(contains(r.out, row("rhosl", 1.0 / s.vsl, "kg/m3"))) << r.out;
    EXPECT_TRUE(contains(r.out, "  error     0                    ok\n")) << r.out;

    // 1e4 Pa lies below the range of the tables, which gives a negative code and status 3 rather
    // than the usage status 2.
    r = run({"sat", "1e4"});
    ASSERT_EQ(r.status, 3) << r.err;
    EXPECT_TRUE(contains(r.out, "-302                 pressure below range\n")) << r.out;
    // Without an answer the text form leaves the property rows out, whereas the JSON form below
    // keeps the keys and sets them to null.
    EXPECT_FALSE(contains(r.out, "hsv")) << r.out;

    r = run({"--json", "sat", "1e4"});
    ASSERT_EQ(r.status, 3) << r.err;
    EXPECT_TRUE(contains(r.out, "\"error\":{\"code\":-302,\"meaning\":\"pressure below range\"}"))
        << r.out;
    EXPECT_TRUE(contains(r.out, "\"hsv\":null")) << r.out;
}

TEST_F(CliTool, BicubicSwitchesTheInterpolation) {
    const ProcessResult r = run({"--bicubic", "--json", "state", "px", "1.4e6", "1.2"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The option acts only in the child process; this switches the expected values to the same
    // interpolation, and TearDown switches it back.
    Use_bilinear = false;
    GenRefProperties g{};
    int err = 0;
    ref_->computeGenValues_px(1.4e6, 1.2, &g, err);
    EXPECT_TRUE(contains(r.out, "\"interpolation\":\"bicubic\"")) << r.out;
    EXPECT_TRUE(contains(r.out, "\"T\":" + json(g.T) + ",")) << r.out;
    // --si is the default and may be given anywhere.
    const ProcessResult si = run({"state", "px", "1.4e6", "1.2", "--si"});
    // This run lacks --bicubic and so is bilinear, although Use_bilinear is still false in the
    // test process.
    EXPECT_EQ(si.status, 0) << si.err;
    EXPECT_TRUE(contains(si.out, "(tr1993, bilinear, SI)")) << si.out;
}

TEST_F(CliTool, UnitConversions) {
    ProcessResult r = run({"units", "C_to_F", "100"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The whole output is compared, so no unit or further line may follow: 100 * 1.8 + 32 = 212.
    EXPECT_EQ(r.out, "C_to_F(100) = 212\n");
    r = run({"--json", "units", "Mol_to_kg", "1", "17.03026"});
    ASSERT_EQ(r.status, 0) << r.err;
    kvo::Constant u;
    // The complete object is compared, which fixes the order of the keys: the molar mass M stands
    // between the value and the result.
    EXPECT_EQ(r.out, "{\"command\":\"units\",\"operation\":\"Mol_to_kg\",\"value\":1,\"M\":" +
                         json(17.03026) + ",\"result\":" + json(u.Mol_to_kg(1.0, 17.03026)) +
                         "}\n");
    // Conversions without a plain C function are reachable too.
    r = run({"units", "psi_to_Pa", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "psi_to_Pa(1) = " + text(u.psi_to_Pa(1.0)) + "\n");
    // A zero molar mass divides as floating point does: no answer, null.
    r = run({"--json", "units", "Mol_to_kg", "1", "0"});
    // Status 3 stands for a result that is not finite as well, so a well-formed conversion can end
    // without an answer and still not be a usage error.
    ASSERT_EQ(r.status, 3) << r.err;
    EXPECT_TRUE(contains(r.out, "\"result\":null")) << r.out;
    r = run({"--csv", "units", "Mol_to_kg", "2", "17.03026"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The CSV form has a header and one row, with numbers in the same shortest form as JSON.
    EXPECT_EQ(r.out, "operation,value,M,result\nMol_to_kg,2,17.03026," +
                         json(u.Mol_to_kg(2.0, 17.03026)) + "\n");
}

TEST_F(CliTool, VersionPrintsTheIdentificationStrings) {
    const ProcessResult r = run({"--version"});
    ASSERT_EQ(r.status, 0) << r.err;
    versionControl v{};
    ref_->getVersion(&v);
    // The casts give all entries the type const char*, which a braced list in a range-for needs to
    // deduce its element type. Each string must end its line and follow a blank.
    for (const char* s :
         {ref_->getName(), ref_->getVersionInfo(), ref_->getUnitInfo(), ref_->getFldFileInfo(),
          static_cast<const char*>(v.Refprop_Version), static_cast<const char*>(v.PT_Range),
          static_cast<const char*>(v.Precision_Version)})
        EXPECT_TRUE(contains(r.out, std::string(" ") + s + "\n")) << s << "\n" << r.out;
    EXPECT_EQ(r.out.rfind("r717 ", 0), 0u) << r.out;
    const ProcessResult j = run({"--json", "--version"});
    ASSERT_EQ(j.status, 0);
    EXPECT_TRUE(contains(j.out, std::string("\"name\":\"") + ref_->getName() + "\"")) << j.out;
}

// --model: every command on the chosen set, each value the set's own batch
// bit for bit (JSON numbers round-trip), and its identification strings.
TEST_F(CliTool, ModelChoosesTheTableSetOfEveryCommand) {
    namespace batch = RefrigerantProperties::batch;
    using RefrigerantProperties::TableSet;
    // The pair as the library's enumerator and as the command-line name; unlike the macro above,
    // nothing ties the two together, so they must be kept equal by hand.
    struct State {
        batch::Pair pair;
        const char* name;
        double a, b;
    };
    // Four states with different pairs and pressures, so that the sets are compared at more than
    // one place in their tables.
    const State states[] = {
        {batch::Pair::ph, "ph", 1.4e6, 1.6e6},
        {batch::Pair::pT, "pT", 6e6, 450.0},
        {batch::Pair::px, "px", 2e5, 0.3},
        {batch::Pair::Ts, "Ts", 380.0, 6000.0},
    };
    for (const TableSet set : {TableSet::TillnerRoth1993, TableSet::Gao2023}) {
        // A table set that is not available here is passed over without a failure.
        if (!RefrigerantProperties::tableSetAvailable(set)) continue;
        const std::string model = RefrigerantProperties::tableSetName(set);
        for (const bool bicubic : {false, true}) {
            const auto mode = bicubic ? batch::Interpolation::bicubic : batch::Interpolation::bilinear;
            for (const State& st : states) {
                std::vector<std::string> args = {"--json", "--model", model, "state", st.name,
                                                 json(st.a), json(st.b)};
                // Options are accepted before the command, so the switch can simply go to the
                // front of the arguments.
                if (bicubic) args.insert(args.begin(), "--bicubic");
                const ProcessResult r = run(args);
                ASSERT_EQ(r.status, 0) << model << " " << st.name << ": " << r.err;
                GenRefPropertiesAll e{};
                int err = 0;
                // The set and the interpolation are passed as arguments, so the expected record
                // depends on neither ref_ nor Use_bilinear.
                batch::genValuesIn(set, st.pair, 1, &st.a, &st.b, &e, &err, mode);
                EXPECT_TRUE(contains(r.out, "\"model\":\"" + model + "\"")) << r.out;
                // Only the first entry names std::pair; the others take their type from it. The
                // searched text has a comma on both sides, so these keys may be neither first nor
                // last in their object.
                for (const auto& [label, v] : {std::pair{"T", e.T}, {"Ts", e.Ts}, {"h", e.h},
                                               {"s", e.s}, {"Cp", e.Cp}, {"c", e.c}})
                    EXPECT_TRUE(contains(r.out, std::string(",\"") + label + "\":" + json(v) + ","))
                        << model << " " << st.name << " " << label << " " << r.out;
            }
            batch::SaturationRecord sat{};
            int code = 0;
            const double T = 300.0;
            batch::saturationAtTIn(set, 1, &T, &sat, &code, mode);
            // The unit makes this a temperature, to match saturationAtTIn; a bare number after sat
            // is taken as a pressure, as in the saturation test above.
            std::vector<std::string> args = {"--json", "--model", model, "sat", "300K"};
            if (bicubic) args.insert(args.begin(), "--bicubic");
            const ProcessResult r = run(args);
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_TRUE(contains(r.out, "\"p\":" + json(sat.p) + ",")) << r.out;
            EXPECT_TRUE(contains(r.out, "\"hsv\":" + json(sat.sat.hsv) + ",")) << r.out;
        }
        // Created only for its getFldFileInfo text, which is read before the object is given back
        // to deleteRefrigerant below.
        RefrigerantInterface* r = RefrigerantProperties::createRefrigerant(set);
        const ProcessResult v = run({"--model", model, "--version"});
        ASSERT_EQ(v.status, 0) << v.err;
        EXPECT_TRUE(contains(v.out, " " + model + "\n")) << v.out;
        EXPECT_TRUE(contains(v.out, std::string(" ") + r->getFldFileInfo() + "\n")) << v.out;
        deleteRefrigerant(r);
    }
    // The default is tr1993's.
    EXPECT_EQ(run({"--json", "state", "ph", "1.4e6", "1.6e6"}).out,
              run({"--json", "--model", "tr1993", "state", "ph", "1.4e6", "1.6e6"}).out);
}

TEST_F(CliTool, HelpListsPairsAndConversions) {
    const ProcessResult r = run({"--help"});
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(contains(r.out, "usage: r717")) << r.out;
    // The two leading blanks and the newline pin the complete line of this pair, with the units of
    // both inputs.
    EXPECT_TRUE(contains(r.out, "  sdTsh   s (J/(kg K)), dTsh (K)\n")) << r.out;
    EXPECT_TRUE(contains(r.out, " JPerMolK_to_BtuPerlbmK(x, M)")) << r.out;
    EXPECT_TRUE(contains(r.out, "Exit status: 0 answered; 3 no answer")) << r.out;
    EXPECT_TRUE(contains(r.out, "--units si|engineering")) << r.out;
    EXPECT_TRUE(contains(r.out, "--model tr1993|gao2023")) << r.out;
    EXPECT_TRUE(contains(r.out, "  Pa        Pa, hPa, kPa, MPa, GPa, mbar, bar, atm, psi\n")) << r.out;
}

TEST_F(CliTool, BadInvocationsGiveOneUsageLineAndStatusTwo) {
    // Besides missing, surplus and unknown words, the list has numbers with trailing letters, an
    // empty number, nan, inf and 1e999, which overflows a double. Options without a command are
    // refused too. Units must suit their input: 25C is no pressure, 1400kJ lacks the "per kg", and
    // a quality takes no K. Model names must match in full and in case, so neither "gao" nor
    // "TR1993" will do.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"frob"},
        {"state"},
        {"state", "Th", "300"},
        {"state", "Th", "300", "1.4e6", "7"},
        {"state", "Xy", "1", "2"},
        {"state", "Th", "abc", "1"},
        {"state", "Th", "300", "1.4e6x"},
        {"state", "Th", "", "1"},
        {"state", "Th", "nan", "1"},
        {"state", "Th", "inf", "1"},
        {"state", "Th", "1e999", "1"},
        {"sat"},
        {"sat", "x"},
        {"sat", "1e6", "2"},
        {"units"},
        {"units", "C_to_F"},
        {"units", "nope", "1"},
        {"units", "Mol_to_kg", "1"},
        {"units", "C_to_F", "1", "2"},
        {"units", "Mol_to_kg", "1", "M"},
        {"--frob", "sat", "1e6"},
        {"-x"},
        {"--json"},
        {"--bicubic", "--si"},
        {"--units", "imperial", "state", "px", "1e6", "0.5"},
        {"--units"},
        {"state", "pT", "25C", "14bar"},
        {"state", "pT", "14bar", "1400kJ/kg"},
        {"state", "Th", "300K", "1400kJ"},
        {"state", "px", "1e6", "0.5K"},
        {"sat", "1400kJ/kg"},
        {"--model", "gao", "state", "px", "1e6", "0.5"},
        {"--model=TR1993", "sat", "1e6"},
        {"--model", "", "--version"},
        {"--model"},
    };
    for (const auto& args : bad) {
        std::string shown;
        // The quotes make an empty argument visible in the failure message.
        for (const std::string& a : args) shown += " '" + a + "'";
        const ProcessResult r = run(args);
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_TRUE(r.out.empty()) << shown << ": " << r.out;
        // Needed before the next check: for an empty string find gives npos, which equals size() -
        // 1 after wrapping, so the one-line test would pass.
        ASSERT_FALSE(r.err.empty()) << shown;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << shown << ": " << r.err;
        EXPECT_EQ(r.err.rfind("r717: ", 0), 0u) << shown << ": " << r.err;
        EXPECT_TRUE(contains(r.err, "see r717 --help")) << shown << ": " << r.err;
        // The limit keeps the message to a short hint instead of the full help.
        EXPECT_LT(r.err.size(), 160u) << shown << ": " << r.err;
    }
}

TEST_F(CliTool, NegativeNumbersAreValuesNotOptions) {
    // A leading minus followed by a number has to be read as a value, while "-x" in the list above
    // stays an unknown option.
    const ProcessResult r = run({"state", "px", "1e6", "-0.05"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "x = -0.05")) << r.out;
    // The input is echoed as the parsed number, so "-.5" comes back as -0.5.
    EXPECT_EQ(run({"units", "K_to_C", "-.5"}).out, "K_to_C(-0.5) = " + text(-0.5 - 273.15) + "\n");
}

// Extreme but finite inputs still give a record and its code, never a
// crash (h = 0, s = 0 is the reference state, a true answer).
TEST_F(CliTool, ExtremeInputsGiveARecord) {
    for (const char* pair : {"px", "Th", "Tv", "hs", "vdTsh"}) {
        // The values are the far ends of the range, plain zeros, and a negative zero with
        // 4.9e-324, the smallest positive double. That last one must be taken as a number,
        // although 1e999 is refused.
        for (const std::vector<std::string>& values :
             {std::vector<std::string>{"1e300", "-1e300"}, {"0", "0"}, {"-0", "4.9e-324"}}) {
            const ProcessResult r = run({"--json", "state", pair, values[0], values[1]});
            // Both an answer and no answer are fine here; a usage error with status 2 is not.
            EXPECT_TRUE(r.status == 0 || r.status == 3)
                << pair << " " << values[0] << " " << values[1] << r.err;
            // The error object must be printed in either case, so a caller can read the code even
            // when the values are null.
            EXPECT_TRUE(contains(r.out, "\"error\":{\"code\":")) << r.out;
        }
    }
}

}  // namespace
