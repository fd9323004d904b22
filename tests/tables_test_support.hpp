// Slot names and landmark rows shared by the tests of the generated tables,
// written out here rather than taken from the library so that the tests check
// the layout independently.
#pragma once

#include <r717/fluid_r717.hpp>

namespace tables_test {

using RefrigerantProperties::R717;

// GEN property slots.
enum { kP, kX, kT, kTs, kV, kH, kS, kGlide, kCp, kMu, kLambda, kCpCv, kNis, kC, kHp, kHx, kVp, kVx };
// SAT property slots.
enum { kSatP, kSatX, kVsl, kVsv, kHsl, kHsv, kSsl, kSsv, kCpsl, kCpsv, kMusl, kMusv,
       kLambdasl, kLambdasv, kCsl, kCsv, kSigma };

constexpr int kPseudoRow = R717::N_SUB_LOW;
constexpr int kLastRow = R717::NPGEN - 1;

}  // namespace tables_test
