// AndroidMediation: the full-screen native ad adapter, one group per full-screen native
// configuration record, over the Java plug-in bridge. This layer declares the operations the
// ad core routes to; loading, showing and the plug-in callbacks come with the adapter's own
// build-out. Main thread only. Depends on Game3DCore2's records.
#pragma once

#include <string>
#include <vector>

#include "ads/library/Game3DCore2.h"

namespace VQ_Library::NET {

class AndroidMediation {
public:
    explicit AndroidMediation(const std::vector<FSNAInfo>& fsnaInfos);
    ~AndroidMediation();
    AndroidMediation(const AndroidMediation&) = delete;
    AndroidMediation& operator=(const AndroidMediation&) = delete;

    // The adapter built last (none before, or once it is gone).
    static AndroidMediation* Ins();
    // While true the banner is hidden when a group's main ad shows and shown when it closes.
    static bool AutoHideBanner;

    std::vector<FSNAInfo> groups;

    // The empty name means the first group.
    void InitializeInterstitial(const std::string& groupName);
    // The first group listing the placement answers whether its main ad is loaded.
    bool IsInterstitialReady(const std::string& pos);
    void ShowInterstitial(const std::string& pos);
};

}  // namespace VQ_Library::NET
