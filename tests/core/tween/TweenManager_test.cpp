// Tween facade: set-up with and without its asset, shortcut durations, start forms, velocity
// forms (including a speed of 0 and a distance of 0), time bases, kills and canned animations.
#include "core/tween/TweenManager.h"

#include <cmath>

#include "engine/tween/TweenWorld.h"
#include "tests/support/EngineFixture.h"

namespace {

class TweenManagerTest : public EngineTest {
protected:
    // Rounds to the nearest frame count instead of truncating, because a float division such as
    // 0.3 / 0.01 may land just below 30 and would then lose a frame.
    void StepSeconds(float seconds, float dt = 0.01f) {
        StepFrames(static_cast<int>(std::lround(seconds / dt)), dt);
    }
    // Compares by the distance between the points, so eps bounds the combined error of the three
    // axes and not each one separately.
    static bool Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
        return (a - b).magnitude() < eps;
    }
};

TEST_F(TweenManagerTest, MissingAssetIsLoggedOnceTheLibrarySetUpOnceAndShortcutsStillWork) {
    // A failed lookup is remembered: three calls return null but log a single error.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TweenManager::Ins(), nullptr);
    EXPECT_EQ(Debug::CapturedText(LogType::Error).size(), 1u);
    EXPECT_TRUE(LoggedError("create a TweenManager asset"));
    // The tween library is configured even though the asset is missing, so these values hold
    // without one.
    const auto& settings = engine::detail::TweenWorld::Instance().settings;
    EXPECT_TRUE(settings.useSafeMode);
    EXPECT_FALSE(settings.recycleAllByDefault);
    EXPECT_EQ(settings.logBehaviour, LogBehaviour::Verbose);
    EXPECT_EQ(settings.tweenersCapacity, 250);
    EXPECT_EQ(settings.sequencesCapacity, 1000);

    int called = 0;
    TweenManager::TweenDelay(0.2f, [&] { ++called; });
    StepSeconds(0.3f);
    EXPECT_EQ(called, 1);
    // The shortcut above came after three Ins() calls, and none of them may have configured the
    // library a second time.
    EXPECT_FALSE(Debug::CapturedContains("set up again"));
    EXPECT_EQ(Debug::CapturedText(LogType::Error).size(), 1u);
}

TEST_F(TweenManagerTest, RegisteredAssetIsFoundByItsResourceName) {
    Resources::RegisterAsset<TweenManager>(TweenManager::kResourceName);
    TweenManager* asset = TweenManager::Ins();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(TweenManager::Ins(), asset);
    EXPECT_TRUE(Debug::CapturedText(LogType::Error).empty());
}

TEST_F(TweenManagerTest, VelocityFormsDeriveTheirDurationFromTheDistance) {
    GameObject* parent = GameObject::Create("Parent");
    // Offsets the parent by 10 on X, so local and world positions differ and a mix-up of the two
    // spaces changes the measured distance.
    parent->transform()->position(Vector3(10, 0, 0));
    Transform* t = GameObject::Create("T")->transform();
    t->SetParent(parent->transform(), false);

    // The distance is the difference of the uniform scale values, |1 - 2| = 1, so at speed 2 it
    // takes 0.5 s. Measuring the length of the scale vector would give about 0.87 s.
    EXPECT_FLOAT_EQ(TweenManager::TweenScaleVelocity(t, 2.0f, 1.0f, 2.0f)->Duration(), 0.5f);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));  // the start form set it at once
    // Local: from (0,0,0) to (3,4,0); world: from (10,0,0) to (13,4,0).
    EXPECT_FLOAT_EQ(TweenManager::TweenMoveVelocity(t, Vector3(3, 4, 0), 5.0f)->Duration(), 1.0f);
    // No frame is stepped in this test, so the tweens made earlier have not moved the object and
    // the distance is still measured from its start: a 3-4-5 triangle, 5 units at speed 5.
    EXPECT_FLOAT_EQ(TweenManager::TweenMoveVelocity(t, Vector3(13, 4, 0), 5.0f, false)->Duration(),
                    1.0f);
    // The start form moves X to 2 at once and measures from there: from 2 to 6 at speed 2 is 2 s.
    EXPECT_FLOAT_EQ(TweenManager::TweenMoveVelocityX(t, 2.0f, 6.0f, 2.0f)->Duration(), 2.0f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 2.0f);
    // The jump start form places the object in the parent's space and measures from there.
    auto jump =
        TweenManager::TweenJumpVelocity(t, Vector3(1, 0, 0), Vector3(1, 0, 4), 1.0f, 1, 2.0f, true);
    EXPECT_TRUE(Near(t->localPosition(), Vector3(1, 0, 0)));
    EXPECT_TRUE(Near(t->position(), Vector3(11, 0, 0)));
    // From Z 0 to Z 4 at speed 2 gives 2 s. The jump height of 1 adds nothing to the distance.
    EXPECT_FLOAT_EQ(jump->Duration(), 2.0f);

    Text* label = GameObject::Create("Label")->AddComponent<Text>();
    // For text the value is seconds per character and not a speed: 20 characters at 0.05 s each
    // make 1 s.
    EXPECT_FLOAT_EQ(
        TweenManager::TweenRunTextVelocity(label, "twenty characters!!!", 0.05f)->Duration(), 1.0f);
    // The distance is taken without its sign: from 3 to -1 is 4, which at speed 2 lasts 2 s.
    EXPECT_FLOAT_EQ(TweenManager::TweenFloatVelocity(3, -1, 2, nullptr)->Duration(), 2.0f);
    auto* rect = RectTransform::Create("Rect");
    // The anchor distance is the straight line: sqrt(36 + 64) = 10, at speed 5 again 2 s.
    EXPECT_FLOAT_EQ(
        TweenManager::TweenMoveAnchorVelocity(rect, Vector2(0, 0), Vector2(6, 8), 5)->Duration(),
        2.0f);
}

TEST_F(TweenManagerTest, ZeroOrNegativeVelocityAndZeroDistanceCompleteAtOnce) {
    Transform* t = GameObject::Create("T")->transform();
    int completed = 0;
    struct Case {
        Vector3 to;
        float velocity;
    };
    // Zero, negative and NaN speeds have no usable duration, and 1e9 gives one far shorter than a
    // frame. All four must yield a finite duration and arrive within one frame.
    for (Case c : {Case{Vector3(3, 0, 0), 0.0f}, Case{Vector3(3, 0, 0), -2.0f},
                   Case{Vector3(3, 0, 0), NAN}, Case{Vector3(3, 0, 0), 1e9f}}) {
        // Put back to the origin each time, otherwise the later cases would start at their target
        // and test a distance of 0 instead.
        t->localPosition(Vector3::zero);
        auto tw = TweenManager::TweenMoveVelocity(t, c.to, c.velocity);
        tw->OnComplete([&] { ++completed; });
        EXPECT_TRUE(std::isfinite(tw->Duration()));
        StepFrames(1);
        EXPECT_TRUE(Near(t->localPosition(), c.to)) << c.velocity;
    }
    auto still = TweenManager::TweenScaleVelocity(t, 1.0f, 1.0f, 3.0f);  // distance 0
    EXPECT_FLOAT_EQ(still->Duration(), 0.0f);
    still->OnComplete([&] { ++completed; });
    StepFrames(1);
    // Four completions from the loop and one from the tween without distance: a duration of 0
    // still runs OnComplete.
    EXPECT_EQ(completed, 5);
    EXPECT_FALSE(LoggedError("velocity"));
}

TEST_F(TweenManagerTest, StartFormsSetThePropertyFirstAndKeepTheRest) {
    auto* image = RectTransform::Create("Image")->gameObject()->AddComponent<Image>();
    image->color(Color(0.1f, 0.2f, 0.3f, 1.0f));
    TweenManager::TweenChangeAlphaImage(image, 0.0f, 1.0f, 1.0f);
    // Checked before any frame: the start alpha is applied by the call itself and the other
    // channels keep their values.
    EXPECT_EQ(image->color(), Color(0.1f, 0.2f, 0.3f, 0.0f));
    // Steps slightly past the duration, so a rounding error in the summed frame times can't leave
    // the tween one frame short of its end.
    StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    EXPECT_FLOAT_EQ(image->color().r, 0.1f);

    Transform* t = GameObject::Create("T")->transform();
    t->localScale(Vector3(3, 1, 5));
    // The tween ends on the whole scale taken at the call, (3, 4, 5), not on Y alone, so changes
    // made to X or Z meanwhile are gone by its end.
    TweenManager::TweenScaleY(t, 2.0f, 4.0f, 0.5f);
    EXPECT_EQ(t->localScale(), Vector3(3, 2, 5));
    t->localScale(Vector3(7, 2, 7));  // changed after the call: X and Z come back
    StepSeconds(0.55f);
    EXPECT_TRUE(Near(t->localScale(), Vector3(3, 4, 5)));

    auto* group = GameObject::Create("Group")->AddComponent<CanvasGroup>();
    TweenManager::TweenChangeAlphaCanvasGroup(group, 1.0f, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(TweenManagerTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    std::vector<float> scaled, unscaled;
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    Time::timeScale(0.0f);
    TweenManager::TweenMoveTime(a, Vector3(1, 0, 0), 0.5f);
    // Differs from the tween on `a` in the last flag, which selects unscaled time; the one before
    // it keeps the target local.
    TweenManager::TweenMoveTime(b, Vector3(1, 0, 0), 0.5f, true, true);
    int delayed = 0;
    TweenManager::TweenDelay(
        0.2f, [&] { ++delayed; }, true);
    StepSeconds(0.6f);
    EXPECT_TRUE(Near(a->localPosition(), Vector3::zero));
    EXPECT_TRUE(Near(b->localPosition(), Vector3(1, 0, 0)));
    EXPECT_EQ(delayed, 1);
    // The value tween runs on scaled time only.
    float last = -1.0f;
    TweenManager::TweenFloatTime(0.0f, 10.0f, 1.0f, [&](float v) { last = v; });
    StepSeconds(0.5f);
    // Allows for both outcomes at a time scale of 0: the setter was not called and `last` is still
    // -1, or it was called with the start value 0.
    EXPECT_LE(last, 0.0f);
    Time::timeScale(1.0f);
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(last, 10.0f);
}

TEST_F(TweenManagerTest, KillTweenKillsOnlyActiveTweensWithoutCompletingThem) {
    Transform* t = GameObject::Create("T")->transform();
    int completed = 0;
    auto tw = TweenManager::TweenMoveTime(t, Vector3(4, 0, 0), 1.0f);
    tw->OnComplete([&] { ++completed; });
    // Stops halfway, so the kill hits a running tween and the position noted afterwards lies short
    // of the target.
    StepSeconds(0.5f);
    TweenManager::KillTween(tw);
    EXPECT_FALSE(tw->IsActive());
    const Vector3 stopped = t->localPosition();
    StepSeconds(1.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(Near(t->localPosition(), stopped));
    TweenManager::KillTween(tw);  // already killed: nothing
    TweenManager::KillTween(nullptr);

    auto done = TweenManager::TweenDelay(0.1f, [&] { ++completed; });
    StepSeconds(0.2f);
    // This delay has already finished and run its callback; killing it must not run the callback
    // again, so the count stays at 1.
    TweenManager::KillTween(done);
    EXPECT_EQ(completed, 1);

    TweenManager::TweenScale(t, 0.0f, 1.0f);
    TweenManager::TweenDelay(1.0f, [&] { ++completed; });
    // Called before any frame, so neither tween has acted yet. The scale staying at one and the
    // count staying at 1 show that both are gone.
    TweenManager::KillAllTween();
    StepSeconds(1.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Near(t->localScale(), Vector3::one));
}

TEST_F(TweenManagerTest, CannedAnimations) {
    Transform* t = GameObject::Create("T")->transform();
    int confirmed = 0;
    float confirmedAt = 0.0f;
    const float start = Time::time();
    TweenManager::ScaleConfirm(t, [&] {
        ++confirmed;
        confirmedAt = Time::time() - start;
    });
    StepSeconds(0.2f);
    EXPECT_TRUE(Near(t->localScale(), Vector3(1.35f, 1.35f, 1.35f), 0.02f));
    StepSeconds(0.3f);
    EXPECT_EQ(confirmed, 1);
    // The callback comes at 0.3 s, after the peak seen at 0.2 s. The tolerance is one and a half
    // frames of 0.01 s, since a callback can only run on a frame.
    EXPECT_NEAR(confirmedAt, 0.3f, 0.015f);
    EXPECT_TRUE(Near(t->localScale(), Vector3::one));

    GameObject* popup = GameObject::Create("Popup");
    auto show = TweenManager::ScaleToShow(popup);
    // Already zero before the first frame, so the popup doesn't appear at full size for a moment.
    EXPECT_EQ(popup->transform()->localScale(), Vector3::zero);
    EXPECT_FLOAT_EQ(show->Duration(), 0.4f);
    EXPECT_EQ(show->EaseType(), Ease::OutBack);
    EXPECT_EQ(TweenManager::ScaleToHide(popup)->EaseType(), Ease::InBack);

    auto shake = TweenManager::ShakeFail(t);
    EXPECT_NEAR(shake->Duration(), 0.4f, 1e-5f);
    StepSeconds(0.5f);
    // The shake lasts 0.4 s and must leave no rotation behind. Comparing angles avoids depending
    // on the sign of the quaternion.
    EXPECT_LT(Quaternion::Angle(t->localRotation(), Quaternion::identity), 0.01f);

    // The fall animation first kills what runs on the transform.
    TweenManager::TweenMoveTime(t, Vector3(9, 0, 0), 1.0f);
    // If the move started just above survived, the object would stand at X 9 by the end; the
    // position check at zero proves it was killed.
    TweenManager::FallToGroundAnim(t);
    StepSeconds(0.1f);
    EXPECT_TRUE(Near(t->localScale(), Vector3(1.1f, 0.9f, 1.0f), 0.02f));
    StepSeconds(1.0f);
    EXPECT_TRUE(Near(t->localScale(), Vector3::one));
    EXPECT_TRUE(Near(t->localPosition(), Vector3::zero));

    auto jump = TweenManager::JumpTo(t, Vector3(0, 0, 2));
    EXPECT_FLOAT_EQ(jump->Duration(), 0.5f);
    StepSeconds(0.6f);
    EXPECT_TRUE(Near(t->position(), Vector3(0, 0, 2)));
    // The ease turns the fraction 0.5 into a share of the range from 0 to 10: linear gives 5, and
    // the custom function gives 0.5 * 0.5 = 0.25, so 2.5.
    EXPECT_FLOAT_EQ(TweenManager::TweenEasedValue(0, 10, 0.5f, Ease::Linear), 5.0f);
    EXPECT_FLOAT_EQ(TweenManager::TweenEasedValue(0, 10, 0.5f, [](float f) { return f * f; }),
                    2.5f);
}

}  // namespace
