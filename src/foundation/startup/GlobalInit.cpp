/*
 * Runs the start-up steps when its component is created, and saves the profile when the game
 * quits. The order matters: the data tables are loaded before this code first touches the profile,
 * which depends on them. A key in the preferences marks that the game has been launched before, so
 * the first-launch values are set only while it is absent.
 */
#include "foundation/startup/GlobalInit.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Material.h"
#include "engine/scene/Type.h"
#include "foundation/options/Settings.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/Strings.h"
#include "progression/characters/CharacterThemes.h"
#include "progression/rewards/DailyLandingAwards.h"
#include "progression/shop/InAppManager.h"
#include "progression/tasks/TasksData.h"
#include "progression/upgrades/Upgrades.h"
#include "run/Layers.h"
#include "services/ads/QuorvSdk.h"

using namespace engine;

ENGINE_COMPONENT(GlobalInit);

namespace {

constexpr std::string_view kLaunchedBeforeKey = "SetShouldShowPopupToFalse";

// Empty until the first `Created`, so `Instance` has nothing to return before that.
ClassWide<Ref<GlobalInit>> first;

void NoteFirstLaunch(PlayerInfo& player) {
    // Only the presence of the key is tested later, not its value.
    Preferences::SetString(kLaunchedBeforeKey, "true");
    player.setShouldShowDuelsBreadcrumb(false);
    player.setLastTimeAppWasUpdatedOrInstalled(Clock::Now());
    player.setFirstInstallDate(Clock::Now());
}

}  // namespace

void GlobalInit::Describe(Type<GlobalInit>& type) {
    constexpr int kBeforeAllElse = -1000;
    type.Field("wingmat", &GlobalInit::wingmat).Order(kBeforeAllElse);
}

Ref<GlobalInit> GlobalInit::Instance() { return *first; }

void GlobalInit::LoadTables() {
    TasksData::LoadFiles();
    Upgrades::LoadFile();
    Characters::LoadFile();
    Chest::LoadFile();
    CharacterThemes::LoadFile();
    DailyLandingAwards::LoadFile();
    Helmets::Load();
    HelmetThemes::Load();
}

void GlobalInit::Created() {
    // A later instance doesn't replace the first, but still runs the steps below.
    if (!*first) *first = this;
    QuorvSdk::Instance().Init();
    Strings::SetLanguage("english");
    LoadTables();
    Audio::SetMasterVolume(0);  // Until the main scene reads the sound option.
    InAppManager::Init();
    Layers::Init();

    // Must stay below `LoadTables`.
    PlayerInfo& player = PlayerInfo::Instance();
    player.ConvertHeadstartsToMegaHeadstarts();
    if (!Preferences::HasKey(kLaunchedBeforeKey)) NoteFirstLaunch(player);
}

void GlobalInit::AppQuitting() {
    Settings::UpdateOptionMessagesIfNeeded();  // Its popup may still be open.
    PlayerInfo::Instance().SaveIfDirty();
}
