/*
 * Loads the character table into a map by type and a list by display order, and saves the map
 * again. One field description serves reading and writing. The map is filled first, since the
 * second pass needs its final size to check each order before placing the type.
 */
#include "progression/characters/Characters.h"

#include "foundation/text/LanguageKey.h"
#include "progression/tables/Fields.h"

using namespace engine;
using table::Fields;

namespace {

constexpr std::string_view kPath = "Characters/data";

void Describe(Fields& fields, Characters::Model& model) {
    fields.Field("name", model.name)
        .Field("modelName", model.modelName)
        .Field("Price", model.Price)
        .Field("unlockType", model.unlockType)
        .Field("symbolName", model.symbolName)
        .Field("symbolSprite2dName", model.symbolSprite2dName)
        .Field("taskTargetKey", model.taskTargetKey)
        .Field("order", model.order);
}

}  // namespace

std::optional<Characters::Model> Characters::Model::Parse(std::string_view text) {
    const std::optional<table::Object> record = table::TryParseObject(text);
    if (!record || record->empty()) return std::nullopt;
    return Fields::Read<Model>(*record, Describe);
}

std::string Characters::Model::ToJson(const Model& model) { return Fields::Write(model, Describe); }

bool Characters::LoadFile() {
    const std::optional<table::Object> entries = table::LoadObject(kPath);
    if (!entries || entries->empty()) return false;
    characterData->Clear();
    characterOrder->clear();

    for (const auto& [name, value] : *entries) {
        const auto type = table::MemberNamed<CharacterType>(name);
        const std::optional<Model> model = Model::Parse(value.Text());
        if (!model) throw Error("The character {} has no record", name);
        characterData->Set(type, *model);
        // Only makes room; the second pass writes types at their orders.
        characterOrder->push_back(CharacterType::clown);
    }
    for (const auto& [type, model] : *characterData) {
        // Orders are positions in the list, so they start at 0: with 13 characters the last is 12.
        // The check keeps the write below inside the list.
        if (model.order < 0 || model.order >= characterData->size()) {
            throw Error("The order of the character {} is out of range", NameOf(type));
        }
        (*characterOrder)[model.order] = type;
    }
    return true;
}

bool Characters::SaveFile() {
    // An empty catalogue is not written, since LoadFile would refuse it, and neither is one with
    // an entry for none.
    if (characterData->empty() || characterData->Contains(CharacterType::none)) return false;
    return table::Save(kPath, table::ObjectText(*characterData, Model::ToJson));
}
