// The answers that go to an open screen. Starting the game takes a while, so one launch serves every input.
#include "Target.h"
#include "drive/Driver.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "foundation/profile/PlayerInfo.h"
#include "ui/menus/SettingsPopup.h"
#include "ui/ranking/RankScreen.h"

using namespace engine;

namespace fuzz {
namespace {

class OpenScreen {
public:
    explicit OpenScreen(const std::string& name) : driver({.dataFolder = data.path(), .assetFolder = AssetFolder()}) {
        Do("until FrontUI");
        Do("open " + name);
        Do("step 30");
    }

    void Do(const std::string& command) {
        const Json answer = driver.Run(command);
        Require(answer["ok"] == true, ToJsonText(answer));
        for (const Json& line : answer["log"]) Require(line["level"] != "error", ToJsonText(line));
    }

    /// Whatever the answer was, its texts can be laid out and the profile outlasts a launch.
    void CheckAftermath() {
        Do("step 1");
        for (const Ref<Label>& label : Scene::root().GetAllInChildren<Label>()) label->textSize();
        PlayerInfo& player = PlayerInfo::Instance();
        player.setAmountOfCoins(player.amountOfCoins() + 1);
        player.SaveIfDirty();
        PlayerInfo relaunched;
        Require(relaunched.amountOfCoins() == player.amountOfCoins(), "the game can read its own save");
        Require(relaunched.topRunData().playerName == player.topRunData().playerName, "the name outlasts a launch");
    }

private:
    TempFolder data;
    drive::Driver driver;
};

Seeds Rankings() {
    return {R"({"status":1,"msg":"Closed"})",
            R"([{"r":3,"s":120,"i":"{\"c\":\"DE\",\"w\":\"202609\",\"g\":1,\"s\":2,\"b\":3,\"nick\":\"Max\"}"},)"
            R"({"r":1,"s":150,"i":"{\"c\":\"FR\",\"nick\":\"[ff0000]Ann\"}"},{"r":2,"s":130}])"};
}

void ReceiveRanking(std::string_view input) {
    static OpenScreen screen("RankScreen");
    Scene::FindFirst<RankScreen>()->PullListListener(std::string(input));
    screen.CheckAftermath();
}

/// The first line is the name the player typed, and the rest the answer to it.
Seeds NameAnswers() {
    return {
        "Max Mustermann\n"
        R"({"status":1,"msg":"Your name is changed"})"};
}

void ReceiveNameAnswer(std::string_view input) {
    static OpenScreen screen("SettingsPopup");
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    SettingsPopup& popup = *Scene::FindFirst<SettingsPopup>();
    popup.OnChangeNameClick();
    popup.node().GetInChildren<TextInput>()->setValue(input.substr(0, lineEnd));
    popup.SubmitNameClick();
    popup.SubmitNameClickListener(std::string(input.substr(std::min(lineEnd + 1, input.size()))));
    screen.CheckAftermath();
}

const Target ranking{"ranking", Rankings, ReceiveRanking, /*keepsState=*/true};
const Target name{"name", NameAnswers, ReceiveNameAnswer, /*keepsState=*/true};

}  // namespace
}  // namespace fuzz
