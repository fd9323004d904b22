// The library can be unloaded and loaded again, as MATLAB's unloadlibrary, a
// Python reload or an add-in host do: after dlclose nothing of it stays
// mapped, and a new load starts from the initial state. This test does not
// link the library, so its own dlopen is the only reference. Each load also
// makes the first call of a pair that builds its seed index on the heap:
// under the leak checker a block that outlived the unload would show.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <r717/r717.h>

namespace {

constexpr const char* kLibrary = R717_BINARY_DIR "/libr717.so";

using Lifecycle = void (*)();
using ValuePx = double (*)(const double*, const double*);
using GenValues = int (*)(int, size_t, const double*, const double*, r717_gen_record*, int*, int);

struct Answers {
    double temperature = 0.0;  // T_px
    double pressure = 0.0;     // of a (T, v) state
};

bool mappedInProcess(const std::string& path) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(path) != std::string::npos) return true;
    return false;
}

template <class F>
F function(void* library, const char* name) {
    return reinterpret_cast<F>(dlsym(library, name));
}

// One load: the initial state is the default one, a call through the global
// instance computes, and the switch is left changed for the next load to
// undo.
void loadCallAndUnload(Answers& answers) {
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto* bilinear = static_cast<bool*>(dlsym(library, "Use_bilinear"));
    auto** instance = static_cast<void**>(dlsym(library, "pgRefrigerant"));
    auto initial = function<Lifecycle>(library, "InitialDll");
    auto release = function<Lifecycle>(library, "ReleaseDll");
    auto T_px = function<ValuePx>(library, "T_px");
    auto genValues = function<GenValues>(library, "r717_gen_values");
    ASSERT_TRUE(bilinear && instance && initial && release && T_px && genValues);

    EXPECT_TRUE(*bilinear);
    EXPECT_EQ(*instance, nullptr);
    initial();
    const double p = 5e5, x = 1.5;
    answers.temperature = T_px(&p, &x);
    const double T = 350.0, v = 0.1;  // superheated vapour
    r717_gen_record state{};
    int code = -1;
    genValues(R717_PAIR_TV, 1, &T, &v, &state, &code, R717_BILINEAR);
    EXPECT_EQ(code, 0);
    answers.pressure = state.p;
    release();
    *bilinear = false;

    EXPECT_EQ(dlclose(library), 0) << dlerror();
}

TEST(CapiUnload, DlcloseUnmapsTheLibraryAndAReloadStartsAfresh) {
    ASSERT_FALSE(mappedInProcess(kLibrary)) << "the test must not link the library";
    Answers first, second;
    loadCallAndUnload(first);
    EXPECT_EQ(dlopen(kLibrary, RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded";
    EXPECT_FALSE(mappedInProcess(kLibrary)) << "still mapped";

    loadCallAndUnload(second);
    EXPECT_FALSE(mappedInProcess(kLibrary)) << "still mapped";
    EXPECT_GT(first.temperature, 200.0);
    EXPECT_EQ(first.temperature, second.temperature);
    EXPECT_GT(first.pressure, 1e5);
    EXPECT_EQ(first.pressure, second.pressure);
}

}  // namespace
