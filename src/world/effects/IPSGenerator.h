#pragma once

#include <vector>

#include "engine/scene/Node.h"

class ParticleSystem;

/// Something that makes particles at a point of the world. Each kind answers one of the two calls.
class IPSGenerator : public Component {
public:
    virtual void GenerateParticle(Vec3 /*position*/) {}
    virtual void GenerateParticle(Vec3 /*position*/, float /*scale*/) {}
};

/// Replays its node's particle systems at any size; a larger burst also falls faster.
class PSGenerator_Scale : public IPSGenerator {
public:
    using IPSGenerator::GenerateParticle;
    void GenerateParticle(Vec3 position, float scale) override;

    Handle<ParticleSystem> PS;
    std::vector<Handle<PSGenerator_Scale>> Childrens;
    /// The system's gravity multiplier at scale 1.
    float BasicGravityFactor = 0;

protected:
    void OnAwake() override;

private:
    void ScaleGravity(float scale);
};

/// Emits a handful of its node's particles on demand, by moving the emitter and not the node.
class PSManualBurst : public Component {
public:
    void DoEmit(Vec3 position);

    Handle<ParticleSystem> PS;
    /// Both inclusive.
    int Burst_Min = 1;
    int Burst_Max = 1;

protected:
    void OnAwake() override;
};

/// Fires several bursts at one point.
class PSGenerator_ShapeEmit : public IPSGenerator {
public:
    using IPSGenerator::GenerateParticle;
    void GenerateParticle(Vec3 position) override;

    std::vector<Handle<PSManualBurst>> ParticleList;
};

/// Fills a generator's slot with nothing.
class PSGenerator_GOPool : public IPSGenerator {
public:
    using IPSGenerator::GenerateParticle;
    void GenerateParticle(Vec3 /*position*/) override {}
};
