// Test support for the ad facade: an ad core that records every call and answers readiness
// from its fields, and a fixture that builds the facade object the way the first scene does
// (inactive, cores and native configs set, then activated).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/library/AdmobNativeConfigs.h"
#include "ads/library/AdsCore.h"
#include "ads/library/AdsManager.h"
#include "ads/library/NetConfigsSO.h"
#include "ads/library/VQ_Event.h"
#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

namespace ads_test {

using namespace VQ_Library::NET;
using VQ_Library::Common::VQ_Event;

// The call list is not complete on purpose of the queries: IsFAReady adds an entry, while the
// other readiness queries and GetMrecSize add none. Expected lists in the tests rely on this.
class RecordingCore final : public AdsCore {
public:
    std::vector<std::string> calls;
    // Readiness starts out true, so a test turns off just the format whose refusal it wants to
    // see.
    bool faReady = true;
    bool rwReady = true;
    bool aoReady = true;
    bool mrecReady = true;

    void InitStats(const std::string& text) override { calls.push_back("InitStats:" + text); }
    // Packs the five switches into one entry in parameter order; interstitial and MREC alone would
    // read "InitializeMediation:10001".
    void InitializeMediation(bool fa, bool rw, bool ao, bool bn, bool mrec) override {
        calls.push_back(std::string("InitializeMediation:") + Bit(fa) + Bit(rw) + Bit(ao) +
                        Bit(bn) + Bit(mrec));
    }
    void InitializeFAAds(const std::string& group) override {
        calls.push_back("InitializeFAAds:" + group);
    }
    bool IsFAReady(const std::string& pos) override {
        calls.push_back("IsFAReady:" + pos);
        return faReady;
    }
    void ShowFA(const std::string& pos) override { calls.push_back("ShowFA:" + pos); }
    void InitializeRWAds() override { calls.push_back("InitializeRWAds"); }
    bool IsRWReady() override { return rwReady; }
    void ShowRewarded() override { calls.push_back("ShowRewarded"); }
    void InitializeBNAds() override { calls.push_back("InitializeBNAds"); }
    bool IsBNReady() override { return true; }
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void HiddenBanner() override { calls.push_back("HiddenBanner"); }
    void DestroyBanner() override { calls.push_back("DestroyBanner"); }
    void InitializeAOAds() override { calls.push_back("InitializeAOAds"); }
    bool IsAOReady() override { return aoReady; }
    void ShowOpenApp() override { calls.push_back("ShowOpenApp"); }
    void InitializeMRECAds() override { calls.push_back("InitializeMRECAds"); }
    bool IsMRECReady() override { return mrecReady; }
    // The camera variants carry a suffix so that a test can tell which overload the facade chose.
    // The arguments are ignored, which lets tests pass null.
    void ShowMrec(GameObject*, Camera*) override { calls.push_back("ShowMrec:camera"); }
    void ShowMrec(GameObject*) override { calls.push_back("ShowMrec"); }
    // A fixed size other than zero, so it cannot be mistaken for the zero vector the facade
    // returns without a core.
    Vector2 GetMrecSize() override { return Vector2(600.0f, 500.0f); }
    void HiddenMrec() override { calls.push_back("HiddenMrec"); }
    void DestroyMrec() override { calls.push_back("DestroyMrec"); }
    void UpdateMrecPos(GameObject*, Camera*) override { calls.push_back("UpdateMrecPos:camera"); }
    void UpdateMrecPos(GameObject*) override { calls.push_back("UpdateMrecPos"); }

private:
    static char Bit(bool b) { return b ? '1' : '0'; }
};

// Status lines of every VQ_Event.Common channel, tagged "FA: ", "RW: ", ...
class StatusLog {
public:
    StatusLog() {
        Listen(VQ_Event::Common::FA_UpdateStatus, "FA: ");
        Listen(VQ_Event::Common::RW_UpdateStatus, "RW: ");
        Listen(VQ_Event::Common::AO_UpdateStatus, "AO: ");
        Listen(VQ_Event::Common::BN_UpdateStatus, "BN: ");
        Listen(VQ_Event::Common::MRec_UpdateStatus, "MRec: ");
    }
    std::vector<std::string> lines;

private:
    // The handler runs long after Listen has returned, so it owns a copy of the tag. It also
    // captures this, so a copied or moved StatusLog would still have its lines written to the
    // original object.
    void Listen(Event<std::string>& channel, std::string tag) {
        subs_.push_back(
            channel.Subscribe([this, tag](std::string s) { lines.push_back(tag + s); }));
    }
    // Holds the subscriptions for the life of the log. Being declared after lines, it is destroyed
    // before it.
    std::vector<Subscription> subs_;
};

// Base of the facade tests. A derived fixture overrides ConfigureAsset to choose the setup; a test
// then calls StartWith for a running core, or BuildFacade when start-up itself is under test.
class FacadeTest : public EngineTest {
protected:
    // The setup asset's switches for this test; the texts default to empty.
    virtual void ConfigureAsset(NetConfigsSO& asset) {
        // With this type the texts are handed over by the test. The Default type would make the
        // facade apply the asset's own texts on creation.
        asset.SetupAdType = InitNetType::RemoteConfigs;
    }

    // The asset has to be registered before a facade is built, since the facade may read it on
    // activation. The lambda calls the virtual method, so the derived fixture's version fills the
    // asset.
    void SetUp() override {
        EngineTest::SetUp();
        Resources::RegisterAsset<NetConfigsSO>(NetConfigsSO::kPath,
                                               [this](NetConfigsSO& a) { ConfigureAsset(a); });
    }

    // The facade's object as the first scene builds it: inactive, then activated.
    AdsManager* BuildFacade(AdCoreType coreType = AdCoreType::Core0) {
        GameObject* object = GameObject::Create("AdsManager");
        // While the object is inactive its components can be added and filled without starting.
        // The core list must be complete before SetActive(true), because a Default setup picks its
        // core at that moment.
        object->SetActive(false);
        // core and natives follow the latest build, so a test that builds a second facade must
        // save the first pointers beforehand.
        core = object->AddComponent<RecordingCore>();
        core->type = coreType;
        natives = object->AddComponent<AdmobNativeConfigs>();
        AdsManager* facade = object->AddComponent<AdsManager>();
        facade->listAvailableAdCore.push_back(Ref<AdsCore>(core));
        object->SetActive(true);
        return facade;
    }

    // Applies an ads_config text and starts the recording core.
    AdsManager* StartWith(const std::string& adsConfig) {
        AdsManager* facade = BuildFacade();
        AdsManager::InitAdsConfig(adsConfig);
        // BuildFacade made a core of type Core0, so a text with another typeMediation would find
        // no match here. The empty unit list leaves the native component parsed but without units.
        AdsManager::InitMediation(AdCoreConfigs("core0", "core1", "", "", R"({"unitInfos":[]})"));
        // Drops the InitStats and InitializeMediation entries, so a test's expected list holds its
        // own calls alone.
        core->calls.clear();
        return facade;
    }

    RecordingCore* core = nullptr;
    AdmobNativeConfigs* natives = nullptr;
    StatusLog status;
};

}  // namespace ads_test
