/// \file
/// The table sets of the library: the same tables (layout and grid)
/// generated from two sets of published models. TillnerRoth1993, the
/// default, is what createRefrigerant(), InitialDll() and every plain C
/// function use.
#pragma once

#include <r717/export.h>
#include <r717/refrigerant_interface.hpp>

namespace RefrigerantProperties {

/// A table set: the models the tables were generated from. Its short name
/// ("tr1993", "gao2023") is what Python's `model=` and the tool's `--model`
/// take.
enum class TableSet : int {
    /// "tr1993", the default: Tillner-Roth et al. 1993 EOS, Fenghour et al.
    /// 1995 viscosity, Tufeu et al. 1984 thermal conductivity, Mulero et al.
    /// 2012 surface tension.
    TillnerRoth1993 = 0,
    /// "gao2023": Gao et al. 2023 EOS, Monogenidou et al. 2018 viscosity and
    /// thermal conductivity, Mulero et al. 2012 surface tension.
    Gao2023 = 1,
};

/// A new refrigerant object on the tables of the set, freed with
/// destroyRefrigerant.
/// \param set the table set
/// \return the object; null when the allocation fails
/// \throws std::invalid_argument for a value that names no set or a set
///   this library was built without
R717_API RefrigerantInterface* createRefrigerant(TableSet set);

/// The short name of a set.
/// \param set the table set
/// \return "tr1993" or "gao2023", a static string; null for a value that
///   names no set
R717_API const char* tableSetName(TableSet set);

/// The set of a short name.
/// \param name "tr1993" or "gao2023" (null is allowed: no set has it)
/// \param[out] set the set, written only when one has the name (null: not
///   written)
/// \return false when no set has the name
R717_API bool tableSetNamed(const char* name, TableSet* set);

/// Whether the library holds the set's tables (gao2023 can be left out of a
/// build with -DR717_GAO2023=OFF).
/// \param set the table set
/// \return true when objects and batches on the set can be made
R717_API bool tableSetAvailable(TableSet set);

/// The set of an object of this library (from createRefrigerant, with or
/// without a set, or r717_create).
/// \param r the object (null is allowed)
/// \param[out] set its set, written only when r is an object of this
///   library (null: not written)
/// \return false when r is not one
R717_API bool tableSetOf(const RefrigerantInterface* r, TableSet* set);

}  // namespace RefrigerantProperties
