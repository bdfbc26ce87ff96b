/*
 * Runs a chain of native ad panels each time an interstitial closes. Start copies the
 * configuration and requests the panels; the closed event then pauses time, hides the banner and
 * enters ShowFrom. ShowFrom starts the first usable step and returns, and that panel's end
 * callback calls it again with the next index until Finish restores time and banner. A step pairs
 * a position with a panel name by index, and panels and controllers are looked up by that name and
 * cached.
 */
#include "ads/presentation/nativechain/NativeAfterInterManager.h"

#include <algorithm>
#include <set>

#include "ads/library/VQ_Event.h"
#include "ads/library/native/NativeUIManager.h"
#include "ads/presentation/CallAdsManager.h"
#include "ads/presentation/nativechain/UINativeController.h"
#include "core/helpers/LogHelper.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "services/remoteconfig/CommonRemoteConfig.h"

namespace PirelLib::Scripts::Ads::Native {

using VQ_Library::Common::VQ_Event;
using VQ_Library::NET::Native_custom::NativeUIManager;
using WendoLib::Scripts::Common::CommonRemoteConfig;

namespace {
constexpr const char* kTag = "[NativeAfterInterManager] ";
}

bool NativeAfterInterManager::Enabled() {
    const auto& config = CommonRemoteConfig::adsConfig;
    return config && config->naAfterInter && config->naAfterInter->isEnabled;
}

void NativeAfterInterManager::Awake() {
    // The switch is read once here: if the feature is off at this moment, no handler is installed
    // and this component does not react to closed interstitials.
    if (!Enabled()) return;
    LogHelper::CheckPoint(std::string(kTag) + "Register interstitial handlers");
    closedSub_ = VQ_Event::AdmobMediation::Interstitial::OnAdFullScreenContentClosed.Subscribe(
        [this](const std::string&) { OnInterClosed(); });
}

void NativeAfterInterManager::OnDestroy() {
    // The subscription is inactive when Awake returned early, so there is nothing to undo.
    if (!closedSub_.active()) return;
    LogHelper::CheckPoint(std::string(kTag) + "Unregister interstitial handlers");
    closedSub_.Unsubscribe();
}

void NativeAfterInterManager::Start() {
    LogHelper::CheckPoint(std::string(kTag) + "Start");
    const auto& config = CommonRemoteConfig::adsConfig;
    // The later steps read this copy, so a change to the shared configuration after Start does not
    // alter the chain.
    naConfigs = config ? config->naAfterInter : std::nullopt;
    if (!naConfigs || !naConfigs->isEnabled) return;
    for (std::size_t i = 0; i < StepCount(); ++i) {
        if (NativeUIManager* panel = FindManager(NameAt(i)))
            RequestPanel(
                panel, PosAt(i),
                std::string(kTag) + "Request initial native " + PosAt(i) + " for " + NameAt(i));
    }
}

std::size_t NativeAfterInterManager::StepCount() const {
    // PosAt and NameAt dereference both lists unchecked, so an index is valid only below this
    // count. A missing list gives 0; three positions with two names give 2, and the third position
    // is ignored.
    if (!naConfigs || !naConfigs->nativePosition || !naConfigs->nativeUIName) return 0;
    return std::min(naConfigs->nativePosition->size(), naConfigs->nativeUIName->size());
}

void NativeAfterInterManager::OnInterClosed() {
    LogHelper::CheckPoint(std::string(kTag) + "Inter closed → begin native show flow");
    Time::timeScale(0.0f);
    CallAdsManager::HideBanner();
    // With no steps, or none ready, this call goes straight through to Finish, so time and banner
    // are restored at once.
    ShowFrom(0);
}

void NativeAfterInterManager::ShowFrom(std::size_t step) {
    const std::size_t count = StepCount();
    for (std::size_t i = step; i < count; ++i) {
        const std::string pos = PosAt(i);
        const std::string name = NameAt(i);
        LogHelper::CheckPoint(std::string(kTag) + "Try show native " + pos + " (" + name + ")");
        NativeUIManager* panel = FindManager(name);
        UINativeController* controller = FindController(name);
        // A step is passed over if its panel or controller is missing or its ad is not loaded.
        // With steps A, B and C and only B not ready, the end of A calls ShowFrom(1), which skips
        // B and shows C; the end of C calls ShowFrom(3), which finishes.
        if (!panel || !controller || !panel->IsReady()) continue;

        Ref<NativeAfterInterManager> self(this);
        controller->onStartAll = [name] {
            LogHelper::CheckPoint(std::string(kTag) + "UI " + name + " start");
        };
        // Both callbacks are set before ShowCurrent so that they are in place when the panel
        // starts. The step index is captured by value, and the Ref is tested because the manager
        // may be gone when the panel ends.
        controller->onEndAll = [self, name, i] {
            LogHelper::CheckPoint(std::string(kTag) + "UI " + name + " end");
            if (self) self->ShowFrom(i + 1);
        };
        controller->SetQueue({pos}, 0);
        controller->ShowCurrent();
        for (std::size_t j = i + 1; j < StepCount(); ++j) {
            if (NameAt(j) != name) continue;
            RequestPanel(panel, PosAt(j),
                         std::string(kTag) + "Preload next native " + PosAt(j) + " for " + name);
        }
        // Only one panel is started per call. Time stays stopped and the banner hidden until
        // onEndAll continues the chain.
        return;
    }
    Finish();
}

void NativeAfterInterManager::Finish() {
    LogHelper::CheckPoint(std::string(kTag) + "All natives finished");
    Time::timeScale(1.0f);
    CallAdsManager::ShowBanner();
    // A panel used in several steps is requested once, for its earliest position. With names A, B,
    // A, panel A gets position 0, B gets position 1 and the last step is skipped.
    std::set<std::string> done;
    for (std::size_t i = 0; i < StepCount(); ++i) {
        const std::string& name = NameAt(i);
        if (!done.insert(name).second) continue;
        if (NativeUIManager* panel = FindManager(name))
            RequestPanel(panel, PosAt(i),
                         std::string(kTag) + "Re-request native " + PosAt(i) + " for " + name);
    }
}

void NativeAfterInterManager::RequestPanel(NativeUIManager* panel, const std::string& pos,
                                           const std::string& line) {
    if (panel->ShowingAd()) {
        LogHelper::CheckPoint(std::string(kTag) + "Native " + pos +
                              " stays: its panel is on screen");
        return;
    }
    LogHelper::CheckPoint(line);
    panel->Request(pos);
}

template <class T>
T* NativeAfterInterManager::FindChild(const std::string& name) const {
    // Only direct children are searched, and the name must match exactly. A namesake without the
    // wanted component does not end the search, so a later child of the same name can still be
    // found.
    if (!parent) return nullptr;
    Transform* root = parent->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        GameObject* child = root->GetChild(i)->gameObject();
        if (child->name() != name) continue;
        if (T* found = child->GetComponent<T>()) return found;
    }
    return nullptr;
}

NativeUIManager* NativeAfterInterManager::FindManager(const std::string& name) {
    // A cached entry counts only while its reference is non-empty; otherwise the children are
    // searched again. Failed searches are not stored, so a panel added later can still be found.
    if (auto it = managers.find(name); it != managers.end() && it->second) return it->second.get();
    NativeUIManager* found = FindChild<NativeUIManager>(name);
    if (found) managers[name] = Ref<NativeUIManager>(found);
    return found;
}

UINativeController* NativeAfterInterManager::FindController(const std::string& name) {
    // This works like FindManager with its own cache, so a panel and its controller share one name
    // and are found separately.
    if (auto it = uiControllers.find(name); it != uiControllers.end() && it->second)
        return it->second.get();
    UINativeController* found = FindChild<UINativeController>(name);
    if (found) uiControllers[name] = Ref<UINativeController>(found);
    return found;
}

}  // namespace PirelLib::Scripts::Ads::Native
