/*
 * Turns a player's profile into the bytes of a save and back. Most values travel as text in a
 * table from key to string, and a single list of fields drives both directions, so what is written
 * under a key is read from the same key. The consumable amounts and the tiers follow the table as
 * two separate dictionaries, in a fixed order. Reading works in steps that build on each other:
 * values for missing keys, then the stored fields, then those that depend on other fields, and
 * last the fit to the character and helmet tables.
 */
#include "foundation/profile/ProfileFormat.h"

#include "foundation/profile/ProfileKey.h"
#include "foundation/profile/ProfileText.h"
#include "foundation/storage/FileUtil.h"

using namespace engine;
using namespace profile_text;
using Tervo::Common::FileUtil;

namespace {

using Key = ProfileKey;
using KeyTable = OrderedMap<Key, std::string>;

// Written first in every save, ahead of the table.
constexpr int kVersion = 1;

/// Every stored value with its key, in the order of writing. A value's type decides its text form.
void ForEachField(ProfileData& data, auto visit) {
    // The visitor gets the field itself, so Read can parse straight into the profile and Write can
    // turn the same field into text. A new field needs a line here to be saved through the table,
    // with a key of its own, since a repeated key would overwrite the earlier text.
    visit(Key::AmountOfCoins, data.amountOfCoins);
    visit(Key::HighestScore, data.highestScore);
    visit(Key::DailyWord, data.dailyWord);
    visit(Key::DailyWordUnlockMask, data.dailyWordUnlockedMask);
    visit(Key::DailyWordExpireTime, data.dailyWordExpireTime);
    visit(Key::DailyWordPayedOut, data.dailyWordPayedOut);
    visit(Key::DailyLandingPayedOut, data.dailyLandingPayedOut);
    visit(Key::CurrentCharacter, data.currentCharacter);
    // Keys and fields use different words for the same thing: Mission keys hold tasks, Hoverboard
    // keys hold helmets and MysteryBox keys hold chests. Match them by these lines, not by name.
    visit(Key::CurrentMissionSet, data.currentTaskSet);
    visit(Key::AmountOfMysteryBoxesOpened, data.amountOfChestesOpened);
    visit(Key::AmountOfSuperMysteryBoxesOpened, data.amountOfSuperChestesOpened);
    visit(Key::HasFirstMBKey, data.hasReceivedFirstMBKey);
    visit(Key::HasFirstSMBKey, data.hasReceivedFirstSMBKey);
    visit(Key::TutorialCompleted, data.tutorialCompleted);
    visit(Key::PendingTopRunList, data.topRunData.pendingTopRun);
    visit(Key::TopRunWeekString, data.topRunData.weekstring);
    visit(Key::DoubleCoins, data.hasDoubleCoins);
    visit(Key::PendingTopRunBronzeMedal, data.topRunData.hasBronzeMedal);
    visit(Key::PendingTopRunGoldMedal, data.topRunData.hasGoldMedal);
    visit(Key::PendingTopRunSliverMedal, data.topRunData.hasSliverMedal);
    visit(Key::NumberOfRunsSinceLastGuideline, data.numberOfRunsSinceLastGuideline);
    visit(Key::HasShownHoverboardPopup, data.hasShownHelmetPopup);
    visit(Key::WeeklyHighestScore, data.weeklyHighestScore);
    visit(Key::HasShownHoverboardCustomizationPopup, data.hasShownHelmetCustmoizationPopup);
    visit(Key::HasShownTurboHeadstartIntroductionPopup, data.hasShownTurboHeadstartIntroductionPopup);
    visit(Key::ShouldShowHoverboardPopup, data.shouldShowHelmetPopup);
    visit(Key::ShouldShowDuelsBreadcrumb, data.shouldShowDuelsBreadcrumb);
    visit(Key::HasShownMission1Popup, data.hasShownTask1Popup);
    visit(Key::ShouldShowMission1Popup, data.shouldShowTask1Popup);
    visit(Key::ShouldShownPlayerMenuPopup, data.shouldShowPlayerMenuPopup);
    visit(Key::HasShownPlayerMenuPopup, data.hasShownPlayerMenuPopup);
    visit(Key::HasShownMission2Popup, data.hasShownTask2Popup);
    visit(Key::ShouldShowMission2Popup, data.shouldShowTask2Popup);
    visit(Key::HasShownKeysPopup, data.hasShownKeysPopup);
    visit(Key::Country, data.topRunData.country);
    visit(Key::CurrentMissionSetProgress, data.currentTaskProgress);
    // The text is listed here and not the counts. Write refreshes it from the counts beforehand,
    // and ReadOddFields parses it into them afterwards.
    visit(Key::CollectedCharacterTokens, data.storedCharacterTokens);
    visit(Key::AchievementProgress, data.achievementProgress);
    visit(Key::DailyWordInRow, data.dailyWordInRow);
    visit(Key::DailyLandingInRow, data.dailyLandingInRow);
    visit(Key::DailyWordLastPayoutDayOfYear, data.dailyWordLastPayoutDayOfYear);
    visit(Key::DailyLandingLastPayoutDayOfYear, data.dailyLandingLastPayoutDayOfYear);
    visit(Key::MissionCompletedSum, data.taskCompletedSum);
    visit(Key::HasHoverboardsBeenSeen, data.hasHelmetBeenSeen);
    visit(Key::UnlockedHoverboardTypes, data.helmetUnlockStatus);
    visit(Key::CurrentHoverboard, data.currentHelmet);
    visit(Key::PreviousHoverboard, data.previousHelmet);
    visit(Key::BreadCrumbsShownOnFrontPage, data.numberOfBreadCrumbsShownOnFrontPage);
    visit(Key::UnreportedGames, data.unreportedGames);
    // The wrapper selects another text form than the other dates get. It is a temporary, which is
    // why the visitor in Read takes its field as auto&&.
    visit(Key::UnreportedGamesTimestamp, AsTicks{data.unreportedGamesTimestamp});
    visit(Key::HistoryOfInapp, data.inappHistory);
    visit(Key::HasCharacterBeenSeen, data.hasCharacterBeenSeen);
    visit(Key::NeverAskForRating, data.neverAskForRating);
    visit(Key::LastVersionRated, data.lastVersionRated);
    visit(Key::AmountOfKeys, data.amountOfKeys);
    visit(Key::LastPlayDate, data.lastPlayDate);
    visit(Key::CharacterThemesUnlocked, data.characterThemesUnlocked);
    visit(Key::CharacterLastSelectedThemes, data.lastSelectedThemes);
    visit(Key::CharacterThemesSeen, data.characterThemesSeen);
    visit(Key::PendingRewards, data.pendingRewards);
    visit(Key::RemoteNotificationsEnabled, data.remoteNotificationsEnabled);
    visit(Key::IsFreshInstall, data.isFreshInstall);
    visit(Key::LastEventID, data.lastEventID);
    visit(Key::LastEventItemID, data.lastEventItemID);
    visit(Key::LastTimeAnEventHasBeenTried, data.lastTimeAnEventHasBeenTried);
    visit(Key::LastTimeAnEventWasStarted, data.lastTimeAnEventWasStarted);
    visit(Key::LastTimeEventPopupHasBeenForcedShown, data.lastTimeEventPopupHasBeenForcedShown);
    visit(Key::DailyInterstitialExpireTime, data.dailyInterstitialsTimeLeft);
    visit(Key::LastTimeInterstitialWasSeen, data.lastTimeInterstitialWasSeen);
    visit(Key::LastTimeInterstitialProviderHasChanged, data.lastTimeInterstitialProviderHasChanged);
    visit(Key::HourlyInterstitialExpireTime, data.hourlyInterstitialsTimeLeft);
    visit(Key::NumberOfInterstitialsPerDay, data.numberOfInterstitialsPerDay);
    visit(Key::NumberOfInterstitialsPerHour, data.numberOfInterstitialsPerHour);
    visit(Key::InterstitialProviderListVersion, data.interstitialProviderListVersion);
    // Read once more in ReadOddFields, because its value when missing depends on the tutorial.
    visit(Key::IsSaveMePopupEnabled, data.isSaveMePopupEnabled);
    visit(Key::NumberOfRuns, data.numberOfRuns);
    visit(Key::LastCharacterSentToServer, data.lastCharacterSentToServer);
    visit(Key::LastCharacterThemeSentToServer, data.lastCharacterThemeSentToServer);
    visit(Key::LastTimeAVideoForKeysWasSeen, data.lastTimeAVideoForKeysWasSeen);
    visit(Key::LastTimeAppWasUpdatedOrInstalled, data.lastTimeAppWasUpdatedOrInstalled);
    visit(Key::FirstInstallDate, data.firstInstallDate);
    visit(Key::Stats, data.stats);
    visit(Key::HoverboardCustomizationData, data.helmetUserData);
    visit(Key::CollectCoinsDummyData, data.collectCoinsDummyData);
    visit(Key::PlayerName, data.topRunData.playerName);
    visit(Key::AmountOfMiniMysteryBoxesOpened, data.amountOfMiniChestesOpened);
}

/// What a save that lacks a value means by it, where that is not what a new player gets.
void AssumeMissingValues(ProfileData& data) {
    // A new player starts with true here, but a save without the key means false.
    data.shouldShowDuelsBreadcrumb = false;
    data.topRunData.country = "CN";
    data.topRunData.weekstring.clear();
    data.topRunData.playerName.clear();
    // A new player's free helmets must not reach a save that lists none. ReadCounts sets only the
    // types it finds, so without this line the 3 from ProfileData would remain.
    data.upgradeAmounts.Set(PropType::helmet, 0);
}

/// Reads the values that depend on another, or are only checked.
void ReadOddFields(const KeyTable& table, ProfileData& data) {
    // Replaces what the field list left here, so it needs tutorialCompleted to be read already. A
    // save without the key takes the tutorial's value, and a stored value then overrides it.
    data.isSaveMePopupEnabled = data.tutorialCompleted;
    if (const std::string* text = table.Find(Key::IsSaveMePopupEnabled)) Parse(*text, data.isSaveMePopupEnabled);

    const std::string* trophies = table.Find(Key::UnlockedTrophies);
    if (trophies && !trophies->empty()) Globals::convertAllStringToBool(Split(*trophies, ','));

    // Needs the text that the field list has just read, and has to come before FitToTables gives
    // the counts their final length.
    Parse(data.storedCharacterTokens, data.collectedCharacterTokens);
}

/// A save may come from a version with other tables.
void FitToTables(ProfileData& data) {
    data.amountOfCoins = std::max(data.amountOfCoins, 0);
    data.amountOfKeys = std::max(data.amountOfKeys, 0);
    // Keeps the leading values and fills up with zeros: 38 stored entries gain three zeros, and
    // entries past 41 are cut off.
    data.achievementProgress.resize(ProfileData::kAchievementCount);

    const auto& characters = *Characters::characterData;
    // With an empty character table this empties the counts. Write takes that as the sign to leave
    // the stored text as it is, so the tokens survive being saved again.
    data.collectedCharacterTokens.resize(characters.size());
    // A selected character that the table does not know falls back to the enum's zero value. An
    // empty table proves nothing about the selection, so it is kept; the helmet below follows the
    // same rule.
    if (!characters.empty() && !characters.Contains(data.currentCharacter)) data.currentCharacter = {};

    const auto& helmets = *Helmets::helmData;
    if (!helmets.empty() && !helmets.Contains(data.currentHelmet)) data.currentHelmet = Helmets::HelmType::normal;
}

// Lays the stored counts over those already present, so a type that the save does not mention
// keeps its value. The reader moves past one dictionary with each call, so calls have to follow
// the order of writing.
void ReadCounts(ByteReader& reader, ProfileData::PropCounts& counts) {
    for (const auto& [type, count] : FileUtil::ReadEnumIntDictionary<PropType>(reader)) counts.Set(type, count);
}

}  // namespace

// Takes a copy, so that the token text can be refreshed without changing the caller's profile.
std::string ProfileFormat::Write(ProfileData data) {
    // Empty counts mean that no character table was there to read them by. The text from the last
    // load is then written back unchanged.
    if (!data.collectedCharacterTokens.empty()) data.storedCharacterTokens = StoredText(data.collectedCharacterTokens);
    KeyTable table;
    ForEachField(data, [&table](Key key, const auto& field) { table.Set(key, StoredText(field)); });
    // Below 0 no task set has begun, so there is no progress worth storing. Read then finds no key
    // and leaves the progress as it was.
    if (data.currentTaskSet < 0) table.Remove(Key::CurrentMissionSetProgress);

    ByteWriter writer;
    writer.WriteInt(kVersion);
    FileUtil::WriteEnumStringDictionary(writer, table);
    FileUtil::WriteEnumIntDictionary(writer, data.upgradeAmounts);
    FileUtil::WriteEnumIntDictionary(writer, data.upgradeTiers);
    return writer.bytes();
}

// Pass a freshly made profile: a field whose key is missing keeps the value it came with, apart
// from those set by AssumeMissingValues. The profile is filled in even when the result is false.
bool ProfileFormat::Read(std::string_view payload, ProfileData& data) {
    ByteReader reader(payload);
    // The value is not used, but it has to be consumed because the table starts right after it.
    reader.ReadInt();  // There has only ever been one version.
    const KeyTable table = FileUtil::ReadEnumStringDictionary<Key>(reader);

    // Comes before the fields, so that a stored value replaces the assumed one.
    AssumeMissingValues(data);
    ForEachField(data, [&table](Key key, auto&& field) {
        if (const std::string* text = table.Find(key)) Parse(*text, field);
    });
    ReadOddFields(table, data);
    FitToTables(data);
    // Amounts before tiers, as Write puts them. Both are plain counts by type, so a swap would mix
    // them up without any error here.
    ReadCounts(reader, data.upgradeAmounts);
    ReadCounts(reader, data.upgradeTiers);

    // Only the rewards decide the result: without the key the read counts as good, otherwise
    // ParseRewards judges the text. Problems with other fields do not show in the result.
    const std::string* rewards = table.Find(Key::PendingRewards);
    return !rewards || ParseRewards(*rewards);
}
