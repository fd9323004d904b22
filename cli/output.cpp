/*
 * Formats numbers and strings for text, CSV and JSON output, with JsonObject growing one string
 * member by member and adding the closing brace only when it is read.
 */
#include "output.hpp"

#include <cmath>
#include <cstdio>

namespace r717_cli {

std::string number(double v, bool json) {
    if (json && !std::isfinite(v)) return "null";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, json ? "%.17g" : "%.10g", v);
    return buffer;
}

std::string csvNumber(double v) {
    if (!std::isfinite(v)) return "";
    return number(v, true);
}

std::string quoted(const char* text) {
    std::string out = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '"' || *c == '\\') {
            out += '\\';
            out += *c;
        } else if (static_cast<unsigned char>(*c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(*c));
            out += escape;
        } else {
            out += *c;
        }
    }
    return out + "\"";
}

JsonObject& JsonObject::raw(const char* key, const std::string& value) {
    // Empty text_ means no member yet, so the opening brace stands where later members get a
    // comma.
    text_ += text_.empty() ? '{' : ',';
    text_ += quoted(key);
    text_ += ':';
    text_ += value;
    return *this;
}

}  // namespace r717_cli
