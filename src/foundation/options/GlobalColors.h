/*
 * Declares the interface's fixed colours and the table that groups them into schemes by button
 * type. The colours are compile-time constants, while the table is an object defined in the source
 * file and built from them. Callers use a constant directly, or ask for a whole scheme and apply
 * just the colours that are present.
 */
#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"

namespace engine {
class Node;
}

/// The kinds of coloured button. `UIButtonOverlayOff` knows it as `ButtonType`.
ENGINE_ENUM(ButtonColorType, Custom, Primary, Tertiary, Footer_shop)

/// Where a colour is absent, the button keeps its own.
struct ButtonColorScheme {
    // The table fills these four by position, so reordering them would swap colours without a
    // compile error.
    std::optional<engine::Color> light;
    std::optional<engine::Color> selected;
    std::optional<engine::Color> unavailable;
    std::optional<engine::Color> original;
};

/// The interface's colours.
class GlobalColors {
public:
    // One step of blue below `PRIMARY_ACTION_COLOR` (42 against 43), so the two don't compare as
    // equal.
    static constexpr auto FOOTER_BIG_PLAY_RESUME_COLOR = engine::Color::FromBytes(70, 157, 42);
    static constexpr auto FOOTER_BIG_WAIT_COLOR = engine::Color::FromBytes(118, 118, 118);

    static constexpr auto PRIMARY_ACTION_COLOR = engine::Color::FromBytes(70, 157, 43);
    static constexpr auto PRIMARY_ACTION_COLOR_LIGHT = engine::Color::FromBytes(139, 194, 62);
    static constexpr auto PRIMARY_ACTION_COLOR_SELECTED = engine::Color::FromBytes(54, 137, 190);
    static constexpr auto PRIMARY_ACTION_COLOR_UNAVAILABLE = engine::Color::FromBytes(118, 118, 118);

    static constexpr auto TERTIARY_ACTION_COLOR = engine::Color::FromBytes(54, 137, 190);
    static constexpr auto TERTIARY_ACTION_COLOR_LIGHT = engine::Color::FromBytes(183, 227, 245, 112);
    // The same as the plain tertiary colour, so selecting such a button does not change its hue.
    static constexpr auto TERTIARY_ACTION_COLOR_SELECTED = engine::Color::FromBytes(54, 137, 190);
    static constexpr auto TERTIARY_ACTION_COLOR_UNAVAILABLE = engine::Color::FromBytes(118, 118, 118);

    static constexpr auto FOOTER_ACTION_COLOR = engine::Color::FromBytes(239, 239, 239);
    static constexpr auto FOOTER_ACTION_COLOR_LIGHT = engine::Color::FromBytes(255, 255, 255);
    static constexpr auto FOOTER_ACTION_COLOR_SELECTED = engine::Color::FromBytes(255, 174, 0);
    static constexpr auto FOOTER_ACTION_COLOR_UNAVAILABLE = engine::Color::FromBytes(118, 118, 118);

    // Not a compile-time constant: a static initialiser in another source file may run before it
    // is filled.
    static const engine::OrderedMap<ButtonColorType, ButtonColorScheme> buttonColorData;

    /// A type without a scheme is logged against the requester, and gets no colours.
    static ButtonColorScheme GetButtonColorScheme(ButtonColorType type, const engine::Node& requester);
};
