// Floating damage numbers: spawned from a template at the hit point with the value shown,
// rising and fading, gone after their lifetime; a template without the component is refused.
#include "packages/damagenumbers/DamageNumber.h"

#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

// Registers two templates: a number with its Text on a child object, and a plain object that lacks
// the component.
class DamageNumberTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::RegisterTemplate("UI/Number", [] {
            GameObject* root = GameObject::Create("Number");
            root->AddComponent<DamageNumber>();
            GameObject* label = GameObject::Create("Label");
            label->transform()->SetParent(root->transform());
            label->AddComponent<Text>();
            return root;
        });
        Resources::RegisterTemplate("UI/Plain", [] { return GameObject::Create("Plain"); });
    }
};

TEST_F(DamageNumberTest, ShowsTheValueRisesFadesAndGoes) {
    // Held as a Ref because the object destroys itself; alive() can still be asked afterwards,
    // which a raw pointer would not allow.
    Ref<DamageNumber> n =
        DamageNumber::Spawn(Resources::LoadTemplate("UI/Number"), {1, 2, 3}, 24.6f);
    ASSERT_TRUE(n.alive());
    // With no decimals set, 24.6 is rounded to 25, not cut to 24.
    EXPECT_EQ(n->text(), "25");
    EXPECT_EQ(n->gameObject()->GetComponentInChildren<Text>()->text(), "25");
    EXPECT_EQ(n->transform()->position(), (Vector3{1, 2, 3}));

    // 30 frames of 1/60 s make 0.5 s, where alpha is half gone; the 32 frames below bring the
    // total to about 1.03 s, past the lifetime.
    StepFrames(30, 1.0f / 60.0f);
    EXPECT_GT(n->transform()->position().y, 2.4f);
    EXPECT_NEAR(n->alpha(), 0.5f, 0.02f);
    StepFrames(32, 1.0f / 60.0f);
    EXPECT_FALSE(n.alive());
}

TEST_F(DamageNumberTest, DecimalsAndBadTemplates) {
    DamageNumber* n = DamageNumber::Spawn(Resources::LoadTemplate("UI/Number"), {}, 7.25f);
    n->decimals = 1;
    // Spawn has already written the text, so the value is set again for the new decimals to show.
    n->SetValue(7.25f);
    // 7.25 is exact in binary, and this tie goes to the even digit, giving 7.2 and not 7.3.
    EXPECT_EQ(n->text(), "7.2");

    EXPECT_EQ(DamageNumber::Spawn(nullptr, {}, 1), nullptr);
    EXPECT_EQ(DamageNumber::Spawn(Resources::LoadTemplate("UI/Plain"), {}, 1), nullptr);
    EXPECT_TRUE(LoggedError("has no DamageNumber"));
    // The copy is made before the component is looked for. Its destruction takes effect with the
    // next frame, so it can still be found here.
    ASSERT_NE(GameObject::Find("Plain(Clone)"), nullptr);
    StepFrames(1);
    EXPECT_EQ(GameObject::Find("Plain(Clone)"), nullptr) << "the refused copy stays in the scene";
}

}  // namespace
