// The library as a user takes it up: installed from this build tree into a
// fresh prefix and found with find_package(r717), or built from its sources
// with add_subdirectory. Each way configures and builds a small consumer (a
// C99 program on the plain interface and a C++ program on the object and
// conversion interfaces) in a temporary folder, then runs it. The consumer
// project sets no C++ standard: its C++20 code compiles because the target
// r717::r717 asks for C++20. Offline: only the local CMake and compilers are
// used.
#include <string>
#include <vector>

#include "package_support.hpp"

namespace {

using namespace r717_test;

constexpr const char* kCxxSource = R"(// The object and conversion interfaces from C++20.
#if __cplusplus < 202002L
#error "r717::r717 does not ask for C++20"
#endif
#include <cstdio>
#include <span>
#include <r717/r717.hpp>
consteval double celsius() { return CELSIUS; }
int main() {
    RefrigerantProperties::RefrigerantInterface* r = createRefrigerant();
    kvo::unitInterface* u = createUnit();
    const double state[] = {P, X};
    const std::span<const double, 2> px(state);
    std::printf("%.17g %.17g\n", r->h_px(px[0], px[1]), u->C_to_F(celsius()));
    deleteUnit(u);
    deleteRefrigerant(r);
    return 0;
}
)";

// The consumer project; LIBRARY_SETUP brings in the target r717::r717.
constexpr const char* kProject = R"(cmake_minimum_required(VERSION 3.25)
project(r717_consumer LANGUAGES C CXX)
LIBRARY_SETUP
add_executable(consumer_c consumer.c)
set_target_properties(consumer_c PROPERTIES C_STANDARD 99 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
add_executable(consumer_cxx consumer.cpp)
foreach(target consumer_c consumer_cxx)
  target_compile_definitions(${target} PRIVATE P=${STATE_P} X=${STATE_X} CELSIUS=${CELSIUS})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  target_link_libraries(${target} PRIVATE r717::r717)
endforeach()
)";

class CapiPackage : public ScratchTest {
protected:
    void SetUp() override {
        cmake_ = onPath("cmake");
        if (cmake_.empty()) GTEST_SKIP() << "no cmake on the PATH";
        ScratchTest::SetUp();
        fs::create_directories(root_ / "src");
    }

    ProcessResult cmake(const std::vector<std::string>& args) const {
        return runProgram(cmake_, args);
    }

    // Writes the consumer with the given way of finding the library,
    // configures and builds it; a failed step fails the test.
    void buildConsumer(const std::string& setup, const std::string& flags,
                       const std::string& linkFlags, const std::vector<std::string>& configure) {
        write(root_ / "src" / "CMakeLists.txt", replaced(kProject, "LIBRARY_SETUP", setup));
        write(root_ / "src" / "consumer.c", kCSource);
        write(root_ / "src" / "consumer.cpp", kCxxSource);
        std::vector<std::string> args = {"-S", (root_ / "src").string(), "-B",
                                         (root_ / "build").string(),
                                         "-DCMAKE_BUILD_TYPE=Release",
                                         "-DSTATE_P=" + exact(kP),
                                         "-DSTATE_X=" + exact(kX),
                                         "-DCELSIUS=" + exact(kCelsius),
                                         "-DCMAKE_C_COMPILER=" R717_C_COMPILER,
                                         "-DCMAKE_CXX_COMPILER=" R717_CXX_COMPILER,
                                         "-DCMAKE_C_FLAGS=" + flags,
                                         "-DCMAKE_CXX_FLAGS=" + flags,
                                         "-DCMAKE_EXE_LINKER_FLAGS=" + flags + linkFlags};
        args.insert(args.end(), configure.begin(), configure.end());
        const ProcessResult configured = cmake(args);
        ASSERT_EQ(configured.status, 0) << configured.out << configured.err;
        const ProcessResult built =
            cmake({"--build", (root_ / "build").string(), "--parallel", "4"});
        ASSERT_EQ(built.status, 0) << built.out << built.err;
    }

    // Both consumers run and print what the library linked here gives.
    void expectConsumersAgree() const {
        const ProcessResult c = runProgram((root_ / "build" / "consumer_c").string(), {});
        EXPECT_EQ(c.status, 0) << c.err;
        EXPECT_EQ(c.out, expectedCOutput());
        RefrigerantProperties::RefrigerantInterface* r = createRefrigerant();
        const ProcessResult cxx = runProgram((root_ / "build" / "consumer_cxx").string(), {});
        EXPECT_EQ(cxx.status, 0) << cxx.err;
        EXPECT_EQ(cxx.out, exact(r->h_px(kP, kX)) + " " + exact(kvo::Constant().C_to_F(kCelsius)) +
                               "\n");
        deleteRefrigerant(r);
    }

    std::string cmake_;
};

TEST_F(CapiPackage, InstalledLibraryIsFoundByFindPackage) {
    const fs::path prefix = root_ / "prefix";
    const ProcessResult installed =
        cmake({"--install", R717_BINARY_DIR, "--prefix", prefix.string()});
    ASSERT_EQ(installed.status, 0) << installed.out << installed.err;
    for (const char* header : {"r717.h", "r717.hpp", "units.hpp", "records.hpp"})
        EXPECT_TRUE(fs::exists(prefix / "include" / "r717" / header)) << header;

    buildConsumer("find_package(r717 2.1 REQUIRED)", kInstalledFlags, kInstalledLinkFlags,
                  {"-DCMAKE_PREFIX_PATH=" + prefix.string()});
    if (HasFatalFailure()) return;
    expectConsumersAgree();

    // The installed tool starts from the prefix without any library path set.
    const fs::path tool = prefix / "bin" / "r717";
    if (fs::exists(tool)) {
        const ProcessResult version = runProgram(tool.string(), {"--version"});
        EXPECT_EQ(version.status, 0) << version.err;
        EXPECT_NE(version.out.find("R717"), std::string::npos) << version.out;
    }
}

TEST_F(CapiPackage, SourceTreeWorksThroughAddSubdirectory) {
    const fs::path source = fs::canonical(fs::path(R717_TEST_DATA_DIR) / ".." / "..");
    buildConsumer("add_subdirectory(\"" + source.string() + "\" r717)", "", "", {});
    if (HasFatalFailure()) return;
    expectConsumersAgree();
}

}  // namespace
