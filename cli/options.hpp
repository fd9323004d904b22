// The settings of one run of the tool, read by every command: output form,
// unit system, interpolation, table set, and the ranges of a table. A new
// setting of the evaluation belongs here and in evaluate.cpp, which alone
// calls the library.
#pragma once

#include <r717/batch.hpp>
#include <r717/table_set.hpp>

#include <optional>
#include <string>

#include "quantities.hpp"

namespace r717_cli {

enum class Format { text, json, csv };

struct Options {
    Format format = Format::text;
    UnitSystem units = UnitSystem::si;
    bool bicubic = false;
    RefrigerantProperties::TableSet model = RefrigerantProperties::TableSet::TillnerRoth1993;
    std::optional<std::string> T, p, x;  // table ranges, a:b:step

    RefrigerantProperties::batch::Interpolation interpolation() const {
        return bicubic ? RefrigerantProperties::batch::Interpolation::bicubic
                       : RefrigerantProperties::batch::Interpolation::bilinear;
    }
    const char* interpolationName() const { return bicubic ? "bicubic" : "bilinear"; }
    const char* unitsName() const { return units == UnitSystem::si ? "SI" : "engineering"; }
    const char* modelName() const { return RefrigerantProperties::tableSetName(model); }
};

// Exit statuses.
inline constexpr int kOk = 0;
inline constexpr int kUsageError = 2;
inline constexpr int kNoAnswer = 3;  // a state, or a row of a table, without an answer

// Prints "r717: <message>; see r717 --help" on stderr and returns the
// usage-error status.
int usageError(const std::string& message);

}  // namespace r717_cli
