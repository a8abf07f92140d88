/*
 * Builds helmet models for the menus and plays their preview animations. Both the list's models
 * and the mounted helmet get their theme parts from `OutfitOf`, but the list asks which themes are
 * equipped and the mounted helmet which should be displayed. `ChangeHelmet` mounts the model
 * first, then plays either a signature move or the mounting clip, and both paths end by queueing
 * the idle. Gliders and speeders follow the moves through the factory's events, to which their
 * components subscribe.
 */
#include "presentation/helmets/HelmetModelPreviewFactory.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "presentation/helmets/GliderAnimation.h"
#include "presentation/model/CharacterModel.h"
#include "presentation/model/Mounting.h"
#include "progression/helmets/HelmetManager.h"
#include "run/powerups/Helmet.h"

using namespace engine;

namespace {

using CustomSet = Helmet::HelmetSelection::CustomSet;

constexpr double kFade = 0.2;
/// The list turns its models about x, and a helmet should spin rather than tumble.
constexpr Vec3 kUpAlongPivotsX{0, 0, 90};
constexpr Vec3 kUnknownHelmetEuler{194, 110.5, 180};

/// What a helmet wears with some of its themes on.
struct Outfit {
    // The first entry is the base's place and is null when a theme replaces that model, so check
    // each entry before mounting it.
    std::vector<Ref<Node>> modules;
    std::vector<Ref<Node>> menuEffects;
    bool lowrider = false;
};

/// Set 0 is the base, and each further set belongs to a theme slot. A theme may do without the base's model.
Outfit OutfitOf(Helmets::HelmType helmType, const std::function<bool(int slot)>& isOn) {
    const Helmet::CustomSets* sets = Helmet::Instance()->GetCustomSets(helmType);
    // Leaves `modules` empty, without even the base's place. Past this point `front()` is valid.
    if (!sets || sets->empty()) return {};
    Outfit outfit{.modules = {sets->front().moduleModel}, .lowrider = sets->front().ability == HelmAbility::Lowrider};
    // Slot n reads set n + 1, so three sets serve slots 0 and 1. The second bound stops the loop
    // when a helmet has fewer themes than there are slots.
    for (int slot = 0; slot < HelmetThemes::kSlots && slot + 1 < std::ssize(*sets); ++slot) {
        if (!isOn(slot)) continue;
        const CustomSet& theme = (*sets)[slot + 1];
        // Cleared and not erased, so that a second theme doing the same hits the base's place
        // again and not the first theme's model.
        if (!theme.useDefaultmodel) outfit.modules.front() = nullptr;
        outfit.modules.push_back(theme.moduleModel);
        outfit.menuEffects.push_back(theme.VanityMenuFx);
        // One lowrider among the base and the worn themes is enough to give the whole outfit the
        // lowrider idle.
        outfit.lowrider |= theme.ability == HelmAbility::Lowrider;
    }
    return outfit;
}

}  // namespace

ENGINE_COMPONENT(HelmetModelPreviewFactory);
ENGINE_COMPONENT(SpeederFXMenu);

void HelmetModelPreviewFactory::HelmetModelMenuData::Describe(Type<HelmetModelMenuData>& type) {
    type.Field("name", &HelmetModelMenuData::name)
        .Field("eulerAngles", &HelmetModelMenuData::eulerAngles)
        .Field("menuYPos", &HelmetModelMenuData::menuYPos)
        .Field("hangtimeClip", &HelmetModelMenuData::hangtimeClip)
        .Field("runClip", &HelmetModelMenuData::runClip)
        .Field("helmetModel", &HelmetModelMenuData::helmetModel)
        .Field("helmetModelInScroll", &HelmetModelMenuData::helmetModelInScroll);
}

void HelmetModelPreviewFactory::Describe(Type<HelmetModelPreviewFactory>& type) {
    using Self = HelmetModelPreviewFactory;
    // Clip events reach the four private methods through the message names at the end, so those
    // names have to match the ones in the clips.
    type.Field("helmets", &Self::helmets)
        .Field("scrollScale", &Self::scrollScale)
        .Field("jumperSignature", &Self::jumperSignature)
        .Field("speederSignature", &Self::speederSignature)
        .Field("doublejumperSignature", &Self::doublejumperSignature)
        .Field("lowriderSignature", &Self::lowriderSignature)
        .Field("teleporterSignature", &Self::teleporterSignature)
        .Field("gliderSignature", &Self::gliderSignature)
        .Field("vanitySignature", &Self::vanitySignature)
        .Field("lowriderRunIdle", &Self::lowriderRunIdle)
        .Field("telehelmWarpTemplate", &Self::telehelmWarpTemplate)
        .Field("telehelmFXMaterial", &Self::telehelmFXMaterial)
        .Message("OpenGlider", &Self::OpenGlider)
        .Message("CloseGlider", &Self::CloseGlider)
        .Message("TelehelmStart", &Self::TelehelmStart)
        .Message("TelehelmEnd", &Self::TelehelmEnd);
}

Ref<HelmetModelPreviewFactory> HelmetModelPreviewFactory::Instance() {
    return SceneInstance<HelmetModelPreviewFactory>();
}

// The first entry wins if a name occurs twice. The pointer leads into `helmets` and holds only
// while that list is unchanged.
const HelmetModelPreviewFactory::HelmetModelMenuData* HelmetModelPreviewFactory::Find(const std::string& name) const {
    const auto found = std::ranges::find(helmets, name, &HelmetModelMenuData::name);
    return found == helmets.end() ? nullptr : &*found;
}

// Nests holder, pivot, stand and model. The pivot takes the helmet's own turn and lift, which
// leaves the holder's transform free for the caller, and the stand lines the helmet's upright up
// with the axis that the list turns about.
Ref<Node> HelmetModelPreviewFactory::GetHelmetModelForScroll(const std::string& name,
                                                             Helmets::HelmType helmType) const {
    const HelmetModelMenuData* data = Find(name);
    if (!data) return {};
    Node& holder = Scene::Create("Helmet: " + name);
    Node& pivot = Scene::Create("Pivot", holder);
    Node& stand = Scene::Create("Stand", pivot);  // The model's own rotation belongs to its hovering.
    stand.setLocalEuler(kUpAlongPivotsX);
    Node& model =
        Mount(data->helmetModelInScroll ? *data->helmetModelInScroll : *data->helmetModel, stand, scrollScale);
    const auto isEquipped = [helmType](int slot) {
        return HelmetManager::Instance().IsCustomSetEquippedForHelm(helmType, slot);
    };
    // Modules hang from the model, so they move and turn with it. The themes' menu effects are not
    // used in the list.
    for (const Ref<Node>& module : OutfitOf(helmType, isEquipped).modules) {
        if (module) MoveToMenuLayer(Mount(*module, model));
    }
    pivot.setLocalRotation(GetHelmetDefaultRotation(name));
    pivot.setLocalPosition(kUp * data->menuYPos);
    if (const auto glider = model.GetInChildren<GliderAnimation>()) glider->RemoveEventHandling();
    return holder;
}

// Throws at the first helm whose model name has no entry in `helmets`, which would otherwise show
// up only as an empty place in the list or a logged error in `ChangeHelmet`.
void HelmetModelPreviewFactory::CheckContent() const {
    // The loop reads `helmData`, so the load has to come first.
    Helmets::Load();
    for (const auto& [helmType, record] : *Helmets::helmData) {
        if (!Find(record.helmModelName)) throw Error("there is no preview of \"{}\"", record.helmModelName);
    }
}

Quat HelmetModelPreviewFactory::GetHelmetDefaultRotation(const std::string& name) const {
    const HelmetModelMenuData* data = Find(name);
    // A known helmet gets a half turn about the vertical on top of its own angles, so angles of
    // zero still give a turn of 180 degrees.
    return data ? FromEuler(data->eulerAngles) * AngleAxis(180, kUp) : FromEuler(kUnknownHelmetEuler);
}

void HelmetModelPreviewFactory::ChangeHelmet(Helmets::HelmType helmType, Ref<Node> root, ClipPlayer& animation,
                                             bool updateAnimation, HelmAbility helmAbility) {
    const Helmets::Helm* record = Helmets::helmData->Find(helmType);
    // A type without a record is looked up by the name of the type itself.
    const std::string name = record ? record->helmModelName : std::string(NameOf(helmType));
    const HelmetModelMenuData* data = Find(name);
    // Returns before anything is touched, so the previous helmet stays mounted.
    if (!data) return Log::Error("could not find sample character model for '{}'.", name);

    const Ref<CharacterModel> model = animation.node().parent()->Get<CharacterModel>();
    // Comes before any signature move, since the reset and the teleport messages act through
    // `teleport`.
    teleport.SetSubject(model);
    const Ref<Node> mounted = model->SetNewHelmet(root, *data->helmetModel, root ? root->name() : "helmet");
    const Outfit outfit =
        OutfitOf(helmType, [](int slot) { return HelmetManager::Instance().ShouldCustomSetBeDisplayed(slot); });
    for (const Ref<Node>& module : outfit.modules) model->AddModuleHelmetModel(module, /*isMenu=*/true, mounted);
    for (const Ref<Node>& effect : outfit.menuEffects) model->AddModuleHelmetMenuFX(effect, mounted);
    // Lets the wings follow the open and close events that the glider's signature clip raises.
    if (const auto glider = mounted->GetInChildren<GliderAnimation>()) glider->AddEvents(*this);

    // Stops with the new model mounted but the running clip and the remembered idle unchanged.
    if (!updateAnimation) return;
    // Set before either branch below, as both end in `QueueIdle`, which reads it.
    currentIdleClip = data->runClip;
    if (helmAbility != HelmAbility::None) return PlaySignatureMove(helmAbility, animation, outfit.lowrider);
    animation.AddClip(data->hangtimeClip);
    // Playing once lets the clip come to an end, so that the queued idle can follow.
    animation.State(data->hangtimeClip->name())->wrap = Wrap::Once;
    animation.Play(data->hangtimeClip->name());
    QueueIdle(animation, outfit.lowrider);
}

void HelmetModelPreviewFactory::PlaySignatureMove(HelmAbility ability, ClipPlayer& animation, bool useLowrider) {
    // Clears what an earlier teleport preview may have left on the character when its move was cut
    // short.
    ResetCharacter();
    // With no clip for the ability, only the idle is queued.
    if (const Clip signature = SignatureOf(ability)) {
        if (ability == HelmAbility::HighSpeed || ability == HelmAbility::Speed) {
            // The speeder's effects last as long as the clip: for one of 2 seconds, the end event
            // comes 2 seconds after the start event.
            StartRoutine(SpeederEvents(signature->length()));
        }
        animation.AddClip(signature);
        // With nothing playing there is no pose to blend from, so the clip starts at once.
        animation.CrossFade(signature->name(), animation.isPlaying() ? kFade : 0);
    }
    QueueIdle(animation, useLowrider);
}

// Both speed abilities share one clip. The result is empty for `None`, and also where no clip was
// assigned.
HelmetModelPreviewFactory::Clip HelmetModelPreviewFactory::SignatureOf(HelmAbility ability) const {
    switch (ability) {
        case HelmAbility::Jumper: return jumperSignature;
        case HelmAbility::Lowrider: return lowriderSignature;
        case HelmAbility::HighSpeed:
        case HelmAbility::Speed: return speederSignature;
        case HelmAbility::DoubleJump: return doublejumperSignature;
        case HelmAbility::Glider: return gliderSignature;
        case HelmAbility::Teleport: return teleporterSignature;
        case HelmAbility::Vanity: return vanitySignature;
        case HelmAbility::None: break;
    }
    return {};
}

void HelmetModelPreviewFactory::QueueIdle(ClipPlayer& animation, bool useLowrider) const {
    const Clip& idle = useLowrider ? lowriderRunIdle : currentIdleClip;
    // Empty if no lowrider idle was assigned, or if no helmet has yet been changed with its
    // animation.
    if (!idle) return;
    animation.AddClip(idle);
    animation.CrossFadeQueued(idle->name(), kFade);
}

Routine HelmetModelPreviewFactory::SpeederEvents(double waitTime) {
    OnSpeederStart.Raise();
    co_await Seconds{waitTime};
    OnSpeederEnd.Raise();
}

void SpeederFXMenu::Describe(Type<SpeederFXMenu>& type) {
    type.Field("_particleSystems", &SpeederFXMenu::_particleSystems)
        .Field("_renderes", &SpeederFXMenu::_renderes)
        .Field("_trailRenderes", &SpeederFXMenu::_trailRenderes);
}

void SpeederFXMenu::Created() {
    // Puts the model in its resting look before the first event can arrive.
    SetSpeeding(false);
    HelmetModelPreviewFactory::Instance()->OnSpeederStart.Subscribe(this, &SpeederFXMenu::HandleOnSpeederStart);
    HelmetModelPreviewFactory::Instance()->OnSpeederEnd.Subscribe(this, &SpeederFXMenu::HandleOnSpeederEnd);
}

void SpeederFXMenu::SetSpeeding(bool speeding) {
    // Particles and streaks are never on together. Particles are switched by their whole node,
    // while streaks and trails lose only their renderers and their nodes stay active.
    for (const Ref<ParticleSystem>& particles : _particleSystems) particles->node().SetActive(!speeding);
    for (const Ref<Renderer>& streak : _renderes) streak->SetEnabled(speeding);
    for (const Ref<Renderer>& trail : _trailRenderes) trail->SetEnabled(speeding);
}
