/*
 * Fills in the long-lived objects that scenes share; the template here tests `T::Instance` first,
 * so several scenes may ask in turn.
 */
#include "flow/scenes/LastingObjects.h"

#include "data/save/UserSerializationData.h"
#include "engine/scene/Scenes.h"
#include "flow/input/HoldTapManager.h"
#include "services/bridge/NativePlugin.h"
#include "services/facade/APIManager.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

template <class T>
void CreateIfMissing(std::string name) {
    // The component type has to publish itself in its static `Instance`, or the next call would
    // add another node.
    if (!T::Instance) Scenes::Lasting().AddChild(std::move(name)).Add<T>();
}

} // namespace

void LastingObjects::CreateServices() {
    NativePlugin::CreateIfMissing();
    APIManager::CreateIfMissing();
    CreateIfMissing<UserSerializationData>("UserSerializationData");
}

void LastingObjects::CreateAll() {
    ZQKilnSoundPlayer::Initialize();
    CreateServices();
    CreateIfMissing<HoldTapManager>("HoldTapManager");
}
