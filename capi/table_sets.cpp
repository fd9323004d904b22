// The C functions of the table sets: objects on a set's tables, the sets'
// names, and the reason of the latest refused call.
#include <r717/r717.h>

#include <r717/r717.hpp>

#include "capi/refusal.hpp"
#include "properties/table_set_objects.hpp"

namespace r717_capi {
namespace {

constexpr const char* kNoRefusal = "";
// Allocation-free and thread-safe: each thread keeps a pointer to a static
// string.
thread_local const char* latest = kNoRefusal;

}  // namespace

void refuse(const char* why) { latest = why; }

}  // namespace r717_capi

namespace rp = RefrigerantProperties;

extern "C" {

r717_refrigerant* r717_create(int table_set) {
    if (const char* why = rp::tableSetRefusal(table_set)) {
        r717_capi::refuse(why);
        return nullptr;
    }
    r717_refrigerant* r = rp::newRefrigerant(static_cast<rp::TableSet>(table_set));
    if (r == nullptr) r717_capi::refuse("out of memory");
    return r;
}

void r717_destroy(r717_refrigerant* r) { deleteRefrigerant(r); }

int r717_table_set_named(const char* name) {
    rp::TableSet set{};
    if (rp::tableSetNamed(name, &set)) return static_cast<int>(set);
    r717_capi::refuse("unknown table set name (tr1993, gao2023)");
    return -1;
}

const char* r717_table_set_name(int table_set) {
    return rp::tableSetName(static_cast<rp::TableSet>(table_set));
}

int r717_table_set_of(r717_refrigerant* r) {
    rp::TableSet set{};
    if (rp::tableSetOf(r, &set)) return static_cast<int>(set);
    r717_capi::refuse("not a refrigerant object of this library");
    return -1;
}

const char* r717_last_error(void) { return r717_capi::latest; }

}  // extern "C"
