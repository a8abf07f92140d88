/*
 * Fills the global tables of helmets, their order and their themes from one YAML file. The three
 * are cleared and then filled together, one helmet at a time. The order of the records matters: it
 * sets the order of the helmets and the slots of their themes. As with characters, a price's key
 * also names the unlock type.
 */
#include "bake/tables/Tables.h"
#include "progression/helmets/HelmetThemes.h"

namespace bake {
namespace {

using HelmType = Helmets::HelmType;
using HelmetTheme = HelmetThemes::HelmetTheme;

HelmetTheme ReadTheme(const Yaml& record, int slot, const SpriteNames& sprites) {
    record.AllowOnly({"id", "name", "power", "coins", "keys", "colours"});
    const Yaml::Member* price = OneOf(record, {"coins", "keys"});
    if (!price) record.Fail("a theme costs coins or keys");

    HelmetTheme theme;
    theme.price = AtLeast(1, price->value);
    theme.unlockType = MemberNamed<Helmets::UnlockType>(price->key, record);
    std::tie(theme.buttonBgColor, theme.buttonIconColor) = ButtonColours(record.Required("colours"));
    theme.powerName = TextKey(record.Required("name"));
    theme.uiOrder = HelmetThemes::UIOrder{slot};
    theme.power = Member<HelmAbility>(record.Required("power"));
    theme.identifier = Member<HelmetThemes::ThemeIdentifier>(record.Required("id"));
    // The icon follows from the power: a power named x needs a sprite ability_x. A missing one
    // fails at the record, as no field names it.
    theme.iconName = sprites.Require(fmt::format("ability_{}", engine::NameOf(theme.power)), record);
    return theme;
}

void ReadThemes(HelmType type, const Yaml& list, const SpriteNames& sprites) {
    if (list.items().size() > HelmetThemes::kSlots) list.Fail("a helmet has at most {} themes", HelmetThemes::kSlots);
    std::vector<HelmetTheme> themes;
    // Starting with none in the set turns away a theme whose id is none, just like a repeated one.
    std::set<HelmetThemes::ThemeIdentifier> taken{HelmetThemes::ThemeIdentifier::none};
    for (const Yaml& record : list.items()) {
        themes.push_back(ReadTheme(record, static_cast<int>(themes.size()), sprites));
        if (!taken.insert(themes.back().identifier).second) record.Fail("a theme needs an id of its own");
    }
    if (!themes.empty()) HelmetThemes::helmetThemes->Set(type, themes);
}

Helmets::Helm ReadHelmet(HelmType type, const Yaml& record) {
    record.AllowOnly({"text", "coins", "keys", "themes"});
    Helmets::Helm helm;
    helm.name = TextKey(record.Required("text"));
    // One text stem gives two keys: FOO looks up FOO and FOO_DESCRIPTION.
    helm.description = TextKey(record["text"], "_DESCRIPTION");
    helm.helmModelName = fmt::format("helm_{}", engine::NameOf(type));
    const Yaml::Member* price = OneOf(record, {"coins", "keys"});
    // True when exactly one of the two holds, a normal helmet or a missing price. So a priced
    // normal fails, and so does any other without a price.
    if ((type == HelmType::normal) != !price) record.Fail("normal is everyone's; the others cost coins or keys");
    if (price) {
        helm.price = AtLeast(1, price->value);
        helm.unlockType = MemberNamed<Helmets::UnlockType>(price->key, record);
    }
    return helm;
}

}  // namespace

void ReadHelmets(const Yaml& file, const SpriteNames& sprites) {
    Helmets::helmData->Clear();
    Helmets::helmOrder->clear();
    HelmetThemes::helmetThemes->Clear();
    for (const auto& [name, record] : file.members()) {
        const auto type = MemberNamed<HelmType>(name, record);
        if (type == HelmType::notset) record.Fail("notset is not a helmet");
        Helmets::helmData->Set(type, ReadHelmet(type, record));
        Helmets::helmOrder->push_back(type);
        ReadThemes(type, record["themes"], sprites);
    }
    // The loop accepts a file without normal, so its presence is checked here.
    file.Required(engine::NameOf(HelmType::normal));
}

}  // namespace bake
