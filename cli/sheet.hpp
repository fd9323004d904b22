// Results as the tool prints them: rows of values under named columns, each
// row with its code, in text, CSV or JSON, in the run's unit system. A row
// without an answer keeps only its inputs; its other cells are empty (CSV),
// null (JSON) or "-" (text), and its code is printed with its meaning.
#pragma once

#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "evaluate.hpp"
#include "options.hpp"
#include "output.hpp"
#include "tables.hpp"

namespace r717_cli {

struct Column {
    std::string label;
    Kind kind;
};

struct Sheet {
    std::vector<Column> columns;
    std::vector<std::vector<double>> rows;  // SI values, NaN for none
    std::vector<int> codes;
    std::vector<bool> answered;

    bool allAnswered() const;
};

// The inputs of the rows, by the label of their column.
struct InputColumn {
    const char* label;
    const std::vector<double>& values;
};

template <class Record>
Sheet sheetOf(std::span<const Row<Record>> fields, const Results<Record>& results,
              std::initializer_list<InputColumn> inputs) {
    Sheet s;
    for (const Row<Record>& f : fields) s.columns.push_back({f.label, f.kind});
    for (std::size_t i = 0; i < results.records.size(); ++i) {
        const bool ok = answered(results.records[i], results.codes[i]);
        std::vector<double> row;
        for (const Row<Record>& f : fields) {
            double v = ok ? f.read(results.records[i]) : NAN;
            for (const InputColumn& in : inputs)
                if (!ok && std::string_view(in.label) == f.label) v = in.values[i];
            row.push_back(v);
        }
        s.rows.push_back(std::move(row));
        s.codes.push_back(results.codes[i]);
        s.answered.push_back(ok);
    }
    return s;
}

// A table: one line per row (text), a header line and one line per row
// (CSV), or one JSON object with the members of head first.
void printTable(const Sheet& s, const Options& o, JsonObject head);

// The one row of s as a record: the headline, one line per field (none when
// there is no answer) and the code with its meaning (text); the header and
// the row (CSV); one JSON object with the members of head first.
void printRecord(const Sheet& s, const Options& o, JsonObject head, const std::string& headline);

// Status of a run that printed s: kNoAnswer when a row has no answer.
int statusOf(const Sheet& s);

// An input of a command, in SI.
struct Given {
    const char* symbol;
    Kind kind;
    double si;
};

// "T = 25 °C": the input in the run's units.
std::string given(const Given& g, const Options& o);

// {"T":25,"h":1400}: the inputs in the run's units.
std::string inputsJson(std::initializer_list<Given> inputs, const Options& o);

}  // namespace r717_cli
