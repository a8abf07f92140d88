/*
 * Checks that preferences outlive a restart and that an unusable file falls back to defaults.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Files.h"
#include "support/EngineTest.h"

using namespace engine;

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, SurviveAKill) {
    Preferences::SetInt("zero", 0);
    Preferences::SetString("text", "a \"b\"\n");
    // Nothing asks for a save first, so each Set must already have stored its value.
    Restart();
    EXPECT_EQ(Preferences::GetInt("zero", 7), 0);
    EXPECT_EQ(Preferences::GetString("text"), "a \"b\"\n");
    EXPECT_FALSE(Preferences::HasKey("other"));
}

TEST_F(PreferencesTest, DamageGivesTheDefaultsAndIsWrittenOver) {
    // The last two are valid JSON, but one number overflows an int and the other value is text.
    for (const char* damaged : {"", "{\"n\": 1", "[1]", "\xff\xfe", "{\"n\": 99999999999}", "{\"n\": \"1\"}"}) {
        WriteFile(data.path() + "/preferences.json", damaged);
        Restart();
        EXPECT_EQ(Preferences::GetInt("n", 7), 7) << damaged;
        Preferences::SetInt("n", 2);
        Restart();
        EXPECT_EQ(Preferences::GetInt("n", 7), 2) << damaged;
    }
}
