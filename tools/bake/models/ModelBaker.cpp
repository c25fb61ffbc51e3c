/*
 * Plans one bake job per recipe and draws contact sheets of the built models. Plan only loads the
 * recipes; building and encoding wait until a job runs. Sheet builds the wanted models at once,
 * then makes either portraits of each model or views of all of them from the requested cameras.
 * Poser flattens node trees into plain lists of skins for both, and the cells hold functions that
 * rasterise when called.
 */
#include "bake/models/ModelBaker.h"

#include <fmt/core.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "bake/models/Curves.h"
#include "bake/models/GlbWriter.h"
#include "bake/models/Rasteriser.h"
#include "bake/models/Recipe.h"

namespace {

using Skins = std::vector<Skin>;

constexpr float PORTRAIT_FIELD_OF_VIEW = 22, SCENE_FIELD_OF_VIEW = 40;
constexpr int CLIP_MOMENTS = 6;

/// Flattens a model into world space, at rest or at one sample of a clip.
class Poser {
public:
    // The clip may be null, which means the rest pose; sample is then ignored. The clip is kept by
    // pointer and must outlive the call to Pose.
    Poser(bool coarse, const BuiltClip* clip, size_t sample) : coarse(coarse), clip(clip), sample(sample) {}

    // Callable on a temporary only, because the node count and the skins build up during the walk
    // and a second walk would start from them.
    Skins Pose(const BuiltNode& root) && {
        Add(root, glm::mat4(1), true);
        return std::move(skins);
    }

private:
    glm::mat4 LocalMatrix(const BuiltNode& piece, size_t index) const {
        if (!clip) return piece.Matrix();
        const auto motion = std::ranges::find(clip->Motions, index, &NodeMotion::NodeIndex);
        if (motion == clip->Motions.end()) return piece.Matrix();
        // A motion may move a node in only some ways, so an empty list falls back to the rest
        // value.
        const auto now = [&](const auto& samples, auto rest) { return samples.empty() ? rest : samples[sample]; };
        return glm::translate(glm::mat4(1), now(motion->Positions, piece.Position)) *
               glm::scale(glm::mat4_cast(now(motion->Rotations, piece.Rotation)), now(motion->Scales, glm::vec3(1)));
    }

    void Add(const BuiltNode& piece, const glm::mat4& parent, bool shown) {
        // Hidden pieces are counted and descended into as well. Skipping them would shift the
        // numbers of later nodes away from the NodeIndex values of the clip.
        const glm::mat4 matrix = parent * LocalMatrix(piece, visited++);
        // Once a piece is hidden or serves collision, everything inside it stays out of the
        // picture too.
        shown = shown && !piece.Hidden && !piece.Collision;
        for (size_t i = 0; shown && i < piece.Skins.size(); ++i) {
            const Skin& skin = piece.Skins[i];
            // The chosen surface goes into Fine whichever it is, so the counting, framing and
            // drawing code need not know about detail levels.
            skins.push_back({skin.Material, skin.CastsShadow, 0, coarse ? skin.Coarse : skin.Fine});
            skins.back().Fine.Transform(matrix);
        }
        for (const BuiltNode& child : piece.Children) Add(child, matrix, shown);
    }

    bool coarse;
    const BuiltClip* clip;
    size_t sample;
    size_t visited = 0;
    Skins skins;
};

Skins AtRest(const BuiltModel& model, bool coarse) {
    return Poser(coarse, nullptr, 0).Pose(model.Root);
}

size_t CountTriangles(const Skins& skins) {
    size_t count = 0;
    for (const Skin& skin : skins) count += skin.Fine.Triangles.size();
    return count;
}

Extent BoundsOf(const Skins& skins) {
    Extent extent;
    for (const Skin& skin : skins) {
        for (const SurfacePoint& point : skin.Fine.Points) extent.Add(point.Position);
    }
    // Without triangles there is nothing to frame, so a box of side 2 about the origin takes its
    // place and keeps the camera distance above zero.
    return CountTriangles(skins) > 0 ? extent : Extent{glm::vec3(-1), glm::vec3(1)};
}

// Places the camera behind the target along its own view direction, which is +z before turning. A
// yaw of 0 therefore looks from the -z side, and 180 from +z.
SheetCamera Orbit(glm::vec3 target, float yaw, float pitch, float distance, float fieldOfView) {
    const glm::quat rotation = TurnOf({pitch, yaw, 0});
    return {target - rotation * Z_AXIS * distance, rotation, fieldOfView};
}

SheetCell Portrait(std::string caption, Skins skins, const Extent& frame, glm::vec2 yawAndPitch, int size) {
    const glm::vec3 sides = frame.Size();
    // Halfway between the longest side and the diagonal, then halved: a cube of side 2 gives (2 +
    // 3.46) / 2 / 2, about 1.37. The distance below is where a sphere of that radius just fills
    // the field of view.
    const float radius = glm::mix(std::max({sides.x, sides.y, sides.z}), glm::length(sides), 0.5f) / 2;
    const float distance = radius / std::sin(glm::radians(PORTRAIT_FIELD_OF_VIEW) / 2);
    const SheetCamera camera = Orbit(frame.Centre(), yawAndPitch.x, yawAndPitch.y, distance, PORTRAIT_FIELD_OF_VIEW);
    // The cell owns its skins and copies the camera and frame, because it is drawn after this
    // function and its caller have returned.
    return {std::move(caption), [=, skins = std::move(skins)] {
                return Rasterise(skins, camera, frame, {size, size});
            }};
}

void AddPortraits(std::vector<SheetCell>& cells, const BuiltModel& model, const SheetRequest& request) {
    constexpr glm::vec2 WALKING_VIEW(245, 10);
    const glm::vec2 usualView(212 + model.FrontYaw, 16);
    constexpr std::pair<const char*, glm::vec2> OTHER_VIEWS[] = {
        {"from +z", {180, 4}}, {"from +x", {270, 4}}, {"from -z", {0, 14}}, {"from above", {150, 60}}};
    const std::string& name = model.Root.Name;
    const Skins fine = AtRest(model, false), coarse = AtRest(model, true);
    const Skins& shown = request.Coarse ? coarse : fine;
    // The frame comes from the fine model even when the coarse one is shown, so both appear at the
    // same scale and can be compared.
    Extent frame = BoundsOf(fine);

    if (!request.Clip.empty()) {
        const auto clip = std::ranges::find(model.Clips, request.Clip, &BuiltClip::Name);
        // A model without the requested clip adds no cells, and the sheet goes on with the others.
        if (clip == model.Clips.end()) return;
        std::vector<std::pair<float, Skins>> moments;
        for (int i = 0; i < CLIP_MOMENTS; ++i) {
            // The last moment of a loop would look like the first, so a loop stops one step short
            // of its end. With 13 samples, a loop shows 0, 2, 4, 6, 8, 10, and a clip that ends
            // shows 0, 2, 4, 7, 9, 12.
            const size_t sample = (clip->Times.size() - 1) * i / (clip->Loops ? CLIP_MOMENTS : CLIP_MOMENTS - 1);
            moments.emplace_back(clip->Times[sample], Poser(request.Coarse, &*clip, sample).Pose(model.Root));
            const Extent bounds = BoundsOf(moments.back().second);
            // The frame must cover every moment before the first portrait is made, or the pictures
            // of one clip would differ in scale. This is why posing and drawing are two loops.
            frame.Add(bounds.Min);
            frame.Add(bounds.Max);
        }
        for (auto& [time, skins] : moments) {
            const std::string caption = fmt::format("{} {} {:.2f} s", name, clip->Name, time);
            cells.push_back(Portrait(caption, std::move(skins), frame, WALKING_VIEW, request.CellSize));
        }
        return;
    }
    const std::string caption =
        fmt::format("{}  {}/{}  h {:.2f}", name, CountTriangles(fine), CountTriangles(coarse), frame.Max.y);
    cells.push_back(Portrait(caption, shown, frame, usualView, request.CellSize));
    if (!request.Views) return;
    for (const auto& [side, view] : OTHER_VIEWS) cells.push_back(Portrait(side, shown, frame, view, request.CellSize));
    cells.push_back(Portrait("coarse", coarse, frame, usualView, request.CellSize));
}

/// A marker's pose, or "x,y,z,yaw,pitch,distance".
SheetCamera FindCamera(const std::vector<BuiltModel>& models, std::string text) {
    std::optional<SheetCamera> found;
    for (const BuiltModel& model : models) {
        BuiltNode::Walk(model.Root, [&](const BuiltNode& piece, const glm::mat4& matrix) {
            // A later piece of the same name replaces an earlier one, across all models.
            if (piece.Name == text) found = {matrix[3], glm::quat_cast(matrix), SCENE_FIELD_OF_VIEW};
        });
    }
    if (found) return *found;
    std::ranges::replace(text, ',', ' ');
    glm::vec3 target;
    float yaw, pitch, distance;
    // Names are tried first, so text gets here only if no piece has it. "0,1,0,180,10,5" looks at
    // a point 1 above the origin from 5 away. Anything after the sixth number is not read.
    if (!(std::istringstream(text) >> target.x >> target.y >> target.z >> yaw >> pitch >> distance)) {
        throw std::runtime_error("unknown camera: " + text);
    }
    return Orbit(target, yaw, pitch, distance, SCENE_FIELD_OF_VIEW);
}

/// All the models together, each at the origin, from each camera.
std::vector<SheetCell> SceneCells(const std::vector<BuiltModel>& models, const SheetRequest& request) {
    // The cells share one copy of the scene through this pointer, which keeps it alive until the
    // last of them is gone.
    const auto scene = std::make_shared<Skins>();
    for (const BuiltModel& model : models) std::ranges::move(AtRest(model, request.Coarse), std::back_inserter(*scene));
    std::vector<SheetCell> cells;
    for (const std::string& name : request.Cameras) {
        const SheetCamera camera = FindCamera(models, name);
        // The framed region grows with the camera's height: at a height of 2 the reach is 10, so
        // the box is centred 10 ahead and extends 10 each way.
        const float reach = 6 + 2 * std::abs(camera.Position.y);
        const glm::vec3 focus = camera.Position + camera.Rotation * Z_AXIS * reach;
        const glm::ivec2 size(request.CellSize, request.CellSize * 9 / 16);
        cells.push_back({fmt::format("{}  {} triangles", name, CountTriangles(*scene)), [=] {
                             return Rasterise(*scene, camera, {focus - reach, focus + reach}, size);
                         }});
    }
    return cells;
}

} // namespace

std::vector<BakeJob> ModelBaker::Plan(const BakePaths& paths) const {
    std::vector<BakeJob> jobs;
    for (Recipe& recipe : LoadRecipes(paths.Source / Kind())) {
        const std::filesystem::path output = paths.Out / Kind() / (recipe.Name + ".glb");
        // The files are copied into the job before the recipe is moved into the function below,
        // which would leave them empty.
        BakeJob& job = jobs.emplace_back(recipe.Files, std::vector{output});
        // The function owns its recipe and path, so jobs can run after Plan has returned, in any
        // order.
        job.Run = [recipe = std::move(recipe), output] { WriteFile(output, EncodeGlb(recipe.Build())); };
    }
    return jobs;
}

std::vector<SheetCell> ModelBaker::Sheet(const BakePaths& paths, const SheetRequest& request) const {
    std::vector<Recipe> recipes = LoadRecipes(paths.Source / Kind());
    std::erase_if(recipes, [&](const Recipe& recipe) { return !request.Wants(recipe.Name); });
    std::vector<BuiltModel> models(recipes.size());
    // Each task writes only its own slot in a list that is already full length, so no locking is
    // needed and the models keep the order of the recipes.
    const auto errors = RunInParallel(recipes.size(), [&](size_t i) { models[i] = recipes[i].Build(); });
    // One failed recipe stops the whole sheet, and only the first error is passed on.
    if (!errors.empty()) throw std::runtime_error(errors.front());

    if (!request.Cameras.empty()) return SceneCells(models, request);
    std::vector<SheetCell> cells;
    for (const BuiltModel& model : models) AddPortraits(cells, model, request);
    return cells;
}
