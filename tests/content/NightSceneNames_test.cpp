// The gameplay scene supplies every name the game's code asks for by string (animator states and
// parameters, 3D sounds, templates, pool items, tags, camera states, the stick), and its city
// blocks fit the streets, the bus route and the hook zones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/flight/FlightContent.h"
#include "content/hero/HeroTemplates.h"
#include "content/hero/SpiderAbilities.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Resources.h"
#include "hero/abilities/vFreeFlyingMelee.h"
#include "hero/abilities/vHookController.h"
#include "hero/input/GameInput.h"
#include "hero/vLandingRoll.h"
#include "hero/vPlayerController.h"
#include "packages/camera/CameraFollow.h"
#include "packages/camera/LockOnTarget.h"
#include "packages/joystick/OnScreenJoystick.h"
#include "packages/pool/NamedPool.h"
#include "packages/sound3d/SoundManager3D.h"
#include "packages/tpc/ThirdPersonCamera.h"
#include "packages/tpc/WaypointArea.h"
#include "tests/content/ContentFixture.h"
#include "world/CrimeBus.h"
#include "world/GameManager.h"
#include "world/TriggerHook.h"
#include "world/city/CitizenManager.h"

namespace {

using Key = GameInput::LISTKEY;

// Searches the layers in turn, so a state may sit on any layer. An animator without a controller
// answers false, which makes the caller's check fail with a name instead of dereferencing null.
bool HasState(const Animator& animator, const std::string& name) {
    auto controller = animator.runtimeAnimatorController();
    if (!controller) return false;
    for (const auto& layer : controller->layers())
        if (layer->stateMachine()->FindState(name)) return true;
    return false;
}

bool HasParameter(const Animator& animator, const std::string& name) {
    for (const AnimatorControllerParameter& p : animator.parameters())
        if (p.name == name) return true;
    return false;
}

// The names as the game's code (hero/, world/, packages/) plays, sets or asks for them.
struct Names {
    // The lists hold bare pointers, so they are to be filled with string literals, which live as
    // long as the program.
    std::vector<const char*> states, parameters;
};
// Both heroes: the package's controller and melee input, the root, the landing roll, the car
// entry, the takedown, both combat systems, the death screen.
const Names kEveryHero = {
    {"Free Movement", "Jump", "Roll", "Dead", "LandingRoll", "CarWalk", "Skill05", "Macine_Start",
     "skill1", "skill2", "air_web", "iron_shoot"},
    {"IsGrounded",      "IsCrouching",   "IsSprinting",    "IsStrafing",
     "IsSliding",       "IsDead",        "GroundDistance", "VerticalVelocity",
     "InputHorizontal", "InputVertical", "InputMagnitude", "IsBlocking",
     "AttackID",        "WeakAttack",    "StrongAttack",   "OpenCarDoor",
     "CarStopEnd",      "IsFly",         "air_hit",        "isDead"},
};
// The spider's swing and zip; the iron hero's flight.
const Names kSpider = {{"_rope", "_swin0", "_swin1", "_swin2", "_swin3", "WebLand", "WebAir"},
                       {"GrapplingRopeState", "HookState", "HookCar"}};
const Names kIron = {
    {"Free Flying", "FlyingIdle_HandsOnWaist", "FlyingIdle_CrossArms", "FlyingIdle_HasWeapon",
     "FlyingToSprint", "FlyingEscape_F", "FlyingEscape_B", "FlyingEscape_R", "FlyingEscape_L",
     "FlyingSprintRoll_L", "FlyingSprintRoll_R", "FlyingSprintRoll_U"},
    {"FlyingState", "IdleRandom", "RollingMagnitude", "HorizontalInput", "VerticalInput"}};

// Uses EXPECT, not ASSERT, so one run reports all the absent names together, each with the hero or
// citizen it belongs to.
void ExpectNames(const Animator& animator, const Names& names, const std::string& who) {
    for (const char* s : names.states) EXPECT_TRUE(HasState(animator, s)) << who << ": " << s;
    for (const char* p : names.parameters)
        EXPECT_TRUE(HasParameter(animator, p)) << who << ": " << p;
}

// Warnings and errors that name something the scene lacks.
std::vector<std::string> MissingNames() {
    // Filters the captured log by fragments of the messages' wording, so a message that is
    // reworded needs its fragment changed here too, or it is no longer found. A text that matches
    // two fragments is added twice, which does no harm: the callers ask only whether the list is
    // empty and print its first entry.
    std::vector<std::string> found;
    for (LogType type : {LogType::Warning, LogType::Error})
        for (const std::string& text : Debug::CapturedText(type))
            for (const char* sign : {"no state", "no parameter", "no sound named", "Camera state",
                                     "[Pool]", "has no controller"})
                if (text.find(sign) != std::string::npos) found.push_back(text);
    return found;
}

class NightSceneNamesTest : public ContentFixture {
protected:
    // Holds the key down for 3 frames, so that readers polling once a frame see it, then lets the
    // action play for the given number of frames. With the default a press takes 3 + 90 = 93
    // frames.
    void Press(Key key, int after = 90) {
        GameInput::OnButtonDown(key);
        StepFrames(3);
        GameInput::OnButtonUp(key);
        StepFrames(after);
    }
};

// Compares the name lists above with the loaded scene without playing anything; the next test
// covers the same ground by pressing keys and reading the log.
TEST_F(NightSceneNamesTest, EveryNameTheCodeAsksForIsInTheScene) {
    LoadNight();
    for (const char* hero : {"spider", "iron"}) {
        hub->ChangeHero(hero);
        StepFrames(1);
        // Fetched anew on each pass, after the change, so that the animator belongs to the hero
        // now in play.
        const Animator& animator = *hub->player->GetComponent<Animator>();
        ExpectNames(animator, kEveryHero, hero);
        // The conversion to std::string matters: hero is a const char*, and == between two of
        // those would compare addresses, not letters.
        ExpectNames(animator, std::string(hero) == "spider" ? kSpider : kIron, hero);
    }
    // The spider's skill 1 on a citizen; the citizen's ground hit and weapon trail.
    CitizenManager* city = CitizenManager::instance;
    // Has to stop the test here, since front() on an empty list is undefined.
    ASSERT_TRUE(city && !city->citizens.empty());
    GameObject* citizen = city->citizens.front();
    const Animator& body = *citizen->GetComponent<Animator>();
    ExpectNames(body, {{"skill1_reaction", "Dead", "Attack"}, {"ActionState"}}, "citizen");
    EXPECT_NE(body.GetBoneTransform(HumanBone::LeftFoot), nullptr);
    EXPECT_NE(citizen->GetComponent<LockOnTarget>(), nullptr);
    EXPECT_EQ(citizen->tag(), "Enemy");

    for (const char* sound : {"Punch", "Throw", "Explosion", "Hit", "Jump", "Roll"})
        EXPECT_TRUE(SoundManager3D::HasSound(sound)) << sound;
    NamedPool* pool = ObjectPools::Get("Citizen");
    ASSERT_NE(pool, nullptr);
    for (const char* item : {"YellowBuff", "CitizenMale", "FloorHit0", "IronMissile",
                             "Skill2Effect", "YellowRocketImpact"}) {
        bool held = false;
        // Name and prefab must be found in the same item: an entry with the right name but an
        // empty prefab leaves held false.
        for (const NamedPool::Item& i : pool->items) held |= i.name == item && i.prefab;
        EXPECT_TRUE(held) << item;
    }
    for (const char* path : {"Heroes/spiderHero", "Heroes/ironHero", "CrimeBus"})
        EXPECT_NE(Resources::LoadTemplate(path), nullptr) << path;
    auto* rig = hub->mainCamera->GetComponent<tpc::ThirdPersonCamera>();
    for (const char* state : {"Default", "Crouch", "Strafing", "Parachute"}) {
        bool found = false;
        for (const tpc::CameraState& s : rig->states) found |= s.name == state;
        EXPECT_TRUE(found) << state;
    }
    EXPECT_NE(OnScreenJoystick::Find("Movement"), nullptr);
    // Compares identity, not mere presence: a tag left on some other object that is found first
    // fails here as well.
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), hub->mainCamera->gameObject());
    // The loop above ended on the iron hero, so the tag has to lead to that hero and not to the
    // spider that was played before.
    EXPECT_EQ(GameObject::FindWithTag("Player"), hub->player->gameObject());

    // Every reference of the hub but the tutorial's (its camera and component).
    const std::vector<std::pair<const char*, bool>> refs = {
        {"btCar", hub->btCar},
        {"btHook", hub->btHook},
        {"characterUI", hub->characterUI},
        {"crimeBusPoint", hub->crimeBusPoint},
        {"wind", hub->wind},
        {"btHookCar", hub->btHookCar},
        {"btKickCar", hub->btKickCar},
        {"btStopCar", hub->btStopCar},
        {"joyStick", hub->joyStick},
        {"btRopeTut", hub->btRopeTut},
        {"missionCamera", hub->missionCamera},
        {"numberPrefab", hub->numberPrefab},
        {"missionPanel1", hub->missionPanel1},
        {"gameMission", hub->gameMission},
        {"pizzaBox", hub->pizzaBox},
        {"imgHP", hub->imgHP},
        {"imgExp", hub->imgExp},
        {"textLevel", hub->textLevel},
        {"missionComplete", hub->missionComplete},
        {"missionFailed", hub->missionFailed},
        {"mainCamera", hub->mainCamera},
        {"gameoverView", hub->gameoverView},
        {"arrowController", hub->arrowController},
        {"lockOnTarget", hub->lockOnTarget},
        {"btSkill1", hub->btSkill1},
        {"btSkill2", hub->btSkill2},
        {"player", hub->player},
        {"levelUpView", hub->levelUpView},
        {"breakAds", hub->breakAds},
        {"trafficTarget", hub->trafficTarget},
        {"minimapCamera", hub->minimapCamera},
        {"uiSpider", hub->uiSpider},
        {"uiIron", hub->uiIron},
        {"uiNewHero", hub->uiNewHero},
        {"btUnlockHero", hub->btUnlockHero},
        {"cameraFollow", hub->cameraFollow},
        {"cameraLockOn", hub->cameraLockOn},
    };
    // The flags were taken when the list was built, with the iron hero in play. Each is checked
    // separately, so several unset references show up in one run.
    for (const auto& [name, set] : refs) EXPECT_TRUE(set) << name;
    EXPECT_EQ(hub->cameraFollow->gameObject(), hub->mainCamera->gameObject());
}

TEST_F(NightSceneNamesTest, BothHeroesPlayTheirAbilitiesWithoutAMissingName) {
    LoadNight();
    // The hero has to stand first, or the jump and the roll that open the list would be pressed in
    // mid-air. If he doesn't land within 300 frames the test ends here.
    ASSERT_TRUE(StepUntilTrue([&] { return hub->player->cc->isGrounded; }, 300));
    hub->level = 6;  // every ability's level gate open
    // Each key gets the full 93 frames, 837 for the nine presses, so that one ability can play out
    // before the next is asked for. No result is checked per key; what counts is the log read at
    // the end.
    for (Key key : {Key::JUMP, Key::ROLL, Key::ATTACK, Key::ATTACK, Key::SWING, Key::CROUCH,
                    Key::CROUCH, Key::SKILL2, Key::SKILL1})
        Press(key);
    // A glide from a jump, and an air attack.
    GameInput::OnButtonDown(Key::JUMP);
    // Press() is not used for this jump because its 90 frames of waiting could see the hero land
    // again. The fly key follows the release at once, and the attack comes only 33 frames after
    // that, while the glide should still last.
    StepFrames(5);
    GameInput::OnButtonUp(Key::JUMP);
    Press(Key::FLY, 30);
    Press(Key::ATTACK, 200);

    hub->ChangeHero("iron");
    StepFrames(30);
    // The order matters: the ground attacks come first, then FLY, the keys used in flight, and
    // LAND before the crouch. Ten presses of 3 + 120 frames make 1230 frames.
    for (Key key : {Key::ATTACK, Key::SHOOT, Key::LASER, Key::FLY, Key::SPEED, Key::ESCAPE,
                    Key::SPEED, Key::LAND, Key::CROUCH, Key::CROUCH})
        Press(key, 120);
    // Leaves time for what the last presses set off later, whose warnings would otherwise come
    // after the log is read.
    StepFrames(300);
    // Covers both heroes' runs. The streamed part is evaluated only when the check fails, so
    // front() is not called on an empty list.
    EXPECT_TRUE(MissingNames().empty()) << MissingNames().front();
}

// The footprint [lo, hi] along one axis crosses no street (8 either side of the lines 60 apart).
bool OffTheStreets(float lo, float hi) {
    // Tests the street lines from -180 to 180. For k = 1 the street covers 52 to 68: a footprint
    // of 10 to 50 stays clear of it, while 40 to 54 crosses, as 54 > 52 and 40 < 68. The
    // comparisons are strict, so a wall exactly on a street's edge is still off the street.
    for (int k = -3; k <= 3; ++k)
        if (hi > 60.0f * k - 8.0f && lo < 60.0f * k + 8.0f) return false;
    return true;
}

// Gathers the points that must stay in the open, checks each block against the streets and those
// points, then looks at the hook zones in pairs. Blocks are the direct children of World/Blocks,
// so a child added there has to be a full block with a collider and a roof.
TEST_F(NightSceneNamesTest, TheCityBlocksStandOffTheStreetsWithRoofsAndSeparateHookZones) {
    LoadNight();
    GameObject* blocks = GameObject::Find("World/Blocks");
    ASSERT_NE(blocks, nullptr);
    std::vector<Vector3> outside;  // the bus route, the citizens' walks and the hero's start
    for (const Ref<ConnectedPoint>& p : hub->crimeBusPoint->listPoint)
        outside.push_back(p->transform()->position());
    for (const Ref<tpc::WaypointArea>& area : CitizenManager::instance->waypoints)
        for (const auto& wp : area->waypoints) outside.push_back(wp.anchor->position());
    outside.push_back(hub->player->transform()->position());
    int climbable = 0;
    for (int i = 0; i < blocks->transform()->childCount(); ++i) {
        GameObject* b = blocks->transform()->GetChild(i)->gameObject();
        SCOPED_TRACE(b->name());
        const int layer = b->layer();
        // A block is either climbable or a mere obstacle; one on another layer would be missed by
        // the iron hero's mask checked below.
        EXPECT_TRUE(layer == content::hero::kClimbLayer ||
                    layer == content::flight::kObstacleLayer);
        climbable += layer == content::hero::kClimbLayer ? 1 : 0;
        const Vector3 c = b->transform()->position();
        const Vector3 size = b->GetComponent<BoxCollider>()->size();
        // The position is taken as the middle of the box, so half the size on either side gives
        // the footprint, first along x and then along z.
        EXPECT_TRUE(OffTheStreets(c.x - size.x / 2, c.x + size.x / 2));
        EXPECT_TRUE(OffTheStreets(c.z - size.z / 2, c.z + size.z / 2));
        // A point is too near only if it lies within the half size plus 2 on both axes; height
        // plays no part. With a block 20 wide and deep centred on 0, a point at (11, 0) fails and
        // one at (13, 0) passes.
        for (const Vector3& p : outside)
            EXPECT_FALSE(std::abs(p.x - c.x) < size.x / 2 + 2 &&
                         std::abs(p.z - c.z) < size.z / 2 + 2)
                << p.x << ", " << p.z;
        // The roof slab on the ground layer the controller stands on, on top of the walls.
        GameObject* roof = b->transform()->Find("Roof")->gameObject();
        EXPECT_EQ(roof->layer(), 0);
        // The slab's centre lies 0.25 above its underside, and the underside must meet the top of
        // the walls. Walls 12 high centred at height 6 end at 12, so the roof's centre belongs at
        // 12.25.
        EXPECT_NEAR(roof->transform()->position().y - 0.25f, c.y + size.y / 2, 1e-3f);
    }
    EXPECT_GE(climbable, 5);
    auto* iron = Resources::LoadTemplate(content::hero::kIronHero);
    GameObject* ironHero = Object::Instantiate(iron);
    // The mask has one bit per layer and is compared whole, so an extra layer fails as much as an
    // absent one. Layers 3 and 5, for example, would give 8 | 32 = 40.
    EXPECT_EQ(ironHero->GetComponent<vFreeFlyingMelee>()->obstacleLayerMask,
              (1 << content::flight::kObstacleLayer) | (1 << content::hero::kClimbLayer));
    Object::Destroy(ironHero);

    // No two roof zones overlap: one zone at a time answers the hook key.
    std::vector<TriggerHook*> zones;
    // Zones that belong to cars are left out; only the fixed ones have to keep apart.
    for (TriggerHook* z : Object::FindObjectsOfType<TriggerHook>())
        if (!z->isCar) zones.push_back(z);
    EXPECT_GE(zones.size(), 10u);
    // b starts after a, so a zone is not measured against itself and each pair is taken once: ten
    // zones make 45 pairs.
    for (size_t a = 0; a < zones.size(); ++a)
        for (size_t b = a + 1; b < zones.size(); ++b) {
            const float ra = zones[a]->GetComponent<SphereCollider>()->radius();
            const float rb = zones[b]->GetComponent<SphereCollider>()->radius();
            // Two spheres are apart when their centres are further from each other than both radii
            // together. Radii of 6 and 7 need more than 13; zones that just touch fail. The
            // distance is in three dimensions, so height helps to part them.
            EXPECT_GT(Vector3::Distance(zones[a]->transform()->position(),
                                        zones[b]->transform()->position()),
                      ra + rb)
                << zones[a]->transform()->parent()->name() << " / "
                << zones[b]->transform()->parent()->name();
        }
}

// Two scenes in a row on the same block: the zip to its roof, then the fall beside it. The second
// needs only the block's position, but it starts from the hero the first one left standing.
TEST_F(NightSceneNamesTest, TheSpiderZipsOntoABlockRoofAndAHardFallEndsInALandingRoll) {
    LoadNight();
    vPlayerController* hero = hub->player;
    auto* zip = hero->GetComponent<vHookController>();
    ASSERT_TRUE(StepUntilTrue([&] { return zip->IsAvailable() && hero->cc->isGrounded; }, 300));
    // From the sidewalk beside the low block, into its zone, a tap of the hook button.
    GameObject* point = GameObject::Find("World/Blocks/Block_W1/Roof/HookPoint");
    ASSERT_NE(point, nullptr);
    const Vector3 top = point->transform()->position();
    // Puts the hero 14 to the side of the hook point and just above the ground, then turns him
    // towards it. The look target is at height 0, not at the roof's, to keep the turn level.
    hero->cc->rigidBody()->position({top.x + 14, 0.05f, top.z});
    hero->transform()->LookAt(Vector3{top.x, 0, top.z});
    // A few frames for the physics to notice the new place before the hook is used.
    StepFrames(5);
    hub->btHook->SetActive(true);
    // Calls the hub's handler directly with the chosen point, so the zip's goal doesn't depend on
    // which zone was entered last.
    hub->OnHookClick(point);
    ASSERT_TRUE(StepUntilTrue(
        [&] { return zip->HookState() == vHookController::HookStateType::Sit; }, 600));
    // A jump ends the pose; the hero stands on the roof.
    Press(Key::JUMP, 120);
    ASSERT_TRUE(StepUntilTrue([&] { return hero->cc->isGrounded; }, 300));
    // Being grounded would hold on the street too; only the height shows that he stands on the
    // roof.
    EXPECT_NEAR(hero->transform()->position().y, top.y, 0.2f);

    // A drop from 40 up beside the block, higher than any climbable roof: the fall rolls near
    // the ground.
    auto* roll = hero->GetComponent<vLandingRoll>();
    const Animator& animator = *hero->GetComponent<Animator>();
    hero->cc->rigidBody()->position({top.x + 14, 40.0f, top.z});
    // Latched across the polls, because the roll is over by the time the wait may end. It also
    // keeps the wait from ending at once on the grounded state left from the roof.
    bool rolled = false;
    ASSERT_TRUE(StepUntilTrue(
        [&] {
            rolled |=
                roll->IsOnAction() && animator.GetCurrentAnimatorStateInfo(0).IsName("LandingRoll");
            // Wants the whole course: a roll seen, then ground under the feet and the action
            // finished. A landing without a roll runs into the 600 frames and fails.
            return rolled && hero->cc->isGrounded && !roll->IsOnAction();
        },
        600));
    EXPECT_TRUE(MissingNames().empty()) << MissingNames().front();
}

}  // namespace
