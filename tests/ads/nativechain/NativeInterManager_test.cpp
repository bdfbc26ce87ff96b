/*
 * Drives a chain of full-screen native ads through a simulated ads SDK and checks when panels
 * appear and when the caller's completion runs. A remote config record and the panels are set up
 * first; the manager then takes its first placement at Load, shows it at CallNA and moves on as
 * countdowns end or close buttons are pressed. The completion is counted, so a lost or repeated
 * call shows up as a wrong number. StartAds and the config must come before Load, and panels must
 * exist before the manager that collects them. The config record is static and shared with the
 * code under test.
 */
#include "ads/presentation/nativechain/NativeInterManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/presentation/nativechain/NativeFullUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "tests/ads/nativechain/NativeFixture.h"

namespace ads_test {
namespace {

using PirelLib::Scripts::Ads::NativeFullUI;
using PirelLib::Scripts::Ads::NativeInterManager;
using WendoLib::Splash::D_AdsConfig;
using WendoLib::Splash::NativeInterConfig;

using Names = std::vector<std::string>;

// Panels join the chain in the order of the AddFull calls, because AddManager copies the list as
// it stands; a panel added after AddManager is not part of that manager's chain.
class NativeInterManagerTest : public NativeTest {
protected:
    // Replaces the whole record with two entries. The first is a disabled decoy for "other", so a
    // manager that took entry 0 instead of searching by placement would find the chain off and
    // fail the tests that expect it to run.
    static void Configure(bool enabled, Names pos, Names names) {
        D_AdsConfig config;
        config.naInterConfigs = std::vector<NativeInterConfig>{
            NativeInterConfig{false, Names{"other"}, Names{"Full0"}, false},
            NativeInterConfig{enabled, std::move(pos), std::move(names), false}};
        CommonRemoteConfig::adsConfig = config;
    }

    // A chain panel: its own object holds the native panel and the chain's part; the ring,
    // the text and the close button are children.
    NativeFullUI* AddFull(const std::string& displayName, float timeClose) {
        // The native panel and the chain part share one object, so hiding that object hides both,
        // and Shown can judge the pair by a single flag.
        NativeUIManager* native = AddPanel("Panel " + displayName);
        GameObject* object = native->gameObject();
        NativeFullUI* full = object->AddComponent<NativeFullUI>();
        full->displayName = displayName;
        full->native = native;
        full->timeClose = timeClose;
        GameObject* ring = GameObject::Create("Ring");
        ring->transform()->SetParent(object->transform());
        full->closeNativeFullImg = ring->AddComponent<Image>();
        GameObject* text = GameObject::Create("Time");
        text->transform()->SetParent(object->transform());
        full->closeNativeFullTimeTxt = text->AddComponent<Text>();
        GameObject* button = GameObject::Create("Close");
        button->transform()->SetParent(object->transform());
        full->closeNativeFullButton = button;
        // The close button is bound to the panel's named method, as layouts wire it.
        button->AddComponent<Button>()->onClick.AddPersistentListener(full, "OnCloseAds");
        panels.push_back(full);
        return full;
    }

    // The object stays inactive until nativeFullUis is filled, so activation finds the complete
    // panel list. Adding the component to an active object would let its startup run on an empty
    // list.
    NativeInterManager* AddManager() {
        GameObject* object = GameObject::Create("NativeInterManager");
        object->SetActive(false);
        manager = object->AddComponent<NativeInterManager>();
        for (NativeFullUI* panel : panels) manager->nativeFullUis.emplace_back(panel);
        object->SetActive(true);
        return manager;
    }

    // Reads the panel's own flag, not that of its parents; this is enough here because AddPanel is
    // called without a parent.
    bool Shown(NativeFullUI* panel) const { return panel->gameObject()->activeSelf(); }

    // Plain pointers to objects of the scene: clearing this list forgets the panels but does not
    // destroy them.
    std::vector<NativeFullUI*> panels;
    NativeInterManager* manager = nullptr;
};

// Two placements on two panels: the first requests at Load, shows at CallNA (which prepares
// the second), hands over when its countdown ends; the second's close button completes.
TEST_F(NativeInterManagerTest, TwoPanelChainShowsBothAndCompletesOnTheLastClose) {
    StartAds({"complete_all_step", "complete_all_step_2"});
    Configure(true, {"complete_all_step", "complete_all_step_2"}, {"Full1", "Full2"});
    NativeFullUI* first = AddFull("Full1", 2.0f);
    NativeFullUI* second = AddFull("Full2", 2.0f);
    AddManager();

    // Load already binds the first placement to the first panel. That panel is not the last, since
    // both a second placement and a second panel remain.
    manager->Load("complete_all_step");
    EXPECT_TRUE(manager->isActive);
    EXPECT_EQ(first->native->Pos(), "complete_all_step");
    EXPECT_FALSE(first->isLastAds);
    EXPECT_TRUE(Logged("[Load NA] complete_all_step"));
    ASSERT_TRUE(LoadAll({first->native.get()}));

    int completed = 0;
    // Showing the first panel also requests the second one's ad, which gives that ad the length of
    // the first countdown to load.
    manager->CallNA("complete_all_step", [&] { ++completed; });
    EXPECT_TRUE(Shown(first));
    EXPECT_TRUE(first->native->ShowingAd());
    EXPECT_EQ(second->native->Pos(), "complete_all_step_2");
    EXPECT_TRUE(second->isLastAds);
    // Both placements are now taken, one by Load and one by CallNA, so the list of waiting
    // placements is empty.
    EXPECT_TRUE(manager->adsPosition.empty());
    EXPECT_TRUE(Logged("[Load NEXT NA] complete_all_step_2"));
    EXPECT_FALSE(first->closeNativeFullButton->activeSelf());

    // The countdown runs on game time: it holds while the game is paused.
    Time::timeScale(0.0f);
    // 5 s of real time is well over the 2 s countdown, so a countdown on real time would have
    // handed over here.
    StepUntil(Time::realtimeSinceStartup() + 5.0f);
    EXPECT_TRUE(Shown(first));
    Time::timeScale(1.0f);
    // 1 s of the 2 s countdown has run, which leaves the ring about half full; the 0.3 bound
    // allows for frame steps.
    StepUntil(Time::realtimeSinceStartup() + 1.0f);
    EXPECT_GT(first->closeNativeFullImg->fillAmount(), 0.3f);
    // Together 2.1 s of game time have passed, just beyond the 2 s countdown, and the second ad
    // has had far more than its 0.5 s to fill.
    StepUntil(Time::realtimeSinceStartup() + 1.1f);
    EXPECT_FALSE(Shown(first));
    EXPECT_TRUE(Shown(second));
    EXPECT_EQ(completed, 0);

    // The last panel waits for its close button.
    StepUntil(Time::realtimeSinceStartup() + 3.0f);
    // After its 2 s countdown the last panel swaps the ring for the close button instead of
    // closing itself, so completion depends on the press.
    EXPECT_TRUE(second->closeNativeFullButton->activeSelf());
    EXPECT_FALSE(second->closeNativeFullImg->gameObject()->activeSelf());
    EXPECT_EQ(completed, 0);
    // Goes through the listener bound by name, so a renamed or unregistered OnCloseAds fails here,
    // where a direct call would not notice.
    second->closeNativeFullButton->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(Shown(second));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Calls("ShowFA:complete_all_step"), 0);
}

// A follower that never gets an ad must not stall the caller: when the first countdown ends, the
// chain closes that panel and completes without showing the second.
TEST_F(NativeInterManagerTest, SecondPanelNotLoadedCompletesAtHandOver) {
    StartAds({"complete_all_step"});  // the second placement has no native unit
    Configure(true, {"complete_all_step", "complete_all_step_2"}, {"Full1", "Full2"});
    NativeFullUI* first = AddFull("Full1", 1.0f);
    NativeFullUI* second = AddFull("Full2", 1.0f);
    AddManager();
    manager->Load("complete_all_step");
    ASSERT_TRUE(LoadAll({first->native.get()}));
    int completed = 0;
    manager->CallNA("complete_all_step", [&] { ++completed; });
    // 1.2 s covers the 1 s countdown with a small margin.
    StepUntil(Time::realtimeSinceStartup() + 1.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Shown(first));
    EXPECT_FALSE(Shown(second));
}

// More placements than panels: the panel that has no follower is the last one, so the chain
// still completes on its close.
TEST_F(NativeInterManagerTest, PanelWithoutFollowerIsTheLastOne) {
    StartAds({"a", "b"});
    Configure(true, {"a", "b"}, {"Full1"});
    NativeFullUI* first = AddFull("Full1", 1.0f);
    AddManager();
    manager->Load("a");
    // Placement "b" is still waiting, but there is no second panel to carry it, so being last
    // depends on the panels as well as on the placements.
    EXPECT_TRUE(first->isLastAds);
    ASSERT_TRUE(LoadAll({first->native.get()}));
    int completed = 0;
    manager->CallNA("a", [&] { ++completed; });
    // Past the 1 s countdown the panel must offer its close button. Were it treated as having a
    // follower, it would try to hand over and the button would stay hidden.
    StepUntil(Time::realtimeSinceStartup() + 1.2f);
    EXPECT_TRUE(first->closeNativeFullButton->activeSelf());
    first->OnCloseAds();
    EXPECT_EQ(completed, 1);
}

// Without a running chain the interstitial is shown and complete runs at once.
TEST_F(NativeInterManagerTest, ChainOffShowsTheInterstitialAndCompletes) {
    struct Case {
        const char* name;
        bool configured;
        bool enabled;
        const char* listed;
    };
    // Three ways to have no chain: an entry that matches but is disabled, a record whose entries
    // name only "other" and "elsewhere", and no record at all. The last case skips Configure, so
    // its enabled and listed values have no effect.
    for (const Case& c : {Case{"disabled", true, false, "complete_all_step"},
                          Case{"no entry", true, true, "elsewhere"},
                          Case{"no AdsConfig record", false, true, "complete_all_step"}}) {
        SCOPED_TRACE(c.name);
        // The record is static and would otherwise carry over from the round before, which the
        // last case cannot have.
        CommonRemoteConfig::adsConfig.reset();
        if (c.configured) Configure(c.enabled, {c.listed}, {"Full1"});
        // Keeps the panel of an earlier round out of the new manager's list.
        panels.clear();
        // The facade is built in the first round and reused; the calls are cleared in each round
        // so that the expected count stays 1.
        if (!core) StartAds({"complete_all_step"}, {"complete_all_step"});
        core->calls.clear();
        AddFull("Full1", 1.0f);
        AddManager();
        manager->Load("complete_all_step");
        // With the chain off, Load leaves isActive false, and CallNA then takes the interstitial
        // path.
        EXPECT_FALSE(manager->isActive);
        int completed = 0;
        manager->CallNA("complete_all_step", [&] { ++completed; });
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(Calls("ShowFA:complete_all_step"), 1);
    }
}

// The next panel without an ad, or one that refuses to show it, ends the chain with complete.
TEST_F(NativeInterManagerTest, PanelWithoutAdOrRefusingToShowCompletesAtOnce) {
    StartAds({"complete_all_step"});
    Configure(true, {"complete_all_step"}, {"Full1"});
    NativeFullUI* first = AddFull("Full1", 1.0f);
    AddManager();
    manager->Load("complete_all_step");
    EXPECT_TRUE(first->isLastAds);
    int completed = 0;
    manager->CallNA("complete_all_step", [&] { ++completed; });  // not loaded yet
    // The chain is on but its ad has not filled yet. CallNA completes at once and does not fall
    // back to the interstitial, unlike a chain that is off.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Calls("ShowFA:complete_all_step"), 0);

    ASSERT_TRUE(LoadAll({first->native.get()}));
    // Showing the panel directly, past the manager, makes the manager's own Show fail although the
    // ad did load, which reaches the refusal path and not the path for a missing ad.
    ASSERT_TRUE(first->native->Show());  // already on screen: a second show is refused
    manager->CallNA("complete_all_step", [&] { ++completed; });
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(Logged("native not ready"));
}

// A close countdown of no length hands over on the first frame without a division by zero.
TEST_F(NativeInterManagerTest, ZeroCloseTimeEndsTheCountdownAtOnce) {
    StartAds({"a", "b"});
    Configure(true, {"a", "b"}, {"Full1", "Full2"});
    NativeFullUI* first = AddFull("Full1", 0.0f);
    NativeFullUI* second = AddFull("Full2", -1.0f);
    AddManager();
    manager->Load("a");
    ASSERT_TRUE(LoadAll({first->native.get()}));
    int completed = 0;
    manager->CallNA("a", [&] { ++completed; });
    // Loading takes about 0.5 s of steps, while a countdown of 0 ends on the first frame, so the
    // hand-over finds the second panel without an ad.
    ASSERT_TRUE(LoadAll({second->native.get()}));
    // The first panel's countdown ended while the second was loading: the chain completed.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Shown(first));
    // A 0 / 0 in the fill computation would give NaN, which compares unequal to 0 and fails here.
    EXPECT_FLOAT_EQ(first->closeNativeFullImg->fillAmount(), 0.0f);
}

TEST_F(NativeInterManagerTest, SetupDressesThePanels) {
    // No native placement is started, so the pictures checked below come from the manager's fields
    // and not from an ad.
    StartAds({});
    NativeUIManager* native = AddPanel("Dressed");
    auto child = [&](const char* name, Transform* parent) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetParent(parent);
        return g;
    };
    // The manager is handed the panel but not these children, so the names and the nesting, such
    // as "Image" below "AdImage Size", are part of what the test relies on.
    Image* cta = child("CallToAction", native->transform())->AddComponent<Image>();
    GameObject* size = child("AdImage Size", native->transform());
    RawImage* image = child("Image", size->transform())->AddComponent<RawImage>();
    RawImage* icon = child("AdIcon", native->transform())->AddComponent<RawImage>();
    GameObject* bgObject = GameObject::Create("Bg");
    Image* bg = bgObject->AddComponent<Image>();

    GameObject* object = GameObject::Create("NativeInterManager");
    // Inactive until all the fields are set, since the dressing happens when the object is
    // activated.
    object->SetActive(false);
    manager = object->AddComponent<NativeInterManager>();
    Sprite buttonSprite("button", 8, 8);
    Sprite backSprite("bg", 8, 8);
    Texture background("background", 4, 4);
    Texture iconPicture("icon", 2, 2);
    Sprite* sprite = &buttonSprite;
    Sprite* bgSprite = &backSprite;
    Texture* texture = &background;
    Texture* iconTexture = &iconPicture;
    manager->btnSp = {Ref<Sprite>(sprite)};
    manager->na = {Ref<NativeUIManager>(native)};
    manager->bgNative = {Ref<Texture>(texture)};
    manager->iconSp = iconTexture;
    manager->bg = {Ref<Image>(bg)};
    manager->bgImg = bgSprite;
    object->SetActive(true);

    EXPECT_EQ(bg->sprite(), bgSprite);
    EXPECT_EQ(cta->sprite(), sprite);
    EXPECT_EQ(image->texture(), texture);
    EXPECT_EQ(icon->texture(), iconTexture);
    // The panel's defaults are set too, along with the pictures on display at the moment.
    EXPECT_EQ(native->defaultIcon.get(), iconTexture);
    EXPECT_EQ(native->defaultImage.get(), texture);
}

}  // namespace
}  // namespace ads_test
