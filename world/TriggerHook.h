// TriggerHook: the zone around a hook point, or around the crime bus's hook. While the hero is
// inside, the HOOK key becomes a hook action; near the bus (an active bus zone, the hero free)
// time slows to 0.1 and the hook-the-bus button shows, until the hero is more than 18 away,
// leaves, hooks the bus or the zone goes. Its stay event carries every staying object; the
// content binds it to OnStayPlayerTrigger. Depends on the hub, the key table and packages/.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "packages/tpc/TpcBehaviour.h"

class Collider;

class TriggerHook : public tpc::TpcBehaviour {
public:
    static void DefineClass(ClassDefinition<TriggerHook>& c);

    // The slow-motion band of a bus zone: slowed nearer than kSlowDistance, freed beyond
    // kFreeDistance, unchanged between.
    static constexpr float kSlowDistance = 15.0f;
    static constexpr float kFreeDistance = 18.0f;
    static constexpr float kSlowScale = 0.1f;

    bool isCar = false;
    bool isActive = false;
    Ref<GameObject> player;
    // Raised on each physics step with the object staying inside.
    tpc::TpcObjectEvent onStay;

    virtual void OnHookClick();
    virtual void OnHookClickCar();
    // Shows or hides the hook button for the hero staying in a hook point's zone.
    void OnStayPlayerTrigger(GameObject* hero);

    // True while this zone holds the game slowed.
    bool isSlowing() const { return slowing_; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

private:
    static bool IsHero(const GameObject* object);
    void Slow();
    // Time back to 1, the HUD and stick shown, the hook-the-bus button hidden.
    void Free();

    bool slowing_ = false;
};
