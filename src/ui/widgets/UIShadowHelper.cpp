/*
 * Pairs a front widget with a shadow one depth below it. Started runs UpdateNow once, and Step
 * repeats it while updateDynamically is on. The template handles colours, depth, name and
 * position, and each subclass copies its own content in withUpdate.
 */
#include "ui/widgets/UIShadowHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

using namespace engine;

template <class T>
void UIShadowHelper<T>::Describe(Type<UIShadowHelper>& type) {
    type.Field("shadow", &UIShadowHelper::shadow)
        .Field("updateDynamically", &UIShadowHelper::updateDynamically)
        .Field("shadowOffset", &UIShadowHelper::shadowOffset)
        .Field("frontColor", &UIShadowHelper::frontColor)
        .Field("shadowColor", &UIShadowHelper::shadowColor);
}

template <class T>
void UIShadowHelper<T>::UpdateNow() {
    // Must come first: it finds the front and drops a shadow that is the front itself, so the
    // lines below work on two distinct widgets.
    TuckUnder();
    if (!shadow) return;
    front->color = frontColor;
    shadow->color = shadowColor;
    withUpdate();
    // Both positions are local, so the offset holds as written when the two nodes share a parent.
    shadow->node().setLocalPosition(node().localPosition() + shadowOffset);
}

template <class T>
void UIShadowHelper<T>::Created() {
    TuckUnder();
}

template <class T>
void UIShadowHelper<T>::Step() {
    if (updateDynamically) UpdateNow();
}

template <class T>
void UIShadowHelper<T>::ShowShadow(bool shown) {
    if (shadow) shadow->node().SetActive(shown);
}

template <class T>
void UIShadowHelper<T>::TuckUnder() {
    if (!front) front = node().template Get<T>();
    // One widget in both roles would sink by one depth and gain another "Shadow" in its name on
    // each call.
    if (shadow && shadow == front) {
        Log::Error("front and shadow label are the same!");
        shadow = nullptr;
    }
    if (!shadow) return;
    shadow->depth = front->depth - 1;
    shadow->node().setName(node().name() + "Shadow");
}

// The template's bodies are in this source file, so the widget types that other files can link
// against are instantiated here.
template class UIShadowHelper<Sprite>;
template class UIShadowHelper<Label>;

ENGINE_COMPONENT(UISpriteShadowHelper);

void UISpriteShadowHelper::Describe(Type<UISpriteShadowHelper>& type) { type.Base<UIShadowHelper>(); }

void UISpriteShadowHelper::withUpdate() { shadow->spriteName = front->spriteName; }

ENGINE_COMPONENT(UITextShadowHelper);

void UITextShadowHelper::Describe(Type<UITextShadowHelper>& type) { type.Base<UIShadowHelper>(); }

void UITextShadowHelper::withUpdate() {
    front->effectColor = shadowColor;
    shadow->setText(front->text());
}
