// The pizza delivery: PizzaQuest, on the mission's root, places the pickup at the location
// nearest the hero and opens the pickup stage; PizzaPoint is the pickup trigger; after a pause
// the customers (CitizenPizza) appear one at a time, each at the free spot nearest the hero when
// the previous one is served, and touching the last one is the success. Depends on the hub, the
// banner, the arrow, the lock-on and the object pool.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "packages/camera/LockOnTarget.h"

class Collider;
class CitizenPizza;

class PizzaQuest : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<PizzaQuest>& c);

    static constexpr const char* kPickupText = "Pick up pizza bag";
    static constexpr float kPickupSeconds = 90.0f;
    static constexpr const char* kDeliveryText = "Deliver pizza to customers";
    static constexpr float kDeliverySeconds = 180.0f;
    // Scaled seconds from the pickup to the first customer.
    static constexpr float kCustomerPause = 1.0f;
    // Scaled seconds from the success to the quest object's end.
    static constexpr float kDestroyDelay = 10.0f;

    // Free customer spots; each is removed when taken.
    std::vector<Ref<Transform>> listCustomerPoints;
    // The customers in serving order, each with a CitizenPizza; hidden at start.
    std::vector<Ref<Transform>> listCustomer;
    std::vector<Ref<Transform>> pizzaPointLocations;
    // Built at start from listCustomer (none for a customer without a CitizenPizza).
    std::vector<Ref<CitizenPizza>> listCitizen;
    bool isDone = false;
    Ref<GameObject> pizzaPoint;
    Ref<GameObject> pizzaCamera;
    Ref<LockOnTarget> targetable;
    bool isCustomerShow = false;
    // The customer being served.
    int count = 0;

    // The pickup (from PizzaPoint): the bag on the hero, the stage's done animation, the arrow
    // and lock-on cleared, the first customer after the pause.
    void OnGetPizza();
    // Shows customer `count` at the free spot nearest the hero (where the template placed it
    // without a free spot within reach); the first opens the delivery stage.
    void ActiveCustomer();
    // Time-up: the bag hidden, the quest object (with its pending calls) destroyed.
    void EndMission();
    void SelfDestroy();
    // Phone-call hooks: the pickup stage's banner again with the hub's mission camera and the
    // pickup camera shown; then both hidden.
    void OnShowMission();
    void OnEndShowMission();

    void Update() override;

protected:
    void Start() override;
};

// The pickup trigger: the hero's touch hides it and hands the bag over.
class PizzaPoint : public ScriptComponent {
public:
    Ref<PizzaQuest> controller;

    void OnTriggerEnter(Collider* other) override;
};

// A customer: served by the hero's first touch.
class CitizenPizza : public ScriptComponent {
public:
    static constexpr const char* kServedState = "carry";

    Ref<Animator> _animator;
    bool isDone = false;
    Ref<GameObject> indicator;

    void OnTriggerEnter(Collider* other) override;

protected:
    void Start() override;
};
