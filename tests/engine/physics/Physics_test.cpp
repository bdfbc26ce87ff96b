/*
 * Checks ray, shape-cast and overlap queries against colliders whose surfaces are known, so that
 * distances, normals and points can be worked out by hand. Objects are placed before their
 * collider is added, and queries then see them without a step; only the test about syncing steps a
 * frame. Casts that return lists or fill buffers order their hits by distance, while overlaps come
 * in the order the colliders were enabled. A hit record is overwritten by the next cast, misses
 * included.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <functional>
#include <limits>

#include "tests/engine/physics/PhysicsTestHelpers.h"
#include "tests/support/EngineFixture.h"

namespace {

class PhysicsQueries : public EngineTest {};

// A 2 x 2 x 2 box centred at (0, 0, 10): its near face is at z = 9, its top at y = 1.
BoxCollider* KnownBox() {
    return AddBox(At("box", {0, 0, 10}), {2, 2, 2});
}

struct CastCase {
    const char* name;
    std::function<bool(RaycastHit&)> cast;
    float distance;
    Vector3 normal;
};

TEST_F(PhysicsQueries, EachCastKindMeetsAKnownBoxAtTheExactDistanceAndNormal) {
    BoxCollider* box = KnownBox();
    const Vector3 fwd = Vector3::forward;
    // The distance is how far the shape travels, so its reach along the way comes off the 9 units
    // to the near face: 9 - 0.5 = 8.5 for a sphere of radius 0.5. The capsule lying along z
    // reaches 1 + 0.5 ahead, which gives 7.5.
    const CastCase cases[] = {
        {"ray",
         [&](RaycastHit& h) {
             return Physics::Raycast({0, 0, 0}, fwd, h);
         },
         9, -fwd},
        {"ray down onto the top",
         [&](RaycastHit& h) {
             return Physics::Raycast({0.5f, 5, 10.5f}, Vector3::down, h, 10);
         },
         4, Vector3::up},
        {"ray not normalised",
         [&](RaycastHit& h) {
             // The direction is 7 long, yet distance and limit stay in world units: 9, not 9 / 7,
             // and inside 9.5.
             return Physics::Raycast({0, 0, 0}, fwd * 7.0f, h, 9.5f);
         },
         9, -fwd},
        {"line",
         [&](RaycastHit& h) {
             return Physics::Linecast({0, 0, 0}, {0, 0, 20}, h);
         },
         9, -fwd},
        {"sphere",
         [&](RaycastHit& h) {
             return Physics::SphereCast({0, 0, 0}, 0.5f, fwd, h);
         },
         8.5f, -fwd},
        {"sphere from the side",
         [&](RaycastHit& h) {
             return Physics::SphereCast({-5, 0, 10}, 0.25f, Vector3::right, h);
         },
         3.75f, Vector3::left},
        {"upright capsule",
         [&](RaycastHit& h) {
             return Physics::CapsuleCast({0, -0.5f, 0}, {0, 0.5f, 0}, 0.5f, fwd, h);
         },
         8.5f, -fwd},
        {"capsule lying along the way",
         [&](RaycastHit& h) {
             return Physics::CapsuleCast({0, 0, -1}, {0, 0, 1}, 0.5f, fwd, h);
         },
         7.5f, -fwd},
        {"box",
         [&](RaycastHit& h) {
             return Physics::BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, fwd, h);
         },
         8.5f, -fwd},
        {"flat box (zero extent)",
         [&](RaycastHit& h) {
             return Physics::BoxCast({0, 0, 0}, {1, 0.1f, 0}, fwd, h);
         },
         9, -fwd},
        {"box turned 45 degrees",
         [&](RaycastHit& h) {
             // Turned by 45 degrees the box leads with an edge, half a diagonal ahead: 0.5 x
             // sqrt(2) = 0.7071.
             return Physics::BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, fwd, h,
                                     Quaternion::Euler(0, 45, 0));
         },
         9 - 0.70710678f, -fwd},
    };
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        ASSERT_TRUE(c.cast(hit));
        EXPECT_EQ(hit.collider, box);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectNear(hit.normal, c.normal);
        EXPECT_EQ(hit.transform, box->transform());
        EXPECT_EQ(hit.rigidbody, nullptr);
    }
    // Out of reach: nothing, and the hit record is cleared.
    RaycastHit hit;
    // A leftover value set on purpose: it has to be gone after the miss.
    hit.distance = 42;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 8.99f));
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 8.9f}));
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, Vector3::back, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {nan, 0, 1}));
    EXPECT_FALSE(Physics::SphereCast({nan, 0, 0}, 0.5f, Vector3::forward, hit));
    EXPECT_TRUE(Physics::OverlapSphere({0, nan, 10}, 1).empty());
}

TEST_F(PhysicsQueries, RaysAreExactAtASlantAndAgainstRoundAndTurnedShapes) {
    KnownBox();
    AddSphere(At("ball", {0, 0, 20}), 1.0f);
    auto* capsule = At("pillar", {5, 0, 0})->AddComponent<CapsuleCollider>();
    capsule->radius(0.5f);
    // The height includes both caps, so their centres sit at y = 1 and -1.
    capsule->height(3);
    GameObject* turned = At("turned", {0, 0, -10});
    turned->transform()->rotation(Quaternion::Euler(0, 45, 0));
    AddBox(turned, {2, 2, 2});
    struct Case {
        const char* name;
        Vector3 origin, direction;
        float distance;
        Vector3 normal;
    };
    // Slant: 9 times the direction's length, sqrt(1.0089), is 9.03996. Sphere: 0.6 off the axis
    // leaves a depth of 0.8, so the ray meets it at z = 19.2. Cap: 0.2 above its centre is 0.4 of
    // the radius, and 5 - 0.5 x sqrt(1 - 0.16) = 4.541742. Turned box: an edge points at the
    // origin, 1.414214 from the box's centre, and 0.3 to the side the face lies 0.3 further off:
    // 10 - 1.414214 + 0.3 = 8.885786.
    const Case cases[] = {
        {"slanted onto the box face", {0, 0, 0}, {0.05f, 0.08f, 1}, 9.0399599f, Vector3::back},
        {"off-centre onto the sphere", {0.6f, 0, 15}, Vector3::forward, 4.2f, {0.6f, 0, -0.8f}},
        {"capsule side", {0, 0, 0}, Vector3::right, 4.5f, Vector3::left},
        {"capsule cap", {0, 1.2f, 0}, Vector3::right, 4.541742f, {-0.916515f, 0.4f, 0}},
        {"turned box face", {0.3f, 0, 0}, Vector3::back, 8.885786f, {0.70710678f, 0, 0.70710678f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit, 50));
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectNear(hit.normal, c.normal);
        ExpectNear(hit.point, c.origin + c.direction.normalized() * c.distance);
    }
}

TEST_F(PhysicsQueries, SphereCastsAreExactOnEdgesCornersAndRoundShapes) {
    KnownBox();
    AddSphere(At("ball", {0, 0, 20}), 1.0f);
    auto* capsule = At("pillar", {0, 0, 30})->AddComponent<CapsuleCollider>();
    capsule->radius(0.5f);
    capsule->height(3);
    struct Case {
        const char* name;
        Vector3 origin;
        float distance;
        Vector3 normal, point;
    };
    // The sphere's centre stops 0.5 from the struck surface. Edge: 0.3 aside leaves 0.4 in depth,
    // so 9 - 0.4 = 8.6. Corner: sqrt(0.25 - 0.09 - 0.09) = 0.264575 comes off the 9. Ball: the
    // radii add to 1.5 and 0.9 aside leaves 1.2, so 20 - 1.2 - 15 = 3.8. Cap: its centre is at y =
    // 1, the radii add to 1 and 0.9 aside leaves 0.43589, so 30 - 0.43589 - 25 = 4.56411.
    const Case cases[] = {
        {"box edge", {1.3f, 0, 0}, 8.6f, {0.6f, 0, -0.8f}, {1, 0, 9}},
        {"box corner", {1.3f, 1.3f, 0}, 8.735425f, {0.6f, 0.6f, -0.52915f}, {1, 1, 9}},
        {"sphere", {0.9f, 0, 15}, 3.8f, {0.6f, 0, -0.8f}, {0.6f, 0, 19.2f}},
        {"capsule cap", {0, 1.9f, 25}, 4.564109f, {0, 0.9f, -0.43589f}, {0, 1.45f, 29.782054f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        ASSERT_TRUE(Physics::SphereCast(c.origin, 0.5f, Vector3::forward, hit, 50));
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectNear(hit.normal, c.normal);
        ExpectNear(hit.point, c.point);
    }
}

TEST_F(PhysicsQueries, MasksAndTriggerModesChooseWhatIsHit) {
    BoxCollider* solid = AddBox(At("solid", {0, 0, 10}, 8), {2, 2, 2});
    // Nearer than the solid box, so a cast meets it first whenever mask and mode let it through.
    BoxCollider* trigger = AddBox(At("trigger", {0, 0, 5}, 9), {2, 2, 2}, true);
    using Q = TriggerHits;
    struct Case {
        int mask;
        Q mode;
        bool globalHitsTriggers;
        Collider* expected;
    };
    // UseGlobal follows the global flag; Ignore and Collide override it. The mask applies on top:
    // a trigger that Collide accepts is still passed over when the bit of its layer is missing.
    const Case cases[] = {
        {Physics::AllLayers, Q::UseGlobal, true, trigger},
        {Physics::AllLayers, Q::UseGlobal, false, solid},
        {Physics::AllLayers, Q::Ignore, true, solid},
        {Physics::AllLayers, Q::Collide, false, trigger},
        {1 << 8, Q::Collide, true, solid},
        {1 << 9, Q::Ignore, true, nullptr},
        {1 << 9, Q::UseGlobal, true, trigger},
        {LayerMask::GetMask("Default"), Q::Collide, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " mode " << int(c.mode)
                                        << " global " << c.globalHitsTriggers);
        Physics::queriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        // The return value is not needed: a miss clears the collider, which also keeps one cast
        // from lending its hit to the next.
        Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100, c.mask, c.mode);
        EXPECT_EQ(hit.collider, c.expected) << "ray";
        Physics::SphereCast({0, 0, 0}, 0.3f, Vector3::forward, hit, 100, c.mask, c.mode);
        EXPECT_EQ(hit.collider, c.expected) << "sphere";
        Physics::BoxCast({0, 0, 0}, {0.3f, 0.3f, 0.3f}, Vector3::forward, hit, Quaternion::identity,
                         100, c.mask, c.mode);
        EXPECT_EQ(hit.collider, c.expected) << "box";
        // A sphere around both: it holds the expected one, and the solid one when allowed.
        std::vector<Collider*> around = Physics::OverlapSphere({0, 0, 7.5f}, 4, c.mask, c.mode);
        // An overlap hides nothing behind a nearer collider, so the solid box depends on its layer
        // bit alone, while the trigger is expected exactly when the casts met it.
        bool expectTrigger = c.expected == trigger;
        bool expectSolid = LayerMask::Contains(c.mask, 8);
        EXPECT_EQ(std::count(around.begin(), around.end(), trigger), expectTrigger ? 1 : 0);
        EXPECT_EQ(std::count(around.begin(), around.end(), solid), expectSolid ? 1 : 0);
        EXPECT_EQ(Physics::CheckSphere({0, 0, 5}, 0.5f, c.mask, c.mode), expectTrigger);
    }
}

TEST_F(PhysicsQueries, AShapeStartingInsideReportsDistanceZeroOnlyInTheAllForms) {
    BoxCollider* near = KnownBox();
    BoxCollider* far = AddBox(At("far", {0, 0, 20}), {2, 2, 2});
    const Vector3 inside{0, 0, 9.5f};

    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(inside, 0.5f, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, far);
    // The box around the start is passed over. The far face is at 19, so 19 - 0.5 - 9.5 = 9.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);

    std::vector<RaycastHit> all = Physics::SphereCastAll(inside, 0.5f, Vector3::forward);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, near);
    EXPECT_EQ(all[0].distance, 0.0f);
    // An overlap at the start has no travelled path to a surface, so the record carries fixed
    // values: distance 0, point zero and a normal against the cast.
    EXPECT_EQ(all[0].point, Vector3::zero);
    ExpectNear(all[0].normal, Vector3::back);
    EXPECT_EQ(all[1].collider, far);

    // Touching at the start counts as inside; the capsule and box forms behave alike.
    std::array<RaycastHit, 4> buffer{};
    ASSERT_EQ(Physics::CapsuleCastNonAlloc({0, 0, 8.5f}, {0, 0, 8}, 0.5f, Vector3::forward, buffer),
              2);
    EXPECT_EQ(buffer[0].collider, near);
    EXPECT_EQ(buffer[0].distance, 0.0f);
    ASSERT_EQ(Physics::BoxCastNonAlloc(inside, {0.1f, 0.1f, 0.1f}, Vector3::forward, buffer), 2);
    EXPECT_EQ(buffer[0].distance, 0.0f);
    EXPECT_FALSE(Physics::BoxCast(inside, {0.1f, 0.1f, 0.1f}, Vector3::forward, hit,
                                  Quaternion::identity, 5));

    // A ray never hits the collider it starts inside.
    ASSERT_TRUE(Physics::Raycast(inside, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, far);
    EXPECT_EQ(Physics::RaycastAll(inside, Vector3::forward).size(), 1u);
}

TEST_F(PhysicsQueries, NonAllocBuffersKeepTheNearestAndNeverOverflow) {
    // Six boxes along +z, enabled out of order.
    const float zs[] = {30, 10, 50, 20, 60, 40};
    for (float z : zs) AddBox(At("box", {0, 0, z}), {2, 2, 2});

    std::array<RaycastHit, 5> buffer{};
    // An address that belongs to no collider; it is compared, never dereferenced.
    Collider* sentinel = reinterpret_cast<Collider*>(&buffer);
    for (auto& h : buffer) h.collider = sentinel;
    // Six boxes compete for three slots, and the nearest have to win: faces at 9, 19 and 29. The
    // fourth slot lies past the span and must keep its marker.
    ASSERT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, Vector3::forward,
                                       std::span<RaycastHit>(buffer).first(3)),
              3);
    EXPECT_NEAR(buffer[0].distance, 9, 1e-4f);
    EXPECT_NEAR(buffer[1].distance, 19, 1e-4f);
    EXPECT_NEAR(buffer[2].distance, 29, 1e-4f);
    EXPECT_EQ(buffer[3].collider, sentinel);
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.5f, Vector3::forward,
                                          std::span<RaycastHit>(buffer).first(0)),
              0);
    // The sphere's distances are 8.5, 18.5, 28.5 and 38.5; the next, 48.5, is past 45. The count
    // is of hits, not of slots.
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.5f, Vector3::forward, buffer, 45), 4);

    std::array<Collider*, 2> found{};
    // The sphere spans z 5 to 65 and holds the six boxes. The first two enabled fill the buffer,
    // not the two nearest its centre.
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 35}, 30, found), 2);
    std::vector<Collider*> all = Physics::OverlapSphere({0, 0, 35}, 30);
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(found[0], all[0]);
    EXPECT_EQ(found[1], all[1]);
    EXPECT_EQ(all[0]->transform()->position().z, 30);  // the first one enabled
}

TEST_F(PhysicsQueries, OverlapsCountTouchingButNotNearby) {
    BoxCollider* box = KnownBox();  // faces at x = +-1, y = +-1, z = 9 and 11
    struct Case {
        const char* name;
        std::function<bool()> overlaps;
        bool expected;
    };
    auto sphere = [](Vector3 p, float r) {
        return [=] { return !Physics::OverlapSphere(p, r).empty(); };
    };
    // Touching counts: 1.5 - 0.5 = 1. Off the corner, 0.3 on each axis is sqrt(0.27) = 0.52 away,
    // past the radius of 0.5; with 0.25 it is 0.433 and overlaps.
    const Case cases[] = {
        {"touching a face", sphere({1.5f, 0, 10}, 0.5f), true},
        {"just off a face", sphere({1.51f, 0, 10}, 0.5f), false},
        {"inside", sphere({0, 0, 10}, 0.1f), true},
        {"around it", sphere({0, 0, 10}, 50), true},
        {"off the corner", sphere({1.3f, 1.3f, 11.3f}, 0.5f), false},
        {"over the corner", sphere({1.25f, 1.25f, 11.25f}, 0.5f), true},
        {"check sphere",
         [] {
             return Physics::CheckSphere({0, 1.4f, 10}, 0.45f);
         },
         true},
        {"turned box reaching in",
         [] {
             // Half a diagonal, 1.414, reaches x = 0.886, past the face at 1; the same box
             // unturned stops at 1.3.
             return !Physics::OverlapBox({2.3f, 0, 10}, {1, 1, 1}, Quaternion::Euler(0, 45, 0))
                         .empty();
         },
         true},
        {"box beside it",
         [] {
             return !Physics::OverlapBox({2.3f, 0, 10}, {1, 1, 1}).empty();
         },
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.overlaps(), c.expected) << c.name;
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, 1).front(), box);
}

TEST_F(PhysicsQueries, QueriesSeeTransformsAsOfTheLastSync) {
    BoxCollider* box = KnownBox();
    box->transform()->position({0, 0, 20});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    EXPECT_NEAR(hit.distance, 9, 1e-4f);
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    EXPECT_NEAR(hit.distance, 19, 1e-4f);
    box->transform()->position({0, 0, 30});
    // A stepped frame syncs as well, with no explicit call.
    StepFrames(1, 0.02f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    EXPECT_NEAR(hit.distance, 29, 1e-4f);
}

TEST_F(PhysicsQueries, AHitOnABodysChildNamesTheChildColliderAndTheBody) {
    GameObject* root = At("car", {0, 0, 10});
    Rigidbody* rb = AddBody(root, true);
    GameObject* door = GameObject::Create("door");
    door->transform()->SetParent(root->transform(), false);
    // Puts the door at z = 8, so its near face is at 7.5. Parent and offset are set before the
    // collider is added, so the query needs no sync.
    door->transform()->localPosition({0, 0, -2});
    BoxCollider* collider = AddBox(door, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, collider);
    EXPECT_EQ(hit.rigidbody, rb);
    // With a body the hit names the body's transform, here the car's; without one it is the
    // collider's own.
    EXPECT_EQ(hit.transform, root->transform());
    EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);
    EXPECT_EQ(collider->attachedRigidbody(), rb);
}

}  // namespace
