// MissileSpawner: fires `number` copies of a missile template, one at once and then one every
// spawnTicTime seconds, turning 10 degrees about one of its own axes before each, and destroys
// itself at the first tick with none left. Ricochet missiles it fires carry its ricochetNumber.
// Depends on the engine's named calls and MissileVariants.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/ScriptComponent.h"

enum class AxisToRotate { AroundX = 0, AroundY = 1, AroundZ = 2, noRotate = 3 };

class MissileSpawner : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<MissileSpawner>& c);

    static constexpr float kTurnStep = 10.0f;  // degrees per tick

    Ref<ObjectTemplate> missile;
    int number = 0;  // missiles left
    float spawnTicTime = 0.1f;
    float rotationSpeed = 10.0f;
    AxisToRotate way = AxisToRotate::noRotate;
    Ref<ObjectTemplate> launchExplotion;
    int ricochetNumber = 0;
    Ref<GameObject> lastMissile;

    // One tick: the turn, then a missile, or the spawner's end when none is left.
    void SpawnMisile();

protected:
    void Start() override;
};
