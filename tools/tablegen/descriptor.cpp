#include "tablegen/descriptor.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tablegen {

Descriptor describe(const ModelSet& set, double hl_pseudo, double hv_pseudo, double pseudo_Ts) {
    Descriptor d;
    d.id = set.id;
    d.type_name = set.type_name;
    d.models = set.models;
    d.Refprop_Version = set.refprop_version;
    d.FluidFile_Version = set.fluid_file_version;
    const ModelFunctions& m = *set.functions;
    d.M = m.M;
    d.TC = m.Tc;
    // The fourth pressure sub-range starts at the same multiple of the
    // critical pressure in every set, to the pascal.
    if (m.pc != Fluid::PC) {
        d.PC = m.pc;
        d.PC_NEAR = std::round(m.pc * (Fluid::PC_NEAR / Fluid::PC));
        d.logPC_NEAR = std::log(d.PC_NEAR);
    }
    d.HLPSEUDO = hl_pseudo;
    d.HVPSEUDO = hv_pseudo;
    d.TSPSEUDO = pseudo_Ts;
    return d;
}

ErrBounds err_bounds(const Tables& t) {
    const auto at = [&](int row, int k) {
        return static_cast<double>(t.err[static_cast<std::size_t>(row) * errIndex::count + k]);
    };
    ErrBounds b{at(0, errIndex::xmin), at(0, errIndex::xmax), at(kSatRows - 1, errIndex::xmin),
                at(kSatRows - 1, errIndex::xmax), -1, -1, -1};
    const auto first_row = [&](int k, double bound) {
        for (int r = 0; r < kSatRows; ++r)
            if (at(r, k) == static_cast<double>(static_cast<float>(bound))) return r;
        return -1;
    };
    b.row_xmax_normal = first_row(errIndex::xmax, Fluid::XUGEN);
    b.row_xmax_extended = first_row(errIndex::xmax, Fluid::XUGEN_EXTEND);
    b.row_xmin_lowest = first_row(errIndex::xmin, Fluid::XLGEN);
    return b;
}

namespace {

// Every double as the shortest text that reads back as the same double.
std::string number(double v) {
    char text[40];
    for (int digits = 15; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, v);
        if (std::strtod(text, nullptr) == v) break;
    }
    std::string s = text;
    if (s.find_first_of(".en") == std::string::npos) s += ".0";
    return s;
}

std::string member(const char* type, const std::string& name, const std::string& value) {
    return "    static constexpr " + std::string(type) + " " + name + " = " + value + ";\n";
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

std::string descriptor_header(const Descriptor& d) {
    std::string h;
    h += "// Table set " + d.id + ": " + d.models + ".\n";
    h += "// Written by r717_tablegen --set " + d.id + " with the tables beside it: do not edit.\n";
    h += "#pragma once\n\nnamespace RefrigerantProperties::table_sets {\n\n";
    h += "struct " + d.type_name + "Descriptor {\n";
    h += member("const char*", "id", quoted(d.id));
    h += member("const char*", "models", quoted(d.models));
    h += "\n    // Identification\n";
#define R717_WRITE_STRING(name) h += member("const char*", #name, quoted(d.name));
    R717_TRAITS_STRINGS(R717_WRITE_STRING)
#undef R717_WRITE_STRING
    h += "\n    // Constants\n";
#define R717_WRITE_INT(name) h += member("int", #name, std::to_string(d.name));
    R717_TRAITS_INTS(R717_WRITE_INT)
#undef R717_WRITE_INT
    h += "    static constexpr const char* REF_COMPOSITION[NC] = {" + quoted(d.composition) + "};\n";
#define R717_WRITE_DOUBLE(name) h += member("double", #name, number(d.name));
    R717_TRAITS_DOUBLES(R717_WRITE_DOUBLE)
#undef R717_WRITE_DOUBLE
    h += "\n    // What the tables hold: the Ts of the rows from PSEUDO up, and the\n";
    h += "    // valid x range of the ERR rows (first and last row, and the first rows\n";
    h += "    // where xmax reaches XUGEN and XUGEN_EXTEND and xmin reaches XLGEN).\n";
    h += member("double", "TSPSEUDO", number(d.TSPSEUDO));
    h += member("double", "ERR_XMIN_FIRST", number(d.err.xmin_first));
    h += member("double", "ERR_XMAX_FIRST", number(d.err.xmax_first));
    h += member("double", "ERR_XMIN_LAST", number(d.err.xmin_last));
    h += member("double", "ERR_XMAX_LAST", number(d.err.xmax_last));
    h += member("int", "ERR_ROW_XMAX_NORMAL", std::to_string(d.err.row_xmax_normal));
    h += member("int", "ERR_ROW_XMAX_EXTENDED", std::to_string(d.err.row_xmax_extended));
    h += member("int", "ERR_ROW_XMIN_LOWEST", std::to_string(d.err.row_xmin_lowest));
    h += "};\n\n}  // namespace RefrigerantProperties::table_sets\n";
    return h;
}

}  // namespace tablegen
