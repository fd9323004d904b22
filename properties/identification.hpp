// Fluid constants and identification strings of the object interface.
#pragma once

#include <cstddef>

#include "properties/px_common.hpp"

// Constants: operation, traits member.
#define R717_CONSTANT_ACCESSORS(X)                                              \
    X(pc, PC) X(pcPseudo, PSEUDO) X(pchlPseudo, HLPSEUDO)                       \
    X(pchvPseudo, HVPSEUDO) X(Tc, TC) X(xilMax, MAXLIQFRAC) X(MolarMass, M)     \
    X(qbegin, XLGEN) X(qend, XUGEN) X(pbegin, PLGEN) X(pend, PUGEN)             \
    X(qinc, XINCGEN) X(deltap, DELTAP) X(Tlow, TLOW) X(Thigh, THIGH)            \
    X(Tbeg, TLGEN) X(Tend, TUGEN) X(Tinc, TINC)

// Identification strings: operation, traits member.
#define R717_STRING_ACCESSORS(X)                                                \
    X(getName, description) X(getVersionInfo, File_Version)                     \
    X(getUnitInfo, Unit_Version) X(getFldFileInfo, FluidFile_Version)

namespace RefrigerantProperties {

// The critical pressure is a fixed constant: its change is zero.
inline constexpr double kCriticalPressureChange = 0.0;

namespace identification {

// Copies a zero-terminated string into a fixed field: the string and its
// terminator, cut to the field if it were ever too long; the bytes after the
// terminator keep the caller's contents.
template <std::size_t N>
void copyField(char (&field)[N], const char* text) {
    std::size_t i = 0;
    for (; i + 1 < N && text[i] != '\0'; ++i) field[i] = text[i];
    field[i] = '\0';
}

}  // namespace identification

#define R717_DEFINE_CONSTANT(name, member)                                      \
    template <class Fluid>                                                      \
    double Refrigerant<Fluid>::name() const noexcept {                          \
        return Fluid::member;                                                   \
    }
R717_CONSTANT_ACCESSORS(R717_DEFINE_CONSTANT)
#undef R717_DEFINE_CONSTANT

#define R717_DEFINE_STRING(name, member)                                        \
    template <class Fluid>                                                      \
    const char* Refrigerant<Fluid>::name() const noexcept {                     \
        return Fluid::member;                                                   \
    }
R717_STRING_ACCESSORS(R717_DEFINE_STRING)
#undef R717_DEFINE_STRING

template <class Fluid>
double Refrigerant<Fluid>::dpc() const noexcept {
    return kCriticalPressureChange;
}

template <class Fluid>
int Refrigerant<Fluid>::getRefComNum() const noexcept {
    return Fluid::NC;
}

// The caller provides room for NC pointers; they refer to constant strings.
template <class Fluid>
void Refrigerant<Fluid>::getRefComposition(const char** names) noexcept {
    for (int i = 0; i < Fluid::NC; ++i) names[i] = Fluid::REF_COMPOSITION[i];
}

// Fills every field but the two reserved ones, which keep the caller's bytes.
template <class Fluid>
void Refrigerant<Fluid>::getVersion(versionControl* record) noexcept {
    using identification::copyField;
    copyField(record->Refprop_Version, Fluid::Refprop_Version);
    copyField(record->FluidFile_Version, Fluid::FluidFile_Version);
    copyField(record->CompilerTool_Version, Fluid::CompilerTool_Version);
    copyField(record->Compiler_Configuration, Fluid::Compiler_Configuration);
    copyField(record->Unit_Version, Fluid::Unit_Version);
    copyField(record->PT_Range, Fluid::PT_Range);
    copyField(record->File_Version, Fluid::File_Version);
    copyField(record->Precision_Version, Fluid::Precision_Version);
}

}  // namespace RefrigerantProperties
