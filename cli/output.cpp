/*
 * Turns numbers and strings into the pieces of text, CSV and JSON that the commands print. The CSV
 * and JSON numbers share one shortest form and differ in how they show a value that is not finite.
 */
#include "output.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace r717_cli {

std::string textNumber(double v) {
    if (!std::isfinite(v)) return "-";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.10g", v);
    return buffer;
}

std::string shortest(double v) {
    if (!std::isfinite(v)) return "";
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

std::string jsonNumber(double v) { return std::isfinite(v) ? shortest(v) : "null"; }

std::string csvNumber(double v) { return shortest(v); }

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string csvText(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        // A quote inside a quoted cell is doubled: a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

JsonObject& JsonObject::raw(std::string_view key, const std::string& value) {
    // The closing brace is left to str(), so members can still be added after a call to it.
    text_ += text_.empty() ? '{' : ',';
    text_ += quoted(key);
    text_ += ':';
    text_ += value;
    return *this;
}

}  // namespace r717_cli
