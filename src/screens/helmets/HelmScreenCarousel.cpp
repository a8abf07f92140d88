// The helmet screen's strip of turning previews.
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "presentation/helmets/HelmetModelPreviewFactory.h"
#include "presentation/stage/UIModelController.h"
#include "progression/helmets/HelmetManager.h"
#include "screens/helmets/HelmScreen.h"

using namespace engine;

namespace {

/// The anchor's scale of 2 makes up for it.
constexpr double kPitchInCells = 0.5;
constexpr Vec3 kHolderEuler{53, 183, 360};
/// These last until the screen's next step.
constexpr double kBuiltCenteredScale = 30;
constexpr double kBuiltAsideScale = 21;

std::vector<Helmets::HelmType> OfferedHelmets() {
    const HelmetManager& helmets = HelmetManager::Instance();
    std::vector<Helmets::HelmType> offered;
    for (const auto& [helmType, helm] : *Helmets::helmData) {
        if (helmets.isHelmetUnlocked(helmType) || helmets.isHelmActive(helmType)) offered.push_back(helmType);
    }
    return offered;
}

}  // namespace

void HelmScreen::InitHelms() {
    _currentHelmShown = PlayerInfo::Instance().currentHelmet();
    _cachedThemeIndex = 0;
    BuildCarousel(_currentHelmShown);
    UIModelController::Instance()->ActivateHelmetModel();
}

/// Starts afresh when the previews are no longer the first of the helmets on offer.
void HelmScreen::RefreshHelms() {
    const auto difference = std::ranges::mismatch(scrollHelms, OfferedHelmets(), {}, &HelmState::type);
    if (difference.in1 != scrollHelms.end()) InitHelms();
}

/// The new previews wear the themes that are now on, and turn on from where the old ones were.
void HelmScreen::ShowHelmetInScrollList() {
    std::vector<Quat> rotations;
    for (const HelmState& preview : scrollHelms) rotations.push_back(preview.helmTransform->rotation());
    BuildCarousel(_currentHelmShown);
    for (std::size_t i = 0; i < std::min(rotations.size(), scrollHelms.size()); ++i) {
        scrollHelms[i].helmTransform->setRotation(rotations[i]);
    }
}

void HelmScreen::BuildCarousel(HelmType centered) {
    scrollAnchor->DestroyChildren();
    scrollHelms.clear();
    carousel.Clear();
    for (const HelmType helmType : OfferedHelmets()) AddPreview(helmType);
    carousel.LayOut();

    if (const std::optional<int> slot = ElementToCenterOn(centered)) carousel.JumpTo(*slot);
    ScalePreviews(kBuiltCenteredScale, kBuiltAsideScale);
}

/// By type, since a helmet without a preview has no slot.
std::optional<int> HelmScreen::ElementToCenterOn(HelmType helm) const {
    const auto preview = std::ranges::find(scrollHelms, helm, &HelmState::type);
    if (preview == scrollHelms.end()) return std::nullopt;
    return static_cast<int>(preview - scrollHelms.begin());
}

void HelmScreen::AddPreview(HelmType helmType) {
    const Helmets::Helm& helm = Helmets::helmData->At(helmType);
    const HelmetModelPreviewFactory& factory = *HelmetModelPreviewFactory::Instance();
    const Ref<Node> root = factory.GetHelmetModelForScroll(helm.helmModelName, helmType);
    if (!root) return Log::Error("Helm: '{}' not found.", helm.helmModelName);

    const int index = carousel.size();
    root->setName(Carousel::Numbered(index, NameOf(helm.name)));
    root->SetParent(scrollAnchor, Keep::Local);
    root->setLocalPosition({carousel.cellWidth() * index * kPitchInCells, 0, Carousel::kModelDepth});
    root->setLocalEuler(kHolderEuler);
    scrollHelms.push_back({helmType, factory.GetHelmetDefaultRotation(helm.helmModelName), root, root->child(0)});
    carousel.AddSlot(NameOf(helmType));
}

/// The selected one turns by a radian a second, and the others ease back to rest.
void HelmScreen::TurnPreviews(int selected) {
    for (int i = 0; i < std::ssize(scrollHelms); ++i) {
        Node& model = *scrollHelms[i].helmTransform;
        model.setLocalRotation(i == selected
                                   ? model.localRotation() * AngleAxis(-Degrees(Time::delta()), kRight)
                                   : Slerp(model.localRotation(), scrollHelms[i].defaultRotation, Time::delta()));
    }
}

void HelmScreen::ScalePreviews(double centeredScale, double asideScale) {
    for (int i = 0; i < std::ssize(scrollHelms); ++i) {
        scrollHelms[i].helmRoot->setLocalScale(carousel.ScaleOf(i, carousel.scrolled(), centeredScale, asideScale));
    }
}
