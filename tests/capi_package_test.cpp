// The library as a user takes it up: installed from this build tree into a
// fresh prefix and found with find_package(r717), or built from its sources
// with add_subdirectory. Each way configures and builds a small consumer (a
// C99 program on the plain interface and a C++ program on the object and
// conversion interfaces) in a temporary folder, then runs it. Offline: only
// the local CMake and compilers are used.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <r717/r717.hpp>

#include "run_process.hpp"

namespace {

namespace fs = std::filesystem;
using r717_test::ProcessResult;
using r717_test::runProgram;

// The state the consumers evaluate and the value they convert.
constexpr double kP = 1.0e6;
constexpr double kX = 0.5;
constexpr double kCelsius = 100.0;

// Compiler and linker flags a consumer needs to load this build's library:
// a sanitized library only loads into a sanitized program built by the same
// compiler. A consumer that builds the library from source needs none.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define R717_CLANG_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(R717_CLANG_ASAN)
constexpr const char* kInstalledFlags = "-fsanitize=address,undefined";
#else
constexpr const char* kInstalledFlags = "";
#endif
// clang links its sanitizer runtimes into the program, the C++ part of
// UBSan (and the C++ library that it needs) only on request.
#if defined(__clang__) && defined(R717_CLANG_ASAN)
constexpr const char* kInstalledLinkFlags = " -fsanitize-link-c++-runtime -lstdc++";
#else
constexpr const char* kInstalledLinkFlags = "";
#endif

constexpr const char* kCSource = R"(/* The plain interface from C99. */
#include <stdio.h>
#include <r717/r717.h>
int main(void) {
    double p = P, x = X;
    char name[14] = "";
    InitialDll();
    getName(name);
    printf("%s %.17g\n", name, T_px(&p, &x));
    ReleaseDll();
    return 0;
}
)";

constexpr const char* kCxxSource = R"(// The object and conversion interfaces from C++.
#include <cstdio>
#include <r717/r717.hpp>
int main() {
    RefrigerantProperties::RefrigerantInterface* r = createRefrigerant();
    kvo::unitInterface* u = createUnit();
    std::printf("%.17g %.17g\n", r->h_px(P, X), u->C_to_F(CELSIUS));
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

std::string replaced(std::string text, std::string_view key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), value);
    return text;
}

void write(const fs::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

// A program on the PATH, as the shell would find it ("" when there is none).
std::string onPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const fs::path candidate = fs::path(rest.substr(0, colon)) / program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
        rest = colon == std::string_view::npos ? "" : rest.substr(colon + 1);
    }
    return "";
}

std::string exact(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

class CapiPackage : public ::testing::Test {
protected:
    void SetUp() override {
        cmake_ = onPath("cmake");
        if (cmake_.empty()) GTEST_SKIP() << "no cmake on the PATH";
        root_ = fs::temp_directory_path() /
                ("r717_package_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "src");
    }
    void TearDown() override {
        // Kept after a failure, for a look at the logs.
        if (!root_.empty() && !HasFailure()) fs::remove_all(root_);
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
        RefrigerantProperties::RefrigerantInterface* r = createRefrigerant();
        const ProcessResult c = runProgram((root_ / "build" / "consumer_c").string(), {});
        EXPECT_EQ(c.status, 0) << c.err;
        EXPECT_EQ(c.out, std::string(r->getName()) + " " + exact(r->T_px(kP, kX)) + "\n");
        const ProcessResult cxx = runProgram((root_ / "build" / "consumer_cxx").string(), {});
        EXPECT_EQ(cxx.status, 0) << cxx.err;
        EXPECT_EQ(cxx.out, exact(r->h_px(kP, kX)) + " " + exact(kvo::Constant().C_to_F(kCelsius)) +
                               "\n");
        deleteRefrigerant(r);
    }

    std::string cmake_;
    fs::path root_;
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
