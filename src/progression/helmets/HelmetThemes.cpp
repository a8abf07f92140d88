/*
 * Reads, writes, checks and searches the shared table of helmet themes. Load must run before the
 * lookups, which otherwise find nothing. One field description serves both Parse and ToJson, so
 * the stored form has a single definition. VerifyData is a separate pass over the loaded table
 * that logs problems and changes nothing. The lookups go by a theme's stored slot or power, not by
 * its place in the list.
 */
#include "progression/helmets/HelmetThemes.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/StringUtility.h"
#include "foundation/text/Strings.h"
#include "progression/tables/Fields.h"

using namespace engine;
using table::Fields;
using HelmetTheme = HelmetThemes::HelmetTheme;

namespace {

constexpr std::string_view kPath = "Text/HelmetThemes";

// Runs in both directions, which is why each color comes with a reader and a writer. A field added
// here is read and saved alike.
void Describe(Fields& fields, HelmetTheme& theme) {
    const auto readColor = StringUtility::StringToColor32;
    const auto writeColor = StringUtility::Color32ToString;
    fields.Field("price", theme.price)
        .Field("unlockType", theme.unlockType, Fields::Complain(" is not a elemet of Helmets.UnlockType"))
        .Coded("buttonBgColor", theme.buttonBgColor, readColor, writeColor)
        .Coded("buttonIconColor", theme.buttonIconColor, readColor, writeColor)
        .Field("powerName", theme.powerName, Fields::Complain(" is not a elemet of LanguageKey"))
        .Field("uiOrder", theme.uiOrder, Fields::Complain(" is not a elemet of UIOrder"))
        .Field("power", theme.power, Fields::Complain(" is not a elemet of Helmet.HelmAbility"))
        .Field("identifier", theme.identifier, Fields::Complain(" is not a elemet of ThemeIdentifier"))
        .Field("iconName", theme.iconName);
}

std::string ListText(const std::vector<HelmetTheme>& themes) { return table::ListText(themes, HelmetTheme::ToJson); }

}  // namespace

HelmetTheme HelmetTheme::Parse(std::string_view text) {
    return Fields::Read<HelmetTheme>(table::ParseObject(text), Describe);
}

std::string HelmetTheme::ToJson(const HelmetTheme& theme) { return Fields::Write(theme, Describe); }

bool HelmetThemes::Load() {
    // Clearing comes first, so a missing or empty table leaves no themes from an earlier load.
    helmetThemes->Clear();
    const std::optional<table::Object> entries = table::LoadObject(kPath);
    if (!entries || entries->empty()) return false;
    for (const auto& [name, value] : *entries) {
        const auto helmType = ParseEnum<Helmets::HelmType>(name);
        if (!helmType) {
            Log::Error("{} is not a elemet of Helmets.HelmType!", name);
            return false;
        }
        // Set runs after the helmet's whole list is parsed, so a malformed theme that throws
        // leaves no partial list for that helmet.
        helmetThemes->Set(*helmType, table::ParseEach(table::ParseList(value.Text()), HelmetTheme::Parse));
    }
    return true;
}

bool HelmetThemes::Save() { return table::Save(kPath, table::ObjectText(*helmetThemes, ListText)); }

void HelmetThemes::VerifyData() {
    for (const auto& [helmType, themes] : *helmetThemes) ValidateUIOrder(helmType, themes);
}

// Each theme takes its slot out of the free ones, and erasing nothing means the slot was gone.
// With First, Second, First the third theme is logged. Two slots exist, so a third theme is logged
// whatever its slot.
void HelmetThemes::ValidateUIOrder(Helmets::HelmType helmType, const std::vector<HelmetTheme>& themes) {
    std::vector<UIOrder> freeSlots = MembersOf<UIOrder>();
    for (const HelmetTheme& theme : themes) {
        if (std::erase(freeSlots, theme.uiOrder) > 0) continue;
        Log::Error(
            "UIOrder is repeated in themes for helm: {}. Please make sure no UIOrder enum member is repeated within "
            "the same theme set for a specific helm.",
            NameOf(helmType));
    }
}

bool HelmetThemes::DoesHelmHaveThemes(Helmets::HelmType helmType) { return helmetThemes->Contains(helmType); }

HelmetThemes::ThemeIdentifier HelmetThemes::GetThemeIdentifier(Helmets::HelmType helmType, int tIndex) {
    // A negative index is logged but still looked up.
    if (tIndex < 0) Log::Warning("Theme index is smaller than 0");
    const std::vector<HelmetTheme>* themes = helmetThemes->Find(helmType);
    if (!themes) return ThemeIdentifier::none;
    // Index 0 means First and 1 means Second. If two themes share a slot, the earlier one in the
    // list wins.
    const auto theme = std::ranges::find(*themes, static_cast<UIOrder>(tIndex), &HelmetTheme::uiOrder);
    return theme == themes->end() ? ThemeIdentifier::none : theme->identifier;
}

std::string HelmetThemes::GetHelmPowerName(Helmets::HelmType helm, HelmAbility power) {
    const std::vector<HelmetTheme>* themes = helmetThemes->Find(helm);
    if (!themes) {
        Log::Error("No helm themes exist for helm type: {}. Returning empty string.", NameOf(helm));
        return {};
    }
    // Takes the first theme with this power, so two themes of one helmet that share a power give
    // the first one's name.
    const auto theme = std::ranges::find(*themes, power, &HelmetTheme::power);
    if (theme == themes->end()) {
        Log::Error("No helm theme of type {} not found. Returning empty string.", NameOf(helm));
        return {};
    }
    return Strings::Get(theme->powerName);
}
