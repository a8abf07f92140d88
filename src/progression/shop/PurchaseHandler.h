#pragma once

#include "engine/core/Event.h"
#include "progression/characters/Characters.h"
#include "progression/helmets/Helmets.h"
#include "progression/upgrades/PropType.h"

/// A button that buys an upgrade or a pack of helmets. It is answered before the purchase returns.
class Buyer {
public:
    virtual void PurchaseSuccessful() = 0;
    virtual void PurchaseFailure() = 0;

protected:
    ~Buyer() = default;
};

/// A button that buys a helmet or one of its themes.
class HelmetBuyer {
public:
    virtual void PurchaseHelmetSuccess(bool istheme) = 0;
    virtual void PurchaseHelmetFailure() = 0;

protected:
    ~HelmetBuyer() = default;
};

/// The rules for spending coins and keys. A short balance opens the not-enough-currency popup and fails the purchase.
/// A `themeIndex` counts from 1; 0 buys the character or the helmet itself.
class PurchaseHandler {
public:
    static PurchaseHandler& Instance();

    /// Answers the `CharacterScreenManager`.
    void PurchaseCharacter(Characters::CharacterType characterType, int themeIndex);
    void PurchaseHelmetTheme(Helmets::HelmType helmetType, int themeIndex, HelmetBuyer& button);
    /// Charges for `number` helmets; the button adds them.
    void PurchaseHelmet(int number, Buyer& button);
    /// A mystery box or a task skip is only charged for here; the button's row delivers it.
    void PurchaseUpgrade(PropType type, Buyer& sender);
    void PurchaseKeysIfNeeded(int amountToSaveMe);

    template <class Owner, class Method>
    void AddOnUpgradePurchase(Owner* owner, Method method) {
        onUpgradePurchase.Subscribe(owner, method);
    }
    template <class Owner, class Method>
    void RemoveOnUpgradePurchase(Owner* owner, Method method) {
        onUpgradePurchase.Unsubscribe(owner, method);
    }

private:
    engine::Event<> onUpgradePurchase;
};
