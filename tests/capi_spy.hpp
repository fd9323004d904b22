// A stand-in refrigerant for the tests of the plain C interface.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include <r717/r717.hpp>

#include "properties/interface_operations.hpp"

namespace r717_test {

// Comparing the bit patterns is stricter than comparing doubles: 0.0 and -0.0 differ, and a NaN
// equals an identical NaN. A test for 0u therefore accepts positive zero alone.
inline std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

using RefrigerantProperties::GenRefPropertiesPipeph;
using RefrigerantProperties::GenRefPropertiesPipepx;
using RefrigerantProperties::GenRefPropertiesPipev2;
using RefrigerantProperties::GenRefProperties;
using RefrigerantProperties::GenRefPropertiesAll;
using RefrigerantProperties::GenThermalPro;
using RefrigerantProperties::GenTransportPro;
using RefrigerantProperties::Concentration;
using RefrigerantProperties::pxProperties;
using RefrigerantProperties::RefrigerantInterface;
using RefrigerantProperties::SatRefProperties;
using RefrigerantProperties::SatRefPropertiesPipe;
using RefrigerantProperties::SatThermalPro;
using RefrigerantProperties::SatTransportPro;
using RefrigerantProperties::versionControl;

// A stand-in for the refrigerant: every operation answers a value that
// depends on the operation, on every input bit and on the field, and every
// record operation folds the caller's error code into the one it reports.
// Installed as the global instance it shows any misplaced, dropped or swapped
// argument and any copy of the error variable, whatever the real operations
// compute at the time.
class Spy final : public RefrigerantInterface {
public:
    // Depends on the order of the calls, so mixing a then b gives another hash than b then a; this
    // is what exposes swapped arguments. The unsigned arithmetic wraps by definition.
    static std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        // The multiplication carries differences in the low bits, such as those of a small field
        // number, up into the high bits that value() keeps.
        return h * 0xff51afd7ed558ccdull;
    }
    static std::uint64_t id(const char* name) {
        std::uint64_t h = 1469598103934665603ull;
        // The cast keeps the hash the same whether plain char is signed or not.
        for (const char* c = name; *c != '\0'; ++c)
            h = (h ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
        return h;
    }
    // A finite value in [1, 2) per operation, inputs and field.
    static double value(const char* name, std::initializer_list<double> inputs, int field) {
        std::uint64_t h = id(name);
        for (double d : inputs) h = mix(h, bits(d));
        // Field 0 stands for a function's return value and fill() counts from 1, so the two never
        // share a field number.
        h = mix(h, static_cast<std::uint64_t>(field));
        // The shift leaves 53 bits, which a double holds exactly, and the factor scales them below
        // 1. The result is at least 1, so it cannot pass for the 0 returned without an instance.
        return 1.0 + static_cast<double>(h >> 11) * 0x1p-53;
    }
    // R must consist of doubles alone, since the record is written as a plain array of them. A
    // record of three doubles gets the values of fields 1, 2 and 3.
    template <class R>
    static void fill(R* record, const char* name, std::initializer_list<double> inputs) {
        double* d = reinterpret_cast<double*>(record);
        for (std::size_t i = 0; i < sizeof(R) / sizeof(double); ++i)
            d[i] = value(name, inputs, static_cast<int>(i) + 1);
    }
    // The old code must stay small enough that 31 times it fits an int. Starting from 77 gives
    // 2387 plus a number from 0 to 999, while a wrapper passing its own zeroed variable would
    // report just that number.
    static void code(int& error, const char* name) {
        error = error * 31 + static_cast<int>(id(name) % 1000);
    }

// The stringized name feeds the hash, so two operations with equal inputs still answer
// differently. Spy has no state: a second object gives the same values, which lets tests compare
// against a temporary one.
#define R717_SPY_VALUE2(name, R) \
    double name(double a, double b) const noexcept override { return value(#name, {a, b}, 0); }
#define R717_SPY_VALUE1(name, R) \
    double name(double p) const noexcept override { return value(#name, {p}, 0); }
#define R717_SPY_VALUE4(name, R)                                                    \
    double name(double a, double b, double da, double db) const noexcept override { \
        return value(#name, {a, b, da, db}, 0);                                     \
    }
#define R717_SPY_CONSTANT(name, R) \
    double name() const noexcept override { return value(#name, {}, 0); }
// Must agree with the number of names that R717_SPY_COMPOSITION stores.
#define R717_SPY_COUNT(name, R) \
    int name() const noexcept override { return 2; }
// The adjacent literals join into one, as in "spy getFldFileInfo", and the pointer stays valid
// after the object is gone.
#define R717_SPY_STRING(name, R) \
    const char* name() const noexcept override { return "spy " #name; }
// Writes entries 0 and 1 only, so the caller's array needs room for two.
#define R717_SPY_COMPOSITION(name, R)                 \
    void name(const char** names) noexcept override { \
        names[0] = "first component";                 \
        names[1] = "second";                          \
    }
// The texts all differ, so a field copied into the wrong buffer is noticed. The capi lifecycle
// test repeats five of them literally; change both together.
#define R717_SPY_VERSION(name, R)                                         \
    void name(R* record) noexcept override {                              \
        std::strcpy(record->Refprop_Version, "spy database");             \
        std::strcpy(record->FluidFile_Version, "spy fluid file");         \
        std::strcpy(record->CompilerTool_Version, "spy compiler");        \
        std::strcpy(record->Compiler_Configuration, "spy configuration"); \
        std::strcpy(record->Unit_Version, "spy units");                   \
        std::strcpy(record->PT_Range, "spy range");                       \
    }
// The record depends on the inputs but not on the incoming error code, so the two can be checked
// separately.
#define R717_SPY_RECORD(name, R)                                             \
    void name(double a, double b, R* record, int& error) noexcept override { \
        fill(record, #name, {a, b});                                         \
        code(error, #name);                                                  \
    }
#define R717_SPY_STEP_RECORD(name, R)                                          \
    void name(double p, double x, double dp, double dx, R* record, int& error) \
        noexcept override {                                                    \
        fill(record, #name, {p, x, dp, dx});                                   \
        code(error, #name);                                                    \
    }
#define R717_SPY_CONCENTRATION(name, R) \
    void name(double p, double x, R* record) noexcept override { fill(record, #name, {p, x}); }
// Differs from the mutable form below only in const, which must match the interface for override
// to compile.
#define R717_SPY_SOLVER(name, R)                                   \
    void name(double a, double b, pxProperties* state, int& error) \
        const noexcept override {                                  \
        fill(state, #name, {a, b});                                \
        code(error, #name);                                        \
    }
#define R717_SPY_SOLVER_MUTABLE(name, R)                           \
    void name(double a, double b, pxProperties* state, int& error) \
        noexcept override {                                        \
        fill(state, #name, {a, b});                                \
        code(error, #name);                                        \
    }
#define R717_SPY_QUALITY_SOLVER(name, R)                                  \
    double name(double a, double b, int& error) const noexcept override { \
        code(error, #name);                                               \
        return value(#name, {a, b}, 0);                                   \
    }
// Pastes FORM onto the prefix, so an entry of form STRING becomes R717_SPY_STRING(name, R). R is
// passed to every form, even those that ignore it, to keep one call shape.
#define R717_SPY_OPERATION(name, FORM, R) R717_SPY_##FORM(name, R)
    // Expands to one override per listed operation. A new form in the list needs a macro of that
    // name above, and a signature that departs from the interface stops the build.
    R717_INTERFACE_OPERATIONS(R717_SPY_OPERATION)
#undef R717_SPY_OPERATION
};

}  // namespace r717_test
