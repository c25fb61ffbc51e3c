#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/GpuObject.h"

class Material;

/// Surfaces of a model that share a material and are culled and drawn together, in one call for all instances. Each
/// vertex names its piece and is moved by that piece's matrix.
struct Section {
    enum Detail { FINE, COARSE, SHADOW, DETAIL_COUNT };

    struct Member {
        int Piece;
        int Surface;
        bool CastsShadow;
    };

    std::shared_ptr<::Material> Material;
    std::vector<Member> Members;
    /// A small piece that is seldom shown, such as one look of an eye. The loose sections of all models that do show
    /// are gathered anew each frame into one mesh.
    bool Loose = false;
    std::array<int, DETAIL_COUNT> Triangles{};
    /// The typical edge of a coarse triangle, and the diagonal of the whole, in the model's units.
    float Grain = 0;
    float Size = 0;
    mutable std::array<std::unique_ptr<GpuObject>, DETAIL_COUNT> Gpu;
};
