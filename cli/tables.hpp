// The data of the command-line tool: input pairs, record rows, conversions
// and the meanings of the error codes.
#pragma once

#include <r717/batch.hpp>
#include <r717/r717.hpp>
#include <span>
#include <string_view>

#include "quantities.hpp"

namespace r717_cli {

using RefrigerantProperties::GenRefPropertiesAll;
using RefrigerantProperties::batch::SaturationRecord;

struct Quantity {
    const char* symbol;
    Kind kind;
};

struct InputPair {
    const char* name;
    RefrigerantProperties::batch::Pair pair;
    Quantity first;
    Quantity second;
};

// A printed field of a record: label, kind and how to read it.
template <class Record>
struct Row {
    const char* label;
    Kind kind;
    double (*read)(const Record&);
};

struct UnitConversion {
    const char* name;
    int arity;  // 1: f(x); 2: f(x, M)
    double (*convert1)(kvo::unitInterface&, double);
    double (*convert2)(kvo::unitInterface&, double, double);
};

// (p, x), then the input pairs in interface order.
std::span<const InputPair> inputPairs();
// p, x, T, Ts, dTsh, v, rho, h, s, Cp, mu, lambda, CpCv, n_is, c, dTglide.
std::span<const Row<GenRefPropertiesAll>> stateRows();
// T, p, then both saturated states' v, rho, h, s, Cp, mu, lambda, sigma, c.
std::span<const Row<SaturationRecord>> saturationRows();
std::span<const UnitConversion> unitConversions();

const InputPair* findPair(std::string_view name);
const UnitConversion* findConversion(std::string_view name);

// What an error code of a record means ("unknown code" for others).
const char* errorMeaning(int code);
// Every code the library reports, 0 first.
std::span<const int> errorCodes();

}  // namespace r717_cli
