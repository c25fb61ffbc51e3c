/*
 * Turns a unit's template into goods for display: each `OnCreate` removes behaviour from the node
 * and keeps a handle to the view that stays on it. For friends and plants the state operations
 * then just swap that view's material, so `OnCreate` must run before them and before
 * `Set3DPreview`. The tree's preview has no colours for its states and shows model 0.
 */
#include "world/units/IGShopUnit.h"

#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Label.h"
#include "world/characters/ChickenUniqueBehavior.h"
#include "world/characters/CoupleUniqueBehavior.h"
#include "world/characters/HippoAITriger.h"
#include "world/characters/RaceUniqueBehavior.h"
#include "world/characters/ZQCharacter.h"
#include "world/units/IGSkyvine.h"
#include "world/units/Plant.h"
#include "world/units/Skyvine.h"

namespace {

// Looks up one component of each kind before the first is destroyed, and skips kinds that the node
// does not have.
template <class... Kinds>
void Strip(const Node& node) {
    for (Component* component : std::initializer_list<Component*>{node.Get<Kinds>()...}) {
        if (component) component->Destroy();
    }
}

} // namespace

void IGShopUnit::SetUnitInfo(int tableIndex, eUnitType unitType, std::string_view prefabName) {
    TableIndex = tableIndex;
    UnitType = unitType;
    PrefabName = prefabName;
}

void IGShopUnit::ShowDebugText() {
    if (!TextForDebug) return;
    TextForDebug->SetText(Format("PrefabName : {0}\nUnitType : {1}\nTableIndex : {2}", PrefabName, UnitType, TableIndex));
}

void IGShopFriends::OnCreate() {
    CharacterRoot = Owner().GetOrAdd<ShopCharacter>();
    // The renderers are taken over while the `ZQCharacter` still exists, since `Strip` destroys it
    // below.
    if (const auto* figure = Owner().Get<ZQCharacter>()) {
        CharacterRoot->CopyFrom(figure->CharacterMeshRenderer, figure->GetAdditionalRenderers(),
                                figure->ManualBoundsSize);
    }
    CharacterRoot->Initialize(0, 0, 0);
    Strip<IGUnit, ZQCharacter, BoxCollider, ChickenAITriger, ChickenAIListener, RaceAIListener, CoupleAIListener,
          HippoAITriger>(Owner());
}

void IGShopFriends::OnLockedState() {
    CharacterRoot->SetBlackMesh();
}

void IGShopFriends::OnUnlockableState() {
    // Gray in the garden, original colours in a list. Changing the flag later does not recolour
    // the mesh, so it has to be set before this state is applied.
    CharacterRoot->Is3DPreview ? CharacterRoot->SetGrayMesh() : CharacterRoot->SetOriginMesh();
}

void IGShopFriends::OnLackedResourceState() {
    CharacterRoot->SetRedMesh();
}

void IGShopFriends::OnUnlockedState() {
    CharacterRoot->SetOriginMesh();
}

void IGShopFriends::Set3DPreview(bool flag) {
    // The view needs its own copy, because the unlockable state reads the flag from there.
    Is3DPreview = CharacterRoot->Is3DPreview = flag;
}

void IGShopPlants::OnCreate() {
    Strip<BoxCollider, RaceAITriger>(Owner());
    PlantRoot = Owner().GetOrAdd<Plant>();
    PlantRoot->ResizeMeshBound();
}

void IGShopPlants::OnLockedState() {
    PlantRoot->SetBlackMesh();
}

void IGShopPlants::OnUnlockableState() {
    PlantRoot->Is3DPreview ? PlantRoot->SetGrayMesh() : PlantRoot->SetOriginMesh();
}

void IGShopPlants::OnLackedResourceState() {
    PlantRoot->SetRedMesh();
}

void IGShopPlants::OnUnlockedState() {
    PlantRoot->SetOriginMesh();
}

void IGShopPlants::Set3DPreview(bool flag) {
    Is3DPreview = PlantRoot->Is3DPreview = flag;
}

void IGShopSkyvine::OnCreate() {
    Strip<IGSkyvine, RaceAITriger>(Owner());
    SkyvineRoot = Owner().GetOrAdd<Skyvine>();
    SkyvineRoot->ChangeSVModel(0);
}
