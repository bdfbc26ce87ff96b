#include "ads/library/AdmobMediation.h"

namespace VQ_Library::NET {

namespace {
std::atomic<AdmobMediation*>& Current() {
    static std::atomic<AdmobMediation*> current{nullptr};
    return current;
}
}  // namespace

std::atomic<bool> AdmobMediation::IsInitComplete{false};

AdmobMediation::AdmobMediation(const std::vector<InterstitialInfo>& interstitialInfos,
                               std::string idRW_, std::string idBN_, std::string idAO_,
                               std::string idMrec_)
    : idAO(std::move(idAO_)),
      idRW(std::move(idRW_)),
      idBN(std::move(idBN_)),
      idMrec(std::move(idMrec_)),
      interstitialGroups(interstitialInfos) {
    Current() = this;
}

AdmobMediation::~AdmobMediation() {
    AdmobMediation* self = this;
    Current().compare_exchange_strong(self, nullptr);
}

AdmobMediation* AdmobMediation::Ins() {
    return Current();
}

void AdmobMediation::InitMediation(std::function<void()>) {}
void AdmobMediation::InitializeInterstitial(const std::string&) {}
bool AdmobMediation::IsInterstitialReady(const std::string&) {
    return false;
}
void AdmobMediation::ShowInterstitial(const std::string&) {}
void AdmobMediation::InitializeRewarded() {}
bool AdmobMediation::IsRWReady() {
    return false;
}
void AdmobMediation::ShowRewarded() {}
void AdmobMediation::InitializeBNAds() {}
void AdmobMediation::ShowBannerAd() {}
void AdmobMediation::HiddenBanner() {}
void AdmobMediation::DestroyBnAd() {}
void AdmobMediation::InitializeAppOpen() {}
void AdmobMediation::ShowAppOpen() {}
bool AdmobMediation::IsAppOpenReady() {
    return false;
}
void AdmobMediation::InitializeMRECAds() {}
void AdmobMediation::ShowMrecAd(GameObject*, Camera*) {}
void AdmobMediation::HiddenMrec() {}
void AdmobMediation::DestroyMrecAd() {}
void AdmobMediation::UpdateMrecPos(GameObject*, Camera*) {}
Vector2 AdmobMediation::GetMrecSize() {
    return Vector2(0.0f, 0.0f);
}

}  // namespace VQ_Library::NET
