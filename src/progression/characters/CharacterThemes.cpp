/*
 * Reads and writes the outfit table and looks outfits up by character and index. One field
 * description serves both directions, so a field added there is loaded and saved alike. LoadFile
 * replaces the lists, so pointers from an earlier lookup must not be kept across it.
 */
#include "progression/characters/CharacterThemes.h"

#include "engine/core/Text.h"
#include "foundation/text/LanguageKey.h"
#include "progression/tables/Fields.h"

using namespace engine;
using table::Fields;

namespace {

constexpr std::string_view kPath = "Text/CharacterThemes";

// Gives a handler that puts the fallback in place of a name the enum lacks. It holds a reference
// to the field, so it must not outlive the theme being described.
template <class E>
Fields::UnknownName FallBack(E& field, E fallback) {
    return [&field, fallback](std::string_view) { field = fallback; };
}

void Describe(Fields& fields, CharacterTheme& theme) {
    const auto readColor = CharacterTheme::StringToColor32;
    const auto writeColor = CharacterTheme::Color32ToString;
    fields.Field("price", theme.price)
        .Field("unlockType", theme.unlockType, FallBack(theme.unlockType, Characters::UnlockType::coins))
        .Coded("buttonBgColor", theme.buttonBgColor, readColor, writeColor)
        .Coded("buttonIconColor", theme.buttonIconColor, readColor, writeColor)
        .Field("isNewInThisUpdate", theme.isNewInThisUpdate)
        .Field("unlockDescription", theme.unlockDescription,
               FallBack(theme.unlockDescription, LanguageKey::MINA_THEME_UNLOCK_DESCRIPTION))
        .Field("title", theme.title, FallBack(theme.title, LanguageKey::MINA_THEME1_THEME_TITLE))
        .Field("description", theme.description)
        .Field("uiPriority", theme.uiPriority);
}

// Numbers out of range become 0 and are not clamped: 255 stays, while 300, -1 and text that is no
// number give 0.
int ChannelOrZero(std::string_view text) {
    const int channel = ParseInt(text).value_or(0);
    return channel >= 0 && channel <= UINT8_MAX ? channel : 0;
}

std::string ListText(const std::vector<CharacterTheme>& themes) {
    return table::ListText(themes, CharacterTheme::ToJson);
}

}  // namespace

CharacterTheme CharacterTheme::Parse(std::string_view text) {
    return Fields::Read<CharacterTheme>(table::ParseObject(text), Describe);
}

std::string CharacterTheme::ToJson(const CharacterTheme& theme) { return Fields::Write(theme, Describe); }

Color CharacterTheme::StringToColor32(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ',');
    // Parts after the fourth are ignored, and fewer than four give the clear colour, so "10,20,30"
    // is not read as opaque.
    if (parts.size() < 4) return kClear;
    return Color::FromBytes(ChannelOrZero(parts[0]), ChannelOrZero(parts[1]), ChannelOrZero(parts[2]),
                            ChannelOrZero(parts[3]));
}

std::string CharacterTheme::Color32ToString(Color color) {
    return Join(color.ToBytes(), ",", [](int channel) { return std::to_string(channel); });
}

bool CharacterThemes::LoadFile() {
    const std::optional<table::Object> entries = table::LoadObject(kPath);
    if (!entries) return false;
    // Cleared only once the table is read, so a missing one leaves the earlier outfits in place.
    characterCustomThemes->Clear();
    for (const auto& [name, value] : *entries) {
        const auto character = ParseEnum<Characters::CharacterType>(name);
        if (!character) return false;
        // Text that is not a list gives the character an empty list, so it does not stop the load.
        const table::List themes = table::TryParseList(value.Text()).value_or(table::List());
        characterCustomThemes->Set(*character, table::ParseEach(themes, CharacterTheme::Parse));
    }
    return true;
}

bool CharacterThemes::SaveFile() { return table::Save(kPath, table::ObjectText(*characterCustomThemes, ListText)); }

const std::vector<CharacterTheme>* CharacterThemes::TryGetCustomThemesForChar(Characters::CharacterType charType) {
    return characterCustomThemes->Find(charType);
}

const CharacterTheme* CharacterThemes::GetThemeForCharacter(Characters::CharacterType charType, int index) {
    const std::vector<CharacterTheme>* themes = TryGetCustomThemesForChar(charType);
    // Of three outfits, index 3 is element 2, while 0 and 4 give null.
    return themes && index >= 1 && index <= std::ssize(*themes) ? &(*themes)[index - 1] : nullptr;
}
