/*
 * Checks rendering at two depths: the plain tests ask cameras, bounds, materials, model files and
 * particles for numbers, while the drawing tests render offscreen and look at single pixels. A
 * small model of three unlit cubes serves most of them, so an expected colour is exact and names
 * the piece that was hit. Drawing tests queue interface shapes in an overlay, draw the scene
 * together with it, read the picture back and compare colours at places the camera projects. The
 * window size is state shared by the whole process, so it is set before each test and put back
 * after it.
 */
#include <unistd.h>

#include <fstream>

#include "engine/EngineTest.h"
#include "engine/core/Assets.h"
#include "engine/core/Folders.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GltfReader.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Overlay.h"
#include "engine/render/OverlayRoot.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Node.h"

namespace {

// Each colour fills one channel alone, so a pixel tells which piece it shows, and half opacity
// over black reads as 0.5 in that channel.
const Color PURE_RED{1, 0, 0, 1};
const Color PURE_GREEN{0, 1, 0, 1};
const Color PURE_BLUE{0, 0, 1, 1};

/// A red unit cube with a green one above it and a hidden blue one to its right, all unlit.
std::shared_ptr<const Model> Figure() {
    // The parent is an index into the same list of pieces, with -1 for the root; positions are
    // relative to that parent.
    const auto piece = [](std::string name, int parent, Vec3 position, Color color, bool hidden) {
        return Model::Piece{.Name = std::move(name),
                            .Parent = parent,
                            .Position = position,
                            .Hidden = hidden,
                            .Surfaces = {{Materials::Find(Materials::GLOW), Mesh::Cube(color)}}};
    };
    return std::make_shared<Model>(
        "Figure", std::vector{piece("Figure", -1, Vec3(0), PURE_RED, false), piece("Head", 0, UP, PURE_GREEN, false),
                              piece("Hand", 0, RIGHT, PURE_BLUE, true)});
}

// Gives each test a camera and a small 320 x 180 window. The pixel coordinates expected in the
// tests are worked out from that size.
class RenderTest : public EngineTest {
protected:
    RenderTest() { Screen::SetWindowSize(320, 180); }
    // The screen size outlives the test, so it goes back to 1280 x 720 for whatever runs next in
    // this process. Removing a scratch file that was never written does nothing.
    ~RenderTest() override {
        Screen::SetWindowSize(1280, 720);
        std::filesystem::remove(scratch);
    }

    Camera& camera = Node::Create("Camera").Add<Camera>();
    // The process id keeps test processes that run side by side from writing to the same file.
    const std::filesystem::path scratch = testing::TempDir() + "render-" + std::to_string(getpid());
};

TEST_F(RenderTest, ScreenPointsAndRaysAgreeInBothProjections) {
    // Turned 90 degrees about y, the camera looks along +x and its right is -z. The point lies at
    // an offset of (10, 5, -5), which is 10 ahead, 5 to the right and 5 up.
    camera.Owner().SetPosition({1, 2, 3});
    camera.Owner().SetRotation(Euler(0, 90, 0));
    camera.FieldOfView = 90;
    // At a depth of 10, a 90 degree field of view reaches 10 units above the centre, just as this
    // size does. Both projections therefore agree at that depth, and one expectation serves both.
    camera.OrthographicSize = 10;
    const Vec3 aheadRightAndUp{11, 7, -2};

    for (bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreenPoint(aheadRightAndUp);
        // Half the height, 90 pixels, covers 10 units, so 5 units are 45 pixels: 160 + 45 = 205
        // and 90 + 45 = 135. The third value is the depth along the view, not a pixel.
        EXPECT_TRUE(IsNear(screen, {205, 135, 10}));
        const Ray ray = camera.ScreenPointToRay(screen);
        // Walking the ray by the distance from its own origin must land on the point again. This
        // holds for either projection, wherever the ray begins.
        EXPECT_TRUE(IsNear(ray.At(glm::distance(ray.Origin, aheadRightAndUp)), aheadRightAndUp));
    }
}

TEST_F(RenderTest, BoundsFollowScaleAndShownPiecesAtOnceEvenWhileInactive) {
    Node& node = Node::Create("Figure");
    const MeshRenderer& renderer = Figure()->AttachTo(node);
    node.SetActive(false);
    node.SetLocalScale(2);
    // The two shown cubes stand on each other and measure 1 x 2 x 1, doubled by the scale. The
    // hidden one to the right would have made x 4.
    EXPECT_TRUE(IsNear(renderer.WorldBounds().Size(), {2, 4, 2}));

    // The copy now shows two cubes side by side and none above, so width and height trade places.
    // No frame is run before the bounds are read, and the original's must stay as they were.
    Node& copy = node.Duplicate();
    copy.Find("Hand")->SetActive(true);
    copy.Find("Head")->Destroy();
    EXPECT_TRUE(IsNear(copy.Get<MeshRenderer>()->WorldBounds().Size(), {4, 2, 2}));
    EXPECT_TRUE(IsNear(renderer.WorldBounds().Size(), {2, 4, 2}));
}

TEST_F(RenderTest, ASwapCoversTheModelAndTheStandardMaterialUndoesIt) {
    const Material& glow = *Materials::Find(Materials::GLOW);
    MeshRenderer& renderer = Figure()->AttachTo(Node::Create("Figure"));
    renderer.SetSharedMaterial(Materials::Find(Materials::BLACK));
    // Materials are compared by address, since an equal-looking copy would not prove which one is
    // used.
    EXPECT_EQ(&renderer.MaterialFor(glow), Materials::Find(Materials::BLACK).get());
    renderer.SetSharedMaterial(Materials::Find(Materials::STANDARD));
    EXPECT_EQ(&renderer.MaterialFor(glow), &glow);
}

TEST_F(RenderTest, AnOwnMaterialIsSharedWithNeitherTheRegistryNorADuplicate) {
    const Material& glow = *Materials::Find(Materials::GLOW);
    MeshRenderer& renderer = Figure()->AttachTo(Node::Create("Figure"));
    renderer.OwnMaterial()->SetColor("_Color", PURE_RED);
    // The duplicate is made after the original has its own material and is then painted blue. If
    // the two shared one, the original would read blue below; if either had written to the
    // registry's, that would no longer be white.
    renderer.Owner().Duplicate().Get<MeshRenderer>()->OwnMaterial()->SetColor("_Color", PURE_BLUE);
    EXPECT_EQ(renderer.MaterialFor(glow).GetColor("_Color"), PURE_RED);
    EXPECT_EQ(glow.GetColor("_Color"), Color(1));
}

/// One triangle facing +z on a node that is moved along +x and turned about y, in glTF's own space.
std::string TriangleFile(int vertexCount) {
    // The view holds 36 bytes, which is three corners of three floats. A count of 4 claims 48
    // bytes and so gives a well-formed file whose accessor runs past its data.
    std::string json = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],
        "nodes":[{"name":"Sail","mesh":0,"translation":[2,0,0],"rotation":[0,0.70711,0,0.70711]}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],"buffers":[{"byteLength":36}],
        "bufferViews":[{"buffer":0,"byteLength":36}],
        "accessors":[{"bufferView":0,"componentType":5126,"type":"VEC3","count":)" +
                       std::to_string(vertexCount) + "}]}";
    // Chunks in a binary glTF file are aligned to four bytes, and the JSON one is padded with
    // spaces: 401 bytes would become 404.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const auto bytes = [](const auto& value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    const auto length = static_cast<uint32_t>(json.size());
    // The 64 bytes beyond the JSON are the file header of 12, two chunk headers of 8 and the 36 of
    // the corners. "BIN" is passed as an array, so its closing zero is copied too and makes the
    // fourth byte of the chunk type. The integers go out in the machine's own byte order, which
    // has to be little-endian for this format.
    return "glTF" + bytes(2) + bytes(length + 64) + bytes(length) + "JSON" + json + bytes(36) + bytes("BIN") +
           bytes(corners);
}

TEST_F(RenderTest, ModelsAreMirroredIntoGameSpace) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the reader opens it.
    std::ofstream(scratch, std::ios::binary) << TriangleFile(3);
    const auto model = GltfReader::Read(scratch);
    ASSERT_TRUE(model);
    const int sail = model->FindPiece("Sail");
    Mesh mesh;
    // Appending with the rest pose applies the node's move and turn, so the vertices below are in
    // the model's space rather than the piece's.
    mesh.Append(model->Pieces().at(sail).Surfaces.at(0).Fine, model->RestPose(sail));
    const auto corner = [&](int i) { return mesh.Vertices[mesh.Indices.at(i)].Position; };

    // In the file's space the corner (1, 0, 0) turns to (0, 0, -1) and moves to (2, 0, -1).
    // Mirroring negates x.
    EXPECT_TRUE(IsNear(mesh.Vertices[1].Position, {-2, 0, -1}));
    // Mirroring alone would leave this cross product at +x, because both edges have no x part. It
    // comes out as -x only if the order of the corners is reversed as well, which keeps the front
    // of the triangle in front.
    EXPECT_TRUE(IsNear(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), -RIGHT));
}

TEST_F(RenderTest, ADamagedModelLogsOneLineAndGivesNull) {
    // Nothing at all, a file cut off in its first 200 bytes, and a whole file whose accessor asks
    // for more than the buffer holds: each must fail on its own with exactly one error.
    for (const std::string& contents : {std::string(), TriangleFile(3).substr(0, 200), TriangleFile(4)}) {
        std::ofstream(scratch, std::ios::binary) << contents;
        const int errors = Log::ErrorCount();
        EXPECT_FALSE(GltfReader::Read(scratch));
        EXPECT_EQ(Log::ErrorCount(), errors + 1);
    }

    // Through the registry, too, the one line is all: the file counts as missing from then on.
    const std::filesystem::path shipped = std::exchange(Folders::Shipped, scratch.string() + "-shipped");
    std::filesystem::create_directories(Folders::Shipped / "models");
    std::ofstream(Folders::Shipped / "models/Broken.glb", std::ios::binary) << TriangleFile(3).substr(0, 200);
    const int errors = Log::ErrorCount();
    EXPECT_FALSE(Models::Find("Broken"));
    // The second request must neither log again nor add a second entry to the missing list.
    EXPECT_FALSE(Models::Attach("Broken", Node::Create("Shown")));
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_EQ(std::ranges::count(Assets::Missing(), "model Broken"), 1);
    // The exchange restores the old folder and hands the temporary one to be removed. The checks
    // since the swap don't end the test when they fail, so this line is still reached.
    std::filesystem::remove_all(std::exchange(Folders::Shipped, shipped));
}

TEST_F(RenderTest, APngRoundTripsAndAFailedWriteSaysSo) {
    // One column and two rows of red, green, blue and alpha. The rows differ, so a picture flipped
    // on the way would not compare equal.
    const Image image{1, 2, {1, 2, 3, 255, 4, 5, 6, 255}};
    ASSERT_TRUE(image.SavePng(scratch));
    EXPECT_EQ(Image::Load(scratch).value().Pixels, image.Pixels);
    // The scratch path is a plain file by now, so nothing can be created below it.
    EXPECT_FALSE(image.SavePng(scratch / "no-folder.png"));
    // On Linux this device opens normally and refuses the data with "no space left". It covers a
    // failure that shows only while writing or closing, not at the open.
    EXPECT_FALSE(image.SavePng("/dev/full"));
}

TEST_F(RenderTest, ParticlesPlayWithChildrenInheritScaleAndStayWhereTheyWereBorn) {
    ParticleSystem& parent = Node::Create("Burst").Add<ParticleSystem>();
    ParticleSystem& child = parent.Owner().AddChild("Sparks").Add<ParticleSystem>();
    child.Settings = {.Burst = 3,
                      .From = ParticleSettings::Emitter::Cone,
                      .ConeAngle = 0,
                      .ShapePosition = RIGHT,
                      .Lifetime = 1.5f,
                      .GravityMultiplier = 0.2f};
    parent.Owner().SetLocalScale(2);
    // The scale is set before playing and the move comes after it, so the particles are born at
    // the old place with the doubled scale. Only the parent is told to play.
    parent.Play();
    parent.Owner().SetPosition({50, 0, 0});
    RunSeconds(1);
    ASSERT_EQ(child.ParticleCount(), 3);
    // The shape's offset of 1 is doubled to x = 2, and the later move to 50 leaves it alone. In y
    // the particle has risen 2 and fallen half of 0.2 x 9.81, or 0.981, so gravity isn't scaled
    // with the node.
    EXPECT_TRUE(IsNear(child.ParticlePosition(0), {2, 2 - 0.981f, 0}));
    RunSeconds(1);
    // Two seconds are past the lifetime of 1.5, and without a loop nothing new is born.
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(RenderTest, ALoopKeepsItsRateUntilHiddenAndResumesWhenShown) {
    // The settings are filled in while the node is being created, so that they are in place when
    // it is enabled and PlayOnEnable is looked at.
    Node& node = Node::Create("Rain", [](Node& rain) {
        rain.Add<ParticleSystem>().Settings = {.PlayOnEnable = true, .Loop = true, .Duration = 0.3f, .Rate = 100};
    });
    const ParticleSystem& rain = *node.Get<ParticleSystem>();
    RunSeconds(3);
    // Three seconds span ten rounds of 0.3. The count settles where births equal deaths, so a gap
    // or a second burst at each restart would show as a number away from 100.
    EXPECT_NEAR(rain.ParticleCount(), 100, 3);
    node.SetActive(false);
    EXPECT_EQ(rain.ParticleCount(), 0);
    node.SetActive(true);
    RunSeconds(0.5);
    // Half a second at 100 a second. Particles kept from before the node was hidden would push the
    // count above this.
    EXPECT_NEAR(rain.ParticleCount(), 50, 3);
}

// Adds an offscreen window, a renderer and an empty overlay. The black background means that a
// pixel of zero shows nothing drawn there.
class DrawingTest : public RenderTest {
protected:
    void SetUp() override {
        // The renderer is built on the window, so the window comes first. A fatal failure here
        // keeps the test body from running with null pointers.
        window = Window::Open({.Size = Screen::WindowSize(), .Offscreen = true});
        ASSERT_TRUE(window);
        renderer = Renderer::Create(*window);
        ASSERT_TRUE(renderer);
        overlay.Begin(window->Size());
        camera.Background = Rgb(0x000000);
        camera.Owner().SetPosition({0, 0, -8});
    }

    void Draw() {
        renderer->Draw(overlay);
        picture = renderer->ReadBack();
    }

    /// From the bottom left.
    Vec3 Pixel(glm::ivec2 at) const {
        // Rows are stored from the top, four bytes to a pixel, so y is flipped: in a picture 180
        // high, y = 0 reads row 179. Alpha is skipped.
        const std::uint8_t* pixel = &picture.Pixels.at(((picture.Height - 1 - at.y) * picture.Width + at.x) * 4);
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }
    // Takes the pixel from the camera's own projection, so a test can name a place in the world.
    // It fits pictures made by ReadBack, which hold no borders.
    Vec3 Seen(Vec3 world) const { return Pixel(camera.WorldToScreenPoint(world)); }

    // Declared before the renderer and therefore destroyed after it, which the renderer needs as
    // it was created on this window.
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    Overlay overlay;
    Image picture;
};

TEST_F(DrawingTest, ATallWindowShowsThePictureBetweenBordersAndCapturesOnlyThePicture) {
    // SetUp has already built both at the usual size. They are taken down in reverse order before
    // the new window is opened.
    renderer.reset();
    window.reset();
    Screen::SetWindowSize(160, 240); // A picture of 160 x 120, from 60 up.
    window = Window::Open({.Size = {160, 240}, .Offscreen = true});
    renderer = Renderer::Create(*window);
    camera.Background = PURE_RED;
    // The overlay works in the picture's size, not the window's, so it has to begin anew after the
    // change.
    overlay.Begin(Screen::Picture().Size);
    // The rectangle is 20 wide but the clip lets only 10 through. The pixels at 15 and 75 lie
    // inside the rectangle and outside the clip.
    overlay.PushClip({{0, 0}, {10, 10}});
    overlay.AddRect(Overlay::Fill::Solid, {{0, 0}, {20, 20}}, {}, PURE_GREEN);
    overlay.PopClip();
    renderer->Draw(overlay);
    // This picture is the whole window of 160 x 240, borders included, so everything in the world
    // or the interface is found 60 pixels higher.
    picture = renderer->ReadBackWindow();

    const Vec3 border = Pixel({80, 30});
    EXPECT_LT(std::max({border.r, border.g, border.b}), 0.1f);
    EXPECT_TRUE(IsNear(Pixel({80, 210}), border));
    EXPECT_TRUE(IsNear(Pixel({80, 120}), PURE_RED));
    EXPECT_TRUE(IsNear(Pixel({5, 65}), PURE_GREEN)) << "the interface stands on the picture's corner";
    EXPECT_TRUE(IsNear(Pixel({15, 65}), PURE_RED)) << "and its clip with it";
    EXPECT_TRUE(IsNear(Pixel({5, 75}), PURE_RED));

    picture = renderer->ReadBack();
    EXPECT_EQ(glm::ivec2(picture.Width, picture.Height), glm::ivec2(160, 120));
    EXPECT_TRUE(IsNear(Pixel({5, 5}), PURE_GREEN));
    EXPECT_TRUE(IsNear(Pixel({80, 115}), PURE_RED));
}

TEST_F(DrawingTest, PiecesShowWhereTheCameraSaysAndOnlyWhileActive) {
    Node& node = Node::Create("Figure");
    Figure()->AttachTo(node);
    Draw();
    EXPECT_TRUE(IsNear(Seen(Vec3(0)), PURE_RED));
    EXPECT_TRUE(IsNear(Seen(UP), PURE_GREEN));
    EXPECT_TRUE(IsNear(Seen(RIGHT), Vec3(0)));

    node.Find("Head")->SetActive(false);
    node.Find("Hand")->SetActive(true);
    Draw();
    EXPECT_TRUE(IsNear(Seen(UP), Vec3(0)));
    EXPECT_TRUE(IsNear(Seen(RIGHT), PURE_BLUE));
}

TEST_F(DrawingTest, AConcealedModelIsLeftOutUntilRevealedAndItsDuplicateShows) {
    Node& node = Node::Create("Figure");
    Figure()->AttachTo(node);
    // This local name hides the fixture's renderer. Draw() still uses the fixture's, and the one
    // here belongs to the model.
    auto& renderer = *node.Get<MeshRenderer>();
    renderer.SetConcealed(true);
    Draw();
    EXPECT_TRUE(IsNear(Seen(Vec3(0)), Vec3(0)));
    // Concealing is kept apart from enabling: the component stays enabled and merely isn't drawn.
    EXPECT_TRUE(renderer.IsEnabled());

    // The copy is made while the original is concealed and must start out shown. It stands one
    // unit to the right, so that each can be looked at alone.
    Node& copy = node.Duplicate();
    EXPECT_FALSE(copy.Get<MeshRenderer>()->IsConcealed());
    copy.SetPosition(RIGHT);
    Draw();
    EXPECT_TRUE(IsNear(Seen(RIGHT), PURE_RED));
    EXPECT_TRUE(IsNear(Seen(Vec3(0)), Vec3(0)));

    renderer.SetConcealed(false);
    Draw();
    EXPECT_TRUE(IsNear(Seen(Vec3(0)), PURE_RED));
}

TEST_F(DrawingTest, MoreInstancesAddNoCallsAndThoseOutOfViewNoTriangles) {
    const auto model = Figure();
    const auto addAt = [&](Vec3 position) {
        Node& node = Node::Create("Figure");
        model->AttachTo(node);
        node.SetPosition(position);
        // With the hand shown, an instance is three cubes of 12 triangles, 36 in all.
        node.Find("Hand")->SetActive(true);
    };
    addAt(Vec3(0));
    Draw();
    const FrameStats one = renderer->Stats();
    addAt(FORWARD);
    Draw();
    // A lone instance is gathered with the loose pieces; from the second on, all share one call.
    const FrameStats two = renderer->Stats();
    EXPECT_LE(one.DrawCalls, two.DrawCalls);
    // Ninety-nine more go ahead, up to 100 units away, and as many behind the camera, which stands
    // at z = -8.
    for (int i = 2; i <= 100; ++i) {
        addAt(FORWARD * static_cast<float>(i));
        addAt({0, 0, -20});
    }
    addAt({0, 0, -20});
    Draw();
    EXPECT_EQ(renderer->Stats().DrawCalls, two.DrawCalls);
    // The hundred in view besides the first are the one at FORWARD and the 99 of the loop. The
    // hundred behind the camera may add nothing.
    EXPECT_EQ(renderer->Stats().Triangles, one.Triangles + 100 * 36);
}

TEST_F(DrawingTest, TheSunCastsAShadowAwayFromItselfUnlessToldNotTo) {
    Light& sun = Node::Create("Sun").Add<Light>();
    // The sun shines towards +x and 40 degrees downwards, so shadows fall to the right of what
    // casts them.
    sun.Owner().SetRotation(Euler(40, 90, 0));
    const auto cube = Model::FromMesh("Cube", Mesh::Cube());
    cube->AttachTo(Node::Create("Box"));
    Node& ground = cube->AttachTo(Node::Create("Floor")).Owner();
    ground.SetLocalScale({20, 1, 20});
    // One unit down and one unit thick, the floor has its top at -0.5, which is where the box
    // stands and where both places are looked at.
    ground.SetPosition(-UP);
    camera.Owner().SetPosition({0, 8, 0});
    camera.Owner().LookAt(Vec3(0));
    const Vec3 before{-1, -0.5f, 0.2f};
    // The box's top is 1 above the floor, so its shadow reaches 1 / tan 40°, about 1.2, beyond the
    // edge at 0.5. This place at x = 1 is well within it.
    const Vec3 behind{1, -0.5f, 0.2f};

    Draw();
    EXPECT_LT(Seen(behind).r, Seen(before).r - 0.1f);
    sun.Shadows = Light::ShadowMode::None;
    Draw();
    // With the shadow off, both places have the same light and the same material, so they must
    // look alike.
    EXPECT_TRUE(IsNear(Seen(behind), Seen(before), 0.02f));
}

TEST_F(DrawingTest, AShadowIsCastFinelyByAModelInViewAndCoarselyByOneOutOfIt) {
    Node::Create("Sun").Add<Light>().Owner().SetRotation(Euler(40, 90, 0));
    Node& ground = Model::FromMesh("Floor", Mesh::Cube())->AttachTo(Node::Create("Floor")).Owner();
    ground.SetLocalScale({20, 1, 20});
    ground.SetPosition(-UP);
    camera.Owner().SetPosition({0, 8, 0});
    camera.Owner().LookAt(Vec3(0));
    Draw();
    // The floor's own triangles, counted before the box exists, are taken off the later totals so
    // that only the box is measured.
    const int bare = renderer->Stats().Triangles;

    Mesh coarse = Mesh::Cube();
    // Half of the cube's indices leave 6 triangles instead of 12. The shape hardly matters; the
    // count tells which of the two meshes was drawn.
    coarse.Indices.resize(coarse.Indices.size() / 2);
    std::vector<Model::Piece> pieces(1);
    pieces[0].Surfaces.push_back({Materials::Find(Materials::STANDARD), Mesh::Cube(), coarse});
    Node& box = Node::Create("Box");
    std::make_shared<Model>("Box", std::move(pieces))->AttachTo(box);
    const int fine = Mesh::Cube().TriangleCount();
    Draw();
    // Twice the fine mesh: once into the picture and once into the shadow, 24 triangles.
    EXPECT_EQ(renderer->Stats().Triangles, bare + 2 * fine);
    // Beside the view, and still over the floor that its shadow falls on.
    box.SetPosition({9.5f, 0, 9.5f});
    Draw();
    // Out of view, the box is left out of the picture and its shadow takes the coarse mesh, which
    // adds 6.
    EXPECT_EQ(renderer->Stats().Triangles, bare + coarse.TriangleCount());
}

TEST_F(DrawingTest, TheOverlayClipsAndFadesItsModelsAndKeepsThemOutOfTheWorld) {
    Node& root = Node::Create("Interface");
    root.Add<OverlayRoot>();
    Figure()->AttachTo(root.AddChild("Preview"));
    Texture glyphs(1, 2);
    overlay.SetTextures(nullptr, &glyphs);
    // Queued before the clip is pushed, so the clip that cuts the models doesn't touch it. The
    // glyph texture is still empty, and nothing shows here at first.
    overlay.AddRect(Overlay::Fill::Glyph, {{300, 0}, {320, 40}}, {{0, 0}, {1, 1}}, PURE_BLUE);
    overlay.PushClip({{0, 0}, {40, 180}});
    // A scale of 20 puts the red cube at 30 to 50 in both directions and the green one above it,
    // around y = 60. The clip ends at x = 40 and cuts both through the middle.
    overlay.AddModels(root, Compose({40, 40, 0}, NO_ROTATION, Vec3(20)), 0.5f);
    Draw();
    EXPECT_TRUE(IsNear(Pixel({35, 40}), {0.5f, 0, 0}, 0.01f));
    EXPECT_TRUE(IsNear(Pixel({35, 60}), {0, 0.5f, 0}, 0.01f));
    EXPECT_TRUE(IsNear(Pixel({45, 40}), Vec3(0)));
    // The models below the overlay root also stand at the world's origin, yet must not be drawn
    // there.
    EXPECT_TRUE(IsNear(Seen(Vec3(0)), Vec3(0)));

    const std::uint8_t full = 255;
    // Fills only the first of the two rows. The overlay isn't queued again, so the second draw has
    // to pick up the changed texture by itself.
    glyphs.Write(0, 0, 1, 1, &full, 1);
    Draw();
    // The first row of the texture is the upper half of the rectangle, whose y counts from the
    // bottom.
    EXPECT_TRUE(IsNear(Pixel({310, 38}), PURE_BLUE));
    EXPECT_TRUE(IsNear(Pixel({310, 2}), Vec3(0)));
}

TEST_F(DrawingTest, ASpriteDrawnAtAQuarterOfItsSizeShowsTheMeanOfItsPixels) {
    // Opaque red in the first and last of every four columns. Its full size alone, sampled there, shows only the
    // clear columns in between.
    constexpr int SIDE = 16;
    Image image{SIDE, SIDE, std::vector<std::uint8_t>(SIDE * SIDE * 4)};
    for (int pixel = 0; pixel < SIDE * SIDE; ++pixel) {
        // The side is a multiple of four, so the running number modulo four is the column modulo
        // four. The skipped pixels stay fully transparent black.
        if (pixel % 4 != 0 && pixel % 4 != 3) continue;
        image.Pixels[pixel * 4] = 255;
        image.Pixels[pixel * 4 + 3] = 255;
    }
    const Texture sprites(std::move(image));
    Texture glyphs(1, 1);
    overlay.SetTextures(&sprites, &glyphs);
    // Four pixels show sixteen columns, so each one covers four texels, two of which are opaque.
    overlay.AddRect(Overlay::Fill::Sprite, {{100, 100}, {104, 104}}, {{0, 0}, {1, 1}}, Vec4(1));
    Draw();
    for (const glm::ivec2 at : {glm::ivec2(100, 100), glm::ivec2(101, 102), glm::ivec2(103, 103)}) {
        // The mean is half red at half opacity, already weighted, which gives 0.5 over black.
        // Multiplying by the opacity once more would give 0.25.
        EXPECT_TRUE(IsNear(Pixel(at), {0.5f, 0, 0}, 0.02f)) << at.x << ", " << at.y;
    }
}

} // namespace

// Draws one scene twice, with both camera effects on and then off. The world's red must differ
// from pure only the first time, while the interface's blue stays exact both times, so the effects
// have to be applied before the interface is drawn over the world.
TEST_F(DrawingTest, TheEffectsChangeTheWorldWhileOnAndLeaveTheInterfaceAlone) {
    Figure()->AttachTo(Node::Create("Figure"));
    Texture glyphs(1, 1);
    const std::uint8_t full = 255;
    glyphs.Write(0, 0, 1, 1, &full, 1);
    overlay.SetTextures(nullptr, &glyphs);
    overlay.AddRect(Overlay::Fill::Glyph, {{300, 0}, {320, 40}}, {{0, 0}, {1, 1}}, PURE_BLUE);
    auto& toneMapping = camera.Owner().Add<ToneMapping>();
    toneMapping.Exposure = 0.5f;
    auto& depthOfField = camera.Owner().Add<DepthOfField>();
    // The figure stands about 8 units from the camera, far in front of this distance.
    depthOfField.FocalDistance = 50;

    for (const bool on : {true, false}) {
        toneMapping.SetEnabled(on);
        depthOfField.SetEnabled(on);
        Draw();
        // Compares two truths: near to red exactly when the effects are off.
        EXPECT_EQ(IsNear(Seen(Vec3(0)), PURE_RED, 0.02f), !on) << on;
        EXPECT_TRUE(IsNear(Pixel({310, 20}), PURE_BLUE)) << on;
    }
}
