/*
 * Plays full-screen native ads one after another, requesting the next while the current one is on
 * screen. Load matches the placement to a configuration entry, fills two parallel lists and takes
 * the first pair from them. CallNA shows the panel named by nextDisplayName, then LoadNext moves
 * that name on, so the callback that re-enters CallNA finds the following panel. Load has to run
 * before CallNA, because it is what sets isActive.
 */
#include "ads/presentation/nativechain/NativeInterManager.h"

#include <algorithm>

#include "ads/library/native/NativeUIManager.h"
#include "ads/presentation/CallAdsManager.h"
#include "ads/presentation/nativechain/NativeFullUI.h"
#include "core/helpers/LogHelper.h"
#include "core/utils/Master.h"
#include "engine/runtime/GameObject.h"
#include "engine/system/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "services/remoteconfig/CommonRemoteConfig.h"

namespace PirelLib::Scripts::Ads {

using VQ_Library::Common::Master;
using WendoLib::Scripts::Common::CommonRemoteConfig;

void NativeInterManager::Awake() {
    Setup();
}

void NativeInterManager::Setup() {
    for (const Ref<Image>& image : bg)
        if (image) image->sprite(bgImg.get());
    // Panels and button sprites pair by index: with three panels and two sprites, the third panel
    // keeps the sprite it already has. Every child lookup is optional, so a panel lacking one of
    // these objects still gets the rest of its look.
    for (std::size_t i = 0; i < na.size(); ++i) {
        auto* panel = na[i].get();
        if (!panel) continue;
        Transform* root = panel->transform();
        if (GameObject* cta = Master::GetChildByName(root, "CallToAction")) {
            Image* image = cta->GetComponent<Image>();
            if (image && i < btnSp.size()) image->sprite(btnSp[i].get());
        }
        // One draw per panel, used both for the visible image and for defaultImage below, so the
        // two agree. It stays null when bgNative is empty.
        Texture* drawn = nullptr;
        if (!bgNative.empty())
            drawn = bgNative[Random::Range(0, static_cast<int>(bgNative.size()))].get();
        if (GameObject* size = Master::GetChildByName(root, "AdImage Size");
            size && size->transform()->childCount() > 0) {
            if (auto* raw = size->transform()->GetChild(0)->gameObject()->GetComponent<RawImage>())
                raw->texture(drawn);
        }
        if (GameObject* icon = Master::GetChildByName(root, "AdIcon")) {
            if (auto* raw = icon->GetComponent<RawImage>()) raw->texture(iconSp.get());
        }
        panel->defaultIcon = iconSp;
        panel->defaultImage = Ref<Texture>(drawn);
    }
}

NativeFullUI* NativeInterManager::Panel(const std::string& name) const {
    for (const Ref<NativeFullUI>& panel : nativeFullUis)
        if (panel && panel->displayName == name) return panel.get();
    return nullptr;
}

void NativeInterManager::Load(const std::string& pos) {
    LogHelper::LogLine("Load " + pos);
    const auto& config = CommonRemoteConfig::adsConfig;
    if (!config || !config->naInterConfigs) {
        LogHelper::LogLine("No AdsConfig native chain record: the chain stays off");
        return;
    }
    const WendoLib::Splash::NativeInterConfig* entry = nullptr;
    for (const auto& candidate : *config->naInterConfigs) {
        // The first entry listing the placement wins. A match requires pos to be present, which is
        // what makes dereferencing entry->pos further down valid.
        if (candidate.pos &&
            std::find(candidate.pos->begin(), candidate.pos->end(), pos) != candidate.pos->end()) {
            entry = &candidate;
            break;
        }
    }
    if (!entry) return;
    isActive = entry->isEnabled;
    if (!isActive) return;
    LogHelper::LogLine("Chain on for " + pos);
    if (entry->displayName)
        adsDisplay.insert(adsDisplay.end(), entry->displayName->begin(), entry->displayName->end());
    if (!adsDisplay.empty()) {
        nextDisplayName = adsDisplay.front();
        adsDisplay.erase(adsDisplay.begin());
    } else {
        nextDisplayName.clear();
    }
    adsPosition.insert(adsPosition.end(), entry->pos->begin(), entry->pos->end());
    // The requested placement is used now, so it leaves the list wherever it stands. From empty
    // lists, Load("p") with placements [p, q] and panels [A, B] requests p on A and leaves q and B
    // for LoadNext.
    if (auto it = std::find(adsPosition.begin(), adsPosition.end(), pos); it != adsPosition.end())
        adsPosition.erase(it);
    if (NativeFullUI* panel = Panel(nextDisplayName)) panel->Request(pos, NoNext());
    LogHelper::CheckPoint("[Load NA] " + pos);
}

// Takes one placement and one panel from the fronts together, which keeps the lists in step.
// Request's second argument is evaluated after both removals, so it tells whether this ad is the
// last.
void NativeInterManager::LoadNext() {
    if (!isActive || NoNext()) return;
    // Copied rather than referenced, since the erase below would invalidate a reference to the
    // front element.
    const std::string placement = adsPosition.front();
    adsPosition.erase(adsPosition.begin());
    nextDisplayName = adsDisplay.front();
    adsDisplay.erase(adsDisplay.begin());
    if (NativeFullUI* panel = Panel(nextDisplayName)) panel->Request(placement, NoNext());
    LogHelper::CheckPoint("[Load NEXT NA] " + placement);
}

void NativeInterManager::CallNA(const std::string& pos, Callback complete) {
    if (!isActive) {
        CallAdsManager::ShowInter(pos);
        if (complete) complete();
        return;
    }
    // The panel comes from nextDisplayName, not from pos, which here only labels the log and is
    // handed on to the next call.
    NativeFullUI* panel = Panel(nextDisplayName);
    if (!panel || !panel->IsReady()) {
        if (complete) complete();
        return;
    }
    LogHelper::CheckPoint("[Show NA] " + pos);
    // With nothing left to follow, complete goes to the panel itself and is called here only if
    // the panel refuses to show.
    if (NoNext()) {
        panel->SetAction(complete, {});
        if (!panel->ShowNA() && complete) complete();
        return;
    }
    // The callback tests self when it runs, so complete is still called if the manager has gone by
    // then.
    Ref<NativeInterManager> self(this);
    panel->SetAction({}, [self, pos, complete] {
        if (self) {
            self->CallNA(pos, complete);
        } else if (complete) {
            complete();
        }
    });
    if (panel->ShowNA()) {
        // Must follow ShowNA, because it overwrites nextDisplayName, and runs only after a
        // successful show, so a refused panel uses up no further pair.
        LoadNext();
    } else if (complete) {
        complete();
    }
}

}  // namespace PirelLib::Scripts::Ads
