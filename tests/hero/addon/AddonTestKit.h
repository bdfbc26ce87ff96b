// Builders shared by the add-on's tests: a character on the add-on's controller chain with the
// add-on's input, standing settled on the ground, and the low-ceiling layer. Depends on the
// controller package's test character.
#pragma once

#include <gtest/gtest.h>

#include "hero/addon/mvThirdPersonController.h"
#include "hero/addon/mvThirdPersonInput.h"
#include "tests/packages/tpc/TestCharacter.h"
#include "tests/support/EngineFixture.h"

namespace addontest {

// The layer of low ceilings the characters crouch under.
constexpr int kLowCeilingLayer = 11;

class AddonCharacterTest : public EngineTest {
protected:
    // Ground, and a character of controller type C with input I at `feet`, settled.
    template <class I = com::torvane::games::mvThirdPersonInput,
              class C = com::torvane::games::mvThirdPersonController>
    C* StandingCharacter(const Vector3& feet = {0, 0, 0}) {
        tpctest::MakeGround();
        C* c = tpctest::MakeCharacter<C>(feet);
        c->autoCrouchLayer = 1 << kLowCeilingLayer;
        cc = c;
        input = c->gameObject()->template AddComponent<I>();
        EXPECT_TRUE(StepUntilTrue([&] { return c->isGrounded; }, 120));
        StepFrames(10);
        return c;
    }
    // A low-ceiling slab, 2 x 2 wide and 0.5 thick, its underside at `bottom`, centred at x.
    BoxCollider* Ceiling(float x, float bottom) {
        BoxCollider* box =
            tpctest::MakeBox(Vector3{x, bottom + 0.25f, 0}, Vector3{2, 0.5f, 2}, "Ceiling");
        box->gameObject()->layer(kLowCeilingLayer);
        return box;
    }

    com::torvane::games::mvThirdPersonController* cc = nullptr;
    tpc::ThirdPersonInput* input = nullptr;
};

}  // namespace addontest
