// Test helper: catches reads past the ends of the property tables.
//
// The tables are assembled data, so AddressSanitizer puts no redzones around
// them. The library places a 256-byte guard block before and after each
// table (symbols r717_guard_<table>_lo / _hi, r717_guard_<set>_<table>_lo /
// _hi for the tables of another table set). In a sanitizer build
// (-DR717_SANITIZE=ON) poisonTableGuards() marks those blocks poisoned, so a
// read that runs off a table by up to 256 bytes aborts with an ASan report.
// In other builds it does nothing and tableGuardsActive() is false.
//
// Use: call r717_test::poisonTableGuards() at the start of a test (or in
// SetUpTestSuite); calling it again is harmless.
//
// The guard symbols are hidden in the shared library, so a test that uses
// them links the internal static library: its tables and guards are then the
// executable's own, and the grid engine reads exactly those.
#pragma once

#include <cstddef>
#include <initializer_list>

#include <r717/fluid_r717.hpp>

#include "fluid/table_sets.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define R717_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define R717_TEST_ASAN 1
#endif
#endif

#if defined(R717_TEST_ASAN)
#include <sanitizer/asan_interface.h>
#endif

extern "C" {
extern const unsigned char r717_guard_gen_lo[], r717_guard_gen_hi[];
extern const unsigned char r717_guard_sat_lo[], r717_guard_sat_hi[];
extern const unsigned char r717_guard_con_lo[], r717_guard_con_hi[];
extern const unsigned char r717_guard_err_lo[], r717_guard_err_hi[];
#if R717_WITH_GAO2023
extern const unsigned char r717_guard_gao2023_gen_lo[], r717_guard_gao2023_gen_hi[];
extern const unsigned char r717_guard_gao2023_sat_lo[], r717_guard_gao2023_sat_hi[];
extern const unsigned char r717_guard_gao2023_con_lo[], r717_guard_gao2023_con_hi[];
extern const unsigned char r717_guard_gao2023_err_lo[], r717_guard_gao2023_err_hi[];
#endif
}

namespace r717_test {

inline constexpr std::size_t kTableGuardBytes = 256;

struct GuardedTable {
    const void* table;
    const unsigned char* lo;
    const unsigned char* hi;
};

inline const GuardedTable kGuardedTables[] = {
    {RefrigerantProperties::R717::GEN, r717_guard_gen_lo, r717_guard_gen_hi},
    {RefrigerantProperties::R717::SAT, r717_guard_sat_lo, r717_guard_sat_hi},
    {RefrigerantProperties::R717::CON, r717_guard_con_lo, r717_guard_con_hi},
    {RefrigerantProperties::R717::ERR, r717_guard_err_lo, r717_guard_err_hi},
#if R717_WITH_GAO2023
    {RefrigerantProperties::R717Gao2023::GEN, r717_guard_gao2023_gen_lo, r717_guard_gao2023_gen_hi},
    {RefrigerantProperties::R717Gao2023::SAT, r717_guard_gao2023_sat_lo, r717_guard_gao2023_sat_hi},
    {RefrigerantProperties::R717Gao2023::CON, r717_guard_gao2023_con_lo, r717_guard_gao2023_con_hi},
    {RefrigerantProperties::R717Gao2023::ERR, r717_guard_gao2023_err_lo, r717_guard_gao2023_err_hi},
#endif
};

inline constexpr bool tableGuardsActive() {
#if defined(R717_TEST_ASAN)
    return true;
#else
    return false;
#endif
}

// True when every table sits right after its low guard block, so that the
// guards bound the tables the engine reads.
inline bool tablesAreTheLibrarys() {
    for (const GuardedTable& t : kGuardedTables)
        if (t.table != t.lo + kTableGuardBytes) return false;
    return true;
}

inline void poisonTableGuards() {
#if defined(R717_TEST_ASAN)
    for (const GuardedTable& t : kGuardedTables)
        for (const unsigned char* guard : {t.lo, t.hi})
            ASAN_POISON_MEMORY_REGION(guard, kTableGuardBytes);
#endif
}

// True when every byte of every guard block is poisoned (always false
// without ASan); lets a test prove that the guards are armed.
inline bool tableGuardsPoisoned() {
#if defined(R717_TEST_ASAN)
    for (const GuardedTable& t : kGuardedTables)
        for (const unsigned char* guard : {t.lo, t.hi}) {
            for (std::size_t i = 0; i < kTableGuardBytes; ++i)
                if (!__asan_address_is_poisoned(guard + i)) return false;
        }
    return true;
#else
    return false;
#endif
}

}  // namespace r717_test
