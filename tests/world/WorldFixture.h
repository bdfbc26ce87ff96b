// Test support for the missions and screens: a fixture on the recording ad facade (every
// interstitial placement shown at once, rewarded videos ready unless a test says otherwise)
// with a hub and builders for the banner, the result panels, the dispatcher with named test
// missions, the arrow, the unlock button and popup, the level-up popup and the death screen,
// wired into the hub as the gameplay scene wires them. Depends on world/ and the facade's test
// support.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ads/presentation/RewardNotReady.h"
#include "engine/Engine.h"
#include "engine/fx/Animation.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ads/library/FacadeFixture.h"
#include "world/ArrowController.h"
#include "world/BreakTime.h"
#include "world/ButtonUnlockHero.h"
#include "world/GameManager.h"
#include "world/GameMisison.h"
#include "world/MissionComplete.h"
#include "world/MissionPanel.h"
#include "world/SampleMission.h"
#include "world/UILevelUp.h"

namespace worldtest {

// "mission" and "changehero" without an interval; rewarded videos and the banner on.
constexpr const char* kAdsConfig = R"({
  "interstitial": {"isEnable": true, "minTimeInterstitialShow": 0,
                   "posInfos": [{"pos": "mission", "isShow": true, "timeShow": 0},
                                {"pos": "changehero", "isShow": true, "timeShow": 0}]},
  "rewarded": {"isEnable": true},
  "banner": {"isEnable": true}
})";

// A test mission: "EndMission" is counted before it destroys the mission.
class CountingMission final : public SampleMission {
public:
    static void DefineClass(ClassDefinition<CountingMission>& c) {
        c.Method("EndMission", &CountingMission::EndMission);
    }
    static inline int ended = 0;
    void EndMission() {
        ++ended;
        SampleMission::EndMission();
    }
};

class WorldTest : public ads_test::FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        CountingMission::ended = 0;
        facade = StartWith(kAdsConfig);
        hub = GameObject::Create("GameManager")->AddComponent<GameManager>();
        breakAds = GameObject::Create("BreakTime")->AddComponent<BreakTime>();
        hub->breakAds = breakAds;
    }

    // Steps `seconds` of real time in frames of dt (exact quarters keep the waits on time).
    void Run(float seconds, float dt = 0.25f) {
        StepFrames(static_cast<int>(seconds / dt + 0.5f), dt);
    }

    static Text* Label(const char* name, Transform* parent, const char* text = "") {
        Text* label = RectTransform::Create(name, parent)->gameObject()->AddComponent<Text>();
        label->text(text);
        return label;
    }
    static Image* Picture(const char* name, Transform* parent) {
        return RectTransform::Create(name, parent)->gameObject()->AddComponent<Image>();
    }
    static GameObject* Part(const char* name, Transform* parent, bool shown = false) {
        GameObject* part = RectTransform::Create(name, parent)->gameObject();
        part->SetActive(shown);
        return part;
    }

    // The hidden banner with both clips and its two labels (the countdown's reads "--").
    MissionPanel* Banner() {
        GameObject* root = RectTransform::Create("MissionPanel")->gameObject();
        root->SetActive(false);
        banner = root->AddComponent<MissionPanel>();
        banner->anim = root->AddComponent<Animation>();
        banner->anim->AddClip(MissionPanel::kOpenClip, 0.5f);
        banner->anim->AddClip(MissionPanel::kDoneClip, 1.0f);
        banner->textMission = Label("Text", root->transform());
        banner->textTimeCount = Label("Time", root->transform(), "--");
        hub->missionPanel1 = banner;
        return banner;
    }

    // The two hidden result panels, success and failure.
    void Panels() {
        for (bool fail : {false, true}) {
            GameObject* root =
                RectTransform::Create(fail ? "MissionFailed" : "MissionComplete")->gameObject();
            root->SetActive(false);
            auto* panel = root->AddComponent<MissionComplete>();
            panel->anim = root->AddComponent<Animation>();
            panel->anim->AddClip(MissionComplete::kShowClip, 0.5f);
            (fail ? hub->missionFailed : hub->missionComplete) = panel;
        }
    }

    // Mission templates "Missions/<name>", each a counting mission of `seconds` named after it.
    static void RegisterMissions(const std::vector<std::string>& names, float seconds = 120.0f) {
        for (const std::string& name : names) {
            Resources::RegisterTemplate("Missions/" + name, [name, seconds] {
                GameObject* root = GameObject::Create(name);
                auto* mission = root->AddComponent<CountingMission>();
                mission->text = name;
                mission->seconds = seconds;
                return root;
            });
        }
    }

    // The dispatcher with the templates (registered first), created as the scene creates it.
    GameMisison* Dispatcher(const std::vector<std::string>& names, float seconds = 120.0f) {
        RegisterMissions(names, seconds);
        GameObject* root = GameObject::Create("GameMission");
        root->SetActive(false);
        missions = root->AddComponent<GameMisison>();
        for (const std::string& name : names) {
            missions->missionPrefab.emplace_back(Resources::LoadTemplate("Missions/" + name));
        }
        root->SetActive(true);
        hub->gameMission = missions;
        return missions;
    }

    ArrowController* Arrow() {
        GameObject* root = GameObject::Create("Arrow");
        arrow = root->AddComponent<ArrowController>();
        arrow->view = GameObject::Create("View");
        arrow->view->transform()->SetParent(root->transform(), false);
        hub->arrowController = arrow;
        return arrow;
    }

    // The unlock button: a picture per hero with its fill, the burst bound to its finish.
    ButtonUnlockHero* UnlockButton() {
        GameObject* root = RectTransform::Create("BtUnlockHero")->gameObject();
        root->SetActive(false);
        unlock = root->AddComponent<ButtonUnlockHero>();
        for (const char* hero : {"Spider", "Iron"}) {
            GameObject* picture = Part(hero, root->transform(), true);
            Picture("Fill", picture->transform())->fillAmount(0.0f);
            unlock->imageHeros.emplace_back(picture);
        }
        GameObject* burst = Part("Burst", root->transform(), true);
        unlock->effect = burst->AddComponent<UIParticleBurst>();
        unlock->effect->onParticleFinish.AddPersistentListener(unlock, "OnParticleFinish");
        root->SetActive(true);
        hub->btUnlockHero = unlock;
        return unlock;
    }

    // A not-ready popup hooked to rewardNotReadyAction; its panel hidden until raised.
    GameObject* NotReadyPopup() {
        GameObject* root = GameObject::Create("RewardNotReady");
        GameObject* panel = Part("Panel", root->transform());
        auto* popup = root->AddComponent<PirelLib::Scripts::Ads::RewardNotReady>();
        popup->parent = panel->transform();
        popup->content = panel->transform();
        return panel;
    }

    int Calls(const std::string& call) const {
        return static_cast<int>(std::count(core->calls.begin(), core->calls.end(), call));
    }
    static void FinishTutorial() { Preferences::SetInt(GameMisison::kFirstTutKey, 1); }

    VQ_Library::NET::AdsManager* facade = nullptr;
    GameManager* hub = nullptr;
    BreakTime* breakAds = nullptr;
    MissionPanel* banner = nullptr;
    GameMisison* missions = nullptr;
    ArrowController* arrow = nullptr;
    ButtonUnlockHero* unlock = nullptr;
};

}  // namespace worldtest
