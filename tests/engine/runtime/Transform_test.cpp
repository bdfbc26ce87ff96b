// Transform: world and local values through a rotated, scaled parent, reparenting with and
// without keeping the world pose, directions, LookAt, Rotate, Translate, finding children.
#include "tests/support/EngineFixture.h"

namespace {
// Compares axis by axis with room for the rounding that rotations leave. EXPECT does not stop the
// test, so one run shows every axis that is off.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The parent is moved, turned and scaled at once, so a conversion that skips or swaps one of these
// steps gives a wrong number. The child starts without a parent, and a test attaches it only where
// it needs to.
class TransformTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = GameObject::Create("parent")->transform();
        parent->position(Vector3(10, 0, 0));
        parent->rotation(Quaternion::Euler(0, 90, 0));  // local forward (z) points to world +x
        parent->localScale(Vector3(2, 2, 2));
        child = GameObject::Create("child")->transform();
    }
    Transform* parent = nullptr;
    Transform* child = nullptr;
};

TEST_F(TransformTest, WorldValuesComposeThroughTheParent) {
    child->SetParent(parent, false);
    child->localPosition(Vector3(0, 0, 1));
    // Scale comes first, then rotation, then position: (0,0,1) doubles to (0,0,2), turns to
    // (2,0,0) and moves to (12,0,0).
    ExpectNear(child->position(), Vector3(12, 0, 0));
    ExpectNear(child->forward(), Vector3(1, 0, 0));
    ExpectNear(child->lossyScale(), Vector3(2, 2, 2));
    ExpectNear(parent->TransformPoint(Vector3(0, 1, 1)), Vector3(12, 2, 0));
    ExpectNear(parent->InverseTransformPoint(Vector3(12, 2, 0)), Vector3(0, 1, 1));
    // A direction is only rotated and keeps its length of 1. TransformVector below also scales,
    // giving 2, and neither adds the parent's position.
    ExpectNear(parent->TransformDirection(Vector3::forward), Vector3(1, 0, 0));
    ExpectNear(parent->InverseTransformDirection(Vector3(1, 0, 0)), Vector3::forward);
    ExpectNear(parent->TransformVector(Vector3(0, 0, 1)), Vector3(2, 0, 0));

    // The parent's local x points to world -z, so the offset (0,0,-4) is 4 along local x, and 2
    // once the scale is divided out.
    child->position(Vector3(10, 0, -4));
    ExpectNear(child->localPosition(), Vector3(2, 0, 0));
    child->rotation(Quaternion::identity);
    // Cancelling the parent's 90 degrees takes a local turn of -90, which is reported as 270.
    EXPECT_NEAR(child->localEulerAngles().y, 270.0f, 1e-3f);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(child->root(), parent);
    EXPECT_TRUE(child->IsChildOf(parent));
    EXPECT_FALSE(parent->IsChildOf(child));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    child->position(Vector3(10, 0, 2));
    child->SetParent(parent);  // keeps the world pose
    ExpectNear(child->position(), Vector3(10, 0, 2));
    // The offset (0,0,2) is -2 along the parent's local x, halved by its scale to -1. The local
    // scale becomes 0.5 for the same reason, so that the world size stays 1.
    ExpectNear(child->localPosition(), Vector3(-1, 0, 0));
    ExpectNear(child->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    ExpectNear(child->forward(), Vector3::forward);

    child->SetParent(nullptr, false);  // keeps the local values
    ExpectNear(child->position(), Vector3(-1, 0, 0));
    EXPECT_EQ(child->parent(), nullptr);

    // A parent inside the object's own subtree is refused.
    child->SetParent(parent);
    // The child already hangs below the parent, so accepting this would close a loop. The call
    // logs an error and the parent stays a root.
    parent->SetParent(child);
    EXPECT_TRUE(LoggedError("inside its own hierarchy"));
    EXPECT_EQ(parent->parent(), nullptr);
}

TEST_F(TransformTest, MovingAndTurning) {
    Transform* t = child;
    t->LookAt(Vector3(0, 0, -5));
    ExpectNear(t->forward(), Vector3(0, 0, -1));
    t->rotation(Quaternion::identity);
    t->Rotate(Vector3(0, 90, 0));
    ExpectNear(t->forward(), Vector3(1, 0, 0));
    t->Translate(Vector3(0, 0, 2));  // along its own forward
    ExpectNear(t->position(), Vector3(2, 0, 0));
    t->Translate(Vector3(0, 0, 2), Space::World);
    ExpectNear(t->position(), Vector3(2, 0, 2));
    // Undoes the 90 degree turn made above, which brings forward back to +z.
    t->Rotate(Vector3::up, -90.0f, Space::World);
    ExpectNear(t->forward(), Vector3::forward);
    t->up(Vector3(1, 0, 0));
    ExpectNear(t->up(), Vector3(1, 0, 0));
    t->forward(Vector3(0, 0, -1));
    ExpectNear(t->forward(), Vector3(0, 0, -1));
    t->RotateAround(Vector3::zero, Vector3::up, 90.0f);
    // A 90 degree turn about y maps (x, z) to (z, -x), so (2,0,2) ends at (2,0,-2).
    ExpectNear(t->position(), Vector3(2, 0, -2));
}

TEST_F(TransformTest, ChildrenInStableOrderAndFindByPath) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    Transform* deep = GameObject::Create("deep")->transform();
    a->SetParent(parent);
    b->SetParent(parent);
    deep->SetParent(b);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(parent->childCount(), 2);
    EXPECT_EQ(parent->GetChild(0), a);
    EXPECT_EQ(parent->GetChild(1), b);
    // An index past the last child gives null, not an error.
    EXPECT_EQ(parent->GetChild(2), nullptr);
    EXPECT_EQ(parent->Find("b/deep"), deep);  // inactive children are found too
    // Each part of the path names a direct child, so a grandchild is not found by its bare name.
    EXPECT_EQ(parent->Find("deep"), nullptr);
    EXPECT_EQ(parent->Find("a/x"), nullptr);
    // Moving b to the front shifts a from index 0 to 1.
    b->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
}
}  // namespace
