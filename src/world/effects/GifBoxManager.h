#pragma once

#include <deque>
#include <functional>

#include "data/tables/TableEnums.h"
#include "engine/scene/Node.h"

class RigidBody;

/// A box that pops up from the tree, falls, and opens by itself into three drops and its payment.
class ResGiftBox : public Component {
public:
    using Action = std::function<void(Enum_ResourceType, double)>;

    /// Empties it and brings it to rest.
    void Init();
    /// Showing throws it up and starts its count.
    void Show(bool isShow);
    void Reset(float seconds, Vec3 position, Enum_ResourceType type, double value, Action onOpen);

protected:
    void OnAwake() override;
    void OnFixedStep() override;

private:
    float lifeTime = 0;
    Action action;
    Enum_ResourceType resourceType = Enum_ResourceType::None;
    double resValue = 0;
    Handle<RigidBody> rigidBody;
};

/// The pool of gift boxes, which grows when it runs dry.
class GifBoxManager : public Component {
public:
    static constexpr std::string_view TEMPLATE = "PreFab/Units/GiftBox/ResGiftBox";
    static constexpr int POOL_SIZE = 6;
    static inline Handle<GifBoxManager> Instance;

    /// Shows a box after `delay` seconds; `action` receives the content when it opens.
    void GenerateResourceGiftBox(Enum_ResourceType type, double value, float delay, ResGiftBox::Action action);
    ResGiftBox* Pop();
    void PushPool(ResGiftBox& box);
    /// Hidden and empty; null without the template.
    ResGiftBox* CreateResGiftBox();

    float ResGiftBoxLifeTime = 3;

protected:
    void OnAwake() override;

private:
    void Stow(ResGiftBox& box);

    std::deque<Handle<ResGiftBox>> resGiftBoxes;
};
