/*
 * Turns one configuration text into two ad adapters and forwards the ad calls to them. InitStats
 * has to run first: it reads the text, works out the load decision and the placement map, and
 * builds both adapters; the null checks below cover calls made earlier. InitializeMediation then
 * starts the SDK, whose completion launches the requested formats. Loading goes by group name and
 * may reach both adapters, while ready checks and shows go by placement and reach at most one.
 */
#include "ads/library/Game3DCore2.h"

#include <algorithm>
#include <set>

#include "ads/library/AdmobMediation.h"
#include "ads/library/AdsManager.h"
#include "ads/library/AndroidMediation.h"
#include "ads/library/ConfigText.h"
#include "engine/runtime/Ref.h"
#include "engine/system/Debug.h"

namespace VQ_Library::NET {

InterstitialInfo InterstitialInfo::CreateDefault() {
    InterstitialInfo info;
    info.pos = {"test", "test1"};
    return info;
}

FSNAInfo FSNAInfo::CreateDefault() {
    FSNAInfo info;
    info.pos = {"test"};
    info.useEndCard = true;
    info.reloadAfterShow = true;
    info.adTime = 5;
    info.endCardTime = 3;
    return info;
}

// The two sample groups overlap: natives list "test", interstitials "test" and "test1".
// GetAdLoadDecision therefore loads both sources, and the usage map sends "test" to the natives
// and "test1" to the interstitials.
Game3DCore2::Configs Game3DCore2::Configs::CreateDefault() {
    Configs configs;
    configs.fsna_infos.push_back(FSNAInfo::CreateDefault());
    configs.interstitialInfos.push_back(InterstitialInfo::CreateDefault());
    return configs;
}

namespace {
template <class Group>
bool AnyHasPlacements(const std::vector<Group>& groups) {
    return std::any_of(groups.begin(), groups.end(), [](const Group& g) { return !g.pos.empty(); });
}

// The set drops placements repeated within or across groups and keeps them sorted, which
// std::includes in GetAdLoadDecision requires.
template <class Group>
std::set<std::string> Placements(const std::vector<Group>& groups) {
    std::set<std::string> all;
    for (const Group& g : groups) all.insert(g.pos.begin(), g.pos.end());
    return all;
}
}  // namespace

Game3DCore2::Configs::AdLoadDecision Game3DCore2::Configs::GetAdLoadDecision() const {
    AdLoadDecision decision;
    const bool f = AnyHasPlacements(fsna_infos);
    const bool i = AnyHasPlacements(interstitialInfos);
    if (f && i) {
        const auto natives = Placements(fsna_infos);
        const auto interstitials = Placements(interstitialInfos);
        // Natives {menu, play} cover interstitials {menu}, so only the natives load. Natives
        // {menu} do not cover {menu, play}, so both load, as "play" would otherwise have no
        // source.
        const bool nativesCoverAll = std::includes(natives.begin(), natives.end(),
                                                   interstitials.begin(), interstitials.end());
        decision.shouldLoadFSNA = true;
        decision.shouldLoadInterstitial = !nativesCoverAll;
    } else {
        decision.shouldLoadFSNA = f;
        decision.shouldLoadInterstitial = i;
    }
    return decision;
}

std::map<std::string, bool> Game3DCore2::Configs::GetFSNAUsageMap() const {
    std::map<std::string, bool> map;
    for (const auto& pos : Placements(interstitialInfos)) map[pos] = false;
    // Written after the interstitials so that a placement listed by both kinds ends up true;
    // swapping the two loops would send it to the interstitials.
    for (const auto& pos : Placements(fsna_infos)) map[pos] = true;
    return map;
}

Game3DCore2::Game3DCore2() = default;
// Defined here, where both adapter types are complete; the unique_ptr cannot delete a type that is
// only forward declared in the header.
Game3DCore2::~Game3DCore2() = default;

bool Game3DCore2::UsesFSNA(const std::string& pos) const {
    // find leaves the map unchanged, whereas operator[] would insert an entry for each unlisted
    // placement.
    auto it = useFSNA.find(pos);
    return it != useFSNA.end() && it->second;
}

void Game3DCore2::InitStats(const std::string& configText) {
    if (isInitStats) return;
    // Set before the text is read, so a text that Read turns into the empty record still uses up
    // the one call; a later call with a better text returns at once.
    isInitStats = true;
    Debug::Log(configText);
    configs = ConfigText::Read<Configs>(configText, "ad_core_config");
    // The decision and the map are computed once from configs, so a later change to configs does
    // not alter the routing.
    adLoadDecision = configs.GetAdLoadDecision();
    useFSNA = configs.GetFSNAUsageMap();
    admobMediation_ = std::make_shared<AdmobMediation>(configs.interstitialInfos,
                                                       configs.admob_idRW, configs.admob_idBN,
                                                       configs.admob_idAO, configs.admob_idMREC);
    androidCall_ = std::make_unique<AndroidMediation>(configs.fsna_infos);
    if (AdsManager* facade = AdsManager::Ins()) {
        const auto& banner = facade->adsConfig.banner;
        // Both switches must be on. The value is taken once, so adsConfig has to be filled before
        // this call; without a facade the adapter keeps its own setting.
        admobMediation_->BN_IsAutoShow = banner.isEnable && banner.isAutoShow;
    }
}

void Game3DCore2::InitializeMediation(bool initFA, bool initRW, bool initAO, bool initBN,
                                      bool initMRec) {
    if (!admobMediation_) {
        Debug::LogError("[VQ AD] InitializeMediation before the core read its configuration");
        return;
    }
    // The completion may run later, so it reaches the core through this Ref and checks it first.
    // Naming a member without self-> would make the lambda capture this and bypass that check.
    Ref<Game3DCore2> self(this);
    // The SDK adapter posts this completion to the facade's queue once the SDK has
    // initialised, so the first loads, the banner and the full-screen natives start on the
    // main thread.
    admobMediation_->InitMediation([=] {
        if (!self || !self->admobMediation_) return;
        AdmobMediation& sdk = *self->admobMediation_;
        // The empty name makes the full-screen native adapter take its first group.
        if (initFA) self->InitializeFAAds("");
        if (initRW) sdk.InitializeRewarded();
        if (initAO) sdk.InitializeAppOpen();
        if (initBN) sdk.InitializeBNAds();
        if (initMRec) sdk.InitializeMRECAds();
    });
}

// Two separate tests, not a choice: when both sources load, one group name is passed to both
// adapters.
void Game3DCore2::InitializeFAAds(const std::string& groupName) {
    if (adLoadDecision.shouldLoadFSNA && androidCall_)
        androidCall_->InitializeInterstitial(groupName);
    if (adLoadDecision.shouldLoadInterstitial && admobMediation_)
        admobMediation_->InitializeInterstitial(groupName);
}

bool Game3DCore2::IsFAReady(const std::string& pos) {
    // There is no fallback: a placement listed by a native group reads not ready until that
    // group's main ad is loaded, even if an interstitial group also lists it.
    if (UsesFSNA(pos)) return androidCall_ && androidCall_->IsInterstitialReady(pos);
    return admobMediation_ && admobMediation_->IsInterstitialReady(pos);
}

void Game3DCore2::ShowFA(const std::string& pos) {
    // Must use the same test as IsFAReady, or the ad shown would not be the one whose readiness
    // was checked.
    if (UsesFSNA(pos)) {
        if (androidCall_) androidCall_->ShowInterstitial(pos);
    } else if (admobMediation_) {
        admobMediation_->ShowInterstitial(pos);
    }
}

void Game3DCore2::InitializeRWAds() {
    if (admobMediation_) admobMediation_->InitializeRewarded();
}
bool Game3DCore2::IsRWReady() {
    return admobMediation_ && admobMediation_->IsRWReady();
}
void Game3DCore2::ShowRewarded() {
    if (admobMediation_) admobMediation_->ShowRewarded();
}

void Game3DCore2::InitializeBNAds() {
    if (admobMediation_) admobMediation_->InitializeBNAds();
}
bool Game3DCore2::IsBNReady() {
    // Tells only that a banner unit is configured, not that a banner has loaded.
    return !configs.admob_idBN.empty();
}
void Game3DCore2::ShowBanner() {
    if (admobMediation_) admobMediation_->ShowBannerAd();
}
void Game3DCore2::HiddenBanner() {
    if (admobMediation_) admobMediation_->HiddenBanner();
}
void Game3DCore2::DestroyBanner() {
    if (admobMediation_) admobMediation_->DestroyBnAd();
}

void Game3DCore2::InitializeAOAds() {
    if (admobMediation_) admobMediation_->InitializeAppOpen();
}
bool Game3DCore2::IsAOReady() {
    // Reads not ready while isOpenAdsJustOpened is set, even with an ad loaded.
    return admobMediation_ && !admobMediation_->isOpenAdsJustOpened &&
           admobMediation_->IsAppOpenReady();
}
void Game3DCore2::ShowOpenApp() {
    if (admobMediation_) admobMediation_->ShowAppOpen();
}

void Game3DCore2::InitializeMRECAds() {
    if (admobMediation_) admobMediation_->InitializeMRECAds();
}
bool Game3DCore2::IsMRECReady() {
    // Like IsBNReady, this checks for a configured unit, not a loaded ad.
    return !configs.admob_idMREC.empty();
}
void Game3DCore2::ShowMrec(GameObject* target, Camera* camera) {
    if (admobMediation_) admobMediation_->ShowMrecAd(target, camera);
}
void Game3DCore2::ShowMrec(GameObject* target) {
    if (admobMediation_) admobMediation_->ShowMrecAd(target, nullptr);
}
Vector2 Game3DCore2::GetMrecSize() {
    return admobMediation_ ? admobMediation_->GetMrecSize() : Vector2(0.0f, 0.0f);
}
void Game3DCore2::HiddenMrec() {
    if (admobMediation_) admobMediation_->HiddenMrec();
}
void Game3DCore2::DestroyMrec() {
    if (admobMediation_) admobMediation_->DestroyMrecAd();
}
void Game3DCore2::UpdateMrecPos(GameObject* target, Camera* camera) {
    if (admobMediation_) admobMediation_->UpdateMrecPos(target, camera);
}
void Game3DCore2::UpdateMrecPos(GameObject* target) {
    if (admobMediation_) admobMediation_->UpdateMrecPos(target, nullptr);
}

}  // namespace VQ_Library::NET
