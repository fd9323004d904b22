// Number, CSV and JSON formatting shared by the tool's commands.
#pragma once

#include <string>
#include <string_view>

namespace r717_cli {

// A number in text: 10 significant digits, "-" where there is none (not
// finite).
std::string textNumber(double v);

// The shortest form that reads back as the same double (std::to_chars);
// empty for a value that is not finite.
std::string shortest(double v);

// A JSON number (null where not finite) and string literal.
std::string jsonNumber(double v);
std::string quoted(std::string_view text);

// A CSV number (an empty cell where not finite) and a CSV text cell, quoted
// where it holds a comma, a quote or a line break.
std::string csvNumber(double v);
std::string csvText(std::string_view text);

// A flat JSON object built member by member.
class JsonObject {
public:
    JsonObject& raw(std::string_view key, const std::string& value);
    JsonObject& text(std::string_view key, std::string_view value) {
        return raw(key, quoted(value));
    }
    JsonObject& value(std::string_view key, double v) { return raw(key, jsonNumber(v)); }
    std::string str() const { return text_.empty() ? "{}" : text_ + "}"; }

private:
    std::string text_;
};

}  // namespace r717_cli
