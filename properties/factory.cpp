// The object factory, exported with C linkage, and the objects of each table
// set.
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include <r717/r717.hpp>

#include "properties/refrigerant.hpp"
#include "properties/shared_instance.hpp"
#include "properties/table_set_objects.hpp"

using RefrigerantProperties::R717;
using RefrigerantProperties::Refrigerant;
using RefrigerantProperties::RefrigerantInterface;

namespace RefrigerantProperties {
namespace {

// Built at compile time: it holds nothing but its dispatch pointer.
constinit Refrigerant<R717> shared;

// The short names, in the order of TableSet.
constexpr const char* kSetNames[] = {"tr1993", "gao2023"};
constexpr int kSetCount = static_cast<int>(std::size(kSetNames));

template <class Fluid>
bool isSet(const RefrigerantInterface* r) {
    return dynamic_cast<const Refrigerant<Fluid>*>(r) != nullptr;
}

template <class Fluid>
bool deleteIfSet(RefrigerantInterface* r) {
    auto* own = dynamic_cast<Refrigerant<Fluid>*>(r);
    delete own;
    return own != nullptr;
}

}  // namespace

RefrigerantInterface* sharedInstance() { return &shared; }

const char* tableSetName(TableSet set) {
    const int i = static_cast<int>(set);
    return i >= 0 && i < kSetCount ? kSetNames[i] : nullptr;
}

bool tableSetNamed(const char* name, TableSet* set) {
    if (name == nullptr) return false;
    for (int i = 0; i < kSetCount; ++i)
        if (std::string_view(name) == kSetNames[i]) {
            if (set != nullptr) *set = static_cast<TableSet>(i);
            return true;
        }
    return false;
}

bool tableSetAvailable(TableSet set) {
    switch (set) {
        case TableSet::TillnerRoth1993: return true;
        case TableSet::Gao2023: return R717_WITH_GAO2023 != 0;
    }
    return false;
}

RefrigerantInterface* newRefrigerant(TableSet set) {
    switch (set) {
        case TableSet::TillnerRoth1993: return new (std::nothrow) Refrigerant<R717>();
#if R717_WITH_GAO2023
        case TableSet::Gao2023: return new (std::nothrow) Refrigerant<R717Gao2023>();
#else
        case TableSet::Gao2023: break;
#endif
    }
    return nullptr;
}

const char* tableSetRefusal(int set) {
    if (set < 0 || set >= kSetCount) return "unknown table set (tr1993 = 0, gao2023 = 1)";
    if (!tableSetAvailable(static_cast<TableSet>(set)))
        return "table set gao2023 is not built into this library (R717_GAO2023=OFF)";
    return nullptr;
}

RefrigerantInterface* createRefrigerant(TableSet set) {
    if (const char* refusal = tableSetRefusal(static_cast<int>(set)))
        throw std::invalid_argument(refusal);  // a static text: no std::string is built
    return newRefrigerant(set);
}

bool tableSetOf(const RefrigerantInterface* r, TableSet* set) {
    if (r == nullptr) return false;
    TableSet found = TableSet::TillnerRoth1993;
    bool known = false;
    int i = 0;
#define R717_FIND_SET(Fluid)                                                   \
    if (!known && isSet<Fluid>(r)) {                                           \
        found = static_cast<TableSet>(i);                                      \
        known = true;                                                          \
    }                                                                          \
    ++i;
    R717_FOR_EACH_TABLE_SET(R717_FIND_SET)
#undef R717_FIND_SET
    if (known && set != nullptr) *set = found;
    return known;
}

}  // namespace RefrigerantProperties

extern "C" {

// Null when the allocation fails: no exception may leave a C function.
RefrigerantInterface* createRefrigerant() { return new (std::nothrow) Refrigerant<R717>(); }

// The interface has no virtual destructor: free the object as what it is,
// an object of one of the table sets. The shared instance is not on the heap
// and stays.
void destroyRefrigerant(RefrigerantInterface* p) {
    if (p == RefrigerantProperties::sharedInstance()) return;
#define R717_DELETE_IF_SET(Fluid) || RefrigerantProperties::deleteIfSet<Fluid>(p)
    [[maybe_unused]] const bool deleted = false R717_FOR_EACH_TABLE_SET(R717_DELETE_IF_SET);
#undef R717_DELETE_IF_SET
}

void deleteRefrigerant(RefrigerantInterface* p) {
    if (p != nullptr) destroyRefrigerant(p);
}

}  // extern "C"
