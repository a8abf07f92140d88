/*
 * Loads and saves two tables: the helmets with their texts, models and prices, and the order in
 * which they are listed. Load reads the catalogue first and goes on to the order if that
 * succeeded. Both loaders translate names through HelmetNamed and stop at the first unknown or
 * repeated one. The results live in the class-wide helmData and helmOrder.
 */
#include "progression/helmets/Helmets.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/text/LanguageKey.h"
#include "progression/tables/Fields.h"

using namespace engine;
using table::Fields;

namespace {

constexpr std::string_view kPath = "Text/Helm";
constexpr std::string_view kOrderPath = "Text/HelmOrder";

void Describe(Fields& fields, Helmets::Helm& helm) {
    const Fields::UnknownName unknownText = Fields::Complain(" is not one of StringID!");
    fields.Field("name", helm.name, unknownText)
        .Field("helmModelName", helm.helmModelName)
        .Field("price", helm.price)
        .Field("unlockType", helm.unlockType, Fields::Complain(" is not one of UnlockType!"))
        .Field("description", helm.description, unknownText);
}

std::optional<Helmets::HelmType> HelmetNamed(std::string_view name) {
    const auto type = ParseEnum<Helmets::HelmType>(name);
    if (!type) Log::Error("{} is not a membor of HelmType!", name);
    return type;
}

// Returns false so that a loader can log and give up in one statement.
bool RefuseRepeat(std::string_view name) {
    Log::Error("{} has exist!", name);
    return false;
}

}  // namespace

Helmets::Helm Helmets::Helm::Parse(std::string_view text) {
    return Fields::Read<Helm>(table::ParseObject(text), Describe);
}

std::string Helmets::Helm::ToJson(const Helm& helm) { return Fields::Write(helm, Describe); }

// When the catalogue fails, LoadOrder is not called and helmOrder keeps its earlier content.
bool Helmets::Load() { return LoadCatalogue() && LoadOrder(); }

bool Helmets::LoadCatalogue() {
    helmData->Clear();
    const std::optional<table::Members> entries = table::LoadMembers(kPath);
    if (!entries || entries->empty()) return false;
    for (const auto& [name, value] : *entries) {
        // The row is parsed before its name is checked, so a malformed row throws even if its name
        // is unknown too.
        const Helm helm = Helm::Parse(value.Text());
        const std::optional<HelmType> type = HelmetNamed(name);
        if (!type) return false;
        if (helmData->Contains(*type)) return RefuseRepeat(name);
        helmData->Set(*type, helm);
    }
    return true;
}

bool Helmets::LoadOrder() {
    helmOrder->clear();
    const std::optional<table::List> names = table::LoadList(kOrderPath);
    if (!names || names->empty()) return false;
    for (const table::Value& name : *names) {
        const std::optional<HelmType> type = HelmetNamed(name.Text());
        if (!type) return false;
        // Names are checked against the enum and against each other, not against helmData.
        if (std::ranges::count(*helmOrder, *type) > 0) return RefuseRepeat(name.Text());
        helmOrder->push_back(*type);
    }
    return true;
}

bool Helmets::Save() {
    // An empty catalogue is refused before anything is written. If saving the catalogue fails, the
    // order is not written either.
    return !helmData->empty() && table::Save(kPath, table::ObjectText(*helmData, Helm::ToJson)) &&
           table::Save(kOrderPath, table::ListText(*helmOrder, NameOf<HelmType>));
}
