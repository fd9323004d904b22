// The library can be unloaded and loaded again, as MATLAB's unloadlibrary, a
// Python reload or an add-in host do: after dlclose nothing of it stays
// mapped, and a new load starts from the initial state. This test does not
// link the library, so its own dlopen is the only reference.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

constexpr const char* kLibrary = R717_BINARY_DIR "/libr717.so";

using Lifecycle = void (*)();
using ValuePx = double (*)(const double*, const double*);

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
void loadCallAndUnload(double& temperature) {
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto* bilinear = static_cast<bool*>(dlsym(library, "Use_bilinear"));
    auto** instance = static_cast<void**>(dlsym(library, "pgRefrigerant"));
    auto initial = function<Lifecycle>(library, "InitialDll");
    auto release = function<Lifecycle>(library, "ReleaseDll");
    auto T_px = function<ValuePx>(library, "T_px");
    ASSERT_TRUE(bilinear && instance && initial && release && T_px);

    EXPECT_TRUE(*bilinear);
    EXPECT_EQ(*instance, nullptr);
    initial();
    const double p = 5e5, x = 1.5;
    temperature = T_px(&p, &x);
    release();
    *bilinear = false;

    EXPECT_EQ(dlclose(library), 0) << dlerror();
}

TEST(CapiUnload, DlcloseUnmapsTheLibraryAndAReloadStartsAfresh) {
    ASSERT_FALSE(mappedInProcess(kLibrary)) << "the test must not link the library";
    double first = 0.0, second = 0.0;
    loadCallAndUnload(first);
    EXPECT_EQ(dlopen(kLibrary, RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded";
    EXPECT_FALSE(mappedInProcess(kLibrary)) << "still mapped";

    loadCallAndUnload(second);
    EXPECT_FALSE(mappedInProcess(kLibrary)) << "still mapped";
    EXPECT_GT(first, 200.0);
    EXPECT_EQ(first, second);
}

}  // namespace
