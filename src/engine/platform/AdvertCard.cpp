#include "engine/platform/AdvertCard.h"

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"

namespace engine {

AdvertCard::Outcome AdvertCard::Step() {
    if (Input::KeyPressed(Key::Escape)) return Outcome::Skipped;
    return ++frames < kSeconds * Time::kFrameRate ? Outcome::Showing : Outcome::Watched;
}

}  // namespace engine
