// Test helper: catches reads past the ends of the property tables.
//
// The tables are assembled data, so AddressSanitizer puts no redzones around
// them. The library places a 256-byte guard block before and after each
// table (symbols r717_guard_<table>_lo / _hi). In a sanitizer build
// (-DR717_SANITIZE=ON) poisonTableGuards() marks those blocks poisoned, so a
// read that runs off a table by up to 256 bytes aborts with an ASan report.
// In other builds it does nothing and tableGuardsActive() is false.
//
// Use: call r717_test::poisonTableGuards() at the start of a test (or in
// SetUpTestSuite); calling it again is harmless.
//
// Important: the guards only protect the library's own tables. The test
// executables are compiled as position-independent code, so a test that
// names R717::GEN, SAT, CON or ERR (directly, or through the grid-engine
// templates of grid/*.hpp) reaches the library's tables through the GOT.
// An executable built otherwise would get private copies of the tables
// through copy relocations, which the library would then read without
// guards; tablesAreTheLibrarys() tells, and a test that relies on the guards
// asserts it. Everything here looks the symbols up at run time.
#pragma once

#include <dlfcn.h>

#include <cstddef>
#include <initializer_list>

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

namespace r717_test {

inline constexpr std::size_t kTableGuardBytes = 256;

struct GuardedTable {
    const char* table;  // mangled name of the static member
    const char* lo;
    const char* hi;
};

inline constexpr GuardedTable kGuardedTables[] = {
    {"_ZN21RefrigerantProperties4R7173GENE", "r717_guard_gen_lo", "r717_guard_gen_hi"},
    {"_ZN21RefrigerantProperties4R7173SATE", "r717_guard_sat_lo", "r717_guard_sat_hi"},
    {"_ZN21RefrigerantProperties4R7173CONE", "r717_guard_con_lo", "r717_guard_con_hi"},
    {"_ZN21RefrigerantProperties4R7173ERRE", "r717_guard_err_lo", "r717_guard_err_hi"},
};

// The address the dynamic linker binds a name to (null if there is none).
inline const unsigned char* resolvedSymbol(const char* name) {
    return static_cast<const unsigned char*>(dlsym(RTLD_DEFAULT, name));
}

inline constexpr bool tableGuardsActive() {
#if defined(R717_TEST_ASAN)
    return true;
#else
    return false;
#endif
}

// True when every table the library reads is its own, the one that sits
// right after its low guard block (no copy in the test executable).
inline bool tablesAreTheLibrarys() {
    for (const GuardedTable& t : kGuardedTables) {
        const unsigned char* lo = resolvedSymbol(t.lo);
        if (lo == nullptr || resolvedSymbol(t.table) != lo + kTableGuardBytes) return false;
    }
    return true;
}

inline void poisonTableGuards() {
#if defined(R717_TEST_ASAN)
    for (const GuardedTable& t : kGuardedTables)
        for (const char* name : {t.lo, t.hi})
            if (const unsigned char* guard = resolvedSymbol(name))
                ASAN_POISON_MEMORY_REGION(guard, kTableGuardBytes);
#endif
}

// True when every byte of every guard block is poisoned (always false
// without ASan); lets a test prove that the guards are armed.
inline bool tableGuardsPoisoned() {
#if defined(R717_TEST_ASAN)
    for (const GuardedTable& t : kGuardedTables)
        for (const char* name : {t.lo, t.hi}) {
            const unsigned char* guard = resolvedSymbol(name);
            if (guard == nullptr) return false;
            for (std::size_t i = 0; i < kTableGuardBytes; ++i)
                if (!__asan_address_is_poisoned(guard + i)) return false;
        }
    return true;
#else
    return false;
#endif
}

}  // namespace r717_test
