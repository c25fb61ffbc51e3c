#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "world/environment/MaterialManager.h"

class Animator;
class MeshRenderer;
class ParticleSystem;

/// A plant's view, in the garden or in a shop preview.
class Plant : public Component {
public:
    /// Blooms.
    void OnCreate();
    void PlayLevelUpEffect();
    void PlayGradeUpEffect();
    void PlayPopAnimation();

    virtual void SetOriginMesh();
    virtual void SetBlackMesh();
    virtual void SetRedMesh();
    virtual void SetGrayMesh();
    /// Scales the view to the size of a shop row's picture.
    void ResizeMeshBound();

    eUnitColor plantColor = eUnitColor::White;
    bool Is3DPreview = false;
    Handle<ParticleSystem> effectForPlant;
    std::vector<Handle<MeshRenderer>> PlantMeshRenderer;

protected:
    void OnAwake() override;

private:
    Handle<Animator> aniForPlant;
};

/// A simpler plant view that blooms when told to, for a scene's own handlers.
class ZQPlant : public Component {
public:
    void OnClick(bool isComplete, bool changedThisTime);
    void PlayLevelUpEffect();

    eUnitColor PlantColor = eUnitColor::White;
    Handle<Animator> AniForFlower;
    Handle<ParticleSystem> TreeEffect;

protected:
    void OnAwake() override;
};
