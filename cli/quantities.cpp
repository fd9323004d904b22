#include "quantities.hpp"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

namespace r717_cli {
namespace {

// A unit as a linear map: value in the unit = SI * mul / div - offset, and
// back, SI = (value + offset) * div / mul. Each factor is a whole power of
// ten or a small integer, so that 14 bar is exactly 1.4e6 Pa and 25 °C
// exactly 298.15 K; a reciprocal unit measures the inverse (a density for a
// specific volume).
struct Unit {
    Kind kind;
    const char* name;
    double mul = 1.0, div = 1.0, offset = 0.0;
    bool reciprocal = false;
};

constexpr double kCelsiusZero = 273.15;       // K
constexpr double kFahrenheitZero = 459.67;    // °F at 0 K
constexpr double kPascalsPerPsi = 6894.757293168361;
constexpr double kPascalsPerAtmosphere = 101325.0;

// The units printed, in the order of Kind: SI, then engineering.
struct Printed {
    Unit si, engineering;
};
const Printed kPrinted[] = {
    {{Kind::none, ""}, {Kind::none, ""}},
    {{Kind::pressure, "Pa"}, {Kind::pressure, "bar", 1.0, 1e5}},
    {{Kind::temperature, "K"}, {Kind::temperature, "\u00b0C", 1.0, 1.0, kCelsiusZero}},
    {{Kind::temperatureDifference, "K"}, {Kind::temperatureDifference, "K"}},
    {{Kind::specificVolume, "m3/kg"}, {Kind::specificVolume, "m\u00b3/kg"}},
    {{Kind::density, "kg/m3"}, {Kind::density, "kg/m\u00b3"}},
    {{Kind::enthalpy, "J/kg"}, {Kind::enthalpy, "kJ/kg", 1.0, 1e3}},
    {{Kind::entropy, "J/(kg K)"}, {Kind::entropy, "kJ/(kg K)", 1.0, 1e3}},
    {{Kind::viscosity, "Pa s"}, {Kind::viscosity, "\u00b5Pa s", 1e6}},
    {{Kind::conductivity, "W/(m K)"}, {Kind::conductivity, "mW/(m K)", 1e3}},
    {{Kind::speed, "m/s"}, {Kind::speed, "m/s"}},
    {{Kind::surfaceTension, "N/m"}, {Kind::surfaceTension, "mN/m", 1e3}},
};
static_assert(std::size(kPrinted) == static_cast<std::size_t>(Kind::surfaceTension) + 1);

// The units an input may carry; an input's unit matches one when both are
// spelt alike (see spelling()).
const Unit kInputUnits[] = {
    {Kind::pressure, "Pa"},
    {Kind::pressure, "hPa", 1.0, 1e2},
    {Kind::pressure, "kPa", 1.0, 1e3},
    {Kind::pressure, "MPa", 1.0, 1e6},
    {Kind::pressure, "GPa", 1.0, 1e9},
    {Kind::pressure, "mbar", 1.0, 1e2},
    {Kind::pressure, "bar", 1.0, 1e5},
    {Kind::pressure, "atm", 1.0, kPascalsPerAtmosphere},
    {Kind::pressure, "psi", 1.0, kPascalsPerPsi},
    {Kind::temperature, "K"},
    {Kind::temperature, "C", 1.0, 1.0, kCelsiusZero},
    {Kind::temperature, "degC", 1.0, 1.0, kCelsiusZero},
    {Kind::temperature, "F", 9.0, 5.0, kFahrenheitZero},
    {Kind::temperature, "degF", 9.0, 5.0, kFahrenheitZero},
    {Kind::temperatureDifference, "K"},
    {Kind::temperatureDifference, "C"},
    {Kind::temperatureDifference, "degC"},
    {Kind::temperatureDifference, "F", 9.0, 5.0},
    {Kind::temperatureDifference, "degF", 9.0, 5.0},
    {Kind::enthalpy, "J/kg"},
    {Kind::enthalpy, "kJ/kg", 1.0, 1e3},
    {Kind::enthalpy, "MJ/kg", 1.0, 1e6},
    {Kind::entropy, "J/(kg K)"},
    {Kind::entropy, "J/kg/K"},
    {Kind::entropy, "kJ/(kg K)", 1.0, 1e3},
    {Kind::entropy, "kJ/kg/K", 1.0, 1e3},
    {Kind::specificVolume, "m3/kg"},
    {Kind::specificVolume, "dm3/kg", 1e3},
    {Kind::specificVolume, "L/kg", 1e3},
    {Kind::specificVolume, "l/kg", 1e3},
    {Kind::specificVolume, "kg/m3", 1.0, 1.0, 0.0, true},
    {Kind::specificVolume, "g/L", 1.0, 1.0, 0.0, true},
    {Kind::specificVolume, "kg/L", 1.0, 1e3, 0.0, true},
    {Kind::specificVolume, "kg/dm3", 1.0, 1e3, 0.0, true},
    {Kind::specificVolume, "g/cm3", 1.0, 1e3, 0.0, true},
};

// A unit as compared: spaces, brackets, dots and '*' dropped,
// the degree, micro and superscript-three signs spelt out ("kJ/(kg K)" and
// "kJ/kg·K" are "kJ/kgK", "°C" is "degC", "m³/kg" is "m3/kg").
std::string spelling(std::string_view text) {
    struct Replacement {
        std::string_view from, to;
    };
    constexpr Replacement kReplacements[] = {
        {"\u00b0", "deg"}, {"\u00b3", "3"}, {"\u00b7", ""}, {"\u00b5", "u"}, {"\u03bc", "u"},
        {" ", ""},         {"(", ""},       {")", ""},      {".", ""},       {"*", ""},
    };
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const Replacement& r : kReplacements)
            if (text.substr(i, r.from.size()) == r.from) {
                out += r.to;
                i += r.from.size();
                replaced = true;
                break;
            }
        if (!replaced) out += text[i++];
    }
    return out;
}

const Unit* findUnit(Kind kind, std::string_view text) {
    const std::string name = spelling(text);
    for (const Unit& u : kInputUnits)
        if (u.kind == kind && name == spelling(u.name)) return &u;
    return nullptr;
}

const Unit& printed(Kind kind, UnitSystem system) {
    const Printed& p = kPrinted[static_cast<int>(kind)];
    return system == UnitSystem::engineering ? p.engineering : p.si;
}

}  // namespace

const char* unitName(Kind kind, UnitSystem system) { return printed(kind, system).name; }

double toUnit(double si, Kind kind, UnitSystem system) {
    const Unit& u = printed(kind, system);
    return si * u.mul / u.div - u.offset;
}

std::optional<double> parseInput(std::string_view text, Kind kind) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    const std::string_view rest = text.substr(static_cast<std::size_t>(end - text.data()));
    if (spelling(rest).empty()) return value;  // no unit: SI
    const Unit* u = findUnit(kind, rest);
    if (u == nullptr) return std::nullopt;
    const double si = (value + u->offset) * u->div / u->mul;
    const double result = u->reciprocal ? 1.0 / si : si;
    if (!std::isfinite(result)) return std::nullopt;
    return result;
}

std::string acceptedUnits(Kind kind) {
    std::string list;
    for (const Unit& u : kInputUnits)
        if (u.kind == kind) list += (list.empty() ? "" : ", ") + std::string(u.name);
    return list;
}

}  // namespace r717_cli
