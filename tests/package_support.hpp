// Support of the package tests: a scratch folder per test, programs found on
// the PATH, and the small C consumer of the plain interface that each way of
// taking up the library builds and runs.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <r717/r717.hpp>

#include "run_process.hpp"

namespace r717_test {

namespace fs = std::filesystem;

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

// The plain interface from C99; P and X are defined by the build.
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

inline std::string exact(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// What the C consumer prints when it loads the same library as this test.
inline std::string expectedCOutput() {
    RefrigerantProperties::RefrigerantInterface* r = createRefrigerant();
    const std::string out = std::string(r->getName()) + " " + exact(r->T_px(kP, kX)) + "\n";
    deleteRefrigerant(r);
    return out;
}

inline std::string replaced(std::string text, std::string_view key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), value);
    return text;
}

inline void write(const fs::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

// The words of a command's output or of a flag list, split at white space.
inline std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A program on the PATH, as the shell would find it ("" when there is none).
inline std::string onPath(const char* program) {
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

// Builds the C consumer in `work` with the flags pkg-config gives for the
// r717.pc of `pcDir` (found through PKG_CONFIG_PATH), runs it with the
// library of `libDir` (LD_LIBRARY_PATH) and expects what this test's own
// library gives; the file is that of the project's version. Skips without
// pkg-config.
inline void expectPkgConfigConsumerRuns(const fs::path& work, const fs::path& pcDir,
                                        const fs::path& libDir) {
    const std::string env = onPath("env");
    if (onPath("pkg-config").empty() || env.empty()) GTEST_SKIP() << "no pkg-config on the PATH";
    const std::string searchPath = "PKG_CONFIG_PATH=" + pcDir.string();
    const auto pkgConfig = [&](const std::vector<std::string>& args) {
        std::vector<std::string> all = {searchPath, "pkg-config"};
        all.insert(all.end(), args.begin(), args.end());
        return runProgram(env, all);
    };
    const ProcessResult version = pkgConfig({"--modversion", "r717"});
    ASSERT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, R717_VERSION "\n");
    const ProcessResult place = pkgConfig({"--variable=pcfiledir", "r717"});
    EXPECT_EQ(fs::path(words(place.out).at(0)), pcDir);
    const ProcessResult flags = pkgConfig({"--cflags", "--libs", "r717"});
    ASSERT_EQ(flags.status, 0) << flags.err;

    fs::create_directories(work);
    write(work / "consumer.c", kCSource);
    std::vector<std::string> compile = {"-std=c99", "-Wall", "-Wextra", "-Werror",
                                        "-DP=" + exact(kP), "-DX=" + exact(kX),
                                        (work / "consumer.c").string(), "-o",
                                        (work / "consumer").string()};
    for (const std::string& flag : words(flags.out + " " + kInstalledFlags + kInstalledLinkFlags))
        compile.push_back(flag);
    const ProcessResult built = runProgram(R717_C_COMPILER, compile);
    ASSERT_EQ(built.status, 0) << built.out << built.err;

    const ProcessResult ran =
        runProgram(env, {"LD_LIBRARY_PATH=" + libDir.string(), (work / "consumer").string()});
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.out, expectedCOutput());
}

// A fresh folder for each test, under the temporary directory; kept after a
// failure, for a look at the logs.
class ScratchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';  // parameterised tests
        root_ = fs::temp_directory_path() /
                ("r717_package_" + std::to_string(getpid()) + "_" + name);
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override {
        if (!root_.empty() && !HasFailure()) fs::remove_all(root_);
    }

    fs::path root_;
};

}  // namespace r717_test
