/*
 * Stands in for the engine's Vec3 and converts implicitly both ways, so either can be passed or
 * assigned where the other is expected.
 */
#pragma once

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Math.h"

/// A vector as three plain floats.
struct SerializableVector3 {
    SerializableVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    SerializableVector3(Vec3 vector) : SerializableVector3(vector.x, vector.y, vector.z) {}

    operator Vec3() const { return {x, y, z}; }
    std::string ToString() const { return Format("[{0}, {1}, {2}]", x, y, z); }

    float x, y, z;
};
