/*
 * Turns the final custom_config text into three static records and tells listeners that they are
 * ready. Awake subscribes to RemoteConfig's completion event, and each raise of it parses the text
 * afresh and replaces all three records. They are static, so readers need no instance, and they
 * outlive the component.
 */
#include "services/remoteconfig/CommonRemoteConfig.h"

#include "core/helpers/LogHelper.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/system/ProcessReset.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace WendoLib::Scripts::Common {

std::optional<Splash::SplashCustomConfigValue> CommonRemoteConfig::CustomConfigValue;
std::optional<Splash::D_AdsConfig> CommonRemoteConfig::adsConfig;
std::optional<CommonConfig> CommonRemoteConfig::commonConfig;
Event<> CommonRemoteConfig::FetchDone;

void CommonRemoteConfig::Awake() {
    fetchSubscription_ = VQ_Library::NET::RemoteConfig::OnFetchComplete.Subscribe(
        this, &CommonRemoteConfig::FetchComplete);
    // Under a kept root (DDOL) it is kept already; only a root object is moved.
    if (!transform()->parent()) Object::KeepAcrossScenes(gameObject());
}

void CommonRemoteConfig::OnDestroy() {
    fetchSubscription_.Unsubscribe();
}

void CommonRemoteConfig::FetchComplete() {
    LogHelper::CheckPoint("remote config");
    VQ_Library::NET::RemoteConfig* rc = VQ_Library::NET::RemoteConfig::Ins();
    // With no RemoteConfig the empty text is parsed, which yields three empty records; records
    // from an earlier parse do not survive it.
    CustomConfigDocument doc = CustomConfigReader::Read(rc ? rc->custom_config : std::string());
    CustomConfigValue = std::move(doc.splash);
    adsConfig = std::move(doc.adsConfig);
    commonConfig = std::move(doc.commonConfig);
    // Raised after all three records are assigned, so a listener sees one consistent document.
    FetchDone.Invoke();
    fetchComplete = true;
    LogHelper::CheckPoint("fetch complete");
}

}  // namespace WendoLib::Scripts::Common

namespace {
// The statics belong to no object, so no destructor empties them; this puts them back to their
// starting state.
void ResetStatics() {
    using WendoLib::Scripts::Common::CommonRemoteConfig;
    CommonRemoteConfig::CustomConfigValue.reset();
    CommonRemoteConfig::adsConfig.reset();
    CommonRemoteConfig::commonConfig.reset();
    CommonRemoteConfig::FetchDone.Clear();
}

const ProcessReset::Entry kProcessReset{"CommonRemoteConfig", ResetStatics};
}  // namespace
