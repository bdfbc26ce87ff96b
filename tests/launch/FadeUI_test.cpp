/*
 * Checks one FadeUI flash by sampling it at fixed times: the object is switched on, the callback
 * runs at full alpha, and the object is switched off after the fade out.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "launch/ContentCarousel.h"
#include "tests/support/EngineFixture.h"

namespace {

using WendoLib::Splash::FadeUI;

using FadeUITest = EngineTest;

TEST_F(FadeUITest, FlashesInRunsTheCallbackAtTheTopAndHidesAfterFadingOut) {
    GameObject* object = GameObject::Create("Flash");
    auto* fade = object->AddComponent<FadeUI>();
    fade->cvg = object->AddComponent<CanvasGroup>();
    fade->cvg->alpha(0);
    object->SetActive(false);
    // A value no alpha can have, so a callback that never ran fails the comparison with 1.
    float alphaAtCallback = -1;
    fade->Fade([&] { alphaAtCallback = fade->cvg->alpha(); });
    EXPECT_TRUE(object->activeSelf());
    StepUntil(0.2f);
    EXPECT_FLOAT_EQ(alphaAtCallback, 1.0f);
    EXPECT_TRUE(object->activeSelf());
    StepUntil(0.4f);
    EXPECT_FLOAT_EQ(fade->cvg->alpha(), 0.0f);
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
