// The go-to-a-site quests (fire rescue, police call-out): FireQuest, on the mission's root,
// reveals the candidate site nearest the hero, points the arrow and the lock-on at it and opens
// the banner; MissionDone completes it. FirePoint is a fire site's trigger (the two fires nearest
// the camera burning, the trapped girl facing the hero, the release permission on leaving);
// FireGirl the girl's pick-up trigger; PolicePoint completes its quest once its characters are
// gone or dead. Depends on the hub, the banner, the arrow, the hero root and packages/tpc.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "packages/camera/LockOnTarget.h"
#include "packages/tpc/SimpleMeleeAI.h"

class Collider;

class FireQuest : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<FireQuest>& c);

    static constexpr float kSeconds = 120.0f;

    // The banner text.
    std::string questName;
    // The candidate sites, hidden until chosen.
    std::vector<Ref<GameObject>> firePoints;
    // Optional: moved onto the chosen site and locked on.
    Ref<LockOnTarget> target;

    // The site shown, or none (no candidates).
    GameObject* site() const { return site_.get(); }

    // Completes the quest as a success, once: the lock-on cleared, the banner's success ending,
    // the quest object destroyed, the arrow cleared.
    virtual void MissionDone();
    // The dispatcher's time-up: the carried girl hidden, the quest object destroyed.
    void EndMission();

protected:
    void Start() override;

private:
    Ref<GameObject> site_;
    bool done_ = false;
};

class FirePoint : public ScriptComponent {
public:
    // How many fires burn at once: those nearest the main camera.
    static constexpr int kBurning = 2;

    std::vector<Ref<Transform>> redFires;
    Ref<Transform> girl;
    // Optional marker, hidden once the hero has left the site.
    Ref<GameObject> indicator;
    // The hero has left the site once.
    bool isDone = false;

    void Update() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
};

class FireGirl : public ScriptComponent {
public:
    // The hero takes the girl; the trigger hides itself, so she is taken once.
    void OnTriggerEnter(Collider* other) override;
};

class PolicePoint : public ScriptComponent {
public:
    // Scaled seconds after the start before the check begins.
    static constexpr float kGrace = 1.0f;

    Ref<FireQuest> controller;
    std::vector<Ref<tpc::SimpleMeleeAI>> listEnemies;
    // No check runs while set: during the grace second and after the success.
    bool isDone = false;

    void Update() override;

protected:
    void Start() override;

private:
    Routine Grace();
};
