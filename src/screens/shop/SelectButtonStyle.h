#pragma once

#include <initializer_list>

#include "engine/scene/Node.h"

/// The colours of the large button under a carousel. Only the green one takes taps: blue is what is chosen already,
/// and grey what can't be had yet.
enum class SelectButtonStyle { Green, Blue, Gray };

/// `button` has a `UIButtonOverlayOff`.
void Paint(engine::Node& button, SelectButtonStyle style);

/// Activates `shown`, and deactivates the other `looks`.
void ShowOnly(engine::Ref<engine::Node> shown, std::initializer_list<engine::Ref<engine::Node>> looks);
