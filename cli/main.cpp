// r717: ammonia properties from the command line.
//
//   r717 [options] state <pair> <a> <b>   general record of a state
//   r717 [options] sat <p>                saturation record at a pressure
//   r717 [options] units <op> <x> [M]     one unit conversion
//   r717 [options] table sat --T a:b:step | --p a:b:step
//   r717 [options] table isobar <p> --T a:b:step | --x a:b:step
//   r717 --version                        identification strings
//
// Options: --si (the default and only unit system), --bicubic (bicubic
// interpolation instead of bilinear), --json (machine-readable output),
// --csv (tables as CSV). A result is printed with exit status 0, whatever
// the record's error code says (the code and its meaning are part of the
// output; a code other than 0 and 501 adds a one-line warning on stderr);
// bad arguments give a one-line usage error on stderr and exit status 2.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <r717/r717.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "output.hpp"
#include "table_command.hpp"
#include "tables.hpp"

namespace {

using namespace r717_cli;
using RefrigerantProperties::versionControl;

// These values are returned from main as they are. An error code in a record does not change the
// status.
constexpr int kOk = 0;
constexpr int kUsageError = 2;

// Shared by usageError and commandHelp. It contains no line break, which keeps a usage error on
// one line.
constexpr const char* kUsage =
    "usage: r717 [--si] [--bicubic] [--json] [--csv] state <pair> <a> <b> | sat <p> | "
    "units <op> <value> [M] | table sat --T|--p a:b:step | "
    "table isobar <p> --T|--x a:b:step | --version | --help";

// Filled by main through the member pointers in the two tables below, then read by the commands.
struct Options {
    bool si = false;  // the only unit system there is: accepted, changes nothing
    bool json = false;
    bool csv = false;
    bool bicubic = false;
    bool version = false;
    bool help = false;
    // The text is kept unparsed. An empty optional means the option was not given, which main uses
    // to reject ranges outside table.
    std::optional<std::string> T, p, x;  // table ranges
};

// The member pointer lets main set a flag without a branch for each option; a new flag needs a
// field in Options and a row in kOptions.
struct OptionFlag {
    const char* name;
    bool Options::*flag;
};

const OptionFlag kOptions[] = {
    {"--si", &Options::si},           {"--json", &Options::json}, {"--bicubic", &Options::bicubic},
    {"--version", &Options::version}, {"--help", &Options::help}, {"-h", &Options::help},
    {"--csv", &Options::csv},
};

// Options followed by a value.
struct OptionValue {
    // Matched as a whole word, so the value has to be the next argument; --T=1:2:1 is an unknown
    // option.
    const char* name;
    std::optional<std::string> Options::*value;
};

const OptionValue kValueOptions[] = {
    {"--T", &Options::T},
    {"--p", &Options::p},
    {"--x", &Options::x},
};

// Returns the exit status so that callers can write return usageError(...). main also passes it to
// commandTable, so its signature has to suit that parameter.
int usageError(const std::string& message) {
    std::fprintf(stderr, "r717: %s; %s\n", message.c_str(), kUsage);
    return kUsageError;
}

// The whole text has to be one finite number: 1.4e6 gives 1400000, while 300K is refused because
// strtod stops at the K.
std::optional<double> parseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // The three tests cover text with no number, text with something after it, and values such as
    // inf, nan or the overflowing 1e999, which strtod accepts.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

// ---- Output -----------------------------------------------------------------

const char* interpolationName(const Options& o) { return o.bicubic ? "bicubic" : "bilinear"; }

// The code goes in through raw to stay a JSON number; the meaning goes in as text.
std::string errorJson(int code) {
    return JsonObject().raw("code", std::to_string(code)).text("meaning", errorMeaning(code)).str();
}

// Without a unit the value is not padded, which avoids trailing blanks. The value starts after 2 +
// 9 + 1 = 12 characters, and a label longer than 9 pushes it to the right instead of being cut.
void printRow(const char* label, const std::string& value, const char* unit) {
    if (*unit == '\0')
        std::printf("  %-9s %s\n", label, value.c_str());
    else
        std::printf("  %-9s %-20s %s\n", label, value.c_str(), unit);
}

// Uses the widths of printRow, so that the meaning falls into the unit column.
void printError(int code) { std::printf("  %-9s %-20d %s\n", "error", code, errorMeaning(code)); }

template <class Record>
std::string recordJson(std::span<const Row<Record>> rows, const Record& r) {
    // The row table supplies both label and reader, so JSON and text output show the same fields
    // of a record.
    JsonObject o;
    for (const Row<Record>& row : rows) o.value(row.label, row.read(r));
    return o.str();
}

template <class Record>
void printRecord(std::span<const Row<Record>> rows, const Record& r) {
    for (const Row<Record>& row : rows) printRow(row.label, number(row.read(r), false), row.unit);
}

// A record with its error code: one JSON object, the members of `head`
// first, or a headline and one row per field.
template <class Record>
int report(const Options& o, JsonObject head, const std::string& headline,
           std::span<const Row<Record>> rows, const Record& r, int err) {
    // Comes before the format is chosen, so both formats get the warning.
    warnAboutCodes({err});
    if (o.json) {
        // head is a by-value copy, so adding members does not touch the caller's object. The
        // string behind c_str() lives until the printf call ends.
        std::printf("%s\n", head.text("interpolation", interpolationName(o))
                                .text("units", "SI")
                                .raw("record", recordJson(rows, r))
                                .raw("error", errorJson(err))
                                .str()
                                .c_str());
        return kOk;
    }
    std::printf("%s (%s, SI)\n", headline.c_str(), interpolationName(o));
    printRecord(rows, r);
    printError(err);
    return kOk;
}

// ---- Commands ---------------------------------------------------------------

// "T = 300 K": an input as given, with its unit if it has one.
std::string given(const Quantity& q, double value) {
    std::string text = std::string(q.symbol) + " = " + number(value, false);
    // A quantity without a unit has an empty unit string, and the text then ends after the number.
    if (*q.unit != '\0') {
        text += ' ';
        text += q.unit;
    }
    return text;
}

std::string pairList() {
    std::string list;
    for (const InputPair& p : inputPairs()) {
        if (!list.empty()) list += ' ';
        list += p.name;
    }
    return list;
}

int commandState(const std::vector<std::string>& words, const Options& o) {
    // The command name counts as words[0], so a pair and two values make four.
    if (words.size() != 4) return usageError("state takes a pair and two values");
    const InputPair* pair = findPair(words[1]);
    if (pair == nullptr)
        return usageError("unknown pair '" + words[1] + "' (pairs: " + pairList() + ")");
    // Both inputs are checked before an instance is created, so the usage errors here have nothing
    // to release.
    const std::optional<double> a = parseNumber(words[2]);
    const std::optional<double> b = parseNumber(words[3]);
    if (!a) return usageError(std::string(pair->first.symbol) + " must be a finite number");
    if (!b) return usageError(std::string(pair->second.symbol) + " must be a finite number");

    RefrigerantInterface* r = createRefrigerant();
    if (r == nullptr) return usageError("out of memory");
    // Value-initialised, so a field that evaluate leaves alone is printed as zero and not as a
    // random value.
    GenRefPropertiesAll record{};
    int err = 0;
    // The inputs go in the order of the pair's name: for Th 300 1.4e6, a is T = 300 and b is h =
    // 1400000. A nonzero err is reported with the record and does not stop the output.
    pair->evaluate(*r, *a, *b, record, err);
    deleteRefrigerant(r);

    const std::string inputs =
        JsonObject().value(pair->first.symbol, *a).value(pair->second.symbol, *b).str();
    JsonObject head;
    head.text("command", "state").text("pair", pair->name).raw("inputs", inputs);
    return report(o, head,
                  std::string("state ") + pair->name + ": " + given(pair->first, *a) + ", " +
                      given(pair->second, *b),
                  stateRows(), record, err);
}

int commandSat(const std::vector<std::string>& words, const Options& o) {
    if (words.size() != 2) return usageError("sat takes one pressure");
    const std::optional<double> p = parseNumber(words[1]);
    if (!p) return usageError("p must be a finite number");

    RefrigerantInterface* r = createRefrigerant();
    if (r == nullptr) return usageError("out of memory");
    SatRefProperties record{};
    int err = 0;
    // The saturation record depends on the pressure only.
    constexpr double kAnyQuality = 0.0;
    // x has to be passed although it has no influence, so a fixed 0.0 is used.
    r->computeSatValues_px(*p, kAnyQuality, &record, err);
    // The saturation temperature, from the general record at the pressure.
    RefrigerantProperties::GenRefProperties liquid{};
    // This code is kept apart from err, so that the reported code remains the one of the
    // saturation record.
    int ignored = 0;
    r->computeGenValues_px(*p, kAnyQuality, &liquid, ignored);
    deleteRefrigerant(r);

    // Ts comes from the other record, so it travels in the head and the headline instead of in the
    // rows.
    return report(o, JsonObject().text("command", "sat").value("p", *p).value("Ts", liquid.Ts),
                  "saturation at p = " + number(*p, false) + " Pa, Ts = " +
                      number(liquid.Ts, false) + " K",
                  saturationRows(), record, err);
}

int commandUnits(const std::vector<std::string>& words, const Options& o) {
    // A first check on the count, needed before words[1] and words[2] are read. The exact count
    // depends on the conversion and is checked below.
    if (words.size() < 3 || words.size() > 4)
        return usageError("units takes a conversion, a value and, for molar ones, M");
    const UnitConversion* conversion = findConversion(words[1]);
    if (conversion == nullptr)
        return usageError("unknown conversion '" + words[1] + "' (r717 --help lists them)");
    // With arity 2 the words are units, name, value and M, hence 4; otherwise M is missing and 3
    // are expected.
    const std::size_t expected = conversion->arity == 2 ? 4 : 3;
    if (words.size() != expected)
        return usageError(std::string(conversion->name) + (conversion->arity == 2
                                                               ? " needs a molar mass M in g/mol"
                                                               : " takes no molar mass"));
    const std::optional<double> x = parseNumber(words[2]);
    if (!x) return usageError("the value must be a finite number");
    // Stays empty for a conversion without a molar mass; the output below tests it to decide
    // whether to show M.
    std::optional<double> M;
    if (conversion->arity == 2) {
        M = parseNumber(words[3]);
        if (!M) return usageError("M must be a finite number");
    }

    kvo::unitInterface* u = createUnit();
    if (u == nullptr) return usageError("out of memory");
    // M is dereferenced only for arity 2, where the check above has made sure that it holds a
    // number.
    const double result =
        conversion->arity == 2 ? conversion->convert2(*u, *x, *M) : conversion->convert1(*u, *x);
    deleteUnit(u);

    if (o.json) {
        JsonObject j;
        j.text("command", "units").text("operation", conversion->name).value("value", *x);
        if (M) j.value("M", *M);
        std::printf("%s\n", j.value("result", result).str().c_str());
        return kOk;
    }
    if (M)
        std::printf("%s(%s, %s) = %s\n", conversion->name, number(*x, false).c_str(),
                    number(*M, false).c_str(), number(result, false).c_str());
    else
        std::printf("%s(%s) = %s\n", conversion->name, number(*x, false).c_str(),
                    number(result, false).c_str());
    return kOk;
}

int commandVersion(const Options& o) {
    // The instance has to outlive the output, since the table below holds pointers obtained from
    // it. It is therefore deleted at the very end.
    RefrigerantInterface* r = createRefrigerant();
    if (r == nullptr) return usageError("out of memory");
    versionControl v{};
    r->getVersion(&v);
    struct Field {
        const char* label;
        const char* value;
    };
    const Field fields[] = {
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
    if (o.json) {
        JsonObject j;
        j.text("library", R717_VERSION);
        // A null pointer is shown as an empty text; printf with %s must not be given null.
        for (const Field& f : fields) j.text(f.label, f.value != nullptr ? f.value : "");
        std::printf("%s\n", j.str().c_str());
    } else {
        std::printf("r717 %s\n", R717_VERSION);
        for (const Field& f : fields)
            std::printf("  %-19s %s\n", f.label, f.value != nullptr ? f.value : "");
    }
    deleteRefrigerant(r);
    return kOk;
}

int commandHelp() {
    // Help was asked for, so it goes to stdout with status 0, unlike the same usage line in
    // usageError.
    std::printf("%s\n\n", kUsage);
    std::printf(
        "  state <pair> <a> <b>  general record of the state given by two inputs, in the\n"
        "                        order of the pair's name (r717 state Th 300 1.4e6)\n"
        "  sat <p>               saturation record at the pressure p in Pa\n"
        "  units <op> <x> [M]    unit conversion; M, a molar mass in g/mol, for molar ones\n"
        "  table sat --T a:b:step | --p a:b:step\n"
        "                        saturation table at temperatures (K) or pressures (Pa)\n"
        "  table isobar <p> --T a:b:step | --x a:b:step\n"
        "                        states along the isobar p (Pa) at temperatures or qualities\n"
        "  --si                  SI units (the default and only system)\n"
        "  --bicubic             bicubic interpolation instead of bilinear\n"
        "  --json                machine-readable output\n"
        "  --csv                 tables as comma-separated values\n"
        "  --version             identification strings\n\n");
    // The lists from here on are read from the tables of pairs, codes and conversions, so a new
    // entry appears in the help by itself.
    std::printf("pairs (inputs in order, with units):\n");
    for (const InputPair& p : inputPairs())
        std::printf("  %-7s %s%s%s%s, %s%s%s%s\n", p.name, p.first.symbol,
                    *p.first.unit ? " (" : "", p.first.unit, *p.first.unit ? ")" : "",
                    p.second.symbol, *p.second.unit ? " (" : "", p.second.unit,
                    *p.second.unit ? ")" : "");
    std::printf("codes:\n");
    for (const int code : errorCodes()) std::printf("  %-5d %s\n", code, errorMeaning(code));
    std::printf("conversions:");
    for (const UnitConversion& c : unitConversions())
        std::printf(" %s%s", c.name, c.arity == 2 ? "(x, M)" : "");
    std::printf("\n");
    return kOk;
}

// run receives the full word list, including the command name at index 0.
struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>&, const Options&);
};

// table is not in this list because commandTable takes other parameters; main handles it
// separately.
const Command kCommands[] = {
    {"state", &commandState},
    {"sat", &commandSat},
    {"units", &commandUnits},
};

bool isOption(const std::string& word) {
    // Negative numbers are values, not options.
    return word.size() > 1 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9') &&
           word[1] != '.';
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // Options may stand before, between or after the words; the words keep their relative
        // order.
        if (!isOption(word)) {
            words.push_back(word);
            continue;
        }
        bool known = false;
        for (const OptionValue& v : kValueOptions)
            if (word == v.name) {
                if (i + 1 >= argc) return usageError(word + " needs a range a:b:step");
                // The next argument is taken as it is, even if it starts with a dash, so a range
                // from a negative number works. A repeated option replaces the earlier range.
                options.*(v.value) = std::string(argv[++i]);
                known = true;
            }
        for (const OptionFlag& f : kOptions)
            if (word == f.name) {
                options.*(f.flag) = true;
                known = true;
            }
        if (!known) return usageError("unknown option '" + word + "'");
    }
    // Checked after the loop, so an unknown option is an error even next to --help. Help wins over
    // --version, and neither needs a command.
    if (options.help) return commandHelp();
    if (options.version) return commandVersion(options);
    if (words.empty()) return usageError("missing command");
    // A global setting, made before a command runs so that its calculations see the chosen
    // interpolation.
    Use_bilinear = !options.bicubic;
    if (words[0] == "table")
        return commandTable(words, {options.T, options.p, options.x, options.csv, options.json,
                                    options.bicubic},
                            &usageError);
    // table has already returned at this point, so a range given here would otherwise be ignored
    // without notice.
    if (options.T || options.p || options.x)
        return usageError("--T, --p and --x belong to table");
    for (const Command& c : kCommands)
        if (words[0] == c.name) return c.run(words, options);
    return usageError("unknown command '" + words[0] + "'");
}
