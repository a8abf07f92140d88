/*
 * Merges the text files into one numbered list of keys and writes that list as a C++ enumeration
 * and as a text resource. The texts are collected in a sorted map, padded with reserved keys to a
 * fixed size, and then laid out so that a few keys get set values and the rest follow
 * alphabetically. Header and Resource walk the same entries, which keeps their order equal.
 */
#include "bake/locale/Locale.h"

#include <algorithm>
#include <map>

#include "engine/core/Format.h"

namespace bake {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

// The enumeration's shape is fixed: reserved keys stand in for those not yet in use.
constexpr int kKeyCount = 1080;
constexpr int kTaskKeyCount = 333;
constexpr std::string_view kTaskPrefix = "TASK_";

/// In rising order of value.
constexpr std::pair<std::string_view, int> kFixedValues[] = {
    {"POPUP_RATING_BIG_LABEL", 1}, {"FRONT_UI_TASKS", 9},   {"GAMEOVER_UI_PLAY", 13},
    {"INGAME_UI_HIGHSCORE", 15},   {"PAUSE_UI_RESUME", 16}, {"SETTINGS_POPUP_REMINDER_ON", 41}};

bool IsWellFormedKey(std::string_view key) {
    // The second test demands a letter in front and also refuses an empty key. NULL is refused
    // because it is a standard macro, which the preprocessor would replace.
    return key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string_view::npos &&
           key.find_first_not_of("0123456789_") == 0 && !key.ends_with('_') && key != "NULL";
}

void CheckText(const Yaml& text) {
    if (text.Text().find('[') != std::string::npos) text.Fail("a text can't hold \"[\", which would open an entry");
    try {
        // A trial run with four arguments; the result is dropped, and only an exception counts.
        engine::Format(text.Text(), 0, 0, 0, 0);
    } catch (const engine::Error& error) {
        text.Fail("{}", error.what());
    }
}

Texts ReadTexts(std::span<const Yaml> files) {
    Texts texts;
    for (const Yaml& file : files) {
        for (const auto& [key, text] : file.members()) {
            if (!IsWellFormedKey(key)) text.Fail("\"{}\" is not a key LIKE_THIS", key);
            CheckText(text);
            // One map takes the keys of all files, so a key repeated in another file is refused as
            // well.
            if (!texts.emplace(key, text.Text()).second) text.Fail("{} has a text already", key);
        }
    }
    return texts;
}

/// Adds reserved keys until `count` keys start with `prefix`.
void Pad(Texts& texts, std::string_view prefix, int count) {
    // The count is taken before anything is added. With 330 task keys and a goal of 333, numbers
    // 001 to 003 are added with empty texts; with more keys than the goal, nothing is.
    const auto present = std::ranges::count_if(texts, [prefix](auto& text) { return text.first.starts_with(prefix); });
    for (int number = 1; number <= count - present; ++number) texts[fmt::format("{}RESERVED_{:03}", prefix, number)];
}

}  // namespace

Locale::Locale(std::span<const Yaml> files) {
    Texts texts = ReadTexts(files);
    // Task keys are padded first because their reserved keys count towards the total. The empty
    // prefix then matches every key.
    Pad(texts, kTaskPrefix, kTaskKeyCount);
    Pad(texts, "", kKeyCount);
    if (std::ssize(texts) > kKeyCount) throw engine::Error("The locale has more than {} keys", kKeyCount);

    std::vector<std::pair<Entry, int>> fixed;
    for (const auto& [key, value] : kFixedValues) {
        // Taking the key out of the map keeps it from being listed a second time among the sorted
        // ones.
        const auto text = texts.extract(std::string(key));
        if (!text) throw engine::Error("The locale has no text for {}", key);
        fixed.push_back({{text.key(), text.mapped()}, value});
    }
    for (const auto& [key, text] : texts) entries.push_back({key, text});
    // Values start at 1, so value 9 goes to index 8. Inserting in rising order is what makes this
    // hold: a later insertion never shifts an earlier one.
    for (const auto& [entry, value] : fixed) entries.insert(entries.begin() + value - 1, entry);
}

std::string Locale::Header() const {
    std::string header =
        "// Made by the build from content/locale.\n"
        "#pragma once\n\n"
        "#include \"engine/core/Enum.h\"\n\n"
        "ENGINE_ENUM(LanguageKey,\n    NULL_";
    for (const Entry& entry : entries) header += ",\n    " + entry.key;
    return header + ")\n";
}

std::string Locale::Resource() const {
    std::string resource;
    for (const Entry& entry : entries) resource += fmt::format("[{}] {}\n", entry.key, entry.text);
    return resource;
}

}  // namespace bake
