/*
 * Encodes a built model as one binary glTF, appending vertex, index and animation data to a single
 * buffer. Encode adds the node tree first, where each node with skins adds its meshes, and then
 * the clips, whose channels refer to nodes by index. The helpers append to the lists in file and
 * return the new index, because glTF objects refer to one another that way. Positions, normals,
 * turns and triangle winding are converted from the game's space on the way in.
 */
#include "bake/models/GlbWriter.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

using tinygltf::Value;

glm::vec3 ToGltf(glm::vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// Mirroring x keeps the part of a turn about x and reverses the parts about y and z. The result is
// in glTF's order, x, y, z, w.
glm::vec4 ToGltf(glm::quat turn) {
    return {turn.x, -turn.y, -turn.z, turn.w};
}

template <typename T, typename Convert>
auto Converted(const std::vector<T>& items, const Convert& convert) {
    // The call inside decltype is not evaluated, so an empty list is fine and gives an empty
    // result.
    std::vector<decltype(convert(items[0]))> result;
    std::ranges::transform(items, std::back_inserter(result), convert);
    return result;
}

template <typename T>
int Push(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

class GlbWriter {
public:
    std::string Encode(const BuiltModel& model) {
        file.asset.generator = "skyvine-bake";
        // AddAccessor writes into buffers[0], so the buffer must exist before any node or clip is
        // added.
        file.buffers.emplace_back();
        BuiltNode::Walk(model.Root, [&](const BuiltNode& piece, const glm::mat4&) {
            // AddNode reads hasCoarse to decide which nodes need a second mesh, so the whole tree
            // is searched before the first node is written.
            for (const Skin& skin : piece.Skins) hasCoarse |= !skin.Coarse.Triangles.empty();
        });
        file.scenes.emplace_back().nodes = {AddNode(model.Root)};
        file.defaultScene = 0;
        for (const BuiltClip& clip : model.Clips) AddClip(clip);
        // glTF does not allow a buffer of no bytes, so a model of bare nodes is written without
        // one.
        if (file.buffers[0].data.empty()) file.buffers.clear();

        std::ostringstream bytes;
        // The two flags ask for no pretty printing and for the binary container.
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, bytes, false, true)) {
            throw std::runtime_error(model.Root.Name + ": cannot be encoded");
        }
        return std::move(bytes).str();
    }

private:
    // Appends the items as raw bytes with a buffer view and an accessor of their own, and returns
    // the accessor's index. T must be tightly packed and match the given type and component, since
    // nothing is converted here. A target of 0 leaves the view without a purpose, as animation
    // data needs.
    template <typename T>
    int AddAccessor(const std::vector<T>& items, int type, int target = 0,
                    int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        std::vector<unsigned char>& data = file.buffers[0].data;
        // glTF wants data aligned to its component size. Three short indices fill 6 bytes, so the
        // next view starts at byte 8.
        data.resize((data.size() + 3) / 4 * 4);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = items.size() * sizeof(T);
        view.target = target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor accessor;
        accessor.bufferView = Push(file.bufferViews, view);
        accessor.componentType = component;
        accessor.type = type;
        accessor.count = items.size();
        return Push(file.accessors, accessor);
    }

    // Materials are listed once per name, in order of first use, so primitives that name the same
    // material share an entry.
    int MaterialIndex(const std::string& name) {
        const auto known = std::ranges::find(file.materials, name, &tinygltf::Material::name);
        if (known != file.materials.end()) return static_cast<int>(known - file.materials.begin());
        tinygltf::Material material;
        material.name = name;
        // Left out, the factor would be 1 by glTF's default, which means bare metal.
        material.pbrMetallicRoughness.metallicFactor = 0;
        return Push(file.materials, material);
    }

    int AddIndices(const Surface& surface) {
        std::vector<uint32_t> indices;
        // Negating x turns every triangle inside out, so two corners are swapped to keep its front
        // outwards.
        for (const glm::uvec3 t : surface.Triangles) indices.insert(indices.end(), {t.x, t.z, t.y});
        constexpr int TARGET = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
        // Index 65535 is reserved in glTF for short indices. A surface of 65,534 points still gets
        // short ones, and one of 65,535 gets 32-bit ones.
        if (surface.Points.size() >= UINT16_MAX) {
            return AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TARGET, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        }
        return AddAccessor(std::vector<uint16_t>(indices.begin(), indices.end()), TINYGLTF_TYPE_SCALAR, TARGET,
                           TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    }

    tinygltf::Primitive MakePrimitive(const Surface& surface, const std::string& material) {
        const auto attribute = [&](int type, const auto& read) {
            return AddAccessor(Converted(surface.Points, read), type, TINYGLTF_TARGET_ARRAY_BUFFER);
        };
        const auto colour = [](const SurfacePoint& p) { return glm::clamp(LinearColour(p.Colour), 0.0f, 1.0f); };
        // Foliage carries its sway in the alpha channel of the vertex colour. Other materials get
        // three components and no alpha.
        const auto colourAndSway = [&](const SurfacePoint& p) { return glm::vec4(colour(p), std::min(p.Sway, 1.0f)); };

        const int positions = attribute(TINYGLTF_TYPE_VEC3, [](const SurfacePoint& p) { return ToGltf(p.Position); });
        const Extent bounds = surface.Bounds();
        // glTF requires bounds for positions. Negating x also swaps its two ends: a span from 1 to
        // 3 becomes -3 to -1, so the minimum comes from Max.x.
        file.accessors[positions].minValues = {-bounds.Max.x, bounds.Min.y, bounds.Min.z};
        file.accessors[positions].maxValues = {-bounds.Min.x, bounds.Max.y, bounds.Max.z};

        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = MaterialIndex(material);
        primitive.indices = AddIndices(surface);
        primitive.attributes = {
            {"POSITION", positions},
            {"NORMAL", attribute(TINYGLTF_TYPE_VEC3, [](const SurfacePoint& p) { return ToGltf(p.Normal); })},
            {"COLOR_0", material == "Foliage" ? attribute(TINYGLTF_TYPE_VEC4, colourAndSway)
                                              : attribute(TINYGLTF_TYPE_VEC3, colour)}};
        return primitive;
    }

    /// Both meshes of a piece list the same materials. A skin that the coarse mesh leaves out keeps one triangle there,
    /// because a glTF primitive cannot be empty.
    int AddMesh(const BuiltNode& piece, bool coarse) {
        tinygltf::Mesh mesh;
        mesh.name = piece.Name + (coarse ? "Coarse" : "");
        for (const Skin& skin : piece.Skins) {
            Surface surface = coarse ? skin.Coarse : skin.Fine;
            if (surface.Triangles.empty()) {
                const glm::uvec3 first = skin.Fine.Triangles[0];
                surface = {{skin.Fine.Points[first.x], skin.Fine.Points[first.y], skin.Fine.Points[first.z]},
                           {{0, 1, 2}}};
            }
            mesh.primitives.push_back(MakePrimitive(surface, skin.Material));
        }
        return Push(file.meshes, std::move(mesh));
    }

    int AddNode(const BuiltNode& piece) {
        tinygltf::Node node;
        node.name = piece.Name;
        const glm::vec3 position = ToGltf(piece.Position);
        const glm::vec4 rotation = ToGltf(piece.Rotation);
        node.translation = {position.x, position.y, position.z};
        node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};

        Value::Object extras;
        if (piece.Hidden) extras["hidden"] = Value(true);
        if (piece.Collision) extras["collision"] = Value(true);
        if (!piece.Skins.empty()) {
            node.mesh = AddMesh(piece, false);
            // The first skin speaks for the whole node, which holds once SeparateShadowCasters has
            // given the skins of a node the same setting.
            const bool casts = piece.Skins[0].CastsShadow;
            const bool isReduced =
                std::ranges::any_of(piece.Skins, [](const Skin& skin) { return !skin.Coarse.Triangles.empty(); });
            if (!casts) extras["shadow"] = Value(false);
            // The extra holds the index of the coarse mesh. Once any piece of the model has a
            // coarse surface, a shadow caster without one still gets a coarse mesh, made of single
            // triangles; a piece that casts no shadow gets one only if it is itself reduced.
            // Collision pieces get none.
            if (!piece.Collision && (isReduced || (hasCoarse && casts))) extras["coarse"] = Value(AddMesh(piece, true));
        }
        if (!extras.empty()) node.extras = Value(extras);

        // The node is stored before its children, so indices run parent first and depth first. The
        // NodeIndex of a clip's motions is written out unchanged and depends on that order.
        const int index = Push(file.nodes, std::move(node));
        for (const BuiltNode& child : piece.Children) {
            // AddNode can reallocate file.nodes, so the child is finished before the parent is
            // looked up again by index. A reference to the parent held across the call would
            // dangle.
            const int childIndex = AddNode(child);
            file.nodes[index].children.push_back(childIndex);
        }
        return index;
    }

    void AddClip(const BuiltClip& clip) {
        tinygltf::Animation animation;
        animation.name = clip.Name;
        // All channels of a clip share this accessor as their input, so each list of values needs
        // one entry per time. The list of times must not be empty, because its ends become the
        // bounds that glTF requires here.
        const int times = AddAccessor(clip.Times, TINYGLTF_TYPE_SCALAR);
        file.accessors[times].minValues = {clip.Times.front()};
        file.accessors[times].maxValues = {clip.Times.back()};
        for (const NodeMotion& motion : clip.Motions) {
            const auto addChannel = [&](const char* path, const auto& values, int type) {
                // An empty list means that the motion leaves this property alone, so the node
                // keeps its rest value.
                if (values.empty()) return;
                tinygltf::AnimationSampler sampler;
                sampler.input = times;
                sampler.output = AddAccessor(values, type);
                tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
                channel.sampler = Push(animation.samplers, sampler);
                channel.target_node = static_cast<int>(motion.NodeIndex);
                channel.target_path = path;
            };
            const auto convert = [](auto value) { return ToGltf(value); };
            addChannel("translation", Converted(motion.Positions, convert), TINYGLTF_TYPE_VEC3);
            addChannel("rotation", Converted(motion.Rotations, convert), TINYGLTF_TYPE_VEC4);
            // Scales go out as they are, since mirroring an axis does not change the size along
            // it.
            addChannel("scale", motion.Scales, TINYGLTF_TYPE_VEC3);
        }
        Value::Object extras{{"loop", Value(clip.Loops)}};
        Value::Array events;
        for (const auto& [time, name] : clip.Events) {
            events.emplace_back(Value::Object{{"time", Value(static_cast<double>(time))}, {"name", Value(name)}});
        }
        if (!events.empty()) extras["events"] = Value(events);
        animation.extras = Value(extras);
        file.animations.push_back(std::move(animation));
    }

    tinygltf::Model file;
    bool hasCoarse = false;
};

} // namespace

std::string EncodeGlb(const BuiltModel& model) {
    return GlbWriter().Encode(model);
}
