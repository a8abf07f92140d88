/*
 * Turns the profile's text into marks per helmet and theme, answers questions about them and
 * writes them back. The constructor splits the text into helmets, ParseHelmet handles one of them
 * and GetUserValues its themes. Errors thrown on the way down are caught per helmet, so one bad
 * piece doesn't cost the player the others. Afterwards the getters read through MarksOf and the
 * setters write through Mark, which also raises the dirty flag.
 */
#include "progression/helmets/HelmetUserData.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "progression/tables/TableText.h"

using namespace engine;
using HelmType = Helmets::HelmType;
using ThemeIdentifier = HelmetThemes::ThemeIdentifier;

namespace {

// Throws instead of assuming false, which makes the constructor drop the helmet rather than store
// a guessed mark.
bool ParseMark(std::string_view text) {
    if (const std::optional<bool> mark = ParseBool(text)) return *mark;
    throw Error("\"{}\" is neither True nor False", text);
}

}  // namespace

std::string HelmetUserData::UserData::ToString() const {
    return fmt::format("{}:{}:{}", BoolText(ownsTheme), BoolText(isThemeActive), BoolText(themeHasBeenSeen));
}

HelmetUserData::HelmetUserData(std::string_view helmUserData) {
    if (helmUserData.empty()) return;
    for (const std::string& piece : Split(helmUserData, ';')) {
        // The try sits inside the loop so that the pieces after a bad one are still read.
        try {
            ParseHelmet(piece);
        } catch (const Error& error) {
            Log::Error("HelmetCustomizationData parse failed for item ERROR = {}", error.what());
        }
    }
}

void HelmetUserData::ParseHelmet(std::string_view piece) {
    const std::size_t equals = piece.find('=');
    if (equals == std::string_view::npos) throw Error("\"{}\" has no theme list", piece);
    const std::string_view name = piece.substr(0, equals);
    const std::optional<HelmType> helmType = ParseEnum<HelmType>(name, Case::Ignored);
    if (!helmType) throw Error("\"{}\" is no helmet", name);
    // The first piece for a helmet stays and a later one is dropped. Names are matched without
    // regard to case, so two spellings that differ in case count as the same helmet.
    if (userData.Contains(*helmType)) throw Error("{} is stored twice", name);
    // Storing is the last step. If a theme in the list throws, nothing of this helmet has been
    // stored yet.
    userData.Set(*helmType, GetUserValues(piece.substr(equals + 1)));
}

// Faults are treated in three ways. Too many themes give an empty set, a wrong number of marks
// skips that theme, and an unreadable mark or a repeated theme throws and loses the helmet.
HelmetUserData::ThemeMarks HelmetUserData::GetUserValues(std::string_view themeList) {
    // A helmet with no themes is valid and is written as its name and a bare equals sign.
    if (themeList.empty()) return {};
    const std::vector<std::string> entries = Split(themeList, ',');
    if (entries.size() > HelmetThemes::kSlots) {
        Log::Error("Incorrect number of themes for a specific helm.");
        return {};
    }
    ThemeMarks themes;
    for (const std::string& entry : entries) {
        const std::vector<std::string> halves = Split(entry, '#');
        if (halves.size() < 2) throw Error("\"{}\" has no marks", entry);
        const std::vector<std::string> marks = Split(halves[1], ':');
        if (marks.size() != 3) {
            Log::Error("Incorrect number of values for a specific theme.");
            continue;
        }
        // The order is owned, active, seen, and must match UserData::ToString. "True:False:True"
        // is a theme that is owned, not active and already seen.
        const UserData data{ParseMark(marks[0]), ParseMark(marks[1]), ParseMark(marks[2])};
        const auto themeId = table::MemberNamed<ThemeIdentifier>(halves[0]);
        if (themes.Contains(themeId)) throw Error("{} is stored twice", halves[0]);
        themes.Set(themeId, data);
    }
    return themes;
}

// Uses the same separators as the parser: semicolons between helmets, commas between themes, "#"
// before the marks. Changing one here without the other side makes stored profiles unreadable.
std::string HelmetUserData::UserDataToString() const {
    const auto themeText = [](const ThemeMarks::Entry& theme) {
        return fmt::format("{}#{}", NameOf(theme.first), theme.second.ToString());
    };
    return Join(userData, ";", [&themeText](const auto& helmet) {
        return fmt::format("{}={}", NameOf(helmet.first), Join(helmet.second, ",", themeText));
    });
}

// Returns a copy and adds no entry. An unknown helmet, an unknown theme or `none` gives three
// false marks, so the getters need no checks of their own.
HelmetUserData::UserData HelmetUserData::MarksOf(HelmType helmType, ThemeIdentifier themeId) const {
    const ThemeMarks* themes = userData.Find(helmType);
    const UserData* marks = themes && themeId != ThemeIdentifier::none ? themes->Find(themeId) : nullptr;
    return marks ? *marks : UserData{};
}

bool HelmetUserData::IsThemeOwned(HelmType helmType, ThemeIdentifier themeId) const {
    return MarksOf(helmType, themeId).ownsTheme;
}

bool HelmetUserData::IsThemeActive(HelmType helmType, ThemeIdentifier themeId) const {
    return MarksOf(helmType, themeId).isThemeActive;
}

bool HelmetUserData::HasThemeBeenSeen(HelmType helmType, ThemeIdentifier themeId) const {
    return MarksOf(helmType, themeId).themeHasBeenSeen;
}

// Finds the theme's marks, adding the helmet and the theme where they are absent. `initial` counts
// for a new theme alone; existing marks keep their values. The callers use the returned reference
// at once, before the maps can change again.
HelmetUserData::UserData& HelmetUserData::Mark(HelmType helmType, ThemeIdentifier themeId, UserData initial) {
    dirty = true;
    ThemeMarks& themes = userData.Contains(helmType) ? userData.At(helmType) : userData.Set(helmType, {});
    return themes.Contains(themeId) ? themes.At(themeId) : themes.Set(themeId, initial);
}

void HelmetUserData::SetThemeOwned(HelmType helmType, ThemeIdentifier themeId) {
    if (themeId == ThemeIdentifier::none) return Log::Error("Trying to acquire an invalid theme.");
    // A theme that had no marks yet also becomes seen when it is acquired. One that already has
    // marks keeps its seen mark as it was.
    Mark(helmType, themeId, {.themeHasBeenSeen = true}).ownsTheme = true;
}

void HelmetUserData::SetThemeSeen(HelmType helmType, ThemeIdentifier themeId, bool active) {
    if (themeId == ThemeIdentifier::none) return Log::Error("Trying to set an invalid theme as seen.");
    // Works for themes that are not owned, since a player can look at one before getting it.
    Mark(helmType, themeId, {}).themeHasBeenSeen = active;
}

void HelmetUserData::SetThemeActive(HelmType helmType, ThemeIdentifier themeId, bool active) {
    if (themeId == ThemeIdentifier::none) return Log::Error("Trying to activate an invalid theme.");
    dirty = true;
    if (!IsThemeOwned(helmType, themeId)) {
        return Log::Error("Theme id {} for helm {} is not owned or data is not available. Activation aborted.",
                          NameOf(themeId), NameOf(helmType));
    }
    // An owned theme already has marks, so the empty initial value is not used here. The helmet's
    // other theme keeps its own active mark.
    Mark(helmType, themeId, {}).isThemeActive = active;
}
