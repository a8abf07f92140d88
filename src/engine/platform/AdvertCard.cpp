/*
 * Runs an advert card by counting calls rather than reading a clock: each Advance looks for a
 * skip, then counts a frame, then redraws the countdown. Its length is therefore right only if it
 * is called once per frame.
 */
#include "engine/platform/AdvertCard.h"

#include "engine/platform/Input.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/TouchRouter.h"

namespace engine {

ENGINE_COMPONENT(AdvertCard);

void AdvertCard::Describe(Type<AdvertCard>& type) {
    type.Field("countdown", &AdvertCard::countdown).Field("dial", &AdvertCard::dial).Field("skip", &AdvertCard::skip);
}

Ref<AdvertCard> AdvertCard::Show() {
    const Node& card = Scene::Load("Prefabs/AdvertCard");
    card.Get<Panel>()->Refresh();  // No frame will come to lay it out.
    return card.Get<AdvertCard>();
}

AdvertCard::Outcome AdvertCard::Advance() {
    if (WasSkipped()) return Outcome::Skipped;
    // Counted before the test, so call number kSeconds * kFrameRate answers Watched and the text
    // never gets to show 0.
    if (++frames >= kSeconds * Time::kFrameRate) return Outcome::Watched;
    ShowTimeLeft();
    return Outcome::Showing;
}

bool AdvertCard::WasSkipped() {
    if (Input::KeyPressed(Key::Escape)) return true;
    const std::optional<Touch>& touch = Input::touch();
    if (!touch || touch->fromKeys) return false;

    const bool onSkip = TouchRouter::Pick(touch->position) == skip;
    // Remembered until the finger lifts: a touch that began elsewhere and slid onto the skip area
    // does not skip.
    if (touch->phase == TouchPhase::Began) pressedOnSkip = onSkip;
    return touch->phase == TouchPhase::Ended && pressedOnSkip && onSkip;
}

void AdvertCard::ShowTimeLeft() {
    const double left = kSeconds - static_cast<double>(frames) / Time::kFrameRate;
    // Rounded up: with 0.5 s left it reads 1, and the dial stands at a sixth.
    countdown->setText(std::to_string(CeilToInt(left)));
    dial->fillAmount = left / kSeconds;
}

}  // namespace engine
