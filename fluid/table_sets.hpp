// The table sets built into the library, each a fluid traits class: the
// default set is the public R717; every other set's class is built from the
// descriptor its generator wrote beside its tables (<set>/table_set.hpp), and
// holds its own four tables (bound in r717_tables.S, not exported).
//
// R717_FOR_EACH_TABLE_SET(M, args...) expands M(Traits, args...) for every
// set: the one list that the library's templates are instantiated from.
// R717_FOR_EACH_INSTANTIATED_SET does the same for the sets of this
// translation unit: the build compiles each unit that instantiates the
// templates once per set, with R717_TABLE_SET_UNIT the set's index in the
// list.
#pragma once

#include <r717/fluid_r717.hpp>
#include <r717/table_set.hpp>

#ifndef R717_WITH_GAO2023
#define R717_WITH_GAO2023 1
#endif

#if R717_WITH_GAO2023
#include "gao2023/table_set.hpp"
#endif

namespace RefrigerantProperties {

#if R717_WITH_GAO2023
class R717Gao2023 : public table_sets::Gao2023Descriptor {
public:
    static const float GEN[NPGEN][NXGEN][NGEN_PROPS];
    static const float SAT[NPSAT][NXSAT][NSAT_PROPS];
    static const float CON[NPSAT][NXSAT][NCON_PROPS];
    static const float ERR[NPSAT][NERR_PROPS];
};
#define R717_FOR_EACH_TABLE_SET(M, ...)                      \
    M(::RefrigerantProperties::R717 __VA_OPT__(, ) __VA_ARGS__) \
    M(::RefrigerantProperties::R717Gao2023 __VA_OPT__(, ) __VA_ARGS__)
#else
#define R717_FOR_EACH_TABLE_SET(M, ...) M(::RefrigerantProperties::R717 __VA_OPT__(, ) __VA_ARGS__)
#endif

#if !defined(R717_TABLE_SET_UNIT)
#define R717_FOR_EACH_INSTANTIATED_SET R717_FOR_EACH_TABLE_SET
#elif R717_TABLE_SET_UNIT == 0
#define R717_FOR_EACH_INSTANTIATED_SET(M, ...) \
    M(::RefrigerantProperties::R717 __VA_OPT__(, ) __VA_ARGS__)
#elif R717_TABLE_SET_UNIT == 1 && R717_WITH_GAO2023
#define R717_FOR_EACH_INSTANTIATED_SET(M, ...) \
    M(::RefrigerantProperties::R717Gao2023 __VA_OPT__(, ) __VA_ARGS__)
#else
#error "R717_TABLE_SET_UNIT names no table set of this build"
#endif

// The traits class of each TableSet.
template <TableSet S>
struct TableSetTraits;
template <>
struct TableSetTraits<TableSet::TillnerRoth1993> {
    using type = R717;
};
#if R717_WITH_GAO2023
template <>
struct TableSetTraits<TableSet::Gao2023> {
    using type = R717Gao2023;
};
#endif

}  // namespace RefrigerantProperties
