/*
 * Checks small helpers of the foundation at their edges: owner-counted flags, tweens, bit masks,
 * version and colour texts, digests, device levels and the loading of localized strings. The tests
 * are independent of one another. Those on tweens and strings need the engine that the fixture
 * starts, for its clock, its log and its assets.
 */
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/platform/Folders.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/Time.h"
#include "foundation/motion/myTween.h"
#include "foundation/options/DeviceInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/StringUtility.h"
#include "foundation/text/Strings.h"
#include "foundation/utility/CheckEncoding.h"
#include "foundation/utility/IntMask.h"
#include "foundation/utility/SceneHelpers.h"
#include "foundation/utility/Utils.h"
#include "foundation/utility/Variable.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, AFlagCountsEachOwnerOnce) {
    VariableBool flag;
    std::vector<bool> changes;
    // Storing value && flag.Value() also checks the order: true is recorded only if the flag has
    // already changed when it tells its subscribers.
    flag.OnChange.Subscribe(this, [&](bool value) { changes.push_back(value && flag.Value()); });
    int a = 0;
    int b = 0;
    // Adding a twice counts once, so a single Remove leaves b as the only owner. Of the two
    // removals of b, just the first is a change, which makes two changes in all.
    for (int* owner : {&a, &a, &b}) flag.Add(owner);
    flag.Remove(&a);
    EXPECT_TRUE(flag.Value());
    for (int* owner : {&b, &b}) flag.Remove(owner);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(UtilitiesTest, TweensHitBothEndsExactlyAndOnlyRealTimeOnesOutrunAPause) {
    // Time passes before the tweens start, so one that took the clock's reading for its own
    // elapsed time would be caught.
    Step(1234);
    const Ref<FlagObject> owner = Scene::Create("Owner").Add<FlagObject>();
    std::vector<double> game;
    std::vector<double> real;
    owner->StartRoutine(myTween::To(0.1, 0.3, 0.7, [&game](double value) { game.push_back(value); }));
    owner->StartRoutine(myTween::RealtimeTo(0.1, 0, 1, [&real](double value) { real.push_back(value); }));
    Time::setScale(0);
    Step(10);
    // With the scale at 0 the game tween stays at its start, while the real-time one runs to its
    // end. Both ends are compared without tolerance.
    EXPECT_THAT(game, testing::Each(0.3));
    EXPECT_EQ(real.back(), 1);
    Time::setScale(1);
    Step(10);
    EXPECT_TRUE(std::ranges::is_sorted(game));
    EXPECT_EQ(game.back(), 0.7);
}

TEST_F(UtilitiesTest, SmallHelpersHoldAtTheirEdges) {
    IntMask mask;
    mask.SetItem(33, true);
    mask.SetItem(-1, true);
    // The bit index wraps at 32: item 33 sets bit 1, worth 2, and item -1 sets bit 31, which is
    // INT_MIN.
    EXPECT_EQ(mask, INT_MIN + 2);
    EXPECT_EQ(Utility::NumberOfDigits(0), 1);
    // The sign is not counted. INT_MIN is the hard case because its absolute value does not fit an
    // int.
    EXPECT_EQ(Utility::NumberOfDigits(INT_MIN), 10);
    // Parts compare as numbers, so 10 is above 9, and a part that is absent counts as 0.
    EXPECT_EQ(Utility::CompareVersions("1.10", "1.9.5"), 1);
    EXPECT_EQ(Utility::CompareVersions("1.2", "1.2.0"), 0);
    // A word all in capitals stays, a hyphen starts a new word and an apostrophe does not.
    EXPECT_EQ(Utils::toTitleCase("the guard's oLD-style UFO"), "The Guard's Old-Style UFO");
    EXPECT_EQ(StringUtility::Color32ToString(StringUtility::StringToColor32("255,30,20,10")), "255,30,20,10");
    EXPECT_EQ(StringUtility::StringToColor32("255,0,0,255"), Color::FromBytes(255, 0, 0));
    EXPECT_THROW(StringUtility::StringToColor32("256,0,0,0"), Error);
}

TEST_F(UtilitiesTest, ATextIsDigestedInTheEncodingAskedFor) {
    using enum CheckEncoding::Encoding;
    const std::string_view text = "a\u00e9\U0001F600";
    EXPECT_EQ(CheckEncoding::ComputeSHA1(text, ASCII), CheckEncoding::ComputeSHA1("a??"));
    // The length 8 is given because the zero bytes would end a plain literal. U+1F600 takes two
    // units, D83D and DE00, low byte first. In ASCII above it is a single '?'.
    EXPECT_EQ(CheckEncoding::ComputeSHA1(text, UTF16), CheckEncoding::ComputeSHA1({"a\0\xe9\0\x3d\xd8\0\xde", 8}));
}

TEST_F(UtilitiesTest, OnlyWeakDevicesAreLow) {
    for (const auto& [processors, type, low] : {std::tuple{4, "x86_64", false},
                                                {2, "x86_64", true},
                                                {2, "v7 rev 7 (l)", false},
                                                {2, "v7 rev 5 (l)", true},
                                                {2, "v7 rev 7", true},
                                                {1, "v7 rev 7 (l)", true}}) {
        // The graphics memory is the same in all cases, so the outcome hangs on the processors
        // alone. With two of them the exact type decides, down to the "(l)" at its end.
        const DeviceInfo device({.processorType = type, .processorCount = processors, .graphicsMemoryMegabytes = 256});
        EXPECT_EQ(device.performanceLevel == DeviceInfo::PerformanceLevel::Low, low) << processors << ' ' << type;
    }
}

TEST_F(UtilitiesTest, StringsLoadEnglishOnDemand) {
    // Either call may run first, but one line is logged and it reads the same, as the key is
    // reported in capitals both ways.
    EXPECT_EQ(Strings::Get("front_ui_tasks"), Strings::Get(LanguageKey::FRONT_UI_TASKS));
    EXPECT_THAT(logged,
                ElementsAre("Strings not loaded. Loading default language. Tried to get string: FRONT_UI_TASKS"));
    EXPECT_EQ(Strings::Get(LanguageKey::NULL_), "");
    EXPECT_FALSE(Strings::Exists("NO_SUCH_KEY"));
}

TEST_F(UtilitiesTest, ALocaleHasToCoverEveryKeyAndNoOther) {
    // Copied before the first restart, which points the assets at the test's own folder.
    const std::string english = *Assets::Text("Text/english_locale");
    // The file must exist before the restart, and the language is chosen last because that is what
    // loads and checks it.
    const auto select = [this](const std::string& text) {
        WriteFile(data.path() + "/Text/other_locale.txt", text);
        Restart(data.path());
        Strings::SetLanguage("other");
    };
    // Text before the first key is ignored. A later entry replaces an earlier one, its key may
    // have spaces and small letters, and escaped brackets do not start a key. A key without text
    // counts as set, to an empty string.
    select("ignored " + english + "[ front_ui_tasks ] a \\[b\\]\nc [GAMEOVER_UI_PLAY]");
    EXPECT_EQ(Strings::Get(LanguageKey::FRONT_UI_TASKS), "a \\[b\\]\nc");
    EXPECT_EQ(Strings::Get(LanguageKey::GAMEOVER_UI_PLAY), "");

    const std::pair<std::string, std::string> refused[] = {
        {english + "[NULL]", "Strings.Load: String set for NULL"},
        {english + "[WHAT] x", "\"WHAT\" is not a LanguageKey"},
        {ReplaceAll(english, "[FRONT_UI_TASKS]", ""), "Strings.Load: String not set for FRONT_UI_TASKS"}};
    for (const auto& refusal : refused) {
        EXPECT_THAT([&] { select(refusal.first); }, testing::ThrowsMessage<Error>(testing::StrEq(refusal.second)));
    }
}
