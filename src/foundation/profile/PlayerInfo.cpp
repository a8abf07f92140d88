/*
 * Loads the profile from its file, starts a new one when that fails, and writes it back. The first
 * call of `Instance` constructs the profile and thereby loads it. From then on changes gather in
 * `data`, and `SaveIfDirty` decides whether there is anything to write.
 */
#include "foundation/profile/PlayerInfo.h"

#include "engine/core/ClassWide.h"
#include "foundation/profile/ProfileFormat.h"
#include "foundation/profile/ProfileText.h"
#include "foundation/storage/FileUtil.h"
#include "foundation/utility/LogAbout.h"

using namespace engine;
using Tervo::Common::FileUtil;

namespace {

/// Mixed into every checksum. It is part of the format, not a secret.
constexpr std::string_view kChecksumKey = "SwitchyardSaveIntegrity0123456789abcdefghijklmnopqr";
constexpr int kSpareCopies = 1;
constexpr int kSlots = 5;

}  // namespace

PlayerInfo& PlayerInfo::Instance() { return ProcessInstance<PlayerInfo>(); }

PlayerInfo::PlayerInfo() { Load(); }

void PlayerInfo::SaveIfDirty() {
    // The statistics, helmets and placeholder friends keep marks of their own, because they can
    // change without going through `Store`. `dirty()` reports only the first of these four.
    if (unsaved || data.stats.dirty || data.helmetUserData.IsDirty() || CollectCoinsDummyData::IsDirty()) Save();
}

// `topRunData()` hands out a plain reference, so edits through it go unnoticed until the caller
// reports them here.
void PlayerInfo::TopRunDataHasChanged() {
    unsaved = true;
    SaveIfDirty();
}

std::string PlayerInfo::GetSavePath() { return Globals::GetUserDataPath() + "/playerdata"; }

std::string PlayerInfo::GetStringFromRewards(const std::vector<CelebrationRewardPtr>& rewards) {
    return profile_text::StoredText(rewards);
}

std::vector<CelebrationRewardPtr> PlayerInfo::GetRewardsFromString(std::string_view rewardsAsString) {
    return profile_text::ParseRewards(rewardsAsString).value_or(profile_text::Rewards{});
}

void PlayerInfo::LogError(std::string_view msg, Ref<Node> context) { LogAbout(Log::Level::Error, msg, context); }

void PlayerInfo::LogWarning(std::string_view msg, Ref<Node> context) { LogAbout(Log::Level::Warning, msg, context); }

void PlayerInfo::SetLastCharacterSentToServer(int character, int characterTheme) {
    Change(data.lastCharacterSentToServer, character);
    Change(data.lastCharacterThemeSentToServer, characterTheme);
}

void PlayerInfo::Load() {
    try {
        const auto [path, externalPath] = TryGetLoadPaths();
        const bool intact = ProfileFormat::Read(FileUtil::Load(path, kChecksumKey, externalPath), data);
        // A profile that was read but not found intact is kept and marked, so that the next
        // `SaveIfDirty` writes it out again.
        unsaved = !intact;
    } catch (const std::exception&) {
        // Reading fills `data` directly and may have stopped part of the way, so everything but
        // the two values named below is replaced.
        InitNew();
    }
}

/// Two values outlast a payload that was rejected half way.
void PlayerInfo::InitNew() {
    // The two values are copied into the new profile before it overwrites the old one; the other
    // fields take their defaults. `Store` also marks the result for saving.
    Store(data, ProfileData{.hasShownKeysPopup = data.hasShownKeysPopup, .lastPlayDate = data.lastPlayDate});
}

void PlayerInfo::Save() {
    try {
        // Works on a copy, so that a character on trial stays selected in the game while the file
        // receives the player's own choice.
        ProfileData saved = data;
        if (beforeTrial) {
            saved.currentCharacter = beforeTrial->character;
            saved.lastSelectedThemes = beforeTrial->themes;
        }
        FileUtil::Save(GetSavePath(), ProfileFormat::Write(std::move(saved)), kChecksumKey, 0, -1, kSpareCopies,
                       kSlots);
        // Reached only if the writing didn't throw, so after a failure the mark stays for another
        // attempt.
        unsaved = false;
    } catch (const std::exception& error) {
        LogError(fmt::format("Error saving player info: {}", error.what()));
    }
}
