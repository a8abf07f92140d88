// What the game keeps in the data folder.
#include "Target.h"
#include "engine/core/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "foundation/profile/ProfileFormat.h"
#include "foundation/storage/FileUtil.h"

using namespace engine;
using Tervo::Common::FileUtil;

namespace fuzz {
namespace {

constexpr std::string_view kChecksumKey = "key";
constexpr std::string_view kNewer = "the newer payload";

std::string SavePath() { return Folders::data() + "/playerdata"; }

void Save(std::string_view payload) { FileUtil::Save(SavePath(), payload, kChecksumKey, 0, -1, 1, 5); }

Seeds SaveFiles() {
    const Sandbox sandbox;
    Save("a payload");
    return {*ReadFile(SavePath() + ".0")};
}

void LoadSaveFile(std::string_view input) {
    const Sandbox sandbox;
    // Refusing the file is a valid outcome. If it is taken, the payload must stand in the input
    // unaltered and in one piece.
    if (const auto payload = FileUtil::TryLoadFile(sandbox.Plant("playerdata.0", input), kChecksumKey)) {
        Require(input.find(*payload) != input.npos, "a payload is in its file");
    }
    // The planted file is still in the folder, so this checks that an input, taken or refused,
    // can't win over a later save.
    Save(kNewer);
    Require(FileUtil::Load(SavePath(), kChecksumKey) == kNewer, "no file outlasts the next save");
}

/// With something in every list and record.
ProfileData Veteran() {
    using Hero = Characters::CharacterType;
    using Helm = Helmets::HelmType;
    ProfileData data{.amountOfCoins = 1234, .currentTaskSet = 4, .currentTaskProgress = {1, 0, 7}};
    data.lastSelectedThemes = {{Hero::otto, 1}};
    data.characterThemesUnlocked = data.characterThemesSeen = {{Hero::otto, {2, 1}}, {Hero::clown, {1}}};
    data.helmetUnlockStatus = data.hasHelmetBeenSeen = {{Helm::rome, true}, {Helm::kitty, false}};
    data.helmetUserData = HelmetUserData("rome=romeTheme01#True:True:True,romeTheme02#False:False:True;miami=");
    data.inappHistory = {{"order", "item"}};
    // Both entries point to the same reward object, since assign copies the pointer.
    data.pendingRewards.assign(2, std::make_shared<CelebrationReward>(CelebrationRewardOrigin::Chest));
    data.stats = Statistics::Parse("TaskCompleted=12;KeysCollected=3");
    data.topRunData.pendingTopRun.PopulateFromString("Max,3,12000,DE;Ann,1,15000,FR");
    return data;
}

Seeds Payloads() {
    const Sandbox sandbox;
    Characters::LoadFile();
    return {ProfileFormat::Write({}), ProfileFormat::Write(Veteran())};
}

void ReadPayload(std::string_view input) {
    const Sandbox sandbox;
    Characters::LoadFile();
    ProfileData loaded;
    // Refusal means an exception here. A false from Read isn't looked at, so such a profile goes
    // through the checks below as well.
    if (!Attempt([&] { ProfileFormat::Read(input, loaded); })) return;

    // The input itself isn't compared, as it may be in a form the game wouldn't write. The first
    // write settles the form, and a second round must then give the same text.
    const std::string saved = ProfileFormat::Write(loaded);
    ProfileData reloaded;
    Require(ProfileFormat::Read(saved, reloaded), "the game can read its own save");
    Require(ProfileFormat::Write(reloaded) == saved, "a save and a load change nothing");
}

Seeds PreferenceFiles() { return {R"({"OPTION_SOUND":0,"netVersion":3,"AppStoreURL":"https://store.example/game"})"}; }

void ReadPreferences(std::string_view input) {
    const Sandbox sandbox;
    sandbox.Plant("preferences.json", input);
    // These are whatever the game makes of the input, defaults included, so the check after the
    // relaunch needs no knowledge of the file's contents.
    const int sound = Preferences::GetInt("OPTION_SOUND");
    const std::string address = Preferences::GetString("AppStoreURL");
    Preferences::SetInt("netVersion", 7);

    const std::string folder = Folders::data();
    // Its constructor resets the class-wide state, so the checks below see what reached the folder
    // and not what was held in memory.
    const Engine relaunched{{.dataFolder = folder}};
    Require(Preferences::GetInt("netVersion") == 7, "a change is kept");
    Require(Preferences::GetInt("OPTION_SOUND") == sound && Preferences::GetString("AppStoreURL") == address,
            "a change leaves the other values alone");
}

const Target save{"save", SaveFiles, LoadSaveFile};
const Target payload{"payload", Payloads, ReadPayload};
const Target preferences{"preferences", PreferenceFiles, ReadPreferences};

}  // namespace
}  // namespace fuzz
