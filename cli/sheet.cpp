/*
 * Prints a Sheet, or the inputs of a command, in the format and unit system of the Options.
 * printTable and printRecord each switch on the format and hand over to a text, CSV or JSON
 * writer. The Sheet stays in SI throughout: a cell is converted by shown() only as it is written.
 * Rows, codes and answered flags are matched by index, and cells with columns likewise, so these
 * vectors must keep the lengths sheetOf gives them. The record writers read row 0 and therefore
 * need a sheet with at least one row.
 */
#include "sheet.hpp"

#include <cstdio>

namespace r717_cli {
namespace {

// Printed width of UTF-8 text: its code points.
std::size_t width(const std::string& text) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts "°C", three bytes, as
    // 2.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// With left set the blanks go before the text, which right-aligns it: "bar" to 15 gets 12 blanks
// in front. Text already as wide as the column comes back whole; the comparison also keeps the
// unsigned subtraction from wrapping round.
std::string padded(const std::string& text, std::size_t to, bool left) {
    const std::string fill(to > width(text) ? to - width(text) : 0, ' ');
    return left ? fill + text : text + fill;
}

// NaN passes through the linear conversion as NaN, so the writers can still tell an empty cell
// afterwards.
double shown(double si, Kind kind, const Options& o) { return toUnit(si, kind, o.units); }

std::string unitOf(const Column& c, const Options& o) { return unitName(c.kind, o.units); }

// ---- Text ----

constexpr std::size_t kTableWidth = 15;

void printTextTable(const Sheet& s, const Options& o) {
    std::string labels, units;
    for (const Column& c : s.columns) {
        labels += padded(c.label, kTableWidth, true);
        units += padded(unitOf(c, o), kTableWidth, true);
    }
    // The code column has no unit, so the line of units ends one column earlier.
    std::printf("%s%s\n%s\n", labels.c_str(), padded("code", kTableWidth, true).c_str(),
                units.c_str());
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        std::string line;
        for (std::size_t k = 0; k < s.columns.size(); ++k) {
            const double v = shown(s.rows[i][k], s.columns[k].kind, o);
            char cell[40];
            // Eight significant digits with sign, point and a two-digit exponent take at most 14
            // characters, as in -1.2345678e-05, which leaves a blank between columns of 15.
            std::snprintf(cell, sizeof cell, "%.8g", v);
            line += padded(std::isfinite(v) ? cell : "-", kTableWidth, true);
        }
        line += padded(std::to_string(s.codes[i]), kTableWidth, true);
        // The meaning has no fixed width, so it follows the last column, where it cannot shift the
        // others. The flag decides, not the code: an answered row shows its code as a bare number.
        if (!s.answered[i]) line += std::string("  ") + errorMeaning(s.codes[i]);
        std::printf("%s\n", line.c_str());
    }
}

// Uses the field widths of the record's lines, so the code stands under the values and its meaning
// under the units.
void printErrorLine(int code) {
    std::printf("  %-9s %-20d %s\n", "error", code, errorMeaning(code));
}

void printTextRecord(const Sheet& s, const Options& o, const std::string& headline) {
    std::printf("%s (%s, %s, %s)\n", headline.c_str(), o.modelName(), o.interpolationName(),
                o.unitsName());
    if (s.answered[0])
        for (std::size_t k = 0; k < s.columns.size(); ++k) {
            const Column& c = s.columns[k];
            const std::string value = textNumber(shown(s.rows[0][k], c.kind, o));
            const std::string unit = unitOf(c, o);
            // A dimensionless value is not padded, which avoids trailing blanks.
            if (unit.empty())
                std::printf("  %-9s %s\n", c.label.c_str(), value.c_str());
            else
                std::printf("  %-9s %s %s\n", c.label.c_str(), padded(value, 20, false).c_str(),
                            unit.c_str());
        }
    printErrorLine(s.codes[0]);
}

// ---- CSV ----

void printCsv(const Sheet& s, const Options& o) {
    std::string header;
    for (const Column& c : s.columns) {
        const std::string unit = unitOf(c, o);
        // Label and unit form one field, such as "h (kJ/kg)". Each field brings its own comma
        // because the code always follows as the last one.
        header += csvText(unit.empty() ? c.label : c.label + " (" + unit + ")") + ",";
    }
    std::printf("%scode\n", header.c_str());
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        std::string line;
        for (std::size_t k = 0; k < s.columns.size(); ++k)
            line += csvNumber(shown(s.rows[i][k], s.columns[k].kind, o)) + ",";
        std::printf("%s%d\n", line.c_str(), s.codes[i]);
    }
}

// ---- JSON ----

std::string unitsJson(const Sheet& s, const Options& o) {
    // Keyed by the same labels as rowJson, so a reader can look up the unit of a member; a
    // dimensionless one has "".
    JsonObject u;
    for (const Column& c : s.columns) u.text(c.label, unitOf(c, o));
    return u.str();
}

// Returns the object still open for more members: printTable adds the code to it before turning it
// into text.
JsonObject rowJson(const Sheet& s, std::size_t i, const Options& o) {
    JsonObject r;
    for (std::size_t k = 0; k < s.columns.size(); ++k)
        r.value(s.columns[k].label, shown(s.rows[i][k], s.columns[k].kind, o));
    return r;
}

// Appends to head itself and returns it for chaining. The callers hold head by value, so the
// object of the command stays as it was.
JsonObject& settings(JsonObject& head, const Options& o) {
    return head.text("model", o.modelName())
        .text("interpolation", o.interpolationName())
        .text("units", o.unitsName());
}

}  // namespace

// A sheet without rows counts as answered, which gives statusOf the value kOk.
bool Sheet::allAnswered() const {
    for (const bool a : answered)
        if (!a) return false;
    return true;
}

int statusOf(const Sheet& s) { return s.allAnswered() ? kOk : kNoAnswer; }

void printTable(const Sheet& s, const Options& o, JsonObject head) {
    switch (o.format) {
        case Format::text: printTextTable(s, o); return;
        case Format::csv: printCsv(s, o); return;
        case Format::json: break;
    }
    std::string rows = "[";
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        // The comma precedes each row but the first, so no rows give "[]".
        if (i > 0) rows += ',';
        rows += rowJson(s, i, o).raw("code", std::to_string(s.codes[i])).str();
    }
    rows += "]";
    std::printf("%s\n",
                settings(head, o).raw("column_units", unitsJson(s, o)).raw("rows", rows).str().c_str());
}

// Only text uses the headline and only JSON uses head. Without an answer the text form leaves out
// all fields, while CSV and JSON still write the row with its inputs.
void printRecord(const Sheet& s, const Options& o, JsonObject head, const std::string& headline) {
    switch (o.format) {
        case Format::text: printTextRecord(s, o, headline); return;
        case Format::csv: printCsv(s, o); return;
        case Format::json: break;
    }
    const std::string error =
        JsonObject().raw("code", std::to_string(s.codes[0])).text("meaning", errorMeaning(s.codes[0])).str();
    std::printf("%s\n", settings(head, o)
                            .raw("record_units", unitsJson(s, o))
                            .raw("record", rowJson(s, 0, o).str())
                            .raw("error", error)
                            .str()
                            .c_str());
}

std::string given(const Given& g, const Options& o) {
    std::string text = std::string(g.symbol) + " = " + textNumber(toUnit(g.si, g.kind, o.units));
    const std::string unit = unitName(g.kind, o.units);
    if (!unit.empty()) text += " " + unit;
    return text;
}

std::string inputsJson(std::initializer_list<Given> inputs, const Options& o) {
    JsonObject j;
    for (const Given& g : inputs) j.value(g.symbol, toUnit(g.si, g.kind, o.units));
    return j.str();
}

}  // namespace r717_cli
