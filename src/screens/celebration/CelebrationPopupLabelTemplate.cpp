/*
 * Writes the text that goes with a reward and controls its opacity. SetupReward chooses a method
 * by the kind of reward; except for a high score, these build their lines and end in Setup, which
 * shows the normal state with a transparent big label. The caller then has to raise the alpha.
 * Coins come in two steps, as SetupCoins takes no amount and UpdateCoins writes it later, as often
 * as it changes. A mega jackpot and a word event each switch to a state object of their own.
 */
#include "screens/celebration/CelebrationPopupLabelTemplate.h"

#include "engine/core/Format.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "progression/characters/CharacterThemes.h"
#include "progression/helmets/HelmetThemes.h"
#include "progression/upgrades/Upgrades.h"

using namespace engine;

namespace {

template <class... Args>
std::string Phrase(LanguageKey key, const Args&... arguments) {
    return Format(Strings::Get(key), arguments...);
}

// An amount of 3 and "Hat" give "3x Hat".
std::string Times(int amount, std::string_view thing) { return Format("{0}x {1}", amount, thing); }

std::string HelmetName(const CelebrationReward& reward) {
    // A helmet with an ability goes by the name of that power, not by its own.
    if (reward.helmPower != HelmAbility::None) return HelmetThemes::GetHelmPowerName(reward.helmType, reward.helmPower);
    return Strings::Get(Helmets::helmData->At(reward.helmType).name);
}

std::string CharacterName(const CelebrationReward& reward) {
    const CharacterTheme* outfit =
        CharacterThemes::GetThemeForCharacter(reward.characterType, reward.characterThemeIndex);
    // Without a theme for this index the pointer is null and the character's own name is used.
    return Strings::Get(outfit ? outfit->title : Characters::characterData->At(reward.characterType).name);
}

/// The colours are "rrggbb".
std::string WordNumberLine(int wordNumber, std::string_view textColor, std::string_view numberColor) {
    // Argument 0 appears twice because the text colour must be set again after the number. The
    // number 2 in "FFFFFF" within "092A53" gives "[092A53]", part 1, "[FFFFFF]#2 [092A53]" and
    // part 2.
    return Format("[{0}]{1} [{2}]#{3} [{0}]{4}", textColor,
                  Strings::Get(LanguageKey::CELEBRATION_LABEL_TEMPLATE_CHARACTEREVENT_PART1), numberColor, wordNumber,
                  Strings::Get(LanguageKey::CELEBRATION_LABEL_TEMPLATE_CHARACTEREVENT_PART2));
}

std::string SpacedOut(std::string_view word) {
    std::string spaced;
    for (const char byte : word) {
        const bool continuesLetter = (byte & 0xC0) == 0x80;  // In UTF-8.
        // A space goes before each letter but the first. "ÉT" is the bytes C3 89 54: 89 masks to
        // 80 and stays with C3, 54 masks to 40 and gets a space, so the result is "É T".
        if (!spaced.empty() && !continuesLetter) spaced += ' ';
        spaced += byte;
    }
    return spaced;
}

}  // namespace

ENGINE_COMPONENT(CelebrationPopupLabelTemplate);

void CelebrationPopupLabelTemplate::Describe(Type<CelebrationPopupLabelTemplate>& type) {
    using Self = CelebrationPopupLabelTemplate;
    type.Field("bigLabel", &Self::bigLabel)
        .Field("subLabel", &Self::subLabel)
        .Field("normalStateGO", &Self::normalStateGO)
        .Field("megaJackpotStateGO", &Self::megaJackpotStateGO)
        .Field("jackpotBigLabel", &Self::jackpotBigLabel)
        .Field("jackpotSubLabel", &Self::jackpotSubLabel)
        .Field("characterEventStateGO", &Self::characterEventStateGO)
        .Field("characterEventWordNumber", &Self::characterEventWordNumber)
        .Field("characterEventWordNumberShadow", &Self::characterEventWordNumberShadow)
        .Field("characterEventWord", &Self::characterEventWord);
}

// Keeps the normal state out of sight until Setup or UpdateCoins turns it on.
void CelebrationPopupLabelTemplate::Enabled() { normalStateGO->SetActive(false); }

void CelebrationPopupLabelTemplate::Init(int backgroundDepth) { node().Get<Panel>()->depth = backgroundDepth + 1; }

// Read from the same label that SetAlpha writes, so a fade starts where the last one stopped.
double CelebrationPopupLabelTemplate::Alpha() const { return bigLabel->alpha(); }

void CelebrationPopupLabelTemplate::SetAlpha(double alpha) { bigLabel->setAlpha(Clamp01(alpha)); }

void CelebrationPopupLabelTemplate::SetupReward(const CelebrationReward& reward) {
    using Kind = CelebrationRewardType;
    switch (reward.rewardType) {
        case Kind::coins: return SetupCoins();
        case Kind::powerup: return SetupPowerup(reward.powerupType, reward.amount);
        case Kind::symbol: return SetupSymbol(reward.characterType, reward.amount);
        case Kind::keys: return SetupKeys(reward.amount);
        case Kind::specialHelm: return SetupSpecialHelm(HelmetName(reward));
        case Kind::character: return SetupCharacter(CharacterName(reward));
        // A high score has no text here, so the whole node is switched off.
        case Kind::highscore: return node().SetActive(false);
        default: return;
    }
}

void CelebrationPopupLabelTemplate::SetupCoins() { Setup(""); }

void CelebrationPopupLabelTemplate::SetupPowerup(PropType powerup, int amount) {
    const Upgrade& entry = Upgrades::upgrades->At(powerup);
    Setup(Times(amount, Strings::Get(entry.GetName())), Strings::Get(entry.mysteryBoxDescription));
}

void CelebrationPopupLabelTemplate::SetupSymbol(Characters::CharacterType characterType, int amount) {
    const Characters::Model& character = Characters::characterData->At(characterType);
    const std::string name = Strings::Get(character.name);
    // `amount` is taken off besides the symbols already collected, so the reward must not be in
    // the profile yet or it would count twice. With a price of 50 and 30 collected, 5 more leave
    // 15, while 20 leave 0 and choose the unlock text. A surplus makes this negative and does the
    // same.
    const int remaining = character.Price - PlayerInfo::Instance().GetCollectedSymbols(characterType) - amount;
    Setup(Times(amount, character.symbolName),
          remaining > 0 ? Phrase(LanguageKey::CELEBRATION_POPUP_COLLECT_MORE_TOKENS, remaining, name)
                        : Phrase(LanguageKey::CELEBRATION_POPUP_YOU_UNLOCKED_TROPHY, name));
}

void CelebrationPopupLabelTemplate::SetupKeys(int amount) {
    // The singular text serves for 1, and for anything lower.
    Setup(Phrase(amount < 2 ? LanguageKey::CELEBRATION_POPUP_KEY_AMOUNT : LanguageKey::CELEBRATION_POPUP_KEYS_AMOUNT,
                 amount));
}

void CelebrationPopupLabelTemplate::SetupCharacter(std::string_view charName) {
    Setup(Phrase(LanguageKey::CELEBRATION_POPUP_CHARACTER_UNLOCK, charName));
}

void CelebrationPopupLabelTemplate::SetupSpecialHelm(std::string_view helmName) {
    Setup(Phrase(LanguageKey::CELEBRATION_POPUP_BOARD_UNLOCK, helmName));
}

void CelebrationPopupLabelTemplate::SetupEventSpecialHelm(std::string_view helmName) {
    Setup(Phrase(LanguageKey::CELEBRATION_POPUP_EVENT_BOARD_TRYOUT, helmName));
}

void CelebrationPopupLabelTemplate::SetupMedal() {
    Setup(Strings::Get(LanguageKey::CELEBRATION_POPUP_MEDAL_BIG_LABEL));
}

void CelebrationPopupLabelTemplate::SetupCharacterWordEvent(int wordNumber, std::string_view word) {
    SetAlpha(0);
    // Setup is not used here because it would turn the normal state on; the alpha is therefore
    // reset separately above.
    normalStateGO->SetActive(false);
    characterEventStateGO->SetActive(true);
    characterEventWordNumber->setText(WordNumberLine(wordNumber, "092A53", "FFFFFF"));
    // The same words as the label above, in other colours, so both must get the same number to
    // match.
    characterEventWordNumberShadow->setText(WordNumberLine(wordNumber, "9ED5FF", "1E547F"));
    characterEventWord->setText(SpacedOut(word));
}

void CelebrationPopupLabelTemplate::UpdateCoins(int amount, bool isMegaJackpot) {
    const std::string coins = Phrase(LanguageKey::CELEBRATION_POPUP_COINS_AMOUNT, Format("{0:#,###0}", amount));
    // SetupCoins has turned the normal state on through Setup, so a jackpot has to hide it again.
    normalStateGO->SetActive(!isMegaJackpot);
    if (isMegaJackpot) {
        megaJackpotStateGO->SetActive(true);
        jackpotBigLabel->setText(Strings::Get(LanguageKey::CELEBRATION_LABEL_TEMPLATE_MEGA_JACKPOT));
        jackpotSubLabel->setText(coins);
    } else {
        // The alpha is left alone, so a new amount can be written during a fade without disturbing
        // it.
        bigLabel->setText(coins);
        subLabel->setText("");
    }
}

void CelebrationPopupLabelTemplate::Setup(std::string big, std::string small) {
    normalStateGO->SetActive(true);
    // Made transparent before the new texts go in, so they do not appear at the old opacity.
    SetAlpha(0);
    bigLabel->setText(std::move(big));
    subLabel->setText(std::move(small));
}
