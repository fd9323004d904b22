// Number and JSON formatting shared by the tool's commands.
#pragma once

#include <string>

namespace r717_cli {

// A number as the tool prints it: 10 significant digits in text, 17 (a
// round trip) in JSON and CSV, where non-finite values are null (JSON) or
// empty (CSV).
std::string number(double v, bool json);
std::string csvNumber(double v);

// A JSON string literal.
std::string quoted(const char* text);

// A flat JSON object built member by member.
class JsonObject {
public:
    JsonObject& raw(const char* key, const std::string& value);
    JsonObject& text(const char* key, const char* value) { return raw(key, quoted(value)); }
    JsonObject& value(const char* key, double v) { return raw(key, number(v, true)); }
    std::string str() const { return text_.empty() ? "{}" : text_ + "}"; }

private:
    std::string text_;
};

}  // namespace r717_cli
