// The property records at (p, x): the general-grid value, subset and
// derivative records and their saturation-grid counterparts. Each record
// writes only its own fields and overwrites the error code with the range
// code of the state.
#pragma once

#include "properties/record_cells.hpp"

// The records: operation, record, scheme, quantity, property indices,
// fields, interpolation mode. The reduced state record is bilinear whatever
// the mode; every other record takes the mode it is given.
#define R717_RECORDS_PX(X)                                                                   \
    X(computeGenValues_px, GenRefProperties, genRecord, Value, kGenIndices, kGenFields,      \
      bilinear)                                                                      \
    X(computeGenValues2_px, GenRefProperties, genRecord, Value, kGenStateIndices,            \
      kGenStateFields, kBilinear)                                                            \
    X(computeSatValues_px, SatRefProperties, satRecord, Value, kSatIndices, kSatFields,      \
      bilinear)                                                                      \
    X(computeGenDxValues_px, GenRefProperties, genRecord, Dx, kGenIndices, kGenFields,       \
      bilinear)                                                                      \
    X(computeSatDxValues_px, SatRefProperties, satRecord, Dx, kSatIndices, kSatFields,       \
      bilinear)                                                                      \
    X(computeGenDpValues_px, GenRefProperties, genRecord, Dp, kGenIndices, kGenFields,       \
      bilinear)                                                                      \
    X(computeSatDpValues_px, SatRefProperties, satRecord, Dp, kSatIndices, kSatFields,       \
      bilinear)                                                                      \
    X(computeGenThermalValues_px, GenThermalPro, genRecord, Value, kGenStateIndices,         \
      kGenThermalFields, bilinear)                                                   \
    X(computeGenTransportValues_px, GenTransportPro, genRecord, Value, kGenTransportIndices, \
      kGenTransportFields, bilinear)                                                 \
    X(computeSatThermalValues_px, SatThermalPro, satRecord, Value, kSatThermalIndices,       \
      kSatThermalFields, bilinear)                                                   \
    X(computeSatTransportValues_px, SatTransportPro, satRecord, Value, kSatTransportIndices, \
      kSatTransportFields, bilinear)

namespace RefrigerantProperties::recordcore {

// GenRefProperties: GEN 2 to 13, the glide last.
inline constexpr int kGenIndices[] = {g::T,  g::Ts, g::v,      g::h,   g::s,    g::dTglide,
                                      g::Cp, g::mu, g::lambda, g::CpCv, g::n_is, g::c};
// Each row ties a member of the struct to a grid index, so a value reaches its field by index and
// not by its place in the list: dTglide is sixth in kGenIndices and last here. The Dx and Dp
// records use this same table, so their T field then holds a derivative of T and not a
// temperature.
inline constexpr Field<GenRefProperties> kGenFields[] = {
    {&GenRefProperties::T, g::T},           {&GenRefProperties::Ts, g::Ts},
    {&GenRefProperties::v, g::v},           {&GenRefProperties::h, g::h},
    {&GenRefProperties::s, g::s},           {&GenRefProperties::Cp, g::Cp},
    {&GenRefProperties::mu, g::mu},         {&GenRefProperties::lambda, g::lambda},
    {&GenRefProperties::CpCv, g::CpCv},     {&GenRefProperties::n_is, g::n_is},
    {&GenRefProperties::c, g::c},           {&GenRefProperties::dTglide, g::dTglide}};

// The thermodynamic state alone: the first five fields of GenRefProperties.
inline constexpr int kGenStateIndices[] = {g::T, g::Ts, g::v, g::h, g::s};
// computeGenValues2_px fills the same GenRefProperties struct through this shorter table. The
// other seven fields, from Cp to dTglide, have no row, so they keep whatever the caller had in
// them. A caller that reuses a record must not take them for values of the new state.
inline constexpr Field<GenRefProperties> kGenStateFields[] = {
    {&GenRefProperties::T, g::T},
    {&GenRefProperties::Ts, g::Ts},
    {&GenRefProperties::v, g::v},
    {&GenRefProperties::h, g::h},
    {&GenRefProperties::s, g::s}};

// GenThermalPro: GEN 2 to 6 (the state indices), with the density and the
// superheat formed.
inline constexpr Field<GenThermalPro> kGenThermalFields[] = {
    {&GenThermalPro::h, g::h},
    {&GenThermalPro::s, g::s},
    {&GenThermalPro::T, g::T},
    {&GenThermalPro::Ts, g::Ts},
    {&GenThermalPro::rho, g::v, Source::Reciprocal},
    {&GenThermalPro::dTsh, g::T, Source::Difference, g::Ts}};

// GenTransportPro: GEN 7 to 13.
inline constexpr int kGenTransportIndices[] = {g::dTglide, g::Cp,   g::mu, g::lambda,
                                               g::CpCv,    g::n_is, g::c};
// These seven rows and the five state indices together make up the twelve of kGenIndices, so the
// thermal and transport records split the general grid between them without overlap. A new general
// index has to be added to one of the two lists as well if the split records are to carry it.
inline constexpr Field<GenTransportPro> kGenTransportFields[] = {
    {&GenTransportPro::Cp, g::Cp},     {&GenTransportPro::mu, g::mu},
    {&GenTransportPro::lambda, g::lambda}, {&GenTransportPro::CpCv, g::CpCv},
    {&GenTransportPro::n_is, g::n_is}, {&GenTransportPro::c, g::c},
    {&GenTransportPro::dTglide, g::dTglide}};

// SatRefProperties: SAT 2 to 16; the surface tension before the speeds of
// sound, although its index is the last.
inline constexpr int kSatIndices[] = {sat::vsl,  sat::vsv,      sat::hsl,      sat::hsv,
                                      sat::ssl,  sat::ssv,      sat::Cpsl,     sat::Cpsv,
                                      sat::musl, sat::musv,     sat::lambdasl, sat::lambdasv,
                                      sat::csl,  sat::csv,      sat::sigma};
// One table serves the saturation values and both of their derivative records. All fifteen rows
// are plain copies, which matters for Dx and Dp: a derivative can be copied, but the reciprocal of
// a volume derivative is not a density derivative.
inline constexpr Field<SatRefProperties> kSatFields[] = {
    {&SatRefProperties::vsl, sat::vsl},           {&SatRefProperties::vsv, sat::vsv},
    {&SatRefProperties::hsl, sat::hsl},           {&SatRefProperties::hsv, sat::hsv},
    {&SatRefProperties::ssl, sat::ssl},           {&SatRefProperties::ssv, sat::ssv},
    {&SatRefProperties::Cpsl, sat::Cpsl},         {&SatRefProperties::Cpsv, sat::Cpsv},
    {&SatRefProperties::musl, sat::musl},         {&SatRefProperties::musv, sat::musv},
    {&SatRefProperties::lambdasl, sat::lambdasl}, {&SatRefProperties::lambdasv, sat::lambdasv},
    {&SatRefProperties::sigma, sat::sigma},       {&SatRefProperties::csl, sat::csl},
    {&SatRefProperties::csv, sat::csv}};

// SatThermalPro: SAT 2 to 7, densities instead of volumes.
inline constexpr int kSatThermalIndices[] = {sat::vsl, sat::vsv, sat::hsl,
                                             sat::hsv, sat::ssl, sat::ssv};
inline constexpr Field<SatThermalPro> kSatThermalFields[] = {
    {&SatThermalPro::rhosl, sat::vsl, Source::Reciprocal},
    {&SatThermalPro::rhosv, sat::vsv, Source::Reciprocal},
    {&SatThermalPro::hsl, sat::hsl},
    {&SatThermalPro::hsv, sat::hsv},
    {&SatThermalPro::ssl, sat::ssl},
    {&SatThermalPro::ssv, sat::ssv}};

// SatTransportPro: SAT 8 to 16.
inline constexpr int kSatTransportIndices[] = {sat::Cpsl,     sat::Cpsv,     sat::musl,
                                               sat::musv,     sat::lambdasl, sat::lambdasv,
                                               sat::csl,      sat::csv,      sat::sigma};
// Nine rows that complete the six volumes, enthalpies and entropies of the thermal record to the
// fifteen of kSatIndices. sigma stands before csl here and after csv in the index list, which is
// harmless because rows are matched by index.
inline constexpr Field<SatTransportPro> kSatTransportFields[] = {
    {&SatTransportPro::Cpsl, sat::Cpsl},         {&SatTransportPro::Cpsv, sat::Cpsv},
    {&SatTransportPro::musl, sat::musl},         {&SatTransportPro::musv, sat::musv},
    {&SatTransportPro::lambdasl, sat::lambdasl}, {&SatTransportPro::lambdasv, sat::lambdasv},
    {&SatTransportPro::sigma, sat::sigma},       {&SatTransportPro::csl, sat::csl},
    {&SatTransportPro::csv, sat::csv}};

// The checks run at compile time, one for each pairing of list and table used by a row of
// R717_RECORDS_PX, so a pairing that covers rejects stops the build.
static_assert(covers(kGenIndices, kGenFields));
static_assert(covers(kGenStateIndices, kGenStateFields));
// The thermal table shares the five state indices with computeGenValues2_px. Its dTsh row needs
// two of them, T and Ts, and its rho row needs v, so none of the three may be dropped from
// kGenStateIndices.
static_assert(covers(kGenStateIndices, kGenThermalFields));
static_assert(covers(kGenTransportIndices, kGenTransportFields));
static_assert(covers(kSatIndices, kSatFields));
static_assert(covers(kSatThermalIndices, kSatThermalFields));
static_assert(covers(kSatTransportIndices, kSatTransportFields));

}  // namespace RefrigerantProperties::recordcore

namespace RefrigerantProperties {

// Turns each row of the list into a member definition, outside recordcore because the members
// belong to Refrigerant. records_px.cpp expands the same list to instantiate them, so a new row is
// defined and instantiated together, but its declarations must still be added to the class by
// hand.
R717_RECORDS_PX(R717_DEFINE_RECORD)

}  // namespace RefrigerantProperties
