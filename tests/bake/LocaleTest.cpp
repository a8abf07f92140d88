/*
 * Pins the size and order of LanguageKey and checks that Locale refuses bad entries with their
 * place.
 */
#include "bake/locale/Locale.h"

#include <gmock/gmock.h>

#include "foundation/text/LanguageKey.h"

using namespace engine;

TEST(Locale, TheEnumerationKeepsItsShape) {
    const std::vector<LanguageKey>& keys = MembersOf<LanguageKey>();
    EXPECT_EQ(keys.size(), 1081);
    EXPECT_EQ(std::ranges::count_if(keys, [](LanguageKey key) { return NameOf(key).starts_with("TASK_"); }), 333);
    // Fixed positions reveal a key that was moved or swapped even when the totals above still
    // match.
    EXPECT_EQ(NameOf(keys[0]), "NULL");
    EXPECT_EQ(keys[1], LanguageKey::POPUP_RATING_BIG_LABEL);
    EXPECT_EQ(keys[15], LanguageKey::INGAME_UI_HIGHSCORE);
    EXPECT_EQ(keys[41], LanguageKey::SETTINGS_POPUP_REMINDER_ON);
}

TEST(Locale, RefusesWhatTheGameCouldNotRead) {
    for (const char* text : {"TAKEN: again", "lower: x", "NULL_: x", "A: \"[ff0000]red\"", "A: \"{0\""}) {
        // The first file is valid and claims TAKEN, so the repeated key has to be blamed on the
        // second file.
        const bake::Yaml files[] = {bake::Yaml::Parse("TAKEN: x", "first"), bake::Yaml::Parse(text, "second")};
        EXPECT_THAT([&files] { bake::Locale{files}; }, testing::ThrowsMessage<Error>(testing::StartsWith("second:1:")))
            << text;
    }
}
