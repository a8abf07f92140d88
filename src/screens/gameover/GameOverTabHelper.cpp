/*
 * Switches between two tabs by turning on one node of each pair and recolouring the labels. Both
 * tap handlers and creation go through Select, which sets both tabs each time, so exactly one is
 * shown as chosen. The offset of the top-run label is worked out again on each selection and each
 * enabling, to follow the flag sprite.
 */
#include "screens/gameover/GameOverTabHelper.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"

using namespace engine;

namespace {

constexpr Color kSelectedText = Color::FromBytes(28, 103, 156);

// Text and effect colours change together, so the chosen tab has blue on white and the other white
// on black.
void ShowTab(Node& whenActive, Node& whenInactive, Label& label, bool selected) {
    whenActive.SetActive(selected);
    whenInactive.SetActive(!selected);
    label.color = selected ? kSelectedText : kWhite;
    label.effectColor = selected ? kWhite : kBlack;
}

}  // namespace

ENGINE_COMPONENT(GameOverTabHelper);

void GameOverTabHelper::Describe(Type<GameOverTabHelper>& type) {
    using Self = GameOverTabHelper;
    type.Field("_leaderhelmTabActive", &Self::_leaderhelmTabActive)
        .Field("_leaderhelmTabInactive", &Self::_leaderhelmTabInactive)
        .Field("_leaderhelmTabLabel", &Self::_leaderhelmTabLabel)
        .Field("_toprunTabActive", &Self::_toprunTabActive)
        .Field("_toprunTabInactive", &Self::_toprunTabInactive)
        .Field("_toprunTabLabel", &Self::_toprunTabLabel)
        .Field("_toprunTabFlag", &Self::_toprunTabFlag)
        .Field("toprunLabelPixelOffsetX", &Self::toprunLabelPixelOffsetX)
        .Field("toprunLabelPixelOffsetY", &Self::toprunLabelPixelOffsetY)
        .Message("LeaderhelmTapped", &Self::LeaderhelmTapped)
        .Message("TopRunTapped", &Self::TopRunTapped);
}

void GameOverTabHelper::Select(bool topRun) {
    MakeRoomForFlag();
    ShowTab(*_leaderhelmTabActive, *_leaderhelmTabInactive, *_leaderhelmTabLabel, !topRun);
    ShowTab(*_toprunTabActive, *_toprunTabInactive, *_toprunTabLabel, topRun);
}

void GameOverTabHelper::MakeRoomForFlag() {
    // An empty sprite name means no flag, and the label then moves back. With the default offsets
    // it sits at (14, -2) beside a flag and at (0, -2) without one.
    const double room = _toprunTabFlag->spriteName.empty() ? 0 : toprunLabelPixelOffsetX;
    _toprunTabLabel->node().Get<Anchor>()->pixelOffset = {room, toprunLabelPixelOffsetY};
}
