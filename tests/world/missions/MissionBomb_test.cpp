/*
 * Runs the bomb mission from the choice of a site to the result panel, and also tries the two
 * small trigger markers on their own. The builders wire the bombs' damage and death events to
 * their controllers, hide everything under one root and show it when the lists are complete.
 * Damage dealt by a test then travels through the health component's events to the bomb's
 * controller and on to the mission, the hub's enemy list and the banner. The site and the arrow
 * are expected at once, the lock-on and the banner about a second later, so tests that need the
 * banner run past that wait first.
 */
#include "world/missions/MissionBomb.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "packages/sound3d/SoundManager3D.h"
#include "tests/world/missions/MissionTestKit.h"

namespace {

using missiontest::StartProbe;

// Pointers into one bomb site under the mission's root; they are good only while the mission
// stands.
struct Bomb {
    GameObject* site = nullptr;
    tpc::HealthController* health = nullptr;
    vBoomController* boom = nullptr;
    StartProbe* guardProbe = nullptr;
};

class MissionBombTest : public missiontest::MissionTest {
protected:
    void TearDown() override {
        // Sounds are registered through static calls and not through the scene, so a clip
        // registered by one test would still be there for the next.
        SoundManager3D::Clear();
        MissionTest::TearDown();
    }
    // A hidden site at `at` holding a bomb (its events bound as the template binds them) with
    // smoke, body, indicator and two guards.
    Bomb MakeBomb(Transform* parent, const Vector3& at) {
        Bomb b;
        b.site = Put("Site", at, parent, false);
        GameObject* bomb = Put("Bomb", at, b.site->transform());
        b.health = bomb->AddComponent<tpc::HealthController>();
        b.boom = bomb->AddComponent<vBoomController>();
        b.boom->healthController = b.health;
        // The listeners are bound by method name, so the compiler does not notice when
        // OnTakeDamage or OnDead is renamed; the tests on hits and death do.
        b.health->onReceiveDamage.AddPersistentListener(b.boom, "OnTakeDamage");
        b.health->onDead.AddPersistentListener(b.boom, "OnDead");
        b.boom->smoke = Put("Smoke", at, bomb->transform())->AddComponent<ParticleSystem>();
        // The smoke must not start by itself, or isPlaying() would say nothing about the health
        // limit.
        b.boom->smoke->main().playOnAwake = false;
        b.boom->body = Put("Body", at, bomb->transform());
        b.boom->indicator = Put("Indicator", at, bomb->transform());
        for (float dx : {-3.0f, 3.0f})
            b.boom->simpleMeleeController.emplace_back(
                Guard(at + Vector3{dx, 0, 0}, b.site->transform()));
        // One probe on the first guard is enough to tell whether the characters under a hidden
        // site have started.
        b.guardProbe = b.boom->simpleMeleeController[0]->gameObject()->AddComponent<StartProbe>();
        return b;
    }
    MissionBomb* MakeMission(const std::vector<Vector3>& places) {
        GameObject* root = Put("MissionBomb", {}, nullptr, false);
        mission = root->AddComponent<MissionBomb>();
        mission->targetable = Put("Target", {}, root->transform())->AddComponent<LockOnTarget>();
        // Starts hidden, so that finding it active later shows that the phone call switched it on.
        GameObject* cam = Put("MissionCam", {}, root->transform(), false);
        mission->missionCam = cam->AddComponent<Camera>();
        for (const Vector3& at : places) {
            bombs.push_back(MakeBomb(root->transform(), at));
            // Same order as bombs, so an index means the same bomb in both lists.
            mission->healthController.emplace_back(bombs.back().health);
        }
        root->SetActive(true);
        missions->currentMission = root;
        missionObject = root;
        return mission;
    }
    // Deals a chosen amount of damage, where Kill deals far more than a character's health. The
    // health events fire inside this call, before any frame is stepped.
    static void Hit(tpc::HealthController* h, int value) {
        tpc::Damage d;
        d.damageValue = value;
        h->TakeDamage(d);
    }
    // Counts how often the object is listed, not just whether it is, so an entry added twice shows
    // up as 2.
    int Listed(GameObject* g) const {
        return static_cast<int>(std::count(hub->listEnemies.begin(), hub->listEnemies.end(), g));
    }

    MissionBomb* mission = nullptr;
    // Still answers after the mission is destroyed, when the raw pointers above must not be used.
    Ref<GameObject> missionObject;
    std::vector<Bomb> bombs;
};

TEST_F(MissionBombTest, TheNearestSiteAtOnceTheLockOnAndBannerAfterTheWait) {
    MakeMission({{0, 0, 700}, {0, 0, 200}});
    StepFrames(2);
    const Bomb& bomb = bombs[1];
    EXPECT_EQ(mission->selectedBomb.get(), bomb.health);
    EXPECT_TRUE(bomb.site->activeSelf());
    EXPECT_FALSE(bombs[0].site->activeSelf());
    EXPECT_EQ(bombs[0].guardProbe->started, 0);
    EXPECT_EQ(bomb.guardProbe->started, 1);
    EXPECT_EQ(arrow->targetPoint.get(), bomb.health->gameObject());
    EXPECT_EQ(Listed(bomb.health->gameObject()), 1);
    EXPECT_EQ(Listed(bombs[0].health->gameObject()), 0);  // never counts
    // Two frames in, the wait is still running, so neither the lock-on nor the banner may have
    // appeared.
    EXPECT_EQ(lockOn->FollowTarget(), nullptr);
    EXPECT_FALSE(banner->gameObject()->activeSelf());

    Run(1.0f);
    EXPECT_EQ(lockOn->FollowTarget(), mission->targetable.get());
    EXPECT_EQ(mission->targetable->transform()->position(), bomb.health->transform()->position());
    EXPECT_EQ(BannerText(), MissionBomb::kText);
    EXPECT_EQ(banner->timeCount, MissionBomb::kSeconds);
}

TEST_F(MissionBombTest, HitsTurnTheGuardsAtOnceAndSmokeOnlyBelowFifty) {
    // Gives the hit a registered clip to play, so that its sound can be counted below.
    ASSERT_TRUE(SoundManager3D::RegisterSound("Hit", AudioClip::Create("hit", 1.0f)));
    MakeMission({{0, 0, 20}});
    StepFrames(2);
    const Bomb& bomb = bombs[0];
    Hit(bomb.health, 10);  // 90 left
    for (const auto& guard : bomb.boom->simpleMeleeController)
        EXPECT_EQ(guard->currentTarget(), hero.root->transform());
    EXPECT_FALSE(bomb.boom->smoke->isPlaying());
    // The hit's sound shows up as an object with an audio source. Exactly one is expected,
    // although the hit also alerts two guards.
    int sounds = 0;
    engine::detail::ForEachObject(false, [&](GameObject& g) {
        if (g.GetComponent<AudioSource>()) ++sounds;
        return true;
    });
    EXPECT_EQ(sounds, 1);

    // The limit is strict: 90 - 40 leaves exactly 50 and no smoke. The next hit leaves 49.9, which
    // would read as 50 if the health were rounded to a whole number.
    Hit(bomb.health, 40);  // exactly 50
    EXPECT_FALSE(bomb.boom->smoke->isPlaying());
    bomb.health->currentHealth = 50.9f;
    Hit(bomb.health, 1);  // 49.9
    EXPECT_TRUE(bomb.boom->smoke->isPlaying());
}

TEST_F(MissionBombTest, TheBombsDeathEndsTheMissionThatFrameAndTheSuccessPanelFollows) {
    MakeMission({{0, 0, 20}});
    // Past the one-second wait, so the banner and the lock-on are up before the bomb dies.
    Run(1.25f);
    const Bomb& bomb = bombs[0];
    GameObject* bombObject = bomb.health->gameObject();
    // Body, indicator, enemy list and banner are checked without stepping a frame: they change
    // within the killing hit itself. The mission's removal takes the frame after it.
    Kill(bomb.health);
    EXPECT_FALSE(bomb.boom->body->activeSelf());
    EXPECT_FALSE(bomb.boom->indicator->activeSelf());
    EXPECT_EQ(Listed(bombObject), 0);
    EXPECT_EQ(banner->currentProcess, 1);
    StepFrames(1);
    EXPECT_FALSE(missionObject.alive());
    EXPECT_EQ(arrow->targetPoint.get(), nullptr);
    EXPECT_EQ(lockOn->CurrentTarget(), nullptr);
    Run(1.75f);
    EXPECT_FALSE(Succeeded());
    Run(0.5f);
    EXPECT_TRUE(Succeeded());
}

TEST_F(MissionBombTest, TimeUpRemovesTheMissionAndLeavesTheLiveBombAsAGoneEntry) {
    MakeMission({{0, 0, 1200}, {0, 0, 1500}});  // none within reach: the first
    StepFrames(2);
    EXPECT_TRUE(bombs[0].site->activeSelf());
    EXPECT_FALSE(bombs[1].site->activeSelf());
    // The countdown starts with the banner, about a second into the mission, so one second more
    // than the mission's time would leave almost no margin.
    Run(MissionBomb::kSeconds + 2.0f);
    EXPECT_FALSE(missionObject.alive());
    // A bomb leaves the list by dying, and this one was alive when the mission was removed. The
    // size must be asserted before the entry is read.
    ASSERT_EQ(hub->listEnemies.size(), 1u);
    EXPECT_EQ(hub->listEnemies[0].get(), nullptr);  // dropped by the combat's search
    Run(2.0f);
    EXPECT_TRUE(Failed());
}

TEST_F(MissionBombTest, WithoutBombsNothingIsShownButTheBannerAndItsCountdown) {
    GameObject* elsewhere = Put("Elsewhere", {});
    // A target of its own for the arrow, so that a mission without bombs is caught if it clears
    // the arrow.
    arrow->targetPoint = elsewhere;
    MakeMission({});
    Run(1.25f);
    EXPECT_EQ(mission->selectedBomb.get(), nullptr);
    EXPECT_EQ(arrow->targetPoint.get(), elsewhere);
    EXPECT_EQ(lockOn->FollowTarget(), nullptr);
    EXPECT_EQ(BannerText(), MissionBomb::kText);
    mission->OnShowMess();  // nothing to show
    EXPECT_FALSE(mission->missionCam->gameObject()->activeSelf());
    Run(MissionBomb::kSeconds + 1.0f);
    EXPECT_FALSE(missionObject.alive());
}

TEST_F(MissionBombTest, ThePhoneCallShowsTheBombFromAboveAndAhead) {
    GameObject* hubCamera = Put("MissionCamera", {}, nullptr, false);
    hub->missionCamera = hubCamera;
    MakeMission({{10, 0, 20}});
    StepFrames(2);
    mission->OnShowMess();
    Transform* cam = mission->missionCam->transform();
    // The bomb is at (10, 0, 20), so the camera is 4 above it and 6 ahead along z. It aims at a
    // point 1 above the bomb, which makes the look direction (0, -3, -6) before normalizing.
    EXPECT_EQ(cam->position(), (Vector3{10, 4, 26}));
    const Vector3 look = Vector3{10, 1, 20} - cam->position();
    EXPECT_LT(Vector3::Distance(cam->forward(), look.normalized()), 1e-4f);
    EXPECT_TRUE(mission->missionCam->gameObject()->activeSelf());
    EXPECT_TRUE(hubCamera->activeSelf());
    mission->OnPhoneEnd();
    EXPECT_FALSE(hubCamera->activeSelf());
}

TEST_F(MissionBombTest, MarkersHideOnTheHerosTouchAndTheCollectibleCountsOnce) {
    // The markers need no mission, just a banner that counts up to 2. A collectible counted twice
    // would read (2/2).
    banner->InitMission("Collect", 0, true, 2);
    GameObject* collectible = Put("Collectible", {0, 0, 30});
    Trigger(collectible, {2, 2, 2});
    collectible->AddComponent<TriggerObject>();
    GameObject* marker = Put("Marker", {0, 0, 60});
    Trigger(marker, {2, 2, 2});
    marker->AddComponent<vTargetPoint>();
    GameObject* sidekick = Put("Sidekick", {40, 0, 0});
    sidekick->tag("Player");
    sidekick->AddComponent<BoxCollider>()->size({0.5f, 1.8f, 0.5f});
    sidekick->AddComponent<Rigidbody>()->isKinematic(true);
    StepFrames(1);

    sidekick->transform()->position({0, 0, 30});  // two "Player" colliders in one step
    MoveHero({0, 0, 30});
    EXPECT_FALSE(collectible->activeSelf());
    EXPECT_EQ(BannerText(), "Collect (1/2)");
    // The target point hides like the collectible but must leave the count alone, so the text
    // stays the same.
    MoveHero({0, 0, 60});
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(BannerText(), "Collect (1/2)");
}

}  // namespace
