// Range and solver codes reported through the int& argument of record and
// solver operations (0 is success).
#pragma once

namespace ErrorFlagNum {
namespace outRange {
namespace outUpper {
constexpr int Tout = 301;
constexpr int pout = 302;
constexpr int xout = 303;
constexpr int Tsout = 304;
}  // namespace outUpper
namespace outLower {
constexpr int Tout = -301;
constexpr int pout = -302;
constexpr int xout = -303;
constexpr int Ttriple = -305;
}  // namespace outLower
}  // namespace outRange
namespace NonConvergence {
constexpr int multipleSolution_Liquid = 401;
constexpr int multipleSolution_2ph = 402;
constexpr int multipleSolution_Vapor = 403;
constexpr int multipleSolution_Sup = 404;
constexpr int multipleSolution_MulPhase = 405;
constexpr int maximumIterations = 406;
constexpr int noSolution = 407;
}  // namespace NonConvergence
namespace NoDefinition {
constexpr int twoPhaseNoDefinition = 501;
}  // namespace NoDefinition
}  // namespace ErrorFlagNum
