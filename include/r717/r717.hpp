/// \file
/// r717: tabulated thermodynamic and transport properties of ammonia.
/// The whole C++ interface of the library: include this one header.
#pragma once

#include <r717/error_codes.hpp>
#include <r717/export.h>
#include <r717/fluid_r717.hpp>
#include <r717/records.hpp>
#include <r717/refrigerant_interface.hpp>
#include <r717/special_values.hpp>
#include <r717/table_set.hpp>
#include <r717/units.hpp>

extern "C" {
/// Interpolation switch: true (the default) for bilinear, false for bicubic.
extern R717_API bool Use_bilinear;

/// A new object; objects hold no state and behave alike.
/// \return the object, to be freed with destroyRefrigerant or deleteRefrigerant
R717_API RefrigerantProperties::RefrigerantInterface* createRefrigerant();
/// Frees an object from createRefrigerant.
/// \param p the object
R717_API void destroyRefrigerant(RefrigerantProperties::RefrigerantInterface* p);
/// Frees an object from createRefrigerant; null does nothing.
/// \param p the object, or null
R717_API void deleteRefrigerant(RefrigerantProperties::RefrigerantInterface* p);
}
