#pragma once

#include "engine/platform/Input.h"
#include "support/EngineTest.h"

/// The real engine with one root of widgets. Points are in its units.
class WidgetTest : public EngineTest {
protected:
    /// `children` is a YAML list, indented by two spaces or more.
    void Show(const std::string& children);
    void Touch(engine::TouchPhase phase, engine::Vec2 point);
    void Tap(engine::Vec2 point);
    /// The finger lifts while it is still moving.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames);
    engine::Vec2 PixelOf(engine::Vec2 point) const;

    engine::Node& At(std::string_view name) const { return *root->FindDescendant(name); }
    template <class T>
    T& The(std::string_view name) const {
        return *At(name).Get<T>();
    }

    engine::Ref<engine::Node> root;
};
