// r717: ammonia properties from the command line.
//
//   r717 [options] state <pair> <a> <b>   general record of a state
//   r717 [options] sat <p | T>            saturated states at a pressure or temperature
//   r717 [options] units <op> <x> [M]     one unit conversion
//   r717 [options] table sat --T a:b:step | --p a:b:step
//   r717 [options] table isobar <p> --T a:b:step | --x a:b:step
//   r717 --version | --help
//
// --model tr1993|gao2023 chooses the table set of every command (and the
// identification strings --version prints).
// Inputs take units of their quantity (14bar, 25C, 1400kJ/kg; none: SI);
// --units si|engineering chooses the output's. Exit status: 0 with an
// answer, 3 when a state (or a row of a table) has none, 2 for bad
// arguments (one line on stderr).
#include <cmath>
#include <cstdio>
#include <optional>
#include <r717/r717.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "evaluate.hpp"
#include "options.hpp"
#include "output.hpp"
#include "sheet.hpp"
#include "table_command.hpp"
#include "tables.hpp"

namespace r717_cli {

int usageError(const std::string& message) {
    std::fprintf(stderr, "r717: %s; see r717 --help\n", message.c_str());
    return kUsageError;
}

}  // namespace r717_cli

namespace {

using namespace r717_cli;
using RefrigerantProperties::RefrigerantInterface;
using RefrigerantProperties::versionControl;

// ---- Commands ---------------------------------------------------------------

std::optional<double> inputOf(const std::string& text, const Quantity& q) {
    return parseInput(text, q.kind);
}

// The unit hint is left out for a quantity that accepts no units, so the message then ends at "is
// not a finite number".
std::string badInput(const Quantity& q, const std::string& text) {
    const std::string units = acceptedUnits(q.kind);
    return std::string(q.symbol) + " '" + text + "' is not a finite number" +
           (units.empty() ? "" : " with an optional unit (" + units + ")");
}

// Runs one state through the same row and sheet code that serves several states. The inputs are
// parsed in the order of the pair's name: with pT, "14bar 25C" is read as a pressure and then a
// temperature.
int commandState(const std::vector<std::string>& words, const Options& o) {
    // The count includes the command word itself: state, pair, a, b.
    if (words.size() != 4) return usageError("state takes a pair and two values");
    const InputPair* pair = findPair(words[1]);
    if (pair == nullptr) return usageError("unknown pair '" + words[1] + "'");
    const std::optional<double> a = inputOf(words[2], pair->first);
    const std::optional<double> b = inputOf(words[3], pair->second);
    // Tested in input order, so when both values are bad the message names the first.
    if (!a) return usageError(badInput(pair->first, words[2]));
    if (!b) return usageError(badInput(pair->second, words[3]));

    // The evaluation and the sheet take columns of values, so the single state becomes two columns
    // of length one.
    const std::vector<double> as = {*a}, bs = {*b};
    const Sheet sheet = sheetOf(stateRows(), states(*pair, as, bs, o),
                                {{pair->first.symbol, as}, {pair->second.symbol, bs}});
    // The parsed values are in SI; inputsJson and given receive the options along with them
    // because the output units are chosen there.
    const Given first{pair->first.symbol, pair->first.kind, *a};
    const Given second{pair->second.symbol, pair->second.kind, *b};
    JsonObject head;
    head.text("command", "state").text("pair", pair->name).raw("inputs",
                                                               inputsJson({first, second}, o));
    warnAboutCodes(sheet.codes);
    printRecord(sheet, o, head,
                std::string("state ") + pair->name + ": " + given(first, o) + ", " +
                    given(second, o));
    return statusOf(sheet);
}

// sat <p> or sat <T>: a temperature is known by its unit.
int commandSat(const std::vector<std::string>& words, const Options& o) {
    // The words are the command and one value. Which quantity the value is follows from the
    // parsing below, not from an option.
    if (words.size() != 2) return usageError("sat takes one pressure or temperature");
    // Pressure is tried first, so a bare number is a pressure: "sat 25" means 25 Pa, while "sat
    // 25C" fails as a pressure and is then read as a temperature. Swapping the two attempts would
    // change the meaning of numbers without a unit.
    const std::optional<double> p = parseInput(words[1], Kind::pressure);
    const std::optional<double> T = p ? std::nullopt : parseInput(words[1], Kind::temperature);
    if (!p && !T)
        return usageError("sat takes a pressure (1.4e6, 14bar) or a temperature with its unit "
                          "(25C, 298.15K); '" + words[1] + "' is neither");
    // From here exactly one of p and T holds a value, so this flag also decides which of them may
    // be dereferenced.
    const bool byTemperature = T.has_value();
    const Given input = byTemperature ? Given{"T", Kind::temperature, *T}
                                      : Given{"p", Kind::pressure, *p};
    const std::vector<double> values = {input.si};
    const Sheet sheet = sheetOf(saturationRows(), saturation(byTemperature, values, o),
                                {{input.symbol, values}});
    // The partner of the input is picked by position: entry 0 of a row is the saturation
    // temperature and entry 1 the pressure. This relies on the order of saturationRows, so
    // reordering those rows needs a change here too.
    const Given other = byTemperature ? Given{"p", Kind::pressure, sheet.rows[0][1]}
                                      : Given{"Ts", Kind::temperature, sheet.rows[0][0]};
    JsonObject head;
    head.text("command", "sat").raw("inputs", inputsJson({input}, o));
    warnAboutCodes(sheet.codes);
    std::string headline = "saturation at " + given(input, o);
    // Without an answer the headline names the input alone, which keeps a meaningless partner
    // value out of it.
    if (sheet.answered[0]) headline += ": " + given(other, o);
    printRecord(sheet, o, head, headline);
    return statusOf(sheet);
}

// Checks the word count twice: first loosely, so that words[1] and words[2] exist, then exactly,
// once the conversion's arity is known. The result is computed before the format is chosen, so all
// three formats print the same number.
int commandUnits(const std::vector<std::string>& words, const Options& o) {
    if (words.size() < 3 || words.size() > 4)
        return usageError("units takes a conversion, a value and, for molar ones, M");
    const UnitConversion* conversion = findConversion(words[1]);
    if (conversion == nullptr) return usageError("unknown conversion '" + words[1] + "'");
    // Counts the command and the conversion name as well: an arity of 2 needs units, op, x and M,
    // which is 4 words; otherwise 3.
    const std::size_t expected = conversion->arity == 2 ? 4 : 3;
    if (words.size() != expected)
        return usageError(std::string(conversion->name) + (conversion->arity == 2
                                                               ? " needs a molar mass M in g/mol"
                                                               : " takes no molar mass"));
    // Kind::none reads a plain number, as the conversion's name already fixes the units.
    const std::optional<double> x = parseInput(words[2], Kind::none);
    if (!x) return usageError("the value must be a finite number");
    // Holds a value exactly when the arity is 2. The output code below tests M instead of the
    // arity to decide whether a molar mass is shown.
    std::optional<double> M;
    if (conversion->arity == 2) {
        M = parseInput(words[3], Kind::none);
        if (!M) return usageError("M must be a finite number");
    }

    // Owned by this function. It is released right after the conversion, before any output, so no
    // later path has to free it.
    kvo::unitInterface* u = createUnit();
    if (u == nullptr) return usageError("out of memory");
    const double result =
        conversion->arity == 2 ? conversion->convert2(*u, *x, *M) : conversion->convert1(*u, *x);
    deleteUnit(u);

    switch (o.format) {
        case Format::json: {
            JsonObject j;
            j.text("command", "units").text("operation", conversion->name).value("value", *x);
            // The member is left out for a conversion without a molar mass, rather than written as
            // null.
            if (M) j.value("M", *M);
            std::printf("%s\n", j.value("result", result).str().c_str());
            break;
        }
        case Format::csv:
            // The M column appears in the header and in the row under the same condition, which
            // keeps the two aligned: "operation,value,M,result" with a molar mass,
            // "operation,value,result" without. The temporary strings behind the c_str() calls
            // live until printf returns.
            std::printf("operation,value,%sresult\n%s,%s,%s%s\n", M ? "M," : "", conversion->name,
                        csvNumber(*x).c_str(), M ? (csvNumber(*M) + ",").c_str() : "",
                        csvNumber(result).c_str());
            break;
        case Format::text:
            std::printf("%s(%s%s) = %s\n", conversion->name, textNumber(*x).c_str(),
                        M ? (", " + textNumber(*M)).c_str() : "", textNumber(result).c_str());
            break;
    }
    // A result that is not finite is still printed, as "-" in text, null in JSON and an empty cell
    // in CSV, and the exit status reports the missing answer.
    return std::isfinite(result) ? kOk : kNoAnswer;
}

// Collects the identification strings of the chosen table set in one list and prints that list in
// each format, so a new field needs one new entry.
int commandVersion(const Options& o) {
    RefrigerantInterface* r = RefrigerantProperties::createRefrigerant(o.model);
    if (r == nullptr) return usageError("out of memory");
    // Value-initialised, so a field that getVersion leaves alone reads as empty instead of as
    // garbage.
    versionControl v{};
    r->getVersion(&v);
    struct Field {
        const char* label;
        const char* value;
    };
    // The order here is the output order. The library entry has to stay first, because the text
    // format skips the first entry after printing it in its heading. The values are pointers,
    // several of them obtained from r or pointing into v, so both must outlive the printing.
    const Field fields[] = {
        {"library", R717_VERSION},
        {"model", o.modelName()},
        {"name", r->getName()},
        {"version", r->getVersionInfo()},
        {"units", r->getUnitInfo()},
        {"fluid_file", r->getFldFileInfo()},
        {"refprop_version", v.Refprop_Version},
        {"fluid_file_version", v.FluidFile_Version},
        {"compiler", v.CompilerTool_Version},
        {"configuration", v.Compiler_Configuration},
        {"unit_version", v.Unit_Version},
        {"range", v.PT_Range},
        {"file_version", v.File_Version},
        {"precision", v.Precision_Version},
    };
    // A missing string becomes an empty one: printf's %s and the string_view parameters of the
    // formatters must not be given a null pointer.
    const auto text = [](const Field& f) { return f.value != nullptr ? f.value : ""; };
    switch (o.format) {
        case Format::json: {
            JsonObject j;
            for (const Field& f : fields) j.text(f.label, text(f));
            std::printf("%s\n", j.str().c_str());
            break;
        }
        case Format::csv:
            std::printf("field,value\n");
            for (const Field& f : fields)
                std::printf("%s,%s\n", f.label, csvText(text(f)).c_str());
            break;
        case Format::text:
            std::printf("r717 %s\n", R717_VERSION);
            // Skips the library entry, which the heading above has already shown.
            for (const Field& f : std::span(fields).subspan(1))
                std::printf("  %-19s %s\n", f.label, text(f));
            break;
    }
    // Comes after the output because the field list still uses strings obtained from the object.
    deleteRefrigerant(r);
    return kOk;
}

constexpr const char* kUsage =
    "usage: r717 [options] state <pair> <a> <b> | sat <p|T> | units <op> <value> [M] |\n"
    "                      table sat --T|--p a:b:step | table isobar <p> --T|--x a:b:step\n"
    "       r717 --version | --help";

// Prints fixed text first and then lists read from the tables of pairs, codes and conversions, so
// an entry added to one of those shows up here without an edit. The fixed text has to be kept in
// step by hand.
int commandHelp() {
    std::printf("%s\n\n", kUsage);
    // This text is itself the printf format, so a literal percent sign added to it must be written
    // twice.
    std::printf(
        "  state <pair> <a> <b>  general record of the state given by two inputs, in the\n"
        "                        order of the pair's name (r717 state pT 14bar 25C)\n"
        "  sat <p|T>             saturated liquid and vapour at a pressure, or at a\n"
        "                        temperature given with its unit (sat 14bar, sat 25C)\n"
        "  units <op> <x> [M]    unit conversion; M, a molar mass in g/mol, for molar ones\n"
        "  table sat --T a:b:step | --p a:b:step\n"
        "                        saturation table at temperatures or pressures\n"
        "  table isobar <p> --T a:b:step | --x a:b:step\n"
        "                        states along the isobar p at temperatures or qualities\n\n"
        "options:\n"
        "  --units si|engineering  output units: SI (Pa, K, J/kg, J/(kg K), Pa s, W/(m K))\n"
        "                        or engineering (bar, \u00b0C, kJ/kg, kJ/(kg K), \u00b5Pa s,\n"
        "                        mW/(m K), mN/m); --si is --units si, the default\n"
        "  --model tr1993|gao2023  the table set: tr1993 (default; Tillner-Roth 1993 EOS,\n"
        "                        Fenghour 1995 viscosity, Tufeu 1984 conductivity) or\n"
        "                        gao2023 (Gao 2023 EOS, Monogenidou 2018 viscosity and\n"
        "                        conductivity)\n"
        "  --bicubic             bicubic interpolation instead of bilinear\n"
        "  --json                one JSON object; a missing value is null\n"
        "  --csv                 comma-separated values, a header row with units; a\n"
        "                        missing value is an empty cell\n"
        "  --version             identification strings (of the --model set)\n\n"
        "Inputs are numbers with an optional unit of their quantity, SI without one:\n"
        "  14bar 1.4MPa 1400kPa, 25C 298.15K 77F, 1400kJ/kg, 5.2kJ/(kg K), 0.1m3/kg or\n"
        "  a density 600kg/m3; range ends likewise, a temperature step in K, C or F.\n\n"
        "Exit status: 0 answered; 3 no answer (a state, or a row of a table, with code\n"
        "406, 407, a range code or a solver's special result, which is never printed:\n"
        "the code and its meaning are); 2 bad arguments.\n\n");
    std::printf("pairs (inputs in order, with their units):\n");
    // Gives the symbol with its SI unit in parentheses, or the bare symbol when the quantity has
    // no unit.
    const auto units = [](const Quantity& q) {
        const std::string si = unitName(q.kind, UnitSystem::si);
        return si.empty() ? std::string(q.symbol) : std::string(q.symbol) + " (" + si + ")";
    };
    for (const InputPair& p : inputPairs())
        std::printf("  %-7s %s, %s\n", p.name, units(p.first).c_str(), units(p.second).c_str());
    std::printf("input units:\n");
    // The kinds are listed by hand, so a new kind with units of its own is missing from the help
    // until it is added here.
    for (const Kind k : {Kind::pressure, Kind::temperature, Kind::temperatureDifference,
                         Kind::enthalpy, Kind::entropy, Kind::specificVolume})
        std::printf("  %-9s %s\n", unitName(k, UnitSystem::si), acceptedUnits(k).c_str());
    std::printf("codes:\n");
    for (const int code : errorCodes()) std::printf("  %-5d %s\n", code, errorMeaning(code));
    std::printf("conversions:");
    for (const UnitConversion& c : unitConversions())
        std::printf(" %s%s", c.name, c.arity == 2 ? "(x, M)" : "");
    std::printf("\n");
    return kOk;
}

// A command's name and its function. The function receives all words, its own name at index 0, and
// returns the exit status of the process.
struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>&, const Options&);
};

// Searched by main in this order. Help and version are absent because they are options and are
// handled before the search.
const Command kCommands[] = {
    {"state", &commandState},
    {"sat", &commandSat},
    {"units", &commandUnits},
    {"table", &commandTable},
};

// ---- Arguments --------------------------------------------------------------

bool isOption(const std::string& word) {
    // Negative numbers are values, not options.
    return word.size() > 1 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9') &&
           word[1] != '.';
}

// What parseArguments gathers: the settings, the remaining words in their order with the command
// first, and the two requests that replace a command.
struct Parsed {
    Options options;
    std::vector<std::string> words;
    bool help = false, version = false;
};

// The value of an option "--name value" or "--name=value"; false when the
// word is not that option.
bool optionValue(const std::string& word, std::string_view name, int& i, int argc, char** argv,
                 std::optional<std::string>& value, std::string& problem) {
    if (word == name) {
        // Returns true although no value was read: the word was this option, so the caller must
        // stop trying others. The failure is carried by problem, which the caller has to test
        // first.
        if (i + 1 >= argc) {
            problem = word + " needs a value";
            return true;
        }
        // Moves the caller's loop index on, so the value is not read again as a word or an option.
        // It is taken as it stands, whatever character it begins with.
        value = argv[++i];
        return true;
    }
    // The length test comes first, so there is a character after the name to compare with '='. For
    // "--T=0C:50C:10" and the name "--T", the character at index 3 is '=' and the value is
    // "0C:50C:10"; a longer word such as "--Tx" does not match.
    if (word.size() > name.size() && word.compare(0, name.size(), name) == 0 &&
        word[name.size()] == '=') {
        value = word.substr(name.size() + 1);
        return true;
    }
    return false;
}

// The table set of a name the library holds, or none.
std::optional<RefrigerantProperties::TableSet> modelNamed(const std::string& name) {
    RefrigerantProperties::TableSet set{};
    // A name that is known but whose set is reported as not available gives none, just like an
    // unknown name, so the caller has one failure to handle.
    if (!RefrigerantProperties::tableSetNamed(name.c_str(), &set) ||
        !RefrigerantProperties::tableSetAvailable(set))
        return std::nullopt;
    return set;
}

// Matches exact spellings; "Si" or "Engineering" gives none, which the caller turns into its
// message.
std::optional<UnitSystem> unitSystem(std::string_view name) {
    if (name == "si" || name == "SI") return UnitSystem::si;
    if (name == "engineering") return UnitSystem::engineering;
    return std::nullopt;
}

// Reads the words and options; a problem is returned as its message.
std::string parseArguments(int argc, char** argv, Parsed& out) {
    Options& o = out.options;
    // Starts after the program name. Words and options may be mixed in any order, and a repeated
    // option overrides the earlier one.
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (!isOption(word)) {
            out.words.push_back(word);
            continue;
        }
        // Declared afresh for each word, so a value or problem from an earlier word cannot be
        // applied again.
        std::string problem;
        std::optional<std::string> units, model;
        // The chain stops at the first option that matches, so at most one value is consumed per
        // word. The three ranges are stored as raw text here, while units and model go to locals
        // because they still have to be translated into enum values.
        const bool valued = optionValue(word, "--T", i, argc, argv, o.T, problem) ||
                            optionValue(word, "--p", i, argc, argv, o.p, problem) ||
                            optionValue(word, "--x", i, argc, argv, o.x, problem) ||
                            optionValue(word, "--units", i, argc, argv, units, problem) ||
                            optionValue(word, "--model", i, argc, argv, model, problem);
        // Must precede the use of the values, since an option without its value also counts as
        // matched.
        if (!problem.empty()) return problem;
        if (units) {
            const auto system = unitSystem(*units);
            if (!system) return "--units takes si or engineering, not '" + *units + "'";
            o.units = *system;
        }
        if (model) {
            const auto set = modelNamed(*model);
            if (!set) return "--model takes tr1993 or gao2023, not '" + *model + "'";
            o.model = *set;
        }
        // Without this, a valued option would fall through to the flags below and be reported as
        // unknown.
        if (valued) continue;
        // Writes the same field as --units, so whichever of the two comes last wins.
        if (word == "--si") o.units = UnitSystem::si;
        else if (word == "--json") o.format = Format::json;
        else if (word == "--csv") o.format = Format::csv;
        else if (word == "--bicubic") o.bicubic = true;
        else if (word == "--version") out.version = true;
        else if (word == "--help" || word == "-h") out.help = true;
        else return "unknown option '" + word + "'";
    }
    // The empty string means success, so every problem message has to be non-empty.
    return "";
}

}  // namespace

// Parses everything first, then tries help, version and the command in that order. A bad option is
// therefore reported even next to --help, and words given with --help or --version are ignored.
int main(int argc, char** argv) {
    Parsed parsed;
    const std::string problem = parseArguments(argc, argv, parsed);
    if (!problem.empty()) return usageError(problem);
    const Options& o = parsed.options;
    if (parsed.help) return commandHelp();
    if (parsed.version) return commandVersion(o);
    if (parsed.words.empty()) return usageError("missing command");
    const std::string& name = parsed.words[0];
    // The parser accepts the ranges with any command, because the command may follow them; here
    // the command is known, and a range that it would ignore is refused.
    if (name != "table" && (o.T || o.p || o.x))
        return usageError("--T, --p and --x belong to table");
    for (const Command& c : kCommands)
        if (name == c.name) return c.run(parsed.words, o);
    return usageError("unknown command '" + name + "'");
}
