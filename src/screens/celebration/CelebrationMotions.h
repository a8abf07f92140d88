#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

class CelebrationPopupLabelTemplate;

namespace engine {
class ClipState;
class Label;
class Renderer;
}  // namespace engine

/// How the celebration places and moves things. A motion runs on game time from where its target stands, and ends
/// early when the target is destroyed.
namespace celebration {

inline constexpr std::string_view kGlowColor = "_MainColor";
inline constexpr double kPromptFadeSeconds = 0.5;

/// A copy at the parent's origin, on the parent's layer.
engine::Node& AddModel(engine::Node& parent, const engine::Node& original, double scale, engine::Vec3 euler);
/// Plays the clip if anything at or under `model` has it. Otherwise, or without a model, the answer is empty.
engine::Ref<engine::ClipState> PlayClip(engine::Ref<engine::Node> model, std::string_view name);

engine::Routine AnimateAlpha(engine::Ref<engine::Label> label, double alpha, double seconds);
engine::Routine AnimateAlpha(engine::Ref<CelebrationPopupLabelTemplate> label, double alpha, double seconds);
/// Of its material's `kGlowColor`.
engine::Routine AnimateColor(engine::Ref<engine::Renderer> renderer, engine::Color color, double seconds);
engine::Routine MoveTo(engine::Ref<engine::Node> node, engine::Vec3 localPosition, double seconds);
engine::Routine ScaleTo(engine::Ref<engine::Node> node, engine::Vec3 localScale, double seconds);
/// About the world's axes. It starts at half the angle, already at full speed, and eases out.
engine::Routine TurnBy(engine::Ref<engine::Node> node, engine::Vec3 euler, double seconds);

}  // namespace celebration
