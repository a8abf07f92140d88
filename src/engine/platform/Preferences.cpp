/*
 * Keeps small settings as one JSON object in memory, read from disk when that object is
 * constructed and written back whole on each change. The getters and setters all go through
 * `File`, so they share that one copy. Reads don't return to the disk, so an outside change to the
 * file goes unseen and the next successful `Set` replaces it.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/ClassWide.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/DurableFiles.h"
#include "engine/platform/Folders.h"

namespace engine {
namespace {

class PreferenceFile {
public:
    PreferenceFile() {
        const std::optional<std::string> text = ReadFile(path);
        if (!text) return;
        // Valid JSON of another kind, such as `[1]`, counts as damaged too, since values are
        // looked up by key.
        if (std::optional<Json> stored = ParseJson(*text); stored && stored->is_object()) {
            values = std::move(*stored);
        } else {
            Log::Warning("{} is damaged; using the default preferences", path);
        }
    }

    /// Null when absent.
    Json Get(std::string_view key) const { return values.value(std::string(key), Json()); }

    void Set(std::string_view key, Json value) {
        values[std::string(key)] = std::move(value);
        try {
            // The value is already in memory, so after a failure the next write that succeeds
            // saves it as well.
            ReplaceFile(path, ToJsonText(values) + '\n');
        } catch (const Error& error) {
            Log::Error("Error saving preferences: {}", error.what());
        }
    }

private:
    std::string path = Folders::data() + "/preferences.json";
    Json values = Json::object();
};

PreferenceFile& File() { return ProcessInstance<PreferenceFile>(); }

}  // namespace

bool Preferences::HasKey(std::string_view key) { return !File().Get(key).is_null(); }

int Preferences::GetInt(std::string_view key, int fallback) {
    // An absent key becomes the text `null`, which is no number and so ends in the fallback.
    return ParseInt(ToJsonText(File().Get(key))).value_or(fallback);  // By way of its text, to refuse an overflow.
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json value = File().Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { File().Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { File().Set(key, std::string(value)); }

}  // namespace engine
