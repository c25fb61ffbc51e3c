#pragma once

#include <vector>

#include "engine/render/Overlay.h"
#include "engine/render/gl/Gl.h"

class MeshPass;
class SharedInputs;

/// Draws an `Overlay`. Its models are first drawn side by side into a sheet at twice the size, from which they are
/// shown like sprites: smoothed, clipped and faded as a whole.
class OverlayPass {
public:
    OverlayPass();

    /// Call it before `Draw`; it leaves another framebuffer bound.
    void DrawPortraits(const Overlay& overlay, MeshPass& meshes, SharedInputs& inputs);
    /// Into the window's framebuffer, as bound, with the overlay's origin at `origin` of the window.
    void Draw(const Overlay& overlay, glm::ivec2 origin);

private:
    /// A portrait's place on the sheet, and where its items end.
    struct Cell {
        OverlayRect Area;
        size_t EndItem = 0;
    };

    /// Gives each portrait a cell; returns the size the sheet needs.
    glm::ivec2 Arrange(const Overlay& overlay);

    /// Without and with models' portraits.
    Program flat;
    Program withModels;
    GpuMesh mesh;
    Target sheet{Target::Layout::ColorAndDepth};
    std::vector<Cell> cells;
    std::vector<Overlay::Vertex> vertices;
};
