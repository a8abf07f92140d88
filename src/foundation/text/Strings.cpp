/*
 * Holds the selected language's texts in a table indexed by key. Load fills it from a text
 * resource through StringUtility's entry scanner, then checks that it is complete. Get loads
 * English by itself if no language was selected before. The language and the table are shared by
 * all callers, so a change of language affects every later Get.
 */
#include "foundation/text/Strings.h"

#include "engine/core/ClassWide.h"
#include "engine/core/Error.h"
#include "engine/platform/Folders.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/StringUtility.h"
#include "foundation/utility/LogAbout.h"

using namespace engine;

namespace {

constexpr std::string_view kLocaleFilesFolder = "Text";
constexpr std::string_view kLocaleFilesMandatoryEnding = "_locale";
const std::string kNoText;

ClassWide<std::optional<std::string>> selectedLanguage;
/// By key. An empty text is a text; an absent one is not.
ClassWide<std::vector<std::optional<std::string>>> values;

LanguageKey KeyNamed(std::string_view name) {
    const std::optional<LanguageKey> key = ParseEnum<LanguageKey>(name, Case::Ignored);
    if (!key) throw Error("\"{}\" is not a LanguageKey", name);
    return *key;
}

std::optional<std::string>& ValueOf(LanguageKey key) { return values->at(static_cast<std::size_t>(key)); }

void CheckEveryKeyHasText() {
    // NULL_ must stay without a text, because Get answers an absent text with the empty string.
    if (ValueOf(LanguageKey::NULL_)) throw Error("Strings.Load: String set for {}", NameOf(LanguageKey::NULL_));
    for (const LanguageKey key : MembersOf<LanguageKey>()) {
        if (key != LanguageKey::NULL_ && !ValueOf(key)) throw Error("Strings.Load: String not set for {}", NameOf(key));
    }
}

}  // namespace

const std::string& Strings::Get(LanguageKey key) {
    if (!*selectedLanguage) {
        LogWarning(fmt::format("Strings not loaded. Loading default language. Tried to get string: {}", NameOf(key)));
        // Load records the language before it reads anything, so later calls don't come through
        // here again, even if this load throws.
        Load("english");
    }
    // The result refers into the table, which Load refills. A caller that keeps a text across a
    // change of language needs its own copy.
    const std::optional<std::string>& text = ValueOf(key);
    return text ? *text : kNoText;
}

const std::string& Strings::Get(std::string_view keyString) {
    return keyString.empty() ? kNoText : Get(KeyNamed(keyString));
}

bool Strings::Exists(std::string_view keyString) {
    // An empty name counts as existing, to match Get, which accepts it.
    return keyString.empty() || ParseEnum<LanguageKey>(keyString, Case::Ignored);
}

const std::optional<std::string>& Strings::Language() { return *selectedLanguage; }

void Strings::SetLanguage(const std::string& language) {
    // No language yet compares unequal to any name, so the first call loads.
    if (*selectedLanguage != language) Load(language);
}

void Strings::LogWarning(std::string_view msg, Ref<Node> context) { LogAbout(Log::Level::Warning, msg, context); }

void Strings::Load(const std::string& language) {
    *selectedLanguage = language;
    // Clears the previous language's texts. Otherwise a leftover would hide a key that the new
    // resource lacks.
    values->assign(MembersOf<LanguageKey>().size(), std::nullopt);

    const std::string name = fmt::format("{}/{}{}", kLocaleFilesFolder, language, kLocaleFilesMandatoryEnding);
    const std::optional<std::string> resource = Assets::Text(name);
    if (!resource) throw Error("Strings.Load: The text resource \"{}\" is missing", name);

    for (std::size_t next = 0; const auto entry = StringUtility::GetNextKeyValuePair(*resource, next);) {
        ValueOf(KeyNamed(entry->key)) = entry->value;
        // After the last entry this is the text's length, where the scanner finds nothing more and
        // the loop ends.
        next = entry->next;
    }
    CheckEveryKeyHasText();
}
