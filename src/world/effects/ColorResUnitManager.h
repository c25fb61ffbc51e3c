#pragma once

#include <string>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/scene/Node.h"

class RigidBody;

/// A fruit or star that falls for a moment and vanishes in a burst. It is only for show: its amount is already paid.
class ColorRes3D : public Component {
public:
    /// Makes it idle and hides it.
    void Initialize();
    /// Drops it from rest.
    void Reset(float lifeTime, Vec3 position);

    float LifeTime = 1;
    /// Seconds left; 0 while idle.
    float LifeTimeNow = 0;
    Enum_ResourceType ResType = Enum_ResourceType::Red;

protected:
    void OnAwake() override;
    void OnFixedStep() override;

private:
    Handle<RigidBody> rigidBody;
};

/// The fixed pool of drops: fruit by day and stars by night, scaled with the tree.
class ColorResUnitManager : public Component {
public:
    NAMED_MEMBER_ENUM(eFruitResNormal, Blueberry01, Blueberry02, Blueberry03, Cherry01, Cherry02, Cherry03,
                      CherryTomato01, CherryTomato02, CherryTomato03, CherryTomato04, DaejeoTomato01, DaejeoTomato02,
                      DaejeoTomato03, GoldApple01, GoldApple02, GoldApple03, GoldenBerry01, Grape01, GreenApple01,
                      GreenApple02, GreenApple03, GreenGrape01, Mandarin01, Mandarin02, Orange01, Orange02, Orange03,
                      RedApple01, RedApple02, RedApple03, Strawberry01, Strawberry02, Tomato01, Tomato02, Tomato03,
                      UnripeApple01, UnripeApple02, UnripeApple03, Watermelon01, Watermelon02, Watermelon03,
                      Watermelon04, Watermelon05, Watermelon06, YellowApple01, YellowApple02, YellowApple03, Max);
    NAMED_MEMBER_ENUM(eStartLight, Food_Star01_01, Food_Star01_02, Food_Star01_03, Food_Star02_01, Food_Star02_02,
                      Food_Star02_03, Food_Star03_01, Food_Star03_02, Food_Star03_03, Max);

    static inline Handle<ColorResUnitManager> Instance;

    static std::string TemplateKey(eFruitResNormal kind);
    static std::string TemplateKey(eStartLight kind);

    /// Launches the first idle drop; with none, nothing falls.
    void Generate(Vec3 position);
    /// Refills the pool, five drops a second. Unless forced, it yields to a refill that is still running.
    void ReCreatePool(int grade, float scale, bool isDayTime, bool isForce);
    void RemoveAllResPool();

    std::vector<Handle<ColorRes3D>> ResPool;
    int PoolSize = 0;
    float LifeTime = 1.5f;

protected:
    void OnAwake() override;

private:
    Routine CreateResourcePool(float scale, bool isDayTime);

    RoutineHandle PrevCreatingResCoroutine;
};
