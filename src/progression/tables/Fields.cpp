/*
 * Supplies the strict number parser for decimal fields and two ready-made handlers for unknown
 * enumeration names.
 */
#include "progression/tables/Fields.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

using namespace engine;

namespace table {

double Fields::ParseNumber(std::string_view text) {
    if (const std::optional<double> number = ParseDouble(text)) return *number;
    throw Error("\"{}\" is not a number", text);
}

Fields::UnknownName Fields::Complain(std::string_view complaint) {
    // The handler keeps only a view, so the text behind `complaint` must outlive it.
    return [complaint](std::string_view name) { Log::Error("{}{}", name, complaint); };
}

Fields::UnknownName Fields::NoteParseError(std::string_view recordText) {
    return [recordText](std::string_view) { Log::Info("{}Parse Error.", recordText); };
}

}  // namespace table
