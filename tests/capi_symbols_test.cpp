// The dynamic symbols of the built libr717.so, read from its ELF symbol
// table: exactly the public names of tests/data/exported_symbols.txt, and none
// of them GNU unique (such a symbol keeps dlclose from unloading the library).
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kLibrary = R717_BINARY_DIR "/libr717.so";
constexpr const char* kPublicList = R717_TEST_DATA_DIR "/exported_symbols.txt";

struct DynamicSymbol {
    std::string name;
    unsigned char binding;
};

std::vector<char> fileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A value of type T at offset `at` of the image, or false when it runs past
// the end.
template <class T>
bool readAt(const std::vector<char>& image, std::size_t at, T& out) {
    if (at > image.size() || image.size() - at < sizeof(T)) return false;
    std::memcpy(&out, image.data() + at, sizeof(T));
    return true;
}

// The symbols a 64-bit ELF object defines in .dynsym, with their binding;
// empty with `error` set when the image is not one.
std::vector<DynamicSymbol> definedDynamicSymbols(const std::vector<char>& image,
                                                 std::string& error) {
    Elf64_Ehdr header;
    if (!readAt(image, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64) {
        error = "not a 64-bit ELF object";
        return {};
    }
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    for (std::size_t i = 0; i < sections.size(); ++i)
        if (!readAt(image, header.e_shoff + i * header.e_shentsize, sections[i])) {
            error = "section headers out of the file";
            return {};
        }
    auto dynsym = std::find_if(sections.begin(), sections.end(),
                               [](const Elf64_Shdr& s) { return s.sh_type == SHT_DYNSYM; });
    if (dynsym == sections.end() || dynsym->sh_link >= sections.size()) {
        error = "no dynamic symbol table";
        return {};
    }
    const Elf64_Shdr& strings = sections[dynsym->sh_link];
    std::vector<DynamicSymbol> out;
    for (std::size_t i = 1; i < dynsym->sh_size / sizeof(Elf64_Sym); ++i) {
        Elf64_Sym sym;
        if (!readAt(image, dynsym->sh_offset + i * sizeof(Elf64_Sym), sym) ||
            sym.st_name >= strings.sh_size) {
            error = "symbol out of the file";
            return {};
        }
        if (sym.st_shndx == SHN_UNDEF) continue;
        const char* name = image.data() + strings.sh_offset + sym.st_name;
        out.push_back({std::string(name, strnlen(name, strings.sh_size - sym.st_name)),
                       static_cast<unsigned char>(ELF64_ST_BIND(sym.st_info))});
    }
    return out;
}

// The public list: one name a line; "? name" for a name the library may or
// may not emit (the vtable of an interface, emitted only where the library's
// own code needs it), "#" for a comment.
struct PublicList {
    std::set<std::string> required, optional;
};

PublicList publicList() {
    std::ifstream in(kPublicList);
    PublicList list;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("? ", 0) == 0)
            list.optional.insert(line.substr(2));
        else
            list.required.insert(line);
    }
    return list;
}

// AddressSanitizer adds an ODR indicator "__odr_asan.<name>" next to every
// exported variable; it belongs to the API when <name> does.
constexpr std::string_view kSanitizerIndicator = "__odr_asan.";

bool isPublic(const std::string& name, const PublicList& list) {
    if (list.required.count(name) || list.optional.count(name)) return true;
    if (name.rfind(kSanitizerIndicator, 0) == 0)
        return list.required.count(name.substr(kSanitizerIndicator.size())) > 0;
    return false;
}

std::string joined(const std::vector<std::string>& names) {
    std::ostringstream out;
    for (const std::string& n : names) out << "\n  " << n;
    return out.str();
}

TEST(CapiSymbols, LibraryExportsExactlyThePublicNames) {
    const std::vector<char> image = fileBytes(kLibrary);
    ASSERT_FALSE(image.empty()) << kLibrary;
    std::string error;
    const std::vector<DynamicSymbol> symbols = definedDynamicSymbols(image, error);
    ASSERT_TRUE(error.empty()) << error;

    std::set<std::string> exported;
    for (const DynamicSymbol& s : symbols) exported.insert(s.name);
    const PublicList list = publicList();
    ASSERT_FALSE(list.required.empty()) << kPublicList;

    std::vector<std::string> extra, missing;
    for (const std::string& name : exported)
        if (!isPublic(name, list)) extra.push_back(name);
    std::set_difference(list.required.begin(), list.required.end(), exported.begin(),
                        exported.end(), std::back_inserter(missing));
    EXPECT_TRUE(extra.empty())
        << "exported but not public (mark the declaration R717_API only if it belongs to "
           "the API, then add it to exported_symbols.txt):"
        << joined(extra);
    EXPECT_TRUE(missing.empty())
        << "public but not exported (a declaration lost R717_API, or a definition does not "
           "see its public declaration):"
        << joined(missing);
}

TEST(CapiSymbols, NoSymbolIsGnuUnique) {
    std::string error;
    const std::vector<DynamicSymbol> symbols = definedDynamicSymbols(fileBytes(kLibrary), error);
    ASSERT_TRUE(error.empty()) << error;
    std::vector<std::string> unique;
    for (const DynamicSymbol& s : symbols)
        if (s.binding == STB_GNU_UNIQUE) unique.push_back(s.name);
    EXPECT_TRUE(unique.empty()) << "GNU unique symbols:" << joined(unique);
}

// The reader itself: a truncated or foreign image is refused, not misread.
TEST(CapiSymbols, ReaderRefusesImagesThatAreNotElf) {
    const std::vector<char> image = fileBytes(kLibrary);
    ASSERT_GT(image.size(), sizeof(Elf64_Ehdr));
    const std::vector<std::vector<char>> broken = {
        {},
        std::vector<char>(image.begin(), image.begin() + sizeof(Elf64_Ehdr) / 2),
        std::vector<char>(image.begin(), image.begin() + sizeof(Elf64_Ehdr)),
        std::vector<char>(sizeof(Elf64_Ehdr) * 4, 'x'),
    };
    for (std::size_t i = 0; i < broken.size(); ++i) {
        std::string error;
        EXPECT_TRUE(definedDynamicSymbols(broken[i], error).empty()) << i;
        EXPECT_FALSE(error.empty()) << i;
    }
}

}  // namespace
