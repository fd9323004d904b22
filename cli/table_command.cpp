/*
 * Turns one a:b:step range into a table of saturation or isobar properties and prints it as text,
 * CSV or JSON. commandTable checks the words and options, parseRange expands the range, and
 * saturationTable or isobarTable hands the whole vector to the batch library at once and collects
 * a Table. One of the printers then writes that Table to stdout, and warnAboutCodes sums up its
 * error codes on stderr. Usage errors return before a table is printed.
 */
#include "table_command.hpp"

#include <r717/batch.hpp>
#include <r717/error_codes.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <span>

#include "output.hpp"
#include "tables.hpp"

namespace r717_cli {
namespace {

namespace batch = RefrigerantProperties::batch;

constexpr int kOk = 0;
// Ranges end at b when they reach it within this part of a step.
constexpr double kEndTolerance = 1e-9;

// One column of a table: label, unit and the row's value.
struct Column {
    std::string label;
    std::string unit;
};

// rows[i] holds one value per entry of columns, in the same order, and codes[i] belongs to
// rows[i]. The printers index all three on that basis, so a builder must fill them together.
struct Table {
    std::vector<Column> columns;
    std::vector<std::vector<double>> rows;
    std::vector<int> codes;
};

template <class Record>
void addColumns(Table& t, std::span<const Row<Record>> rows) {
    for (const Row<Record>& r : rows) t.columns.push_back({r.label, r.unit});
}

// Walks the same list of rows as addColumns, in the same order, which is what puts each value
// under its label.
template <class Record>
void appendValues(std::vector<double>& row, std::span<const Row<Record>> rows, const Record& r) {
    for (const Row<Record>& column : rows) row.push_back(column.read(r));
}

batch::Interpolation modeOf(const TableOptions& o) {
    return o.bicubic ? batch::Interpolation::bicubic : batch::Interpolation::bilinear;
}

// Saturation at each temperature (pair Tx) or pressure (pair px), with the
// saturation temperature and pressure in front.
Table saturationTable(const std::vector<double>& values, bool byTemperature,
                      const TableOptions& o) {
    const std::size_t n = values.size();
    // Quality 0 for every state, the second input of both pairs; only the temperature or pressure
    // varies.
    const std::vector<double> liquid(n, 0.0);
    std::vector<GenRefPropertiesAll> gen(n);
    std::vector<SatRefProperties> sat(n);
    std::vector<int> genCodes(n), satCodes(n);
    const batch::Pair pair = byTemperature ? batch::Pair::Tx : batch::Pair::px;
    batch::genValues(pair, n, values.data(), liquid.data(), gen.data(), genCodes.data(),
                     modeOf(o));
    batch::satValues(pair, n, values.data(), liquid.data(), sat.data(), satCodes.data(),
                     modeOf(o));
    Table t;
    t.columns = {{"T", "K"}, {"p", "Pa"}};
    addColumns(t, saturationRows());
    for (std::size_t i = 0; i < n; ++i) {
        // By temperature, T is the input itself and p comes from the general record; by pressure,
        // T is that record's saturation temperature.
        std::vector<double> row = {byTemperature ? values[i] : gen[i].Ts, gen[i].p};
        appendValues(row, saturationRows(), sat[i]);
        t.rows.push_back(std::move(row));
        // The general record's code, or the saturation record's when it is 0.
        t.codes.push_back(genCodes[i] != 0 ? genCodes[i] : satCodes[i]);
    }
    return t;
}

// The general record along the isobar p at each temperature (pair pT) or
// quality (pair px).
Table isobarTable(double p, const std::vector<double>& values, bool byTemperature,
                  const TableOptions& o) {
    const std::size_t n = values.size();
    const std::vector<double> pressures(n, p);
    std::vector<GenRefPropertiesAll> gen(n);
    Table t;
    // Sized first because genValues writes the codes through a bare pointer.
    t.codes.resize(n);
    batch::genValues(byTemperature ? batch::Pair::pT : batch::Pair::px, n, pressures.data(),
                     values.data(), gen.data(), t.codes.data(), modeOf(o));
    addColumns(t, stateRows());
    for (const GenRefPropertiesAll& g : gen) {
        std::vector<double> row;
        appendValues(row, stateRows(), g);
        t.rows.push_back(std::move(row));
    }
    return t;
}

// ---- Output ----

void printText(const Table& t) {
    constexpr int kWidth = 15;
    for (const Column& c : t.columns) std::printf("%*s", kWidth, c.label.c_str());
    std::printf("%*s\n", kWidth, "code");
    for (const Column& c : t.columns) std::printf("%*s", kWidth, c.unit.c_str());
    std::printf("\n");
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        // Eight digits with sign, point and a two-digit exponent, as in -1.2345678e-05, take 14
        // characters, so a blank still parts the columns.
        for (const double v : t.rows[i]) std::printf("%*.8g", kWidth, v);
        std::printf("%*d\n", kWidth, t.codes[i]);
    }
}

void printCsv(const Table& t) {
    for (const Column& c : t.columns)
        std::printf("%s%s,", c.label.c_str(), c.unit.empty() ? "" : (" (" + c.unit + ")").c_str());
    std::printf("code\n");
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        for (const double v : t.rows[i]) std::printf("%s,", csvNumber(v).c_str());
        std::printf("%d\n", t.codes[i]);
    }
}

void printJson(const Table& t, JsonObject head) {
    JsonObject u;
    for (const Column& c : t.columns) u.text(c.label.c_str(), c.unit.c_str());
    std::string rows = "[";
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        JsonObject r;
        for (std::size_t k = 0; k < t.columns.size(); ++k)
            r.value(t.columns[k].label.c_str(), t.rows[i][k]);
        r.raw("code", std::to_string(t.codes[i]));
        if (i > 0) rows += ',';
        rows += r.str();
    }
    rows += "]";
    std::printf("%s\n", head.raw("column_units", u.str()).raw("rows", rows).str().c_str());
}

std::optional<double> parseFinite(const std::string& text) {
    // strtod gives 0 for an empty string with end on the terminator, so without this test ":5:1"
    // would start at 0.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // Refuses trailing characters, as in 5K, and also nan, inf and overflow such as 1e999, which
    // strtod itself turns into a value.
    if (*end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The one range option a table takes, by name, or a message saying why not.
struct RangeChoice {
    const char* name = nullptr;
    // Points into the caller's TableOptions, which must outlive the choice; null means no usable
    // range.
    const std::string* text = nullptr;
};

RangeChoice onlyRange(const TableOptions& o, std::initializer_list<const char*> allowed) {
    const std::pair<const char*, const std::optional<std::string>*> all[] = {
        {"T", &o.T}, {"p", &o.p}, {"x", &o.x}};
    RangeChoice choice;
    int given = 0;
    for (const auto& [name, value] : all) {
        if (!value->has_value()) continue;
        ++given;
        for (const char* a : allowed)
            if (std::string_view(a) == name) choice = {name, &**value};
    }
    // given also counts options outside allowed: sat with --T and --x counts 2 and is refused, not
    // read as --T alone. A single option outside allowed passes here with text still null.
    if (given != 1) return {};
    return choice;
}

}  // namespace

std::optional<std::vector<double>> parseRange(const std::string& text) {
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos) return std::nullopt;
    const auto a = parseFinite(text.substr(0, first));
    const auto b = parseFinite(text.substr(first + 1, second - first - 1));
    // Takes everything after the second colon, so 1:2:3:4 leaves 3:4 here, which parseFinite
    // refuses.
    const auto step = parseFinite(text.substr(second + 1));
    if (!a || !b || !step || !(*step > 0) || *b < *a) return std::nullopt;
    // In 0:0.3:0.1 the quotient comes out just below 3; the tolerance lifts it so that floor gives
    // 3 and the row at b is kept. The last value may therefore lie a rounding error above b.
    const double steps = std::floor((*b - *a) / *step + kEndTolerance);
    // The row count is steps + 1, so 99999 steps is the limit. Testing the double first also stops
    // an infinite quotient, from b - a overflowing, before the cast to std::size_t, where it would
    // be undefined.
    if (!(steps < static_cast<double>(kMaxTableRows))) return std::nullopt;
    std::vector<double> values;
    // Multiplying from a each time keeps rounding errors from adding up over the rows.
    for (std::size_t i = 0; i <= static_cast<std::size_t>(steps); ++i)
        values.push_back(*a + static_cast<double>(i) * *step);
    return values;
}

void warnAboutCodes(const std::vector<int>& codes) {
    // Keyed by code, so the message names each code once, in ascending order; count is the total
    // over all of them.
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

int commandTable(const std::vector<std::string>& words, const TableOptions& o,
                 UsageError usageError) {
    if (words.size() < 2) return usageError("table takes sat or isobar");
    const bool sat = words[1] == "sat";
    if (!sat && words[1] != "isobar")
        return usageError("unknown table '" + words[1] + "' (sat or isobar)");
    if (sat && words.size() != 2) return usageError("table sat takes --T or --p, no values");
    if (!sat && words.size() != 3) return usageError("table isobar takes one pressure in Pa");
    const RangeChoice range = sat ? onlyRange(o, {"T", "p"}) : onlyRange(o, {"T", "x"});
    if (range.text == nullptr)
        return usageError(sat ? "table sat takes one of --T a:b:step and --p a:b:step"
                              : "table isobar takes one of --T a:b:step and --x a:b:step");
    const auto values = parseRange(*range.text);
    if (!values)
        return usageError("bad range '" + *range.text +
                          "' (a:b:step, finite, a <= b, step > 0, at most 100000 rows)");
    const bool byTemperature = std::string_view(range.name) == "T";
    JsonObject head;
    head.text("command", "table").text("table", words[1].c_str()).text("by", range.name);
    Table t;
    if (sat) {
        t = saturationTable(*values, byTemperature, o);
    } else {
        const auto p = parseFinite(words[2]);
        if (!p) return usageError("the pressure must be a finite number");
        head.value("p", *p);
        t = isobarTable(*p, *values, byTemperature, o);
    }
    head.text("interpolation", o.bicubic ? "bicubic" : "bilinear").text("units", "SI");
    // JSON wins when both flags are set.
    if (o.json)
        printJson(t, head);
    else if (o.csv)
        printCsv(t);
    else
        printText(t);
    warnAboutCodes(t.codes);
    // Error codes in the rows don't change the exit status.
    return kOk;
}

}  // namespace r717_cli
