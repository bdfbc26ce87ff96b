// The crime bus of the "Stop the criminal car!" mission and of the tutorial: a bus that drives
// on its own, in a random walk over a graph of waypoints (ConnectedPoint) from the start
// waypoint nearest the hero (CrimeBusPoint), or along a fixed path in the tutorial. The
// takedown blows its door off (CrashDoor) and stops it (Stop); it is removed 15 s later.
// Depends on the hub, the mission banner, the hook zone and packages/ (camera, sound3d).
#pragma once

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "packages/camera/LockOnTarget.h"
#include "packages/tpc/TpcBehaviour.h"

class Rigidbody;
class TriggerHook;
class LookAtPlayer;

class ConnectedPoint : public ScriptComponent {
public:
    // The neighbours reachable from this waypoint.
    std::vector<Ref<ConnectedPoint>> points;

    // A neighbour chosen uniformly among those other than ignorePoint (all with none). When
    // ignorePoint is the only neighbour it is the answer (the bus turns back); none without
    // neighbours.
    ConnectedPoint* GetRandomPoint(const ConnectedPoint* ignorePoint) const;
};

class CrimeBusPoint : public ScriptComponent {
public:
    // Where a bus may start.
    std::vector<Ref<ConnectedPoint>> listPoint;

    // The start waypoint nearest the hero: the first of equally near ones, listPoint[0] when
    // none is nearer than 1000; none, with an error line, for an empty list.
    ConnectedPoint* GetNearestPoint() const;
};

class CrimeBus : public tpc::TpcBehaviour {
public:
    static void DefineClass(ClassDefinition<CrimeBus>& c);

    static constexpr const char* kMissionText = "Stop the criminal car!";
    static constexpr float kMissionSeconds = 120.0f;
    // A waypoint counts as reached nearer than this.
    static constexpr float kReachDistance = 2.0f;
    // Scaled seconds between Stop and the bus's removal.
    static constexpr float kRemoveDelay = 15.0f;
    static constexpr const char* kExplosionSound = "Explosion";

    Ref<ConnectedPoint> currentPoint;
    Ref<ConnectedPoint> nextPoint;
    float speed = 10.0f;
    float rotateSpeed = 1.0f;
    Ref<GameObject> breakDoor;
    Ref<Transform> webL;
    Ref<Transform> webR;
    Ref<Camera> busCam;
    Ref<TriggerHook> hook;
    Ref<GameObject> trailView;
    Ref<ParticleSystem> smokeView;
    Ref<Transform> driver;
    std::vector<Ref<Transform>> tutPoints;
    Ref<LockOnTarget> targetPoint;
    int index = 0;
    bool isStop = false;
    bool isInit = false;
    bool isTutorial = false;

    // Sets the start; only the first call with a waypoint has an effect.
    void InitPoint(ConnectedPoint* point);
    // The start at that entry of the hub's start list (the nearest entry when out of range).
    void InitPoint(int pointIndex);
    void Stop();
    void CrashDoor();
    // Time-up: the bus goes at once, a riding hero taken off first.
    void EndMission();
    void DestroyCar();
    // The mission call's banner and cameras.
    void OnShowMessage();
    void OnEndMessage();

protected:
    void Start() override;
    void Update() override;

private:
    // Turns towards target and moves on; true when it is then within reach.
    bool DriveTowards(const Vector3& target);
    // Takes a hero riding the bus off (his world pose kept) and ends his takedown.
    void ReleaseRider();
    void Push(Rigidbody* body, const Vector3& doorRight);
};
