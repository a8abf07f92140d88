/*
 * Fills the global tables of characters, outfits and symbol weights from one YAML file. The tables
 * are cleared first; then each record gives a model and, where it has them, outfits and a symbol.
 * Checks within a record come while it is read, checks across characters after the loop, when the
 * table is complete. A price's key doubles as the name of its unlock type, so "keys: 5" sets both.
 */
#include "bake/tables/Tables.h"
#include "foundation/text/LanguageKey.h"
#include "progression/characters/CharacterThemes.h"
#include "progression/rewards/Chest.h"

namespace bake {
namespace {

using CharacterType = Characters::CharacterType;
using UnlockType = Characters::UnlockType;

constexpr std::size_t kMostOutfits = 3;
// Relies on none coming right after the last character, with values from 0 without gaps.
constexpr int kCharacterCount = static_cast<int>(CharacterType::none);

/// Only these have a token for the celebration to show.
bool HasSymbolModel(CharacterType type) {
    return type == CharacterType::lee || type == CharacterType::turtlefok || type == CharacterType::catalina;
}

CharacterTheme ReadOutfit(const Yaml& record, int place) {
    record.AllowOnly({"title", "coins", "keys", "colours", "new"});
    // An outfit of unlock type `free` would make its character selectable without being owned.
    const Yaml::Member* price = OneOf(record, {"coins", "keys"});
    if (!price) record.Fail("an outfit costs coins or keys; a gift is \"coins: 0\"");

    CharacterTheme outfit;
    // Zero is allowed here, unlike in a character's price, so that an outfit can be a gift.
    outfit.price = AtLeast(0, price->value);
    outfit.unlockType = MemberNamed<UnlockType>(price->key, record);
    std::tie(outfit.buttonBgColor, outfit.buttonIconColor) = ButtonColours(record.Required("colours"));
    outfit.isNewInThisUpdate = record["new"].Flag(false);
    // The same unlock text serves the outfits of every character.
    outfit.unlockDescription = LanguageKey::MINA_THEME_UNLOCK_DESCRIPTION;
    outfit.title = TextKey(record.Required("title"));
    outfit.uiPriority = place;
    return outfit;
}

void ReadOutfits(CharacterType type, const Yaml& list) {
    if (list.items().size() > kMostOutfits) list.Fail("the screen has room for {} outfits", kMostOutfits);
    std::vector<CharacterTheme> outfits;
    // The size before the push is the outfit's place, so the first gets 0.
    for (const Yaml& record : list.items()) outfits.push_back(ReadOutfit(record, static_cast<int>(outfits.size())));
    // A character without outfits gets no entry rather than an empty one.
    if (!outfits.empty()) CharacterThemes::characterCustomThemes->Set(type, outfits);
}

void ReadSymbol(CharacterType type, const Yaml& symbol, const SpriteNames& sprites, Characters::Model& model) {
    // Characters unlocked by symbols come through here, so making another one so also takes its
    // type in HasSymbolModel.
    if (!HasSymbolModel(type)) symbol.Fail("there is no token model for {}", engine::NameOf(type));
    symbol.AllowOnly({"name", "sprite", "weight"});
    model.symbolName = symbol.Required("name").Text();
    model.symbolSprite2dName = sprites.Require(symbol.Required("sprite"));
    Chest::characterSymbolWeight->Set(type, AtLeast(1, symbol.Required("weight")));
}

Characters::Model ReadCharacter(CharacterType type, const Yaml& record, const SpriteNames& sprites) {
    record.AllowOnly({"name", "coins", "keys", "symbols", "symbol", "reports", "outfits"});
    Characters::Model model;
    model.name = TextKey(record.Required("name"));
    model.modelName = engine::NameOf(type);
    model.order = static_cast<int>(type);  // The character screen finds its slots by value.
    // Without a price the model keeps its default price and unlock type; with one it costs at
    // least 1.
    if (const Yaml::Member* price = OneOf(record, {"coins", "keys", "symbols"})) {
        model.Price = AtLeast(1, price->value);
        model.unlockType = MemberNamed<UnlockType>(price->key, record);
    }
    if (model.unlockType == UnlockType::symbols) ReadSymbol(type, record.Required("symbol"), sprites, model);
    if (record["reports"]) model.taskTargetKey = Member<TaskTarget>(record["reports"]);
    return model;
}

void CheckSpecialCharacters(const Yaml& file) {
    const auto& table = *Characters::characterData;
    if (table.At(CharacterType::clown).unlockType != UnlockType::free) file["clown"].Fail("a new player's is free");
    const Characters::Model& lee = table.At(CharacterType::lee);
    const Characters::Model& credited = table.At(CharacterType::turtlefok);
    if (lee.unlockType != UnlockType::symbols || lee.Price != credited.Price || lee.name != credited.name ||
        lee.symbolName != credited.symbolName) {
        file["lee"].Fail("lee shares the symbols of turtlefok, and needs the same name, symbol name and price");
    }
}

}  // namespace

void ReadCharacters(const Yaml& file, const SpriteNames& sprites) {
    // The tables are shared and outlive this call; without clearing, entries from an earlier
    // reading would stay.
    Characters::characterData->Clear();
    CharacterThemes::characterCustomThemes->Clear();
    Chest::characterSymbolWeight->Clear();
    for (const auto& [name, record] : file.members()) {
        const auto type = MemberNamed<CharacterType>(name, record);
        // none is a member of the enum, so the lookup by name alone wouldn't stop it.
        if (type == CharacterType::none) record.Fail("none is not a character");
        Characters::characterData->Set(type, ReadCharacter(type, record, sprites));
        ReadOutfits(type, record["outfits"]);
    }
    // The profile has a symbol count for each entry, and finds it by the character's value.
    for (int value = 0; value < kCharacterCount; ++value) file.Required(engine::NameOf(CharacterType{value}));
    // Comes after the loop above, which makes sure that the characters looked up here are there.
    CheckSpecialCharacters(file);
}

}  // namespace bake
