// The tool's quantities and their units: how an input with a unit
// ("14bar", "25C", "1400kJ/kg") becomes an SI value, and how an SI value is
// printed in the chosen unit system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace r717_cli {

// What a value measures; it decides its units.
enum class Kind {
    none,  // dimensionless: quality, Cp/Cv, isentropic exponent
    pressure,
    temperature,
    temperatureDifference,  // superheat, glide, and the step of a temperature range
    specificVolume,         // as an input also given as a density (kg/m3)
    density,
    enthalpy,
    entropy,  // also the heat capacities
    viscosity,
    conductivity,
    speed,
    surfaceTension,
};

enum class UnitSystem { si, engineering };

// The unit of kind in the system, as printed ("" for none).
const char* unitName(Kind kind, UnitSystem system);

// An SI value in the unit of the system.
double toUnit(double si, Kind kind, UnitSystem system);

// A finite input of the given kind, a number with an optional unit of its
// kind (none: SI), as an SI value; nothing for anything else. A specific
// volume also takes a density unit (600kg/m3 gives 1/600 m3/kg).
std::optional<double> parseInput(std::string_view text, Kind kind);

// The units parseInput takes for a kind, for messages and --help.
std::string acceptedUnits(Kind kind);

}  // namespace r717_cli
