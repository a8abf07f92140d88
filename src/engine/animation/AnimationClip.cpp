/*
 * Turns a binary glTF file into an animation clip and samples its channels. Load hands the cache a
 * reader that parses the file, converts the channels of its first animation, and adds the wrap
 * mode and events from the extras. Values are mirrored into the engine's space as they are read,
 * so Sample works on finished keys. A failure while parsing or converting comes out as an error
 * that names the clip.
 */
#include "engine/animation/AnimationClip.h"

#include <glm/common.hpp>

#include "engine/core/Math.h"
#include "engine/platform/Folders.h"
#include "engine/render/AssetCache.h"
#include "engine/render/Gltf.h"

namespace engine {
namespace {

using Property = AnimationClip::Property;

struct PropertyForm {
    std::string_view path;
    Property property;
    // Multiplied in component by component: position (1, 2, 3) becomes (-1, 2, 3), and quaternion
    // (x, y, z, w) becomes (x, -y, -z, w).
    glm::dvec4 mirror;  // From glTF's right-handed space into ours.
};

constexpr PropertyForm kForms[] = {
    {"translation", Property::Position, {-1, 1, 1, 0}},
    {"rotation", Property::Rotation, {1, -1, -1, 1}},
    {"scale", Property::Scale, {1, 1, 1, 0}},
};

AnimationClip::Channel ReadChannel(const tinygltf::Model& model, const tinygltf::AnimationChannel& source) {
    const auto form = std::ranges::find(kForms, source.target_path, &PropertyForm::path);
    if (form == std::end(kForms)) throw Error("\"{}\" can't be animated", source.target_path);
    const tinygltf::AnimationSampler& sampler = model.animations.front().samplers.at(source.sampler);
    const Column times{model, sampler.input};
    const Column values{model, sampler.output};

    AnimationClip::Channel channel{model.nodes.at(source.target_node).name, form->property};
    for (std::size_t key = 0; key < times.size(); ++key) {
        glm::dvec4 value = values[key] * form->mirror;
        // A quaternion and its negative are the same rotation. A negative dot product with the
        // stored key before it means the signs differ, and flipping this one lets Sample's
        // straight mix take the short way. Positions and scales keep their sign.
        const bool longWayRound = key > 0 && glm::dot(value, channel.values.back()) < 0;
        if (channel.property == Property::Rotation && longWayRound) value = -value;
        channel.times.push_back(times(key, 0));
        channel.values.push_back(value);
    }
    // Sample's binary search needs ascending times. Equal ones pass.
    if (!std::ranges::is_sorted(channel.times)) throw Error("its keys are out of order");
    return channel;
}

void ReadExtras(const tinygltf::Value& extras, AnimationClip& clip) {
    if (extras.Has("wrap")) {
        // An unknown wrap falls back to Once, while an event without a time or message refuses the
        // whole clip.
        clip.wrap = ParseEnum<Wrap>(extras.Get("wrap").Get<std::string>(), Case::Ignored).value_or(Wrap::Once);
    }
    if (!extras.Has("events")) return;
    for (const tinygltf::Value& event : extras.Get("events").Get<tinygltf::Value::Array>()) {
        if (!event.Has("time") || !event.Has("message")) throw Error("an event needs a time and a message");
        AnimationClip::Cue cue{event.Get("time").GetNumberAsDouble(), event.Get("message").Get<std::string>()};
        if (event.Has("value")) cue.value = event.Get("value").GetNumberAsDouble();
        if (event.Has("component")) cue.component = event.Get("component").Get<std::string>();
        clip.events.push_back(std::move(cue));
    }
}

ClipAsset ReadClip(std::string_view asset, std::string_view file) try {
    const tinygltf::Model model = ParseGlb(file);
    if (model.animations.empty()) throw Error("it holds no animation");
    const tinygltf::Animation& animation = model.animations.front();
    auto clip = std::make_shared<AnimationClip>();
    clip->clipName = animation.name.empty() ? std::string(asset) : animation.name;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        // The clip lasts as long as its longest channel: last keys at 0.5 and 1.2 give 1.2.
        clip->duration =
            std::max(clip->duration, clip->channels.emplace_back(ReadChannel(model, channel)).times.back());
    }
    ReadExtras(animation.extras, *clip);
    return clip;
} catch (const std::exception& failure) {
    throw Error("The clip {} is malformed: {}", asset, failure.what());
}

}  // namespace

glm::dvec4 AnimationClip::Channel::Sample(double time) const {
    // The first key later than the time. With keys at 0, 1 and 2, a time of 1.5 gives next = 2 and
    // a mix halfway between values[1] and values[2]. Outside the keys the nearest end value holds.
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return values.front();
    if (next == times.size()) return values.back();
    return glm::mix(values[next - 1], values[next], InverseLerp(times[next - 1], times[next], time));
}

ClipAsset AnimationClip::Load(std::string_view asset) {
    return CachedAsset<AnimationClip>(
        asset, [asset] { return ReadClip(asset, Assets::Read(fmt::format("clips/{}.glb", asset))); });
}

}  // namespace engine
