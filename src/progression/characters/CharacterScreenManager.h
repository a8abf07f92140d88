#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "progression/characters/Characters.h"

/// The state behind the character screen. It outlives the screen, so the shown character survives leaving it.
class CharacterScreenManager {
public:
    ENGINE_MEMBER_ENUM(CharacterPurchaseInitiator, none, characterScreen, characterNameEvent)
    using CharacterList = std::vector<std::pair<Characters::CharacterType, Characters::Model>>;

    static CharacterScreenManager& Instance();
    static bool isInitialized() { return *initialized; }
    CharacterScreenManager() { initialized = true; }

    void InitCharacters();
    const CharacterList& GetCharacterList() const { return characterList; }

    /// The player's character until another is shown.
    Characters::CharacterType currenCharacterShown();
    void setCurrenCharacterShown(Characters::CharacterType charType) { shownCharacter = charType; }
    int currentCThemeShownIndex() const { return shownThemeIndex; }
    void setCurrentCThemeShownIndex(int themeIndex) { shownThemeIndex = themeIndex; }

    Characters::CharacterType GetCurrenlySelectedCharacter() const;
    int GetLastSelectedThemeForCharacterType(Characters::CharacterType charType) const;
    void SelectCharacter(Characters::CharacterType charType, int themeIndex);

    void PurchaseCharacter(CharacterPurchaseInitiator initiator, Characters::CharacterType characterType,
                           int themeIndex);
    void CharacterPurchaseSuccessful(Characters::CharacterType purchasedCharacter, int themeIndex);
    void CharacterPurchaseFailure();
    /// Selects the character for play and announces it, but only while somebody is listening.
    void OnCharacterUnlocked(Characters::CharacterType character, int version);

    template <class Owner, class Method>
    void AddOnShownCharacterSelectedListener(Owner* owner, Method method) {
        onCharacterSelected.Subscribe(owner, method);
    }
    template <class Owner, class Method>
    void RemoveOnShownCharacterSelectedListener(Owner* owner, Method method) {
        onCharacterSelected.Unsubscribe(owner, method);
    }
    /// The method takes the character and the outfit index.
    template <class Owner, class Method>
    void AddOnCharacterUnlockedListener(Owner* owner, Method method) {
        onCharacterUnlocked.Subscribe(owner, method);
    }
    template <class Owner, class Method>
    void RemoveOnCharacterUnlockedListener(Owner* owner, Method method) {
        onCharacterUnlocked.Unsubscribe(owner, method);
    }

private:
    static inline engine::ClassWide<bool> initialized;

    CharacterList characterList;
    Characters::CharacterType shownCharacter{};
    int shownThemeIndex = 0;
    bool hasCenteredOnCharacter = false;
    /// Who started the purchase in progress, while there is one.
    std::optional<CharacterPurchaseInitiator> purchase;
    engine::Event<> onCharacterSelected;
    engine::Event<Characters::CharacterType, int> onCharacterUnlocked;
};
