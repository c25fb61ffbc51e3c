#pragma once

/// The renderer's copy of a mesh or texture. Its owner holds it, so that both go together, without knowing of GL.
struct GpuObject {
    virtual ~GpuObject() = default;
};
