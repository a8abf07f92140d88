/*
 * Holds the options in class-wide variables. Sound and reminder are read from the preferences
 * once, and each setter writes both variable and preference. The choice about messages waits here
 * until it is handed to the profile.
 */
#include "foundation/options/Settings.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Type.h"
#include "foundation/profile/PlayerInfo.h"

using namespace engine;

ENGINE_COMPONENT(Settings);

namespace {

constexpr std::string_view kOptionSoundKey = "OPTION_SOUND";
constexpr int kOptionSoundDefault = 1;
constexpr std::string_view kOptionReminderKey = "OPTION_REMINDER_WITH_DEFAULT_OFF";
constexpr int kOptionReminderDefault = 0;

ClassWide<bool> optionsLoaded;
ClassWide<bool> soundOn;
ClassWide<bool> reminderOn;
/// A choice that the profile has not been given yet.
ClassWide<std::optional<bool>> chosenMessages;

void ApplySound(bool on) {
    soundOn = on;
    Audio::SetMasterVolume(on ? 1 : 0);
}

}  // namespace

void Settings::LoadOptionsIfNeeded() {
    // The exchange sets the flag and returns its old value, so only the first call reads the
    // preferences.
    if (std::exchange(*optionsLoaded, true)) return;
    ApplySound(Preferences::GetInt(kOptionSoundKey, kOptionSoundDefault) != 0);
    reminderOn = Preferences::GetInt(kOptionReminderKey, kOptionReminderDefault) != 0;
}

bool Settings::optionSound() {
    LoadOptionsIfNeeded();
    return *soundOn;
}

void Settings::setOptionSound(bool on) {
    ApplySound(on);
    Preferences::SetInt(kOptionSoundKey, on ? 1 : 0);
}

bool Settings::optionReminder() {
    LoadOptionsIfNeeded();
    return *reminderOn;
}

void Settings::setOptionReminder(bool on) {
    reminderOn = on;
    Preferences::SetInt(kOptionReminderKey, on ? 1 : 0);
}

bool Settings::optionMessages() {
    // The argument of `value_or` is evaluated even when a choice is waiting, so this call always
    // brings the profile into being.
    return chosenMessages->value_or(PlayerInfo::Instance().remoteNotificationsEnabled());
}

void Settings::setOptionMessages(bool on) { *chosenMessages = on; }

// Without a waiting choice, this gives the profile its own value back, which doesn't mark it
// dirty. The reset has to come last, because `optionMessages` reads the choice. Saving is left to
// the caller.
void Settings::UpdateOptionMessagesIfNeeded() {
    PlayerInfo::Instance().setRemoteNotificationsEnabled(optionMessages());
    chosenMessages->reset();
}
