// The data of the command-line tool: input pairs, record rows, conversions
// and the meanings of the error codes.
#pragma once

#include <r717/r717.hpp>
#include <span>
#include <string_view>

namespace r717_cli {

using RefrigerantProperties::GenRefPropertiesAll;
using RefrigerantProperties::RefrigerantInterface;
using RefrigerantProperties::SatRefProperties;

struct Quantity {
    const char* symbol;
    const char* unit;
};

// Evaluates the general record of a state given by two inputs.
using StateEvaluation = void (*)(RefrigerantInterface&, double, double, GenRefPropertiesAll&, int&);

struct InputPair {
    const char* name;
    Quantity first;
    Quantity second;
    StateEvaluation evaluate;
};

// A printed row of a record: label, unit and how to read it.
template <class Record>
struct Row {
    const char* label;
    const char* unit;
    double (*read)(const Record&);
};

struct UnitConversion {
    const char* name;
    int arity;  // 1: f(x); 2: f(x, M)
    double (*convert1)(kvo::unitInterface&, double);
    double (*convert2)(kvo::unitInterface&, double, double);
};

std::span<const InputPair> inputPairs();
std::span<const Row<GenRefPropertiesAll>> stateRows();
std::span<const Row<SatRefProperties>> saturationRows();
std::span<const UnitConversion> unitConversions();

const InputPair* findPair(std::string_view name);
const UnitConversion* findConversion(std::string_view name);

// What an error code of a record means ("unknown code" for others).
const char* errorMeaning(int code);
// Every code the library reports, 0 first.
std::span<const int> errorCodes();

}  // namespace r717_cli
