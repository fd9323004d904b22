// The table generator as a program: its output is bit-identical for any
// number of threads and equal to the tables linked into the library, and a
// run that cannot complete leaves no table behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <r717/fluid_r717.hpp>

namespace {

using RefrigerantProperties::R717;
namespace fs = std::filesystem;

const std::string kGenerator = std::string(R717_BINARY_DIR) + "/tools/r717_tablegen";

int run_generator(const fs::path& dir, int threads) {
    const std::string cmd = "\"" + kGenerator + "\" \"" + dir.string() + "\" --threads " +
                            std::to_string(threads) + " > /dev/null 2>&1";
    return std::system(cmd.c_str());
}

std::vector<char> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Table {
    const char* file;
    const void* data;
    std::size_t bytes;
};

const Table kTables[] = {
    {"gen.bin", R717::GEN, sizeof R717::GEN},
    {"sat.bin", R717::SAT, sizeof R717::SAT},
    {"con.bin", R717::CON, sizeof R717::CON},
    {"err.bin", R717::ERR, sizeof R717::ERR},
};

class TablesGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("r717_tablegen_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(TablesGenerator, OutputIsTheLinkedTablesForAnyThreadCount) {
    for (int threads : {1, 3}) {
        const fs::path dir = root_ / std::to_string(threads);
        fs::create_directories(dir);
        ASSERT_EQ(run_generator(dir, threads), 0) << threads << " threads";
        for (const Table& t : kTables) {
            const std::vector<char> bytes = read_file(dir / t.file);
            ASSERT_EQ(bytes.size(), t.bytes) << t.file;
            EXPECT_EQ(std::memcmp(bytes.data(), t.data, t.bytes), 0)
                << t.file << " from " << threads << " threads differs from the linked table";
        }
    }
}

TEST_F(TablesGenerator, FailedRunWritesNoTable) {
    const fs::path missing = root_ / "no" / "such" / "dir";
    EXPECT_NE(run_generator(missing, 1), 0);
    EXPECT_FALSE(fs::exists(missing));
    // A directory it cannot write into: the run fails and leaves no
    // temporary or partial file.
    const fs::path blocked = root_ / "blocked";
    fs::create_directories(blocked / "gen.bin.tmp");  // a directory where a file must go
    EXPECT_NE(run_generator(blocked, 1), 0);
    for (const Table& t : kTables) EXPECT_FALSE(fs::exists(blocked / t.file)) << t.file;
}

}  // namespace
