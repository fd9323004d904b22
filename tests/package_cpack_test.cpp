// The CPack packages of this build: the Debian packages hold what each is
// for, unpack (dpkg -x) into a tree against which the pkg-config consumer
// builds and runs, and pass lintian without errors; the .tar.gz unpacks into
// a tree that works the same way. The packages are made once per test
// process, into a folder of their own; tests whose tools are missing are
// skipped.
#include <string>
#include <vector>

#include "package_support.hpp"

namespace {

using namespace r717_test;

const std::string kVersion = R717_VERSION;
const std::string kRuntimePackage = "libr717-" + kVersion.substr(0, kVersion.find('.'));
const std::string kArchiveTop = "r717-" + kVersion + "-Linux";

// A Debian package and the files it must hold.
struct DebianPackage {
    std::string name;
    std::vector<std::string> files;
};

std::string debFile(const std::string& name, const std::string& arch) {
    return name + "_" + kVersion + "_" + arch + ".deb";
}

std::vector<DebianPackage> debianPackages() {
    const std::string lib = std::string("usr/") + R717_INSTALL_LIBDIR + "/";
    const auto docs = [](const std::string& package) {
        return std::vector<std::string>{"usr/share/doc/" + package + "/copyright",
                                        "usr/share/doc/" + package + "/changelog.gz"};
    };
    std::vector<DebianPackage> packages = {
        {kRuntimePackage, {lib + "libr717.so." + kVersion.substr(0, kVersion.find('.'))}},
        {"libr717-dev",
         {"usr/include/r717/r717.h", "usr/include/r717/r717.hpp", lib + "libr717.so",
          lib + "pkgconfig/r717.pc", lib + "cmake/r717/r717Config.cmake",
          lib + "cmake/r717/r717ConfigVersion.cmake", lib + "cmake/r717/r717Targets.cmake"}},
    };
    if (programExists(R717_BINARY_DIR "/cli/r717"))
        packages.push_back({"r717", {"usr/bin/r717", "usr/share/man/man1/r717.1.gz"}});
    for (DebianPackage& p : packages)
        for (const std::string& doc : docs(p.name)) p.files.push_back(doc);
    return packages;
}

class CpackPackages : public ScratchTest {
protected:
    static void TearDownTestSuite() {
        if (out_ != nullptr && !kept_) fs::remove_all(*out_);
        delete out_;
        out_ = nullptr;
    }

    void SetUp() override {
        if (onPath("cpack").empty()) GTEST_SKIP() << "no cpack on the PATH";
        ScratchTest::SetUp();
    }

    // Makes the packages of one CPack generator into the suite's folder,
    // once for all tests of this process.
    static void make(const std::string& generator) {
        if (out_ == nullptr) {
            out_ = new fs::path(fs::temp_directory_path() /
                                ("r717_cpack_" + std::to_string(getpid())));
            fs::remove_all(*out_);
        }
        if (fs::exists(*out_ / generator)) return;
        const ProcessResult made = runProgram(
            onPath("cpack"), {"--config", R717_BINARY_DIR "/CPackConfig.cmake", "-B",
                              out_->string(), "-G", generator});
        kept_ = made.status != 0;
        ASSERT_EQ(made.status, 0) << made.out << made.err;
        fs::create_directories(*out_ / generator);
    }

    void requireDeb() const {
        for (const char* tool : {"dpkg", "dpkg-deb", "dpkg-shlibdeps", "file"})
            if (onPath(tool).empty()) GTEST_SKIP() << "no " << tool << " on the PATH";
        make("DEB");
    }

    static std::string architecture() {
        return words(runProgram(onPath("dpkg"), {"--print-architecture"}).out).at(0);
    }

    // Unpacks a Debian package into `tree`, as dpkg -x does.
    static void unpackDeb(const std::string& name, const fs::path& tree) {
        const fs::path deb = *out_ / debFile(name, architecture());
        ASSERT_TRUE(fs::exists(deb)) << deb;
        const ProcessResult x = runProgram(onPath("dpkg"), {"-x", deb.string(), tree.string()});
        ASSERT_EQ(x.status, 0) << x.err;
    }

    // In an unpacked tree: the pkg-config consumer and the tool run.
    void expectTreeWorks(const fs::path& prefix) {
        const fs::path libDir = prefix / R717_INSTALL_LIBDIR;
        expectPkgConfigConsumerRuns(root_ / "consumer", libDir / "pkgconfig", libDir);
        const fs::path tool = prefix / "bin" / "r717";
        if (!fs::exists(tool)) return;
        const ProcessResult version = runProgram(tool.string(), {"--version"});
        EXPECT_EQ(version.status, 0) << version.err;
        EXPECT_EQ(version.out.substr(0, version.out.find('\n')), "r717 " + kVersion);
    }

    static fs::path* out_;
    static bool kept_;  // after a failure, for a look at the logs
};

fs::path* CpackPackages::out_ = nullptr;
bool CpackPackages::kept_ = false;

TEST_F(CpackPackages, EachDebianPackageHoldsItsFilesAndNothingOfPython) {
    requireDeb();
    if (HasFatalFailure() || IsSkipped()) return;
    for (const DebianPackage& package : debianPackages()) {
        SCOPED_TRACE(package.name);
        const fs::path tree = root_ / package.name;
        unpackDeb(package.name, tree);
        if (HasFatalFailure()) return;
        for (const std::string& file : package.files)
            EXPECT_TRUE(fs::exists(fs::symlink_status(tree / file))) << file;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(tree))
            EXPECT_NE(e.path().extension(), ".py") << e.path();
    }
    // The development files and the tool ask for the runtime of this version.
    for (const DebianPackage& package : debianPackages()) {
        if (package.name == kRuntimePackage) continue;
        const std::string deb = (*out_ / debFile(package.name, architecture())).string();
        const ProcessResult depends = runProgram(onPath("dpkg-deb"), {"-f", deb, "Depends"});
        EXPECT_NE(depends.out.find(kRuntimePackage + " (= " + kVersion + ")"), std::string::npos)
            << package.name << ": " << depends.out;
    }
}

TEST_F(CpackPackages, ConsumerBuildsAgainstTheUnpackedDebianPackages) {
    requireDeb();
    if (HasFatalFailure() || IsSkipped()) return;
    const fs::path tree = root_ / "tree";
    for (const DebianPackage& package : debianPackages()) {
        unpackDeb(package.name, tree);
        if (HasFatalFailure()) return;
    }
    expectTreeWorks(tree / "usr");
}

TEST_F(CpackPackages, ConsumerBuildsAgainstTheUnpackedArchive) {
    make("TGZ");
    if (HasFatalFailure()) return;
    const fs::path archive = *out_ / (kArchiveTop + ".tar.gz");
    ASSERT_TRUE(fs::exists(archive)) << archive;
    if (onPath("tar").empty()) GTEST_SKIP() << "no tar on the PATH";
    const ProcessResult x = runProgram(onPath("tar"), {"-xzf", archive.string(), "-C", root_.string()});
    ASSERT_EQ(x.status, 0) << x.err;
    EXPECT_TRUE(fs::exists(root_ / kArchiveTop / "share/doc/r717/LICENSE"));
    expectTreeWorks(root_ / kArchiveTop);
}

TEST_F(CpackPackages, LintianFindsNoErrors) {
    requireDeb();
    if (HasFatalFailure() || IsSkipped()) return;
    const std::string lintian = onPath("lintian");
    if (lintian.empty()) GTEST_SKIP() << "no lintian on the PATH";
    std::vector<std::string> args = {"--fail-on", "error", "--tag-display-limit", "0"};
    for (const DebianPackage& package : debianPackages())
        args.push_back((*out_ / debFile(package.name, architecture())).string());
    const ProcessResult checked = runProgram(lintian, args);
    EXPECT_EQ(checked.status, 0) << checked.out << checked.err;
    // The warnings, for the log.
    std::printf("%s", checked.out.c_str());
}

}  // namespace
