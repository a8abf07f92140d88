// Draws baked models and templates into a PNG file, for judging content without playing.

#include <cstdio>
#include <span>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Display.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Type.h"

using namespace engine;

namespace {

constexpr const char* kUsage = R"(usage: switchyard-look FILE.png THING[@X,Y,Z]... [OPTION]...
A THING is a model's name or a baked scene or template. Without a view, it is shown from four sides.
  --run X,Y,Z                  a view from the run's camera, with the runner there
  --from X,Y,Z,PITCH,YAW,FOV   a view from anywhere
  --frames N                   steps the game first)";

constexpr int kOversampling = 2;
constexpr int kSideViewSize = 420;

struct Viewpoint {
    Vec3 position;
    Vec3 angles;
    double fieldOfView;
};

struct Request {
    std::vector<std::string> things;
    std::vector<Viewpoint> views;
    int frames = 1;
};

// Numbers left out stay zero, so "3,4" gives 3, 4, 0, 0, 0, 0. Only a text that does not start
// with a number is refused. Six places are enough for the longest option, --from.
std::array<double, 6> Numbers(const std::string& text) {
    std::array<double, 6> n{};
    if (std::sscanf(text.c_str(), "%lf,%lf,%lf,%lf,%lf,%lf", &n[0], &n[1], &n[2], &n[3], &n[4], &n[5]) < 1) {
        throw Error("\"{}\" is not a list of numbers", text);
    }
    return n;
}

Request Parse(std::span<char*> words) {
    Request request;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string word = words[i];
        if (!word.starts_with("--")) {
            request.things.push_back(word);
            continue;
        }
        // Every option takes the next word as its value, and the check keeps a last option without
        // one from reading past the end. The value is read before the option's name is looked at.
        const auto [x, y, z, pitch, yaw, field] = Numbers(++i < words.size() ? words[i] : "");
        if (word == "--run") {
            // The camera hangs 33 above and 33 behind the given runner: for 0,0,100 it stands at
            // 0,33,67, pitched by 21.5.
            request.views.push_back({{x, y + 33, z - 33}, {21.5, 0, 0}, 106.7});
        } else if (word == "--from") {
            request.views.push_back({{x, y, z}, {pitch, yaw, 0}, field});
        } else if (word == "--frames") {
            request.frames = RoundToInt(x);
        } else {
            throw Error("{}", kUsage);
        }
    }
    return request;
}

// A template of this name goes first; only without one is the name loaded as a mesh, on a node of
// its own. "Name@0,5" puts it at 0,5,0, and without an "@" the node's position is left alone.
void Place(const std::string& thing) {
    const std::size_t at = thing.find('@');
    const std::string name = thing.substr(0, at);
    const Ref<Node> tree = Scene::Template(name);
    Node& node = tree ? Scene::Clone(*tree) : Scene::Create(name);
    if (!tree) node.Add<MeshRenderer>()->mesh = Mesh::Load(name);
    node.SetActive(true);
    if (at == std::string::npos) return;
    const std::array<double, 6> place = Numbers(thing.substr(at + 1));
    node.setPosition({place[0], place[1], place[2]});
}

Bounds BoundsOfAllMeshes() {
    std::optional<Bounds> all;
    for (const Ref<MeshRenderer>& renderer : Scene::root().GetAllInChildren<MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->mesh) continue;
        const Bounds box = *renderer->MeshRenderer::bounds();
        // The first box starts the sum, so the origin is not drawn in: a lone model from z 100 to
        // 110 gives just that range. With nothing to measure, the box around the origin below
        // stands in.
        if (!all) all = box;
        all->Include(box.min);
        all->Include(box.max);
    }
    return all.value_or(Bounds::Around(kZero, Vec3{20}));
}

/// From behind as in a run, from the side, and twice from the front.
std::vector<Viewpoint> SideViews() {
    constexpr double kField = 30;
    const Bounds box = BoundsOfAllMeshes();
    // Far enough for the sphere around the box to fit the view cone: a radius of 10 needs 10 /
    // sin(15°), about 38.6. This holds for width as well as height because the side views are
    // square.
    const double distance = glm::length(box.extents()) / std::sin(Radians(kField / 2));
    std::vector<Viewpoint> views;
    for (const Vec3 angles : {Vec3{25, 20, 0}, {5, 90, 0}, {15, 145, 0}, {5, 180, 0}}) {
        // Backing away from the centre against the viewing direction keeps the centre in the
        // middle of the picture.
        views.push_back({box.center() - FromEuler(angles) * kForward * distance, angles, kField});
    }
    return views;
}

Image Draw(const std::vector<Viewpoint>& views, Camera& camera) {
    // One row with a display-sized cell for each view, so the display must have its final size
    // before this is called.
    Image sheet = Image::Filled(Display::width() * static_cast<int>(views.size()), Display::height(), kBlack);
    for (int left = 0; const Viewpoint& view : views) {
        camera.node().setPosition(view.position);
        camera.node().setEuler(view.angles);
        camera.fieldOfView = view.fieldOfView;
        const FrameCost cost = Screen::Draw(kOversampling);
        fmt::print("{} calls, {} triangles\n", cost.calls, cost.triangles);
        sheet.Paste(left, 0, Screen::Read().Shrunk(kOversampling));
        left += Display::width();
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 3) throw Error("{}", kUsage);
    Request request = Parse({argv + 2, argv + argc});
    Engine game{{.assetFolder = Folders::AssetsBesideProgram()}};

    Node& eye = Scene::Create("Camera");
    eye.setTag("MainCamera");
    Camera& camera = *eye.Add<Camera>();
    for (const std::string& thing : request.things) Place(thing);
    for (int frame = 0; frame < request.frames; ++frame) game.Step();

    if (request.views.empty()) {
        Display::Resize(kSideViewSize, kSideViewSize);
        // Measured after the steps above, so the views fit the things as the last frame left them.
        request.views = SideViews();
        camera.clear = ClearMode::Color;
        camera.backgroundColor = Color::FromBytes(176, 198, 214);
        // All side views are equally far from the centre, so the first speaks for them. At 38.6
        // the far plane lies at about 77 and the near one at 0.77, with a sphere of radius 10 well
        // between them.
        camera.farPlane = 2 * glm::distance(request.views.front().position, BoundsOfAllMeshes().center());
        camera.nearPlane = camera.farPlane / 100;
    }
    WriteFile(argv[1], Draw(request.views, camera).EncodePng());
    return 0;
} catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return 1;
}
