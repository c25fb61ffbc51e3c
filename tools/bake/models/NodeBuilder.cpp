/*
 * Builds a tree of nodes from a recipe by recursion. For each piece, Add resolves the parts it
 * uses, AddCopies gives every copy its own scope, BuildCopy places it, and BuildContents makes its
 * shape and calls Add for the pieces inside. Style, host shape and error path travel inwards in an
 * Inherited that is passed on by value, so a piece cannot affect its siblings through it. Finished
 * copies return as holders in the parent's space, which the parent absorbs.
 */
#include "bake/models/NodeBuilder.h"

#include <fmt/core.h>

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "bake/models/Curves.h"
#include "bake/models/Mask.h"
#include "bake/models/Placing.h"
#include "bake/models/Recipe.h"
#include "bake/models/Shapes.h"

namespace {

constexpr int DEEPEST_NESTING = 40;

/// An error that already names its piece.
struct NodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a piece hands down to those inside it.
struct Inherited {
    std::string Path;
    int Depth = 0;
    // Points at a host owned by the BuildContents call that encloses the piece, so it is valid
    // only while that call is running. Null means that no enclosing piece has a shape.
    const HostShape* Host = nullptr;
    std::vector<glm::vec3> Gradient{glm::vec3(1)};
    std::string Material = MAIN_MATERIAL;
    bool CastsShadow = true;
    float Occlusion = 1;
    float CoarseDetail = 0.45f;
};

// Calls change on every surface of the tree, with its points in the space of the contents, and
// then moves them back to their own node. Heights and masks are thus measured across the whole
// piece, nested nodes included. The flag tells change whether the surface is the coarse one.
template <typename Change>
void ChangeSurfaces(BuiltNode& contents, const Change& change) {
    BuiltNode::Walk(contents, [&](BuiltNode& piece, const glm::mat4& matrix) {
        for (Skin& skin : piece.Skins) {
            for (Surface* surface : {&skin.Fine, &skin.Coarse}) {
                surface->Transform(matrix);
                change(*surface, surface == &skin.Coarse);
                surface->Transform(glm::inverse(matrix));
            }
        }
    });
}

/// A patch without "soft" gets a crisp edge, by cutting the fine mesh along it.
void Paint(BuiltNode& contents, Fields& piece) {
    // Patches are applied in order, so a later one paints over an earlier one where they overlap.
    for (const RecipeJson* item : piece.Items("paint")) {
        Fields patch(*item, piece.Names());
        const glm::vec3 colour = piece.Names().Colour(patch["color"]);
        const Surface::Field mask = ReadMask(patch);
        const float soft = patch.Number("soft", 0), amount = patch.Number("amount", 1);
        patch.RejectUnread();
        ChangeSurfaces(contents, [&](Surface& surface, bool coarse) {
            // The coarse mesh is never cut, because cutting would add triangles to it. Its points
            // take the colour whole or not at all when "soft" is 0.
            if (soft > 0 || coarse) {
                for (SurfacePoint& point : surface.Points) {
                    point.Colour = glm::mix(point.Colour, colour, amount * MaskWeight(mask(point), soft));
                }
                return;
            }
            // Cutting gives both halves points of their own along the edge, so the colour does not
            // blend across it.
            auto [inside, outside] = surface.Split(mask);
            for (SurfacePoint& point : inside.Points) point.Colour = glm::mix(point.Colour, colour, amount);
            surface = std::move(outside);
            surface.Append(inside);
        });
    }
}

/// Bends normals upwards or away from the middle, so that many small leaves are lit as one soft mass, and sets how
/// much each point sways.
void Soften(BuiltNode& contents, Fields& piece) {
    const float upright = piece.Number("upright", 0), puff = piece.Number("puff", 0), swayTop = piece.Number("sway", 0);
    if (upright == 0 && puff == 0 && swayTop == 0) return;
    ChangeSurfaces(contents, [&](Surface& surface, bool) {
        for (SurfacePoint& point : surface.Points) {
            // "puff" acts first and "upright" bends its result, so an "upright" of 1 gives normals
            // straight up whatever "puff" is.
            point.Normal = UnitOr(glm::mix(point.Normal, UnitOr(point.Position, Y_AXIS), puff), Y_AXIS);
            point.Normal = UnitOr(glm::mix(point.Normal, Y_AXIS, upright), Y_AXIS);
            // Sway grows with height and is full at swayTop: with a top of 2, a point at 0.5 gets
            // 0.25. A negative top suits hanging pieces, which then sway more further down.
            if (swayTop != 0) point.Sway = glm::clamp(point.Position.y / swayTop, 0.0f, 1.0f);
        }
    });
}

void ReadStyle(Fields& piece, Inherited& style) {
    if (piece.Has("color")) style.Gradient = piece.Names().Gradient(piece["color"]);
    // Read before "material", so a piece that sways is Foliage unless it names another material.
    if (piece.Has("sway")) style.Material = "Foliage";
    if (piece.Has("material")) {
        const std::string material = piece.Text("material");
        style.Material = material == "Main" ? MAIN_MATERIAL : material;
        // Glowing pieces take no occlusion, but an explicit "occlusion" is read afterwards and
        // still wins.
        if (material == "Glow") style.Occlusion = 0;
    }
    style.CastsShadow = piece.Flag("shadow", style.CastsShadow);
    style.Occlusion = piece.Number("occlusion", style.Occlusion);
    style.CoarseDetail = piece.Number("coarse", style.CoarseDetail);
}

std::optional<ShapeMaker> ReadShapeOrCopy(Fields& piece, const HostShape* host) {
    if (!piece.Flag("copy")) return ReadShape(piece);
    if (!host) throw std::runtime_error("\"copy\" needs an enclosing piece with a shape");
    // The copy is the host's bare surface, before cutting and painting, and is the same at every
    // level of detail.
    return ShapeMaker{[host](float) { return host->Bare; }};
}

/// Adds the painted shape to the contents, and returns it as a host for the pieces inside.
HostShape AddShape(BuiltNode& contents, const ShapeMaker& shape, Fields& piece, const Inherited& style) {
    Scope& scope = piece.Names();
    Surface::Field keep, facets;
    if (piece.Has("keep")) keep = ReadMask(piece["keep"], scope);
    if (piece["flat"].is_object()) {
        facets = ReadMask(piece["flat"], scope);
    } else if (piece.Flag("flat", shape.Faceted)) {
        facets = [](const SurfacePoint&) { return 1.0f; };
    }
    const bool twoSided = piece.Flag("twoSided", shape.TwoSided);
    // The order matters: cutting comes first so that facets and back sides are made only for what
    // is kept, and colouring comes last so that the points added by the earlier steps get a colour
    // too.
    const auto finish = [&](Surface surface) {
        if (keep) surface = surface.Split(keep).first;
        if (facets) surface.Facet(facets);
        if (twoSided) surface.AddBackSides();
        for (SurfacePoint& point : surface.Points) point.Colour = LinearAt(style.Gradient, point.Along);
        return surface;
    };

    // The host keeps the bare surface uncut, so pieces inside refer to the whole shape even where
    // "keep" removes some of it.
    HostShape host{shape.Make(1), {}, shape.Spine};
    contents.AddSkin({style.Material, style.CastsShadow, style.Occlusion, finish(host.Bare),
                      style.CoarseDetail > 0 ? finish(shape.Make(style.CoarseDetail)) : Surface()});
    // Also reached when "keep" has cut everything away.
    if (contents.Skins.empty()) throw std::runtime_error("the shape has no triangles");
    Paint(contents, piece);
    // Taken after painting, and before a guide loses its skins. A guide can thus carry other
    // pieces without being seen itself.
    host.Painted = contents.Skins[0].Fine;
    if (piece.Flag("guide")) contents.Skins.clear();
    return host;
}

// Only the first "#" is replaced, and counting starts at 1: "leg#" becomes "leg1" for the copy
// with index 0. A name without the mark is the same for all copies.
std::string NumberedName(std::string name, size_t index) {
    if (const size_t mark = name.find('#'); mark != std::string::npos) name.replace(mark, 1, std::to_string(index + 1));
    return name;
}

class NodeBuilder {
public:
    explicit NodeBuilder(const RecipeJson& parts) : parts(parts) {}

    /// Adds every copy of a piece to its parent.
    void Add(BuiltNode& parent, const RecipeJson& source, const Scope& outer, size_t index, Inherited inherited) const {
        // The root adds nothing to the path. Inner pieces add a label from their own source,
        // before parts are resolved, so a message reads like "body/[2]".
        if (inherited.Depth++ > 0) inherited.Path += (inherited.Path.empty() ? "" : "/") + Label(source, index);
        try {
            // Thrown inside the try, so that this error names its piece like the others. It
            // catches parts that contain themselves among their pieces.
            if (inherited.Depth > DEEPEST_NESTING) throw std::runtime_error("pieces are nested without end");
            AddCopies(parent, WithPart(source), outer, index, inherited);
        } catch (const NodeError&) {
            throw;
        } catch (const std::exception& error) {
            throw NodeError(
                fmt::format("piece {}: {}", inherited.Path.empty() ? "(root)" : inherited.Path, error.what()));
        }
    }

private:
    static std::string Label(const RecipeJson& source, size_t index) {
        for (const char* key : {"name", "use"}) {
            if (source.contains(key) && source[key].is_string()) return source[key];
        }
        return fmt::format("[{}]", index);
    }

    RecipeJson WithPart(RecipeJson piece) const {
        // A part may itself use another part, so this repeats until no "use" is left. The count
        // stops a chain that leads back to itself.
        for (int depth = 0; piece.contains("use"); ++depth) {
            const std::string name = piece["use"];
            if (!parts.contains(name)) throw std::runtime_error(fmt::format("unknown part \"{}\"", name));
            if (depth > DEEPEST_NESTING) throw std::runtime_error(fmt::format("part \"{}\" uses itself", name));
            // Removed before the overlay, so that a "use" found in the result is the part's own.
            piece.erase("use");
            piece = OverlayRecipe(parts[name], piece);
        }
        return piece;
    }

    void AddCopies(BuiltNode& parent, const RecipeJson& source, const Scope& outer, size_t index,
                   const Inherited& inherited) const {
        // One reader serves all copies, so the scope behind it is replaced for each.
        Scope scope(outer, index);
        Fields piece(source, scope);
        // The seed is the piece's position among its siblings unless the recipe gives one, so
        // equal pieces side by side still differ, and a fixed "seed" survives reordering.
        const Scope shared(outer, piece.Count("seed", static_cast<int>(index)));
        // Number 0 is for laying out the copies, and copy i takes i + 1, so no copy shares its
        // number with the layout.
        scope = Scope(shared, 0);
        const std::vector<CopySpot> copies = ReadCopies(piece, inherited.Host);
        bool built = false;
        for (size_t i = 0; i < copies.size(); ++i) {
            scope = Scope(shared, i + 1);
            // Without one of these keys the three names are left alone, so a single piece inside a
            // repeated one does not replace the values of the outer repeat.
            if (piece.Has("repeat") || piece.Has("ring") || piece.Has("places") || piece.Has("scatter")) {
                scope.Set("i", i);
                scope.Set("n", copies.size());
                scope.Set("t", Share(static_cast<int>(i), static_cast<int>(copies.size()) - 1));
            }
            // Defined after "i", "n" and "t" and before "if", so the definitions can use the
            // copy's number and the condition can use the definitions.
            scope.Define(piece["with"]);
            if (!piece.Flag("if", true)) continue;
            parent.Absorb(BuildCopy(piece, copies[i], i, inherited));
            built = true;
        }
        // A piece whose copies were all skipped has most of its keys unread for good reason, so
        // the check would refuse correct recipes.
        if (built) piece.RejectUnread();
    }

    /// Returns a nameless holder of the copy and its mirror image, in the parent's space.
    BuiltNode BuildCopy(Fields& piece, CopySpot copy, size_t index, const Inherited& inherited) const {
        const CopySpot spot = ReadSpot(piece, inherited.Host, copy);
        // Set before the contents are built, so that colours inside can refer to the ground under
        // this copy.
        if (spot.Ground) piece.Names().Set("ground", ColourText(*spot.Ground));
        glm::quat turn = spot.Turn * TurnOf(piece.Vector("turn", glm::vec3(0)));
        // "aim" is a point in the parent's space and replaces the whole turn, the spot's included.
        // If it coincides with the piece's position, the piece faces +z.
        if (piece.Has("aim")) turn = TurnTowards(UnitOr(piece.Vector("aim", {}) - spot.Position, Z_AXIS));
        const glm::vec3 scale = piece.Vector("scale", glm::vec3(1));
        if (scale.x * scale.y * scale.z == 0) throw std::runtime_error("\"scale\" cannot be zero");

        BuiltNode contents = BuildContents(piece, inherited);
        const glm::mat4 shift = glm::translate(glm::mat4(1), piece.Vector("shift", glm::vec3(0)));
        // Scale and shift are worked into the contents, so the node itself carries only a position
        // and a turn. The shift is applied first and is scaled with the rest: a shift of 1 at
        // scale 2 moves by 2.
        contents.TransformContents(glm::scale(glm::mat4(1), scale) * shift, contents.Rotation);
        contents.Name = NumberedName(piece.Text("name"), index);
        contents.Position = spot.Position;
        contents.Rotation = turn;

        BuiltNode holder;
        const bool named = !contents.Name.empty();
        if (named) {
            // Read for named pieces alone, since only they become nodes. On a nameless piece these
            // keys stay unread and are left to RejectUnread.
            contents.Hidden = piece.Flag("hidden");
            contents.Collision = piece.Flag("collision");
            holder.Children.push_back(std::move(contents));
        } else {
            // A nameless piece gets no node of its own: its placement is applied to what it
            // contains, which then joins the holder directly.
            contents.TransformContents(contents.Matrix(), turn);
            holder.Absorb(std::move(contents));
        }
        if (piece.Flag("mirror")) {
            // Copied before the names change, so that "arm" gives "armR" and "armL". The piece is
            // already placed, so the mirror is that of the parent's space and not of the piece.
            BuiltNode left = holder;
            left.MirrorContents();
            for (BuiltNode& child : holder.Children) child.Name += 'R';
            for (BuiltNode& child : left.Children) child.Name += 'L';
            holder.Absorb(std::move(left));
        }
        return holder;
    }

    BuiltNode BuildContents(Fields& piece, Inherited style) const {
        ReadStyle(piece, style);
        BuiltNode contents;
        std::optional<HostShape> host;
        if (const auto shape = ReadShapeOrCopy(piece, style.Host)) {
            host = AddShape(contents, *shape, piece, style);
            // host lives until this function returns, which covers the loop below where the inner
            // pieces use the pointer.
            style.Host = &*host;
        }
        size_t index = 0;
        for (const RecipeJson* inner : piece.Items("pieces")) Add(contents, *inner, piece.Names(), index++, style);
        // With a shape, AddShape has already painted it, and the pieces inside keep their own
        // colours. Without one, the paint covers everything inside.
        if (!host) Paint(contents, piece);
        // Done last, so that normals and sway are set across the shape and all the pieces inside
        // it as one body.
        Soften(contents, piece);
        return contents;
    }

    // Only referred to, so the parts must outlive the builder.
    const RecipeJson& parts;
};

} // namespace

BuiltNode BuildNodes(const RecipeJson& root, const RecipeJson& parts, const Scope& scope) {
    BuiltNode model;
    // The root is added like any other piece, with an empty path and no host, so it may have
    // copies, a mirror image or a part of its own.
    NodeBuilder(parts).Add(model, root, scope, 0, {});
    return model;
}
