// pkg-config against installed prefixes: the same r717.pc serves any prefix,
// and a C program built with `pkg-config --cflags --libs r717` runs.
#include <string>

#include "package_support.hpp"

namespace {

using namespace r717_test;

class PkgConfig : public ScratchTest {};

TEST_F(PkgConfig, ConsumerBuildsAgainstAnyInstalledPrefix) {
    const std::string cmake = onPath("cmake");
    if (cmake.empty()) GTEST_SKIP() << "no cmake on the PATH";
    // Two prefixes at different depths: the file must not name either.
    for (const char* prefixName : {"prefix", "opt/deeper/prefix"}) {
        SCOPED_TRACE(prefixName);
        const fs::path prefix = root_ / prefixName;
        const ProcessResult installed =
            runProgram(cmake, {"--install", R717_BINARY_DIR, "--prefix", prefix.string()});
        ASSERT_EQ(installed.status, 0) << installed.out << installed.err;
        const fs::path libDir = prefix / R717_INSTALL_LIBDIR;
        expectPkgConfigConsumerRuns(prefix / "consumer", libDir / "pkgconfig", libDir);
        if (HasFatalFailure() || IsSkipped()) return;
    }
}

}  // namespace
