// Draws contact sheets of the cast, its outfits and helmets, and strips of its clips, into a folder.

#include <filesystem>

#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Display.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Type.h"
#include "progression/characters/Characters.h"
#include "progression/helmets/Helmets.h"

using namespace engine;

namespace {

// Each cell is drawn at this many times its size and then shrunk, which smooths the edges.
constexpr int kOversampling = 2;
// The camera's field of view in degrees.
constexpr double kField = 16;
constexpr double kHelmetScale = 1.2;
constexpr int kStripLength = 10;
constexpr Vec3 kFront{6, 200, 0};
constexpr Vec3 kBehind{36, 0, 0};  // As the run's camera sees the runner.
constexpr Vec3 kSide{6, 100, 0};
constexpr Color kBackdrop = Color::FromBytes(176, 198, 214);

/// One picture: a figure in a pose.
struct Cell {
    // The camera's Euler angles. Draw also works out from them where the camera stands.
    Vec3 view;
    std::vector<std::string> worn;
    std::string clip = "breath";
    // The normalized time in the clip: 0 is its start and 0.5 is halfway.
    double moment = 0;
    std::vector<std::string> ridden = {};
};

struct Sheet {
    std::string name;
    int columns;
    int cellWidth;
    int cellHeight;
    // The point that the camera looks at in each cell.
    Vec3 focus;
    double span;  ///< The height that a cell shows.
    std::vector<Cell> cells;
};

// Each call adds another renderer, so several models can be worn on the same node.
void Dress(Node& node, const std::string& model) { node.Add<SkinnedMeshRenderer>()->mesh = Mesh::Load(model); }

// Builds a posed figure from the rig template. It stays in the scene, and the caller has to put it
// away after drawing.
Node& Stage(const Cell& cell) {
    Node& figure = Scene::Clone(*Scene::Template("Rigs/Figure"));
    for (const std::string& model : cell.worn) Dress(figure, model);
    for (const std::string& model : cell.ridden) {
        Node& helmet = Scene::Clone(*Scene::Template("Rigs/Wings"));
        // Under this node the helmet follows the figure through the clip.
        helmet.SetParent(figure.Find("base/meshHelmet"), Keep::Local);
        helmet.setLocalScale(Vec3{kHelmetScale});
        Dress(helmet, model);
    }
    ClipPlayer& player = *figure.Get<ClipPlayer>();
    player.AddClip(AnimationClip::Load(cell.clip));
    player.Play(cell.clip);
    // Setting the time and sampling poses the figure at once, without a frame having to pass.
    player.State(cell.clip)->setNormalizedTime(cell.moment);
    player.Sample();
    return figure;
}

// Draws the cells one after another with the same camera and pastes them into one image, row by
// row.
Image Draw(const Sheet& sheet, Camera& camera) {
    // Rounds up so that a part-filled last row counts: 23 cells in 10 columns make (23 + 9) / 10 =
    // 3 rows.
    const int rows = (std::ssize(sheet.cells) + sheet.columns - 1) / sheet.columns;
    Image image = Image::Filled(sheet.cellWidth * sheet.columns, sheet.cellHeight * rows, kBackdrop);
    Display::Resize(sheet.cellWidth, sheet.cellHeight);
    // Half the span over the tangent of half the field is how far back the camera must stand to
    // fit the span. A span of 18.5 gives 9.25 / tan 8°, or about 65.8.
    const double distance = sheet.span / 2 / std::tan(Radians(kField / 2));
    for (int index = 0; const Cell& cell : sheet.cells) {
        Node& figure = Stage(cell);
        camera.node().setEuler(cell.view);
        // Steps back from the focus along the view direction, so the focus lands in the middle of
        // the cell.
        camera.node().setPosition(sheet.focus - FromEuler(cell.view) * kForward * distance);
        Screen::Draw(kOversampling);
        // The remainder picks the column and the quotient the row: with 10 columns, index 12 goes
        // to column 2 of row 1, both counted from 0.
        image.Paste(index % sheet.columns * sheet.cellWidth, index / sheet.columns * sheet.cellHeight,
                    Screen::Read().Shrunk(kOversampling));
        // Otherwise this figure would still be standing in the next cell's picture.
        figure.SetActive(false);
        ++index;
    }
    return image;
}

/// The baked models that are named for a member of an enumeration, with one of the endings.
template <class Enum>
std::vector<std::string> ModelsOf(std::string_view prefix, std::initializer_list<std::string_view> endings) {
    std::vector<std::string> models;
    for (const Enum member : MembersOf<Enum>()) {
        for (const std::string_view ending : endings) {
            const std::string model = fmt::format("{}{}{}", prefix, NameOf(member), ending);
            const std::string path = fmt::format("{}/models/{}.glb", Folders::AssetsBesideProgram(), model);
            // Not every pairing of member and ending need have a model, so those without a file
            // are passed over.
            if (std::filesystem::exists(path)) models.push_back(model);
        }
    }
    return models;
}

Sheet Portraits(const std::string& name, int columns, const std::vector<std::string>& models) {
    Sheet sheet{name, columns, 240, 340, {0, 8, 0}, 18.5};
    for (const std::string& model : models) sheet.cells.push_back({kFront, {model}});
    // The views from behind follow directly after the front views, without starting a new row.
    for (const std::string& model : models) sheet.cells.push_back({kBehind, {model}, "run"});
    return sheet;
}

Sheet HelmetSheet() {
    std::vector<std::vector<std::string>> helmets;
    for (const std::string& model : ModelsOf<Helmets::HelmType>("helm_", {""})) helmets.push_back({model});
    for (const std::string& module : ModelsOf<Helmets::HelmType>("helm_", {"_wings", "_1", "_2"})) {
        // Cutting at the last underscore gives the base model, so "helm_normal_wings" is ridden
        // together with "helm_normal".
        helmets.push_back({module.substr(0, module.rfind('_')), module});
    }
    Sheet sheet{"helmets", 10, 220, 220, {0, 8.5, 0}, 23};
    // Nothing is worn here, so the helmet shows without a rider; the next loop puts one on it.
    for (const auto& ridden : helmets) sheet.cells.push_back({{14, 220, 0}, {}, "h_run", 0.25, ridden});
    for (const auto& ridden : helmets) sheet.cells.push_back({kBehind, {"clown"}, "h_run", 0.25, ridden});
    return sheet;
}

/// Each clip of a figure from the side and from behind.
Sheet Strips(const std::string& name, const Cell& figure, const std::vector<std::string>& clips) {
    Sheet sheet{name, kStripLength, 200, 220, {0, 8, 0}, 23};
    for (const std::string& clip : clips) {
        // Each view fills exactly one row, because the strip length is also the sheet's column
        // count.
        for (const Vec3 view : {kSide, kBehind}) {
            for (int i = 0; i < kStripLength; ++i) {
                // The moments run from 0 to 0.9 in tenths, so the very end of the clip is not
                // drawn. Only the worn and ridden models are taken from the figure.
                sheet.cells.push_back({view, figure.worn, clip, static_cast<double>(i) / kStripLength, figure.ridden});
            }
        }
    }
    return sheet;
}

std::vector<Sheet> AllSheets() {
    std::vector<std::string> cast = ModelsOf<Characters::CharacterType>("", {""});
    // The guard is added by hand to the models found through the enumeration.
    cast.push_back("guard");
    return {
        Portraits("cast", 7, cast),
        Portraits("outfits", 10, ModelsOf<Characters::CharacterType>("", {"_1", "_2"})),
        HelmetSheet(),
        Strips("run-jump-roll", {.worn = {"clown"}}, {"run", "jump", "roll"}),
        Strips("mishaps", {.worn = {"juno"}}, {"stumble", "hitMid", "Unicorn_Death_03"}),
        Strips("riding", {.worn = {"milo"}, .ridden = {"helm_normal"}}, {"h_jump", "h_roll", "h_right"}),
        Strips("flying", {.worn = {"vega", "wornFlypack"}}, {"flyRight", "turbo"}),
        Strips("guard", {.worn = {"guard"}}, {"Guard_Intro", "Guard_Run", "Guard_Catch"}),
    };
}

}  // namespace

// The try covers the whole body, so a failure at start-up, in drawing or in writing is logged and
// gives exit code 1.
int main(int argc, char** argv) try {
    if (argc != 2) throw Error("usage: switchyard-cast FOLDER");
    // The engine has to exist before the scene is used, and it lives until all sheets are written.
    const Engine game{{.assetFolder = Folders::AssetsBesideProgram()}};
    Camera& camera = *Scene::Create("Camera").Add<Camera>();
    camera.clear = ClearMode::Color;
    // The same colour fills the sheet, so unused cells blend in with the drawn ones.
    camera.backgroundColor = kBackdrop;
    camera.fieldOfView = kField;
    for (const Sheet& sheet : AllSheets()) {
        const std::string path = fmt::format("{}/{}.png", argv[1], sheet.name);
        WriteFile(path, Draw(sheet, camera).EncodePng());
        fmt::print("{}\n", path);
    }
    return 0;
} catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return 1;
}
