// The C header as its readers see it (C programmers, IDEs, binding
// generators): every declaration written out as `R717_API <ret> <name>(...)`,
// no list macros, the names exactly the library's exported C names, and each
// function's arguments in the order of its family. The header compiles as
// strict C99 and as C++.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/run_process.hpp"

namespace {

// The header and the include directory are found relative to the test data directory, two levels
// up, so the text the parser reads and the header the compilers include come from the same tree.
constexpr const char* kIncludeDir = R717_TEST_DATA_DIR "/../../include";
constexpr const char* kHeader = R717_TEST_DATA_DIR "/../../include/r717/r717.h";
constexpr const char* kPublicList = R717_TEST_DATA_DIR "/exported_symbols.txt";

// One argument as written in the header. The type is normalised so that a star sits directly
// against the word before it, which lets typeCode look it up as plain text.
struct Param {
    std::string type;  // "const double*", "double*", "int*", ...
    std::string name;
};

struct Function {
    std::string result;
    std::string name;
    std::vector<Param> params;
};

// What parseHeader extracts from the header text. Functions are keyed by name, so a second
// declaration of the same name replaces the first.
struct Header {
    std::map<std::string, Function> functions;
    std::set<std::string> globals;
    // A vector rather than a set, so a repeated or additional define shows up when the whole list
    // is compared.
    std::vector<std::string> defines;  // macro names, the include guard included
    // Declarations neither pattern accepts are kept here instead of being dropped; the first test
    // requires this list to be empty, so the parser cannot skip a declaration silently.
    std::vector<std::string> unparsed;  // R717_API declarations of another form
};

// A file that cannot be opened gives an empty string, not an error. For the header this ends as an
// empty function map, which the first test reports with the path.
std::string readFile(const char* path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\n");
    const auto e = s.find_last_not_of(" \t\n");
    // Text of nothing but blanks has no first character to keep, so it becomes the empty string;
    // the check must come before the substr, which would throw on npos.
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Block comments go first, so a // inside one cannot swallow its closing mark. Each comment
// becomes a space, which keeps the words on either side of it apart.
std::string withoutComments(const std::string& text) {
    // [\s\S] stands for any character including a newline, which a plain dot does not match, and
    // the lazy *? stops at the first closing mark instead of running on to the last one in the
    // file.
    static const std::regex block(R"(/\*[\s\S]*?\*/)");
    // Stops before the newline, so line breaks survive for the line-by-line search for defines.
    static const std::regex line(R"(//[^\n]*)");
    return std::regex_replace(std::regex_replace(text, block, " "), line, " ");
}

// "const double* p" -> {"const double*", "p"}; "void" -> no parameter.
std::vector<Param> parseParams(const std::string& list) {
    std::vector<Param> params;
    std::stringstream s(list);
    std::string item;
    // The greedy first group must end in a blank or a star, so the name is the last word: "double
    // *p" splits into "double *" and "p". A lone word such as "int" has no such split and does not
    // match.
    static const std::regex param(R"(^(.*[\s*])(\w+)$)");
    while (std::getline(s, item, ',')) {
        item = trim(item);
        if (item == "void") continue;
        std::smatch m;
        if (!std::regex_match(item, m, param)) {
            // The question mark makes the type unknown to typeCode, so an argument without a name
            // fails the family test instead of vanishing from the count.
            params.push_back({"?" + item, ""});
            continue;
        }
        // Pulls the star against its type, so "double *" and "double*" both become "double*".
        std::string type = std::regex_replace(trim(m[1]), std::regex(R"(\s*\*)"), "*");
        params.push_back({type, m[2]});
    }
    return params;
}

// A line-based reading of the header: each declaration runs from R717_API to
// the next semicolon, possibly over several lines.
Header parseHeader(const std::string& text) {
    Header h;
    // Comments are removed before any search, so an R717_API or a #define mentioned in prose is
    // not taken for code.
    const std::string code = withoutComments(text);
    static const std::regex define(R"(^\s*#\s*define\s+(\w+))");
    std::stringstream lines(code);
    for (std::string l; std::getline(lines, l);) {
        std::smatch m;
        if (std::regex_search(l, m, define)) h.defines.push_back(m[1]);
    }
    // The argument list may hold no parentheses, so a function pointer argument makes the
    // declaration unparsed. The pattern ends at the closing parenthesis, so nothing may follow it
    // before the semicolon.
    static const std::regex function(R"(^R717_API\s+([\w\s*]+?)\s*\b(\w+)\s*\(([^()]*)\)$)");
    // A variable: type words, then one name and nothing after it. An initialiser or array bounds
    // would not match.
    static const std::regex global(R"(^R717_API\s+[\w\s*]+?\b(\w+)$)");
    for (std::size_t at = code.find("R717_API"); at != std::string::npos;
         at = code.find("R717_API", at + 1)) {
        // Without a further semicolon end is npos, and substr then takes the rest of the text,
        // which normally lands in unparsed.
        const std::size_t end = code.find(';', at);
        // Folds line breaks and runs of blanks into single spaces, so a declaration spread over
        // several lines reads as one and can be matched to its end.
        std::string decl = std::regex_replace(code.substr(at, end - at), std::regex(R"(\s+)"), " ");
        decl = trim(decl);
        // The declaration text starts at R717_API, so extern has to be looked for in the 7
        // characters before it; the at >= 7 test keeps that from reaching before the start of the
        // text. Only variables need the word: without it they go to unparsed.
        const bool isExtern = at >= 7 && code.compare(at - 7, 7, "extern ") == 0;
        std::smatch m;
        if (std::regex_match(decl, m, function)) {
            Function f{std::regex_replace(trim(m[1]), std::regex(R"(\s*\*)"), "*"), m[2],
                       parseParams(m[3])};
            h.functions[f.name] = f;
        } else if (isExtern && std::regex_match(decl, m, global)) {
            h.globals.insert(m[1]);
        } else {
            h.unparsed.push_back(decl);
        }
    }
    return h;
}

// Parsed on first use and shared by the tests, which only read it.
const Header& header() {
    static const Header h = parseHeader(readFile(kHeader));
    return h;
}

// The C names of the export list: everything but the C++ symbols.
std::set<std::string> exportedCNames() {
    std::set<std::string> names;
    std::ifstream in(kPublicList);
    for (std::string l; std::getline(in, l);) {
        l = trim(l);
        // rfind with position 0 tests for a prefix. Names starting with _Z are mangled C++
        // symbols, listed either bare or after "? "; blank lines and # lines carry no name.
        if (l.empty() || l[0] == '#' || l.rfind("_Z", 0) == 0 || l.rfind("? _Z", 0) == 0) continue;
        names.insert(l);
    }
    return names;
}

// Parameter types in one letter each: C const double*, D double*, E int*
// (err), S char*, then the batch forms.
std::string typeCode(const Function& f) {
    // The key must equal the normalised type exactly. Since const double* and double* have
    // different letters, an input that loses its const changes the code string.
    static const std::map<std::string, char> codes = {
        {"const double*", 'C'},    {"double*", 'D'},       {"int*", 'E'},
        {"char*", 'S'},            {"r717_refrigerant*", 'R'}, {"r717_units*", 'U'},
        {"int", 'i'},              {"size_t", 'n'},        {"r717_gen_record*", 'g'},
        {"r717_sat_record*", 'r'},  {"r717_px_record*", 'G'},  {"r717_pipe_record*", 'q'},
        {"r717_pipe_sat_record*", 'Q'}, {"r717_pipe_ph_record*", 'h'},
        {"r717_pipe_px_record*", 'k'},  {"r717_ph_slope_record*", 'l'},
        {"r717_saturation_record*", 't'},
        {"const char*", 's'},
    };
    std::string code;
    for (const Param& p : f.params) {
        const auto it = codes.find(p.type);
        // One letter per argument, so the string also fixes the argument count. No family uses a
        // question mark, so an unknown type always fails the comparison.
        code += it == codes.end() ? '?' : it->second;
    }
    return code;
}

// Joined by commas without blanks, the form in which the params patterns of the families are
// written.
std::string paramNames(const Function& f) {
    std::string names;
    for (const Param& p : f.params) names += (names.empty() ? "" : ",") + p.name;
    return names;
}

// The families of the header: which names belong to each (first match wins),
// the result, the types in order and the argument names in order.
struct Family {
    // Label for failure messages only; several entries may share it.
    const char* what;
    // A regular expression that has to match the whole function name.
    const char* names;
    const char* result;
    // Compared letter for letter with typeCode, unlike names and params.
    const char* types;
    // A regular expression for the whole paramNames string, so an entry can allow alternatives
    // such as (rho|v) or refer back to an earlier name.
    const char* params;
};

constexpr const char* kGenTail = "s,Cp,mu,lambda,CpCv,n_is,c,dTglide";
// 15 values and err; with the two inputs in front they make the 18 arguments of a saturation
// record.
constexpr const char* kSatFields =
    "rhosl,rhosv,hsl,hsv,ssl,ssv,Cpsl,Cpsv,musl,musv,lambdasl,lambdasv,sigma,csl,csv,err";
constexpr const char* kPipeGen = "T,Ts,rho,Cp,mu,lambda,err";
constexpr const char* kPipeSat =
    "rhosl,rhosv,hsl,hsv,Cpsl,Cpsv,musl,musv,lambdasl,lambdasv,sigma,err";

// The argument names shared by the batch functions. The lists ending in In put table_set in front,
// which matches the additional leading i in their type strings.
constexpr const char* kRecordBatch = "n,p,x,records,codes,interpolation";
constexpr const char* kAlongBatch = "along,n,p,x,records,codes,interpolation";
constexpr const char* kChangeBatch = "n,p,x,dp,dx,records,codes,interpolation";
constexpr const char* kRecordBatchIn = "table_set,n,p,x,records,codes,interpolation";
constexpr const char* kAlongBatchIn = "table_set,along,n,p,x,records,codes,interpolation";
constexpr const char* kChangeBatchIn = "table_set,n,p,x,dp,dx,records,codes,interpolation";

std::string cat(std::initializer_list<std::string> parts) {
    std::string s;
    for (const auto& p : parts) s += p;
    return s;
}

// Order matters, because familyOf takes the first match: computeGenValues_pdTsh2 must meet the
// pattern ending in 2 before the dTsh one, and dh_px must meet the changes before the two-argument
// values. The last entry matches every name, so a function no earlier entry claims has to return
// double and take no arguments. A new function of another shape needs its entry above that.
const std::vector<Family>& families() {
    // These strings are static because the table keeps only their c_str() pointers, which must
    // stay valid as long as the table does. They also have to be built before it.
    static const std::string b = cat({"p,x,T,Ts,h,rho,", kGenTail, ",err"});
    // The two inputs are left open here, as they differ by function;
    // InputsAreNamedInTheOrderOfTheFunctionName checks them against the name.
    static const std::string sat = cat({"\\w+,\\w+,", kSatFields});
    static const std::string a = cat({"p,x,T,Ts,h,(rho|v),", kGenTail, ",err"});
    static const std::string ad = cat({"p,x,T,Ts,h,(rho|v),", kGenTail, ",dTsh,err"});
    // The forms ending in 2 have one temperature place, T or Ts, instead of both: 13 values, then
    // dTsh as the only const argument, then err, 15 in all.
    static const std::string d2 = cat({"p,x,(T|Ts),h,(rho|v),", kGenTail, ",dTsh,err"});
    static const std::string pipeGen = cat({"p,x,", kPipeGen});
    static const std::string pipeSat = cat({"p,x,", kPipeSat});
    static const std::string pipeDGen = cat({"p,x,dp,dx,", kPipeGen});
    static const std::string pipeDSat = cat({"p,x,dp,dx,", kPipeSat});
    static const std::vector<Family> f = {
        {"lifecycle", "InitialDll2?|ReleaseDll2?", "void", "", ""},
        {"factories", "createRefrigerant", "r717_refrigerant*", "", ""},
        {"factories", "destroyRefrigerant|deleteRefrigerant", "void", "R", "p"},
        {"factories", "createUnit", "r717_units*", "", ""},
        {"factories", "deleteUnit", "void", "U", "p"},
        {"component count", "getRefComNum", "int", "", ""},
        {"strings", "getName|getVersionInfo|getUnitInfo|getFldFileInfo|getRefComposition",
         "void", "S", "\\w+"},
        {"version", "getVersion", "void", "SSSSSSS",
         "database,fluid_file,reserved_1,reserved_2,compiler,configuration,units"},
        {"general record at (p, x)", "computeGen(Dx|Dp)?Values_px", "void", "CCDDDDDDDDDDDDE",
         b.c_str()},
        {"state fields", "computeGenValues2_px", "void", "CCDDDDDD", "p,x,T,Ts,h,v,dTsh,s"},
        {"thermal part", "computeGenThermalValues_px", "void", "CCDDDDDDE",
         "p,x,T,Ts,h,rho,s,dTsh,err"},
        {"transport part", "computeGenTransportValues_px", "void", "CCDDDDDDDE",
         "p,x,Cp,mu,lambda,CpCv,n_is,c,dTglide,err"},
        {"saturation thermal part", "computeSatThermalValues_px", "void", "CCDDDDDDE",
         "p,x,rhosl,rhosv,hsl,hsv,ssl,ssv,err"},
        {"saturation records", "computeSat(Dx|Dp|Transport)?Values_\\w+", "void",
         "CCDDDDDDDDDDDDDDDE", sat.c_str()},
        {"concentrations", "computeConcentration_px", "void", "CCDD", "p,x,cliq,cvap"},
        {"two-input states without Ts", "computeGenValues_\\w+2", "void",
         "DDDDDDDDDDDDDCE", d2.c_str()},
        {"two-input states with superheat", "computeGenValues_\\w*dTsh\\w*", "void",
         "DDDDDDDDDDDDDDCE", ad.c_str()},
        {"two-input states", "computeGenValues_\\w+", "void", "DDDDDDDDDDDDDDE", a.c_str()},
        {"pipe general", "compute(Dp|Dx)?GenValuesPipev2_px", "void", "CCDDDDDDE",
         pipeGen.c_str()},
        {"pipe saturation", "compute(Dp|Dx)?SatValuesPipe_px", "void", "CCDDDDDDDDDDDE",
         pipeSat.c_str()},
        {"pipe general change", "ComputeDFGenValuesPipev2_px", "void", "CCCCDDDDDDE",
         pipeDGen.c_str()},
        {"pipe saturation change", "ComputeDFSatValuesPipe_px", "void", "CCCCDDDDDDDDDDDE",
         pipeDSat.c_str()},
        {"unit conversions with molar mass",
         "Mol_to_kg|Rho_Mol_to_kg|JPerMol_to_BtuPerlbm|Rho_Mol_to_Btu|JPerMolK_to_BtuPerlbmK",
         "double", "CC", "x,M"},
        {"unit conversions", "\\w+_to_\\w+", "double", "C", "x"},
        {"batches", "r717_gen_values", "int", "inCCgEi", "pair,n,a,b,records,codes,interpolation"},
        {"batches", "r717_sat_values", "int", "inCCrEi", "pair,n,a,b,records,codes,interpolation"},
        {"record batches", "r717_px_records", "int", "inCCGEi", kAlongBatch},
        {"record batches", "r717_sat_px_records", "int", "inCCrEi", kAlongBatch},
        {"record batches", "r717_pipe_records", "int", "inCCqEi", kAlongBatch},
        {"record batches", "r717_pipe_sat_records", "int", "inCCQEi", kAlongBatch},
        {"record batches", "r717_pipe_ph_records", "int", "nCChEi", kRecordBatch},
        {"record batches", "r717_pipe_px_records", "int", "nCCkEi", kRecordBatch},
        {"change batches", "r717_pipe_changes", "int", "nCCCCqEi", kChangeBatch},
        {"change batches", "r717_pipe_sat_changes", "int", "nCCCCQEi", kChangeBatch},
        {"value batches", "r717_px_volumes", "int", "nCCDi", "n,p,x,v,interpolation"},
        {"slope batches", "r717_ph_slopes", "int", "nCCli", "n,p,h,slopes,interpolation"},
        {"saturation batches", "r717_saturation_at_T", "int", "nCtEi",
         "n,T,records,codes,interpolation"},
        {"saturation batches", "r717_saturation_at_p", "int", "nCtEi",
         "n,p,records,codes,interpolation"},
        {"error messages", "r717_error_message", "const char*", "i", "code"},
        {"table-set objects", "r717_create", "r717_refrigerant*", "i", "table_set"},
        {"table-set objects", "r717_destroy", "void", "R", "r"},
        {"table-set objects", "r717_table_set_of", "int", "R", "r"},
        {"table-set names", "r717_table_set_named", "int", "s", "name"},
        {"table-set names", "r717_table_set_name", "const char*", "i", "table_set"},
        {"batches in a set", "r717_gen_values_in", "int", "iinCCgEi",
         "table_set,pair,n,a,b,records,codes,interpolation"},
        {"batches in a set", "r717_sat_values_in", "int", "iinCCrEi",
         "table_set,pair,n,a,b,records,codes,interpolation"},
        {"batches of an object", "r717_gen_values_of", "int", "RinCCgEi",
         "r,pair,n,a,b,records,codes,interpolation"},
        {"batches of an object", "r717_sat_values_of", "int", "RinCCrEi",
         "r,pair,n,a,b,records,codes,interpolation"},
        {"record batches in a set", "r717_px_records_in", "int", "iinCCGEi", kAlongBatchIn},
        {"record batches in a set", "r717_sat_px_records_in", "int", "iinCCrEi", kAlongBatchIn},
        {"record batches in a set", "r717_pipe_records_in", "int", "iinCCqEi", kAlongBatchIn},
        {"record batches in a set", "r717_pipe_sat_records_in", "int", "iinCCQEi",
         kAlongBatchIn},
        {"record batches in a set", "r717_pipe_ph_records_in", "int", "inCChEi", kRecordBatchIn},
        {"record batches in a set", "r717_pipe_px_records_in", "int", "inCCkEi", kRecordBatchIn},
        {"change batches in a set", "r717_pipe_changes_in", "int", "inCCCCqEi", kChangeBatchIn},
        {"change batches in a set", "r717_pipe_sat_changes_in", "int", "inCCCCQEi",
         kChangeBatchIn},
        {"value batches in a set", "r717_px_volumes_in", "int", "inCCDi",
         "table_set,n,p,x,v,interpolation"},
        {"slope batches in a set", "r717_ph_slopes_in", "int", "inCCli",
         "table_set,n,p,h,slopes,interpolation"},
        {"saturation batches in a set", "r717_saturation_at_T_in", "int", "inCtEi",
         "table_set,n,T,records,codes,interpolation"},
        {"saturation batches in a set", "r717_saturation_at_p_in", "int", "inCtEi",
         "table_set,n,p,records,codes,interpolation"},
        {"refusals", "r717_last_error", "const char*", "", ""},
        {"glide", "dTglide_p", "double", "CC", "p,x"},
        {"changes",
         "(dh|dhsl|dhsv|ds|dmu|dhp|dhx|dvp|dvx|drho|drhosl|drhosv|dv|dT|dTs)_px|"
         "(drho|dCp|dCpCv|dmu|dc|dlambda|dx)_ph|dh_ps|dh_pT|dp_Tx",
         "double", "CCCC", "(\\w+),(\\w+),d\\1,d\\2"},
        {"values", "\\w+_(px|ph)|p_Tx|p_Tsx|h_pT|h_ps", "double", "CC", "\\w+,\\w+"},
        {"constants", "\\w+", "double", "", ""},
    };
    return f;
}

const Family* familyOf(const std::string& name) {
    // regex_match needs the whole name to fit, so the entry for getVersion does not claim
    // getVersionInfo.
    for (const Family& f : families())
        if (std::regex_match(name, std::regex(f.names))) return &f;
    return nullptr;
}

TEST(CapiHeader, DeclaresEveryExportedCNameAndNothingElse) {
    const Header& h = header();
    ASSERT_FALSE(h.functions.empty()) << "cannot read " << kHeader;
    EXPECT_TRUE(h.unparsed.empty()) << "declaration not of the form R717_API <ret> <name>(...): "
                                    << (h.unparsed.empty() ? "" : h.unparsed.front());
    // Globals and functions are pooled because the export list does not tell them apart. The two
    // loops then compare in both directions and name each mismatch.
    std::set<std::string> declared(h.globals);
    for (const auto& [name, f] : h.functions) declared.insert(name);
    const std::set<std::string> exported = exportedCNames();
    for (const auto& name : exported)
        EXPECT_TRUE(declared.count(name)) << name << " is exported but not declared";
    for (const auto& name : declared)
        EXPECT_TRUE(exported.count(name)) << name << " is declared but not in the export list";
    // Pins the globals by name, as the pooled comparison would not notice a function turned into a
    // variable of the same name.
    EXPECT_EQ(h.globals, (std::set<std::string>{"pgRefrigerant", "Use_bilinear", "unitRefrigerant"}));
}

// A macro would leak into every program that includes the header, so the guard has to be the only
// one; the equality also fails if the guard is renamed.
TEST(CapiHeader, DefinesNoMacroButItsGuard) {
    EXPECT_EQ(header().defines, std::vector<std::string>{"R717_R717_H"});
}

TEST(CapiHeader, EveryFunctionHasTheArgumentsOfItsFamily) {
    for (const auto& [name, f] : header().functions) {
        const Family* family = familyOf(name);
        ASSERT_NE(family, nullptr) << name;
        // Adds the function and its family to the messages of the checks below, which otherwise
        // show only the differing strings.
        SCOPED_TRACE(name + " (" + family->what + ")");
        EXPECT_EQ(f.result, family->result);
        EXPECT_EQ(typeCode(f), family->types);
        EXPECT_TRUE(std::regex_match(paramNames(f), std::regex(family->params)))
            << paramNames(f);
    }
}

// Which arguments a function reads as its inputs follows from its name.
TEST(CapiHeader, InputsAreNamedInTheOrderOfTheFunctionName) {
    // The greedy start runs to the last underscore and the lazy group leaves a final 2 out:
    // computeGenValues_pdTsh2 gives "pdTsh".
    const std::regex suffix(R"(^\w+_(\w+?)2?$)");
    // Selects names whose ending spells two inputs; others, such as unit conversions, also contain
    // an underscore but end in something else.
    const std::regex twoInputs(R"(compute\w+|\w+_(px|ph|ps|pT|Tx|Tsx))");
    // These take p and x as their first two arguments, so they are held to the strict order in the
    // else branch.
    const std::set<std::string> atState = {"computeGenValues_px", "computeGenValues2_px"};
    for (const auto& [name, f] : header().functions) {
        std::smatch m;
        if (!std::regex_match(name, twoInputs) || !std::regex_match(name, m, suffix)) continue;
        ASSERT_GE(f.params.size(), 2u) << name;
        const std::string inputs = m[1];
        if (atState.count(name) == 0 && name.rfind("computeGenValues_", 0) == 0) {
            // Two-input states: both inputs of the pair are places of the record.
            bool found = false;
            // Looks for two different arguments whose names joined spell the pair, in either
            // position: for "sx" the place s comes after x in the record. Requiring two keeps the
            // single argument Ts from passing for the pair T and s.
            for (std::size_t i = 0; i < f.params.size() && !found; ++i)
                for (std::size_t j = 0; j < f.params.size() && !found; ++j)
                    found = i != j && f.params[i].name + f.params[j].name == inputs;
            EXPECT_TRUE(found) << name << ": no places for the inputs " << inputs;
        } else {
            // Here the inputs lead the list: p_Tx must start with T, then x.
            EXPECT_EQ(f.params[0].name + f.params[1].name, inputs) << name;
        }
    }
}

// Runs the compiler on a small program that includes the header. The suffix decides whether the
// compiler driver treats the source as C or C++, so it has to agree with the -std flag.
void compileHeader(const std::string& compiler, const std::vector<std::string>& flags,
                   const std::string& suffix) {
    const std::string source = testing::TempDir() + "r717_header_check" + suffix;
    {
        // The inner scope closes the stream, so the source is fully written before the compiler
        // opens it.
        std::ofstream out(source);
        // The literal 0 converts to a null pointer in both languages. With -fsyntax-only nothing
        // is linked or run, so T_px is only type-checked and never receives it.
        out << "#include <r717/r717.h>\nint main(void) { InitialDll(); return T_px(0, 0) != 0; }\n";
    }
    std::vector<std::string> args = flags;
    args.insert(args.end(), {"-fsyntax-only", std::string("-I") + kIncludeDir, source});
    const auto r = r717_test::runProgram(compiler, args);
    // EXPECT rather than ASSERT, so a failed compile still goes on to remove the temporary source.
    EXPECT_EQ(r.status, 0) << compiler << ":\n" << r.err;
    std::remove(source.c_str());
}

// -Werror turns each warning into a failure, and -pedantic adds those for language extensions, so
// the header must compile without either in both languages.
TEST(CapiHeader, CompilesAsStrictC99AndAsCxx) {
    compileHeader(R717_C_COMPILER, {"-std=c99", "-pedantic", "-Wall", "-Wextra", "-Werror"}, ".c");
    compileHeader(R717_CXX_COMPILER, {"-std=c++11", "-pedantic", "-Wall", "-Wextra", "-Werror"},
                  ".cpp");
}

}  // namespace
