#pragma once

#include <array>

#include "screens/introductions/CharacterPopup.h"

enum class LanguageKey;

namespace engine {
class Label;
}

/// Remy explains something in three points.
class IntroductionPopup : public CharacterPopup {
public:
    static void Describe(engine::Type<IntroductionPopup>& type);

    void CloseClicked() { Close(); }
    void OkClicked() { Close(); }

protected:
    /// In the order of the labels below.
    using Texts = std::array<LanguageKey, 8>;

    void Introduce(const Texts& texts);
    virtual void Close();

private:
    engine::Ref<engine::Label> topTitle;
    engine::Ref<engine::Label> line1Big;
    engine::Ref<engine::Label> line1Small;
    engine::Ref<engine::Label> line2Big;
    engine::Ref<engine::Label> line2Small;
    engine::Ref<engine::Label> line3Big;
    engine::Ref<engine::Label> line3Small;
    engine::Ref<engine::Label> buttonText;
};

/// Either way out gives headstarts to try, each time, and leads to the upgrades.
class TurboHeadstartIntroductionPopup final : public IntroductionPopup {
public:
    static constexpr int NUMBER_OF_FREE_HEADSTARTS = 3;

    static void Describe(engine::Type<TurboHeadstartIntroductionPopup>& type);

    void Show() override;

private:
    void Close() override;
};

class TutorialCollectFromFriendsPopup final : public IntroductionPopup {
public:
    static void Describe(engine::Type<TutorialCollectFromFriendsPopup>& type);

    void Show() override;
};
