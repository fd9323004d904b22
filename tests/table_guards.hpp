// Test helper: catches reads past the ends of the property tables.
//
// The tables are assembled data, so AddressSanitizer does not put redzones
// around them. The library places a 256-byte guard block before and after
// each table (r717_guard_<table>_lo / _hi). In a sanitizer build
// (-DR717_SANITIZE=ON) poisonTableGuards() marks those blocks poisoned, so
// any read that runs off a table by up to 256 bytes aborts the test with an
// ASan report. In other builds it does nothing and tableGuardsActive() is
// false.
//
// Use: call r717_test::poisonTableGuards() at the start of every test (or in
// SetUpTestSuite) that sweeps border cells or hostile inputs; calling it
// more than once is harmless.
#pragma once

#include <cstddef>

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
extern const unsigned char r717_guard_gen_lo[];
extern const unsigned char r717_guard_gen_hi[];
extern const unsigned char r717_guard_sat_lo[];
extern const unsigned char r717_guard_sat_hi[];
extern const unsigned char r717_guard_con_lo[];
extern const unsigned char r717_guard_con_hi[];
extern const unsigned char r717_guard_err_lo[];
extern const unsigned char r717_guard_err_hi[];
}

namespace r717_test {

inline constexpr std::size_t kTableGuardBytes = 256;

inline constexpr const unsigned char* const kTableGuards[] = {
    r717_guard_gen_lo, r717_guard_gen_hi, r717_guard_sat_lo, r717_guard_sat_hi,
    r717_guard_con_lo, r717_guard_con_hi, r717_guard_err_lo, r717_guard_err_hi,
};

inline constexpr bool tableGuardsActive() {
#if defined(R717_TEST_ASAN)
    return true;
#else
    return false;
#endif
}

inline void poisonTableGuards() {
#if defined(R717_TEST_ASAN)
    for (const unsigned char* guard : kTableGuards) ASAN_POISON_MEMORY_REGION(guard, kTableGuardBytes);
#endif
}

// True when every byte of every guard block is poisoned (always false
// without ASan); lets a test prove that the guards are armed.
inline bool tableGuardsPoisoned() {
#if defined(R717_TEST_ASAN)
    for (const unsigned char* guard : kTableGuards)
        for (std::size_t i = 0; i < kTableGuardBytes; ++i)
            if (!__asan_address_is_poisoned(guard + i)) return false;
    return true;
#else
    return false;
#endif
}

}  // namespace r717_test
