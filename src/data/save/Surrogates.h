#pragma once

#include "data/format/Nrbf.h"
#include "engine/core/Math.h"

// The engine's vector and rotation know nothing of streams, so these store them in their place. Each lists the
// members once, for both directions.

struct Vector3SerializationSurrogate : GameStruct {
    static std::string Name() { return "Engine.Vector3"; }
    static void Members(auto& vector, auto&& member) {
        member("x", vector.x);
        member("y", vector.y);
        member("z", vector.z);
    }
};

struct QuaternionSerializationSurrogate : GameStruct {
    static std::string Name() { return "Engine.Quaternion"; }
    static void Members(auto& rotation, auto&& member) {
        Vector3SerializationSurrogate::Members(rotation, member);
        member("w", rotation.w);
    }
};

template <>
struct Schema<Vec3> : Vector3SerializationSurrogate {};

template <>
struct Schema<Quat> : QuaternionSerializationSurrogate {};
