// Tables of check values in tests/data: blocks introduced by a line
// "# TABLE name", each a header line and tab-separated rows, numbers kept as
// printed so that a check can be held to the digits given.
#pragma once

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace check_tables {

using Row = std::map<std::string, std::string>;

inline std::vector<Row> load(const std::string& file, const std::string& table) {
    std::ifstream in(std::string(R717_TEST_DATA_DIR) + "/" + file);
    std::vector<Row> rows;
    std::vector<std::string> header;
    bool inside = false;
    std::string line;
    const auto split = [](const std::string& s) {
        std::vector<std::string> fields;
        std::istringstream is(s);
        for (std::string f; std::getline(is, f, '\t');) fields.push_back(f);
        return fields;
    };
    while (std::getline(in, line)) {
        if (line.rfind("# TABLE ", 0) == 0) {
            inside = line.substr(8) == table;
            header.clear();
            continue;
        }
        if (!inside || line.empty() || line[0] == '#') continue;
        if (header.empty()) {
            header = split(line);
            continue;
        }
        const std::vector<std::string> fields = split(line);
        Row r;
        for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i) r[header[i]] = fields[i];
        rows.push_back(r);
    }
    return rows;
}

inline double number(const Row& r, const std::string& column) {
    return std::strtod(r.at(column).c_str(), nullptr);
}

// Half a unit in the last significant digit of a printed number ("-0.0726",
// "1.2e-05", "555.5631"): the agreement the printed value can show.
inline double half_unit(const std::string& printed) {
    const std::size_t e = printed.find_first_of("eE");
    const std::string mantissa = printed.substr(0, e);
    const int exponent = e == std::string::npos ? 0 : std::atoi(printed.c_str() + e + 1);
    const std::size_t point = mantissa.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    return 0.5 * std::pow(10.0, exponent - decimals);
}

}  // namespace check_tables
