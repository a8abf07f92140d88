#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// The message line: its node's label shows one text for a while, on game time, and is then squashed away.
class UIMessageHelper final : public engine::Component {
public:
    static void Describe(engine::Type<UIMessageHelper>& type);

    /// There is only one size of text.
    void ShowMessage(std::string message, bool bigText = false);
    /// The present message runs out its time unseen.
    void DisableShowLabel();
    void SetTemporaryHidden(bool hidden);

    engine::Color shownColor = engine::kWhite;

private:
    void Created() override;
    engine::Routine FadeOut();

    engine::Ref<engine::Label> label;
    bool wasPermanentlyHidden = false;
};
