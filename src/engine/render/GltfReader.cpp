/*
 * Reads a binary glTF file into a model: a flat list of pieces, each with its parent's index, and
 * animation clips. The default scene's nodes are walked depth first and their meshes gathered by
 * material; the clips follow. Points, rotations and keys are mirrored on the way, since the engine
 * is left-handed. Faults travel as exceptions up to Read, which logs them and returns null, so a
 * half-read model never gets out.
 */
#include "engine/render/GltfReader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/color_space.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Model.h"

namespace {

// glTF is right-handed. Mirroring x converts points, and mirrors the other two axes of a rotation.
const Vec4 MIRROR_POINT{-1, 1, 1, 1};
// A quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
const Vec4 MIRROR_ROTATION{1, -1, -1, 1};

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

template <class T>
const T& At(const std::vector<T>& list, int index) {
    // An absent reference is -1 in tinygltf, so it is refused here as well.
    Require(index >= 0 && index < std::ssize(list), "an index leads nowhere");
    return list[index];
}

const tinygltf::Value& Field(const tinygltf::Value& object, const char* key) {
    static const tinygltf::Value NOTHING;
    // Has is false on anything but an object, so a lookup in absent extras gives NOTHING too.
    return object.Has(key) ? object.Get(key) : NOTHING;
}

bool Flag(const tinygltf::Value& extras, const char* key, bool fallback) {
    const tinygltf::Value& value = Field(extras, key);
    return value.IsBool() ? value.Get<bool>() : fallback;
}

Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    // Missing numbers keep the fallback: {2, 3, 4} over ones gives (2, 3, 4, 1).
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    // A normalized byte of 51 reads as 51 / 255 = 0.2.
    return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

auto NumberReader(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return &ReadNumber<uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return &ReadNumber<uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return &ReadNumber<uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return &ReadNumber<float>;
        default: throw std::runtime_error("numbers of an unsupported type");
    }
}

/// Turns a parsed file into a model. The parser checks no index and no length, so this checks them all.
class Converter {
public:
    explicit Converter(const tinygltf::Model& file) : file(file), pieceOfNode(file.nodes.size(), -1) {}

    std::shared_ptr<const Model> Convert(const std::string& name) {
        // A root with the model's name gives the scene's top nodes a parent; a wrapper node may
        // replace it.
        pieces.emplace_back().Name = name;
        // A file that names no default scene has -1 here and gets its first scene.
        for (int node : At(file.scenes, std::max(file.defaultScene, 0)).nodes) AddPiece(node, 0);
        std::vector<AnimationClip> clips;
        for (const tinygltf::Animation& animation : file.animations) clips.push_back(ReadClip(animation));
        return std::make_shared<Model>(name, std::move(pieces), std::move(clips));
    }

private:
    /// Missing components read as 1.
    std::vector<Vec4> ReadAccessor(int index) const {
        const tinygltf::Accessor& accessor = At(file.accessors, index);
        const tinygltf::BufferView& view = At(file.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& bytes = At(file.buffers, view.buffer).data;
        const auto read = NumberReader(accessor.componentType);
        const size_t width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        Require(components >= 1 && components <= 4, "an accessor of an unsupported type");
        const size_t stride = view.byteStride ? view.byteStride : width * components;
        const size_t start = view.byteOffset + accessor.byteOffset;
        // The first test holds each number to the buffer's size before they are multiplied and
        // added. The second lets the last element end short of a full stride: three of 12 bytes,
        // 16 apart, need 44 bytes, not 48.
        Require(std::max({view.byteOffset, accessor.byteOffset, accessor.count, stride}) <= bytes.size() &&
                    start + accessor.count * stride + width * components <= bytes.size() + stride,
                "an accessor reaches beyond its buffer");

        std::vector<Vec4> values(accessor.count, Vec4(1));
        for (size_t i = 0; i < values.size(); ++i) {
            for (int k = 0; k < components; ++k) {
                values[i][k] = read(&bytes[start + i * stride + k * width], accessor.normalized);
                Require(std::isfinite(values[i][k]), "a number is not finite");
            }
        }
        return values;
    }

    std::vector<Vec4> ReadAttribute(const tinygltf::Primitive& primitive, const char* name) const {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::vector<Vec4>() : ReadAccessor(found->second);
    }

    void Append(Mesh& mesh, const tinygltf::Primitive& primitive) const {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
        const std::vector<Vec4> positions = ReadAttribute(primitive, "POSITION");
        const std::vector<Vec4> normals = ReadAttribute(primitive, "NORMAL");
        const std::vector<Vec4> colors = ReadAttribute(primitive, "COLOR_0");
        // Several primitives may share a mesh, while each one's indices count from 0: after 24
        // vertices, index 3 becomes 27.
        const auto first = static_cast<uint32_t>(mesh.Vertices.size());
        mesh.Vertices.reserve(first + positions.size());
        for (size_t i = 0; i < positions.size(); ++i) {
            Mesh::Vertex& vertex = mesh.Vertices.emplace_back();
            vertex.Position = positions[i] * MIRROR_POINT;
            if (i < normals.size()) vertex.Normal = normals[i] * MIRROR_POINT;
            // glTF's vertex colours are linear, while the mesh keeps sRGB.
            if (i < colors.size()) vertex.Color = glm::convertLinearToSRGB(colors[i]);
        }

        const std::vector<Vec4> indices =
            primitive.indices >= 0 ? ReadAccessor(primitive.indices) : std::vector<Vec4>();
        const size_t count = primitive.indices >= 0 ? indices.size() : positions.size();
        for (size_t i = 0; i + 2 < count; i += 3) {
            // The mirror turns each triangle over.
            for (size_t corner : {i, i + 2, i + 1}) {
                // Without an index list the positions are used in their order, three to a
                // triangle.
                const size_t index = indices.empty() ? corner : Truncate<size_t>(indices[corner].x);
                Require(index < positions.size(), "a triangle names a vertex that is not there");
                mesh.Indices.push_back(first + static_cast<uint32_t>(index));
            }
        }
    }

    // Primitives of one material share a surface. The reference returned holds only until the next
    // surface is added, which may move the list.
    Model::Surface& SurfaceFor(Model::Piece& piece, const tinygltf::Primitive& primitive) const {
        auto material =
            primitive.material >= 0 ? Materials::Find(At(file.materials, primitive.material).name) : nullptr;
        if (!material) material = Materials::Find(Materials::STANDARD);
        const auto found = std::ranges::find(piece.Surfaces, material, &Model::Surface::Material);
        return found != piece.Surfaces.end() ? *found : piece.Surfaces.emplace_back(Model::Surface{material, {}, {}});
    }

    void ReadMeshes(const tinygltf::Node& node, Model::Piece& piece) const {
        const bool collision = Flag(node.extras, "collision", false);
        for (const tinygltf::Primitive& primitive : At(file.meshes, node.mesh).primitives) {
            // A collision mesh fills no surface: its primitives go together whatever their
            // materials.
            Append(collision ? piece.Collision : SurfaceFor(piece, primitive).Fine, primitive);
        }
        const tinygltf::Value& coarse = Field(node.extras, "coarse");
        if (collision || !coarse.IsNumber()) return;
        // An empty coarse mesh is not the same as none: a material that the coarse mesh leaves out
        // keeps an empty one.
        for (Model::Surface& surface : piece.Surfaces) surface.Coarse.emplace();
        for (const tinygltf::Primitive& primitive : At(file.meshes, coarse.GetNumberAsInt()).primitives) {
            std::optional<Mesh>& mesh = SurfaceFor(piece, primitive).Coarse;
            // A material that only the coarse mesh has gets a new surface here, which starts
            // without a coarse mesh.
            Append(mesh ? *mesh : mesh.emplace(), primitive);
        }
    }

    /// Whether the node is only the file's wrapper around the model, which the instance's own node replaces.
    bool IsWrapper(int index, const Model::Piece& piece) const {
        const auto movesIt = [&](const tinygltf::Animation& animation) {
            return std::ranges::count(animation.channels, index, &tinygltf::AnimationChannel::target_node) > 0;
        };
        // The first piece may already be a wrapper that took the root's place. If it has surfaces
        // it must stay; if not, a wrapper inside it replaces it in turn.
        return pieces.size() == 1 && pieces[0].Surfaces.empty() && piece.Name == pieces[0].Name &&
               Compose(piece.Position, piece.Rotation, piece.Scale) == Mat4(1) &&
               std::ranges::none_of(file.animations, movesIt);
    }

    void AddPiece(int index, int parent) {
        const tinygltf::Node& node = At(file.nodes, index);
        // The number is stored before the children are walked, so this also ends a loop in which a
        // node is its own descendant.
        Require(pieceOfNode[index] < 0, "a node has two parents");
        Require(node.matrix.empty(), "a node is placed by a matrix");
        // Without a rotation the fallback is no turn. glTF lists w last, Quat takes it first.
        const Vec4 rotation = ToVector(node.rotation, {0, 0, 0, 1}) * MIRROR_ROTATION;
        Model::Piece piece{
            .Name = node.name,
            .Parent = parent,
            .Position = ToVector(node.translation, Vec4(0)) * MIRROR_POINT,
            .Rotation = Quat(rotation.w, rotation.x, rotation.y, rotation.z),
            .Scale = ToVector(node.scale, Vec4(1)),
            .Hidden = Flag(node.extras, "hidden", false),
            .CastsShadow = Flag(node.extras, "shadow", true),
        };
        if (node.mesh >= 0) ReadMeshes(node, piece);

        if (IsWrapper(index, piece)) {
            // The node becomes piece 0 in the root's place, so the scene's other top nodes, added
            // with parent 0, hang from it.
            piece.Parent = -1;
            pieces.clear();
        }
        pieceOfNode[index] = static_cast<int>(pieces.size());
        pieces.push_back(std::move(piece));
        // Passed by index, since adding pieces may move the list. A parent always comes before its
        // children.
        for (int child : node.children) AddPiece(child, pieceOfNode[index]);
    }

    AnimationClip::Track ReadTrack(const tinygltf::AnimationChannel& channel,
                                   const tinygltf::AnimationSampler& keys) const {
        using Property = AnimationClip::Property;
        AnimationClip::Track track;
        // The node's number in the file may differ from its piece's, so the track keeps the name.
        track.Piece = At(file.nodes, channel.target_node).name;
        track.Moves = channel.target_path == "rotation" ? Property::Rotation
                      : channel.target_path == "scale"  ? Property::Scale
                                                        : Property::Position;
        for (Vec4 time : ReadAccessor(keys.input)) track.Times.push_back(time.x);
        track.Values = ReadAccessor(keys.output);
        // Each time needs exactly one value, so cubic splines, with three per key, are refused.
        // ReadClip relies on there being a last time.
        Require(
            !track.Times.empty() && track.Times.size() == track.Values.size() && std::ranges::is_sorted(track.Times),
            "a clip's keys do not match their times");
        // Sizes along the axes are the same in a mirror.
        if (track.Moves == Property::Scale) return track;
        // The same mirrors as for the pieces' resting poses in AddPiece, so that the two agree.
        for (Vec4& value : track.Values) value *= track.Moves == Property::Rotation ? MIRROR_ROTATION : MIRROR_POINT;
        return track;
    }

    AnimationClip ReadClip(const tinygltf::Animation& animation) const {
        AnimationClip clip{.Name = animation.name, .Loops = Flag(animation.extras, "loop", false)};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            if (channel.target_path == "weights") continue;
            clip.Tracks.push_back(ReadTrack(channel, At(animation.samplers, channel.sampler)));
            // The clip lasts to its latest key or event: tracks ending at 0.8 and 1.2 with an
            // event at 1.5 make 1.5.
            clip.Length = std::max(clip.Length, clip.Tracks.back().Times.back());
        }
        const tinygltf::Value& events = Field(animation.extras, "events");
        for (int i = 0; i < static_cast<int>(events.ArrayLen()); ++i) {
            const tinygltf::Value& time = Field(events.Get(i), "time");
            const tinygltf::Value& name = Field(events.Get(i), "name");
            Require(time.IsNumber() && name.IsString(), "a clip's event lacks its time or name");
            clip.Events.push_back({static_cast<float>(time.GetNumberAsDouble()), name.Get<std::string>()});
            clip.Length = std::max(clip.Length, clip.Events.back().Time);
        }
        // Stable, so events at the same time keep the file's order.
        std::ranges::stable_sort(clip.Events, {}, &AnimationClip::Event::Time);
        return clip;
    }

    // Only borrowed: it must outlive the converter.
    const tinygltf::Model& file;
    // The piece made from each node, -1 while it has none.
    std::vector<int> pieceOfNode;
    std::vector<Model::Piece> pieces;
};

} // namespace

std::shared_ptr<const Model> GltfReader::Read(const std::filesystem::path& file) {
    try {
        tinygltf::Model parsed;
        std::string error, warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&parsed, &error, &warning, file.string())) {
            throw std::runtime_error(error.substr(0, error.find('\n')));
        }
        return Converter(parsed).Convert(file.stem().string());
    } catch (const std::exception& fault) {
        Log::Error("Cannot read the model {}: {}", file.string(), fault.what());
        return nullptr;
    }
}
