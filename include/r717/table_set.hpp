// The table sets of the library: the same tables (layout and grid) generated
// from two sets of published models. TillnerRoth1993, the default, is what
// createRefrigerant(), InitialDll() and every plain C function use.
#pragma once

#include <r717/export.h>
#include <r717/refrigerant_interface.hpp>

namespace RefrigerantProperties {

enum class TableSet : int {
    // Tillner-Roth et al. 1993 EOS, Fenghour et al. 1995 viscosity, Tufeu
    // et al. 1984 thermal conductivity, Mulero et al. 2012 surface tension.
    TillnerRoth1993 = 0,
    // Gao et al. 2023 EOS, Monogenidou et al. 2018 viscosity and thermal
    // conductivity, Mulero et al. 2012 surface tension.
    Gao2023 = 1,
};

// A new refrigerant object on the tables of the set, freed with
// destroyRefrigerant. Throws std::invalid_argument for a value that names
// no set or a set this library was built without; null when the allocation
// fails.
R717_API RefrigerantInterface* createRefrigerant(TableSet set);

// The set's short name ("tr1993", "gao2023"), or null for a value that
// names no set.
R717_API const char* tableSetName(TableSet set);

// The set of the short name, or false when no set has it.
R717_API bool tableSetNamed(const char* name, TableSet* set);

// Whether the library holds the set's tables (gao2023 can be left out of a
// build).
R717_API bool tableSetAvailable(TableSet set);

// The set of an object of this library (from createRefrigerant, with or
// without a set), or false when the object is not one.
R717_API bool tableSetOf(const RefrigerantInterface* r, TableSet* set);

}  // namespace RefrigerantProperties
