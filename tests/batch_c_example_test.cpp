// The batch functions as C callers and loaders see them: exported from
// libr717.so under their names, and the C99 example's output equal to the
// C++ batch for its states.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <r717/batch.hpp>

#include <cstdio>
#include <string>

#include "run_process.hpp"

namespace {

namespace batch = RefrigerantProperties::batch;

TEST(BatchC, FunctionsAreExported) {
    // RTLD_NOW resolves the library's undefined function symbols during loading, so an
    // unresolvable one fails the ASSERT here and not at some later call.
    void* library = dlopen(R717_BINARY_DIR "/libr717.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    // dlsym looks up the exact string, so a function exported under a mangled C++ name would come
    // back null.
    for (const char* name : {"r717_gen_values", "r717_sat_values", "r717_error_message"})
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    dlclose(library);
}

TEST(BatchC, C99ExamplePrintsTheBatchResults) {
    const std::string path = R717_BINARY_DIR "/examples/r717_c_batch_example";
    if (!r717_test::programExists(path)) GTEST_SKIP() << "example not built (tools off)";
    const r717_test::ProcessResult run = r717_test::runProgram(path, {});
    ASSERT_EQ(run.status, 0) << run.err;

    // Entries pair up by index and must stay the states the example prints, or the search for
    // their lines fails.
    const double p[] = {1.4e6, 1.4e6, 1.4e6, 1.4e6, 2.0e7};
    const double h[] = {2.0e5, 6.0e5, 1.2e6, 1.6e6, 1.6e6};
    constexpr std::size_t n = std::size(p);
    RefrigerantProperties::GenRefPropertiesAll states[n];
    int codes[n];
    batch::genValues(batch::Pair::ph, n, p, h, states, codes, batch::Interpolation::bicubic);
    for (std::size_t i = 0; i < n; ++i) {
        char line[256];
        std::snprintf(line, sizeof line,
                      "p = %.6g Pa, h = %.6g J/kg: T = %.6f K, x = %.6f, code %d (%s)\n", p[i],
                      h[i], states[i].T, states[i].x, codes[i], batch::errorMessage(codes[i]));
        // Finding a substring leaves order and extra output free, but the format must match the
        // example's character for character, newline included.
        EXPECT_NE(run.out.find(line), std::string::npos) << run.out << "expected: " << line;
    }
    // The loop only shows that both sides agree; this literal also pins the code and its text.
    EXPECT_NE(run.out.find("code 302 (pressure out of range)"), std::string::npos) << run.out;
}

}  // namespace
