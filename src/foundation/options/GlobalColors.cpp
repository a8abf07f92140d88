#include "foundation/options/GlobalColors.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

using namespace engine;

ButtonColorScheme GlobalColors::GetButtonColorScheme(ButtonColorType type, const Node& requester) {
    switch (type) {
        case ButtonColorType::Custom: return {};
        case ButtonColorType::Primary:
            return {PRIMARY_ACTION_COLOR_LIGHT, PRIMARY_ACTION_COLOR_SELECTED, PRIMARY_ACTION_COLOR_UNAVAILABLE,
                    PRIMARY_ACTION_COLOR};
        case ButtonColorType::Tertiary:
            return {TERTIARY_ACTION_COLOR_LIGHT, TERTIARY_ACTION_COLOR_SELECTED, TERTIARY_ACTION_COLOR_UNAVAILABLE,
                    TERTIARY_ACTION_COLOR};
        case ButtonColorType::Footer_shop:
            return {FOOTER_ACTION_COLOR_LIGHT, FOOTER_ACTION_COLOR_SELECTED, FOOTER_ACTION_COLOR_UNAVAILABLE,
                    FOOTER_ACTION_COLOR};
    }
    Log::Error("No color scheme for button type: {}. GameObject: {}", static_cast<int>(type), requester.name());
    return {};
}
