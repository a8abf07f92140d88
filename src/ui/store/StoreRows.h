#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// A product's row. It remembers its authored look, which is the one without a discount.
class DiscountButton : public engine::Component {
public:
    static void Describe(engine::Type<DiscountButton>& type);

    /// `backupDescription` stands in for a product that has no description.
    virtual void ShowNoDiscount(int productIndex, const std::string& backupDescription);

protected:
    void Created() override;

    engine::Ref<engine::Label> price;

private:
    struct Look {
        std::string fillName;
        int fillWidth = 0;
        int fillHeight = 0;
        engine::Vec3 contentPosition = engine::kZero;
        engine::Vec3 descriptionPosition = engine::kZero;
        engine::Vec3 pricePosition = engine::kZero;
        engine::Color descriptionColor;
    };

    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Label> description;
    engine::Ref<engine::Sprite> fillGraySprite;
    engine::Ref<engine::Node> content;
    Look authored;
};

/// A row of the coin store.
class CoinButtonHelper final : public DiscountButton {
public:
    static void Describe(engine::Type<CoinButtonHelper>& type);

    void Init(int sendIndex);
    void UpdatePrice();
    /// Products are for display only.
    void OnClick() {}
    bool OnSale() const { return false; }
    bool ExtraStuff() const { return false; }

private:
    void Enabled() override;
    void Step() override;
    void Setup();

    int index = 0;
    bool inited = false;
    bool scheduleSetup = true;
    /// The store's first row, which may hold a product on display.
    engine::Ref<engine::Node> onDisplayParent;
};

/// Counts down to the end of a discount in the label on its node, and from then on sends "ForceEndDiscount" upwards.
class UIDiscountTimer final : public engine::Component {
public:
    /// Goes back to the start of 1970, which is no discount, whenever the timer is enabled.
    engine::DateTime endTime;

private:
    void Enabled() override { endTime = engine::DateTime::UnixEpoch(); }
    void Step() override;
};
