#pragma once

#include "ui/navigator/Buttons.h"
#include "ui/navigator/UIBaseScreen.h"

namespace engine {
class Label;
}

/// The caption of a new best score. It is written once, so each new best gets a fresh one.
class NewHighScoreHandler final : public engine::Component {
public:
    static void Describe(engine::Type<NewHighScoreHandler>& type);

private:
    void Created() override;

    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _highScoreLbl;
};

/// The play-again button.
class UIGameOverScreenButton final : public UIButtonGame {
public:
    static void Describe(engine::Type<UIGameOverScreenButton>& type);

    void Send() override;
};

/// These two have no behaviour of their own.
class GameOverRewardPopup final : public UIBaseScreen {
public:
    static void Describe(engine::Type<GameOverRewardPopup>& type);
};

class UIStartGameButton final : public engine::Component {};
