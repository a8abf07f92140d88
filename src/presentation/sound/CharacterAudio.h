/*
 * Declares the component that holds the character's sounds as described data and the handlers that
 * play them. The handlers are subscribed to events in Created and need no direct caller.
 */
#pragma once

#include <string>
#include <vector>

#include "presentation/sound/AudioClipInfo.h"
#include "run/character/Character.h"

/// Turns what the runner does into sounds. It sits beside `Character`.
class CharacterAudio final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterAudio>& type);

    void HandleOnChangeTrack(Character::OnChangeTrackDirection direction);
    void HandleOnStumble(Character::StumbleType type, Character::StumbleHorizontalHit, Character::StumbleVerticalHit,
                         const std::string& colliderName);
    // The version is an index into TurboHeadstartSound; one outside the list is logged and makes
    // no sound.
    void HandleOnTurboHeadstartInput(int version);
    void HandleOnScoreBoostActivated();
    void FlypackOnStart(bool isHeadStart);
    void FlypackOnStop();

private:
    void Created() override;

    // Also serves as the handler for the menu sequence.
    void StopFlypackLoop();

    AudioClipInfo DodgeLeft;
    AudioClipInfo DodgeRight;
    AudioClipInfo StumbleSound;
    AudioClipInfo StumbleBushSound;
    AudioClipInfo StumbleSideSound;
    AudioClipInfo PowerupSound;
    AudioClipInfo PowerdownSound;
    /// By the headstart's level.
    std::vector<AudioClipInfo> TurboHeadstartSound;
};
