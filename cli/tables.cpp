/*
 * Builds constant tables that tie a printable name to a function pointer: input pairs to an
 * evaluation, record rows to a reader, unit conversions to a call. For pairs and conversions,
 * macros expand a list into entries, so a name and its function come from the same token. The
 * accessors hand the arrays out as spans, findPair and findConversion search them by name, and
 * error texts and codes are passed on from the library.
 */
#include "tables.hpp"

#include <r717/batch.hpp>
#include <r717/r717.h>

#include "../capi/function_lists.hpp"

#include <array>

#include "solvers/input_pairs.hpp"

namespace r717_cli {
namespace {

// An input quantity as the pair registry names it, with its unit.
constexpr Quantity quantity(RefrigerantProperties::two_input::InputQuantity q) {
    const auto& info = RefrigerantProperties::two_input::quantityInfo(q);
    return {info.symbol, info.unit};
}
constexpr Quantity q_p = quantity(RefrigerantProperties::two_input::InputQuantity::p);
constexpr Quantity q_x = quantity(RefrigerantProperties::two_input::InputQuantity::x);

// The member pointer is a template argument, so each pair gets a plain function of its own whose
// address fits StateEvaluation; only the out reference has to become a pointer.
template <void (RefrigerantInterface::*op)(double, double, GenRefPropertiesAll*, int&)>
void viaInterface(RefrigerantInterface& r, double a, double b, GenRefPropertiesAll& out, int& err) {
    (r.*op)(a, b, &out, err);
}

// The state itself: its record at (p, x) with the state in front.
void atState(RefrigerantInterface& r, double p, double x, GenRefPropertiesAll& out, int& err) {
    RefrigerantProperties::GenRefProperties g{};
    // Fills a GenRefProperties, not the GenRefPropertiesAll that viaInterface passes, so px needs
    // this function of its own.
    r.computeGenValues_px(p, x, &g, err);
    // Positional, so the list has to follow the member order of GenRefPropertiesAll.
    out = {p, x, g.T, g.Ts, g.v, g.h, g.s, g.Cp, g.mu, g.lambda, g.CpCv, g.n_is, g.c, g.dTglide};
}

// (p, x), then the input pairs of the interface in its order.
#define R717_CLI_PAIR(pair, a, b)                                                  \
    InputPair{#pair, quantity(RefrigerantProperties::two_input::InputQuantity::a),     \
              quantity(RefrigerantProperties::two_input::InputQuantity::b),            \
              &viaInterface<&RefrigerantInterface::computeGenValues_##pair>},
const std::array kPairs = {InputPair{"px", q_p, q_x, &atState},
                           R717_INPUT_PAIRS(R717_CLI_PAIR)};
// px and 26 pairs from the list; a list of another length stops the build here until the number is
// updated.
static_assert(kPairs.size() == 27);

#undef R717_CLI_PAIR

// The label is the member's own name, so member h is labelled "h". The lambda captures nothing and
// so converts to the plain pointer in Row::read.
#define R717_CLI_FIELD(Record, field, unit)                   \
    Row<Record> {                                             \
#field, unit, [](const Record& r) { return r.field; } \
    }

// This order is the column order of the isobar table. dTsh, the temperature above saturation, and
// rho are computed from members: v = 0.125 m3/kg gives 8 kg/m3.
const std::array kStateRows = {
    R717_CLI_FIELD(GenRefPropertiesAll, p, "Pa"),
    R717_CLI_FIELD(GenRefPropertiesAll, x, ""),
    R717_CLI_FIELD(GenRefPropertiesAll, T, "K"),
    R717_CLI_FIELD(GenRefPropertiesAll, Ts, "K"),
    Row<GenRefPropertiesAll>{"dTsh", "K", [](const GenRefPropertiesAll& r) { return r.T - r.Ts; }},
    R717_CLI_FIELD(GenRefPropertiesAll, v, "m3/kg"),
    Row<GenRefPropertiesAll>{"rho", "kg/m3",
                             [](const GenRefPropertiesAll& r) { return 1.0 / r.v; }},
    R717_CLI_FIELD(GenRefPropertiesAll, h, "J/kg"),
    R717_CLI_FIELD(GenRefPropertiesAll, s, "J/(kg K)"),
    R717_CLI_FIELD(GenRefPropertiesAll, Cp, "J/(kg K)"),
    R717_CLI_FIELD(GenRefPropertiesAll, mu, "Pa s"),
    R717_CLI_FIELD(GenRefPropertiesAll, lambda, "W/(m K)"),
    R717_CLI_FIELD(GenRefPropertiesAll, CpCv, ""),
    R717_CLI_FIELD(GenRefPropertiesAll, n_is, ""),
    R717_CLI_FIELD(GenRefPropertiesAll, c, "m/s"),
    R717_CLI_FIELD(GenRefPropertiesAll, dTglide, "K"),
};

// These columns follow T and p in the saturation table, in this order.
const std::array kSaturationRows = {
    R717_CLI_FIELD(SatRefProperties, vsl, "m3/kg"),
    R717_CLI_FIELD(SatRefProperties, vsv, "m3/kg"),
    Row<SatRefProperties>{"rhosl", "kg/m3", [](const SatRefProperties& r) { return 1.0 / r.vsl; }},
    Row<SatRefProperties>{"rhosv", "kg/m3", [](const SatRefProperties& r) { return 1.0 / r.vsv; }},
    R717_CLI_FIELD(SatRefProperties, hsl, "J/kg"),
    R717_CLI_FIELD(SatRefProperties, hsv, "J/kg"),
    R717_CLI_FIELD(SatRefProperties, ssl, "J/(kg K)"),
    R717_CLI_FIELD(SatRefProperties, ssv, "J/(kg K)"),
    R717_CLI_FIELD(SatRefProperties, Cpsl, "J/(kg K)"),
    R717_CLI_FIELD(SatRefProperties, Cpsv, "J/(kg K)"),
    R717_CLI_FIELD(SatRefProperties, musl, "Pa s"),
    R717_CLI_FIELD(SatRefProperties, musv, "Pa s"),
    R717_CLI_FIELD(SatRefProperties, lambdasl, "W/(m K)"),
    R717_CLI_FIELD(SatRefProperties, lambdasv, "W/(m K)"),
    R717_CLI_FIELD(SatRefProperties, sigma, "N/m"),
    R717_CLI_FIELD(SatRefProperties, csl, "m/s"),
    R717_CLI_FIELD(SatRefProperties, csv, "m/s"),
};

#undef R717_CLI_FIELD

// One entry per conversion of the interface, in its order.
#define R717_CLI_CONVERSION_1(name) \
    UnitConversion{#name, 1, [](kvo::unitInterface& u, double x) { return u.name(x); }, nullptr},
// arity says which pointer is set; the other is null, so a caller must go by arity before calling.
#define R717_CLI_CONVERSION_2(name)   \
    UnitConversion{#name, 2, nullptr, \
                   [](kvo::unitInterface& u, double x, double M) { return u.name(x, M); }},
// Pastes ARITY onto the macro name, so the list has to give a literal 1 or 2.
#define R717_CLI_CONVERSION(name, ARITY) R717_CLI_CONVERSION_##ARITY(name)

const std::array kConversions = {R717_UNIT_OPERATIONS(R717_CLI_CONVERSION)};

#undef R717_CLI_CONVERSION
#undef R717_CLI_CONVERSION_1
#undef R717_CLI_CONVERSION_2

// Linear, case-sensitive search that compares characters, not pointers. The declared return type
// is needed because the two returns, an entry's address and nullptr, would not deduce to one type.
template <class Table>
auto findByName(const Table& table, std::string_view name) -> decltype(&table[0]) {
    for (const auto& entry : table)
        if (name == entry.name) return &entry;
    return nullptr;
}

}  // namespace

std::span<const InputPair> inputPairs() { return kPairs; }
std::span<const Row<GenRefPropertiesAll>> stateRows() { return kStateRows; }
std::span<const Row<SatRefProperties>> saturationRows() { return kSaturationRows; }
std::span<const UnitConversion> unitConversions() { return kConversions; }

const InputPair* findPair(std::string_view name) { return findByName(kPairs, name); }
const UnitConversion* findConversion(std::string_view name) {
    return findByName(kConversions, name);
}

const char* errorMeaning(int code) { return r717_error_message(code); }

std::span<const int> errorCodes() { return RefrigerantProperties::batch::errorCodes(); }

}  // namespace r717_cli
