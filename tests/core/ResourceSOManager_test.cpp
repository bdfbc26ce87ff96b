// Data assets and object templates loaded on first use by their class name: retries while the
// asset is absent, one shared asset once found, and a template copy placed under DDOL.
#include "core/singleton/ResourceSOManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class SoundBank : public ResourceSOManager<SoundBank> {
public:
    int volume = 0;
};

class Overlay : public ResourceSingleton<Overlay> {
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

class ResourceSOManagerTest : public EngineTest {};

TEST_F(ResourceSOManagerTest, AnAbsentAssetReadsNoneAndIsLookedForAgainOnEveryAccess) {
    EXPECT_EQ(SoundBank::Instance(), nullptr);
    EXPECT_EQ(SoundBank::Instance(), nullptr);
    Resources::RegisterAsset<SoundBank>("SoundBank", [](SoundBank& s) { s.volume = 7; });
    SoundBank* bank = SoundBank::Instance();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->volume, 7);
    EXPECT_EQ(SoundBank::Instance(), bank);
}

TEST_F(ResourceSOManagerTest, ResourceSingletonInstantiatesTheTemplateUnderDDOLOnce) {
    EXPECT_EQ(Overlay::AssetName(), "Overlay");
    Resources::RegisterTemplate("Overlay", [] {
        GameObject* root = GameObject::Create("Overlay");
        root->AddComponent<Overlay>();
        return root;
    });
    Overlay* overlay = Overlay::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->inits, 1);
    EXPECT_EQ(overlay->transform()->parent(), DDOL::Instance()->transform());
    EXPECT_EQ(Overlay::Instance(), overlay);
    EXPECT_EQ(Object::FindObjectsOfType<Overlay>().size(), 1u);
}

TEST_F(ResourceSOManagerTest, ResourceSingletonWithoutItsTemplateReportsAndReadsNone) {
    EXPECT_EQ(Overlay::Instance(), nullptr);
    EXPECT_TRUE(LoggedError("no object template named \"Overlay\""));
}

}  // namespace
