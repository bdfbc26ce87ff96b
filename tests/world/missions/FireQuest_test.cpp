/*
 * Plays the girl's rescue and the police call-out frame by frame in a small scene and checks what
 * the player would see: the site shown, the arrow, the lock-on, the banner and the result panel.
 * Builders assemble a quest under a hidden root, fill its lists, show the root and make it the
 * dispatcher's current mission; the tests then move the hero and step frames. Both kinds of
 * mission run on the same quest component and differ in the point that sits on the site. Raw
 * pointers to the quest and its sites end with it, so after an ending the tests ask the tracked
 * questObject.
 */
#include "world/missions/FireQuest.h"

#include <gtest/gtest.h>

#include "tests/world/missions/MissionTestKit.h"

namespace {

using missiontest::StartProbe;

// The scene owns these objects. Each site is a child of the quest's root, so the pointers are good
// only while the quest stands.
struct Site {
    GameObject* root = nullptr;
    FirePoint* point = nullptr;
    GameObject* girlTrigger = nullptr;
    GameObject* indicator = nullptr;
    StartProbe* probe = nullptr;
};

class FireQuestTest : public missiontest::MissionTest {
protected:
    // A hidden fire site: a 10-unit trigger with the girl's figure and her 1-unit trigger 2
    // ahead (+z), and an indicator.
    Site MakeSite(Transform* parent, const Vector3& at) {
        Site s;
        s.root = Put("Site", at, parent, false);
        // The box reaches 5 units to each side of the site, so the tests' offset of z -3 is inside
        // it, and 20 units off is outside.
        Trigger(s.root, {10, 10, 10});
        s.point = s.root->AddComponent<FirePoint>();
        s.probe = s.root->AddComponent<StartProbe>();
        // Put takes world positions even for a child, hence the added offset. Figure and trigger
        // are separate objects: the figure turns towards the hero, while the trigger is hidden
        // when the girl is taken.
        s.point->girl = Put("GirlFigure", at + Vector3{0, 0, 2}, s.root->transform())->transform();
        s.girlTrigger = Put("FireGirl", at + Vector3{0, 0, 2}, s.root->transform());
        Trigger(s.girlTrigger, {1, 2, 1});
        s.girlTrigger->AddComponent<FireGirl>();
        s.indicator = Put("Indicator", at, s.root->transform());
        s.point->indicator = s.indicator;
        return s;
    }
    // The quest with its lock-on target and a site at each place, the dispatcher's current
    // mission.
    FireQuest* MakeQuest(const std::vector<Vector3>& places) {
        // The root stays hidden until the lists below are filled, so that no component starts on a
        // half-built quest.
        GameObject* root = Put("FireQuest", {}, nullptr, false);
        quest = root->AddComponent<FireQuest>();
        quest->questName = "Save the girl";
        // As a child of the quest the target is destroyed with it, which is why the lock-on has no
        // target after the mission.
        quest->target = Put("Target", {}, root->transform())->AddComponent<LockOnTarget>();
        for (const Vector3& at : places) {
            sites.push_back(MakeSite(root->transform(), at));
            // Appended in step with sites, so sites[i] and firePoints[i] are the same place,
            // provided sites was empty before the call.
            quest->firePoints.emplace_back(sites.back().root);
        }
        root->SetActive(true);
        missions->currentMission = root;
        questObject = root;
        return quest;
    }
    // Stands the hero on ground at the given height, as on a roof, and gives the game one frame to
    // react. x is kept but z goes back to 0, which in each of these tests lies outside the site.
    void Land(float height) {
        hero.root->transform()->position({hero.root->transform()->position().x, height, 0});
        hero.cc->isGrounded = true;
        StepFrames(1);
    }

    FireQuest* quest = nullptr;
    Ref<GameObject> questObject;
    std::vector<Site> sites;
};

TEST_F(FireQuestTest, RescueFromTheNearestSiteToTheSuccessPanel) {
    // The release needs a grounded hero, so keeping him in the air holds the girl until Land().
    hero.cc->isGrounded = false;
    MakeQuest({{900, 0, 0}, {300, 0, 0}});
    StepFrames(3);
    const Site& site = sites[1];
    const Vector3 at = site.root->transform()->position();
    EXPECT_TRUE(site.root->activeSelf());
    EXPECT_FALSE(sites[0].root->activeSelf());
    EXPECT_EQ(sites[0].probe->started, 0);  // never started while hidden
    EXPECT_EQ(site.probe->started, 1);
    EXPECT_EQ(arrow->targetPoint.get(), site.root);
    EXPECT_EQ(lockOn->FollowTarget(), quest->target.get());
    EXPECT_EQ(quest->target->transform()->position(), at);
    EXPECT_EQ(BannerText(), "Save the girl");
    EXPECT_EQ(banner->timeCount, 120.0f);

    MoveHero(at + Vector3{0, 0, -3});  // into the site
    // Entering the site ends both guides, the arrow and the lock-on. The permission is still
    // missing, as it comes with leaving.
    EXPECT_EQ(arrow->targetPoint.get(), nullptr);
    EXPECT_EQ(lockOn->FollowTarget(), nullptr);
    EXPECT_FALSE(hero.pc->canReleaseGirl);

    MoveHero(at + Vector3{0, 0, 2});  // the girl
    EXPECT_TRUE(hero.pc->girl->activeSelf());
    EXPECT_FALSE(site.girlTrigger->activeSelf());

    MoveHero(at + Vector3{0, 0, -3});
    MoveHero(at + Vector3{20, 0, 0});  // out of the site
    EXPECT_TRUE(site.point->isDone);
    EXPECT_TRUE(hero.pc->canReleaseGirl);
    EXPECT_FALSE(site.indicator->activeSelf());

    Land(5.0f);  // above the height limit: the permission releases her
    EXPECT_FALSE(hero.pc->girl->activeSelf());
    EXPECT_FALSE(questObject.alive());
    EXPECT_EQ(arrow->targetPoint.get(), nullptr);
    EXPECT_EQ(lockOn->CurrentTarget(), nullptr);
    // The two runs enclose the panel's delay of about two seconds: still closed at 1.75, open by
    // 2.25.
    Run(1.75f);
    EXPECT_FALSE(Succeeded());
    Run(0.5f);
    EXPECT_TRUE(Succeeded());
    EXPECT_FALSE(Failed());
}

TEST_F(FireQuestTest, OnlyTheFirstExitGivesThePermissionEvenBeforeThePickup) {
    hero.cc->isGrounded = false;
    MakeQuest({{0, 0, 50}});
    const Site& site = sites[0];
    const Vector3 at = site.root->transform()->position();
    StepFrames(1);
    MoveHero(at + Vector3{0, 0, -3});
    MoveHero(at + Vector3{0, 0, -20});  // left before taking the girl
    EXPECT_TRUE(hero.pc->canReleaseGirl);
    MoveHero(at + Vector3{0, 0, 2});  // taking her clears the permission
    EXPECT_TRUE(hero.pc->girl->activeSelf());
    EXPECT_FALSE(hero.pc->canReleaseGirl);
    MoveHero(at + Vector3{0, 0, -3});
    MoveHero(at + Vector3{0, 0, -20});  // the second exit changes nothing
    EXPECT_FALSE(hero.pc->canReleaseGirl);

    hero.root->transform()->position(at + Vector3{0, 5, -20});
    // Grounded at 5 without the permission, she is kept; at 1 the height alone is enough. In the
    // rescue test the permission released her at this same height of 5.
    Land(5.0f);
    EXPECT_TRUE(hero.pc->girl->activeSelf());  // kept above the limit
    EXPECT_TRUE(questObject.alive());
    Land(1.0f);
    EXPECT_FALSE(hero.pc->girl->activeSelf());
    EXPECT_FALSE(questObject.alive());
}

TEST_F(FireQuestTest, TwoPlayerCollidersEnteringTheGirlInOneStepTakeHerOnce) {
    MakeQuest({{0, 0, 50}});
    StepFrames(1);
    const Site& site = sites[0];
    // Counts the enters delivered to the girl's trigger object. Taking her hides that object, so
    // the second collider's enter in the same step must not arrive: the count is 1, not 2.
    struct Counter final : ScriptComponent {
        int entered = 0;
        void OnTriggerEnter(Collider*) override { ++entered; }
    };
    auto* counter = site.girlTrigger->AddComponent<Counter>();
    GameObject* second = Put("Sidekick", {40, 0, 0});
    second->tag("Player");
    auto* box = second->AddComponent<BoxCollider>();
    box->size({0.5f, 1.8f, 0.5f});
    second->AddComponent<Rigidbody>()->isKinematic(true);
    // Lets the physics see the sidekick away from the girl first, so that both moves below become
    // entries in one and the same step.
    StepFrames(1);
    const Vector3 girl = site.girlTrigger->transform()->position();
    second->transform()->position(girl);
    hero.root->transform()->position(girl);
    StepFrames(2);
    EXPECT_EQ(counter->entered, 1);
    EXPECT_TRUE(hero.pc->girl->activeSelf());
}

TEST_F(FireQuestTest, TimeUpWhileCarryingRemovesTheGirlAndLeavesTheLockOnOnNone) {
    MakeQuest({{0, 0, 50}});
    StepFrames(1);
    hero.pc->ActiveGirl();
    // Without this the null check at the end would prove nothing, as there might have been no
    // target to lose.
    ASSERT_EQ(lockOn->CurrentTarget(), quest->target.get());
    missions->ForceEndMission();
    StepFrames(1);
    EXPECT_FALSE(questObject.alive());
    EXPECT_FALSE(hero.pc->girl->activeSelf());
    EXPECT_EQ(lockOn->CurrentTarget(), nullptr);  // its target went with the quest
    EXPECT_EQ(lockOn->TargetDirection(), Vector3::zero);
}

TEST_F(FireQuestTest, AReleaseWhileAnotherMissionRunsCompletesNothing) {
    MakeQuest({{0, 0, 50}});
    StepFrames(1);
    // Success depends on the quest being the dispatcher's current mission; putting the girl down
    // does not.
    missions->currentMission = Put("OtherMission", {});
    hero.pc->ActiveGirl();
    Land(0.0f);
    EXPECT_FALSE(hero.pc->girl->activeSelf());
    // Longer than the success panel's delay, so a wrongly reported success would be visible by
    // now.
    Run(2.5f);
    EXPECT_TRUE(questObject.alive());
    EXPECT_FALSE(Succeeded());
}

TEST_F(FireQuestTest, WithoutASiteNearTheFirstIsShownAndWithoutSitesOnlyTheBannerOpens) {
    // Both places are beyond the 1000-unit reach. The first in the list is taken although the
    // second, at 1200, is nearer.
    MakeQuest({{0, 0, 1500}, {0, 0, 1200}});
    StepFrames(1);
    EXPECT_TRUE(sites[0].root->activeSelf());
    EXPECT_FALSE(sites[1].root->activeSelf());
    EXPECT_EQ(arrow->targetPoint.get(), sites[0].root);
    Object::Destroy(questObject.get());
    StepFrames(1);

    GameObject* elsewhere = Put("Elsewhere", {});
    // The arrow and the lock-on are given targets of their own, so a quest without sites is caught
    // if it sets them and also if it clears them.
    arrow->targetPoint = elsewhere;
    auto* marker = Put("Marker", {})->AddComponent<LockOnTarget>();
    lockOn->SetFollowTarget(marker);
    // The old entries point into the destroyed quest, and MakeQuest appends to the list rather
    // than replacing it.
    sites.clear();
    MakeQuest({});
    StepFrames(1);
    EXPECT_EQ(quest->site(), nullptr);
    EXPECT_EQ(arrow->targetPoint.get(), elsewhere);
    EXPECT_EQ(lockOn->FollowTarget(), marker);
    EXPECT_EQ(BannerText(), "Save the girl");
    Run(FireQuest::kSeconds + 1.0f);  // the countdown ends it
    EXPECT_FALSE(questObject.alive());
    Run(2.5f);
    EXPECT_TRUE(Failed());
}

TEST_F(FireQuestTest, TheTwoFiresNearestTheCameraBurnWhateverTheirOrder) {
    MakeQuest({{0, 0, 0}});
    FirePoint* point = sites[0].point;
    std::vector<GameObject*> fires;
    for (float x : {40.0f, 10.0f, 30.0f, 1500.0f, 20.0f}) {
        // Fires beyond x 25 start lit, so the first case has to light fires 1 and 4 and put out
        // the other three.
        fires.push_back(Put("Fire", {x, 0, 0}, sites[0].root->transform(), x > 25.0f));
        point->redFires.emplace_back(fires.back()->transform());
    }
    auto burning = [&] {
        std::vector<int> on;
        for (int i = 0; i < static_cast<int>(fires.size()); ++i)
            if (fires[i]->activeSelf()) on.push_back(i);
        return on;
    };
    struct Case {
        float cameraX;
        std::vector<int> burning;
    };
    // With the camera at 36 the distances are 4, 26, 6, 1464 and 16, so fires 0 and 2 burn. At
    // 2400 just the fire at 1500 is within 1000 units, 900 away, so one burns instead of two. The
    // expected lists are in index order, not by distance.
    for (const Case& c : {Case{0, {1, 4}}, Case{36, {0, 2}}, Case{24, {2, 4}}, Case{2400, {3}}}) {
        SCOPED_TRACE(c.cameraX);
        camera->transform()->position({c.cameraX, 0, 0});
        StepFrames(1);
        EXPECT_EQ(burning(), c.burning);
    }
    // The girl faces the hero.
    hero.root->transform()->position({0, 0, -30});
    StepFrames(1);
    // The figure stands at z 2 and the hero at z -30 on the same line, so facing him means looking
    // along -z.
    EXPECT_LT(Vector3::Distance(point->girl->forward(), Vector3{0, 0, -1}), 1e-3f);
}

// A call-out is the same quest with a police point on its site. The builder gives it neither a
// girl nor a lock-on target.
class PoliceTest : public missiontest::MissionTest {
protected:
    PolicePoint* MakeCallOut(int guards) {
        GameObject* root = Put("PoliceQuest", {}, nullptr, false);
        auto* quest = root->AddComponent<FireQuest>();
        quest->questName = "Stop the robbers";
        GameObject* site = Put("Site", {0, 0, 100}, root->transform(), false);
        auto* point = site->AddComponent<PolicePoint>();
        point->controller = quest;
        for (int i = 0; i < guards; ++i)
            point->listEnemies.emplace_back(Guard({i * 2.0f, 0, 100}, site->transform()));
        quest->firePoints.emplace_back(site);
        root->SetActive(true);
        missions->currentMission = root;
        questObject = root;
        return point;
    }
    Ref<GameObject> questObject;
};

TEST_F(PoliceTest, AnEmptyListSucceedsRightAfterTheGraceSecond) {
    PolicePoint* point = MakeCallOut(0);
    // The checks at 0.75 and 1.5 seconds enclose the grace second: the point is done early, yet
    // the quest stands until the second is over.
    Run(0.75f);
    EXPECT_TRUE(point->isDone);
    EXPECT_TRUE(questObject.alive());
    Run(0.75f);
    EXPECT_FALSE(questObject.alive());
    Run(2.25f);
    EXPECT_TRUE(Succeeded());
}

TEST_F(PoliceTest, SucceedsOnceInTheFrameTheLastCharacterDiesOrIsDestroyed) {
    for (bool destroyLast : {false, true}) {
        SCOPED_TRACE(destroyLast ? "destroyed" : "dies");
        PolicePoint* point = MakeCallOut(3);
        Kill(point->listEnemies[0]);  // within the grace second
        Run(1.5f);
        EXPECT_EQ(BannerText(), "Stop the robbers");
        // A destroyed character leaves a gone entry in the list, which has to count like a dead
        // one. The third guard still lives, so the quest goes on.
        Object::Destroy(point->listEnemies[1]->gameObject());
        StepFrames(1);
        EXPECT_TRUE(questObject.alive());
        if (destroyLast)
            Object::Destroy(point->listEnemies[2]->gameObject());
        else
            Kill(point->listEnemies[2]);
        StepFrames(1);
        if (destroyLast) StepFrames(1);  // it is gone at the end of that frame
        EXPECT_FALSE(questObject.alive());
        Run(2.25f);
        EXPECT_TRUE(Succeeded());
        // The hub and its panel outlive the quest. Left open, the panel would make the second pass
        // look successful from the start.
        hub->missionComplete->gameObject()->SetActive(false);
    }
}

}  // namespace
