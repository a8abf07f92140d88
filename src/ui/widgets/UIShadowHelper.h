/*
 * Declares the shadow logic as a template over the widget type, with one subclass for sprites and
 * one for labels. The base decides when to copy, and withUpdate decides what.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// Keeps a second widget just under the one on its node, as its shadow.
template <class T>
class UIShadowHelper : public engine::Component {
public:
    static void Describe(engine::Type<UIShadowHelper>& type);

    void UpdateNow();

    // Without one, updates leave the front's colour alone too.
    engine::Ref<T> shadow;
    // When off, changes to the front reach the shadow only through Started or a direct UpdateNow.
    bool updateDynamically = false;
    engine::Vec3 shadowOffset = engine::kZero;
    engine::Color frontColor = engine::kWhite;
    engine::Color shadowColor{1, 0, 1, 1};

protected:
    /// Copies what the front shows to the shadow.
    virtual void withUpdate() {}

    // Looked up on this node by TuckUnder when still empty.
    engine::Ref<T> front;

private:
    void Created() override;
    void Enabled() override { ShowShadow(true); }
    void Disabled() override { ShowShadow(false); }
    void Started() override { UpdateNow(); }
    void Step() override;
    void ShowShadow(bool shown);
    void TuckUnder();
};

class UISpriteShadowHelper final : public UIShadowHelper<engine::Sprite> {
public:
    static void Describe(engine::Type<UISpriteShadowHelper>& type);

private:
    void withUpdate() override;
};

class UITextShadowHelper final : public UIShadowHelper<engine::Label> {
public:
    static void Describe(engine::Type<UITextShadowHelper>& type);

private:
    void withUpdate() override;
};
