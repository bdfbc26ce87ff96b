/*
 * Tests the iron hero's combat: a timed missile salvo, a timed laser beam, and skills that do
 * nothing. The fixture builds what the system needs around a test hero: a pool of motionless
 * missiles, a left hand bone, the laser's end points and its line. Key tests tap a GameInput key,
 * step frames and read the state back. The salvo test calls OnIronShoot itself in place of the
 * animation's event, so its timing doesn't depend on a clip.
 */
#include "hero/abilities/vCustomIronCombatSystem.h"

#include <gtest/gtest.h>

#include "engine/fx/LineRenderer.h"
#include "engine/physics/SphereCollider.h"
#include "packages/pool/NamedPool.h"
#include "tests/hero/abilities/CombatTestKit.h"
#include "world/missiles/MissileScript.h"

namespace {

using Key = GameInput::LISTKEY;

class IronCombatTest : public combattest::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Resources::RegisterTemplate("Test/IronMissile", [] {
            GameObject* g = GameObject::Create("IronMissile");
            g->tag("Missile");
            g->AddComponent<SphereCollider>()->radius(0.2f);
            // Zero speed and acceleration keep a missile where it spawned, so its position can be
            // compared with the hand's.
            g->AddComponent<MissileScript>()->startSpeed = 0.0f;
            g->GetComponent<MissileScript>()->accelerationSpeed = 0.0f;
            return g;
        });
        GameObject* poolObject = GameObject::Create("Citizen");
        // Inactive while the name and items are filled in, so the pool is activated with its setup
        // complete.
        poolObject->SetActive(false);
        pool = poolObject->AddComponent<NamedPool>();
        pool->poolName = "Citizen";
        pool->items.push_back({"IronMissile", Resources::LoadTemplate("Test/IronMissile"), 0});
        poolObject->SetActive(true);

        iron = Hero<vCustomIronCombatSystem>();
        GameObject* hand = GameObject::Create("LeftHand");
        // As a child of the hero, the hand turns with him, so the spawn point is right at any
        // heading.
        hand->transform()->SetParent(iron->transform(), false);
        hand->transform()->localPosition({-0.3f, 1.2f, 0.2f});
        cc->animator()->SetBoneTransform(HumanBone::LeftHand, hand->transform());
        leftHand = hand->transform();

        for (const char* name : {"LaserStart", "LaserEnd"}) {
            GameObject* g = GameObject::Create(name);
            g->transform()->SetParent(iron->transform(), false);
            // The end points and the beam start inactive, so finding them active later proves that
            // the system switched them on.
            g->SetActive(false);
            (std::string(name) == "LaserStart" ? iron->laserStart : iron->laserEnd) = g;
        }
        iron->laserStart->transform()->localPosition({0.3f, 1.4f, 0.3f});
        GameObject* beam = GameObject::Create("Laser");
        beam->SetActive(false);
        iron->laser = beam->AddComponent<LineRenderer>();
        iron->laser->positionCount(2);
    }
    int Fired() const { return pool->SpawnedCount("IronMissile"); }

    NamedPool* pool = nullptr;
    vCustomIronCombatSystem* iron = nullptr;
    Transform* leftHand = nullptr;
};

TEST_F(IronCombatTest, ShootPlaysTheShootStateWithAndWithoutATarget) {
    // The order matters: the enemy stays once made, so the pass without a target must come first.
    for (bool withTarget : {false, true}) {
        SCOPED_TRACE(withTarget);
        if (withTarget) Enemy({0, 0, 8});
        // Leaves the shoot state of the previous pass, which would otherwise satisfy the check by
        // itself.
        cc->animator()->Play("Free Movement", 0, 0.0f);
        StepFrames(1);
        Tap(Key::SHOOT);
        StepFrames(1);
        EXPECT_TRUE(InState("iron_shoot"));
        EXPECT_FALSE(GameInput::GetKeyPress(Key::SHOOT));  // taken
        EXPECT_EQ(iron->currentTargetTransform() != nullptr, withTarget);
        EXPECT_EQ(Fired(), 0);  // the missiles wait for the animation's event
    }
}

TEST_F(IronCombatTest, SalvoFiresFiveFromTheLeftHandSpacedAndSalvosOverlap) {
    // A heading other than 0 tells the hero's rotation apart from a missile left at identity.
    iron->transform()->rotation(Quaternion::Euler(0, 30, 0));
    StepFrames(1);
    const float start = Time::time();
    std::vector<float> times;
    iron->OnIronShoot();
    EXPECT_EQ(Fired(), 1);  // the first at once
    Transform* first = nullptr;
    for (const auto& c : Object::FindObjectsOfType<MissileScript>()) first = c->transform();
    ASSERT_NE(first, nullptr);
    EXPECT_LT(Vector3::Distance(first->position(), leftHand->position()), 0.1f);
    EXPECT_LT(Quaternion::Angle(first->rotation(), iron->transform()->rotation()), 0.01f);

    int last = 1;
    // The last shot is due at 0.15 * 4 = 0.6 s, so a full second would also expose a sixth.
    while (Time::time() - start < 1.0f) {
        StepFrames(1);
        if (Fired() != last) {
            times.push_back(Time::time() - start);
            last = Fired();
        }
    }
    EXPECT_EQ(Fired(), 5);
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 0.15f * (i + 1), 0.02f);

    // Two events close together: two salvos.
    iron->OnIronShoot();
    StepFrames(3);
    // The first salvo has fired one missile by now. Overlapping salvos give 5 + 5 + 5 = 15; a
    // restart would give 5 + 1 + 5 = 11, an ignored event 10.
    iron->OnIronShoot();
    StepFrames(60);
    EXPECT_EQ(Fired(), 15);
}

TEST_F(IronCombatTest, LaserEndsAtTheHitOrFullRangeAndBurnsTenSecondsWhateverTheKey) {
    Transform* view = mainCamera->transform();
    view->position({0, 1.5f, -5});
    view->rotation(Quaternion::identity);
    tpctest::MakeBox({0, 1.5f, 25}, {4, 4, 2}, "Wall");  // its face at z 24
    iron->laserMask = ~(1 << tpctest::kCharacterLayer);  // the beam passes the hero
    Tap(Key::LASER);
    StepFrames(1);
    ASSERT_TRUE(iron->laserOn());
    EXPECT_NEAR(iron->laserEnd->transform()->position().z, 24.0f, 0.01f);
    EXPECT_TRUE(iron->laser->gameObject()->activeSelf());
    EXPECT_TRUE(iron->laserStart->activeSelf() && iron->laserEnd->activeSelf());
    EXPECT_EQ(iron->laser->GetPosition(0), iron->laserStart->transform()->position());
    EXPECT_EQ(iron->laser->GetPosition(1), iron->laserEnd->transform()->position());
    // The start point sits off the camera's axis, so it has to turn toward the end rather than
    // copy the view's direction.
    EXPECT_LT(Vector3::Angle(iron->laserStart->transform()->forward(),
                             iron->laserEnd->transform()->position() -
                                 iron->laserStart->transform()->position()),
              0.01f);

    // Nothing under the aim: exactly 100 ahead of the camera.
    view->rotation(Quaternion::Euler(0, 90, 0));
    StepFrames(1);
    // Yaw 90 looks along +x, past the wall, so the end is expected at (100, 1.5, -5).
    Vector3 expected = view->position() + view->forward() * 100.0f;
    EXPECT_LT(Vector3::Distance(iron->laserEnd->transform()->position(), expected), 1e-3f);

    // Presses while it burns change nothing; it goes out after 10 s.
    const float on = Time::time();
    // Five presses, an odd number: if each toggled the beam it would end up off, and if each
    // restarted the timer it would burn well past 10 s. Both miss the time checked below.
    for (int i = 0; i < 5; ++i) {
        StepFrames(60);
        Tap(Key::LASER);
    }
    ASSERT_TRUE(StepUntilTrue([&] { return !iron->laserOn(); }, 700));
    EXPECT_NEAR(Time::time() - on, 10.0f, 0.1f);
    EXPECT_FALSE(iron->laser->gameObject()->activeSelf());
    EXPECT_FALSE(iron->laserEnd->activeSelf());
    EXPECT_EQ(iron->laserTime(), 0.0f);

    // The next press starts a new 10 s.
    Tap(Key::LASER);
    EXPECT_TRUE(iron->laserOn());
    // Nine more seconds would outlast any remainder of the first burn, yet stay within a fresh
    // one.
    StepFrames(9 * 60);
    EXPECT_TRUE(iron->laserOn());
}

TEST_F(IronCombatTest, SkillsDoNothingOnThisHero) {
    // With an enemy ahead, a missing target can't be the reason that the skills do nothing.
    Enemy({0, 0, 5});
    StepFrames(1);
    cc->animator()->Play("Free Movement", 0, 0.0f);
    StepFrames(1);
    iron->TriggerSkill1();
    iron->TriggerSkill2();
    StepFrames(2);
    EXPECT_TRUE(InState("Free Movement"));
    EXPECT_FALSE(cc->rigidBody()->isKinematic());
    EXPECT_EQ(Fired(), 0);
}

}  // namespace
