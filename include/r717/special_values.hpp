/// \file
/// Special results: the values a solver writes in place of a pressure, a
/// quality or a value when it cannot give one state; the int& code of the
/// call says why (see error_codes.hpp).
#pragma once

/// The special results of the solvers.
namespace RefrigerantProperties::special_values {

/// No state was found (with code 406 or 407).
inline constexpr double kNoSolution = 777777777.0;
/// Several states fit the inputs, or any pressure does (with one of the codes 401 to 405).
inline constexpr double kSeveralSolutions = 999999999.0;
/// The superheat and the quality given disagree in sign (with code 407).
inline constexpr double kSignMismatch = 88888888.0;

}  // namespace RefrigerantProperties::special_values
