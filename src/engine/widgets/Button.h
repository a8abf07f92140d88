#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
enum class TweenEase;

/// Makes its node's touch area answer: it dips under the finger, sounds, and calls its bindings.
class Button final : public Component {
public:
    static void Describe(Type<Button>& type);

    Bindings onClick;
    Bindings onPress;
    Bindings onRelease;
    /// What dips; nothing does when it is not set.
    Ref<Node> body;
    std::shared_ptr<AudioClip> sound;

private:
    void Created() override;
    void Enabled() override;
    void OnPress(bool isPressed);
    void OnClick();
    void Dip();
    void Rise();
    void ScaleBody(Vec3 factor, double duration, TweenEase ease);
    Routine Scale(Vec3 from, Vec3 to, double duration, TweenEase ease);

    Vec3 restingScale = kOne;
};

}  // namespace engine
