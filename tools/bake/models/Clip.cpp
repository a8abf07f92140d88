/*
 * Turns a clip recipe into evenly spaced samples, with a track for each node that its keys move.
 * Build settles which recipe applies, ReadTimeline turns its keys into whole poses, and
 * SampleTrack reads the curves between them at the moments that SampleTimes gives. Those moments
 * are also the clip's times, so a track's lists match them one for one. Timeline's methods count
 * on two or more keys with rising times, which ReadTimeline makes sure of before anything is
 * sampled.
 */
#include "bake/models/Clip.h"

#include <glm/gtc/quaternion.hpp>

#include <set>

#include "bake/models/Pose.h"
#include "bake/models/Rig.h"

namespace bake {

using namespace engine;

namespace {

constexpr double kSamplesPerSecond = 30;
// The least gap between two keys, so that Sample and Speed never divide by a span of zero. It is
// also the slack against rounding in SampleTimes.
constexpr double kSameMoment = 1e-3;

struct Ease {
    std::string_view name;
    double (*shape)(double t);  ///< None for a curve that flows through the keys.
};

// A shape starts at 0 and ends at 1, so a key's pose is met on time. In between it may pass 1, as
// "overshoot" does with 1.125 at t = 0.5. The first row serves keys for which no ease is written.
constexpr Ease kEases[] = {
    {"flow", nullptr},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"inOut", [](double t) { return SmoothStep(0, 1, t); }},
    {"overshoot", [](double t) { return 1 + (t - 1) * (t - 1) * (3 * (t - 1) + 2); }},
    {"spring", [](double t) { return 1 - (1 - t) * (1 - t) * std::cos(t * 3.5 * kPi); }},
};

struct Wrap {
    std::string_view name;
};

constexpr Wrap kWraps[] = {{"once"}, {"loop"}, {"clamp"}};

using Property = Vec3 Stance::*;

/// A clip's keys, and the curves between them.
struct Timeline {
    struct Key {
        double time;
        Pose pose;
        const Ease* arrival;
    };

    std::vector<Key> keys;
    bool loops = false;

    double length() const { return keys.back().time; }

    Vec3 Sample(const std::string& node, Property property, double time) const {
        // In a loop, a lagging node starts with the end of the round before: with a length of 2,
        // -0.25 becomes 1.75. Elsewhere the first pose is held until the lag is over.
        time = loops && time < 0 ? time + length() : Clamp(time, 0, length());
        // Finds the first key at or after the time, but starts at 1 so that next - 1 exists. With
        // keys at 0, 1 and 2, a time of 1 gives next = 1 and t = 1.
        std::size_t next = 1;
        while (next + 1 < keys.size() && keys[next].time < time) ++next;
        const double span = keys[next].time - keys[next - 1].time;
        const double t = (time - keys[next - 1].time) / span;
        const Vec3 from = keys[next - 1].pose.Of(node).*property;
        const Vec3 change = keys[next].pose.Of(node).*property - from;
        if (const auto shape = keys[next].arrival->shape) return from + change * shape(t);
        // The bow is zero at both keys, where it adds just the slope that Speed gives. Two flowing
        // spans that meet at a key share that speed, so the motion has no kink there.
        const Vec3 bow = Speed(node, property, next - 1) * (1 - t) - Speed(node, property, next) * t;
        return from + change * SmoothStep(0, 1, t) + bow * (span * t * (1 - t));
    }

    /// The speed through a key. It is zero where a value turns round or holds, so the curve never passes its keys.
    Vec3 Speed(const std::string& node, Property property, std::size_t index) const {
        const std::size_t last = keys.size() - 1;
        if (!loops && (index == 0 || index == last)) return kZero;
        const auto slopeInto = [&](std::size_t i) {
            const Vec3 change = keys[i].pose.Of(node).*property - keys[i - 1].pose.Of(node).*property;
            return change / (keys[i].time - keys[i - 1].time);
        };
        // The two ends of a loop are one moment, so the last span comes before key 0 and the first
        // span follows the last key.
        const Vec3 before = slopeInto(index == 0 ? last : index);
        const Vec3 after = slopeInto(index == last ? 1 : index + 1);
        Vec3 speed = kZero;
        for (int axis = 0; axis < 3; ++axis) {
            const double product = before[axis] * after[axis];
            // The harmonic mean leans toward the slower side: slopes of 1 and 3 give 6 / 4 = 1.5.
            if (product > 0) speed[axis] = 2 * product / (before[axis] + after[axis]);
        }
        return speed;
    }

    /// Every key's time, and the even steps between them.
    std::vector<double> SampleTimes() const {
        std::vector<double> times{0};
        for (std::size_t i = 1; i < keys.size(); ++i) {
            // A gap of 0.1 gives 0.099 * 30 = 2.97, so 3 steps. Without the slack, a gap a hair
            // longer would give 4.
            const int steps =
                std::max(1, CeilToInt((keys[i].time - keys[i - 1].time - kSameMoment) * kSamplesPerSecond));
            for (int s = 1; s <= steps; ++s) times.push_back(Lerp(keys[i - 1].time, keys[i].time, 1.0 * s / steps));
        }
        return times;
    }
};

Timeline ReadTimeline(const Yaml& recipe, const Catalogue& poses, const Rig& rig, bool mirrored) {
    Timeline timeline{.loops = recipe["wrap"].Text("") == "loop"};
    std::vector<Timeline::Key>& keys = timeline.keys;
    Pose rest;  // It names every bone, so that none keeps a pose from an earlier clip.
    for (const Rig::Bone& bone : rig.bones) rest.stances[bone.name].scale = bone.restScale;
    const Yaml list = recipe.Required("keys");
    for (const Yaml& key : list.items()) {
        key.AllowOnly({"time", "ease", "keep", "use", "with", "pose", "mirror"});
        const double time = key.Required("time").Number();
        if (keys.empty() ? time != 0 : time < keys.back().time + kSameMoment) key.Fail("times must rise from 0");
        // A key starts from the rest pose unless it keeps the one before, and then writes its own
        // changes over that.
        Pose pose = key["keep"].Flag(false) && !keys.empty() ? keys.back().pose : rest;
        pose.Apply(key, poses);
        for (const auto& [node, stance] : pose.stances) {
            if (recipe["rig"] && rig.Find(node) < 0) key.Fail("the rig has no bone \"{}\"", node);
        }
        const Yaml ease = key["ease"] ? key["ease"] : recipe["ease"];
        keys.push_back({time, pose, ease ? &Choose(kEases, ease) : kEases});
    }
    if (const Yaml length = recipe["length"]; length && !keys.empty()) {
        if (length.Number() < timeline.length() + kSameMoment) length.Fail("the length must pass the last key");
        // The closing key brings a loop back to its first pose and lets other clips hold their
        // last. Looped keys at 0 and 0.5 with a length of 1 get a copy of the first at 1.
        keys.push_back({length.Number(), (timeline.loops ? keys.front() : keys.back()).pose, keys.front().arrival});
    }
    if (keys.size() < 2) list.Fail("two keys, or one and a length, are expected");
    // This waits until the keys are complete, because "keep" copies the pose before: mirrored
    // while being read, a kept pose would be mirrored twice.
    for (Timeline::Key& key : keys) key.pose = mirrored ? key.pose.Mirrored() : key.pose;
    return timeline;
}

std::set<std::string> KeyedNodes(const Timeline& timeline) {
    std::set<std::string> nodes;
    for (const Timeline::Key& key : timeline.keys) {
        for (const auto& [node, stance] : key.pose.stances) nodes.insert(node);
    }
    return nodes;
}

Clip::Track SampleTrack(const std::string& node, const Timeline& timeline, const Rig& rig, double lag) {
    const int bone = rig.Find(node);
    const auto sampled = [&](Property property) {
        const auto moves = [&](const Timeline::Key& key) { return key.pose.Of(node).*property != Stance{}.*property; };
        std::vector<Vec3> values;
        // A bone is sampled even at rest, so that it overwrites an earlier clip's pose. Other
        // nodes get just the properties that some key changes.
        if (bone < 0 && std::ranges::none_of(timeline.keys, moves)) return values;
        for (const double time : timeline.SampleTimes()) values.push_back(timeline.Sample(node, property, time - lag));
        return values;
    };
    Clip::Track track{.node = node, .positions = sampled(&Stance::position), .scales = sampled(&Stance::scale)};
    // A bone's stance is an offset from its resting place, while a track holds the whole local
    // position.
    for (Vec3& position : track.positions) position += bone < 0 ? kZero : rig.bones[bone].localPosition;
    // Angles are eased before they become quaternions, so a full turn between two keys is not
    // lost.
    for (const Vec3 angles : sampled(&Stance::rotation)) track.rotations.push_back(FromEuler(angles));
    return track;
}

Clip::Event ReadEvent(const Yaml& event, double length) {
    event.AllowOnly({"time", "message", "value", "component"});
    const double time = event.Required("time").Number();
    if (time < 0 || time > length) event.Fail("the event lies outside the clip");
    return {time, event.Required("message").Text(),
            event["value"] ? std::optional(event["value"].Number()) : std::nullopt, event["component"].Text("")};
}

}  // namespace

Clip Clip::Build(const Yaml::Member& entry, const Library& library) {
    const Yaml& own = entry.value;
    if (own["like"]) own.AllowOnly({"like", "with", "mirror", "name"});
    const Yaml recipe = WithArguments(own["like"] ? library.clips.Find(own["like"]) : own, own["with"]);
    // Neither "like" nor "mirror" is listed, so a borrowed recipe cannot borrow in turn, and only
    // a borrowing clip can be mirrored.
    recipe.AllowOnly({"params", "name", "rig", "wrap", "length", "ease", "lag", "keys", "events"});

    const Rig rig = recipe["rig"] ? Rig::Read(library.rigs.Find(recipe["rig"])) : Rig{};
    const Timeline timeline = ReadTimeline(recipe, library.poses, rig, own["mirror"].Flag(false));
    Clip clip{.name = own["name"].Text(entry.key),
              .wrap = std::string(recipe["wrap"] ? Choose(kWraps, recipe["wrap"]).name : kWraps[0].name),
              .times = timeline.SampleTimes()};
    for (const std::string& node : KeyedNodes(timeline)) {
        Track track = SampleTrack(node, timeline, rig, recipe["lag"][node].Number(0));
        const bool isIdle = track.positions.empty() && track.rotations.empty() && track.scales.empty();
        if (!isIdle) clip.tracks.push_back(std::move(track));
    }
    if (clip.tracks.empty()) recipe.Fail("the clip moves nothing");
    const Yaml events = recipe["events"];
    for (const Yaml& event : events.items()) clip.events.push_back(ReadEvent(event, timeline.length()));
    return clip;
}

}  // namespace bake
