#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

/// A menu button that opens the tutorial popup, once, in place of its target when its first-time hint is due.
class GuidelineButton final : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(GuidelineButtonType, _notSet, helmet, task1, playerMenuIntroduction, shopMenuIntroduction)

    static void Describe(engine::Type<GuidelineButton>& type);

    void OnClick();
    /// One hint at a time: the helmet's comes before the tasks', and both before the characters'.
    bool ShouldInfoIconShow() const;

    GuidelineButtonType guidelineButtonType = GuidelineButtonType::_notSet;

private:
    void Enabled() override;
    void OpenTarget() const;
    void MarkHintShown() const;

    bool showIcon = false;
};
