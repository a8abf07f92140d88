#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "progression/rewards/CelebrationReward.h"

namespace engine {
class Label;
}

/// The words under a celebrated reward: a big line and a small one. A set-up leaves the big line to be faded in.
class CelebrationPopupLabelTemplate final : public engine::Component {
public:
    static void Describe(engine::Type<CelebrationPopupLabelTemplate>& type);

    void Init(int backgroundDepth);
    /// Of the big line.
    double Alpha() const;
    void SetAlpha(double alpha);

    /// Chooses among the set-ups below. A kind that has none gets no words.
    void SetupReward(const CelebrationReward& reward);
    /// The lines stay empty until `UpdateCoins`.
    void SetupCoins();
    void SetupPowerup(PropType powerup, int amount);
    /// For symbols that are not yet collected.
    void SetupSymbol(Characters::CharacterType characterType, int amount);
    void SetupKeys(int amount);
    void SetupCharacter(std::string_view charName);
    void SetupSpecialHelm(std::string_view helmName);
    void SetupEventSpecialHelm(std::string_view helmName);
    void SetupMedal();
    void SetupCharacterWordEvent(int wordNumber, std::string_view word);
    void UpdateCoins(int amount, bool isMegaJackpot);

    engine::Ref<engine::Label> bigLabel;
    engine::Ref<engine::Label> subLabel;

private:
    void Enabled() override;
    void Setup(std::string big, std::string small = {});

    engine::Ref<engine::Node> normalStateGO;

    engine::Ref<engine::Node> megaJackpotStateGO;
    engine::Ref<engine::Label> jackpotBigLabel;
    engine::Ref<engine::Label> jackpotSubLabel;

    engine::Ref<engine::Node> characterEventStateGO;
    engine::Ref<engine::Label> characterEventWordNumber;
    engine::Ref<engine::Label> characterEventWordNumberShadow;
    engine::Ref<engine::Label> characterEventWord;
};
