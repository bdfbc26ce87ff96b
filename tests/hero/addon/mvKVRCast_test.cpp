// The add-on's physics queries against small scenes of boxes: reported distances, the drops
// (tag, start inside, filter), the 8-entry buffer, useCast off, the single casts and the
// overlap's list.
#include "hero/addon/mvKVRCast.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "tests/engine/physics/PhysicsTestHelpers.h"
#include "tests/support/EngineFixture.h"

using namespace com::torvane::games;

namespace {

class KVRCastTest : public EngineTest {
protected:
    // Destroys the object and runs the frame that removes it.
    void Remove(GameObject* g) {
        Object::Destroy(g);
        StepFrames(1);
    }
};

// A wall across the +z direction whose near face is at z = `face` (1 thick, 4 x 4 wide).
BoxCollider* Wall(float face, const std::string& name = "wall", int layer = 0) {
    return AddBox(At(name, {0, 1, face + 0.5f}, layer), {4, 4, 1});
}

// Records which colliders it was asked about; rejects those named in `reject`.
class RecordingFilter : public IKVRColliderFilter {
public:
    std::vector<std::string> reject;
    std::vector<std::string> asked;
    bool FilterCollider(Collider* c) override {
        asked.push_back(c->gameObject()->name());
        return std::find(reject.begin(), reject.end(), c->gameObject()->name()) != reject.end();
    }
};

std::string NameOf(const RaycastHit& h) {
    return h.collider ? h.collider->gameObject()->name() : "";
}

struct DistanceCase {
    const char* name;
    float face;  // the wall's near face, along +z from the origin's z of 0
    std::function<mvKVRCast*(const Transform*)> cast;
    float expected;
};

TEST_F(KVRCastTest, EachShapeReportsTheDistanceFromItsOriginCorrectedAndRounded) {
    mvKVRRayCast ray({0, 1, 0}, 5, 0.5f);
    mvKVRSphereCast sphere({0, 1, 0}, 0.25f);
    mvKVRSphereCast sphereBack({0, 1, 0}, 0.25f, 0.5f);
    mvKVRBoxCast box({0, 1, 0}, {0.5f, 0.1f, 0}, 0.25f);
    mvKVRCapsuleCast capsule({0, 0.5f, 0}, {0, 1.5f, 0}, 0.2f, 0.3f);
    // The origin (0, 0, 1) of a transform at (0, 1, -1) turned half round is (0, 1, -2).
    mvKVRSphereCast local({0, 0, 1}, 0.25f);
    sphere.maxDistance = sphereBack.maxDistance = local.maxDistance = 5;
    box.maxDistance = capsule.maxDistance = 5;
    const Vector3 fwd = Vector3::forward;
    const DistanceCase cases[] = {
        // The ray starts 0.5 behind the origin, meets the wall 3.0 from there, reports 2.5.
        {"ray with back-off", 2.5f,
         [&](const Transform*) {
             ray.Cast(fwd, 1);
             return &ray;
         },
         2.5f},
        // The sphere travels face - radius; the report adds the radius back.
        {"sphere", 2.0f,
         [&](const Transform*) {
             sphere.Cast(fwd, 1);
             return &sphere;
         },
         2.0f},
        {"sphere with back-off", 2.0f,
         [&](const Transform*) {
             sphereBack.Cast(fwd, 1);
             return &sphereBack;
         },
         2.0f},
        {"box with back-off", 1.5f,
         [&](const Transform*) {
             box.Cast(fwd, Quaternion::identity, 1);
             return &box;
         },
         1.5f},
        {"capsule with back-off", 3.0f,
         [&](const Transform*) {
             capsule.Cast(fwd, 1);
             return &capsule;
         },
         3.0f},
        {"rounded down to 2 decimals", 2.004f,
         [&](const Transform*) {
             sphere.Cast(fwd, 1);
             return &sphere;
         },
         2.0f},
        {"rounded up to 2 decimals", 2.346f,
         [&](const Transform*) {
             ray.Cast(fwd, 1);
             return &ray;
         },
         2.35f},
        {"origin in a transform's space", 2.0f,
         [&](const Transform* t) {
             local.Cast(t, fwd, 1);
             return &local;
         },
         4.0f},
    };
    GameObject* pivot = At("pivot", {0, 1, -1});
    pivot->transform()->rotation(Quaternion::Euler(0, 180, 0));
    for (const DistanceCase& c : cases) {
        BoxCollider* wall = Wall(c.face);
        mvKVRCast* cast = c.cast(pivot->transform());
        EXPECT_TRUE(cast->isDetected) << c.name;
        EXPECT_FLOAT_EQ(cast->distance, c.expected) << c.name;
        EXPECT_EQ(cast->hit.collider, wall) << c.name;
        Remove(wall->gameObject());
    }
}

TEST_F(KVRCastTest, HitsOfShapesStartingInsideAColliderAreDropped) {
    AddBox(At("around", {0, 1, 0}, 0), {2, 2, 2});
    Wall(3.0f, "ahead");
    mvKVRSphereCast sphere({0, 1, 0}, 0.25f);
    mvKVRBoxCast box({0, 1, 0}, {0.2f, 0.2f, 0});
    mvKVRCapsuleCast capsule({0, 0.8f, 0}, {0, 1.2f, 0}, 0.2f);
    sphere.maxDistance = box.maxDistance = capsule.maxDistance = 5;
    const Vector3 fwd = Vector3::forward;
    sphere.Cast(fwd, 1);
    box.Cast(fwd, Quaternion::identity, 1);
    capsule.Cast(fwd, 1);
    for (mvKVRCast* c : std::initializer_list<mvKVRCast*>{&sphere, &box, &capsule}) {
        EXPECT_TRUE(c->isDetected);
        EXPECT_EQ(NameOf(c->hit), "ahead");
        EXPECT_FLOAT_EQ(c->distance, 3.0f);
    }
    // With nothing beyond, the start-inside hit alone is no detection.
    Remove(GameObject::Find("ahead"));
    EXPECT_FALSE(sphere.Cast(fwd, 1));
    EXPECT_FLOAT_EQ(sphere.distance, 0.0f);
    EXPECT_EQ(sphere.hit.collider, nullptr);
}

TEST_F(KVRCastTest, ClosestHitDropsByTagThenDistanceThenFilterAndKeepsTheEarliestOfEquals) {
    auto collider = [](const char* name, const char* tag) {
        GameObject* g = At(name, {0, 0, 0});
        g->tag(tag);
        return static_cast<Collider*>(AddBox(g, Vector3::one));
    };
    std::array<RaycastHit, 8> buffer{};
    const struct {
        const char* name;
        const char* tag;
        float distance;
    } entries[] = {
        {"far", "Untagged", 2.0f},      {"tagged", "Player", 1.0f},  {"inside", "Untagged", 0.0f},
        {"filtered", "Untagged", 1.5f}, {"first", "Untagged", 1.7f}, {"second", "Untagged", 1.7f},
        {"unread", "Untagged", 0.5f},  // beyond hitCount
    };
    int n = 0;
    for (const auto& e : entries) {
        buffer[n].collider = collider(e.name, e.tag);
        buffer[n++].distance = e.distance;
    }
    mvKVRCast cast;
    RecordingFilter filter;
    filter.reject = {"filtered"};
    RaycastHit hit;
    hit.distance = 99;
    EXPECT_EQ(cast.GetClosestHit(6, TagList{"Player"}, &filter, buffer, hit), 3);
    EXPECT_EQ(NameOf(hit), "first");
    EXPECT_EQ(filter.asked, (std::vector<std::string>{"far", "filtered", "first", "second"}));
    // Without the tag list the tagged entry is the nearest kept.
    EXPECT_EQ(cast.GetClosestHit(6, &filter, buffer, hit), 4);
    EXPECT_EQ(NameOf(hit), "tagged");
    // Nothing kept: the out hit is cleared.
    EXPECT_EQ(cast.GetClosestHit(3, TagList{"Player", "Untagged"}, nullptr, buffer, hit), 0);
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
}

TEST_F(KVRCastTest, OnlyTheEightNearestHitsAreConsidered) {
    // Ten thin plates along the ray; the eight nearest carry an ignored tag.
    for (int i = 0; i < 10; ++i) {
        GameObject* plate = At("plate" + std::to_string(i), {0, 1, 1.0f + i});
        if (i < 8) plate->tag("Ignored");
        AddBox(plate, {4, 4, 0.1f});
    }
    mvKVRRayCast ray({0, 1, 0}, 20);
    EXPECT_FALSE(ray.Cast(Vector3::forward, TagList{"Ignored"}, 1));
    EXPECT_EQ(ray.hit.collider, nullptr);
    // Once one of the eight goes, the ninth plate enters the buffer and is taken.
    Remove(GameObject::Find("plate3"));
    EXPECT_TRUE(ray.Cast(Vector3::forward, TagList{"Ignored"}, 1));
    EXPECT_EQ(NameOf(ray.hit), "plate8");
}

TEST_F(KVRCastTest, UseCastOffReportsNothingAndLeavesTheHit) {
    BoxCollider* wall = Wall(2.0f);
    mvKVRSphereCast sphere({0, 1, 0}, 0.25f);
    sphere.maxDistance = 5;
    ASSERT_TRUE(sphere.Cast(Vector3::forward, 1));
    sphere.useCast = false;
    EXPECT_FALSE(sphere.Cast(Vector3::forward, 1));
    EXPECT_FALSE(sphere.CastOnly(nullptr, Vector3::forward, 1));
    EXPECT_FALSE(sphere.isDetected);
    EXPECT_FLOAT_EQ(sphere.distance, 0.0f);
    EXPECT_EQ(sphere.hit.collider, wall);
    // A cast that runs and finds nothing clears it.
    sphere.useCast = true;
    EXPECT_FALSE(sphere.Cast(Vector3::back, 1));
    EXPECT_EQ(sphere.hit.collider, nullptr);
}

TEST_F(KVRCastTest, AnUnlimitedReachStillFindsAFarWall) {
    Wall(500.0f);
    mvKVRRayCast ray({0, 1, 0}, MathUtil::Infinity);
    EXPECT_TRUE(ray.Cast(Vector3::forward, 1));
    EXPECT_FLOAT_EQ(ray.distance, 500.0f);
}

TEST_F(KVRCastTest, SingleCastsTestTheNearestHitOnlyAgainstTagAndTargetLayers) {
    constexpr int kNear = 9, kFar = 10;
    Physics::queriesHitTriggers(true);
    GameObject* trigger = At("trigger", {0, 1, 1.1f}, kFar);
    AddBox(trigger, {4, 4, 0.2f}, true);
    Wall(2.0f, "near", kNear)->gameObject()->tag("Enemy");
    Wall(4.0f, "far", kFar);
    mvKVRSphereCast sphere({0, 1, 0}, 0.25f);
    sphere.maxDistance = 10;
    const Vector3 fwd = Vector3::forward;
    struct Case {
        const char* name;
        std::function<bool()> cast;
        const char* hit;  // "" when nothing is detected
        float distance;
    };
    const Case cases[] = {
        // All layers and the global trigger setting: the trigger is met first; it is on the
        // target layer.
        {"only, trigger met first", [&] { return sphere.CastOnly(nullptr, fwd, 1 << kFar); },
         "trigger", 1.0f},
        {"only, nearest not on a target layer",
         [&] { return sphere.CastOnly(nullptr, fwd, 1 << kNear); }, "", 0},
        {"except, triggers ignored, nearest tagged",
         [&] { return sphere.CastOnlyExcept(nullptr, fwd, TagList{"Enemy"}, ~0, 0); }, "", 0},
        {"except, triggers ignored", [&] { return sphere.CastOnlyExcept(nullptr, fwd, ~0, 0); },
         "near", 2.0f},
        {"except the near layer",
         [&] { return sphere.CastOnlyExcept(nullptr, fwd, 1 << kFar, 1 << kNear); }, "far", 4.0f},
        // The full cast filters by layer in the physics query, so it reaches past the others.
        {"cast, far layer", [&] { return sphere.Cast(fwd, 1 << kFar, TriggerHits::Ignore); }, "far",
         4.0f},
    };
    for (const Case& c : cases) {
        const bool detected = c.cast();
        EXPECT_EQ(detected, *c.hit != '\0') << c.name;
        EXPECT_EQ(sphere.isDetected, detected) << c.name;
        EXPECT_EQ(NameOf(sphere.hit), c.hit) << c.name;
        EXPECT_FLOAT_EQ(sphere.distance, c.distance) << c.name;
    }
}

TEST_F(KVRCastTest, OverlapListsTheKeptCollidersInTheOrderFound) {
    for (const char* name : {"a", "tagged", "filtered", "b", "c"}) {
        GameObject* g = At(name, {0, 0, 0});
        if (std::string(name) == "tagged") g->tag("Player");
        AddSphere(g, 0.5f);
    }
    AddSphere(At("away", {5, 0, 0}), 0.5f);
    RecordingFilter filter;
    filter.reject = {"filtered"};
    mvKVROverlapSphere overlap({0, 0, 0}, 1.0f);
    overlap.distance = 7;
    EXPECT_TRUE(overlap.Overlap(TagList{"Player"}, ~0, TriggerHits::UseGlobal, &filter));
    std::vector<std::string> names;
    for (const Ref<Collider>& c : overlap.resultList) names.push_back(c->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FLOAT_EQ(overlap.distance, 0.0f);
    EXPECT_EQ(filter.asked, (std::vector<std::string>{"a", "filtered", "b", "c"}));

    // A result buffer of 2 considers the first two found only; the list is made anew.
    mvKVROverlapSphere small({0, 0, 0}, 1.0f, 2);
    EXPECT_TRUE(small.Overlap(TagList{"Player"}, ~0));
    ASSERT_EQ(small.resultList.size(), 1u);
    EXPECT_EQ(small.resultList[0]->gameObject()->name(), "a");
    // The transform form places the origin in the transform's space; nothing there.
    GameObject* pivot = At("pivot", {20, 0, 0});
    EXPECT_FALSE(small.Overlap(pivot->transform(), ~0));
    EXPECT_TRUE(small.resultList.empty());

    // The list's references read as none once a collider is gone; ClearResult empties it.
    Remove(GameObject::Find("a"));
    EXPECT_FALSE(overlap.resultList[0].alive());
    overlap.ClearResult();
    EXPECT_TRUE(overlap.resultList.empty());
    EXPECT_FALSE(overlap.isDetected);
}

}  // namespace
