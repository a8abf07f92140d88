#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"

class Utils {
public:
    /// Masks a number held in memory, or unmasks it again.
    static int EncryptDecryptXORValue(int value) { return value ^ GetXorRandomValueForThisSession(); }
    /// Positive, and drawn once a launch.
    static int GetXorRandomValueForThisSession();

    static engine::DateTime StringToDateTime(std::string_view value, engine::DateTime defaultValue) {
        return engine::DateTime::Parse(value).value_or(defaultValue);
    }

    /// The scene's first active `T`, with a warning unless it is the only one.
    template <class T>
    static engine::Ref<T> FindObject() {
        const std::vector<engine::Ref<T>> found = engine::Scene::root().GetAllInChildren<T>();
        if (found.size() != 1) WarnOfCount(typeid(T), found.size());
        return found.empty() ? nullptr : found.front();
    }
    /// The same, with a warning that names the requester when there is none.
    template <class T>
    static engine::Ref<T> FindObject(const engine::Component& requester) {
        const engine::Ref<T> found = engine::Scene::FindFirst<T>();
        if (!found) WarnOfAbsence(typeid(T), requester);
        return found;
    }

    template <class T>
    static engine::Ref<T> FindComponentInThisOrParents(engine::Ref<engine::Node> node) {
        return node ? node->GetInParents<T>() : nullptr;
    }
    template <class T>
    static engine::Ref<T> FindComponentInParents(const engine::Component& component) {
        return FindComponentInThisOrParents<T>(component.node().parent());
    }

    /// "/Track/Chunk", or nothing for no node.
    static std::string GetLongName(engine::Ref<engine::Node> node) { return node ? '/' + node->path() : ""; }
    static std::string GetLongNameList(const auto& components) {
        return engine::Join(components, ", ", [](const auto& component) { return GetLongName(component->node()); });
    }

    /// 32 digits, the highest bit first.
    static std::string GetIntBinaryString(int n);
    /// Gives each word one capital, except that a word all in capitals stays so.
    static std::string toTitleCase(std::string_view value);

    /// Draws a developer's bar in this frame: `ratio` of the picture's width, and `offset` bars up from its foot.
    static void Bar(std::string_view text, double ratio, int offset, engine::Color color);

private:
    static void WarnOfCount(const std::type_info& type, std::size_t count);
    static void WarnOfAbsence(const std::type_info& type, const engine::Component& requester);
};

class Utility {
public:
    static void SetLayerRecursively(engine::Node& node, int layer) { node.SetLayerRecursively(layer); }
    /// The sign does not count.
    static int NumberOfDigits(int number);
    /// The first difference between the numbers of two versions like "1.10", or 0. Throws for one that is no number.
    static int CompareVersions(std::string_view leftVersion, std::string_view rightVersion);
};
