/*
 * Holds the constant tables that drive the command-line tool and looks up their entries by name.
 * The input pairs and unit conversions are expanded from the library's own macro lists, while the
 * printed fields are listed here. Each field carries a function that reads it from a record, so
 * sheetOf can build any sheet by walking over the rows. The lookups return pointers into these
 * arrays, which last as long as the program.
 */
#include "tables.hpp"

#include <r717/r717.h>

#include "../capi/function_lists.hpp"

#include <array>

#include "solvers/input_pairs.hpp"
#include "units/unit_operations.hpp"

namespace r717_cli {
namespace {

namespace batch = RefrigerantProperties::batch;
namespace two_input = RefrigerantProperties::two_input;
using RefrigerantProperties::SatRefProperties;

// The superheat is a difference while T and Ts are temperatures, so an input of 5C becomes 5 K for
// the one and 278.15 K for the others. With no default label, a compiler can point out an
// enumerator that has no case.
constexpr Kind kindOf(two_input::InputQuantity q) {
    switch (q) {
        case two_input::InputQuantity::p: return Kind::pressure;
        case two_input::InputQuantity::x: return Kind::none;
        case two_input::InputQuantity::T:
        case two_input::InputQuantity::Ts: return Kind::temperature;
        case two_input::InputQuantity::dTsh: return Kind::temperatureDifference;
        case two_input::InputQuantity::h: return Kind::enthalpy;
        case two_input::InputQuantity::s: return Kind::entropy;
        case two_input::InputQuantity::v: return Kind::specificVolume;
    }
    return Kind::none;
}

// An input quantity as the pair registry names it, with its kind.
constexpr Quantity quantity(two_input::InputQuantity q) {
    return {two_input::quantityInfo(q).symbol, kindOf(q)};
}

// (p, x), then the input pairs of the interface in its order.
#define R717_CLI_PAIR(pair, a, b)                                             \
    InputPair{#pair, batch::Pair::pair, quantity(two_input::InputQuantity::a), \
              quantity(two_input::InputQuantity::b)},
// The pair px is written out here and R717_INPUT_PAIRS supplies the rest. Each expansion ends in
// its own comma, which lets them follow one another. The name is the pair's identifier as text, so
// findPair("pT") finds the entry built from pT.
const std::array kPairs = {InputPair{"px", batch::Pair::px,
                                     quantity(two_input::InputQuantity::p),
                                     quantity(two_input::InputQuantity::x)},
                           R717_INPUT_PAIRS(R717_CLI_PAIR)};
// Compares the number of pairs only; their order is not checked.
static_assert(kPairs.size() == batch::kPairCount);
#undef R717_CLI_PAIR

// The label is the member's name as text. Renaming a member therefore changes the CSV header and
// the JSON key, and can break the match with an input's label in sheetOf. The lambda captures
// nothing, as it must to convert to the plain function pointer in Row.
#define R717_CLI_FIELD(Record, field, kind) \
    Row<Record> { #field, Kind::kind, [](const Record& r) { return r.field; } }
// For the fields in the nested sat record; T and p lie in SaturationRecord itself and use the
// macro above.
#define R717_CLI_SAT_FIELD(field, kind) \
    Row<SaturationRecord> { #field, Kind::kind, [](const SaturationRecord& r) { return r.sat.field; } }

// The order here is the order of the printed columns. The labels p, T and x must stay, because
// isobarSheet names its inputs by them. dTsh and rho are calculated on reading, in SI: a v of
// 0.002 m3/kg gives a rho of 500 kg/m3. Cp has the kind entropy because both are measured in J/(kg
// K).
const std::array kStateRows = {
    R717_CLI_FIELD(GenRefPropertiesAll, p, pressure),
    R717_CLI_FIELD(GenRefPropertiesAll, x, none),
    R717_CLI_FIELD(GenRefPropertiesAll, T, temperature),
    R717_CLI_FIELD(GenRefPropertiesAll, Ts, temperature),
    Row<GenRefPropertiesAll>{"dTsh", Kind::temperatureDifference,
                             [](const GenRefPropertiesAll& r) { return r.T - r.Ts; }},
    R717_CLI_FIELD(GenRefPropertiesAll, v, specificVolume),
    Row<GenRefPropertiesAll>{"rho", Kind::density,
                             [](const GenRefPropertiesAll& r) { return 1.0 / r.v; }},
    R717_CLI_FIELD(GenRefPropertiesAll, h, enthalpy),
    R717_CLI_FIELD(GenRefPropertiesAll, s, entropy),
    R717_CLI_FIELD(GenRefPropertiesAll, Cp, entropy),
    R717_CLI_FIELD(GenRefPropertiesAll, mu, viscosity),
    R717_CLI_FIELD(GenRefPropertiesAll, lambda, conductivity),
    R717_CLI_FIELD(GenRefPropertiesAll, CpCv, none),
    R717_CLI_FIELD(GenRefPropertiesAll, n_is, none),
    R717_CLI_FIELD(GenRefPropertiesAll, c, speed),
    R717_CLI_FIELD(GenRefPropertiesAll, dTglide, temperatureDifference),
};

// The labels T and p must stay for saturationSheet, which names its input by one of them. Both
// densities are reciprocals taken on reading, so they agree with the volumes in the same row.
const std::array kSaturationRows = {
    R717_CLI_FIELD(SaturationRecord, T, temperature),
    R717_CLI_FIELD(SaturationRecord, p, pressure),
    R717_CLI_SAT_FIELD(vsl, specificVolume),
    R717_CLI_SAT_FIELD(vsv, specificVolume),
    Row<SaturationRecord>{"rhosl", Kind::density,
                          [](const SaturationRecord& r) { return 1.0 / r.sat.vsl; }},
    Row<SaturationRecord>{"rhosv", Kind::density,
                          [](const SaturationRecord& r) { return 1.0 / r.sat.vsv; }},
    R717_CLI_SAT_FIELD(hsl, enthalpy),
    R717_CLI_SAT_FIELD(hsv, enthalpy),
    R717_CLI_SAT_FIELD(ssl, entropy),
    R717_CLI_SAT_FIELD(ssv, entropy),
    R717_CLI_SAT_FIELD(Cpsl, entropy),
    R717_CLI_SAT_FIELD(Cpsv, entropy),
    R717_CLI_SAT_FIELD(musl, viscosity),
    R717_CLI_SAT_FIELD(musv, viscosity),
    R717_CLI_SAT_FIELD(lambdasl, conductivity),
    R717_CLI_SAT_FIELD(lambdasv, conductivity),
    R717_CLI_SAT_FIELD(sigma, surfaceTension),
    R717_CLI_SAT_FIELD(csl, speed),
    R717_CLI_SAT_FIELD(csv, speed),
};

#undef R717_CLI_FIELD
#undef R717_CLI_SAT_FIELD

// One entry per conversion of the interface, in its order.
#define R717_CLI_CONVERSION_1(name) \
    UnitConversion{#name, 1, [](kvo::unitInterface& u, double x) { return u.name(x); }, nullptr},
// Only the function pointer that matches the arity is set and the other is null, so a caller has
// to look at arity before choosing convert1 or convert2.
#define R717_CLI_CONVERSION_2(name)   \
    UnitConversion{#name, 2, nullptr, \
                   [](kvo::unitInterface& u, double x, double M) { return u.name(x, M); }},
// Joins the arity to the macro's name, so an entry with 2 goes to R717_CLI_CONVERSION_2. The list
// must give a literal 1 or 2, as an operand of ## is not expanded first.
#define R717_CLI_CONVERSION(name, ARITY) R717_CLI_CONVERSION_##ARITY(name)

const std::array kConversions = {R717_UNIT_OPERATIONS(R717_CLI_CONVERSION)};

#undef R717_CLI_CONVERSION
#undef R717_CLI_CONVERSION_1
#undef R717_CLI_CONVERSION_2

// Searches in order and returns the first entry whose name matches exactly, including case, or
// null. Taking the return type from &table[0] lets one function serve tables of different entry
// types.
template <class Table>
auto findByName(const Table& table, std::string_view name) -> decltype(&table[0]) {
    for (const auto& entry : table)
        if (name == entry.name) return &entry;
    return nullptr;
}

}  // namespace

// This and the next three functions return views of the arrays above, without copying; the caller
// must not expect to own the entries.
std::span<const InputPair> inputPairs() { return kPairs; }
std::span<const Row<GenRefPropertiesAll>> stateRows() { return kStateRows; }
std::span<const Row<SaturationRecord>> saturationRows() { return kSaturationRows; }
std::span<const UnitConversion> unitConversions() { return kConversions; }

const InputPair* findPair(std::string_view name) { return findByName(kPairs, name); }
const UnitConversion* findConversion(std::string_view name) {
    return findByName(kConversions, name);
}

// The texts come from the library's batch interface, so tables, records and warnings all word a
// code alike.
const char* errorMeaning(int code) { return batch::errorMessage(code); }

std::span<const int> errorCodes() { return batch::errorCodes(); }

}  // namespace r717_cli
