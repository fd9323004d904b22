// The plain C functions at (p, x) that do more than forward their inputs
// (the forwarders are generated into capi/forwarding.cpp): the glide, which
// never reads x, the component count and the identification strings.
#include <algorithm>
#include <cstring>

#include "capi/forward.hpp"

using RefrigerantProperties::MAX_COMPONENTS;
using RefrigerantProperties::R717;
using RefrigerantProperties::RefrigerantInterface;
using RefrigerantProperties::VERSION_FIELD_LENGTH;
using RefrigerantProperties::versionControl;
using r717_capi::forward;

namespace {

// Each component name has its own slot of this many bytes in the buffer of
// getRefComposition.
constexpr int kComponentSlot = 100;
// Fields of a version record handed out by getVersion.
constexpr int kVersionFieldsOut = 7;

// getRefComposition hands the instance a local list of MAX_COMPONENTS pointers to fill. A fluid
// with more components would not fit, so the build stops here instead.
static_assert(R717::NC <= MAX_COMPONENTS, "component list too long for the local list");

// Copies a string of at most `limit` - 1 characters with its terminator; a
// missing string or a null buffer writes nothing.
void copyString(char* to, const char* from, int limit) {
    // On this early return the target keeps whatever it held before; it is not set to an empty
    // string. A caller who needs a defined result has to clear the buffer first.
    if (from == nullptr || to == nullptr) return;
    // strnlen stops after limit - 1 characters, so a source without a terminator in that range is
    // not read any further. With limit 100, a string of 120 characters gives n = 99 and is cut
    // there. The limit must be at least 1, because limit - 1 is converted to an unsigned size.
    const std::size_t n = strnlen(from, static_cast<std::size_t>(limit - 1));
    // Source and target must not overlap, as memcpy requires.
    std::memcpy(to, from, n);
    // n is at most limit - 1, so the terminator falls inside a buffer of limit bytes: with limit
    // 100 the last possible index is 99. Bytes after it are left alone.
    to[n] = '\0';
}

using StringOperation = const char* (RefrigerantInterface::*)() const;

// The operation is a pointer to a const member function without parameters, so one helper serves
// the four identification strings. The text buffer needs room for VERSION_FIELD_LENGTH bytes,
// including the terminator.
void copyIdentification(StringOperation op, char* text) {
    // The lambda captures op and text by reference, so it has to run before this function returns.
    r717_capi::onInstance<pgRefrigerant>([&](RefrigerantInterface& r) {
        // The string is copied while the instance is at hand, so the C caller gets its own
        // characters and not a pointer into the library.
        copyString(text, (r.*op)(), VERSION_FIELD_LENGTH);
    });
}

}  // namespace

extern "C" {

// The glide depends on the pressure only; x is never read.
double dTglide_p(const double* p, const double*) {
    // The second parameter stays in the signature so that the function can be called like the
    // others at (p, x). It has no name and is not handed on, so a null pointer is fine there.
    return forward<pgRefrigerant>(&RefrigerantInterface::dTglide_p, p);
}

// Callers need this count before getRefComposition, to size the names buffer at 100 bytes for each
// component.
int getRefComNum() {
    return forward<pgRefrigerant>(&RefrigerantInterface::getRefComNum);
}

// Each of these four buffers needs VERSION_FIELD_LENGTH bytes; a longer string is cut to fit. A
// null buffer is skipped by copyString.
void getName(char* name) { copyIdentification(&RefrigerantInterface::getName, name); }
void getVersionInfo(char* text) { copyIdentification(&RefrigerantInterface::getVersionInfo, text); }
void getUnitInfo(char* text) { copyIdentification(&RefrigerantInterface::getUnitInfo, text); }
void getFldFileInfo(char* text) { copyIdentification(&RefrigerantInterface::getFldFileInfo, text); }

// The seven buffers are independent of each other: a null one is passed over and the rest are
// still filled. Each needs VERSION_FIELD_LENGTH bytes. Range, file version and precision are in
// the record too but are not handed out here.
void getVersion(char* a, char* b, char* c, char* d, char* e, char* f, char* g) {
    r717_capi::onInstance<pgRefrigerant>([&](RefrigerantInterface& r) {
        versionControl record{};  // every field empty; the reserved ones stay so
        r.getVersion(&record);
        // The order of this list is the contract with the caller, since fields[i] goes to out[i]:
        // index 0 fills a and index 6 fills g. Reordering one list without the other would mix up
        // the texts.
        const char* fields[kVersionFieldsOut] = {
            record.Refprop_Version, record.FluidFile_Version,    record.Reserved_1,
            record.Reserved_2,      record.CompilerTool_Version, record.Compiler_Configuration,
            record.Unit_Version};
        char* out[kVersionFieldsOut] = {a, b, c, d, e, f, g};
        // The copies are made inside the lambda because record is local to it.
        for (int i = 0; i < kVersionFieldsOut; ++i)
            copyString(out[i], fields[i], VERSION_FIELD_LENGTH);
    });
}

// names is one flat block, not an array of pointers. Component i starts at byte 100 * i, so three
// components sit at offsets 0, 100 and 200 and need 300 bytes. Each name is cut to 99 characters
// plus the terminator.
void getRefComposition(char* names) {
    if (names == nullptr) return;
    r717_capi::onInstance<pgRefrigerant>([&](RefrigerantInterface& r) {
        // Entries start as null, so a component the instance does not fill in makes copyString
        // leave its slot untouched.
        const char* list[MAX_COMPONENTS] = {};
        r.getRefComposition(list);
        // The count is asked before each copy; the local list bounds it.
        for (int i = 0; i < std::min(r.getRefComNum(), MAX_COMPONENTS); ++i)
            copyString(names + kComponentSlot * i, list[i], kComponentSlot);
    });
}

}  // extern "C"
