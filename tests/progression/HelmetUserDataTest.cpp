/*
 * Checks the text form in which owned, worn and seen helmet themes are stored, by writing marks
 * out and by reading damaged text back in.
 */
#include "progression/helmets/HelmetUserData.h"

#include <fmt/core.h>

#include "support/EngineTest.h"

namespace {

using HelmetUserDataTest = EngineTest;
using enum HelmetThemes::ThemeIdentifier;

TEST_F(HelmetUserDataTest, OnlyAnOwnedThemeCanBeWorn) {
    HelmetUserData marks;
    marks.SetThemeOwned(Helmets::HelmType::rome, none);
    EXPECT_FALSE(marks.IsDirty());

    marks.SetThemeOwned(Helmets::HelmType::rome, romeTheme02);
    marks.SetThemeSeen(Helmets::HelmType::rome, romeTheme01, true);
    marks.SetThemeActive(Helmets::HelmType::rome, romeTheme02, true);
    marks.SetThemeActive(Helmets::HelmType::rome, romeTheme01, true);
    marks.SetThemeActive(Helmets::HelmType::miami, miamiTheme1, true);
    // The last flag is seen: romeTheme02 has it without a SetThemeSeen call. The three errors come
    // from the none theme and the two unowned themes, and miami leaves no entry.
    EXPECT_EQ(marks.UserDataToString(), "rome=romeTheme02#True:True:True,romeTheme01#False:False:True");
    EXPECT_TRUE(marks.IsDirty());
    EXPECT_EQ(errors.size(), 3);
}

TEST_F(HelmetUserDataTest, ADamagedPieceCostsOnlyItsOwnHelmet) {
    const std::string sound = "miami=miamiTheme1#True:False:True";
    // Helmet names and flags are read in any case, theme names are not: ROME passes, while
    // rometheme01 drops the whole entry. A missing third flag leaves an empty "rome=" instead.
    const std::pair<std::string, std::string> cases[] = {
        {"ROME=romeTheme01# true :FALSE:true", ";rome=romeTheme01#True:False:True"},
        {"rome=a,b,c", ";rome="},
        {"rome=romeTheme01#True:True", ";rome="},
        {"rome=rometheme01#True:True:True", ""},
        {"rome=romeTheme01#True:True:yes", ""},
        {"rome=romeTheme01", ""},
        {"rome", ""},
        {"miami=", ""}};
    for (const auto& [piece, kept] : cases) {
        EXPECT_EQ(HelmetUserData(fmt::format("{};{}", sound, piece)).UserDataToString(), sound + kept) << piece;
    }
    EXPECT_EQ(errors.size(), std::size(cases) - 1);
}

}  // namespace
