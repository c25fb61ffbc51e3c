/*
 * Tests the model baker from recipe text to glTF file. Some tests build a recipe in memory and
 * look at its nodes, surfaces or error; the others bake a whole folder and check the report and
 * the written files. The fixture makes the folder for each test and removes it afterwards, so
 * recipe names may repeat from test to test.
 */
#include "bake/models/ModelBaker.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <tiny_gltf.h>
#include <unistd.h>

#include "bake/IncrementalBake.h"
#include "bake/models/Recipe.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

MATCHER_P3(IsAt, x, y, z, "") {
    return glm::distance(glm::vec3(arg), glm::vec3(x, y, z)) < 0.01f;
}

/// Positive for a closed surface whose fronts face out.
float Volume(const Surface& surface) {
    // Adds up the signed tetrahedra from the origin to each triangle. The area vector is the plain
    // cross product, twice the triangle's area, hence 6 rather than 3.
    float volume = 0;
    for (const glm::uvec3 t : surface.Triangles)
        volume += glm::dot(surface.Points[t.x].Position, surface.AreaVector(t));
    return volume / 6;
}

class ModelBakerTest : public testing::Test {
protected:
    ModelBakerTest() { std::filesystem::create_directories(paths.Source / "models"); }
    ~ModelBakerTest() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, const std::string& text) { WriteFile(Source(name), text); }
    std::filesystem::path Source(const std::string& name) const { return paths.Source / "models" / (name + ".json"); }
    std::filesystem::path Output(const std::string& name) const { return paths.Out / "models" / (name + ".glb"); }
    BakeReport Bake() { return BakeChanged({&baker}, paths, folder / "code"); }

    BuiltModel Build(const std::string& text) {
        Write("Thing", text);
        // Takes the first recipe of the folder, so another file written by the test must not yield
        // one before it; an abstract one does not.
        return LoadRecipes(paths.Source / "models").at(0).Build();
    }

    // The process number keeps test processes that run side by side apart. The paths are made from
    // this folder, so it must be declared first.
    const std::filesystem::path folder = testing::TempDir() + "skyvine-models-" + std::to_string(getpid());
    const BakePaths paths{folder / "source", folder / "out"};
    const ModelBaker baker{};
};

TEST_F(ModelBakerTest, SolidsFaceOutwardsEvenWhenMirroredOrCutByPaint) {
    // A ball of radius 1 holds 4/3 π = 4.19, the cone π * 3 / 3 = 3.14 and the tube π * 0.01 * 100
    // = 3.14.
    const std::pair<const char*, float> solids[] = {
        {R"("ball": 1, "sides": 32)", 4.19f},
        {R"("ball": 1, "sides": 32, "paint": {"color": "#FF0000", "y": [0.3, 2]})", 4.19f},
        {R"("box": [1, 2, 3])", 6},
        {R"("box": [1, 2, 3], "scale": [-1, 1, 1])", 6},
        {R"("cone": [1, 3], "sides": 32)", 3.14f},
        {R"("tube": [[0, 0, 0], [0, 0, 100]], "radius": 0.1, "sides": 32)", 3.14f},
        {R"("slab": [[0, 0], [0, 1], [1, 1], [1, 0]], "depth": 3)", 1},
    };
    for (const auto& [shape, volume] : solids) {
        // The mirrored copy doubles the volume; were one of the two inside out, they would cancel
        // to about 0. The tolerance is 3% of the pair, as a circle of 32 sides loses 0.6% of its
        // area.
        const BuiltModel model = Build(fmt::format(R"({{"pieces": {{"at": [3, 0, 0], "mirror": true, {}}}}})", shape));
        EXPECT_NEAR(Volume(model.Root.Skins.at(0).Fine), 2 * volume, 0.06f * volume) << shape;
    }
}

TEST_F(ModelBakerTest, PiecesStandOnTerrainAndScatterKeepsToItsMask) {
    const BuiltModel model = Build(R"({"pieces": {"terrain": 10, "spacing": 0.5,
        "heights": {"near": [4, 0], "radius": 3, "level": 2},
        "pieces": [{"name": "Top", "at": [4, 0]}, {"name": "Seed#", "scatter": 50, "where": {"x": [-9, -2]}}]}})");
    const std::vector<BuiltNode>& markers = model.Root.Children;
    ASSERT_EQ(markers.size(), 51u);
    // Placed by two numbers only, Top takes its height from the hill.
    EXPECT_THAT(markers[0].Position, IsAt(4, 2, 0));
    EXPECT_EQ(markers.back().Name, "Seed50");
    for (size_t i = 1; i < markers.size(); ++i) EXPECT_LE(markers[i].Position.x, -2);
}

TEST_F(ModelBakerTest, VariantsRecomputeTheFormulasOfTheirBase) {
    Write("Base", R"({"abstract": true, "with": {"size": 1, "reach": "2 + size * -3 ^ 2"},
                      "pieces": {"name": "Tip", "at": ["reach", 0, 0]}})");
    const BuiltModel model = Build(R"({"extends": "Base", "variants": {"Large": {"with": {"size": 2}}}})");
    EXPECT_EQ(model.Root.Name, "Large");
    // The power binds before the minus: 2 + 2 * -9 = -16. The base's own size of 1 would give -7,
    // and (-3) ^ 2 would give 20.
    EXPECT_THAT(model.Root.Children.at(0).Position, IsAt(-16, 0, 0));
}

TEST_F(ModelBakerTest, WritesRightHandedGltfWithMirroredClips) {
    Write("Bird", R"({"pieces": {"name": "Wing", "ball": 1, "at": [2, 0, 1], "mirror": true, "shadow": false},
        "clips": {"Flap": {"loop": true, "events": [[0.5, "Beat"]], "tracks": {"piece": "Wing", "offset": [1, 0, 0]}}}})");
    ASSERT_THAT(Bake().Errors, ElementsAre());
    tinygltf::Model file;
    std::string error, warning;
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&file, &error, &warning, Output("Bird"))) << error;
    // Reads from the start of the buffer view, so it suits accessors without an offset of their
    // own; the second argument only names the type.
    const auto read = [&]<typename T>(int accessor, T) {
        return reinterpret_cast<const T*>(
            &file.buffers[0].data[file.bufferViews[file.accessors[accessor].bufferView].byteOffset]);
    };

    const tinygltf::Node& right = file.nodes.at(1);
    EXPECT_EQ(right.name, "WingR");
    // x changes sign on the way into the right-handed file, so the piece made at 2 stands at -2.
    EXPECT_THAT(right.translation, ElementsAre(-2, 0, 1));
    EXPECT_FALSE(right.extras.Get("shadow").Get<bool>());
    const tinygltf::Primitive& fine = file.meshes.at(right.mesh).primitives.at(0);
    const tinygltf::Primitive& coarse = file.meshes.at(right.extras.Get("coarse").GetNumberAsInt()).primitives.at(0);
    EXPECT_LT(file.accessors[coarse.indices].count * 3, file.accessors[fine.indices].count);
    const glm::vec3* points = read(fine.attributes.at("POSITION"), glm::vec3());
    const uint16_t* corners = read(fine.indices, uint16_t());
    const glm::vec3 a = points[corners[0]], b = points[corners[1]], c = points[corners[2]];
    // The ball lies around its node's origin, so a corner's position also points outwards there.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), a), 0) << "anticlockwise from outside";

    const tinygltf::Animation& flap = file.animations.at(0);
    EXPECT_EQ(flap.extras.Get("events").Get(0).Get("name").Get<std::string>(), "Beat");
    EXPECT_EQ(file.nodes[flap.channels.at(1).target_node].name, "WingL");
    // The copy starts at x = -2 and moves by -1 to -3, which the file holds as 3.
    EXPECT_THAT(*read(flap.samplers.at(1).output, glm::vec3()), IsAt(3, 0, 1));
}

TEST_F(ModelBakerTest, ABadRecipeFailsWithItsFileAndPiece) {
    // Each is put into the piece Ear within Head. Endless stands in every recipe, but only the
    // last case uses it, so the others must fail for their own reason.
    const std::pair<const char*, const char*> faults[] = {
        {R"("ball": 1, "colour": "#FFFFFF")", "colour"},
        {R"("ball": "size * 2")", "size"},
        {R"("ball": "1 / 0")", "finite"},
        {R"("ball": 1, "color": "mauve")", "mauve"},
        {R"("ball": [1, 2])", "three numbers"},
        {R"("tube": [[0, 0, 0]])", "points"},
        {R"("at": [0, 0])", "enclosing"},
        {R"("use": "Horn")", "Horn"},
        {R"("use": "Endless")", "without end"},
    };
    for (const auto& [piece, reason] : faults) {
        const std::string recipe = fmt::format(R"({{"parts": {{"Endless": {{"pieces": {{"use": "Endless"}}}}}},
            "pieces": {{"name": "Head", "pieces": {{"name": "Ear", {}}}}}}})",
                                               piece);
        EXPECT_THAT([&] { Build(recipe); }, testing::ThrowsMessage<std::runtime_error>(AllOf(
                                                HasSubstr("Thing.json"), HasSubstr("Head/Ear"), HasSubstr(reason))));
    }
}

TEST_F(ModelBakerTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    Write("Shared", R"({"with": {"size": 1}})");
    Write("User", R"({"import": "Shared", "pieces": {"ball": "size"}})");
    Write("Other", R"({"pieces": {"ball": 1}})");
    // Shared has no pieces and gives no model, so two are baked.
    EXPECT_EQ(Bake().Baked, 2u);
    EXPECT_EQ(Bake().Baked, 0u);

    Write("Shared", R"({"with": {"width": 1}})");
    // User still asks for size, which Shared no longer gives.
    EXPECT_EQ(Bake().Errors.size(), 1u);
    EXPECT_EQ(Bake().Errors.size(), 1u) << "a failed job is not up to date";
    Write("Shared", R"({"with": {"size": 2}})");
    // User is baked again because of its import; Other is left alone.
    EXPECT_EQ(Bake().Baked, 1u);

    std::filesystem::remove(Output("User"));
    std::filesystem::remove(Source("Other"));
    // User lacks its output and is baked again; Other has lost its recipe, so its output goes and
    // nothing is baked for it.
    EXPECT_EQ(Bake().Baked, 1u);
    EXPECT_FALSE(std::filesystem::exists(Output("Other")));
}

} // namespace
