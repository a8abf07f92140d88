/*
 * Holds the active power-ups and drives their effects. Add puts an attachment on the list with a
 * fresh routine, Update steps the routines and drops the finished ones, and the pause calls only
 * set flags that Update reads. EndAll works by flags too, so each effect does its own tear-down in
 * a later step, whereas ResetAll drops the effects at once.
 */
#include "run/powerups/CharacterAttachmentCollection.h"

#include "engine/scene/Scene.h"
#include "foundation/profile/PlayerInfo.h"
#include "run/powerups/CoinMagnet.h"
#include "run/powerups/DoubleScoreMultiplier.h"
#include "run/powerups/Helmet.h"
#include "run/powerups/SuperShoes.h"

using namespace engine;

void CharacterAttachmentCollection::FindAttachments() {
    coinMagnet = CoinMagnet::Instance();
    doubleScoreMultiplier = SceneInstance<DoubleScoreMultiplier>();
    helmet = Helmet::Instance();
    superShoes = SuperShoes::Instance();
}

void CharacterAttachmentCollection::Add(Ref<CharacterAttachment> modifier) {
    if (IsActive(modifier)) {
        // One that is already active keeps its place in the list. Its old routine is replaced
        // below, so Reset is its chance to clear up.
        modifier->Reset();
    } else {
        modifiers.push_back(modifier);
    }
    // Cleared here rather than by the set-up, which would wipe out a stop that came in between.
    modifier->stop = CharacterAttachment::StopFlag::None;
    modifier->isPaused = modifier->runIsOver = false;
    modifier->SetCurrent(modifier->RunEffect());
}

bool CharacterAttachmentCollection::IsActive(Ref<CharacterAttachment> modifier) const {
    return std::ranges::count(modifiers, modifier) > 0;
}

void CharacterAttachmentCollection::BoardHelmet() {
    if (PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet) > 0 && !IsHelmetActive()) Add(helmet);
}

bool CharacterAttachmentCollection::IsHelmetActive() const { return IsActive(helmet); }

void CharacterAttachmentCollection::Update() {
    for (const Ref<CharacterAttachment>& modifier : modifiers) {
        // An effect paused when the run ends must still be stepped, or it would never see its stop
        // flag and tear down.
        if (!modifier->isPaused || modifier->runIsOver) modifier->Guarded([&] { modifier->Current().Step(); });
    }
    // Finished effects are removed after the loop, so the list isn't shortened while it is being
    // walked.
    std::erase_if(modifiers, [](const Ref<CharacterAttachment>& modifier) { return !modifier->Current().running(); });
}

void CharacterAttachmentCollection::PauseInFlypackMode() {
    for (const Ref<CharacterAttachment>& modifier : modifiers) {
        if (modifier->ShouldPauseInFlypack()) modifier->Pause();
    }
}

void CharacterAttachmentCollection::PauseAll() {
    for (const Ref<CharacterAttachment>& modifier : modifiers) modifier->Pause();
}

void CharacterAttachmentCollection::ResumeAll() {
    for (const Ref<CharacterAttachment>& modifier : modifiers) modifier->Resume();
}

void CharacterAttachmentCollection::ResetAll() {
    // The list is emptied before the first Reset, so each attachment already counts as inactive
    // when it is called.
    for (const Ref<CharacterAttachment>& modifier : std::exchange(modifiers, {})) modifier->Reset();
}

void CharacterAttachmentCollection::EndAll(CharacterAttachment::StopFlag flag) {
    for (const Ref<CharacterAttachment>& modifier : modifiers) {
        modifier->stop = flag;
        modifier->runIsOver = true;
    }
}
