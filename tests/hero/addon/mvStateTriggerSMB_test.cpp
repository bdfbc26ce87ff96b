/*
 * Checks behaviours that act once per visit to a state, on entering, at a normalized time or on
 * leaving, with the time scale and a random sound as the actions. Build makes a controller whose
 * "Act" state carries the behaviour, the test configures it, and MakeAnimator then puts the
 * controller on a new object. From there Play and hand-fed updates move the animator through its
 * visits. The last test covers the related time reading and cross-fade helpers.
 */
#include "hero/addon/mvStateTriggerSMB.h"

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "hero/addon/mvCrossFade.h"
#include "hero/addon/mvTime.h"
#include "tests/support/EngineFixture.h"

using namespace com::torvane::games;
using T = mvStateTriggerType;

namespace {

// Counts its calls; the global time scale is still set.
class CountedTimeScale : public mvTimeScaleSMB {
public:
    // Shared, so a copy of the behaviour counts into the same number as its source.
    std::shared_ptr<int> fires = std::make_shared<int>(0);
    void SetTimeScale() override {
        ++*fires;
        mvTimeScaleSMB::SetTimeScale();
    }
};

class StateTriggerTest : public EngineTest {
protected:
    // "Idle" (default) and a 1 s looping "Act" carrying the behaviour B.
    template <class B>
    B* Build(T type, float normalizedTime) {
        // The returned pointer is the behaviour on the controller and is there to be configured.
        // Finish that before MakeAnimator, and read the running behaviour through the animator's
        // GetBehaviour. Each call replaces the controller, so the cases of a loop do not inherit
        // settings from each other.
        controller = std::make_shared<AnimatorController>("trigger");
        AnimatorStateMachine* root = controller->AddLayer("Base Layer")->stateMachine();
        root->AddState("Idle");
        AnimatorState* act = root->AddState("Act");
        act->loop = true;
        B* proto = act->AddStateMachineBehaviour<B>();
        proto->triggerType = type;
        proto->normalizedTime = normalizedTime;
        return proto;
    }
    Animator* MakeAnimator(const Vector3& at = Vector3::zero) {
        GameObject* g = GameObject::Create("Hero");
        g->transform()->position(at);
        auto* a = g->AddComponent<Animator>();
        a->runtimeAnimatorController(controller);
        a->Update(0.1f);
        return a;
    }
    std::shared_ptr<AnimatorController> controller;
};

TEST_F(StateTriggerTest, TimeScaleFiresOncePerVisitAtItsTriggerPoint) {
    // Per visit: the entering update, 8 more updates of `step` (the entering one advances the
    // state too), then the exit.
    struct Case {
        T type;
        float at;
        float step;
        std::vector<int> afterEachStep;  // fires so far: enter, 8 updates, exit
    };
    // Entry n stands at n steps into the state. With steps of 0.2 the point 0.5 is first passed at
    // entry 3 (0.6); with steps of 0.3 the point 0.95 is first passed at entry 4 (1.2).
    const Case cases[] = {
        {T::EnterState, 0.5f, 0.2f, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        // At 0.6; not again when the next loop passes 0.5 (1.6).
        {T::NormalizedTime, 0.5f, 0.2f, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
        // 0.9 to 1.2 wraps past 0.95 (fraction 0.2): the point was passed all the same.
        {T::NormalizedTime, 0.95f, 0.3f, {0, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
        {T::ExitState, 0.5f, 0.2f, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " at " << c.at);
        Build<CountedTimeScale>(c.type, c.at)->targetTimeScale = 0.5f;
        Animator* a = MakeAnimator();
        std::shared_ptr<int> fires = a->GetBehaviour<CountedTimeScale>()->fires;
        // The second visit shows that the behaviour can fire again after an exit. The counter runs
        // on, so the visits already done, at one fire each, are subtracted: a total of 2 in the
        // second visit is recorded as 1, and both visits compare with the same row.
        for (int visit = 0; visit < 2; ++visit) {
            std::vector<int> seen;
            a->Play("Act");
            a->Update(c.step);
            seen.push_back(*fires - visit);
            for (int i = 0; i < 8; ++i) {
                a->Update(c.step);
                seen.push_back(*fires - visit);
            }
            a->Play("Idle");
            a->Update(c.step);
            seen.push_back(*fires - visit);
            EXPECT_EQ(seen, c.afterEachStep) << "visit " << visit;
        }
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
        // The scale is global; left at 0.5 it would let the next case pass the check above without
        // setting anything.
        Time::timeScale(1.0f);
        Object::Destroy(a->gameObject());
        StepFrames(1);
    }
}

class SoundTriggerTest : public StateTriggerTest {
protected:
    void SetUp() override {
        StateTriggerTest::SetUp();
        Resources::RegisterTemplate("Audio source", [] {
            GameObject* g = GameObject::Create("AudioSource");
            // With playOnAwake off, a playing source can only have been started by the behaviour.
            g->AddComponent<AudioSource>()->playOnAwake(false);
            return g;
        });
        // A template without an AudioSource, for the case where an object is made but has nothing
        // to play through.
        Resources::RegisterTemplate("Silent", [] { return GameObject::Create("Silent"); });
        clips = {AudioClip::Create("Step0", 1), AudioClip::Create("Step1", 1)};
    }
    std::vector<Ref<AudioClip>> clips;
};

TEST_F(SoundTriggerTest, PlaysARandomClipFromOneAudioObjectMadeOnTheFirstPlay) {
    auto* proto = Build<mvTriggerSoundSMB>(T::EnterState, 0.5f);
    proto->audioSourcePrefab = Resources::LoadTemplate("Audio source");
    proto->clipList = clips;
    // Position and rotation both differ from the defaults, so the checks below can tell that the
    // audio object takes the animator's place but not its turn.
    Animator* a = MakeAnimator(Vector3(3, 0, 4));
    a->transform()->rotation(Quaternion::Euler(0, 90, 0));
    auto* sound = a->GetBehaviour<mvTriggerSoundSMB>();
    EXPECT_FALSE(sound->audioSourceObject);

    a->Play("Act");
    a->Update(0.1f);
    GameObject* made = sound->audioSourceObject;
    ASSERT_TRUE(made);
    EXPECT_EQ(made->transform()->position(), Vector3(3, 0, 4));
    EXPECT_EQ(made->transform()->rotation(), Quaternion::identity);
    auto* source = made->GetComponent<AudioSource>();
    EXPECT_TRUE(source->isPlaying());
    // Only the bounds are checked, so the test holds for whatever pitch is picked within them.
    EXPECT_GE(source->pitch(), 0.8f);
    EXPECT_LE(source->pitch(), 1.2f);

    // The next visit plays through the same object, which stays where it was made.
    a->transform()->position(Vector3(-5, 0, 0));
    // Going through Idle ends the visit; without a new entry the trigger would not fire a second
    // time.
    a->Play("Idle");
    a->Update(0.1f);
    a->Play("Act");
    a->Update(0.1f);
    EXPECT_EQ(sound->audioSourceObject.get(), made);
    EXPECT_EQ(made->transform()->position(), Vector3(3, 0, 4));
    EXPECT_EQ(Object::FindObjectsOfType<AudioSource>().size(), 1u);
}

TEST_F(SoundTriggerTest, NothingPlaysWithoutATemplateClipsOrAnAudioSource) {
    struct Case {
        const char* name;
        const char* templatePath;  // none: no template
        bool withClips;
        bool objectMade;
    };
    // The last column tells how far the play gets: a missing template or an empty clip list stops
    // it before an object is made, a missing source only afterwards.
    const Case cases[] = {{"no template", nullptr, true, false},
                          {"no clips", "Audio source", false, false},
                          {"template without a source", "Silent", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* proto = Build<mvTriggerSoundSMB>(T::EnterState, 0.5f);
        if (c.templatePath) proto->audioSourcePrefab = Resources::LoadTemplate(c.templatePath);
        if (c.withClips) proto->clipList = clips;
        Animator* a = MakeAnimator();
        a->Play("Act");
        a->Update(0.1f);
        EXPECT_EQ(static_cast<bool>(a->GetBehaviour<mvTriggerSoundSMB>()->audioSourceObject),
                  c.objectMade);
        EXPECT_TRUE(Object::FindObjectsOfType<AudioSource>().empty());
        EXPECT_FALSE(LoggedError("AudioClip"));
        Object::Destroy(a->gameObject());
        StepFrames(1);
    }
}

TEST_F(StateTriggerTest, NormalizedTimeReadsTheNextStateInACrossFadeRoundedHalvesToEven) {
    // The behaviour plays no part here; Build is called for its Idle and its looping 1 s Act.
    Build<CountedTimeScale>(T::EnterState, 0.5f);
    Animator* a = MakeAnimator();
    a->Play("Act", 0, 0.0f);
    a->Update(1.375f);  // 1.375 loops: fraction 0.375 to two decimals, halves to even
    // 0.375 is exact in binary and lies halfway between 0.37 and 0.38, so the even last digit
    // decides: 0.38. With no decimals it rounds down to 0.
    EXPECT_FLOAT_EQ(mvTime::GetNormalizedTime(a, 0, 2), 0.38f);
    EXPECT_FLOAT_EQ(mvTime::GetNormalizedTime(a, 0, 0), 0.0f);

    mvCrossFadeExtension::CrossFadeInFixedTime(a, {"Idle", 0, 0.125f, 0.5f});
    // An update of zero length starts the fade without moving time on, so Idle still stands at its
    // start offset of 0.125, which rounds to the even 0.12.
    a->Update(0.0f);
    ASSERT_TRUE(a->IsInTransition(0));
    EXPECT_FLOAT_EQ(mvTime::GetNormalizedTime(a, 0, 2), 0.12f);  // Idle's 0.125
    EXPECT_FLOAT_EQ(mvTime::GetNormalizedTime(nullptr, 0, 2), 0.0f);

    // The normalized form takes the duration in lengths of the playing state.
    a->Play("Act", 0, 0.0f);
    a->Update(0.1f);
    mvCrossFadeExtension::CrossFade(a, {"Idle", 0, 0.25f, 2.0f});
    // One second into a fade of two lengths of the 1 s Act, half of it remains. Had 0.25 been
    // taken as the duration, the fade would be over.
    a->Update(1.0f);
    EXPECT_TRUE(a->IsInTransition(0));
    mvCrossFadeExtension::CrossFade(nullptr, {"Idle", 0, 0, 0});
}

}  // namespace
