#include "ads/library/AndroidMediation.h"

namespace VQ_Library::NET {

namespace {
AndroidMediation*& Current() {
    static AndroidMediation* current = nullptr;
    return current;
}
}  // namespace

bool AndroidMediation::AutoHideBanner = false;

AndroidMediation::AndroidMediation(const std::vector<FSNAInfo>& fsnaInfos) : groups(fsnaInfos) {
    Current() = this;
}

AndroidMediation::~AndroidMediation() {
    if (Current() == this) Current() = nullptr;
}

AndroidMediation* AndroidMediation::Ins() {
    return Current();
}

void AndroidMediation::InitializeInterstitial(const std::string&) {}
bool AndroidMediation::IsInterstitialReady(const std::string&) {
    return false;
}
void AndroidMediation::ShowInterstitial(const std::string&) {}

}  // namespace VQ_Library::NET
