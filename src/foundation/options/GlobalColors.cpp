/*
 * Ties each kind of button to its set of colours, and hands out a copy of that set on request.
 */
#include "foundation/options/GlobalColors.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

using namespace engine;

// Each scheme lists light, selected, unavailable and original, in the order of the struct's
// fields; the plain colour comes last. `Custom` has an empty scheme so that looking it up succeeds
// without an error in the log.
const OrderedMap<ButtonColorType, ButtonColorScheme> GlobalColors::buttonColorData = {
    {ButtonColorType::Custom, {}},
    {ButtonColorType::Primary,
     {PRIMARY_ACTION_COLOR_LIGHT, PRIMARY_ACTION_COLOR_SELECTED, PRIMARY_ACTION_COLOR_UNAVAILABLE,
      PRIMARY_ACTION_COLOR}},
    {ButtonColorType::Tertiary,
     {TERTIARY_ACTION_COLOR_LIGHT, TERTIARY_ACTION_COLOR_SELECTED, TERTIARY_ACTION_COLOR_UNAVAILABLE,
      TERTIARY_ACTION_COLOR}},
    {ButtonColorType::Footer_shop,
     {FOOTER_ACTION_COLOR_LIGHT, FOOTER_ACTION_COLOR_SELECTED, FOOTER_ACTION_COLOR_UNAVAILABLE, FOOTER_ACTION_COLOR}},
};

ButtonColorScheme GlobalColors::GetButtonColorScheme(ButtonColorType type, const Node& requester) {
    if (const ButtonColorScheme* scheme = buttonColorData.Find(type)) return *scheme;
    Log::Error("No color scheme for button type: {}. GameObject: {}", static_cast<int>(type), requester.name());
    return {};
}
