/*
 * Puts copies of template nodes into the scene. One component fills its own node once at start;
 * the other adds a trophy under the navigator's MenuElements3D at each enabling and destroys it at
 * disabling.
 */
#include "ui/widgets/DynamicContent.h"

#include "engine/scene/Type.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

namespace {

constexpr Vec3 kTrophyScale{10, 10, 1};
constexpr Vec3 kTrophyPosition{144, 144, 0};

}  // namespace

ENGINE_COMPONENT(UIDynamicContent);

void UIDynamicContent::Describe(Type<UIDynamicContent>& type) {
    type.Field("PanelElements", &UIDynamicContent::PanelElements);
}

void UIDynamicContent::Started() {
    // Each entry is dereferenced, so the list must hold no empty reference.
    for (const Ref<Node>& element : PanelElements) Scene::AddChild(node(), *element);
}

ENGINE_COMPONENT(UITrophies);

void UITrophies::Describe(Type<UITrophies>& type) { type.Field("trophyTemplate", &UITrophies::trophyTemplate); }

void UITrophies::Enabled() {
    if (!trophyTemplate) return;
    trophyMedalSmart = Scene::AddChild(*UIScreenController::Instance()->MenuElements3D, *trophyTemplate);
    trophyMedalSmart->setLocalScale(kTrophyScale);
    trophyMedalSmart->setLocalPosition(kTrophyPosition);
    trophyMedalSmart->SetActive(true);
}

void UITrophies::Disabled() {
    // Empty when there was no template to copy.
    if (trophyMedalSmart) trophyMedalSmart->Destroy();
}
