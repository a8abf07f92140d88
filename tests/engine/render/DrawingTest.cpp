/*
 * Renders small scenes and compares single pixels, draw counts and image bytes with what they
 * should be. Most tests load a camera, put coloured squares in front of it and look up the pixel
 * where the camera says a point lies. Each lookup captures the whole screen anew, so a change to
 * the scene shows in the next one. The remaining tests cover image encoding and shrinking, model
 * files and the life of particles.
 */
#include "engine/core/Error.h"
#include "engine/platform/Display.h"
#include "engine/platform/Folders.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/GlbReader.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

// Alpha is ignored, and each colour channel may be off by about seven of 255 levels to allow for
// rounding.
MATCHER_P(Looks, color, "") {
    *result_listener << "it is " << arg.ToHex();
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) < 0.03;
}

class DrawingTest : public EngineTest {
protected:
    // A small upright screen of 9:16 keeps the captures cheap.
    DrawingTest() { Display::Resize(90, 160); }

    /// A square that faces -z.
    static MeshRenderer& Square(Vec3 position, double size, Color color, Shader shader = Shader::unlit) {
        Node& node = Scene::Create("Square");
        node.setPosition(position);
        node.setLocalScale(Vec3{size});
        MeshRenderer& renderer = *node.Add<MeshRenderer>();
        renderer.mesh = Mesh::Load("quad");
        renderer.setSharedMaterial(std::make_shared<Material>(shader));
        renderer.sharedMaterial()->SetColor("_MainColor", color);
        return renderer;
    }

    // The camera serves just to find the pixel; the capture shows what all cameras drew together.
    // Screen y counts from the bottom and image rows from the top, hence the flip.
    static Color SeenAt(const Camera& camera, Vec3 point) {
        const Vec3 pixel = camera.WorldToScreen(point);
        return Screen::Capture().Pixel(FloorToInt(pixel.x), Display::height() - 1 - FloorToInt(pixel.y));
    }
};

TEST_F(DrawingTest, ThingsShowWhereTheCameraSaysEvenFarFromTheOrigin) {
    Camera& camera = *Load("{position: [0, 0, 50000000], Camera: {clear: Color}}").Get<Camera>();
    // Single-precision numbers near 50,000,000 lie 4 apart, so the square lands on its pixel only
    // if positions are taken relative to the camera in double precision.
    const Vec3 place{1, 2, 50000005.5};
    Square(place, 0.3, kRed);

    EXPECT_THAT(SeenAt(camera, place), Looks(kRed));
    // The square reaches 0.15 to each side, so a point 0.3 to the left is background.
    EXPECT_THAT(SeenAt(camera, place - kRight * 0.3), Looks(kBlack));
    EXPECT_GT(camera.WorldToScreen(place).x, Display::width() / 2);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        // An offset viewport and a turned camera make the way back depend on more than the plain
        // projection.
        camera.viewport = {0.1, 0.2, 0.5, 0.6};
        camera.node().setEuler({20, 30, 0});
        EXPECT_LT(glm::distance(camera.ScreenToWorld(camera.WorldToScreen(place)), place), 1e-6);
    }
}

TEST_F(DrawingTest, CamerasStackByDepthAndSeeOnlyTheirLayers) {
    Camera& upper = *Load("Camera: {depth: 1, clear: Depth, cullingMask: [2DGUI]}").Get<Camera>();
    Camera& lower = *Load("Camera: {clear: Color, cullingMask: [Default]}").Get<Camera>();
    Square({0, 0, 5}, 2, kRed);
    // Ten times as far and ten times as large, it covers the same part of the screen as the red
    // square.
    Square({0, 0, 50}, 20, kBlue).node().setLayer(LayerNamed("2DGUI"));

    // The upper camera draws later and clears depth, so its blue square covers the nearer red one.
    EXPECT_THAT(SeenAt(lower, kForward), Looks(kBlue));
    // The square at 50 now lies beyond its layer's limit of 40 and is left out.
    upper.layerCullDistances[LayerNamed("2DGUI")] = 40;
    EXPECT_THAT(SeenAt(lower, kForward), Looks(kRed));
}

TEST_F(DrawingTest, TransparentThingsBlendFromFarToNearUnlessTheirQueueSaysOtherwise) {
    const Camera& camera = *Load("Camera: {clear: Color}").Get<Camera>();
    Square({0, 0, 5}, 2, kRed.WithAlpha(0.5), Shader::blended);
    MeshRenderer& farther = Square({0, 0, 6}, 2, kBlue, Shader::blended);
    // Blue is drawn first although it was created second; half of red over it gives (0.5, 0, 0.5).
    EXPECT_THAT(SeenAt(camera, kForward), Looks(Color{0.5, 0, 0.5}));

    // A higher queue draws later whatever the distance. Opaque blue then covers the red, and green
    // adds 0.5 on top, giving (0, 0.5, 1). The nearer red square must not block them through the
    // depth buffer.
    farther.material()->renderQueue += 1;
    Square({0, 0, 7}, 2, {0, 1, 0, 0.5}, Shader::additive).material()->renderQueue += 2;
    EXPECT_THAT(SeenAt(camera, kForward), Looks(Color{0, 0.5, 1}));
}

TEST_F(DrawingTest, AnAlphaOnlyPictureIsWhiteWithThatAlpha) {
    const Camera& camera = *Load("Camera: {clear: Color, backgroundColor: white}").Get<Camera>();
    const MeshRenderer& square = Square({0, 0, 5}, 2, kRed, Shader::blended);
    square.sharedMaterial()->mainTexture =
        std::make_shared<Texture>(Image::Filled(2, 2, kWhite.WithAlpha(0.5)), TextureSampling{.alphaOnly = true});
    // The material's red supplies the colour and the picture the alpha: half red over white gives
    // (1, 0.5, 0.5).
    EXPECT_THAT(SeenAt(camera, kForward), Looks(Color{1, 0.5, 0.5}));
}

TEST_F(DrawingTest, APictureKeptOnTheCardTakesUpdatesPieceByPiece) {
    const Camera& camera = *Load("Camera: {clear: Color}").Get<Camera>();
    const auto picture = std::make_shared<Texture>(Image::Filled(4, 4, kRed), TextureSampling{.keptOnCard = true});
    Square({0, 0, 5}, 2, kWhite).sharedMaterial()->mainTexture = picture;
    EXPECT_THAT(SeenAt(camera, kForward), Looks(kRed));
    // Once drawn, the pixels live on the card alone and the copy in memory is gone.
    EXPECT_TRUE(picture->pixels().bytes.empty());

    // Two halves of two rows each cover the whole picture, so no red may be left.
    picture->Update(0, 0, Image::Filled(4, 2, kBlue));
    picture->Update(0, 2, Image::Filled(4, 2, kBlue));
    EXPECT_THAT(SeenAt(camera, kForward), Looks(kBlue));
    // Starting at column 2, four columns would run past the width of 4.
    EXPECT_THROW(picture->Update(2, 2, Image::Filled(4, 2, kBlue)), Error);
}

TEST_F(DrawingTest, AModelLeftToTheCardReadsItsGeometryAgainWhenAsked) {
    Load("Camera: {clear: Color}");
    Load("{position: [0, 0, 10], MeshRenderer: {mesh: clown}}");
    const std::shared_ptr<Mesh> clown = Mesh::Load("clown");
    // A copy, so that the values can be compared with those read again after drawing.
    const std::vector<MeshVertex> read = clown->vertices();
    EXPECT_GT(Screen::Draw().triangles, 0);
    ASSERT_EQ(clown->indices().size(), clown->indexCount());
    EXPECT_EQ(clown->vertices().back().position, read.back().position);
}

TEST_F(DrawingTest, FogMeltsIntoTheSkyBehindIt) {
    const Camera& camera = *Load("{rotation: [20, 0, 0], Camera: {farPlane: 2000}}").Get<Camera>();
    const Vec3 place{0, 120, 900};
    // The sky is sampled before the square exists, at the pixel that the square will cover.
    const Color sky = SeenAt(camera, place);
    Node& square = Square(place, 100, kRed).node();
    // At about 908 units the square is well within the far plane of 2000, so it is fog and not
    // clipping that hides it.
    EXPECT_THAT(SeenAt(camera, place), Looks(sky));
    // A tenth of the distance in the same direction keeps the square on the same pixel.
    square.setPosition(place / 10.0);
    EXPECT_THAT(SeenAt(camera, place), Looks(kRed));
}

TEST_F(DrawingTest, LikeMeshesShareACallAndThoseOutOfViewCostNothing) {
    Load("Camera: {clear: Color}");
    Node& row =
        Load("children: [{position: [0, 0, -45], repeat: {count: 10, step: [0, 0, 10]}, MeshRenderer: {mesh: quad}}]");
    // The row runs from z = -45 to 45, so five of the ten quads lie behind the camera. The other
    // five share one call with two triangles each.
    EXPECT_THAT(Screen::Draw(), testing::FieldsAre(1, 5 * 2, testing::_));
    row.Add<MergedMeshRenderer>();
    // Merged, the row is drawn as a whole, including the five quads behind the camera.
    EXPECT_THAT(Screen::Draw(), testing::FieldsAre(1, 10 * 2, testing::_));
}

TEST_F(DrawingTest, AMeshShadesTheGroundOnTheSideAwayFromTheSun) {
    const Camera& camera =
        *Load("{position: [0, 300, 0], rotation: [90, 0, 0], Camera: {clear: Color, backgroundColor: white}}")
             .Get<Camera>();
    // The mirrored scale checks that flipping the model does not flip its shadow too.
    Load("{scale: [-1, 1, 1], MeshRenderer: {mesh: clown, groundShadow: 100}}");
    // The product goes component by component: the zero flattens the direction to the ground, and
    // -15 turns it away from the sun.
    const Vec3 away = Atmosphere::Instance().towardSun * Vec3{-15, 0, -15};
    EXPECT_LT(SeenAt(camera, away).g, 0.85);
    EXPECT_THAT(SeenAt(camera, -away), Looks(kWhite));
}

TEST_F(DrawingTest, ASkinFollowsItsBonesAmongSceneryAndParticles) {
    Node& scene = Load(R"(
        children:
          - {position: [0, 8, -25], Camera: {}}
          - use: bed
          - use: sides-town
          - {use: guard-rig}
          - {name: Smoke, position: [-4, 14, 0], ParticleSystem: {material: dot, colors: FF0000, size: 3, startSpeed: 0, fadeOut: 0}}
    )");
    const Camera& camera = *scene.GetInChildren<Camera>();
    // Half a second lets the emitter fill; with no start speed its particles stay where the
    // emitter is.
    Step(30);
    EXPECT_THAT(SeenAt(camera, scene.Find("Smoke")->position()), Looks(kRed));

    const Vec3 aside{5, 7, 0};
    const Color before = SeenAt(camera, aside);
    const Ref<Node> hips = scene.GetInChildren<SkinnedMeshRenderer>()->bones().front();
    // Moving the hips right by aside.x has to carry the skin along and so alter the picture at
    // that point.
    hips->setPosition(hips->position() + kRight * aside.x);
    EXPECT_THAT(SeenAt(camera, aside), testing::Not(Looks(before)));
}

TEST_F(DrawingTest, AChangeToADrawnTextureShowsAndLeavesTheRestAlone) {
    const Camera& camera = *Load("Camera: {clear: Color}").Get<Camera>();
    // Four rows, red above blue, on a square whose rows are a unit high.
    Image rows = Image::Filled(4, 4, kBlue);
    // Row 0 is the top of the picture, so the red half comes out above.
    rows.Paste(0, 0, Image::Filled(4, 2, kRed));
    const auto texture = std::make_shared<Texture>(std::move(rows));
    Square({0, 0, 5}, 4, kWhite).sharedMaterial()->mainTexture = texture;
    // The rows have their centres at y = 1.5, 0.5, -0.5 and -1.5.
    const auto row = [&](int index) { return SeenAt(camera, {0, 1.5 - index, 5}); };
    // This draws the texture once, so the updates below reach one already in use.
    EXPECT_THAT(row(2), Looks(kBlue));

    texture->Update(1, 2, Image::Filled(2, 1, kGreen));
    // Column 0 is not under the sampled middle, so row 1 has to stay red there. A single upload
    // spanning both changes must not spoil the pixels between them.
    texture->Update(0, 1, Image::Filled(1, 1, kGreen));
    EXPECT_THAT(row(0), Looks(kRed));
    EXPECT_THAT(row(1), Looks(kRed));
    EXPECT_THAT(row(2), Looks(kGreen));
    EXPECT_THAT(row(3), Looks(kBlue));
}

TEST_F(DrawingTest, PicturesSurviveEncodingAndDamagedFilesAreRefused) {
    Image image = Image::Filled(3, 2, kRed);
    image.SetPixel(2, 1, kBlue.WithAlpha(0.5));
    const std::string png = image.EncodePng();
    EXPECT_EQ(Image::Decode(png)->bytes, image.bytes);
    // The signature and header chunk of a PNG take 33 bytes, so the cut falls inside the chunk
    // that follows.
    EXPECT_FALSE(Image::Decode(png.substr(0, 40)));
    EXPECT_FALSE(Image::Decode("<html>"));

    const std::string model = Assets::Read("models/clown.glb");
    // The error has to carry the given name, so that a broken model can be found.
    EXPECT_THAT([&] { ReadGlbMesh("half", model.substr(0, model.size() / 2)); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("half")));
}

TEST_F(DrawingTest, AShrunkPictureWeighsItsColoursByAlpha) {
    using Bytes = std::array<std::uint8_t, 4>;
    const auto shrunk = [](const Image& image) {
        const Image small = image.Shrunk(2);
        const std::uint8_t* pixel = small.at(0, 0);
        return Bytes{pixel[0], pixel[1], pixel[2], pixel[3]};
    };
    Image edge = Image::Filled(2, 2, kClear);
    edge.SetPixel(0, 0, kRed);
    // Clear pixels carry no weight in the colour, so red stays 255, while alpha averages to 255 /
    // 4, rounded to 64.
    EXPECT_EQ(shrunk(edge), (Bytes{255, 0, 0, 64})) << "no dark fringe";
    Image opaque = Image::Filled(2, 2, kRed);
    opaque.SetPixel(1, 1, kBlue);
    // With equal alpha it is a plain average: three of four red give 191, one of four blue gives
    // 64.
    EXPECT_EQ(shrunk(opaque), (Bytes{191, 0, 64, 255}));
    // With no alpha at all the weights add up to zero, which must not end in a division by zero.
    EXPECT_EQ(shrunk(Image::Filled(2, 2, kClear)), (Bytes{0, 0, 0, 0}));
}

TEST_F(DrawingTest, ParticlesBurstOnceWaitOutAPauseAndDie) {
    ParticleSystem& system = *Load(
                                  "ParticleSystem: {playOnCreation: false, loop: false, duration: 0.1, emissionRate: "
                                  "0, burst: 7, lifetime: 0.5}")
                                  .Get<ParticleSystem>();
    Step();
    EXPECT_FALSE(system.isPlaying());
    system.Play();
    // A third of a second is past the duration of 0.1 but short of the lifetime of 0.5, so the
    // burst is over and its particles still live.
    Step(20);
    Time::setScale(0);
    Step(60);
    // A pause of a full second, twice the lifetime, must not age them.
    EXPECT_EQ(system.particleCount(), 7);
    Time::setScale(1);
    // Together with the first 20 steps this makes 0.67 s of game time, more than the lifetime.
    Step(20);
    EXPECT_FALSE(system.isPlaying());
}

}  // namespace
